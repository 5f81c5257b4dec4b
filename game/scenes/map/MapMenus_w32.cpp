// The frames of the player's map phases: the map under the pre-stage menu
// and party grid, the map cursor with the unit's status, the unit command
// menu and the aim of a battle, the skill and stock lists, the
// confirmations, the system menu's windows and the pause of a turn that
// ends by itself.
#include <windows.h>

#include <string>

#include "game/GameFonts.h"
#include "game/GameLoop.h"
#include "game/GameUtility.h"
#include "game/ImageTable.h"
#include "game/Party.h"
#include "game/ScreenPos.h"
#include "game/SkillListView.h"
#include "game/gfx/DDLayer.h"
#include "game/scenes/battle/BattleChara.h"
#include "game/scenes/map/MapPhases.h"
#include "game/scenes/ready/ReadyScene.h"

namespace {

// Every frame is drawn on the back buffer; PresentFrame later shows it.
SD* Back() { return &g_BackBufferSD; }

// Copies a size-by-size square from the accessory image at (sx, sy) to the cursor record's pixel
// position; a null record, such as an empty previous entry, draws nothing.
void DrawAccessory(const CURSOR_MEMORY* at, int sx, int sy, int size)
{
    if (at) DDBlt(Back(), at->nPixelX, at->nPixelY, size, size, &g_Surfaces[IMG_ACCESSORY], sx, sy, 1);
}
// The accessory image holds the 16-pixel arrow at x 64, the waiting arrow at x 80, and the
// 32-pixel cursor frame at (0, 32).
void DrawArrow(const CURSOR_MEMORY* at) { DrawAccessory(at, 64, 0, 16); }
void DrawWaitingArrow(const CURSOR_MEMORY* at) { DrawAccessory(at, 80, 0, 16); }
void DrawCursorFrame(const CURSOR_MEMORY* at) { DrawAccessory(at, 0, 32, 32); }

void DrawStatus(const cChara* unit)
{
    // A null unit draws no status window, so an empty cell shows none.
    if (unit) unit->DrawStatusWindow(Back(), g_MapStatusPos.x, g_MapStatusPos.y, 0);
}

}  // namespace

void PlayMapCursorSE(int axes) { PlayCursorSE(&MapInput().m_wDir, axes, 0); }

// While the menu is in use only its arrow shows; while choosing on the party grid, the chosen
// unit's status, a waiting arrow on the menu row below and the frame on the grid show.
void cMapScene::DrawPreStageScreen(int bChoosing)
{
    DrawMap(0, 0, nullptr, 0);
    DrawPartyGrid(Back(), g_MapPartyPos.x, g_MapPartyPos.y, 1);
    DrawPartyValues(Back(), g_MapValuesPos.x, g_MapValuesPos.y);
    DrawPreStageMenu();
    if (!bChoosing) {
        DrawArrow(g_Cursor.m_lpTop);
        return;
    }
    DrawStatus(m_lpChosen);
    DrawWaitingArrow(g_Cursor.m_lpPrev);
    DrawCursorFrame(g_Cursor.m_lpTop);
}

void cMapScene::DrawCursorScreen(const VECTOR_CLASS<cPoint>* marks, const CURSOR_MEMORY* chosenCell)
{
    DrawMapFrameMarked(marks != nullptr, marks);
    // The chosen cell is placed relative to the camera: cell x 12 with the camera at 10 lands at 2
    // x MAP_CELL_SIZE pixels.
    if (chosenCell)
        DDBlt(Back(), (chosenCell->nX - m_nCameraX) * MAP_CELL_SIZE, (chosenCell->nY - m_nCameraY) * MAP_CELL_SIZE,
              32, 32, &g_Surfaces[IMG_ACCESSORY], 32, 32, 1);
    DrawCursorFrame(g_Cursor.m_lpTop);
    DrawStatus(m_lpActive);
    DrawLandInfo(&MapInput());
}

