// The unit command menu of a party unit that has moved, the commands behind
// it other than battle and wait (special, equip, skill, stock), and the
// heals from a skill slot or the party stock that the menu's commands and
// the enemies' heals share.
#include "game/GameUtility.h"
#include "game/Party.h"
#include "game/ScreenPos.h"
#include "game/SkillListView.h"
#include "game/scenes/battle/BattleChara.h"
#include "game/scenes/map/MapPhases.h"
#include "game/scenes/shared/ArenaBattle.h"
#include "model/Event.h"
#include "model/Globals.h"
#include "model/Stage.h"

namespace {

// The two trigger kinds whose pages appear as special commands in the unit menu.
bool IsSpecialCommandTrigger(int timing)
{
    return timing == TRIGGER_FRIEND_SPECIAL || timing == TRIGGER_HOLDER_SPECIAL;
}

// Walks backward so erasing does not skip the next entry. Entries that carry an event page are
// kept, so the special commands survive the removal of the placeholder.
void RemoveCommand(VECTOR_CLASS<cUnitCmd>& list, int command)
{
    for (int i = list.Count() - 1; i >= 0; --i)
        if (list[i].m_nCmd == command && !list[i].m_lpPage) list.erase(list.begin() + i);
}

// Plays the refusal sound and leaves a list that cannot open, popping its cursor level.
void RefuseList(cMapScene& scene)
{
    PlayMapSE(SE_REFUSE);
    BackToUnitCommands(scene);
}

// The list opens with its first visible row on the cursor's.
void OpenListAt(cMapScene& scene, int row)
{
    g_Cursor.m_lpTop->nY = row;
    scene.m_ListRows.nFirst = row;
    scene.m_nSubState = 1;
}

// Returns null for a row outside the list, e.g. in an empty group.
cHasSkill* StockAtCursor(VECTOR_CLASS<cHasSkill>& list)
{
    const int row = g_Cursor.m_lpTop->nY;
    return row >= 0 && row < list.Count() ? &list[(size_t)row] : nullptr;
}

// Z on a heal in the list: its targets are the unit's cell and the four
// next to it, chosen with a map cursor that starts on the unit.
void BeginHealTarget(cMapScene& scene)
{
    PlayMapSE(SE_DECIDE);
    cChara* unit = scene.m_lpActive;
    // The row is saved because the cursor is about to move over the map, and the target step reads
    // the heal from m_nSkillRow.
    scene.m_nSkillRow = g_Cursor.m_lpTop->nY;
    scene.CalcReach(unit, unit->m_nX, unit->m_nY, 1);
    // Pushes a cursor level so that X in the target step can pop back to the list's cursor.
    g_Cursor.PushPos(unit->m_nX, unit->m_nY);
    scene.SetMapCursor(g_Cursor.m_lpTop, unit->m_nX, unit->m_nY);
    scene.m_nSubState = 3;
}

// One frame of the target choice. heal uses the chosen heal on the target;
// true when it did, the heal sound played. X goes back to the list.
template <class HEAL>
bool HealTargetStep(cMapScene& scene, HEAL heal)
{
    INPUT_CLASS& input = MapInput();
    scene.MoveMapCursor(g_Cursor.m_lpTop, &input);
    PlayMapCursorSE(AXIS_BOTH);
    scene.m_lpTarget = scene.GetUnitAtCursor(g_Cursor.m_lpTop);
    if (MapPressed(BTN_Z)) {
        cChara* target = scene.m_lpTarget;
        // The target must stand on a cell the reach grid marks and must accept the heal. Otherwise
        // the refusal sound plays and the choice stays open.
        if (target && scene.IsUnitCellMarked(target, scene.m_ReachGrid) && heal(target)) {
            PlayMapSE(SE_MAP_HEAL);
            return true;
        }
        PlayMapSE(SE_REFUSE);
        return false;
    }
    if (MapPressed(BTN_X)) {
        PlayMapSE(SE_CANCEL);
        g_Cursor.Pop(1);
        scene.m_nSubState = 1;
        return false;
    }
    scene.DrawHealTargetScreen();
    return false;
}

// Hands over to the friend action-end phase at sub-state 3.
void EndFriendAction(cMapScene& scene)
{
    scene.m_nState = MAPPHASE_FRIEND_ACTION_END;
    scene.m_nSubState = 3;
}

}  // namespace

