// The world map's set-up, frames and drawing.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "common/MesBox.h"
#include "common/Platform.h"
#include "common/Utility.h"
#include "game/GameFonts.h"
#include "game/GameGlobals.h"
#include "game/GameUtility.h"
#include "game/GameWindow.h"
#include "game/ImageTable.h"
#include "game/Party.h"
#include "game/SceneManager.h"
#include "game/ScreenPos.h"
#include "game/gfx/DDLayer.h"
#include "game/scenes/ready/ReadyScene.h"
#include "game/scenes/worldmap/WorldMapScene.h"
#include "model/Database.h"
#include "model/Globals.h"
#include "model/Stage.h"
#include "model/System.h"
#include "model/WorldMap.h"

namespace {

// The marker shows its first picture for frames 1 to 40 and its second, 32 pixels to the right,
// for frames 41 to 80.
const int kMarkerCycle = 80;
// The frame of the party marker's two-picture cycle, 1 to 80.
int g_nMarkerFrame = 0;

SD* Back() { return &g_BackBufferSD; }

// Unlike the clamping in the walking rules, cells outside the map are skipped here and left as the
// back picture drew them.
bool InsideMap(int x, int y) { return x >= 0 && y >= 0 && x < g_WorldMap.m_nWidth && y < g_WorldMap.m_nHeight; }

void DrawChips(SD* target, int viewX, int viewY)
{
    SD* sheet = &g_Surfaces[IMG_WORLDMAPCHIP];
    const cWorldMap& map = g_WorldMap;
    DDBatchBegin(0);
    for (int i = 0; i < WORLD_VIEW_CELLS_Y; ++i)
        for (int j = 0; j < WORLD_VIEW_CELLS_X; ++j) {
            const int x = viewX + j;
            const int y = viewY + i;
            if (!InsideMap(x, y)) continue;
            // The chip's graphic number picks a cell in a sheet 8 cells wide; graphic 19 is column
            // 3, row 2, which is source (96, 64).
            const int g = map.m_WorldChip.At(map.m_MapChip.At(x + (y << map.m_nShift))).m_nGraphic;
            DDBlt(target, j * WORLD_CELL, i * WORLD_CELL, WORLD_CELL, WORLD_CELL, sheet, (g % 8) * WORLD_CELL,
                  (g / 8) * WORLD_CELL, 1);
        }
    DDBatchEnd();
}

void DrawEvents(SD* target, int viewX, int viewY)
{
    SD* sheet = &g_Surfaces[IMG_WORLDEVENT];
    DDBatchBegin(0);
    for (cWorldEvent& event : g_WorldMap.m_Event) {
        const int vx = event.m_nX - viewX;
        const int vy = event.m_nY - viewY;
        // Events outside the 20 x 15 view, or with no active page, are not drawn.
        if (vx < 0 || vy < 0 || vx >= WORLD_VIEW_CELLS_X || vy >= WORLD_VIEW_CELLS_Y) continue;
        const cWorldEventPage* page = FindActiveWorldPage(&event);
        if (!page) continue;
        // Cleared stages use the sheet's second column; the row is the page's graphic number.
        const int sx = IsWorldPageCleared(*page) ? WORLD_CELL : 0;
        DDBlt(target, vx * WORLD_CELL, vy * WORLD_CELL, WORLD_CELL, WORLD_CELL, sheet, sx,
              page->m_nGraphic * WORLD_CELL, 1);
    }
    DDBatchEnd();
}

void DrawPartyMarker(int facing)
{
    // Source corners by facing (0 down, 1 up, 2 left, 3 right); a facing out of range draws as
    // down.
    static const int kSource[4][2] = {{0, 128}, {64, 128}, {64, 160}, {0, 160}};
    const int f = facing >= 0 && facing < 4 ? facing : 0;
    // The frame counter is file-wide and advances once per marker draw, so the cycle carries over
    // from one screen to the next.
    if (++g_nMarkerFrame > kMarkerCycle) g_nMarkerFrame = 1;
    const int second = g_nMarkerFrame > kMarkerCycle / 2 ? WORLD_CELL : 0;
    DDBlt(Back(), WORLD_VIEW_PARTY_X * WORLD_CELL, WORLD_VIEW_PARTY_Y * WORLD_CELL, WORLD_CELL, WORLD_CELL,
          &g_Surfaces[IMG_ACCESSORY], kSource[f][0] + second, kSource[f][1], 1);
}

void DrawArrow(const CURSOR_MEMORY& cursor)
{
    DDBlt(Back(), cursor.nPixelX, cursor.nPixelY, 16, 16, &g_Surfaces[IMG_ACCESSORY], 64, 0, 1);
}

std::string StageQuestion(const cWorldEventPage& page)
{
    std::string text;
    // The stage name, then system texts 39 and 40 on lines of their own, each indented by one
    // space.
    FormatString(text, "%s\n %s\n %s", page.m_sStageName.c_str(), g_System.m_Text.At(39).c_str(),
                 g_System.m_Text.At(40).c_str());
    return text;
}

}  // namespace

