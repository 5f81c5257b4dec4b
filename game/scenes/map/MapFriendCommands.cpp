// A party unit's own turn: where it moves, the battle it starts and its
// wait, and the end of every friend action (the after-action triggers, act
// again and the friend turn ending by itself).
//
// The cursor stack while a unit acts, from the bottom: the cell where its
// move started, the map cursor of its destination, the unit command menu,
// then the record of the command's own list or target.
#include "common/MesBox.h"
#include "game/GameUtility.h"
#include "game/SceneManager.h"
#include "game/ScreenPos.h"
#include "game/SkillListView.h"
#include "game/scenes/battle/BattleChara.h"
#include "game/scenes/map/MapPhases.h"
#include "game/scenes/shared/ArenaBattle.h"

namespace {

const int kBattleListRows = 10;

// What a frame of the battle skill list came to.
enum LIST_RESULT { LIST_OPEN, LIST_CHOSEN, LIST_CANCELLED };

}  // namespace

bool cChara::FindBattleSkill_OneOver()
{
    if (!IsAutoBattle()) return true;
    cMapScene* map = g_SceneManager.m_nScene == SCENE_MAP ? MapScene() : nullptr;
    if (!map) {
        ECMSP("FindBattleSkill_OneOver はマップパートでしか呼び出せません");
        return true;
    }
    for (VECTOR_CLASS<cAcqSkill>& group : m_Slots)
        for (cAcqSkill& slot : group)
            if (map->IsMapSkillUsable(this, &slot, 0)) return true;
    return false;
}

// ---- phase 10: the destination and the unit command menu ----

void cMapScene::UnitMove()
{
    INPUT_CLASS& input = MapInput();
    if (m_nSubState == 0) {
        CursorToViewCentre(g_Cursor.m_lpTop);
        m_nSubState = 1;
    }
    if (m_nSubState == 1) {
        MoveMapCursor(g_Cursor.m_lpTop, &input);
        PlayMapCursorSE(AXIS_BOTH);
        if (MapPressed(BTN_Z)) {
            PlayMapSE(SE_DECIDE);
            if (!MoveUnit(m_lpActive, g_Cursor.m_lpTop->nX, g_Cursor.m_lpTop->nY, &m_MoveGrid)) {
                PlayMapSE(SE_REFUSE);
                return;
            }
            g_Cursor.Push(0);
            BuildUnitCommandList(m_lpActive);
            m_nSubState = 2;
            return;
        }
        if (CancelToPhase(*this, MAPPHASE_PLAYER)) return;
        DrawReachScreen();
        return;
    }
    g_Cursor.MoveGrid(&input.m_wDir, g_MapUnitMenuPos.x, g_MapUnitMenuPos.y, 0, 16, 1, m_UnitCmdList.Count());
    PlayMapCursorSE(AXIS_VERTICAL);
    if (MapPressed(BTN_Z)) {
        // A unit may have no command at all: the menu then has no row to choose.
        const int row = g_Cursor.m_lpTop->nY;
        const bool onRow = row >= 0 && row < m_UnitCmdList.Count();
        if (!AcceptMenuCommand(onRow ? m_UnitCmdList[(size_t)row].m_nCmd : -1, UNITCMD_STOCK)) return;
        const cUnitCmd& entry = m_UnitCmdList[(size_t)row];
        if (entry.m_nCmd == UNITCMD_SPECIAL) m_lpSpecialPage = entry.m_lpPage;
        m_nState = MAPPHASE_UNIT_MOVE + 1 + entry.m_nCmd;
        m_nSubState = 0;
        g_Cursor.Push(0);
        return;
    }
    if (MapPressed(BTN_X)) {
        PlayMapSE(SE_CANCEL);
        g_Cursor.Pop(1);
        // Back to where the move started even when the move grid no longer
        // holds that cell: the unit must never stay on a cell it only tried.
        const CURSOR_MEMORY start = *g_Cursor.m_lpPrev;
        MoveUnit(m_lpActive, start.nX, start.nY, nullptr);
        SetMapCursor(g_Cursor.m_lpTop, start.nX, start.nY);
        m_nSubState = 1;
        return;
    }
    DrawUnitCommandScreen();
}