// Centres the camera on cursor memory 1, if it exists, and reopens the unit command menu.
void ReturnToUnitCommands(cMapScene& map)
{
    if (const CURSOR_MEMORY* cell = g_Cursor.GetMemory(1)) map.CentreCamera(cell);
    map.m_nState = MAPPHASE_UNIT_MOVE;
    map.m_nSubState = 2;
}

void BackToUnitCommands(cMapScene& map)
{
    g_Cursor.Pop(1);
    ReturnToUnitCommands(map);
}

// The group is checked against the unit's slot groups before the row is checked against the
// group's slots; either out of range gives null.
cAcqSkill* SlotAtCursor(cChara* unit, int group)
{
    const int row = g_Cursor.m_lpTop->nY;
    if (group < 0 || group >= unit->m_Slots.Count()) return nullptr;
    VECTOR_CLASS<cAcqSkill>& slots = unit->m_Slots[(size_t)group];
    return row >= 0 && row < slots.Count() ? &slots[(size_t)row] : nullptr;
}

// Resets the top cursor. When the equipped slot lies in a group shown in the auto-battle list, the
// list opens on it with up to rowsAbove rows above it. Example: slot 5 with rowsAbove 2 starts the
// list at row 3, and slot 1 starts it at 0. Otherwise the result of choosing a shown group from
// m_nSkillGroup is returned.
bool OpenEquippedSlotList(cMapScene& map, int rowsAbove)
{
    *g_Cursor.m_lpTop = CURSOR_MEMORY();
    map.m_ListRows.nFirst = 0;
    int group = -1;
    int slot = -1;
    map.m_lpActive->FindEquippedSlot(&group, &slot);
    if (group >= 0 && slot >= 0 && IsSkillGroupShown(group, SKILLSCENE_AUTO_MAP)) {
        map.m_nSkillGroup = group;
        g_Cursor.m_lpTop->nY = slot;
        map.m_ListRows.nFirst = slot > rowsAbove ? slot - rowsAbove : 0;
        return true;
    }
    return SelectSkillGroupFrom(map.m_nSkillGroup, 0, SKILLSCENE_AUTO_MAP);
}

