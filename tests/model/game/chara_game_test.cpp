/*
 * Tests how characters are generated and levelled under the test-play settings, how the cached
 * random sums are counted, how random names are read from numbered list files, and how automatic
 * battle picks its skill. Each test builds entries on the CharaProject fixture and feeds the
 * random draws through SetRandomSequence, so RandomDrawCount shows how many draws a step used. The
 * CharaGame fixture clears g_bTestPlayMode on both set-up and tear-down, so the test-play settings
 * only act where a test turns that mode on.
 */
#include <filesystem>
#include <numeric>

#include "model/RandomName.h"
#include "tests/model/chara_fixture.h"

namespace t_model_game_chara_game_test {

class CharaGame : public CharaProject {
protected:
    void SetUp() override
    {
        CharaProject::SetUp();
        g_bTestPlayMode = 0;
    }
    void TearDown() override
    {
        g_bTestPlayMode = 0;
        CharaProject::TearDown();
    }
};

// Zero means no random growth was placed in that row of the table.
int Sum(const VECTOR_CLASS<int>& table) { return std::accumulate(table.begin(), table.end(), 0); }

TEST_F(CharaGame, TestPlayWithoutRandomGrowthStillDrawsTheTiming)
{
    // Min and max growth sums are both 50, so the total is fixed and only the timing is left to
    // chance.
    g_System.m_nGrowthSumMin = g_System.m_nGrowthSumMax = 50;
    g_System.m_nGrowthTimeMin = -2;
    g_System.m_nGrowthTimeMax = 2;
    cFriend entry = SetUpEntry<cFriend>();
    entry.m_bRandomSkill = 0;
    cFriend f = entry;
    g_bTestPlayMode = 1;
    g_TestPlay.m_bNoRandomGrowth = 1;
    SetRandomSequence({4});
    f.Generate(1, 0, 0, 0, entry);
    // The single value from the sequence goes to the timing; no growth is drawn while test play
    // turns random growth off.
    EXPECT_EQ(1, RandomDrawCount());
    EXPECT_EQ(2, f.m_nGrowthTiming);
    EXPECT_EQ(50, f.m_nGrowthRest[3]);
    EXPECT_EQ(0, f.m_nRandomGrowthTotal);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(0, Sum(f.m_RandomGrowthTable[i]));

    // The same sequence outside test play does place the fixed sum of 50 as random growth.
    g_bTestPlayMode = 0;  // outside a test play the setting has no effect
    SetRandomSequence({4});
    f.Generate(1, 0, 0, 0, entry);
    EXPECT_EQ(50, f.m_nRandomGrowthTotal);
}

TEST_F(CharaGame, TestPlayRandomSkillSettings)
{
    // Skills 1 to 5 are learnt from level 4 + s. Skill 3 has a learn rate of 0 and skill 2 is
    // unused, so only skills 1, 4 and 5 can be learnt.
    g_ClassList[1].m_Sense[0][0] = 10;
    for (int s = 1; s < 6; ++s) {
        cSkill& skill = g_SkillGroupList[0].m_SkillList[s];
        skill.m_nLearnRate = s == 3 ? 0 : 1;
        skill.m_nLearnLvMin = 4 + s;
        skill.m_nLearnLvMax = 20;
        skill.m_dLearnLvSense = 0.3;  // 3 levels earlier
    }
    g_SkillGroupList[0].m_SkillList[2].m_bUnused = 1;
    cFriend entry = SetUpEntry<cFriend>();
    entry.m_bRandomGrowth = 0;
    g_bTestPlayMode = 1;
    g_TestPlay.m_nRandomSkill = 1;
    g_TestPlay.m_nSkillLevel = 2;
    cFriend f = entry;
    SetRandomSequence({});
    f.Generate(0, 0, 0, 0, entry);
    // With the random-skill setting at 1 the learn list is built without any draw.
    EXPECT_EQ(0, RandomDrawCount());
    ASSERT_EQ(3, f.m_LearnList.Count());
    const int skills[3] = {1, 4, 5};
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(skills[j], f.m_LearnList[j].m_nSkill);
        // Three levels earlier than 4 + s, but never below 2. So skill 1 gives max(2, 2) = 2,
        // skill 4 gives 5 and skill 5 gives 6.
        EXPECT_EQ(std::max(2, 4 + skills[j] - 3), f.m_LearnList[j].m_nLevel);
    }
    g_TestPlay.m_nSkillLevel = 3;
    f = entry;
    f.Generate(0, 0, 0, 0, entry);
    // At skill level 3 the first skill comes at level 17, which is 20 minus the three levels the
    // sense takes off. Setting 2 leaves the list empty.
    EXPECT_EQ(17, f.m_LearnList[0].m_nLevel);
    g_TestPlay.m_nRandomSkill = 2;
    f = entry;
    f.Generate(0, 0, 0, 0, entry);
    EXPECT_EQ(0, f.m_LearnList.Count());
}

