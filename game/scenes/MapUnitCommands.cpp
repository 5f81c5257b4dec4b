// The unit command menu of a party unit that has moved, and the heals from
// a skill slot or the party stock that the menu's commands and the enemies'
// heals share.
#include "game/GameUtility.h"
#include "game/Party.h"
#include "game/scenes/ArenaBattle.h"
#include "game/scenes/BattleChara.h"
#include "game/scenes/MapPhases.h"
#include "model/Event.h"
#include "model/Globals.h"
#include "model/Stage.h"

namespace {

// Only pages with one of these two timings become menu entries; pages with any other timing are
// skipped even when their condition holds.
bool IsSpecialCommandTrigger(int timing)
{
    return timing == TRIGGER_FRIEND_SPECIAL || timing == TRIGGER_HOLDER_SPECIAL;
}

// Walks from the back so that erasing an entry does not skip the one after it. Entries that carry
// an event page are kept, so special commands survive the removal of their command number.
void RemoveCommand(VECTOR_CLASS<cUnitCmd>& list, int command)
{
    for (int i = list.Count() - 1; i >= 0; --i)
        if (list[i].m_nCmd == command && !list[i].m_lpPage) list.erase(list.begin() + i);
}

}  // namespace

// Builds the list in three passes: every enabled action command keeps its index in
// g_System.m_ActCmd as its command number, then each event page that qualifies is inserted ahead
// of the plain commands, then the battle command is dropped unless a living enemy stands next to
// the unit.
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
            // Inserting at the running count keeps the specials in event and page order and ahead
            // of the plain commands. For example, the third special goes to index 2. When the list
            // is shorter than that, as when no command is enabled, the entry is appended instead.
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
        // Only a unit whose m_bEnemy is exactly 1 and that is still alive counts. Any one of the
        // four neighbours is enough.
        enemyNext = enemyNext || (other && other->m_bEnemy == 1 && IsUnitAlive(other));
    }
    if (!enemyNext) RemoveCommand(m_UnitCmdList, UNITCMD_BATTLE);
}

// Both heals resolve the skill through BattleSkill and pass exactly one source to UseHealOn, here
// the slot and no stock entry.
int cMapScene::UseSlotHeal(cChara* target, cChara* user, cAcqSkill* slot)
{
    return UseHealOn(target, user, &BattleSkill(slot->m_nGroup, slot->m_nSkill), slot, nullptr);
}

// The same heal taken from the party stock, so the slot argument is null and the stock entry is
// passed instead.
int cMapScene::UseStockHeal(cChara* target, cChara* user, cHasSkill* entry)
{
    return UseHealOn(target, user, &BattleSkill(entry->m_nGroup, entry->m_nSkill), nullptr, entry);
}

// Returns 1 only when a map battle has been set up. A heal returns 0 whether or not it worked, and
// so does a null target.
int cMapScene::ExecuteEnemyAction(cChara* enemy, cChara* target)
{
    if (!target) return 0;
    switch (m_nEnemyActKind) {
    case ENEMYACT_BATTLE:
        // The battle gets the map chip under the target's cell, which fixes the land it is fought
        // on.
        g_ArenaBattle.SetMapBattle(target, enemy, g_Stage.m_MapChip.At(GetMapIndex(target->m_nX, target->m_nY)),
                                   m_bFriendTurn);
        return 1;
    case ENEMYACT_HEAL: {
        // The enemy's slot is chosen by the group and row the scene stored earlier for this
        // action.
        cAcqSkill* slot = &enemy->m_Slots.At(m_nSkillGroup).At(m_nSkillRow);
        if (UseSlotHeal(target, enemy, slot)) PlayMapSE(SE_MAP_HEAL);
        return 0;
    }
    default:
        return 0;
    }
}
