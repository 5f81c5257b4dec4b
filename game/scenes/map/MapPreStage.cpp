// Before the first turn: the pre-stage menu, placing the party on the start
// cells, exchanging and taking back placed members, looking at the map and
// turning back to the world map; with the unit skill view and the
// two-choice confirmation that later phases reuse.
#include <string>

#include "common/Platform.h"
#include "game/GameUtility.h"
#include "game/Party.h"
#include "game/SceneManager.h"
#include "game/ScreenPos.h"
#include "game/SkillListView.h"
#include "game/scenes/map/MapPhases.h"
#include "game/scenes/ready/ReadyScene.h"
#include "model/GroupPos.h"
#include "model/Stage.h"

namespace {

// The last command of the pre-stage menu: "引き返す" opens the last phase.
const int kLastPreStageCommand = MAPPHASE_TURN_BACK - MAPPHASE_PLACE;
// The party grid in PlacePhase is 8 by 8 cells, 32 pixels apart.
const int kGridSize = 8;
// The y of the two-choice window's first row; its rows are 16 pixels apart.
const int kChoiceTop = 224;

// Null when the stage has no start group, so the draw calls then get no marks.
const VECTOR_CLASS<cPoint>* StartCells()
{
    const cGroupPos* group = g_Stage.m_lpStartGroup;
    return group ? &group->m_Cells : nullptr;
}

// False for every cell when the stage has no start group.
bool IsStartCellAt(int x, int y)
{
    const VECTOR_CLASS<cPoint>* cells = StartCells();
    return cells && IsXYInList(x, y, *cells);
}

}  // namespace

// Command n runs phase MAPPHASE_PLACE + n. Every number from 0 to kLastPreStageCommand has a
// phase, the last being the turn back.
void cMapScene::PreStageMenu()
{
    if (m_nSubState == 0) m_nSubState = 1;
    INPUT_CLASS& input = MapInput();
    const VECTOR_CLASS<cCmd>& list = g_System.m_ReadyCmd;
    g_Cursor.MoveGrid(&input.m_wDir, g_MapReadyMenuPos.x, g_MapReadyMenuPos.y, 0, 16, 1, cCmd::GetCmdCount(list));
    PlayMapCursorSE(AXIS_VERTICAL);
    if (MapPressed(BTN_Z)) {
        int command = cCmd::GetCmdNum(g_Cursor.m_lpTop->nY, list);
        // A stage started with nobody on the map would have no unit to play
        // and no way to end.
        if (command + MAPPHASE_PLACE == MAPPHASE_START && !HasPlacedFriend()) command = -1;
        // The -1 set above is outside 0 to last, so it is refused.
        if (!AcceptMenuCommand(command, kLastPreStageCommand)) return;
        // The menu's state is saved so the rules phase can come back here.
        if (command + MAPPHASE_PLACE == MAPPHASE_RULES) {
            m_nReturnState = m_nState;
            m_nReturnSubState = m_nSubState;
        }
        m_nState = command + MAPPHASE_PLACE;
        m_nSubState = 0;
        g_Cursor.Push(0);
        return;
    }
    DrawPreStageScreen(0);
}