// ---- the battle skill list of phases 12 and 13 ----

namespace {

// The battle skill list opened on the equipped slot, which shows on the
// list's last row when it lies below the first rows; false (refused, and
// back at the unit command menu) when no group is shown there.
bool OpenBattleSkillList(cMapScene& map)
{
    if (!OpenEquippedSlotList(map, kBattleListRows - 1)) {
        PlayMapSE(SE_REFUSE);
        BackToUnitCommands(map);
        return false;
    }
    map.m_nUnitListY = UnitListTop(*map.m_lpActive);
    return true;
}

// One frame of the battle skill list: C turns to the next group, the
// directions move the cursor; a slot chosen with Z has passed the check
// (else the refusal sounds and the list stays), X has sounded.
LIST_RESULT StepBattleSkillList(cMapScene& map, int checkUse)
{
    INPUT_CLASS& input = MapInput();
    map.m_bCOneShot = 1;
    if (MapPressed(BTN_C)) {
        PlayMapSE(SE_SWITCH);
        SelectNextSkillGroup(map.m_nSkillGroup, g_Cursor.m_lpTop->nY, map.m_ListRows.nFirst, SKILLSCENE_AUTO_MAP);
        return LIST_OPEN;
    }
    const VECTOR_CLASS<VECTOR_CLASS<cAcqSkill>>& groups = map.m_lpActive->m_Slots;
    const int group = map.m_nSkillGroup;
    const int slots = group >= 0 && group < groups.Count() ? groups[(size_t)group].Count() : 0;
    map.m_ListRows.nVisible = slots < kBattleListRows ? slots : kBattleListRows;
    if (slots > 0) {
        g_Cursor.MoveList(&input.m_wDir, 1, &map.m_ListRows.nFirst, map.m_nUnitListY + 16, 16, g_MapSkillPos.x,
                          map.m_ListRows.nVisible, slots, 1, nullptr);
        PlayMapCursorSE(AXIS_BOTH);
    }
    if (MapPressed(BTN_Z)) {
        cAcqSkill* slot = SlotAtCursor(map.m_lpActive, map.m_nSkillGroup);
        if (!slot || !map.IsMapSkillUsable(map.m_lpActive, slot, checkUse)) {
            PlayMapSE(SE_REFUSE);
            return LIST_OPEN;
        }
        return LIST_CHOSEN;
    }
    if (MapPressed(BTN_X)) {
        PlayMapSE(SE_CANCEL);
        return LIST_CANCELLED;
    }
    map.DrawUnitSkillScreen(SKILLSCENE_AUTO_MAP, nullptr, map.m_nUnitListY, GREYKIND_BATTLE_SKILL);
    return LIST_OPEN;
}

// The end of every friend action: the after-action triggers, act again,
// and the friend turn ending by itself once nobody is left to act.
void EndFriendAction(cMapScene& map)
{
    cChara* unit = map.m_lpActive;
    if (map.EndUnitAction(unit)) return;
    if (map.m_bActAgain) {
        map.m_bActAgain = 0;
        unit->Acted() = 0;
    }
    bool someoneLeft = false;
    for (cChara* member : map.m_FriendUnits)
        someoneLeft = someoneLeft || (map.IsUnitAlive(member) && !member->Acted());
    int next = MAPPHASE_PLAYER;
    if (g_System.m_bAutoTurnEnd && map.m_bFriendTurn && !someoneLeft) {
        if (map.EndSideTurn(0) || map.StartTurn(1)) return;
        map.ShowTurnEndPause();
        next = MAPPHASE_ENEMY_TURN;
    }
    g_Cursor.ClearKeepPos();
    map.m_nState = next;
    map.m_nSubState = 0;
}

}  // namespace

// ---- phase 12: the battle ----

