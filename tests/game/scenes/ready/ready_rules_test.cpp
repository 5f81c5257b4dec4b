// The rules of the preparation scene's party phases without a display: sale
// prices and restore costs, refused slot commands, the sounds and messages of
// learning and forgetting, stepping over the roster, and the money side of
// hiring, reviving and releasing.
#include <gtest/gtest.h>

#include "game/Party.h"
#include "game/Scene.h"
#include "game/scenes/ready/ReadyRules.h"
#include "model/PartyVariables.h"
#include "model/System.h"
#include "tests/game/game_fixture.h"

namespace t_game_scenes_ready_ready_rules_test {

class ReadyRules : public GameProject {
protected:
    // Skill numbers 1–5, each set up below to count its uses in a different way.
    enum { LIMITED = 1, SP_SKILL = 2, UNLIMITED = 3, NO_LIMIT = 4, FIXED = 5 };

    void SetUp() override
    {
        GameProject::SetUp();
        g_System.m_nSkillSellRate = 100;
        g_SkillGroupList[0].m_nMoneyVar = VAR_MONEY;
        // Every skill costs 100; the first four differ in how they count uses.
        for (int s = 1; s <= 5; ++s) {
            Skill(s).m_nPrice = 100;
            Skill(s).m_nResourceType = 1;
            Skill(s).m_nUseCount = 10;
            Skill(s).m_nStockMax = 99;
        }
        // Resource type 0 gives a skill whose uses the sale and restore rules below do not count.
        Skill(SP_SKILL).m_nResourceType = 0;
        Skill(UNLIMITED).m_bUseCountInfinite = 1;
        Skill(NO_LIMIT).m_nUseCount = 0;
        Skill(FIXED).m_bCannotForget = 1;
        g_Party.m_StockList = m_stock;
    }

    static cAcqSkill SlotWith(int skill, int uses)
    {
        cAcqSkill slot;
        slot.m_nSkill = skill;
        slot.m_nUses = uses;
        return slot;
    }

