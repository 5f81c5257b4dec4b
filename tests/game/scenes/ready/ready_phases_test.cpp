// The preparation scene's shop, configuration, help and training rules
// without a display: what the shop sells for what money, the help groups,
// the wrapping settings, the training entrants found again from the party,
// and the arena match a training battle sets up.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/Party.h"
#include "game/gfx/Input.h"
#include "game/scenes/ready/ReadyConfig.h"
#include "game/scenes/ready/ReadyHelp.h"
#include "game/scenes/ready/ReadyTraining.h"
#include "game/scenes/ready/SkillShop.h"
#include "game/scenes/shared/ArenaBattle.h"
#include "model/Arena.h"
#include "model/Land.h"
#include "model/System.h"
#include "tests/game/game_fixture.h"

namespace t_game_scenes_ready_ready_phases_test {

class ReadyShop : public GameProject {
protected:
    void SetUp() override
    {
        GameProject::SetUp();
        g_SkillGroupList[0].m_nMoneyVar = VAR_MONEY;
        for (int s = 1; s < 6; ++s) {
            Skill(s).m_nPrice = 100;
            Skill(s).m_nStockMax = 10;
        }
        g_Party.Normalize();
        SetMoney(10000);
    }
    static cHasSkill Entry(int skill, int count)
    {
        cHasSkill entry;
        entry.m_nGroup = 0;
        entry.m_nSkill = skill;
        entry.m_nCount = count;
        return entry;
    }
};

TEST_F(ReadyShop, QuantityLimitsAndPrices)
{
    // Asking for 5 at 100 with 250 to spend gives 2.
    EXPECT_EQ(2, AffordableQuantity(5, 10, 250, 100));
    EXPECT_EQ(5, AffordableQuantity(5, 10, 0, 0)) << "a free skill costs nothing";
    EXPECT_EQ(0, AffordableQuantity(3, 10, -40, 100)) << "no debt buys anything";

    // Each row gives the stock maximum, the count held, the shop entry's count and the expected
    // limit; the rows expect the smaller of the room left and the entry's count, where
    // SHOP_UNLIMITED sets no cap: 10−9 leaves 1, 10−0 with an entry of 3 gives 3, 10−8 leaves 2
    // below the entry's 3, and a full stock gives 0.
    const struct {
        int stockMax, held, entryCount, limit;
    } limits[] = {{10, 9, SHOP_UNLIMITED, 1}, {10, 0, 3, 3}, {10, 8, 3, 2}, {10, 10, SHOP_UNLIMITED, 0}};
    for (const auto& c : limits)
        EXPECT_EQ(c.limit, ShopBuyLimit(c.stockMax, c.held, c.entryCount)) << c.held << " of " << c.stockMax;

    // Each row gives a starting quantity, the keys held, the low and high bounds and the expected
    // quantity: up adds 1, right adds 10 (1 → 11) and left takes 10 (11 → 1). The result is
    // clamped rather than wrapped, so up at a high of 1 and down at a low of 1 both stay at 1.
    // With up and down held together the result is 2, one step up. With no key, 4 is still clamped
    // to the high of 2, and a high of 0 forces 0.
    const struct {
        int quantity;
        unsigned short dir;
        int low, high, result;
    } steps[] = {{1, DIR_UP, 0, 1, 1},       {1, DIR_RIGHT, 0, 50, 11}, {11, DIR_LEFT, 0, 50, 1},
                 {1, DIR_DOWN, 1, 3, 1},     {1, DIR_UP | DIR_DOWN, 0, 5, 2}, {4, 0, 0, 2, 2},
                 {1, DIR_RIGHT, 0, 0, 0}};
    for (const auto& s : steps)
        EXPECT_EQ(s.result, StepShopQuantity(s.quantity, s.dir, s.low, s.high)) << s.quantity << " dir " << s.dir;

    Skill(2).m_nPrice = 100;
    g_System.m_nSkillSellRate = 50;
    // The sale total is the price at the sell rate times the count: 100 at 50% is 50 each, and 3
    // of them make 150.
    EXPECT_EQ(150, ShopSellTotal(Skill(2), 3));
}

TEST_F(ReadyShop, BuyingUsesUpLimitedEntriesOnly)
{
    // Three lines of group 0: skill 1 without end, and skills 2 and 3 limited to 3 each.
    g_Party.m_ShopList[0] = {Entry(1, SHOP_UNLIMITED), Entry(2, 3), Entry(3, 3)};
    cSkillShop shop;
    // Open works on its own copy of the party's lists in m_Goods; the party's entries stay as they
    // were until Commit.
    shop.Open(g_Party.m_ShopList);
    VECTOR_CLASS<cHasSkill>& goods = shop.m_Goods[0];

    int row = 0;
    // Four of skill 1 at 100 cost 400, so the 10000 set up by the fixture drops to 9600.
    shop.Buy(goods, &row, 4);
    EXPECT_EQ(SHOP_UNLIMITED, goods[0].m_nCount) << "an unlimited entry is never used up";
    EXPECT_EQ(4, g_Party.GetStockCount(0, 1));
    EXPECT_EQ(9600, GetMoney());

    row = 2;
    // Row 2 is past the end once its entry leaves the two-row list, so Buy moves the row back onto
    // the last row.
    shop.Buy(goods, &row, 3);
    ASSERT_EQ(2, goods.Count()) << "a limited entry bought up leaves the list";
    EXPECT_EQ(1, row) << "the row stays on the list";
    EXPECT_EQ(3, g_Party.GetStockCount(0, 3));

    row = 1;
    // Row 1 is now skill 2, whose count of 3 drops by the one bought, but only in the shop's copy.
    shop.Buy(goods, &row, 1);
    EXPECT_EQ(2, goods[1].m_nCount);
    EXPECT_EQ(3, g_Party.m_ShopList[0][1].m_nCount) << "the party's list changes only when the shop closes";
    // Commit writes the shop's counts back into the party's list.
    shop.Commit();
    EXPECT_EQ(2, g_Party.m_ShopList[0][1].m_nCount);

    // The group's last limited entry turns into the empty line.
    g_Party.m_ShopList[0] = {Entry(4, 2)};
    shop.Open(g_Party.m_ShopList);
    row = 0;
    shop.Buy(shop.m_Goods[0], &row, 2);
    // Group 0 keeps one row even when its only entry is bought up: a skill-0 line that is never
    // used up.
    ASSERT_EQ(1, shop.m_Goods[0].Count());
    EXPECT_EQ(0, shop.m_Goods[0][0].m_nSkill);
    EXPECT_EQ(SHOP_UNLIMITED, shop.m_Goods[0][0].m_nCount);
}

TEST_F(ReadyShop, OpeningFillsEmptyGroupsAndSellingPays)
{
    g_Party.m_ShopList[0].clear();
    cSkillShop shop;
    shop.Open(g_Party.m_ShopList);
    // An empty party group opens as the same single skill-0 line that a bought-out group leaves.
    ASSERT_EQ(1, shop.m_Goods[0].Count());
    EXPECT_EQ(0, shop.m_Goods[0][0].m_nSkill);

    g_System.m_nSkillSellRate = 50;
    g_Party.AddStock(0, 2, 5);
    SetMoney(0);
    // FindStockEntry gives the entry's index in the stock list, or a negative value when the skill
    // is not held.
    const int at = FindStockEntry(g_Party.m_StockList[0], 2);
    ASSERT_GE(at, 0);
    // Three of the five held are sold at 100 and a 50% rate: 3 × 50 gives 150 from a balance of 0,
    // and 2 stay in stock.
    shop.Sell(g_Party.m_StockList[0][at], 3);
    EXPECT_EQ(2, g_Party.GetStockCount(0, 2));
    EXPECT_EQ(150, GetMoney());

    VECTOR_CLASS<cHasSkill> list = {Entry(1, 1), Entry(2, 1)};
    // EraseHasSkill takes an index: 2 is past the end of the two-entry list and -1 is before its
    // start, so both return false and leave the list whole; index 0 then removes skill 1.
    EXPECT_FALSE(EraseHasSkill(list, 2));
    EXPECT_FALSE(EraseHasSkill(list, -1));
    EXPECT_TRUE(EraseHasSkill(list, 0));
    ASSERT_EQ(1, list.Count());
    EXPECT_EQ(2, list[0].m_nSkill);
}

TEST(ReadyHelp, EntriesGroupByParentInFirstSeenOrder)
{
    VECTOR_CLASS<cEdHelp> help(4);
    // The third row shares the first row's parent, so it joins the first group after that group's
    // first entry instead of starting a group of its own. The fourth row has an empty parent.
    const char* rows[][2] = {{"基本", "移動"}, {"戦闘", "攻撃"}, {"基本", "保存"}, {"", ""}};
    for (int i = 0; i < 4; ++i) {
        help[i].m_sParent = rows[i][0];
        help[i].m_sTitle = rows[i][1];
    }
    // Only the first entry gets text lines, so the count of 3 shows that the texts travel with
    // their heading.
    help[0].m_Text.Resize(3);
    std::vector<HELP_GROUP> groups;
    // The comparator decides whether two parents are the same group; with strcmp, a result of 0
    // joins them.
    BuildHelpGroups(groups, help, [](const char* a, const char* b) { return strcmp(a, b); });
    ASSERT_EQ(3u, groups.size());
    EXPECT_EQ("基本", groups[0].name);
    ASSERT_EQ(2u, groups[0].entries.size());
    EXPECT_EQ("移動", groups[0].entries[0].heading);
    EXPECT_EQ(3, groups[0].entries[0].texts.Count());
    EXPECT_EQ("保存", groups[0].entries[1].heading);
    EXPECT_EQ("戦闘", groups[1].name);
    EXPECT_EQ("", groups[2].name) << "an empty heading still makes a row";

    // One command per group (3) for the group menu, and one per heading (2) for the first group's
    // menu.
    const VECTOR_CLASS<cCmd> menu = HelpGroupCommands(groups);
    ASSERT_EQ(3, cCmd::GetCmdCount(menu));
    EXPECT_EQ(2, cCmd::GetCmdCount(HelpHeadingCommands(groups[0])));
}

class ReadyConfig : public GameProject {};

TEST_F(ReadyConfig, ValuesWrapAtTheirBounds)
{
    // The difficulty's maximum of 3 is the point where the difficulty wraps back to 0.
    g_Database.m_PtValList[VAR_DIFFICULTY].m_nMax = 3;
    // Stepping past either bound jumps to the other bound rather than carrying the remainder.
    // Right from hue 355 lands on 0, not 5, and left from 5 lands on 359. Brightness runs from
    // -255 to 255: left from -250 gives 255 and up from 255 gives -255. Transparency runs from 0
    // to 255, so down from 0 gives 255. Up and down held together leave the difficulty at 1, yet
    // StepConfigValue still returns true.
    const struct {
        int item, start;
        unsigned short dir;
        int result;
    } cases[] = {
        {CONFIG_HUE, 355, DIR_RIGHT, 0},          {CONFIG_HUE, 5, DIR_LEFT, 359},
        {CONFIG_BRIGHTNESS, -250, DIR_LEFT, 255}, {CONFIG_BRIGHTNESS, 255, DIR_UP, -255},
        {CONFIG_TRANSPARENCY, 0, DIR_DOWN, 255},  {CONFIG_DIFFICULTY, 3, DIR_UP, 0},
        {CONFIG_DIFFICULTY, 1, DIR_UP | DIR_DOWN, 1},
    };
    for (const auto& c : cases) {
        // ConfigValueOf points into the party's own value, so writing through lpValue changes the
        // party; the GetDifficulty check below relies on this.
        const CONFIG_VALUE value = ConfigValueOf(c.item, g_Party);
        ASSERT_NE(nullptr, value.lpValue);
        *value.lpValue = c.start;
        EXPECT_TRUE(StepConfigValue(value, c.dir));
        EXPECT_EQ(c.result, *value.lpValue) << "item " << c.item << " from " << c.start;
    }
    EXPECT_EQ(1, GetDifficulty()) << "the difficulty is the party variable";
    // The back item has no value behind it: its pointer is null and stepping it returns false.
    const CONFIG_VALUE back = ConfigValueOf(CONFIG_BACK, g_Party);
    EXPECT_EQ(nullptr, back.lpValue);
    EXPECT_FALSE(StepConfigValue(back, DIR_UP));
}

class ReadyTraining : public GameProject {
protected:
    void SetUp() override
    {
        GameProject::SetUp();
        // Enemy 1's training value 1 opens it from the start. Its copies are enemy 2, which opens
        // only once beaten, and enemy 3, which opens only in a test play.
        g_EnemyList[1].m_nTraining = 1;
        g_EnemyList.push_back(g_EnemyList[1]);
        g_EnemyList[2].m_nTraining = 0;  // only once beaten
        g_EnemyList.push_back(g_EnemyList[1]);
        g_EnemyList[3].m_nTraining = 2;  // never
        g_ArenaList.clear();
        g_ArenaList.Resize(2);
        // Arena 0 has entry type 1 and fights enemy 1. Arena 1 fights enemy 2, so it opens only
        // after enemy 2 is beaten, and it carries land 1, revive 2 and 3 wins to the match.
        g_ArenaList[0].m_nEntryType = 1;
        g_ArenaList[0].m_nEnemy = 1;
        g_ArenaList[1].m_nEntryType = 0;
        g_ArenaList[1].m_nEnemy = 2;
        g_ArenaList[1].m_nLand = 1;
        g_ArenaList[1].m_nRevive = 2;
        g_ArenaList[1].m_nNeedWins = 3;
        g_LandList.clear();
        g_LandList.Resize(3);
        // Land 1 is marked out of training, so the land candidates become -1 followed by lands 0
        // and 2.
        g_LandList[1].m_bTraining = 0;
        g_Party.Normalize();
        // Members at roster entries 2 and 5 give the entry walk two members to move between, with
        // free entries around them.
        g_Roster[2] = g_FriendList[1];
        g_Roster[5] = g_FriendList[2];
    }
    void Build()
    {
        TRAINING_STATE& s = m_state;
        // The false argument builds the lists as outside a test play; the test passes true to open
        // every enemy.
        BuildTrainingEnemies(s.Enemies, false);
        BuildOpenArenas(s.Arenas, s.ArenaEnemies, false);
        BuildLandCandidates(s.Lands);
    }
    TRAINING_STATE m_state;
    KeepGlobal<VECTOR_CLASS<cArena>> m_keepArenas{g_ArenaList};
    KeepGlobal<VECTOR_CLASS<cLand>> m_keepLands{g_LandList};
    KeepGlobal<cArenaBattle> m_keepBattle{g_ArenaBattle};
};

TEST_F(ReadyTraining, OpenEnemiesArenasAndLands)
{
    Build();
    EXPECT_EQ(1, m_state.Enemies.Count());
    EXPECT_EQ(1, m_state.Arenas.Count());
    // The leading -1 is the random-choice candidate, and land 1 is left out.
    EXPECT_EQ((VECTOR_CLASS<int>{-1, 0, 2}), m_state.Lands);

    g_Party.m_DefeatFlag.At(2) = 1;
    Build();
    EXPECT_EQ(2, m_state.Enemies.Count()) << "a beaten enemy opens";
    ASSERT_EQ(2, m_state.Arenas.Count()) << "and so does its arena";
    EXPECT_EQ(&g_ArenaList[1], m_state.Arenas[1]);

    BuildTrainingEnemies(m_state.Enemies, true);
    EXPECT_EQ(3, m_state.Enemies.Count()) << "a test play opens every enemy";

    EXPECT_EQ(0, EntryKindMenu(0).At(KINDCMD_ARENA).m_bEnable) << "entry 1 never enters an arena";
    g_System.m_EntryCmd.At(KINDCMD_ARENA).m_bEnable = 1;
    EXPECT_EQ(1, EntryKindMenu(1).At(KINDCMD_ARENA).m_bEnable);
}

TEST_F(ReadyTraining, EntriesAreFoundAgainFromTheParty)
{
    Build();
    // Each case sets both entries' kind and index and the land choice, then gives the expected
    // kinds and indices, the characters found and the land choice that remains. Kind 0 is a
    // member, 1 a training enemy and 2 an arena's enemy. A stale training-enemy index (7 of one
    // enemy) or a member index past the roster becomes member 0, and free entry 0 gives no
    // character. A land choice of 3, past the three candidates, falls back to 0.
    const struct {
        const char* name;
        int kind[2], index[2];
        int landChoice;
        int wantKind[2], wantIndex[2];
        cChara* first;
        cChara* second;
        int wantLand;
    } cases[] = {
        {"a stale enemy index is member 0", {1, 2}, {7, 0}, 0, {0, 2}, {0, 0}, nullptr, &m_state.ArenaEnemies[0], 0},
        {"both on one member: the next in use", {0, 0}, {2, 2}, 2, {0, 0}, {2, 5}, &g_Roster[2], &g_Roster[5], 2},
        {"the walk wraps", {0, 0}, {5, 5}, 0, {0, 0}, {5, 2}, &g_Roster[5], &g_Roster[2], 0},
        {"a land choice past the lands", {0, 1}, {2, 0}, 3, {0, 1}, {2, 0}, &g_Roster[2], &m_state.Enemies[0], 0},
        {"a kind outside the three is nobody", {0, 7}, {2, 0}, 0, {0, 7}, {2, 0}, &g_Roster[2], nullptr, 0},
        {"a member index past the roster", {0, 1}, {64, 0}, 0, {0, 1}, {0, 0}, nullptr, &m_state.Enemies[0], 0},
    };
    // Every case rewrites kinds, positions and the land choice first, so nothing carries over
    // through the shared g_Party.m_Training.
    for (const auto& c : cases) {
        cTraining& t = g_Party.m_Training;
        for (int e = 0; e < 2; ++e) {
            t.m_nEntryKind[e] = c.kind[e];
            t.m_nEntryPos[e] = c.index[e];
        }
        t.m_nMenuPos = c.landChoice;
        // ResolveTrainingEntries corrects t in place and fills m_state.Entry with the characters
        // found.
        ResolveTrainingEntries(m_state, t, g_Roster);
        for (int e = 0; e < 2; ++e) {
            EXPECT_EQ(c.wantKind[e], t.m_nEntryKind[e]) << c.name << " entry " << e;
            EXPECT_EQ(c.wantIndex[e], t.m_nEntryPos[e]) << c.name << " entry " << e;
        }
        EXPECT_EQ(c.first, m_state.Entry[0].lpChara) << c.name;
        EXPECT_EQ(c.second, m_state.Entry[1].lpChara) << c.name;
        EXPECT_EQ(c.wantLand, t.m_nMenuPos) << c.name;
    }
    // The only member against itself: training enemy 0 steps in.
    g_Roster[5] = cFriend();
    // With entry 5 now free, member 2 is the only member left, so there is no other member for the
    // second entry to move to.
    g_Roster[5].m_nClass = 0;
    cTraining& t = g_Party.m_Training;
    t.m_nEntryKind[0] = t.m_nEntryKind[1] = TRAINKIND_MEMBER;
    t.m_nEntryPos[0] = t.m_nEntryPos[1] = 2;
    ResolveTrainingEntries(m_state, t, g_Roster);
    EXPECT_EQ(TRAINKIND_ENEMY, t.m_nEntryKind[1]);
    EXPECT_EQ(0, t.m_nEntryPos[1]);
    EXPECT_EQ(&m_state.Enemies[0], m_state.Entry[1].lpEnemy);
    EXPECT_EQ(nullptr, m_state.Entry[1].lpFriend);
}

TEST_F(ReadyTraining, MatchRulesAndLand)
{
    Build();
    cArenaBattle& battle = g_ArenaBattle;
    cFriend& member = g_Roster[2];
    cEnemy& enemy = m_state.Enemies[0];

    // The land choice of 2 is taken as the candidate at that index, land 2, and the need-wins of 4
    // is kept. No arena is given, so the revive count stays 0.
    battle.SetupFriendVsEnemy(&member, &enemy, nullptr, &m_state.Lands, 2, 4, 1);
    EXPECT_EQ(1, battle.m_bArena);
    EXPECT_EQ(&member, battle.m_lpAFriend);
    EXPECT_EQ(&enemy, battle.m_lpBEnemy);
    EXPECT_EQ(nullptr, battle.m_lpBFriend);
    EXPECT_EQ(nullptr, battle.m_lpAEnemy);
    EXPECT_EQ(2, battle.m_nLand) << "the chosen candidate";
    EXPECT_EQ(4, battle.m_nNeedWins);
    EXPECT_EQ(0, battle.m_nRevive);
    EXPECT_EQ(1, battle.m_bAAttacks);

    for (int round = 0; round < 20; ++round) {
        // Candidate 0 is the -1 marker, so each round draws at random; twenty rounds give the draw
        // room to reach a wrong land.
        battle.SetupEnemyVsFriend(&enemy, &member, nullptr, &m_state.Lands, 0, 0, 0);
        EXPECT_TRUE(battle.m_nLand == 0 || battle.m_nLand == 2) << "random picks a candidate, never the marker";
    }
    EXPECT_EQ(&enemy, battle.m_lpAEnemy);
    EXPECT_EQ(&member, battle.m_lpBFriend);

    // No land selectable in training: the random choice fights on land 0.
    const VECTOR_CLASS<int> randomOnly = {-1};
    // A list holding only the marker leaves nothing to draw from.
    battle.SetupFriendVsFriend(&member, &g_Roster[5], nullptr, &randomOnly, 0, 0, 0);
    EXPECT_EQ(0, battle.m_nLand);

    const cArena& arena = g_ArenaList[1];
    // With an arena given, its land, wins and revive replace the 2, 9 and 0 passed, and the land
    // choice and candidate list are cleared.
    battle.SetupEnemyVsEnemy(&enemy, &m_state.Enemies[0], &arena, &m_state.Lands, 2, 9, 0);
    EXPECT_EQ(1, battle.m_nLand) << "an arena brings its land";
    EXPECT_EQ(3, battle.m_nNeedWins);
    EXPECT_EQ(2, battle.m_nRevive);
    EXPECT_EQ(0, battle.m_nLandChoice);
    EXPECT_EQ(nullptr, battle.m_lpLandList);
    EXPECT_EQ(&arena, battle.m_lpArena);

    battle.m_bArena = 0;
    battle.m_nLandChoice = 5;
    // With m_bArena off, ChooseLand returns m_nLandChoice unchanged.
    EXPECT_EQ(5, battle.ChooseLand()) << "outside a match the stored choice stands";

    member.m_nArenaLevel = 2;
    g_ArenaList[1].m_nNeedLevel = 3;
    // The member's arena level must reach the arena's need level: 2 against 3 is refused, and 3 is
    // let in. An enemy at arena 0 and a null character are both refused.
    EXPECT_FALSE(CanEnterArena(&member, arena));
    member.m_nArenaLevel = 3;
    EXPECT_TRUE(CanEnterArena(&member, arena));
    EXPECT_FALSE(CanEnterArena(&enemy, g_ArenaList[0]));
    EXPECT_FALSE(CanEnterArena(nullptr, g_ArenaList[0]));
}

}  // namespace t_game_scenes_ready_ready_phases_test
