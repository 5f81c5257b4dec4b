/*
 * Computes the preparation scene's rules from the shared skill groups, g_Roster and the party
 * variables, drawing nothing and keeping no state. Prices and restore counts come from a skill's
 * price and use limit. Slot commands are checked before a step opens. Joining and releasing move
 * money before or after the roster entry changes.
 */
#include "game/scenes/ready/ReadyRules.h"

#include <algorithm>
#include <cstdint>

#include "game/Party.h"
#include "game/Scene.h"
#include "game/SkillListView.h"
#include "model/Globals.h"
#include "model/PartyVariables.h"
#include "model/Skill.h"
#include "model/SkillList.h"
#include "model/System.h"

namespace {

const cSkill& SkillOf(int group, const cAcqSkill& slot)
{
    return g_SkillGroupList.At(group).m_SkillList.At(slot.m_nSkill);
}

}  // namespace

bool HasCountedUses(const cSkill& skill)
{
    return skill.m_nResourceType == 1 && !skill.m_bUseCountInfinite && skill.m_nUseCount > 0;
}

int SkillSalePrice(const cSkill& skill, int usesLeft)
{
    const int rated = skill.GetRatedPrice();
    if (!HasCountedUses(skill)) return rated;
    // The share is truncated first: a rated price of 300 over 10 uses gives 30 each, so 4 uses
    // left sell for 120.
    return rated / skill.m_nUseCount * usesLeft;
}

int RestorableUses(int group, const cAcqSkill& slot)
{
    if (slot.m_nSkill == 0) return 0;
    const cSkill& skill = SkillOf(group, slot);
    // A free skill cannot be restored, so its restore command is refused too.
    if (!HasCountedUses(skill) || skill.m_nPrice == 0) return 0;
    // Uses above a lowered limit leave nothing to buy back.
    const int missing = skill.m_nUseCount - slot.m_nUses;
    return missing > 0 ? missing : 0;
}

int RestoreUnitPrice(const cSkill& skill) { return HasCountedUses(skill) ? skill.m_nPrice / skill.m_nUseCount : 0; }

int AffordableRestoreCount(int count, int missing, int unitPrice, int money)
{
    // The product is taken in 64 bits so it cannot overflow. Example: count 6 at 50 with money 180
    // becomes min(180 / 50, 6) = 3.
    if (unitPrice != 0 && (int64_t)money < (int64_t)count * unitPrice) count = std::min(money / unitPrice, missing);
    return count;
}

bool IsSlotCommandRefused(int command, int group, const cAcqSkill& slot)
{
    switch (command) {
    case SLOTCMD_LEARN:
    case SLOTCMD_EQUIP:
    case SLOTCMD_BACK: return false;
    case SLOTCMD_RESERVE: return !g_SkillGroupList.At(group).m_bReserve;
    case SLOTCMD_RESTORE: return RestorableUses(group, slot) == 0;
    case SLOTCMD_SELL: {
        if (slot.m_nSkill == 0) return true;
        const cSkill& skill = SkillOf(group, slot);
        return skill.m_bCannotForget || skill.m_nPrice == 0;
    }
    case SLOTCMD_FORGET: return slot.m_nSkill == 0;
    default: return true;  // a longer list from a damaged file names no step
    }
}

STEP_OUTCOME LearnOutcome(int result)
{
    // These codes differ from ForgetOutcome's: here 2 means the skill cannot be forgotten and 3
    // means the stock is full.
    switch (result) {
    case 0: return {SE_LEARN, -1};
    case 2: return {SE_REFUSE, TERM_CANNOT_FORGET};
    case 3: return {SE_REFUSE, TERM_STOCK_FULL};
    default: return {SE_REFUSE, -1};
    }
}

STEP_OUTCOME ForgetOutcome(int result)
{
    switch (result) {
    case 0: return {SE_DECIDE, -1};
    case 1: return {SE_REFUSE, TERM_CANNOT_FORGET};
    case 2: return {SE_REFUSE, TERM_STOCK_FULL};
    default: return {SE_REFUSE, -1};
    }
}

int StepRosterMember(int index, int delta)
{
    const int size = std::min(ROSTER_SIZE, g_Roster.Count());
    if (size <= 0 || index < 0 || index >= size) return index;
    for (int step = 1; step < size; ++step) {
        // The double modulo keeps the result non-negative: with size 64, index 0 and delta -1 give
        // 63. Empty entries are stepped over, up to size - 1 times.
        const int next = ((index + delta * step) % size + size) % size;
        if (g_Roster[(size_t)next].m_nClass != 0) return next;
    }
    return index;
}

int RosterIndexOf(const cFriend* entry)
{
    for (int i = 0; i < g_Roster.Count(); ++i)
        if (&g_Roster[(size_t)i] == entry) return i;
    return -1;
}

void SwapRosterEntries(int a, int b)
{
    if (a == b) return;
    std::swap(g_Roster.At(a), g_Roster.At(b));
}

int JoinFromList(cFriend* candidate, int fee, int payingVariable, JOIN_ACTION join)
{
    // Money is checked before room and the join action, and the fee is charged only once the
    // action succeeds.
    if (!candidate) return JOIN_FAILED;
    if (GetPartyVariable(payingVariable) < fee) return JOIN_NO_MONEY;
    if (CountMembersInUse(g_Roster) >= ROSTER_SIZE) return JOIN_ROSTER_FULL;
    if (!(g_Party.*join)(candidate)) return JOIN_FAILED;
    AddPartyVariable(payingVariable, -fee);
    return JOIN_DONE;
}

int ReleaseMember(int index)
{
    cFriend& entry = g_Roster.At(index);
    if (entry.m_nClass == 0 || entry.m_bNoRelease) return 0;
    AddPartyVariable(g_System.m_nReleaseVal, entry.GetReleasePrice());
    entry.ReturnSkillsOnRelease(&g_Party.m_StockList);
    // Payment and the skill return both read the entry, so they come before Init clears it.
    entry.Init();
    entry.m_nClass = 0;
    return 1;
}

bool FindShownSkillGroup(int& group, const cFriend& chara)
{
    FindFirstSkillGroup(group, SKILLSCENE_FORMATION, chara);
    // group is written even when false comes back; the bounds checks keep later At calls on
    // m_Slots and m_Reserve inside the character's lists.
    return IsSkillGroupShown(group, SKILLSCENE_FORMATION) && group < chara.m_Slots.Count() &&
           group < chara.m_Reserve.Count();
}