// Sub-state 1 picks a party member from the grid. Sub-state 2 moves a map cursor to put that
// member on a start cell. X in sub-state 2 goes back to the grid.
void cMapScene::PlacePhase()
{
    INPUT_CLASS& input = MapInput();
    CURSOR_MEMORY* cursor = g_Cursor.m_lpTop;
    if (m_nSubState == 0) {
        *cursor = CURSOR_MEMORY();
        m_nSubState = 1;
    }
    if (m_nSubState == 1) {
        g_Cursor.MoveGrid(&input.m_wDir, g_MapPartyPos.x, g_MapPartyPos.y, 32, 32, kGridSize, kGridSize);
        PlayMapCursorSE(AXIS_BOTH);
        // Kept in m_lpChosen, which sub-state 2 places.
        m_lpChosen = GetPartyCharaAt(*g_Cursor.m_lpTop);
        if (MapPressed(BTN_Z)) {
            // An empty grid cell or a fixed member cannot be moved.
            if (!m_lpChosen || m_lpChosen->Fixed()) {
                PlayMapSE(SE_REFUSE);
                return;
            }
            PlayMapSE(SE_DECIDE);
            // The map cursor gets its own record above the grid's; the Pop(1) on X removes it.
            g_Cursor.Push(0);
            CursorToViewCentre(g_Cursor.m_lpTop);
            m_nSubState = 2;
            return;
        }
        if (CancelToPhase(*this, MAPPHASE_PRESTAGE)) return;
        DrawPreStageScreen(1);
        return;
    }
    MoveMapCursor(g_Cursor.m_lpTop, &input);
    PlayMapCursorSE(AXIS_BOTH);
    m_lpActive = GetUnitAtCursor(g_Cursor.m_lpTop);
    if (MapPressed(BTN_Z)) {
        // The sound reports whether the placement worked. Either way the phase stays on the map
        // cursor, so the same member can be tried on another cell.
        PlayMapSE(PlaceOnStartCellAtCursor(m_lpChosen, g_Cursor.m_lpTop) ? SE_DECIDE : SE_REFUSE);
        return;
    }
    if (MapPressed(BTN_X)) {
        PlayMapSE(SE_CANCEL);
        g_Cursor.Pop(1);
        m_nSubState = 1;
        return;
    }
    DrawCursorScreen(StartCells(), nullptr);
}

namespace {

// A start cell whose unit, if any, the player may move.
bool IsExchangeable(cMapScene& scene, const CURSOR_MEMORY& cell)
{
    // Only start cells count. An empty one is accepted, so a swap can move a unit onto it.
    if (!IsStartCellAt(cell.nX, cell.nY)) return false;
    cChara* unit = scene.GetUnitAtCursor(&cell);
    return !unit || (!unit->m_bEnemy && !unit->Fixed());
}

}  // namespace

// Sub-state 1 picks the first start cell and pushes a record for it. Sub-state 2 picks the second
// cell, and the two cells' units change places.
void cMapScene::ExchangePhase()
{
    INPUT_CLASS& input = MapInput();
    if (m_nSubState == 0) {
        CursorToViewCentre(g_Cursor.m_lpTop);
        m_nSubState = 1;
    }
    MoveMapCursor(g_Cursor.m_lpTop, &input);
    PlayMapCursorSE(AXIS_BOTH);
    m_lpActive = GetUnitAtCursor(g_Cursor.m_lpTop);
    if (MapPressed(BTN_Z)) {
        if (!IsExchangeable(*this, *g_Cursor.m_lpTop)) {
            PlayMapSE(SE_REFUSE);
            return;
        }
        PlayMapSE(SE_DECIDE);
        if (m_nSubState == 1) {
            g_Cursor.Push(1);
            m_nSubState = 2;
            return;
        }
        // Both records are copied before any placing or popping.
        const CURSOR_MEMORY first = *g_Cursor.m_lpPrev;
        const CURSOR_MEMORY second = *g_Cursor.m_lpTop;
        // Either of these may be null when its start cell is empty.
        cChara* a = GetUnitAtCursor(&first);
        cChara* b = GetUnitAtCursor(&second);
        PlaceOnStartCell(first.nX, first.nY, b);
        PlaceOnStartCell(second.nX, second.nY, a);
        // Pairs with the Push(1) made on the first pick.
        g_Cursor.Pop(2);
        m_nSubState = 1;
        return;
    }
    if (MapPressed(BTN_X)) {
        PlayMapSE(SE_CANCEL);
        // X on the first pick leaves for the pre-stage menu; on the second pick it only drops the
        // first pick.
        if (m_nSubState == 1) {
            g_Cursor.Pop(1);
            m_nState = MAPPHASE_PRESTAGE;
            m_nSubState = 0;
        } else {
            g_Cursor.Pop(2);
            m_nSubState = 1;
        }
        return;
    }
    // While the second cell is being picked, the first pick's record is passed to the draw as
    // well.
    DrawCursorScreen(StartCells(), m_nSubState == 2 ? g_Cursor.m_lpPrev : nullptr);
}

