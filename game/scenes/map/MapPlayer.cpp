// The friend turn's free map cursor, the map command menu over it and the
// read-only view of the party stock.
#include "game/Party.h"
#include "game/ScreenPos.h"
#include "game/SkillListView.h"
#include "game/scenes/map/MapPhases.h"

namespace {

// The last command of the map command menu: "ターン終了".
const int kLastMapCommand = MAPPHASE_TURN_END - MAPPHASE_SEARCH;
// The stock list shows at most this many rows at once; longer groups scroll through
// m_ListRows.nFirst.
const int kStockRowsShown = 20;
// The y of the stock list's first row, given to MoveList as its top.
const int kStockListTop = 64;

// Counted once when the stock window opens (sub-state 0) and passed to DrawPartyStockScreen on
// every later frame.
int g_nStockGroups = 0;

}  // namespace

// Commands 0 to last are accepted; anything else is refused. For example, the -1 that PreStageMenu
// sets for a start with nobody placed gets the refusal sound and false.
bool AcceptMenuCommand(int command, int last)
{
    const bool accepted = command >= 0 && command <= last;
    PlayMapSE(accepted ? SE_DECIDE : SE_REFUSE);
    return accepted;
}

bool CancelToPhase(cMapScene& map, int phase)
{
    if (!MapPressed(BTN_X)) return false;
    PlayMapSE(SE_CANCEL);
    g_Cursor.Pop(1);
    // Sub-state 0 makes the target phase run its opening step again on the next frame.
    map.m_nState = phase;
    map.m_nSubState = 0;
    return true;
}

// Each entry pairs a phase number with the member that runs it. Entries 11, 12, 14, 15 and 16,
// together with MAPPHASE_FRIEND_ACTION_END, follow the header's rule that phase 11 + n runs unit
// command n. MAPPHASE_RULES and MAPPHASE_MAP_RULES both run RulesPhase, and the menus record
// m_nReturnState before entering either one.
void cMapScene::FillPlayerPhases()
{
    PHASE_FUNC* t = m_PhaseTable;
    t[MAPPHASE_PRESTAGE] = [](cMapScene* s) { s->PreStageMenu(); };
    t[2] = [](cMapScene* s) { s->PlacePhase(); };
    t[3] = [](cMapScene* s) { s->ExchangePhase(); };
    t[4] = [](cMapScene* s) { s->TakeBackPhase(); };
    t[5] = [](cMapScene* s) { s->ViewMapPhase(); };
    t[MAPPHASE_RULES] = [](cMapScene* s) { s->RulesPhase(); };
    t[7] = [](cMapScene* s) { s->StartStagePhase(); };
    t[MAPPHASE_TURN_BACK] = [](cMapScene* s) { s->TurnBackPhase(); };
    t[MAPPHASE_PLAYER] = [](cMapScene* s) { s->PlayerPhase(); };
    t[MAPPHASE_UNIT_MOVE] = [](cMapScene* s) { s->UnitMove(); };
    t[12] = [](cMapScene* s) { s->BattlePhase(); };
    t[MAPPHASE_FRIEND_ACTION_END] = [](cMapScene* s) { s->WaitPhase(); };
    t[11] = [](cMapScene* s) { s->SpecialCommandPhase(); };
    t[14] = [](cMapScene* s) { s->EquipPhase(); };
    t[15] = [](cMapScene* s) { s->SkillPhase(); };
    t[16] = [](cMapScene* s) { s->StockPhase(); };
    t[MAPPHASE_MAP_MENU] = [](cMapScene* s) { s->MapCommandMenu(); };
    t[MAPPHASE_SEARCH] = [](cMapScene* s) { s->SearchPhase(); };
    t[MAPPHASE_MAP_RULES] = [](cMapScene* s) { s->RulesPhase(); };
    t[20] = [](cMapScene* s) { s->StockWindowPhase(); };
    t[MAPPHASE_TURN_END] = [](cMapScene* s) { s->TurnEndPhase(); };
    t[MAPPHASE_SYSTEM_MENU] = [](cMapScene* s) { s->SystemMenu(); };
    t[MAPPHASE_RETRY] = [](cMapScene* s) { s->RetryPhase(); };
    t[24] = [](cMapScene* s) { s->ClearPhase(); };
    t[25] = [](cMapScene* s) { s->TurnSkipPhase(); };
    t[26] = [](cMapScene* s) { s->CommonVariablePhase(); };
    t[MAPPHASE_GAME_END] = [](cMapScene* s) { s->GameEndPhase(); };
    t[MAPPHASE_ENEMY_TURN] = [](cMapScene* s) { s->NextEnemyPhase(); };
    t[MAPPHASE_ENEMY_ACTION] = [](cMapScene* s) { s->EnemyActionPhase(); };
}