void cMapScene::DrawUnitSkillScreen(int sceneKind, const VECTOR_CLASS<cPoint>* marks, int y, int grey)
{
    DrawMapFrameMarked(marks != nullptr, marks);
    const cChara& unit = *m_lpActive;
    DrawStatus(&unit);
    unit.DrawSkillListPlain(Back(), g_MapSkillPos.x, y, m_nSkillGroup, m_ListRows.nFirst, m_ListRows.nVisible, grey);
    // The name above the list shows only when the cursor row lies inside the current group and its
    // slot holds a skill (not 0).
    const int row = g_Cursor.m_lpTop->nY;
    if (m_nSkillGroup >= 0 && m_nSkillGroup < unit.m_Slots.Count()) {
        const VECTOR_CLASS<cAcqSkill>& slots = unit.m_Slots[(size_t)m_nSkillGroup];
        if (row >= 0 && row < slots.Count() && slots[(size_t)row].m_nSkill != 0)
            BattleSkill(m_nSkillGroup, slots[(size_t)row].m_nSkill).DrawName(Back(), g_MapSkillPos.x, y - 24);
    }
    DrawSecondSkillList(Back(), g_MapSecondSkillPos.x, y, unit, m_nSkillGroup, sceneKind, grey);
    DrawSkillListNotes(Back(), g_MapSkillPos.x, y, m_nSkillGroup, m_ListRows.nVisible,
                       CountSkillGroupsInScene(sceneKind), 0, 0, 1, 0, 0);
    DrawArrow(g_Cursor.m_lpTop);
}

void cMapScene::DrawUnitStockScreen(int y)
{
    DrawMapFrame();
    DrawStatus(m_lpActive);
    // m_lpStockSkills must be set before this screen is drawn.
    const VECTOR_CLASS<cHasSkill>& list = *m_lpStockSkills;
    DrawStockListForChara(Back(), g_MapStockPos.x, y, list, m_nSkillGroup, m_ListRows.nFirst, m_ListRows.nVisible,
                          GREYKIND_MAP_STOCK, *m_lpActive, nullptr);
    const int row = g_Cursor.m_lpTop->nY;
    // A cursor row outside the list shows no name.
    if (row >= 0 && row < list.Count()) list[(size_t)row].DrawName(Back(), g_MapStockPos.x, y - 24);
    DrawSecondStockList(Back(), g_MapSecondStockPos.x, y, g_Party.m_StockList, m_nSkillGroup, SKILLSCENE_MAP_STOCK,
                        UNIT_LIST_ROWS, GREYKIND_MAP_STOCK);
    DrawSkillListNotes(Back(), g_MapStockPos.x, y, m_nSkillGroup, m_ListRows.nVisible,
                       CountSkillGroupsInScene(SKILLSCENE_MAP_STOCK), 0, 0, 1, 0, 0);
    DrawArrow(g_Cursor.m_lpTop);
}

void cMapScene::DrawHealTargetScreen()
{
    DrawMapFrame();
    DrawRangeOverlay(nullptr, &m_ReachGrid);
    DrawCursorFrame(g_Cursor.m_lpTop);
    DrawStatus(m_lpTarget);
    DrawLandInfo(&MapInput());
}

void cMapScene::DrawTwoChoiceScreen(int x, const char* text)
{
    DrawMapFrame();
    // The text window opens at the caller's x and a fixed y of 224.
    g_Fonts[FONT_TEXT].DrawTextWindowRect(Back(), x, 224, 0, 0, text, 16);
    DrawArrow(g_Cursor.m_lpTop);
}

void cMapScene::DrawMessageScreen(const char* text)
{
    DrawMapFrame();
    Font& font = g_Fonts[FONT_TEXT];
    const TEXT_EXTENT size = font.GetTextSize(Back(), text);
    // Centred on the point (320, 240): a text 200 by 40 in size starts at (220, 220).
    font.DrawTextWindowAuto(Back(), 320 - size.cx / 2, 240 - size.cy / 2, text);
}

void cMapScene::DrawRulesScreen()
{
    DrawMapFrame();
    DrawRulesWindow();
    DrawArrow(g_Cursor.m_lpTop);
}

void cMapScene::DrawReachScreen()
{
    DrawMapFrame();
    DrawRangeOverlay(&m_MoveGrid, &m_AttackGrid);
    DrawLandInfo(&MapInput());
    DrawCursorFrame(g_Cursor.m_lpTop);
}

