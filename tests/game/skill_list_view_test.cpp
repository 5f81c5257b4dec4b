/*
 * Checks the skill list helpers against a fixture that copies the project's first skill group into
 * four groups named G0 to G3. Each test marks which groups a scene kind shows through ShowIn,
 * which rewrites every group's m_nScene flag for that kind, so a test's own list is exactly what
 * the helpers see. Stock builds a four-by-three stock whose entries carry their own group index.
 * SkillOf reaches a skill inside the global group list, so tests can change its flags in place.
 * The cases cover group stepping, second lists, first-group searches, greying, remembered cursors,
 * row texts and their layout, captions and notes.
 */
#include <gtest/gtest.h>

#include "game/GameFonts.h"
#include "game/ScreenPos.h"
#include "game/SkillListView.h"
#include "game/WindowInfo.h"
#include "tests/game/game_fixture.h"

namespace t_game_skill_list_view_test {

// Four copies of the fixture's skill group; which of them each scene kind
// shows is set per test.
class SkillLists : public GameProject {
protected:
    void SetUp() override
    {
        GameProject::SetUp();
        // The group is copied by value before clear(), because a reference into the vector would
        // not survive the clear or the later push_backs.
        const cSkillList group = g_SkillGroupList[0];
        g_SkillGroupList.clear();
        for (int g = 0; g < 4; ++g) {
            g_SkillGroupList.push_back(group);
            // The distinct names G0 to G3 let the caption tests tell which copy was chosen.
            g_SkillGroupList[(size_t)g].m_strName = std::string("G") + char('0' + g);
        }
        // The map stock kind starts with no group shown; tests that use it set their own list.
        ShowIn(SKILLSCENE_MAP_STOCK, {});
    }
    static void ShowIn(int kind, std::initializer_list<int> groups)
    {
        // Every group is cleared for the kind first, so the groups passed in are exactly the set
        // shown and no earlier setting remains.
        for (cSkillList& g : g_SkillGroupList) g.m_nScene[(size_t)kind] = 0;
        for (int g : groups) g_SkillGroupList[(size_t)g].m_nScene[(size_t)kind] = 1;
    }
    static cSkill& SkillOf(int g, int s) { return g_SkillGroupList[(size_t)g].m_SkillList[(size_t)s]; }
    static SKILL_STOCK Stock()
    {
        SKILL_STOCK stock;
        stock.Resize(4);
        for (int g = 0; g < 4; ++g) {
            stock[(size_t)g].Resize(3);
            // Each entry records its own group; the skill and count stay as constructed until a
            // test fills them.
            for (int s = 0; s < 3; ++s) stock[(size_t)g][(size_t)s].m_nGroup = g;
        }
        return stock;
    }
};

TEST_F(SkillLists, GroupSteppingWrapsKeepsALoneGroupAndFailsWithoutOne)
{
    const int k = SKILLSCENE_MAP_STOCK;
    // Each row gives the groups shown, the starting group, the expected return and the group
    // afterwards. From 0 with {0, 2} the step goes to 2, and from 2 it wraps to 0. With none shown
    // the call returns 0 and leaves the group alone. An out-of-range group yields the first shown
    // group counting from 0, so -4 with {3} gives 3 and 9 with {0, 3} gives 0.
    const struct {
        std::initializer_list<int> shown;
        int from, result, group;
    } cases[] = {
        {{0, 2}, 0, 1, 2}, {{0, 2}, 2, 1, 0},  // wrapping
        {{1}, 1, 1, 1},                         // the only group shown: back to itself
        {{1}, 3, 1, 1},
        {{}, 2, 0, 2},                          // none shown: group unchanged
        {{3}, -4, 1, 3}, {{0, 3}, 9, 1, 0},     // an invalid group steps from 0 on
    };
    for (const auto& c : cases) {
        ShowIn(k, c.shown);
        int group = c.from;
        EXPECT_EQ(c.result, NextVisibleSkillGroup(group, k)) << c.from;
        EXPECT_EQ(c.group, group) << c.from;
    }
    ShowIn(k, {1, 3});
    EXPECT_EQ(2, CountSkillGroupsInScene(k));
    // A kind outside the table counts no groups rather than failing.
    EXPECT_EQ(0, CountSkillGroupsInScene(99));

    // Moving to a different group resets row and scroll to 0; from group 1 with {1, 3} shown, the
    // step lands on 3.
    int group = 1, row = 5, scroll = 2;
    EXPECT_EQ(1, SelectNextSkillGroup(group, row, scroll, k));
    EXPECT_EQ(3, group);
    EXPECT_EQ(0, row);
    EXPECT_EQ(0, scroll);
    // With only group 3 shown, the step comes back to 3 itself. It still returns 1 but keeps the
    // row and scroll.
    ShowIn(k, {3});
    row = 5;
    scroll = 2;
    EXPECT_EQ(1, SelectNextSkillGroup(group, row, scroll, k));
    EXPECT_EQ(5, row) << "the group did not change";
    EXPECT_EQ(2, scroll);

    // Starting from 0, the search lands on the first shown group, 3.
    EXPECT_EQ(1, SelectSkillGroupFrom(group, 0, k));
    EXPECT_EQ(3, group);
    // Group 2 is hidden, so validation moves it to the next shown group, 3; once 2 is shown, it
    // stays.
    group = 2;
    EXPECT_EQ(1, ValidateSkillGroup(group, k));
    EXPECT_EQ(3, group);
    ShowIn(k, {2, 3});
    group = 2;
    EXPECT_EQ(1, ValidateSkillGroup(group, k));
    EXPECT_EQ(2, group);
}

TEST_F(SkillLists, ASecondListShowsTheNextGroupOnlyWhenItDiffers)
{
    const int k = SKILLSCENE_BATTLE_SKILL;
    // A second list needs the system flag and a shown group other than the current one. With only
    // 2 shown the step wraps back to 2 and fails, and with none shown it fails too. With {0, 2}
    // the second list shows group 0.
    g_System.m_bTwoSkillLists = 1;
    int second = -1;
    ShowIn(k, {2});
    EXPECT_EQ(0, SecondListGroup(2, k, &second));
    ShowIn(k, {});
    EXPECT_EQ(0, SecondListGroup(2, k, &second));
    ShowIn(k, {0, 2});
    EXPECT_EQ(1, SecondListGroup(2, k, &second));
    EXPECT_EQ(0, second);
    g_System.m_bTwoSkillLists = 0;
    EXPECT_EQ(0, SecondListGroup(2, k, &second));
}

TEST_F(SkillLists, FirstGroupsPreferFilledSlotsHeldStockAndTheEquippedSlot)
{
    const int k = SKILLSCENE_MAP_SKILL;
    ShowIn(k, {1, 2, 3});
    cFriend chara = g_FriendList[1];
    chara.m_Slots.Resize(4);
    for (auto& list : chara.m_Slots) list.Resize(3);
    // Group 0 has a filled slot but is not shown in the kind, so the search passes it and settles
    // on group 2.
    chara.m_Slots[0][0].m_nSkill = 1;  // not shown in the kind
    chara.m_Slots[2][1].m_nSkill = 2;
    int group = 0;
    FindFirstSlotGroup(group, k, chara.m_Slots);
    EXPECT_EQ(2, group);
    chara.m_Slots[2][1].m_nSkill = 0;
    group = 0;
    FindFirstSlotGroup(group, k, chara.m_Slots);
    EXPECT_EQ(1, group) << "nothing filled: the first shown group";

    SKILL_STOCK stock = Stock();
    // Group 1 holds a skill with a count of 0, so the stock search passes it and picks group 3,
    // where a count is held.
    stock[3][2].m_nSkill = 1;
    stock[3][2].m_nCount = 1;
    stock[1][0].m_nSkill = 1;  // held none
    group = 0;
    FindFirstStockGroup(group, k, stock);
    EXPECT_EQ(3, group);

    // In auto battle mode the equipped slot in group 3 is preferred over the filled slot in group
    // 2. In manual mode the earlier filled group, 2, is chosen.
    g_System.m_nBattleMode = BATTLEMODE_AUTO;
    chara.m_Slots[3][0].m_nSkill = 1;
    chara.m_Slots[3][0].m_bEquip = 1;
    chara.m_Slots[2][1].m_nSkill = 2;
    group = 0;
    FindFirstSkillGroup(group, k, chara);
    EXPECT_EQ(3, group);
    g_System.m_nBattleMode = BATTLEMODE_MANUAL;
    group = 0;
    FindFirstSkillGroup(group, k, chara);
    EXPECT_EQ(2, group);
}

TEST_F(SkillLists, GreyKindsFollowTheListFlags)
{
    cSkill skill;
    skill.m_bMapSkill = 1;
    skill.m_bMapStock = 0;
    skill.m_bBattleSkill = 0;
    skill.m_bBattleQuick = 1;
    skill.m_bBattleStock = 0;
    // Kinds 2 to 6 grey the skill when, in order, its map skill, map stock, battle skill, quick or
    // battle stock flag is off. Kind 0 does not grey it here, kind 1 does, and an unknown kind
    // never greys.
    const int expected[] = {0, 1, 0, 1, 1, 0, 1};
    for (int kind = 0; kind < 7; ++kind) EXPECT_EQ(expected[kind], skill.IsGreyedIn(kind)) << kind;
    EXPECT_EQ(0, skill.IsGreyedIn(99));
    const struct {
        int scene, grey;
    } scenes[] = {{SKILLSCENE_MAP_SKILL, 2}, {SKILLSCENE_MAP_STOCK, 3}, {SKILLSCENE_BATTLE_SKILL, 4},
                  {SKILLSCENE_BATTLE_QUICK, 5}, {SKILLSCENE_BATTLE_STOCK, 6}, {SKILLSCENE_FORMATION, 0}};
    // Each list scene maps to its grey kind 2 to 6; formation maps to 0, which greyed nothing
    // above.
    for (const auto& s : scenes) EXPECT_EQ(s.grey, GreyKindOfScene(s.scene)) << s.scene;
}

TEST_F(SkillLists, RememberedPositionsStayOnlyWhileTheirSkillIsUsable)
{
    ShowIn(SKILLSCENE_MAP_STOCK, {2, 3});
    g_Party.m_StockList = Stock();
    g_Party.m_StockList[3][1].m_nSkill = 4;
    g_Party.m_StockList[3][1].m_nCount = 2;
    g_Party.m_MapStock.nGroup = 3;
    g_Party.m_MapStock.nRow = 1;
    SkillOf(3, 4).m_bMapStock = 1;
    int group = -1, row = -1;
    // The remembered position (3, 1) is kept because that entry holds skill 4 with a count of 2,
    // and skill 4 is usable in the map stock list.
    EXPECT_EQ(1, g_Party.RestoreMapStockCursor(&group, &row));
    EXPECT_EQ(3, group);
    EXPECT_EQ(1, row);

    SkillOf(3, 4).m_bMapStock = 0;  // no longer usable in the map stock list
    // A failed restore still moves the cursor, to row 0 of the first shown group, and returns 0.
    EXPECT_EQ(0, g_Party.RestoreMapStockCursor(&group, &row));
    EXPECT_EQ(2, group) << "row 0 of the first shown group";
    EXPECT_EQ(0, row);
    SkillOf(3, 4).m_bMapStock = 1;
    // A count of 0 also fails the restore, as does a remembered row past the three-entry list.
    g_Party.m_StockList[3][1].m_nCount = 0;
    EXPECT_EQ(0, g_Party.RestoreMapStockCursor(&group, &row));
    g_Party.m_MapStock.nRow = 7;  // past the list
    g_Party.m_StockList[3][1].m_nCount = 2;
    EXPECT_EQ(0, g_Party.RestoreMapStockCursor(&group, &row));

    // A character's three lists remember (group, row) pairs in order.
    ShowIn(SKILLSCENE_BATTLE_QUICK, {1});
    cFriend chara = g_FriendList[1];
    chara.m_Slots.Resize(4);
    chara.m_Slots[1].Resize(3);
    chara.m_Slots[1][2].m_nSkill = 3;
    SkillOf(1, 3).m_bBattleQuick = 1;
    // Cursor entries 4 and 5 hold the quick list's group and row. Slot (1, 2) holds skill 3, which
    // is usable as quick, so the restore succeeds.
    chara.m_nCursor[4] = 1;
    chara.m_nCursor[5] = 2;
    EXPECT_EQ(1, chara.RestoreQuickCursor(&group, &row));
    EXPECT_EQ(2, row);
    ShowIn(SKILLSCENE_MAP_SKILL, {});
    ShowIn(SKILLSCENE_BATTLE_SKILL, {1});
    // The map skill kind shows no group, so its restore fails. The battle skill failure still
    // moves the group to the only shown one, 1.
    EXPECT_EQ(0, chara.RestoreMapSkillCursor(&group, &row));
    EXPECT_EQ(0, chara.RestoreBattleSkillCursor(&group, &row)) << "remembered at (0, 0): group 0 is not shown";
    EXPECT_EQ(1, group);
}

// Every text a stock row writes, in every price mode, with and without the
// use column, in a list of either width, lies inside the list's window and
// clear of the other texts on its line: the fullest row there is, with a
// name as long as the row leaves room for, two-digit uses or a three-digit
// SP cost, a six-digit price and a count of 99.
TEST_F(SkillLists, EveryTextOfAStockRowLiesInsideItsWindow)
{
    // Every option that adds a column is turned on (needed sense, a money unit and a sell rate),
    // so each row is built at its widest.
    g_SkillGroupList[0].m_bShowNeedSense = 1;
    g_SkillGroupList[0].m_nMoneyVar = VAR_MONEY;
    g_System.m_nSkillSellRate = 100;
    for (int s : {1, 2}) {
        cSkill& skill = SkillOf(0, s);
        skill.m_strName = "一二三四五六七八九十壱弐参";
        skill.m_nNeedSense = 99;
        skill.m_bBattleSkill = 1;
        skill.m_nResourceType = s == 1 ? 1 : 0;  // counted uses, else an SP cost
        skill.m_nUseCount = 99;
        skill.m_nSpCost = 999;
        skill.m_nPrice = 999999;
    }
    const int cell = g_FontRows[FONT_SMALL].nCellWidth;
    // A text's right edge, measured in small-font cells, with the cell width used for both cell
    // dimensions.
    const auto extent = [cell](const ROW_TEXT& text) {
        int width = 0, height = 0;
        CellTextSize(text.text.c_str(), cell, cell, &width, &height);
        return text.x + width;
    };
    for (int s : {1, 2})
        for (int priceMode : {0, 1, 2})
            for (int showUses : {0, 1})
                for (int wide : {0, 1}) {
                    cHasSkill entry;
                    entry.m_nGroup = 0;
                    entry.m_nSkill = s;
                    entry.m_nCount = 99;
                    const VECTOR_CLASS<ROW_TEXT> texts = StockRowTexts(entry, showUses, 1, priceMode);
                    const int width = StockListWidth(wide, priceMode);
                    const std::string where = "skill " + std::to_string(s) + ", price mode " +
                                              std::to_string(priceMode) + ", uses " + std::to_string(showUses) +
                                              ", wide " + std::to_string(wide) + ": ";
                    // The row's last text must be the count text for the same price mode.
                    ASSERT_EQ(StockCountText(99, priceMode), texts.At(texts.Count() - 1).text) << where;
                    for (const ROW_TEXT& a : texts) {
                        EXPECT_GE(a.x, 0) << where << a.text;
                        EXPECT_LE(extent(a), width) << where << a.text << " past the window's " << width;
                        for (const ROW_TEXT& b : texts) {
                            // Only texts on the same line are compared, each against those
                            // starting at or to the right of it.
                            if (&a != &b && a.y == b.y && a.x <= b.x) {
                                EXPECT_LE(extent(a), b.x) << where << a.text << " runs into " << b.text;
                            }
                        }
                    }
                }
}

// The lists where the game draws them, each beside the second list it may
// show, stay on the screen and clear of that list, frames included (a
// window's 1-pixel frame stands outside its box).
TEST_F(SkillLists, StockListsStayOnTheScreenBesideTheirSecondLists)
{
    const struct {
        const char* name;
        SCREEN_POS list, second;
        int wide, priced;
    } places[] = {
        {"preparation stock", g_ReadyStockPos, g_ReadySecondStockPos, 0, 0},
        {"stock beside a member's skills", g_ReadyViewListPos, {}, 0, 0},
        {"shop", g_ShopListPos, {}, 1, 1},
        {"a unit's stock on the map", g_MapStockPos, g_MapSecondStockPos, 0, 0},
        {"party stock on the map", g_MapPartyStockPos, g_MapPartySecondStockPos, 0, 0},
        {"battle stock", g_BattleStockPos, g_BattleStockTabPos, 0, 0},
    };
    for (const auto& p : places) {
        // The list's right frame edge must stay left of the screen width. When there is a second
        // list, the edge must also stay left of that list's own frame at x - 1, so the two
        // one-pixel frames never touch.
        const int frameRight = p.list.x + StockListWidth(p.wide, p.priced);
        EXPECT_LT(frameRight, GAME_WIDTH) << p.name;
        // An x of 0 marks a place with no second list.
        if (p.second.x == 0) continue;
        EXPECT_LT(frameRight, p.second.x - 1) << p.name;
        EXPECT_LT(p.second.x + StockListWidth(0, 0), GAME_WIDTH) << p.name;
    }
}

TEST_F(SkillLists, StockCountsAndPricesAndShopsHideUnlimitedOnes)
{
    // A priced count reads with the stock word and an unpriced one with the piece unit;
    // SHOP_UNLIMITED prints nothing in either mode.
    EXPECT_EQ(" 在庫 7", StockCountText(7, 1));
    EXPECT_EQ(" 7コ", StockCountText(7, 0));
    EXPECT_EQ("", StockCountText(SHOP_UNLIMITED, 1));
    EXPECT_EQ("", StockCountText(SHOP_UNLIMITED, 0));
    EXPECT_EQ(64, ListWindowHeight(3));

    cSkill& skill = SkillOf(0, 1);
    skill.m_nPrice = 150;
    g_System.m_nSkillSellRate = 50;
    g_SkillGroupList[0].m_nMoneyVar = VAR_MONEY;
    // Mode 1 prints the full price and mode 2 the sell price at m_nSkillSellRate percent, so 150
    // at 50 gives 75. Both are right-aligned in six places before the G unit, and mode 0 prints no
    // price.
    EXPECT_EQ("   150G", PriceText(skill, 0, 1));
    EXPECT_EQ("    75G", PriceText(skill, 0, 2));
    EXPECT_EQ("", PriceText(skill, 0, 0));
    g_SkillGroupList[0].m_nMoneyVar = 99;  // a variable the project lacks: no unit
    EXPECT_EQ("   150", PriceText(skill, 0, 1));
}

TEST_F(SkillLists, RowsShowUsesForActionSkillsOnly)
{
    cSkill skill;
    skill.m_bMapSkill = 0;
    skill.m_bBattleQuick = 0;
    skill.m_bBattleSkill = 1;
    // A battle skill with resource type 0 shows SP and type 1 shows counted uses. The armor kind
    // shows no column even with those flags.
    EXPECT_EQ(USECOLUMN_SP, SkillUseColumn(skill));
    skill.m_nResourceType = 1;
    EXPECT_EQ(USECOLUMN_COUNTED, SkillUseColumn(skill));
    skill.m_nKind = SKILLKIND_ARMOR;
    EXPECT_EQ(USECOLUMN_NONE, SkillUseColumn(skill));
    skill.m_nKind = SKILLKIND_RECOVERY;
    skill.m_bBattleSkill = 0;
    skill.m_bMapStock = 1;  // a stock-only skill has no use column
    EXPECT_EQ(USECOLUMN_NONE, SkillUseColumn(skill));
    // UsesText pads the count to two characters, and prints a dash instead when its second
    // argument is set.
    EXPECT_EQ(" 3", UsesText(3, 0));
    EXPECT_EQ("-", UsesText(3, 1));
}

TEST_F(SkillLists, CaptionsAndNotes)
{
    cFriend chara = g_FriendList[1];
    chara.m_Param[1].m_nNow = 12;
    g_SkillGroupList[1].m_bShowSpInHeader = 1;
    g_SkillGroupList[2].m_bShowSpInHeader = 0;
    // The SP figure is the character's m_Param[1].m_nNow and appears only when the group's header
    // flag is on. The third argument appends the reserve label.
    EXPECT_EQ("G1 SP 12", SkillListCaption(chara, 1, 0));
    EXPECT_EQ("G2", SkillListCaption(chara, 2, 0));
    EXPECT_EQ("G2>リザーブ", SkillListCaption(chara, 2, 1));
    // Without a title the caption prefixes the group name; a given title replaces it whole.
    EXPECT_EQ("ストック>G3", StockListCaption(3, nullptr));
    EXPECT_EQ("在庫", StockListCaption(3, "在庫"));

    const VECTOR_CLASS<STRING_CLASS>& t = g_System.m_Text;
    g_SkillGroupList[0].m_bReserve = 1;
    g_SkillGroupList[1].m_bReserve = 0;
    // The fields run group, row count, reserve, no notes, no reserve note, list switch and extra,
    // and the expected note joins system texts 8 to 12 with newlines. Text 10 appears only for
    // group 0, whose reserve flag is set, and "no reserve note" removes it. Reserve mode shows
    // text 9 alone, and "extra" adds text 12.
    const struct {
        int group, count, reserve, noNotes, noReserveNote, listSwitch, extra;
        std::string text;
    } notes[] = {
        {0, 2, 0, 0, 0, 1, 0, t[8] + "\n" + t[11] + "\n" + t[10]},
        {0, 1, 0, 0, 0, 0, 0, t[10]},
        {0, 2, 1, 0, 0, 1, 0, t[9]},
        {0, 2, 0, 1, 0, 1, 1, t[8] + "\n" + t[12]},
        {0, 1, 0, 0, 1, 0, 0, ""},
        {1, 1, 0, 0, 0, 0, 1, t[12]},
    };
    for (const auto& n : notes)
        EXPECT_EQ(n.text, SkillListNotes(n.group, n.count, n.reserve, n.noNotes, n.noReserveNote, n.listSwitch,
                                         n.extra))
            << n.group << n.count << n.reserve << n.noNotes;
    // An empty text 12 leaves the whole note empty rather than adding a blank line.
    g_System.m_Text[12] = "";
    EXPECT_EQ("", SkillListNotes(1, 1, 0, 0, 0, 0, 1));
}

TEST_F(SkillLists, SlotRowsGreyByKindTargetOrCost)
{
    cFriend chara = g_FriendList[1];
    chara.m_Slots.Resize(4);
    chara.m_Slots[0].Resize(3);
    chara.m_Slots[0][0].m_nSkill = 1;
    cSkill& skill = SkillOf(0, 1);
    skill.m_nResourceType = 0;
    skill.m_nSpCost = 5;
    skill.m_bMapSkill = 1;
    chara.m_Param[1].m_nNow = 5;
    // With 5 SP against a cost of 5, the row is usable under the map skill kind but greyed under
    // the quick kind.
    EXPECT_EQ(0, IsSlotRowGreyed(chara, 0, 0, GREYKIND_MAP_SKILL, nullptr, 0));
    EXPECT_EQ(1, IsSlotRowGreyed(chara, 0, 0, GREYKIND_QUICK, nullptr, 0));
    chara.m_Param[1].m_nNow = 4;
    EXPECT_EQ(1, IsSlotRowGreyed(chara, 0, 0, GREYKIND_NEVER, nullptr, 0)) << "cannot pay its SP";
    skill.m_nResourceType = 1;
    // With counted uses, 0 left greys the row and 1 left clears it, since SP no longer decides.
    chara.m_Slots[0][0].m_nUses = 0;
    EXPECT_EQ(1, IsSlotRowGreyed(chara, 0, 0, GREYKIND_NEVER, nullptr, 0)) << "no uses left";
    chara.m_Slots[0][0].m_nUses = 1;
    EXPECT_EQ(0, IsSlotRowGreyed(chara, 0, 0, GREYKIND_NEVER, nullptr, 0));
}

}  // namespace t_game_skill_list_view_test