// Builds the menu from the enabled action commands, each keeping its index as its command. The
// placeholder is then replaced by one entry per special page whose condition and subject hold for
// the unit, and Battle is dropped when no enemy is next to it.
void cMapScene::BuildUnitCommandList(cChara* unit)
{
    m_UnitCmdList.clear();
    const VECTOR_CLASS<cCmd>& commands = g_System.m_ActCmd;
    for (int j = 0; j < commands.Count(); ++j) {
        if (!commands[j].m_bEnable) continue;
        cUnitCmd entry;
        entry.m_strText = commands[j].m_strName;
        entry.m_nCmd = j;
        m_UnitCmdList.push_back(entry);
    }
    // Command 0 only holds the place of the special commands.
    RemoveCommand(m_UnitCmdList, UNITCMD_SPECIAL);
    int specials = 0;
    for (cEvent& event : g_Stage.m_Event) {
        for (cEventPage& page : event.m_Pages) {
            if (!CheckPageCondition(&page, &event) || !IsSpecialCommandTrigger(page.m_eTiming)) continue;
            if (!CheckPageSubject(unit, &event, &page, nullptr)) continue;
            cUnitCmd entry;
            entry.m_strText = page.m_sCommandName;
            entry.m_nCmd = UNITCMD_SPECIAL;
            entry.m_lpPage = &page;
            // Special commands go in front, in page order. Example: two pages yield entries 0 and
            // 1, ahead of every built-in command.
            if (specials < m_UnitCmdList.Count())
                m_UnitCmdList.insert(m_UnitCmdList.begin() + specials, entry);
            else
                m_UnitCmdList.push_back(entry);
            ++specials;
        }
    }
    // Off the map the neighbour folds back onto the unit's own cell.
    const int neighbours[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    bool enemyNext = false;
    for (const auto& d : neighbours) {
        const cChara* other = m_UnitGrid.At(GetMapIndex(unit->m_nX + d[0], unit->m_nY + d[1]));
        enemyNext = enemyNext || (other && other->m_bEnemy == 1 && IsUnitAlive(other));
    }
    // Battle stays only when a living enemy stands on one of the four neighbouring cells.
    if (!enemyNext) RemoveCommand(m_UnitCmdList, UNITCMD_BATTLE);
}

// Heals the target with the skill in the user's slot; the stock entry argument is null.
int cMapScene::UseSlotHeal(cChara* target, cChara* user, cAcqSkill* slot)
{
    return UseHealOn(target, user, &BattleSkill(slot->m_nGroup, slot->m_nSkill), slot, nullptr);
}

// Heals the target with a party stock entry; the slot argument is null.
int cMapScene::UseStockHeal(cChara* target, cChara* user, cHasSkill* entry)
{
    return UseHealOn(target, user, &BattleSkill(entry->m_nGroup, entry->m_nSkill), nullptr, entry);
}

// Returns 1 only when a map battle has been set up, with the target passed as the first combatant.
// The heal reads the enemy's slot at m_nSkillGroup and m_nSkillRow and returns 0 whether or not it
// took effect. A null target does nothing.
int cMapScene::ExecuteEnemyAction(cChara* enemy, cChara* target)
{
    if (!target) return 0;
    switch (m_nEnemyActKind) {
    case ENEMYACT_BATTLE:
        g_ArenaBattle.SetMapBattle(target, enemy, g_Stage.m_MapChip.At(GetMapIndex(target->m_nX, target->m_nY)),
                                   m_bFriendTurn);
        return 1;
    case ENEMYACT_HEAL: {
        cAcqSkill* slot = &enemy->m_Slots.At(m_nSkillGroup).At(m_nSkillRow);
        if (UseSlotHeal(target, enemy, slot)) PlayMapSE(SE_MAP_HEAL);
        return 0;
    }
    default:
        return 0;
    }
}

void cMapScene::SpecialCommandPhase()
{
    // The interpreter runs only the page chosen in the menu.
    if (RunTrigger(m_lpActive, TRIGGER_FRIEND_SPECIAL)) return;
    // The holder special trigger runs only when the friend special trigger did not end the scene.
    if (RunTrigger(m_lpActive, TRIGGER_HOLDER_SPECIAL)) return;
    EndFriendAction(*this);
}

// Opens only in auto battle and only when a list can be shown. Z without C on a usable slot equips
// it and keeps the list open; leaving the list returns to the unit commands.
void cMapScene::EquipPhase()
{
    if (m_nSubState == 0) {
        // In the manual battle the skill is chosen in each battle. The
        // equipped slot opens on the list's first row.
        if (!IsAutoBattle() || !OpenEquippedSlotList(*this, 0)) {
            RefuseList(*this);
            return;
        }
        m_nSubState = 1;
    }
    if (UnitSkillView(SKILLSCENE_AUTO_MAP, nullptr, GREYKIND_BATTLE_SKILL)) {
        ReturnToUnitCommands(*this);
        return;
    }
    // Z held together with C is ignored, so only Z alone selects.
    if (!MapPressed(BTN_Z) || MapPressed(BTN_C)) return;
    cAcqSkill* slot = SlotAtCursor(m_lpActive, m_nSkillGroup);
    if (!slot || !IsMapSkillUsable(m_lpActive, slot, 0)) {
        PlayMapSE(SE_REFUSE);
        return;
    }
    PlayMapSE(SE_EQUIP);
    m_nSkillRow = g_Cursor.m_lpTop->nY;
    if (IsAutoBattle()) m_lpActive->EquipSkill(m_nSkillGroup, m_nSkillRow);
}

// Sub-state 0 opens the list on the unit's remembered group and row, 1 browses it, and 3 picks the
// heal target.
void cMapScene::SkillPhase()
{
    if (m_nSubState == 0) {
        *g_Cursor.m_lpTop = CURSOR_MEMORY();
        int row = 0;
        m_lpActive->RestoreMapSkillCursor(&m_nSkillGroup, &row);
        if (!IsSkillGroupShown(m_nSkillGroup, SKILLSCENE_MAP_SKILL)) {
            RefuseList(*this);
            return;
        }
        OpenListAt(*this, row);
    }
    if (m_nSubState == 3) {
        cChara* unit = m_lpActive;
        cAcqSkill* slot = &unit->m_Slots.At(m_nSkillGroup).At(m_nSkillRow);
        if (!HealTargetStep(*this, [&](cChara* target) { return UseSlotHeal(target, unit, slot); })) return;
        // The unit remembers the group and row only after a heal has been used.
        unit->m_nCursor[0] = m_nSkillGroup;
        unit->m_nCursor[1] = m_nSkillRow;
        EndFriendAction(*this);
        return;
    }
    if (UnitSkillView(SKILLSCENE_MAP_SKILL, nullptr, GREYKIND_MAP_SKILL)) {
        ReturnToUnitCommands(*this);
        return;
    }
    if (!MapPressed(BTN_Z) || MapPressed(BTN_C)) return;
    cAcqSkill* slot = SlotAtCursor(m_lpActive, m_nSkillGroup);
    if (!slot || !IsHealSkillUsable(m_lpActive, slot)) {
        PlayMapSE(SE_REFUSE);
        return;
    }
    BeginHealTarget(*this);
}

// The same flow as SkillPhase, but over the party stock, with its own list movement and drawing
// and with C switching to the next shown group.
void cMapScene::StockPhase()
{
    INPUT_CLASS& input = MapInput();
    if (m_nSubState == 0) {
        *g_Cursor.m_lpTop = CURSOR_MEMORY();
        int row = 0;
        g_Party.RestoreMapStockCursor(&m_nSkillGroup, &row);
        if (!IsSkillGroupShown(m_nSkillGroup, SKILLSCENE_MAP_STOCK)) {
            RefuseList(*this);
            return;
        }
        m_nUnitListY = UnitListTop(*m_lpActive);
        OpenListAt(*this, row);
    }
    // Re-read every frame, because C can change m_nSkillGroup.
    m_lpStockList = &g_Party.m_StockList;
    m_lpStockSkills = &g_Party.m_StockList.At(m_nSkillGroup);
    if (m_nSubState == 3) {
        cChara* unit = m_lpActive;
        cHasSkill* entry = &m_lpStockSkills->At(m_nSkillRow);
        if (!HealTargetStep(*this, [&](cChara* target) { return UseStockHeal(target, unit, entry); })) return;
        // The party remembers the used group and row for the next time the list opens.
        g_Party.m_MapStock = {m_nSkillGroup, m_nSkillRow};
        EndFriendAction(*this);
        return;
    }
    m_bCOneShot = 1;
    if (MapPressed(BTN_C)) {
        PlayMapSE(SE_SWITCH);
        SelectNextSkillGroup(m_nSkillGroup, g_Cursor.m_lpTop->nY, m_ListRows.nFirst, SKILLSCENE_MAP_STOCK);
        return;
    }
    const int entries = m_lpStockSkills->Count();
    // At most UNIT_LIST_ROWS rows are visible, e.g. 3 entries show 3 rows.
    m_ListRows.nVisible = entries < UNIT_LIST_ROWS ? entries : UNIT_LIST_ROWS;
    // An empty group is not moved through.
    if (entries > 0) {
        g_Cursor.MoveList(&input.m_wDir, 1, &m_ListRows.nFirst, m_nUnitListY + 16, 16, g_MapStockPos.x,
                          m_ListRows.nVisible, entries, 1, nullptr);
        PlayMapCursorSE(AXIS_BOTH);
    }
    if (MapPressed(BTN_Z)) {
        cHasSkill* entry = StockAtCursor(*m_lpStockSkills);
        if (!entry || !IsHealStockUsable(m_lpActive, entry)) {
            PlayMapSE(SE_REFUSE);
            return;
        }
        BeginHealTarget(*this);
        return;
    }
    if (MapPressed(BTN_X)) {
        PlayMapSE(SE_CANCEL);
        BackToUnitCommands(*this);
        return;
    }
    DrawUnitStockScreen(m_nUnitListY);
}