    static int Money() { return GetPartyVariable(VAR_MONEY); }
    // Adding the difference from the current balance leaves the variable at exactly the value
    // given.
    static void SetMoney(int value) { AddPartyVariable(VAR_MONEY, value - Money()); }
};

TEST_F(ReadyRules, SalePriceSharesTheRatedPriceOverCountedUsesOnly)
{
    // The rated price is shared over the uses left: 100 × 3 / 10 gives 30, all 10 uses give the
    // full 100, and 0 uses give 0. Skills that do not count uses, whether SP, unlimited or with a
    // limit of 0, sell at the full rated price.
    const struct {
        int skill, uses, price;
    } cases[] = {
        {LIMITED, 3, 30}, {LIMITED, 10, 100}, {LIMITED, 0, 0},
        {SP_SKILL, 3, 100}, {UNLIMITED, 3, 100},
        {NO_LIMIT, 3, 100},  // a limit of 0 never divides
    };
    for (const auto& c : cases) EXPECT_EQ(c.price, SkillSalePrice(Skill(c.skill), c.uses)) << c.skill << "/" << c.uses;
    g_System.m_nSkillSellRate = 50;
    // At 50% the rated price is 50, and 50 × 3 / 10 gives 15.
    EXPECT_EQ(15, SkillSalePrice(Skill(LIMITED), 3)) << "the rated price is shared out";
}

TEST_F(ReadyRules, RestoreBuysBackMissingUsesCutToTheMoney)
{
    // The restorable uses are the limit minus the uses left: 10 − 3 gives 7. A full slot, an empty
    // slot, an uncounted skill or uses above the limit all give 0.
    const struct {
        int skill, uses, missing;
    } slots[] = {
        {LIMITED, 3, 7}, {LIMITED, 10, 0}, {0, 0, 0}, {SP_SKILL, 3, 0}, {UNLIMITED, 3, 0},
        {NO_LIMIT, 3, 0},
        {LIMITED, 12, 0},  // above a lowered limit: nothing to buy, nothing clamped
    };
    for (const auto& c : slots)
        EXPECT_EQ(c.missing, RestorableUses(0, SlotWith(c.skill, c.uses))) << c.skill << "/" << c.uses;
    Skill(LIMITED).m_nPrice = 0;
    EXPECT_EQ(0, RestorableUses(0, SlotWith(LIMITED, 3))) << "a free skill is not restored";

    // The unit price is the price over the use limit, 100 / 10 = 10; a limit of 0 gives 0.
    ASSERT_EQ(10, RestoreUnitPrice(Skill(FIXED)));
    EXPECT_EQ(0, RestoreUnitPrice(Skill(NO_LIMIT)));
    const struct {
        int money, count;
    } cuts[] = {{1000, 7}, {70, 7}, {69, 6}, {45, 4}, {9, 0}, {-30, -3}};
    for (const auto& c : cuts) EXPECT_EQ(c.count, AffordableRestoreCount(7, 7, 10, c.money)) << c.money;
    EXPECT_EQ(7, AffordableRestoreCount(7, 7, 0, 0)) << "nothing to pay";
}

TEST_F(ReadyRules, SlotCommandsRefusedBeforeTheirSteps)
{
    const cAcqSkill empty = SlotWith(0, 0);
    const cAcqSkill full = SlotWith(LIMITED, 10);
    const cAcqSkill used = SlotWith(LIMITED, 3);
    const cAcqSkill fixed = SlotWith(FIXED, 3);
    const struct {
        int command;
        const cAcqSkill& slot;
        bool refused;
    } cases[] = {
        {SLOTCMD_LEARN, empty, false},   {SLOTCMD_EQUIP, empty, false},   {SLOTCMD_BACK, empty, false},
        {SLOTCMD_RESERVE, empty, false}, {SLOTCMD_RESTORE, used, false},  {SLOTCMD_RESTORE, full, true},
        {SLOTCMD_RESTORE, empty, true},  {SLOTCMD_SELL, used, false},     {SLOTCMD_SELL, empty, true},
        {SLOTCMD_SELL, fixed, true},     {SLOTCMD_FORGET, fixed, false},  {SLOTCMD_FORGET, empty, true},
        {7, used, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.refused, IsSlotCommandRefused(c.command, 0, c.slot)) << c.command << " " << c.slot.m_nSkill;
    // Reserve is also refused when the skill's group does not allow reserving, and sell is refused
    // for a skill whose price is 0.
    g_SkillGroupList[0].m_bReserve = 0;
    EXPECT_TRUE(IsSlotCommandRefused(SLOTCMD_RESERVE, 0, used));
    Skill(LIMITED).m_nPrice = 0;
    EXPECT_TRUE(IsSlotCommandRefused(SLOTCMD_SELL, 0, used));
}

TEST_F(ReadyRules, LearnAndForgetResultsSoundAndExplain)
{
    const struct {
        int result;
        STEP_OUTCOME learn, forget;
    } cases[] = {
        {0, {SE_LEARN, -1}, {SE_DECIDE, -1}},
        {1, {SE_REFUSE, -1}, {SE_REFUSE, TERM_CANNOT_FORGET}},
        {2, {SE_REFUSE, TERM_CANNOT_FORGET}, {SE_REFUSE, TERM_STOCK_FULL}},
        {3, {SE_REFUSE, TERM_STOCK_FULL}, {SE_REFUSE, -1}},
        {4, {SE_REFUSE, -1}, {SE_REFUSE, -1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.learn.sound, LearnOutcome(c.result).sound) << c.result;
        EXPECT_EQ(c.learn.term, LearnOutcome(c.result).term) << c.result;
        EXPECT_EQ(c.forget.sound, ForgetOutcome(c.result).sound) << c.result;
        EXPECT_EQ(c.forget.term, ForgetOutcome(c.result).term) << c.result;
    }
}

TEST_F(ReadyRules, RosterStepsSkipFreeEntriesAndWrap)
{
    // Entries 0, 5 and 63 hold members. Steps skip the free entries and wrap at both ends, and a
    // walk from the free entry 30 reaches the nearest member in the chosen direction.
    for (int i : {0, 5, 63}) g_Roster[i] = g_FriendList[1];
    const struct {
        int from, delta, to;
    } steps[] = {{5, 1, 63}, {63, 1, 0}, {0, 1, 5}, {0, -1, 63}, {63, -1, 5}, {30, 1, 63}, {30, -1, 5}};
    for (const auto& s : steps) EXPECT_EQ(s.to, StepRosterMember(s.from, s.delta)) << s.from << " " << s.delta;
    for (int i : {0, 63}) g_Roster[i].m_nClass = 0;
    EXPECT_EQ(5, StepRosterMember(5, 1)) << "a single member keeps itself";
    EXPECT_EQ(5, StepRosterMember(5, -1));
    // Indices outside 0–63 come back unchanged.
    EXPECT_EQ(-1, StepRosterMember(-1, 1)) << "no index outside the roster is read";
    EXPECT_EQ(64, StepRosterMember(64, -1));

    SwapRosterEntries(5, 40);
    EXPECT_EQ(0, g_Roster[5].m_nClass) << "a member moves to a free entry";
    EXPECT_EQ(1, g_Roster[40].m_nClass);
    // RosterIndexOf finds only pointers into the roster; the friend list's record gives -1.
    EXPECT_EQ(40, RosterIndexOf(&g_Roster[40]));
    EXPECT_EQ(-1, RosterIndexOf(&g_FriendList[1]));
}

TEST_F(ReadyRules, HiringChargesTheFeeReadBeforeTheMove)
{
    g_System.m_nHireVal = VAR_MONEY;
    g_System.m_nHireBase = 100;
    g_System.m_nHirePerLevel = 10;
    SetMoney(500);
    // A repeat recruit is rolled anew from its record (level 1) when hired.
    cFriend recruit = g_FriendList[1];
    recruit.m_bRehire = 1;
    recruit.m_nLevel = 5;
    g_Party.m_ScoutList.push_back(recruit);
    cFriend* listed = &g_Party.m_ScoutList[0];
    // The fee is the base plus the per-level rate times the level: 100 + 10 × 5 = 150.
    const int fee = listed->GetScoutPrice();
    ASSERT_EQ(150, fee);

    // Money drops from 500 to 350 and the hired member keeps level 5, while the listed copy falls
    // back to level 1, so its fee is now 100 + 10 = 110.
    EXPECT_EQ(JOIN_DONE, JoinFromList(listed, fee, VAR_MONEY, &cParty::Scout));
    EXPECT_EQ(350, Money());
    EXPECT_EQ(5, g_Roster[0].m_nLevel);
    ASSERT_EQ(1, g_Party.m_ScoutList.Count()) << "a repeat recruit stays listed";
    EXPECT_EQ(110, g_Party.m_ScoutList[0].GetScoutPrice());
    // The second hire pays 110, leaving 240, and fills the next free entry, 1.
    EXPECT_EQ(JOIN_DONE, JoinFromList(&g_Party.m_ScoutList[0], 110, VAR_MONEY, &cParty::Scout));
    EXPECT_EQ(240, Money());
    EXPECT_EQ(1, g_Roster[1].m_nClass) << "and is hired again";

    // A fee of 241 is one more than the 240 held, so no money moves and entry 2 stays free.
    EXPECT_EQ(JOIN_NO_MONEY, JoinFromList(&g_Party.m_ScoutList[0], 241, VAR_MONEY, &cParty::Scout));
    EXPECT_EQ(240, Money());
    EXPECT_EQ(0, g_Roster[2].m_nClass);
}

TEST_F(ReadyRules, RevivingEmptiesTheListAndAFullRosterIsRefusedFirst)
{
    SetMoney(500);
    g_Party.m_FallenList.push_back(g_FriendList[1]);
    g_Party.m_FallenList.push_back(g_FriendList[2]);
    g_Party.m_FallenList[0].m_bDefeated = 1;
    // Reviving costs 200 of the 500, clears the defeated mark and removes the entry, so friend 2
    // moves to the front of the list.
    EXPECT_EQ(JOIN_DONE, JoinFromList(&g_Party.m_FallenList[0], 200, VAR_MONEY, &cParty::Revive));
    EXPECT_EQ(300, Money());
    EXPECT_EQ(0, g_Roster[0].m_bDefeated);
    ASSERT_EQ(1, g_Party.m_FallenList.Count());
    EXPECT_EQ(2, g_Party.m_FallenList[0].m_nId);

    for (cFriend& entry : g_Roster) entry = g_FriendList[1];
    // Both actions check for a free roster entry before any money or list change.
    for (JOIN_ACTION join : {&cParty::Revive, &cParty::Scout})
        EXPECT_EQ(JOIN_ROSTER_FULL, JoinFromList(&g_Party.m_FallenList[0], 200, VAR_MONEY, join));
    EXPECT_EQ(300, Money()) << "no money moves before a full roster is found";
    EXPECT_EQ(1, g_Party.m_FallenList.Count());
}

TEST_F(ReadyRules, ReleasePaysReturnsSkillsAndFreesTheEntry)
{
    g_System.m_nReleaseVal = VAR_MONEY;
    g_System.m_nReleaseBase = 20;
    g_System.m_nReleasePerLevel = 5;
    g_SkillGroupList[0].m_bForgetOnRelease = 1;
    g_Roster[3] = FriendHolding({LIMITED});
    g_Roster[3].m_bLeader = 1;
    SetMoney(100);

    // Releasing pays the base plus the per-level rate, 20 + 5 = 25 for this level-1 member, so 100
    // becomes 125. The group forgets skills on release, so the held skill goes back to stock.
    EXPECT_EQ(1, ReleaseMember(3));
    EXPECT_EQ(125, Money());
    EXPECT_EQ(1, g_Party.GetStockCount(0, LIMITED));
    EXPECT_EQ(0, g_Roster[3].m_nClass);
    EXPECT_EQ(0, g_Roster[3].m_bLeader) << "the leader may go; the entry is reset";

    g_System.m_nReleaseBase = g_System.m_nReleasePerLevel = 0;
    g_Roster[4] = g_FriendList[2];
    EXPECT_EQ(1, ReleaseMember(4)) << "no money still frees the entry";
    EXPECT_EQ(0, g_Roster[4].m_nClass);

    g_Roster[5] = g_FriendList[2];
    g_Roster[5].m_bNoRelease = 1;
    // A member marked not to release and a free entry both return 0, and neither moves any money.
    EXPECT_EQ(0, ReleaseMember(5));
    EXPECT_EQ(1, g_Roster[5].m_nClass);
    EXPECT_EQ(0, ReleaseMember(6)) << "a free entry";
    EXPECT_EQ(125, Money());
}

}  // namespace t_game_scenes_ready_ready_rules_test