cWorldMapScene::~cWorldMapScene()
{
    for (int slot : g_WorldMapImageList) DDReleaseSurface(&g_Surfaces[slot]);
    DDReleaseSurface(&g_Surfaces[IMG_BACK_WORLDMAP]);
}

void cWorldMapScene::Init()
{
    g_SceneManager.RequestBgm(g_Party.m_SceneBgm.At(1), (uint8_t)g_System.m_BgmLoop.At(1), BGM_KIND_WORLDMAP);
    IMAGE_INFO& picture = g_ImageTable[IMG_WORLDBACK];
    // The back picture's name is written into the image table before the set is loaded; snprintf
    // cuts off a name longer than the field.
    std::snprintf(picture.szFileName, sizeof(picture.szFileName), "%s", g_WorldMap.m_BackImage.c_str());
    // A failed load asks the main window to close, but Init still goes on.
    if (!DDLoadSurfaceSet(g_Surfaces, g_WorldMapImageList, 4)) PostMainWindowClose();
    LoadBackSurface(IMG_BACK_WORLDMAP, g_Database.m_BackList.At(g_WorldMap.m_nBack));
    for (cFriend& member : g_Roster) member.ResetBattleMarks();
    // PlaceParty must come before DrawWorldMap, because it sets the view that the drawing reads.
    PlaceParty();
    DrawWorldMap();
    m_nSubState = 0;
}

void cWorldMapScene::DrawWorldMap()
{
    SD* target = &g_Surfaces[IMG_WORLDMAP_WORK];
    m_BackScroll.DrawBack(target, &g_Surfaces[IMG_BACK_WORLDMAP], g_Database.m_BackList.At(g_WorldMap.m_nBack));
    // The picture is offset so that map pixel (0, 0) stays under map cell (0, 0). View x -2 draws
    // it at target x 64 from source x 0; view x 3 draws it at target x 0 from source x 96.
    if (g_WorldMap.m_bBackImage)
        DDBlt(target, std::max(0, -m_nViewX * WORLD_CELL), std::max(0, -m_nViewY * WORLD_CELL), 640, 480,
              &g_Surfaces[IMG_WORLDBACK], std::max(0, m_nViewX * WORLD_CELL), std::max(0, m_nViewY * WORLD_CELL), 0);
    // Drawing order on the work surface: scrolling back, back picture, chips, then events.
    DrawChips(target, m_nViewX, m_nViewY);
    DrawEvents(target, m_nViewX, m_nViewY);
}

void cWorldMapScene::DrawWorldMapScreen()
{
    SD* work = &g_Surfaces[IMG_WORLDMAP_WORK];
    if (work->bContentsLost) {
        DrawWorldMap();
        work->bContentsLost = 0;
    }
    DDBlt(Back(), 0, 0, 640, 480, work, 0, 0, 0);
    DrawPartyMarker(m_nFacing);
}

void cWorldMapScene::MapPhase()
{
    const INPUT_CLASS& input = g_Input.At(0);
    // Step returns true only when the view moved, and only then is the work surface drawn again.
    if (Step(input.m_wDir)) DrawWorldMap();
    PlayCursorSE(&input.m_wDir, 3, 0);
    UpdateCurrent();
    // END_FRAME returns before cancel and drawing. ENTER switches to the question, but this frame
    // still handles cancel and draws the map.
    switch (CheckStageEntry(input.m_wButton & BUTTON_DECIDE)) {
    case STAGE_ENTRY_END_FRAME: return;
    case STAGE_ENTRY_ENTER: EnterStage(); break;
    default: break;
    }
    if (input.m_wButton & BUTTON_CANCEL) {
        PlaySE(SE_LEAVE_WORLDMAP);
        // The party's cell is stored so that the next visit starts there.
        g_Party.m_nWorldX = g_Cursor.m_lpTop->nX;
        g_Party.m_nWorldY = g_Cursor.m_lpTop->nY;
        m_nSubState = 0;
        m_nState = WORLDPHASE_FADEOUT;
        g_SceneManager.m_nNextScene = SCENE_READY;
        return;
    }
    DrawWorldMapScreen();
}

