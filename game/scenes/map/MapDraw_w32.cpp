// The map's frame: background, terrain, event graphics, marks, units,
// pictures and messages, and the small windows of the map's menus.
#include <windows.h>

#include "game/CharaTextures.h"
#include "game/GameFonts.h"
#include "game/GameGlobals.h"
#include "game/GameUtility.h"
#include "game/GameWindow.h"
#include "game/ImageTable.h"
#include "game/Party.h"
#include "game/ScreenPos.h"
#include "game/SceneManager.h"
#include "game/gfx/DDLayer.h"
#include "game/scenes/map/MapPhases.h"
#include "game/scenes/map/MapScene.h"
#include "model/Database.h"
#include "model/Event.h"
#include "model/GValInfo.h"
#include "model/Globals.h"
#include "model/Land.h"
#include "model/Stage.h"

namespace {

// Cleared over the whole back buffer at the start of each DrawMap, so any part that the later
// layers leave uncovered shows this colour.
const uint32_t MAP_GREY = 0xFF505050;
// Sound effect number played by DrawUnits whenever a key flips the HP bars or the marks.
const int SOUND_SWITCH = 5;

// Every drawing in this file goes to the global back buffer through this pointer.
SD* Back() { return &g_BackBufferSD; }
// Blink steps are scaled by the scene manager's frame ratio, and a ratio of zero or below is taken
// as 1.0.
double FrameFactor() { return g_SceneManager.m_dFrameRatio > 0 ? g_SceneManager.m_dFrameRatio : 1.0; }

// Calls f(viewX, viewY, cellX, cellY) for every visible cell inside the map.
template <class F>
void ForVisibleCells(const cMapScene& scene, F f)
{
    // Rows run in the outer loop and columns in the inner one. The view offset and the map cell
    // differ by the camera: with the camera at (10,4), view cell (2,1) is map cell (12,5).
    for (int vy = 0; vy < VIEW_CELLS_Y; ++vy)
        for (int vx = 0; vx < VIEW_CELLS_X; ++vx) {
            const int x = scene.m_nCameraX + vx;
            const int y = scene.m_nCameraY + vy;
            // Cells past the map edge are skipped, so near the right or bottom edge f runs fewer
            // times than the view holds cells.
            if (scene.IsOnMap(x, y)) f(vx, vy, x, y);
        }
}

bool IsVisible(const cMapScene& scene, int x, int y)
{
    // With the camera at x 10, only x from 10 to 10+VIEW_CELLS_X-1 passes, and the cell must also
    // lie on the map.
    return scene.IsOnMap(x, y) && x >= scene.m_nCameraX && x < scene.m_nCameraX + VIEW_CELLS_X &&
           y >= scene.m_nCameraY && y < scene.m_nCameraY + VIEW_CELLS_Y;
}

}  // namespace

// Layers are drawn bottom to top, each one painting over the ones before it. waitFlag only reaches
// pictures and messages, which ignore it. bKeyToggles lets DrawUnits read its toggle buttons.
void cMapScene::DrawMap(int waitFlag, int bMarks, const VECTOR_CLASS<cPoint>* markCells, int bKeyToggles)
{
    DDFillSurface(Back(), MAP_GREY);
    // The stage's m_nBack picks the background entry that the scroller draws from the stage-map
    // image.
    m_BackScroll.DrawBack(Back(), &g_Surfaces[IMG_BACK_STAGEMAP], g_Database.m_BackList.At(g_Stage.m_nBack));
    DrawTerrain();
    DrawEventGraphics();
    if (bMarks) DrawCellMarks(markCells);
    DrawUnits(bKeyToggles);
    DrawPictures(waitFlag);
    DrawMessages(waitFlag);
}

