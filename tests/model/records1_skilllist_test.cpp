/*
 * Tests the skill-group records: a new cSkillList's defaults, a write and read round trip, the
 * upgrades applied when older versions are read, and how category and shop-entry references are
 * normalised. DistinctGroup builds one group whose values differ from the defaults in nested lists
 * and menus. A part that writing or reading loses or misplaces therefore changes the comparison.
 * The tests that change g_SkillGroupList hold it in KeepGlobal first.
 */
#include <gtest/gtest.h>

#include "model/Globals.h"
#include "model/SkillList.h"
#include "tests/model/Records1Io.h"

namespace t_model_records1_skilllist_test {

// Gathers each command's name in order, so a menu compares with a plain list of strings and gtest
// prints both on a mismatch.
std::vector<std::string> Names(const VECTOR_CLASS<cCmd>& cmds)
{
    std::vector<std::string> names;
    for (const cCmd& c : cmds) names.push_back(c.m_strName);
    return names;
}

// Copies into std::vector so the flags compare and print with EXPECT_EQ.
std::vector<int> Ints(const VECTOR_CLASS<int>& v) { return std::vector<int>(v.begin(), v.end()); }

// Each value set here differs from a constructor default checked in the next test: limited slots,
// scene flag 3 off, the sixth menu command disabled and a renamed sell command. A round trip that
// loses any of them fails. Category and condition index 2 stay inside the three categories, which
// the reference test below relies on.
cSkillList DistinctGroup()
{
    cSkillList g;
    g.m_nNo = 2;
    g.m_strName = "魔法";
    g.m_nSlotType = SLOTTYPE_LIMITED;
    g.m_nReserved = 4;
    g.m_bTestLearnAll = 0;
    g.m_bTestStockAll = 0;
    g.m_CategList.Resize(3);
    g.m_CategList[1].m_strName = "火";
    g.m_CategList[1].m_dRate = 2.5;
    g.m_CategList[2].m_nSymbol = 8;
    g.m_SlotList.Resize(2);
    g.m_SlotList[1].m_bAllCateg = 0;
    g.m_SlotList[1].m_AcqCondList.Resize(2);
    g.m_SlotList[1].m_AcqCondList[1].m_nCateg = 2;
    g.m_nScene[3] = 0;
    g.m_CmdMenu[5].m_bEnable = 0;
    g.m_CmdSell[0].m_strName = "うる";
    g.m_SkillList.Resize(4);
    g.m_SkillList[3].m_nCateg = 2;
    g.m_SkillList[3].m_strName = "ファイア";
    return g;
}

TEST(SkillList, NewGroupHoldsItsDefaults)
{
    cSkillList g;
    EXPECT_EQ(1u, g.m_CategList.size());
    EXPECT_DOUBLE_EQ(1.0, g.m_CategList[0].m_dRate);
    EXPECT_EQ(2u, g.m_SkillList.size());
    ASSERT_EQ(1u, g.m_SlotList.size());
    EXPECT_EQ(1, g.m_SlotList[0].m_bAllCateg);
    EXPECT_EQ(1, g.m_SlotList[0].m_bShowAllSymbols);
    EXPECT_EQ(SLOTTYPE_UNLIMITED, g.m_nSlotType);
    EXPECT_EQ(200, g.m_nSlotCount);
    EXPECT_EQ(200, g.m_nReserveCount);
    EXPECT_EQ(1, g.m_nMoneyVar);
    EXPECT_EQ("センス", g.m_strSense);
    // Eleven scene flags, all on.
    EXPECT_EQ(std::vector<int>(11, 1), Ints(g.m_nScene));
    EXPECT_EQ((std::vector<std::string>{"覚える", "リザーブ", "装備", "復元", "売る", "忘れる", "戻る"}),
              Names(g.m_CmdMenu));
    for (const cCmd& c : g.m_CmdMenu) EXPECT_EQ(1, c.m_bEnable);
    EXPECT_EQ((std::vector<std::string>{"習得する", "やっぱりやめる"}), Names(g.m_CmdLearn));
    EXPECT_EQ((std::vector<std::string>{"売る", "やっぱりやめる"}), Names(g.m_CmdSell));
    EXPECT_EQ((std::vector<std::string>{"忘れる", "やっぱりやめる"}), Names(g.m_CmdForget));
    EXPECT_EQ(0, g.m_bForgetToStock);
    EXPECT_EQ(1, g.m_bConfirmLearn);
    EXPECT_EQ(1, g.m_bConfirmForget);
}

TEST(SkillList, RoundTripKeepsEveryPart)
{
    cSkillList g = DistinctGroup();
    cSkillList back = RoundTrip(g);
    // IsEqual compares the stored form; the checks after it pick values from three levels of
    // nesting.
    EXPECT_TRUE(cSerial::IsEqual(&g, &back));
    EXPECT_DOUBLE_EQ(2.5, back.m_CategList[1].m_dRate);
    EXPECT_EQ(2, back.m_SlotList[1].m_AcqCondList[1].m_nCateg);
    EXPECT_EQ("ファイア", back.m_SkillList[3].m_strName);

    // Changing one condition inside the second slot must make the comparison fail, which shows
    // IsEqual reaches that deep.
    back.m_SlotList[1].m_AcqCondList[1].m_nCateg = 1;
    EXPECT_FALSE(cSerial::IsEqual(&g, &back));

    cSkillList copy;
    copy = g;
    EXPECT_TRUE(cSerial::IsEqual(&copy, &g));

    // The small records in their own stored order.
    cCateg categ;
    categ.m_nSymbol = 3;
    categ.m_strName = "ab";
    // The symbol as a 32-bit value, then the name, then the eight bytes of the default rate.
    Bytes expected;
    PutU32(expected, 3);
    PutString(expected, "ab");
    expected.insert(expected.end(), {0, 0, 0, 0, 0, 0, 0xF0, 0x3F});  // 1.0
    EXPECT_EQ(expected, StoredBytes(categ));
}

TEST(SkillList, UpgradesOnRead)
{
    // Version 76 with ten scene flags a..j: the shop permission goes in at 2.
    cSkillList g = DistinctGroup();
    // All ten values are distinct, so the result shows that the rest keep their order around the
    // inserted flag.
    g.m_nScene = VECTOR_CLASS<int>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    cSkillList back = RoundTrip(g, 76);
    EXPECT_EQ((std::vector<int>{10, 11, 1, 12, 13, 14, 15, 16, 17, 18, 19}), Ints(back.m_nScene));

    // A stored count of 0 keeps the constructor's flags, then shifts them.
    g.m_nScene.clear();
    back = RoundTrip(g, 76);
    EXPECT_EQ(std::vector<int>(11, 1), Ints(back.m_nScene));

    // 77 stores the eleven flags as they are.
    g.m_nScene = VECTOR_CLASS<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::vector<int>(11, 0), Ints(RoundTrip(g, 77).m_nScene));