void cMapScene::TakeBackPhase()
{
    INPUT_CLASS& input = MapInput();
    if (m_nSubState == 0) {
        CursorToViewCentre(g_Cursor.m_lpTop);
        m_nSubState = 1;
    }
    MoveMapCursor(g_Cursor.m_lpTop, &input);
    PlayMapCursorSE(AXIS_BOTH);
    m_lpActive = GetUnitAtCursor(g_Cursor.m_lpTop);
    if (MapPressed(BTN_Z)) {
        // Empty cells and enemies are refused without being tried; the sound reports whether
        // TakeBackPlacedUnit succeeded.
        const bool taken = m_lpActive && !m_lpActive->m_bEnemy && TakeBackPlacedUnit(m_lpActive);
        PlayMapSE(taken ? SE_DECIDE : SE_REFUSE);
        return;
    }
    if (CancelToPhase(*this, MAPPHASE_PRESTAGE)) return;
    DrawCursorScreen(StartCells(), nullptr);
}

// A line is counted for each '\n' after the first. "ab\ncd" gives 2, and "ab\n" gives 2 as well.
// Reading goes through c_str(), so counting stops at the first NUL.
int CountLines(const STRING_CLASS& text)
{
    if (text.empty()) return 0;
    int lines = 1;
    for (const char c : std::string(text.c_str()))
        if (c == '\n') ++lines;
    return lines;
}

// For example, a description of two lines puts the list 32 pixels below g_MapSkillPos.y.
int UnitListTop(const cChara& unit) { return g_MapSkillPos.y + 16 * CountLines(unit.m_strComment); }

// Returns 1 and pushes a record for the view's cursor when the unit's first group for sceneKind is
// shown. With no unit it returns 0 without a sound; with no shown group it plays the refusal
// sound.
int cMapScene::OpenUnitSkillView(int sceneKind)
{
    if (!m_lpActive) return 0;
    FindFirstSkillGroup(m_nSkillGroup, sceneKind, *m_lpActive);
    if (!IsSkillGroupShown(m_nSkillGroup, sceneKind)) {
        PlayMapSE(SE_REFUSE);
        return 0;
    }
    PlayMapSE(SE_DECIDE);
    // Each view starts scrolled to its top.
    m_ListRows.nFirst = 0;
    g_Cursor.Push(0);
    return 1;
}

// Sub-state 0 centres the cursor, 1 moves it, and 2 runs the skill view until it returns 1.
void cMapScene::ViewMapPhase()
{
    INPUT_CLASS& input = MapInput();
    if (m_nSubState == 0) {
        CursorToViewCentre(g_Cursor.m_lpTop);
        m_nSubState = 1;
    }
    if (m_nSubState == 2) {
        if (UnitSkillView(SKILLSCENE_MAP, StartCells())) m_nSubState = 1;
        return;
    }
    MoveMapCursor(g_Cursor.m_lpTop, &input);
    PlayMapCursorSE(AXIS_BOTH);
    m_lpActive = GetUnitAtCursor(g_Cursor.m_lpTop);
    if (MapPressed(BTN_Z)) {
        if (OpenUnitSkillView(SKILLSCENE_MAP)) m_nSubState = 2;
        return;
    }
    if (CancelToPhase(*this, MAPPHASE_PRESTAGE)) return;
    DrawCursorScreen(StartCells(), nullptr);
}