void cWorldMapScene::StageEntryPhase()
{
    const INPUT_CLASS& input = g_Input.At(0);
    switch (m_nSubState) {
    case 0: {
        PlaySE(SE_DECIDE);
        // Substate 0 reads the stage file once. With no page the path is empty, the load flag
        // stays 0 and an error box shows.
        const char* path = m_lpPage ? m_lpPage->m_sStageFile.c_str() : "";
        m_bStageLoaded = m_lpPage ? LoadStageFile(path) : 0;
        if (!m_lpPage) StageFileErrorBox(path);
        // The cursor starts on row 1, which the choice below treats as going back to the map.
        g_Cursor.m_lpTop->nY = 1;
        m_nSubState = 1;
        return;
    }
    case 1: {
        const std::string text = m_lpPage ? StageQuestion(*m_lpPage) : std::string();
        // The text is centred by its longest line at 8 pixels per character, so a 30-character
        // line starts at x 80.
        const int x = 320 - CountMaxLineChars(text.c_str()) * 8;
        // Two rows, 16 pixels apart, begin 16 pixels below the top of the text.
        g_Cursor.MoveGrid(&input.m_wDir, x, g_WorldMapCmdPos.y + 16, 0, 16, 1, 2);
        PlayCursorSE(&input.m_wDir, 2, 0);
        if (input.m_wButton & BUTTON_DECIDE) {
            PlaySE(SE_DECIDE);
            // Row 1, or a stage file that was not read, leads back to the map.
            if (g_Cursor.m_lpTop->nY == 1 || !m_bStageLoaded) {
                BackToMap();
            } else if (g_System.m_bLeader && FindLeaderIndex() == -1) {
                PlaySE(SE_REFUSE);
                m_nSubState = 2;
            } else {
                g_Party.m_nWorldDir = m_nFacing;
                g_Party.m_lpStagePage = m_lpPage;
                // The party stores the page and the stage number before the fade to the map scene.
                g_Party.m_nStageNo = m_lpPage->m_nStageNo;
                m_nSubState = 0;
                m_nState = WORLDPHASE_FADEOUT;
                g_SceneManager.m_nNextScene = SCENE_MAP;
            }
            return;
        }
        if (input.m_wButton & BUTTON_CANCEL) {
            PlaySE(SE_CANCEL);
            BackToMap();
            return;
        }
        DrawWorldMapScreen();
        g_Fonts[FONT_TEXT].PrintfWindow(Back(), x, g_WorldMapCmdPos.y, 0, 0, "%s", text.c_str());
        DrawArrow(*g_Cursor.m_lpTop);
        return;
    }
    case 2:
        if (input.m_wButton & BUTTON_DECIDE) {
            PlaySE(SE_DECIDE);
            BackToMap();
            return;
        }
        DrawWorldMapScreen();
        g_Fonts[FONT_TEXT].DrawTextWindowRect(Back(), SCREEN_CENTER, SCREEN_CENTER, 0, 0,
                                              g_System.m_Text.At(41).c_str(), 0);
        return;
    default:
        return;
    }
}

void cWorldMapScene::FadeIn()
{
    DrawWorldMapScreen();
    if (!FadeInStep(g_SceneManager.FadeSpeed())) return;
    // After the fade-in, a pending return from an uncleared stage moves the party back, and the
    // work surface is redrawn for the new view.
    if (ReturnFromStage()) DrawWorldMap();
    m_nState = WORLDPHASE_MAP;
}

void cWorldMapScene::FadeOut()
{
    DrawWorldMapScreen();
    if (!FadeOutStep(g_SceneManager.FadeSpeed())) return;
    // Once the fade ends, the back buffer is filled black and the cursor stack is cleared. The
    // scene manager then switches to the next scene, with the world map as the previous one.
    DDFillSurface(Back(), 0xFF000000);
    g_Cursor.Clear();
    g_SceneManager.m_nScene = g_SceneManager.m_nNextScene;
    g_SceneManager.m_nPrevScene = SCENE_WORLDMAP;
}