void cMapScene::DrawUnitCommandScreen()
{
    DrawMapFrame();
    DrawUnitCommandMenu();
    DrawArrow(g_Cursor.m_lpTop);
}

void cMapScene::DrawBattleTargetScreen()
{
    const int kForecastTop = 300;
    DrawMapFrame();
    DrawRangeOverlay(nullptr, &m_ReachGrid);
    DrawCursorFrame(g_Cursor.m_lpTop);
    // Status and forecast need a unit under the cursor; the forecast shows only in auto battle,
    // for the target's map chip.
    if (m_lpTarget) {
        DrawStatus(m_lpTarget);
        if (IsAutoBattle())
            DrawUnitForecast(kForecastTop, m_lpActive, m_lpTarget, GetMapChipAt(m_lpTarget->m_nX, m_lpTarget->m_nY));
    }
    DrawLandInfo(&MapInput());
}

void cMapScene::ShowTurnEndPause()
{
    // The calling thread blocks for the whole second: the frame is drawn and shown, then nothing
    // is drawn or read until it is drawn and shown again.
    const DWORD kPauseMs = 1000;
    DrawMapFrame();
    PresentFrame();
    Sleep(kPauseMs);
    DrawMapFrame();
    PresentFrame();
}

void cMapScene::DrawMapMenuScreen()
{
    DrawMapFrame();
    DrawMapCommandMenu();
    DrawPartyValues(Back(), g_MapValuesPos.x, g_MapValuesPos.y);
    DrawArrow(g_Cursor.m_lpTop);
}

// The group count comes from the caller and sets the notes drawn under the list.
void cMapScene::DrawPartyStockScreen(int groups)
{
    DrawMapFrame();
    DrawPartyValues(Back(), g_MapValuesPos.x, g_MapValuesPos.y);
    const int x = g_MapPartyStockPos.x;
    const int y = g_MapPartyStockPos.y;
    const VECTOR_CLASS<cHasSkill>& list = *m_lpStockSkills;
    DrawStockListPlain(Back(), x, y, list, m_nSkillGroup, m_ListRows.nFirst, m_ListRows.nVisible, 0, 0, 0, nullptr,
                       nullptr);
    const int row = g_Cursor.m_lpTop->nY;
    if (row >= 0 && row < list.Count()) list[(size_t)row].DrawName(Back(), x, y - 24);
    DrawSecondStockList(Back(), g_MapPartySecondStockPos.x, g_MapPartySecondStockPos.y, g_Party.m_StockList,
                        m_nSkillGroup, SKILLSCENE_MAP_STOCK, 20, 0);
    DrawSkillListNotes(Back(), x, y, m_nSkillGroup, m_ListRows.nVisible, groups, 0, 1, 0, 0, 0);
    DrawArrow(g_Cursor.m_lpTop);
}

void cMapScene::DrawSystemMenuScreen()
{
    DrawMapFrame();
    DrawSystemMenu();
    DrawArrow(g_Cursor.m_lpTop);
}

void cMapScene::DrawTurnSkipScreen()
{
    DrawMapFrame();
    // System text 57 followed by the current turn number.
    g_Fonts[FONT_TEXT].PrintfWindow(Back(), 240, 232, 0, 0, "%s  %d", g_System.m_Text.At(57).c_str(), m_nTurn);
    DrawArrow(g_Cursor.m_lpTop);
}

void cMapScene::DrawCommonVariableScreen(int bEditing)
{
    DrawMapFrame();
    const int x = g_MapCommonValPos.x;
    const int y = g_MapCommonValPos.y;
    DrawCommonVariables(x, y, g_Party.m_CommonVal, m_ListRows.nFirst, m_ListRows.nVisible);
    // The note sits 20 pixels under the last visible row at 16 pixels a row: 10 rows put it at y +
    // 180.
    g_Fonts[FONT_SMALL].DrawTextWindowAuto(Back(), x, y + 16 * m_ListRows.nVisible + 20,
                                           "Ｃキーで全ての値の変更を取り消す");
    // While a value is edited, the waiting arrow stays on the variable row kept in the previous
    // cursor record.
    if (bEditing) DrawWaitingArrow(g_Cursor.m_lpPrev);
    DrawArrow(g_Cursor.m_lpTop);
}