// Returns 0 while the view stays open and 1 once its record has been popped. The list rows begin
// one row below y.
int cMapScene::UnitSkillView(int sceneKind, const VECTOR_CLASS<cPoint>* marks, int greyKind)
{
    INPUT_CLASS& input = MapInput();
    if (!m_lpActive) {
        g_Cursor.Pop(1);
        return 1;
    }
    const int y = UnitListTop(*m_lpActive);
    m_bCOneShot = 1;
    if (MapPressed(BTN_C)) {
        PlayMapSE(SE_SWITCH);
        SelectNextSkillGroup(m_nSkillGroup, g_Cursor.m_lpTop->nY, m_ListRows.nFirst, sceneKind);
        return 0;
    }
    // A group number outside the unit's slot groups gives an empty list.
    const int slots = m_nSkillGroup >= 0 && m_nSkillGroup < m_lpActive->m_Slots.Count()
                          ? m_lpActive->m_Slots[(size_t)m_nSkillGroup].Count()
                          : 0;
    // At most UNIT_LIST_ROWS rows; for example, 14 slots show 10 and scroll.
    m_ListRows.nVisible = slots < UNIT_LIST_ROWS ? slots : UNIT_LIST_ROWS;
    if (slots > 0) {
        g_Cursor.MoveList(&input.m_wDir, 1, &m_ListRows.nFirst, y + 16, 16, g_MapSkillPos.x, m_ListRows.nVisible, slots,
                          1, nullptr);
        PlayMapCursorSE(AXIS_BOTH);
    }
    if (MapPressed(BTN_X)) {
        PlayMapSE(SE_CANCEL);
        g_Cursor.Pop(1);
        return 1;
    }
    // Z does nothing here and skips the frame's drawing.
    if (MapPressed(BTN_Z)) return 0;
    DrawUnitSkillScreen(sceneKind, marks, y, greyKind);
    return 0;
}

// For example, a widest line of 10 characters gives x = 320 - 80 = 240.
int TwoChoiceX(const STRING_CLASS& text) { return 320 - 8 * CountMaxLineChars(text); }

// Returns -1 while waiting, the cursor's row (0 or 1) on Z, and 2 on X. The two text entries are
// joined as two lines of one window.
int cMapScene::TwoChoice(int firstTerm, int secondTerm)
{
    INPUT_CLASS& input = MapInput();
    STRING_CLASS text;
    FormatString(text, "%s\n%s", g_System.m_Text.At(firstTerm).c_str(), g_System.m_Text.At(secondTerm).c_str());
    const int x = TwoChoiceX(text);
    g_Cursor.MoveGrid(&input.m_wDir, x, kChoiceTop, 0, 16, 1, 2);
    PlayMapCursorSE(AXIS_VERTICAL);
    if (MapPressed(BTN_Z)) {
        PlayMapSE(SE_DECIDE);
        return g_Cursor.m_lpTop->nY;
    }
    if (MapPressed(BTN_X)) {
        PlayMapSE(SE_CANCEL);
        return 2;
    }
    DrawTwoChoiceScreen(x, text.c_str());
    return -1;
}

// The cursor record zeroed and put on the second row.
void OpenTwoChoice()
{
    *g_Cursor.m_lpTop = CURSOR_MEMORY();
    // Opening on the second row means an early Z picks the second choice.
    g_Cursor.m_lpTop->nY = 1;
}

void cMapScene::TurnBackPhase()
{
    if (m_nSubState == 0) {
        OpenTwoChoice();
        // Any non-zero sub-state would do; this only stops the reset from running again.
        m_nSubState = 2;
    }
    // Text entries 49 and 50 are the two rows.
    const int choice = TwoChoice(49, 50);
    if (choice < 0) return;
    // Row 0 leaves for the world map through the fade-out. Row 1 and X (2) both return to the
    // pre-stage menu.
    if (choice == 0) {
        g_Party.m_bReturnPending = 1;
        g_SceneManager.m_nNextScene = SCENE_WORLDMAP;
        m_nState = MAPPHASE_FADEOUT;
    } else {
        g_Cursor.Pop(1);
        m_nState = MAPPHASE_PRESTAGE;
    }
    // Sub-state 0 lets whichever phase comes next run its opening step.
    m_nSubState = 0;
}