void cMapScene::DrawTerrain()
{
    SD* chips = &g_Surfaces[IMG_MAPCHIP];
    DDBatchBegin(0);
    ForVisibleCells(*this, [&](int vx, int vy, int x, int y) {
        // Three lookups lead from the cell to its picture: the map chip index, then its land
        // entry, then that entry's graphic number.
        const int g = g_LandList.At(g_Stage.m_MapChip.At(GetMapIndex(x, y))).m_nGraphic;
        // The chip sheet holds 8 chips of 32 pixels per row, so graphic 19 is column 3, row 2,
        // with its source at (96,64).
        DDBlt(Back(), vx * MAP_CELL_SIZE, vy * MAP_CELL_SIZE, 32, 32, chips, (g % 8) * 32, (g / 8) * 32, 1);
    });
    DDBatchEnd();
}

void cMapScene::DrawEventGraphics()
{
    SD* sheet = &g_Surfaces[IMG_EVENT];
    // One blink frame is stepped per draw and shared by all events.
    const int frame = StepEventBlink(&g_MapBlink.nEvent, FrameFactor());
    DDBatchBegin(0);
    for (cEvent& event : g_Stage.m_Event) {
        if (!IsVisible(*this, event.m_nX, event.m_nY)) continue;
        const cEventPage* page = FindActivePage(&event);
        // Events with no active page draw nothing.
        if (!page) continue;
        const int h = page->m_nGraphic;
        // Each column block of the event sheet is 64 pixels wide and holds two 32-pixel blink
        // frames side by side. Graphic 35 on frame 1 takes its source from x 32+64=96 and y
        // 3*32=96.
        DDBlt(Back(), (event.m_nX - m_nCameraX) * MAP_CELL_SIZE, (event.m_nY - m_nCameraY) * MAP_CELL_SIZE, 32, 32,
              sheet, frame * 32 + (h / 32) * 64, (h % 32) * 32, 1);
    }
    DDBatchEnd();
}

void cMapScene::DrawUnits(int bKeyToggles)
{
    const INPUT_CLASS& input = g_Input.At(0);
    // The toggle is tested on each draw in which the D bit is set in the first input's buttons. It
    // runs before drawing, so it takes effect in this same frame.
    if (bKeyToggles && (input.m_wButton & BTN_D)) {
        PlaySE(SOUND_SWITCH);
        g_Party.m_bShowHpBar = !g_Party.m_bShowHpBar;
    }
    // The marks can only be toggled while g_System.m_bShowCompatiMark is set.
    if (bKeyToggles && g_System.m_bShowCompatiMark && (input.m_wButton & BTN_S)) {
        PlaySE(SOUND_SWITCH);
        g_Party.m_bShowMarks = !g_Party.m_bShowMarks;
    }
    // While V is set, the units are hidden. The toggles above have already been applied.
    if (input.m_wButton & BTN_V) return;
    SD& acted = g_Surfaces[IMG_MAPCHARA_ACTED];
    // MakeActedCharaSheet rebuilds the acted-unit sheet only after its contents were marked lost.
    // Clearing the flag keeps it from being rebuilt on every frame.
    if (acted.bContentsLost) {
        MakeActedCharaSheet(&acted);
        acted.bContentsLost = 0;
    }
    DDBatchBegin(1);
    // All four source sheets are registered with batch 1 before any unit is drawn.
    for (SD* source : {&acted, &g_Surfaces[IMG_MAPCHARA], &g_Surfaces[IMG_SYMBOL], &g_Surfaces[IMG_ACCESSORY]})
        DDAddBatchGroup(source);
    // By the cells, not the unit lists: members placed before the stage
    // starts are on the board but in no list yet.
    ForVisibleCells(*this, [&](int vx, int vy, int x, int y) {
        const cChara* unit = GetUnitAt(x, y);
        // Cells whose unit fails IsUnitAlive are left empty.
        if (IsUnitAlive(unit)) unit->DrawMapChara(Back(), vx * MAP_CELL_SIZE, vy * MAP_CELL_SIZE, 0);
    });
    DDBatchEnd();
}