    // 40 and below set both test-play flags; 41 keeps what it stored.
    g = DistinctGroup();
    // Written as 0 and read back as 1: for these versions the upgrade overrides the stored value.
    back = RoundTrip(g, 40);
    EXPECT_EQ(1, back.m_bTestLearnAll);
    EXPECT_EQ(1, back.m_bTestStockAll);
    back = RoundTrip(g, 41);
    EXPECT_EQ(0, back.m_bTestLearnAll);
    EXPECT_EQ(0, back.m_bTestStockAll);

    // 55 has no sell pair and drops the formation menu's fifth command.
    back = RoundTrip(g, 55);
    // At 55 the sell pair is not read, so the default names replace DistinctGroup's renamed
    // command.
    EXPECT_EQ((std::vector<std::string>{"売る", "やっぱりやめる"}), Names(back.m_CmdSell));
    EXPECT_EQ((std::vector<std::string>{"覚える", "リザーブ", "装備", "復元", "忘れる", "戻る"}),
              Names(back.m_CmdMenu));
    back = RoundTrip(g, 56);
    EXPECT_EQ((std::vector<std::string>{"うる", "やっぱりやめる"}), Names(back.m_CmdSell));
    EXPECT_EQ(7u, back.m_CmdMenu.size());
    // A menu of four commands is left as it is.
    g.m_CmdMenu.Resize(4);
    EXPECT_EQ(4u, RoundTrip(g, 55).m_CmdMenu.size());
}

