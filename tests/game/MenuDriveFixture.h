// The menu scenes driven in this process on the game display, frame by
// frame with scripted keys on the fixture project, the sound effects they
// ask for and the places of the windows they draw recorded. A suite opens
// the game in a project folder of its own.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/GameGlobals.h"
#include "game/GameWindow.h"
#include "game/GameLoop.h"
#include "game/ImageTable.h"
#include "game/SceneManager.h"
#include "game/ScreenPos.h"
#include "game/gfx/DDLayer.h"
#include "game/gfx/DrawBatch.h"
#include "game/gfx/Input.h"
#include "tests/game/MapStageFixture.h"

// The keys held in the frame being read.
class ScriptedKeys : public INPUT_SOURCE {
public:
    std::set<int> held;
    bool KeyDown(int vk) override { return held.count(vk) != 0; }
    bool PollJoystick(int, JOY_STATE*) override { return false; }
};

inline std::vector<int> g_Sounds;
inline WNDPROC g_lpfnGameProc = nullptr;

inline LRESULT CALLBACK RecordingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_GAME_SE) g_Sounds.push_back((int)wParam);
    return CallWindowProcA(g_lpfnGameProc, hwnd, msg, wParam, lParam);
}

class MenuDrive : public mapscreen::MapStage {
protected:
    // The game on its title scene in a fresh folder of the fixture project,
    // with the music players beside the program as the game has them.
    static void OpenIn(const char* folder)
    {
        EnterFolder(folder);
        const mapscreen::fs::path exe(Q2_GAME_EXE);
        for (const char* lib : {"Vox.dll", "GuruGuruSMF4.dll"})
            mapscreen::fs::copy_file(exe.parent_path() / lib, lib, mapscreen::fs::copy_options::overwrite_existing);
        if (StartGame()) g_SceneManager.m_nScene = SCENE_TITLE;
    }
    // The game opened in the current folder, its keys scripted and its sound
    // effects recorded; false when it did not start.
    static bool StartGame()
    {
        if (!MapStage::StartGame()) return false;
        g_lpfnGameProc = (WNDPROC)SetWindowLongPtrA(g_hMainWnd, GWLP_WNDPROC, (LONG_PTR)RecordingProc);
        g_Input.At(0).m_lpSource = &s_keys;
        return true;
    }
    static void TearDownTestSuite()
    {
        g_Input.At(0).m_lpSource = SystemInputSource();
        if (g_lpfnGameProc) SetWindowLongPtrA(g_hMainWnd, GWLP_WNDPROC, (LONG_PTR)g_lpfnGameProc);
        MapStage::TearDownTestSuite();
    }
    void SetUp() override { ASSERT_TRUE(s_bOpen) << "the game did not start"; }

    // One frame as the game loop runs it, with these keys held; written
    // out when a picture is named.
    static void Frame(std::initializer_list<int> keys = {}, const char* picture = nullptr)
    {
        s_keys.held = keys;
        g_Input.At(0).Read(0, 3, 60);
        g_SceneManager.SwitchAndRun();
        if (picture) mapscreen::WriteFrame(picture, mapscreen::BackBufferPixels());
        PresentFrame();
    }
    // One frame as Frame runs it, its picture kept before it is shown.
    static std::vector<uint32_t> FramePixels()
    {
        s_keys.held = {};
        g_Input.At(0).Read(0, 3, 60);
        g_SceneManager.SwitchAndRun();
        std::vector<uint32_t> pixels = mapscreen::BackBufferPixels();
        PresentFrame();
        return pixels;
    }
    // The top-left corners of the window boxes one frame draws: a batch
    // opened around the frame keeps the blits of the window skin until the
    // frame is drawn, except those of a batch the scene opens itself.
    static std::set<std::pair<int, int>> WindowCorners()
    {
        s_keys.held = {};
        g_Input.At(0).Read(0, 3, 60);
        DDBatchBegin(0);
        g_SceneManager.SwitchAndRun();
        std::set<std::pair<int, int>> corners;
        if (g_lpCurrentBatch)
            for (const BATCH_QUAD& quad : g_lpCurrentBatch->Quads)
                if (quad.lpSrc == &g_Surfaces[IMG_WINDOW]) corners.insert({quad.x, quad.y});
        DDBatchEnd();
        PresentFrame();
        return corners;
    }
    struct WindowPlace {
        const char* name;
        SCREEN_POS pos;
    };
    // The next frame draws a window box with its corner at each place.
    static void ExpectWindowsAt(std::initializer_list<WindowPlace> places)
    {
        const std::set<std::pair<int, int>> corners = WindowCorners();
        for (const WindowPlace& place : places)
            EXPECT_EQ(1u, corners.count({place.pos.x, place.pos.y}))
                << place.name << " at " << place.pos.x << ", " << place.pos.y;
    }
    // A key pressed for one frame and let go for the next, times over.
    static void Press(int vk, int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            Frame({vk});
            Frame();
        }
    }
    // Frames until the scene is current in the phase (fades take a while).
    static bool RunUntil(int scene, int phase, int maxFrames = 400)
    {
        for (int i = 0; i < maxFrames; ++i) {
            cScene* current = g_SceneManager.CurrentScene();
            if (g_SceneManager.m_nScene == scene && current && current->m_nState == phase) return true;
            Frame();
        }
        return false;
    }
    static int Row() { return g_Cursor.m_lpTop->nY; }
    static int LastSound() { return g_Sounds.empty() ? -1 : g_Sounds.back(); }

    inline static ScriptedKeys s_keys;
};