void cMapScene::DrawPictures(int)
{
    // Drawing and removal happen in one pass in list order. erase returns the next element, so the
    // loop advances only when nothing was erased.
    for (auto it = m_Pictures.begin(); it != m_Pictures.end();) {
        if (!it->m_bEnded) {
            it->Draw(Back());
            ++it;
            continue;
        }
        // An ended picture is not drawn, and its surface, if it has one, is first removed from the
        // picture surface lists.
        if (it->m_lpSurface) DDListEraseSurface(g_PictureSurfaces, g_PictureImages, it->m_lpSurface);
        it = m_Pictures.erase(it);
    }
}

void cMapScene::DrawMessages(int)
{
    for (auto it = m_Messages.begin(); it != m_Messages.end();) {
        // Finished messages are dropped without a final draw.
        if (it->m_bFinished) {
            it = m_Messages.erase(it);
            continue;
        }
        it->Draw(Back());
        ++it;
    }
}

void cMapScene::DrawRangeOverlay(const VECTOR_CLASS<int>* moveGrid, const VECTOR_CLASS<int>* attackGrid)
{
    SD* marks = &g_Surfaces[IMG_ACCESSORY];
    const int frame = StepMarkBlink(&g_MapBlink.nRange, FrameFactor());
    DDBatchBegin(0);
    ForVisibleCells(*this, [&](int vx, int vy, int x, int y) {
        const int i = GetMapIndex(x, y);
        const bool moveCell = moveGrid && moveGrid->At(i) != 0;
        int sx = -1;
        if (attackGrid) {
            // With an attack grid, only attack cells are drawn. A cell in both grids uses source x
            // 0, and an attack-only cell uses 64. Without an attack grid, move cells use 0, and
            // when neither grid is given nothing is drawn.
            if (attackGrid->At(i) == 0) return;
            sx = moveCell ? 0 : 64;
        } else if (moveCell) {
            sx = 0;
        }
        if (sx < 0) return;
        // All range marks sit on row y 64 of the accessory sheet, and the blink frame adds 32: an
        // attack-only cell on frame 1 reads from x 96.
        DDBlt(Back(), vx * MAP_CELL_SIZE, vy * MAP_CELL_SIZE, 32, 32, marks, sx + frame * 32, 64, 1);
    });
    DDBatchEnd();
}

void cMapScene::DrawCellMarks(const VECTOR_CLASS<cPoint>* cells)
{
    // A null list draws nothing, and the blink counter is then left unstepped.
    if (!cells) return;
    SD* marks = &g_Surfaces[IMG_ACCESSORY];
    const int frame = StepMarkBlink(&g_MapBlink.nCells, FrameFactor());
    DDBatchBegin(0);
    for (const cPoint& cell : *cells) {
        if (!IsVisible(*this, cell.x, cell.y)) continue;
        // These marks use the same source as move-range cells: x is frame*32 and y is 64.
        DDBlt(Back(), (cell.x - m_nCameraX) * MAP_CELL_SIZE, (cell.y - m_nCameraY) * MAP_CELL_SIZE, 32, 32, marks,
              frame * 32, 64, 1);
    }
    DDBatchEnd();
}

void cMapScene::DrawRulesWindow()
{
    Font& font = g_Fonts[FONT_TEXT];
    const int left = g_MapRulesPos.x;
    const int top = g_MapRulesPos.y;
    // The window is 496 by 336 pixels. Its first line is the turn number followed by system text
    // 42.
    font.DrawWindow(Back(), left, top, 496, 336);
    font.Printf(Back(), left, top, "%d%s", m_nTurn, g_System.m_Text.At(42).c_str());
    // Every text on the row the window's cursor stops on for it, however
    // few conditions a list holds.
    auto rowY = [top](int row) { return top + 32 + 16 * row; };
    const VECTOR_CLASS<cEndCond>* sections[] = {&g_Stage.m_WinCond, &g_Stage.m_LoseCond, &g_Stage.m_OtherCond};
    for (int s = 0; s < 3; ++s) {
        // Each section heading sits one row above that section's first condition row, using texts
        // 43, 44 and 45.
        font.Printf(Back(), left, rowY(RuleRow(s, 0) - 1), "%s", g_System.m_Text.At(43 + s).c_str());
        const VECTOR_CLASS<cEndCond>& conditions = *sections[s];
        // At most 4 conditions are shown per section. An empty text leaves its row blank rather
        // than moving the next condition up.
        for (int c = 0; c < 4 && c < conditions.Count(); ++c)
            if (!conditions[c].m_sText.empty())
                font.Printf(Back(), left + 16, rowY(RuleRow(s, c)), "%s", conditions[c].m_sText.c_str());
    }
    // Text 46 is drawn on the row after all rule rows.
    font.Printf(Back(), left, rowY(RULES_ROW_COUNT), "%s", g_System.m_Text.At(46).c_str());
}

