// The game opened as its start-up opens it, in this process: a folder
// holding the distribution's pictures, sounds and songs and the fixture
// project, the game window, the project, the display, fonts and sounds
// (no game-loop thread: the caller runs the frames). Then a new game's
// party enters the fixture's stage: the map scene becomes current and fades
// in. The frames can be written out as pictures to be looked at.
#pragma once

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "game/GameLoop.h"
#include "game/GameUtility.h"
#include "game/GameStart.h"
#include "game/Party.h"
#include "game/SceneManager.h"
#include "game/gfx/DDLayer.h"
#include "game/scenes/map/MapScene.h"
#include "model/Database.h"
#include "model/Globals.h"
#include "model/PartyVariables.h"
#include "model/Stage.h"
#include "model/WorldEvent.h"
#include "model/WorldMap.h"
#include "tests/game/GameWindowFixtures.h"

namespace mapscreen {

namespace fs = std::filesystem;

// Makes name a fresh folder holding the fixture project and makes it current.
inline void EnterProjectFolder(const std::string& name)
{
    const fs::path dir = fs::absolute(name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const char* folder : {"image", "wave", "bgm"})
        fs::copy(fs::path(Q2_DIST_DIR) / folder, dir / folder, fs::copy_options::recursive);
    fs::copy(fs::path(Q2_FIXTURE_DIR) / "data", dir / "data", fs::copy_options::recursive);
    fs::copy_file(fs::path(Q2_FIXTURE_DIR) / "System.ini", dir / "System.ini");
    fs::current_path(dir);
}

inline bool OpenGame()
{
    gametest::CreateGameWindow();
    return InitGame(SW_SHOWNOACTIVATE);
}

inline void CloseGame()
{
    UnInitGame();
    if (g_hMainWnd) DestroyWindow(g_hMainWnd);
    gametest::DropQuit();
}

// The party of a new game with the first two friends of the project.
inline void NewGameParty()
{
    ResetRoster(g_Roster);
    g_Party.InitNewGame();
    BindPartyVariables(g_Database.m_PtValList, g_Party.m_CommonVal);
    g_Party.Normalize();
    g_Party.SetSceneBgmList(g_System.m_Bgm);
    for (int id : {1, 2}) g_Party.AddMember(g_FriendList.At(id), 1, nullptr);
}

// The world map's first stage page, as the world map opens it: its stage
// read, scene 3 made current and run until its fade-in has ended.
inline cMapScene* EnterStage(int maxFrames = 300)
{
    cWorldEventPage* page = &g_WorldMap.m_Event.At(0).m_Pages.At(0);
    g_Party.m_lpStagePage = page;
    g_Party.m_nStageNo = page->m_nStageNo;
    if (!g_Stage.Load(page->m_sStageFile.c_str())) return nullptr;
    g_SceneManager.m_nPrevScene = SCENE_WORLDMAP;
    g_SceneManager.m_nScene = SCENE_MAP;
    for (int frame = 0; frame < maxFrames; ++frame) {
        g_SceneManager.Frame();
        cMapScene* map = MapScene();
        if (map && map->m_nState > MAPPHASE_FADEIN) return map;
    }
    return nullptr;
}

// The party's first members on the start cells, as the preparation puts them.
inline void PlaceParty(cMapScene* map)
{
    int placed = 0;
    const VECTOR_CLASS<cPoint>& cells = g_Stage.m_lpStartGroup->m_Cells;
    for (cFriend& member : g_Roster) {
        if (member.m_nClass == 0 || placed >= cells.Count()) continue;
        map->PlaceOnStartCell(cells[placed].x, cells[placed].y, &member);
        map->m_FriendUnits.push_back(&member);
        ++placed;
    }
}

// The back buffer's pixels (0xRRGGBB), row by row.
inline std::vector<uint32_t> BackBufferPixels()
{
    std::vector<uint32_t> pixels;
    SURFACE_LOCK lock;
    if (!lock.Lock(&g_BackBufferSD, 32)) return pixels;
    pixels.resize(640 * 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            uint32_t value = 0;
            CopyMemory(&value, lock.m_lpBits + ((size_t)y * lock.m_nPitch + x) * 4, 4);
            pixels[(size_t)y * 640 + x] = value & 0xFFFFFF;
        }
    return pixels;
}

// A 24-bit BMP of a 640 x 480 frame.
inline bool WriteFrame(const char* path, const std::vector<uint32_t>& pixels)
{
    if (pixels.size() != 640 * 480) return false;
    BITMAPFILEHEADER file = {};
    BITMAPINFOHEADER info = {};
    const int stride = 640 * 3;
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof(file) + sizeof(info);
    file.bfSize = file.bfOffBits + stride * 480;
    info.biSize = sizeof(info);
    info.biWidth = 640;
    info.biHeight = 480;
    info.biPlanes = 1;
    info.biBitCount = 24;
    std::vector<uint8_t> rows((size_t)stride * 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            const uint32_t c = pixels[(size_t)y * 640 + x];
            uint8_t* p = &rows[(size_t)(479 - y) * stride + x * 3];
            p[0] = (uint8_t)c;
            p[1] = (uint8_t)(c >> 8);
            p[2] = (uint8_t)(c >> 16);
        }
    FILE* fp = std::fopen(path, "wb");
    if (!fp) return false;
    bool ok = std::fwrite(&file, sizeof(file), 1, fp) == 1 && std::fwrite(&info, sizeof(info), 1, fp) == 1 &&
              std::fwrite(rows.data(), 1, rows.size(), fp) == rows.size();
    return std::fclose(fp) == 0 && ok;
}

}  // namespace mapscreen