TEST_F(CharaGame, CachedRandomSumsSkipParametersOfRateZero)
{
    cFriend f = SetUpEntry<cFriend>();
    f.CacheRandomSums();
    EXPECT_EQ(0, f.m_nRandomGrowthTotal);
    // Every row gets 200 in column 1. With status rates 0, 0 and 2.0 the first two parameters drop
    // out of the total.
    for (int i = 0; i < 9; ++i) f.m_RandomGrowthTable[i][1] = 200;
    g_System.m_dStatusRate[0] = 0;
    g_System.m_dStatusRate[1] = 0;
    g_System.m_dStatusRate[2] = 2.0;
    f.m_bRandomSense = 1;
    f.m_SenseBonus[0][0] = 3;
    f.m_SenseBonus[0][1] = 4;
    f.CacheRandomSums();
    EXPECT_EQ((100 + 6 * 200) / 100, f.m_nRandomGrowthTotal);
    // 3 + 4 from the two sense bonuses.
    EXPECT_EQ(7, f.m_nRandomSenseTotal);
    f.m_bRandomGrowth = 0;
    f.CacheRandomSums();
    EXPECT_EQ(0, f.m_nRandomGrowthTotal);
}

TEST_F(CharaGame, ReachingTheMaximumLevelGivesTheEntryFinalValuesPlusRandomGrowth)
{
    g_EnemyList.clear();
    g_EnemyList.Resize(2);
    g_EnemyList[1] = SetUpEntry<cEnemy>();
    g_EnemyList[1].m_nId = 1;
    cEnemy e = g_EnemyList[1];
    e.Generate(0, 0, 0, 0, g_EnemyList[1]);
    e.m_RandomGrowthTable[2][3] = 250;
    // This change is made to the copy, and the check below shows it has no effect: parameter 4
    // still ends at the entry's 100.
    e.m_nBaseFinal[4] = 1;  // the entry's values count, not the copy's
    e.SetLevel(10, 0, 0, 1);
    EXPECT_EQ(10, e.m_nLevel);
    EXPECT_EQ(0, e.m_nExp);
    EXPECT_EQ(103, e.m_Param[2].m_nValue);
    EXPECT_EQ(100, e.m_Param[4].m_nValue);
    e.SetLevel(5, 0, 0, 1);
    EXPECT_EQ(10 + 10 + 10 + 13 + 10, e.m_Param[2].m_nValue);  // the rest 50 is used up at level 4
}

TEST_F(CharaGame, PickRandomNameReportsBadLists)
{
    // KeepGlobal puts the shared name lists back after the test.
    KeepGlobal<VECTOR_CLASS<VECTOR_CLASS<STRING_CLASS>>> keep{g_RandomNames};
    g_RandomNames.clear();
    g_RandomNames.Resize(2);
    g_RandomNames[1].push_back(STRING_CLASS("太郎"));
    g_RandomNames[1].push_back(STRING_CLASS("次郎"));
    cFriend f;
    // List 5 is past the two lists, so the name becomes the bad-file-name error and the call
    // returns 0. List 0 exists but is empty, which gives the bad-file error instead.
    f.m_nRandomNameList = 5;
    EXPECT_EQ(0, f.PickRandomName());
    EXPECT_EQ("エラー(RandomNameファイル名が不正)", f.m_strName);
    f.m_nRandomNameList = 0;
    EXPECT_EQ(0, f.PickRandomName());
    EXPECT_EQ("エラー(RandomNameファイルが不正)", f.m_strName);
    f.m_nRandomNameList = 1;
    SetRandomSequence({3});
    EXPECT_EQ(1, f.PickRandomName());
    EXPECT_EQ("次郎", f.m_strName);
}

