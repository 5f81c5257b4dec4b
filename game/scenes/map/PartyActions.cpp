/*
 * Carries out party changes requested by event actions: money, stock, shop entries, random skill
 * draws, the recruit list and the roster. Each action reads its parameters from the act's integers
 * and writes the text values that later messages show. Random draws first gather candidates by
 * rank and then accept each by its rarity. Roster removal also clears the member from the map grid
 * when a map scene exists.
 */
#include "game/scenes/map/PartyActions.h"

#include <cstdlib>

#include "game/Party.h"
#include "game/gfx/GameHelpers.h"
#include "game/scenes/map/MapScene.h"
#include "model/Clamp.h"
#include "model/Event.h"
#include "model/Globals.h"
#include "model/HasSkill.h"
#include "model/PartyVariables.h"
#include "model/Skill.h"
#include "model/SkillList.h"
#include "model/System.h"

namespace {

// The skills of the group that a random draw in the ranks [low, high] may
// give, by their index in the group, in list order.
VECTOR_CLASS<int> RandomSkillCandidates(int group, int low, int high)
{
    VECTOR_CLASS<int> candidates;
    const cSkillList& list = g_SkillGroupList.At(group);
    for (int i = 0; i < list.m_SkillList.Count(); ++i) {
        const cSkill& skill = list.m_SkillList.At(i);
        // Skills with no rarity, or whose rank range is inverted, can never be drawn.
        if (skill.m_nRarity <= 0 || skill.m_nRankMin > skill.m_nRankMax) continue;
        // A skill counts when its rank range overlaps the requested one. Example: ranks 2–4
        // against a request of 3–6 is kept, while 7–8 is not.
        if (skill.m_nRankMin <= high && skill.m_nRankMax >= low) candidates.push_back(i);
    }
    return candidates;
}

}  // namespace

void WriteSkillText(int group, int skill)
{
    const cSkillList& list = g_SkillGroupList.At(group);
    const cSkill& entry = list.m_SkillList.At(skill);
    FormatString(g_Party.m_TextVal.At(TEXTVAL_SKILL), "#P%d%s", list.m_CategList.At(entry.m_nCateg).m_nSymbol,
                 entry.m_strName.c_str());
}

// The money before the change is stored as text and parsed back from it. The change is taken in 64
// bits and saturated, so a large swing cannot wrap.
int DoMoneyOperation(const cEventAct& act)
{
    FormatString(g_Party.m_TextVal.At(TEXTVAL_BEFORE), "%d", GetMoney());
    const int now = AddMoney(act.m_Ints.At(0));
    const int before = std::atoi(g_Party.m_TextVal.At(TEXTVAL_BEFORE).c_str());
    FormatString(g_Party.m_TextVal.At(TEXTVAL_CHANGE), "%d", SaturateInt((long long)now - before));
    FormatString(g_Party.m_TextVal.At(TEXTVAL_AFTER), "%d", now);
    return 1;
}

int DoStockOperation(const cEventAct& act)
{
    const int group = act.m_Ints.At(0);
    const int skill = act.m_Ints.At(1);
    g_Party.AddStock(group, skill, act.m_Ints.At(2));
    WriteSkillText(group, skill);
    return 1;
}

int DoAddShopItem(const cEventAct& act)
{
    const int group = act.m_Ints.At(0);
    const int skill = act.m_Ints.At(1);
    cHasSkill entry;
    entry.m_nGroup = group;
    entry.m_nSkill = skill;
    entry.m_nCount = 1;
    g_Party.AddShopItem(entry, act.m_Ints.At(2) ? SHOP_UNLIMITED : act.m_Ints.At(3));
    g_Party.SortShop();
    WriteSkillText(group, skill);
    return 1;
}

// Each draw picks a candidate uniformly and keeps it with its rarity as the percent chance,
// retrying otherwise. Stock and shop receive the skill's m_nNo, while the text uses its index in
// the group. An int[3] other than 0 or 1 still draws but adds nothing.
int DoRandomSkill(const cEventAct& act)
{
    const int group = act.m_Ints.At(0);
    const VECTOR_CLASS<int> candidates = RandomSkillCandidates(group, act.m_Ints.At(1), act.m_Ints.At(2));
    if (candidates.empty()) return 1;
    const cSkillList& list = g_SkillGroupList.At(group);
    int last = -1;
    for (int n = 0; n < act.m_Ints.At(4); ++n) {
        int drawn = 0;
        do {
            drawn = candidates.At(std::rand() % candidates.Count());
        } while (!RandPercent(list.m_SkillList.At(drawn).m_nRarity));
        last = drawn;
        const int number = list.m_SkillList.At(drawn).m_nNo;
        if (act.m_Ints.At(3) == 0) {
            g_Party.AddStock(group, number, 1);
        } else if (act.m_Ints.At(3) == 1) {
            cHasSkill entry;
            entry.m_nGroup = group;
            entry.m_nSkill = number;
            entry.m_nCount = 1;
            g_Party.AddShopItem(entry, 1);
            g_Party.SortShop();
        }
    }
    if (last >= 0) WriteSkillText(group, last);
    return 1;
}

void EraseFriend(VECTOR_CLASS<cFriend>& list, cFriend* entry) { list.Remove(entry); }

int DoChangeScoutList(const cEventAct& act)
{
    const int ally = act.m_Ints.At(0);
    // The unsigned cast turns a negative ally number into a large one, so it is rejected along
    // with numbers past the end.
    if ((unsigned)ally >= (unsigned)g_FriendList.Count()) return 1;
    const int count = act.m_Ints.At(1);
    STRING_CLASS& chara = g_Party.m_TextVal.At(TEXTVAL_CHARA);
    for (int n = 0; n < count; ++n) g_Party.AddToScoutList(g_FriendList.At(ally), &chara);
    // The count is negated in 64 bits so that the most negative int does not overflow. Each
    // repetition removes the first matching entry; a repetition that finds none removes nothing
    // and the loop goes on.
    for (long long n = 0; n < -(long long)count; ++n) {
        for (cFriend& entry : g_Party.m_ScoutList) {
            if (entry.m_nClass == 0 || entry.m_nId != ally) continue;
            chara = entry.m_strName;
            EraseFriend(g_Party.m_ScoutList, &entry);
            break;
        }
    }
    return 1;
}

int DoChangeParty(const cEventAct& act)
{
    ChangePartyCount(act.m_Ints.At(0), act.m_Ints.At(1));
    return 1;
}

// Adds or removes count members of the ally record. Under the leader rule, a member added when it
// is the only one in use becomes the leader.
void ChangePartyCount(int allyNumber, int count)
{
    if ((unsigned)allyNumber >= (unsigned)g_FriendList.Count()) return;
    for (int n = 0; n < count; ++n) {
        g_Party.AddMember(g_FriendList.At(allyNumber), 1, &g_Party.m_TextVal.At(TEXTVAL_CHARA));
        if (g_System.m_bLeader && CountMembersInUse(g_Roster) == 1) g_Party.SetLeader(0);
    }
    for (long long n = 0; n < -(long long)count; ++n) {
        cFriend* found = nullptr;
        for (cFriend& entry : g_Roster) {
            if (entry.m_nClass == 0 || entry.m_nId != allyNumber) continue;
            if (g_System.m_bLeader && entry.m_bLeader) continue;
            found = &entry;
            break;
        }
        if (!found) return;
        // The member is taken off the map grid first, then reset, and its class set to 0 so the
        // roster slot reads as empty.
        if (cMapScene* map = MapScene()) map->ClearUnitFromGrid(found);
        found->Init();
        found->m_nClass = 0;
    }
}