void cMapScene::DrawCommonVariables(int x, int y, const VECTOR_CLASS<int>& values, int first, int rows)
{
    Font& font = g_Fonts[FONT_TEXT];
    // The height counts a header line plus one 16-pixel line per row.
    font.DrawWindow(Back(), x, y, 384, (rows + 1) * 16);
    font.Printf(Back(), x, y, "%s", m_SystemMenu.At(3).m_strName.c_str());
    const DWORD divider = 0xFFFAFAFA;
    DDFillRect(Back(), x, y + 16, 384, 1, divider);
    // Row r shows value index first+1+r, so with first 0 and 10 rows the indices run 1 to 10 and
    // index 0 is never listed. The list stops early at the end of values.
    for (int r = 0; r < rows && first + 1 + r < values.Count(); ++r) {
        const int n = first + 1 + r;
        const int ly = y + 16 * (r + 1);
        font.Printf(Back(), x + 16, ly, "%03d", n);
        font.Printf(Back(), x + 64, ly, "%s", g_GValInfoList.At(n).m_sName.c_str());
        font.Printf(Back(), x + 272, ly, "%6d", values.At(n));
        // A divider is drawn under each row except the last shown row, and except after the last
        // value.
        if (r + 1 < rows && n + 1 < values.Count()) DDFillRect(Back(), x, ly + 16, 384, 1, divider);
    }
}

void cMapScene::DrawLandInfo(const INPUT_CLASS* input)
{
    // Each call with A set flips the info panel, whether or not it is shown.
    if (input->m_wButton & BTN_A) g_Party.m_bShowInfo = !g_Party.m_bShowInfo;
    if (!g_Party.m_bShowInfo) return;
    const CURSOR_MEMORY* cursor = g_Cursor.m_lpTop;
    // The land under the top cursor entry is looked up by its map chip, the same way as in
    // DrawTerrain.
    const cLand& land = g_LandList.At(g_Stage.m_MapChip.At(GetMapIndex(cursor->nX, cursor->nY)));
    DrawLandInfoText(land, Back(), g_MapLandInfoPos.x, g_MapLandInfoPos.y, 1);
}

void cMapScene::DrawUnitCommandMenu()
{
    Font& font = g_Fonts[FONT_TEXT];
    const int x = g_MapUnitMenuPos.x;
    const int y = g_MapUnitMenuPos.y;
    // The window grows 16 pixels per unit command, and the commands are drawn 16 pixels apart,
    // indented by 16.
    font.DrawWindow(Back(), x, y, 80, 16 * m_UnitCmdList.Count());
    int row = 0;
    for (const cUnitCmd& cmd : m_UnitCmdList) font.Draw(Back(), x + 16, y + 16 * row++, cmd.m_strText.c_str());
}

void cMapScene::DrawPreStageMenu()
{
    DrawCmdList(Back(), g_MapReadyMenuPos.x, g_MapReadyMenuPos.y, g_System.m_ReadyCmd, 1, 0, 0);
}

// The map command menu and the system menu both use g_MapMenuPos.
void cMapScene::DrawMapCommandMenu() { DrawCmdList(Back(), g_MapMenuPos.x, g_MapMenuPos.y, g_System.m_SystemCmd, 1, 0, 0); }

void cMapScene::DrawSystemMenu() { DrawCmdList(Back(), g_MapMenuPos.x, g_MapMenuPos.y, m_SystemMenu, 1, 0, 0); }