TEST(SkillList, CategoryRateIsResetBelow122)
{
    cCateg categ;
    // A stored 0.0 is what shows the reset; back starts at 7.0, so a rate that reading never set
    // would show as 7.0 rather than the expected value.
    categ.m_dRate = 0.0;
    struct Case {
        unsigned version;
        double rate;
    } cases[] = {{69, 1.0}, {70, 1.0}, {121, 1.0}, {122, 0.0}, {DATA_VERSION, 0.0}};
    for (const Case& c : cases) {
        Bytes body = StoredBytes(categ, c.version);
        cCateg back;
        back.m_dRate = 7.0;
        ReadStored(back, c.version, body);
        EXPECT_DOUBLE_EQ(c.rate, back.m_dRate) << c.version;
    }
}

TEST(SkillList, CategoryReferencesPastTheListAreDropped)
{
    cSkillList g = DistinctGroup();  // three categories
    // -1 and 3 both fall outside categories 0 to 2.
    g.m_SkillList[1].m_nCateg = -1;
    g.m_SkillList[2].m_nCateg = 3;
    g.m_SlotList[0].m_AcqCondList.Resize(4);
    const int conds[] = {3, 0, -1, 2};
    for (int i = 0; i < 4; ++i) g.m_SlotList[0].m_AcqCondList[(size_t)i].m_nCateg = conds[i];

    cSkillList back = RoundTrip(g);  // write normalises
    // Skill categories that are out of range become 0, while out-of-range acquisition conditions
    // are removed: {3, 0, -1, 2} keeps only 0 and 2.
    EXPECT_EQ(0, back.m_SkillList[1].m_nCateg);
    EXPECT_EQ(0, back.m_SkillList[2].m_nCateg);
    EXPECT_EQ(2, back.m_SkillList[3].m_nCateg);
    ASSERT_EQ(2u, back.m_SlotList[0].m_AcqCondList.size());
    EXPECT_EQ(0, back.m_SlotList[0].m_AcqCondList[0].m_nCateg);
    EXPECT_EQ(2, back.m_SlotList[0].m_AcqCondList[1].m_nCateg);

    // Removing the last category, as the editor does, then normalising.
    back.m_CategList.Resize(2);
    back.Normalize();
    // With only categories 0 and 1 left, skill 3's category 2 resets to 0 and each condition on 2
    // is removed.
    EXPECT_EQ(0, back.m_SkillList[3].m_nCateg);
    ASSERT_EQ(1u, back.m_SlotList[0].m_AcqCondList.size());
    EXPECT_EQ(1u, back.m_SlotList[1].m_AcqCondList.size());  // {0, 2} lost its 2
}

TEST(SkillList, ShopEntryStaysInsideTheGroups)
{
    KeepGlobal<VECTOR_CLASS<cSkillList>> keep(g_SkillGroupList);
    g_SkillGroupList.clear();
    cShopSkill loose;  // no groups: nothing to check against
    EXPECT_EQ(0, loose.m_nGroup);
    EXPECT_EQ(1, loose.m_nSkill);

    // Group 0 keeps the constructor's two skills and group 1 gets five, so the valid skills are
    // 0..1 and 0..4.
    g_SkillGroupList.Resize(2);
    g_SkillGroupList[1].m_SkillList.Resize(5);
    struct Case {
        int group, skill, groupAfter, skillAfter;
    } cases[] = {
        {1, 4, 1, 4}, {2, 4, 0, 1}, {-1, 1, 0, 1}, {1, 5, 1, 1}, {0, 2, 0, 1}, {0, -3, 0, 1},
    };
    // A group outside 0..1 becomes 0 with skill 1. A skill outside its group's list becomes 1, not
    // 0: {1, 5} gives {1, 1} and {0, 2} gives {0, 1}.
    for (const Case& c : cases) {
        cShopSkill shop;
        shop.m_nGroup = c.group;
        shop.m_nSkill = c.skill;
        shop.Normalize();
        EXPECT_EQ(c.groupAfter, shop.m_nGroup) << c.group << "," << c.skill;
        EXPECT_EQ(c.skillAfter, shop.m_nSkill) << c.group << "," << c.skill;
    }

    // Before 55 an entry is its skill index alone.
    Bytes body;
    // The whole stored entry in this layout is one 32-bit skill index.
    PutU32(body, 7);
    cShopSkill old;
    old.m_nExtra1 = 0;
    ReadStored(old, 54, body);
    EXPECT_EQ(0, old.m_nGroup);
    EXPECT_EQ(7, old.m_nSkill);  // reading does not normalise
    EXPECT_EQ(0, old.m_nExtra2);
}

}  // namespace t_model_records1_skilllist_test