// Sub-states: 0 opens, 1 is the free cursor, 2 is a unit's skill view, and 3 shows an enemy's
// ranges. Sub-state 0 drops through to sub-state 1 in the same frame.
void cMapScene::PlayerPhase()
{
    INPUT_CLASS& input = MapInput();
    if (m_nSubState == 0) {
        g_Cursor.Clear();
        CursorToViewCentre(g_Cursor.m_lpTop);
        m_nSubState = 1;
    }
    if (m_nSubState == 2) {
        if (UnitSkillView(SKILLSCENE_MAP, nullptr)) m_nSubState = 1;
        return;
    }
    if (m_nSubState == 3) {
        if (MapPressed(BTN_X)) {
            PlayMapSE(SE_CANCEL);
            // Pairs with the Push(1) made when the enemy was chosen.
            g_Cursor.Pop(2);
            m_nSubState = 1;
            return;
        }
        DrawReachScreen();
        return;
    }
    MoveMapCursor(g_Cursor.m_lpTop, &input);
    PlayMapCursorSE(AXIS_BOTH);
    // The unit under the cursor is looked up again every frame, so Z and X always act on the cell
    // the cursor is on now.
    m_lpActive = GetUnitAtCursor(g_Cursor.m_lpTop);
    const bool living = IsUnitAlive(m_lpActive);
    if (MapPressed(BTN_Z)) {
        // Z on an empty cell or a dead unit opens the map command menu.
        if (!living) {
            PlayMapSE(SE_DECIDE);
            g_Cursor.Push(0);
            m_nState = MAPPHASE_MAP_MENU;
            m_nSubState = 0;
            return;
        }
        const bool friendUnit = m_lpActive->m_bEnemy == 0;
        // Only friends are checked; Z on an enemy is always accepted, so its ranges can be viewed.
        if (friendUnit && !CanUnitAct(m_lpActive)) {
            PlayMapSE(SE_REFUSE);
            return;
        }
        PlayMapSE(SE_DECIDE);
        // Both ranges are taken from the unit's present cell before the branch. Friends then move
        // in UnitMove, and enemies show them in sub-state 3.
        CalcMoveRange(m_lpActive, m_lpActive->m_nX, m_lpActive->m_nY);
        CalcAttackRange(m_lpActive, m_lpActive->m_nX, m_lpActive->m_nY);
        g_Cursor.Push(1);
        if (friendUnit) {
            m_nState = MAPPHASE_UNIT_MOVE;
            m_nSubState = 0;
        } else {
            m_nSubState = 3;
        }
        return;
    }
    // When OpenUnitSkillView refuses, the phase stays in sub-state 1.
    if (MapPressed(BTN_X) && living) {
        if (OpenUnitSkillView(SKILLSCENE_MAP)) m_nSubState = 2;
        return;
    }
    if (MapPressed(BTN_F)) {
        PlayMapSE(SE_DECIDE);
        g_Cursor.Push(0);
        m_nState = MAPPHASE_SYSTEM_MENU;
        m_nSubState = 0;
        return;
    }
    DrawCursorScreen(nullptr, nullptr);
}

void cMapScene::MapCommandMenu()
{
    if (m_nSubState == 0) m_nSubState = 1;
    INPUT_CLASS& input = MapInput();
    const VECTOR_CLASS<cCmd>& list = g_System.m_SystemCmd;
    g_Cursor.MoveGrid(&input.m_wDir, g_MapMenuPos.x, g_MapMenuPos.y, 0, 16, 1, cCmd::GetCmdCount(list));
    PlayMapCursorSE(AXIS_VERTICAL);
    if (MapPressed(BTN_Z)) {
        // The row maps to a command number, and command n runs phase MAPPHASE_SEARCH + n. For
        // example, 0 runs MAPPHASE_SEARCH and kLastMapCommand runs MAPPHASE_TURN_END.
        const int command = cCmd::GetCmdNum(g_Cursor.m_lpTop->nY, list);
        if (!AcceptMenuCommand(command, kLastMapCommand)) return;
        if (command + MAPPHASE_SEARCH == MAPPHASE_MAP_RULES) {
            // m_nSubState is already 1 here, so the rules phase can return to a menu that is open.
            m_nReturnState = m_nState;
            m_nReturnSubState = m_nSubState;
        }
        m_nState = command + MAPPHASE_SEARCH;
        m_nSubState = 0;
        // The new phase gets its own record above the menu's; CancelToPhase pops it to come back.
        g_Cursor.Push(0);
        return;
    }
    if (CancelToPhase(*this, MAPPHASE_PLAYER)) return;
    DrawMapMenuScreen();
}

// A read-only view of the party stock, opened from the map command menu. Sub-state 0 resets the
// cursor and the scroll, picks the first group with entries for SKILLSCENE_MAP_STOCK and counts
// the groups.
void cMapScene::StockWindowPhase()
{
    INPUT_CLASS& input = MapInput();
    if (m_nSubState == 0) {
        *g_Cursor.m_lpTop = CURSOR_MEMORY();
        m_ListRows.nFirst = 0;
        FindFirstStockGroup(m_nSkillGroup, SKILLSCENE_MAP_STOCK, g_Party.m_StockList);
        g_nStockGroups = CountSkillGroupsInScene(SKILLSCENE_MAP_STOCK);
        m_nSubState = 1;
    }
    m_bCOneShot = 1;
    if (MapPressed(BTN_C)) {
        PlayMapSE(SE_SWITCH);
        // C moves to the next group, and that frame ends without drawing.
        SelectNextSkillGroup(m_nSkillGroup, g_Cursor.m_lpTop->nY, m_ListRows.nFirst, SKILLSCENE_MAP_STOCK);
        return;
    }
    // Both pointers are set again on every frame, so they follow a group switch.
    m_lpStockList = &g_Party.m_StockList;
    m_lpStockSkills = &g_Party.m_StockList.At(m_nSkillGroup);
    const int entries = m_lpStockSkills->Count();
    // For example, 35 entries give 20 visible rows that scroll; with 0 entries the cursor is not
    // moved at all.
    m_ListRows.nVisible = entries < kStockRowsShown ? entries : kStockRowsShown;
    if (entries > 0) {
        g_Cursor.MoveList(&input.m_wDir, 1, &m_ListRows.nFirst, kStockListTop, 16, g_MapPartyStockPos.x,
                          m_ListRows.nVisible, entries, 1, nullptr);
        PlayMapCursorSE(AXIS_BOTH);
    }
    if (CancelToPhase(*this, MAPPHASE_MAP_MENU)) return;
    // Z has nothing to do in this view; it only skips the frame's drawing.
    if (MapPressed(BTN_Z)) return;
    DrawPartyStockScreen(g_nStockGroups);
}
