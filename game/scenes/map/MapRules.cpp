// The rules window over the map: the stage's end conditions in a fixed
// table of rows, and a look at the place a condition concerns.
#include "common/Report.h"
#include "game/GameUtility.h"
#include "game/ScreenPos.h"
#include "game/SkillListView.h"
#include "game/scenes/map/MapPhases.h"
#include "model/EndCond.h"
#include "model/GroupPos.h"
#include "model/Stage.h"

namespace {

// Rows that no list fills stay null, and the cursor steps past them.
const int kRuleRows = RULES_ROW_COUNT;
// Where each list's conditions start in the table; four rows each.
const int kFirstRowOf[3] = {1, 7, 13};
// A list's fifth and later conditions get no row.
const int kRulesPerList = 4;

// The table of the window now open; rebuilt at every entry.
const cEndCond* g_RuleRows[kRuleRows];
// Stays 1 while no row holds a condition. It stops the skip loop in RulesPhase, which would never
// end on an all-null table, and it makes Z do nothing.
int g_bNoRules = 1;
// The condition chosen with Z; null until then, so no group cells are marked.
const cEndCond* g_lpRule = nullptr;

// E.g. two win conditions, no lose conditions and one other: rows 1, 2 and 13 are set, and
// g_bNoRules drops to 0.
void BuildRuleRows()
{
    for (const cEndCond*& row : g_RuleRows) row = nullptr;
    g_bNoRules = 1;
    const VECTOR_CLASS<cEndCond>* lists[3] = {&g_Stage.m_WinCond, &g_Stage.m_LoseCond, &g_Stage.m_OtherCond};
    for (int l = 0; l < 3; ++l)
        for (int i = 0; i < kRulesPerList && i < lists[l]->Count(); ++i) {
            g_RuleRows[kFirstRowOf[l] + i] = &(*lists[l])[(size_t)i];
            g_bNoRules = 0;
        }
}

const VECTOR_CLASS<cPoint>* ShownGroupCells()
{
    // Group 0 and numbers past the position list mark nothing: with three groups, number 2 marks
    // group 2's cells and 3 marks none.
    const int group = g_lpRule ? g_lpRule->m_nShowGroupPosNum : 0;
    if (group <= 0 || group >= g_Stage.m_GroupPos.Count()) return nullptr;
    return &g_Stage.m_GroupPos[(size_t)group].m_Cells;
}

}  // namespace

// Neither list nor i is range-checked.
int RuleRow(int list, int i) { return kFirstRowOf[list] + i; }

void cMapScene::RulesPhase()
{
    INPUT_CLASS& input = MapInput();
    // Sub-state 0 is the entry, 1 the list, 3 the map cursor on a condition's place, and 2 the
    // skill view over the map.
    if (m_nSubState == 0) {
        g_lpRule = nullptr;
        // Rebuilt on each entry, with the top cursor record reset, so the list shows the stage's
        // current conditions.
        BuildRuleRows();
        *g_Cursor.m_lpTop = CURSOR_MEMORY();
        m_nSubState = 1;
    }
    if (m_nSubState == 1) {
        CURSOR_MEMORY* cursor = g_Cursor.m_lpTop;
        // One column of kRuleRows rows, 16 pixels apart, starting 32 below the window's top.
        g_Cursor.MoveGrid(&input.m_wDir, g_MapRulesPos.x, g_MapRulesPos.y + 32, 0, 16, 1, kRuleRows);
        PlayMapCursorSE(AXIS_VERTICAL);
        // On an empty row the cursor keeps going the way it moved, wrapping at either end, until
        // it reaches a filled row: moving down from row 4 passes rows 5 and 6 and stops on 7. The
        // frame ends there without drawing.
        if (!g_bNoRules && !g_RuleRows[cursor->nY]) {
            const int step = (input.m_wDir & DIR_UP) ? -1 : 1;
            while (!g_RuleRows[cursor->nY]) AddWrap(&cursor->nY, step, 0, kRuleRows - 1);
            // MoveGrid left the pixel position on the empty row; row 7 gives y + 144.
            cursor->nPixelY = g_MapRulesPos.y + 32 + 16 * cursor->nY;
            return;
        }
        if (MapPressed(BTN_Z)) {
            if (g_bNoRules) return;
            g_lpRule = g_RuleRows[cursor->nY];
            // A condition with no place to show is refused, and the list stays open.
            if (!HasCondTarget(*g_lpRule)) {
                PlayMapSE(SE_REFUSE);
                return;
            }
            PlayMapSE(SE_DECIDE);
            // The pushed record keeps the list's cursor for the return, and the look uses the new
            // top.
            g_Cursor.Push(0);
            LookAtRuleTarget(*g_lpRule);
            m_nSubState = 3;
            return;
        }
        if (MapPressed(BTN_X)) {
            PlayMapSE(SE_CANCEL);
            g_Cursor.Pop(1);
            // X returns to the phase and sub-state saved when the window was opened.
            m_nState = m_nReturnState;
            m_nSubState = m_nReturnSubState;
            return;
        }
        DrawRulesScreen();
        return;
    }
    if (m_nSubState == 2) {
        // 1 means X closed the view, so control goes back to the map look.
        if (UnitSkillView(SKILLSCENE_MAP, ShownGroupCells())) m_nSubState = 3;
        return;
    }
    // Sub-state 3: the map cursor moves freely, and the unit under it becomes the active unit for
    // the skill view.
    MoveMapCursor(g_Cursor.m_lpTop, &input);
    PlayMapCursorSE(AXIS_BOTH);
    m_lpActive = GetUnitAtCursor(g_Cursor.m_lpTop);
    if (MapPressed(BTN_Z)) {
        if (OpenUnitSkillView(SKILLSCENE_MAP)) m_nSubState = 2;
        return;
    }
    if (MapPressed(BTN_X)) {
        PlayMapSE(SE_CANCEL);
        // Pops the record pushed at Z, so the list cursor is back where it was.
        g_Cursor.Pop(1);
        m_nSubState = 1;
        return;
    }
    ECSP("lpCond->m_nShowGroupPosNum = %d", g_lpRule ? g_lpRule->m_nShowGroupPosNum : 0);
    // The chosen condition's group cells are marked on the map.
    DrawCursorScreen(ShownGroupCells(), nullptr);
}

void cMapScene::LookAtRuleTarget(const cEndCond& cond)
{
    CURSOR_MEMORY* cursor = g_Cursor.m_lpTop;
    // Kind 1 is the leader, 2 the enemy with the condition's character id, 3 a position group's
    // centre and 4 a fixed cell. A dead or absent unit puts the cursor at the view's centre, and
    // any other kind leaves it where it was.
    switch (cond.m_eCursorTarget) {
    case 1:
        if (IsUnitAlive(m_lpLeader))
            SetMapCursor(cursor, m_lpLeader->m_nX, m_lpLeader->m_nY);
        else
            CursorToViewCentre(cursor);
        break;
    case 2: {
        cChara* enemy = FindEnemyByCharaId(m_EnemyUnits, cond.m_nCharaId);
        if (IsUnitAlive(enemy))
            SetMapCursor(cursor, enemy->m_nX, enemy->m_nY);
        else
            CursorToViewCentre(cursor);
        break;
    }
    case 3: {
        const cGroupPos& group = g_Stage.m_GroupPos.At(cond.m_nGroupPosNum);
        SetMapCursor(cursor, group.m_nCenterX, group.m_nCenterY);
        break;
    }
    case 4:
        SetMapCursor(cursor, cond.m_nX, cond.m_nY);
        break;
    default:
        break;
    }
}