TEST_F(CharaGame, GameReadsTheNumberedListsBeforeTheFirstGap)
{
    std::filesystem::create_directories("data/random_name");
    // The blank line adds no name, and 三郎 has no line end, so it is lost and two names remain.
    std::string first = "太郎\r\n\r\n次郎\r\n三郎";
    WriteAllBytes("data/random_name/RandomName000_a.txt", Bytes(first.begin(), first.end()));
    // 002 comes after the missing 001, so it is not read; Other.txt lacks the RandomName prefix.
    WriteAllBytes("data/random_name/RandomName002_c.txt", {'y', '\n'});
    WriteAllBytes("data/random_name/Other.txt", {'z', '\n'});
    VECTOR_CLASS<VECTOR_CLASS<STRING_CLASS>> lists;
    ReadRandomNameFiles(lists);
    ASSERT_EQ(1, lists.Count());
    ASSERT_EQ(2, lists[0].Count());
    EXPECT_EQ("太郎", lists[0][0]);
    EXPECT_EQ("次郎", lists[0][1]);
    // Without the folder the lists end empty, not keeping what the earlier read filled.
    std::filesystem::remove_all("data");
    ReadRandomNameFiles(lists);
    EXPECT_EQ(0, lists.Count());
}

TEST_F(CharaGame, ListsAreNumberedFromZeroWithoutGapsAndTheExactPrefix)
{
    std::filesystem::create_directories("data/random_name");
    const char* files[] = {"RandomName000_a.txt", "RandomName001_b.txt", "RandomName003_d.txt", "randomname002_c.txt"};
    // file[12] is the last digit of the number, which becomes the first line. The trailing 'x' has
    // no line end and is dropped.
    for (const char* file : files) WriteAllBytes(std::string("data/random_name/") + file, {(uint8_t)file[12], '\n', 'x'});
    VECTOR_CLASS<VECTOR_CLASS<STRING_CLASS>> lists;
    ReadRandomNameFiles(lists);
    // The lowercase file does not match the prefix, which leaves a gap at 002, so 003 is never
    // reached.
    ASSERT_EQ(2, lists.Count());
    for (int n = 0; n < 2; ++n) {
        ASSERT_EQ(1, lists[n].Count()) << "a last name without its line end is lost";
        EXPECT_EQ(std::string(1, (char)('0' + n)), lists[n][0]);
    }
    std::filesystem::remove_all("data");
}

TEST_F(CharaGame, AutomaticBattleEquipsTheFirstActionSkillAndTakesItsCompatibility)
{
    // In battle mode 1 the normal attack is learnt into the first slot but the learnt skill 2 is
    // the one equipped. Its compatibility type 1 then takes symbol 6 from the database list.
    g_System.m_nBattleMode = 1;
    g_ClassList[1].m_nAttackSkill = 1;
    g_ClassList[1].m_nCompatiType = 1;
    g_SkillGroupList[0].m_SkillList[2].m_nCompatiType = 1;
    g_Database.m_CompatiTypeList[1].m_nSymbol = 6;
    cFriend entry = SetUpEntry<cFriend>();
    entry.m_bRandomGrowth = entry.m_bRandomSkill = 0;
    cLearnSkill learn;
    learn.m_nSkill = 2;
    learn.m_nLevel = 1;
    entry.m_LearnList.push_back(learn);
    cFriend f = entry;
    f.Generate(0, 0, 0, 0, entry);
    ASSERT_EQ(1, f.m_Slots[0][0].m_nSkill);  // the normal attack, learnt first
    EXPECT_EQ(0, f.m_Slots[0][0].m_bEquip);
    EXPECT_EQ(1, f.m_Slots[0][1].m_bEquip);
    EXPECT_EQ(1, f.m_nCompatiType);
    EXPECT_EQ(6, f.m_nCompatSymbol);
}

}  // namespace t_model_game_chara_game_test