void cMapScene::BattlePhase()
{
    cChara* unit = m_lpActive;
    if (m_nSubState == 0) {
        if (IsAutoBattle()) {
            unit->FindEquippedSlot(&m_nSavedEquipGroup, &m_nSavedEquipSlot);
            if (!OpenBattleSkillList(*this)) return;
            m_nSubState = 2;
        } else {
            *g_Cursor.m_lpTop = CURSOR_MEMORY();
            CalcReach(unit, unit->m_nX, unit->m_nY, 1);
            SetMapCursor(g_Cursor.m_lpTop, unit->m_nX, unit->m_nY);
            m_nSubState = 1;
        }
    }
    if (m_nSubState == 2) {
        switch (StepBattleSkillList(*this, 1)) {
        case LIST_CHOSEN:
            PlayMapSE(SE_DECIDE);
            m_nSkillRow = g_Cursor.m_lpTop->nY;
            unit->EquipSkill(m_nSkillGroup, m_nSkillRow);
            CalcReach(unit, unit->m_nX, unit->m_nY, 1);
            g_Cursor.Push(0);
            SetMapCursor(g_Cursor.m_lpTop, unit->m_nX, unit->m_nY);
            m_nSubState = 1;
            return;
        case LIST_CANCELLED:
            BackToUnitCommands(*this);
            unit->EquipSkill(m_nSavedEquipGroup, m_nSavedEquipSlot);
            return;
        default:
            return;
        }
    }
    if (m_nSubState == 3) {
        g_ArenaBattle.SetMapBattle(unit, m_lpTarget, GetMapChipAt(m_lpTarget->m_nX, m_lpTarget->m_nY),
                                   m_bFriendTurn);
        m_nState = MAPPHASE_BATTLE_START;
        m_nSubState = 0;
        return;
    }
    INPUT_CLASS& input = MapInput();
    MoveMapCursor(g_Cursor.m_lpTop, &input);
    PlayMapCursorSE(AXIS_BOTH);
    const CURSOR_MEMORY& cell = *g_Cursor.m_lpTop;
    m_lpTarget = GetUnitAtCursor(&cell);
    if (MapPressed(BTN_Z)) {
        if (!m_lpTarget || m_ReachGrid.At(GetMapIndex(cell.nX, cell.nY)) == 0 || !IsOpponentUnit(unit, m_lpTarget)) {
            PlayMapSE(SE_REFUSE);
            return;
        }
        PlayMapSE(SE_DECIDE);
        m_nSubState = 3;
        return;
    }
    if (MapPressed(BTN_X)) {
        PlayMapSE(SE_CANCEL);
        if (IsAutoBattle()) {
            g_Cursor.Pop(1);
            m_nSubState = 2;
        } else {
            BackToUnitCommands(*this);
        }
        return;
    }
    DrawBattleTargetScreen();
}

// ---- phase 13: the wait, and the end of every friend action ----

void cMapScene::WaitPhase()
{
    cChara* unit = m_lpActive;
    if (m_nSubState == 0) {
        if (!IsAutoBattle()) {
            m_nSubState = 3;
        } else if (!unit->FindBattleSkill_OneOver()) {
            m_nSkillGroup = 0;
            m_nSkillRow = 0;
            // A class may give the first group no slot at all.
            if (!unit->m_Slots.empty() && !unit->m_Slots[0].empty()) unit->EquipSkill(0, 0);
            m_nSubState = 3;
        } else {
            if (!OpenBattleSkillList(*this)) return;
            m_nSubState = 1;
        }
    }
    if (m_nSubState == 1) {
        switch (StepBattleSkillList(*this, 0)) {
        case LIST_CHOSEN:
            PlayMapSE(SE_EQUIP);
            unit->EquipSkill(m_nSkillGroup, g_Cursor.m_lpTop->nY);
            m_nSubState = 3;
            break;
        case LIST_CANCELLED:
            BackToUnitCommands(*this);
            return;
        default:
            return;
        }
    }
    if (m_nSubState == 3) EndFriendAction(*this);
}
