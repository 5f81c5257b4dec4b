#include <filesystem>

#include "model/RandomName.h"
#include "tests/model/chara_fixture.h"

namespace {

class CharaRecord : public CharaProject {};

cFriend FilledFriend()
{
    cFriend f;
    f.m_nClass = 1;
    f.Normalize();
    f.SetupStatus(0);
    f.m_strName = "太郎";
    f.m_nTurnMark2 = 7;
    f.m_nTurnMark3 = 9;
    f.m_nCompatSymbol = 3;
    f.m_nCursor[5] = 2;
    f.m_GrowthTable[4][2] = 123;
    f.m_Slots[0][1].m_nSkill = 2;
    f.m_Slots[0][1].m_Slot.m_bAllCateg = 0;
    cLearnSkill learn;
    learn.m_nLevel = 4;
    f.m_LearnList.push_back(learn);
    f.m_bRegenerate = 0;
    return f;
}

TEST_F(CharaRecord, NewPartsHoldTheirDefaults)
{
    cLearnSkill learn;
    EXPECT_EQ(0, learn.m_nGroup);
    EXPECT_EQ(1, learn.m_nSkill);
    EXPECT_EQ(0, learn.m_nLevel);
    cAcqSkill acq;
    EXPECT_EQ(0, acq.m_nSkill);
    EXPECT_EQ(1, acq.m_Slot.m_bAllCateg);
    EXPECT_EQ(1, acq.m_Slot.m_bShowAllSymbols);
    cFriend f;
    EXPECT_EQ(1, f.m_bRandomName);
    EXPECT_EQ(1, f.m_bRegenerate);
    EXPECT_EQ(4, f.m_Param[4].m_nParamNo);
}

TEST_F(CharaRecord, FriendRoundTripsAtTheCurrentVersion)
{
    cFriend f = FilledFriend();
    cFriend back = RoundTrip(f);
    EXPECT_TRUE(cSerial::IsEqual(&f, &back));
    EXPECT_EQ(2, back.m_Slots[0][1].m_nSkill);
    EXPECT_EQ(123, back.m_GrowthTable[4][2]);
}

TEST_F(CharaRecord, OldVersionsLeaveMissingMembersAlone)
{
    cFriend f = FilledFriend();
    f.m_Param[3].m_nValue = 77;
    cFriend v3 = RoundTrip(f, 3);
    EXPECT_EQ(3, v3.m_Param[3].m_nParamNo);
    EXPECT_EQ(0, v3.m_Param[3].m_nValue);
    cFriend v95 = RoundTrip(f, 95);
    EXPECT_EQ(0, v95.m_nTurnMark2);
    EXPECT_EQ(9, v95.m_nTurnMark3);
    f.m_nRandomGrowthTotal = 5;
    f.m_bTrainingComment = 1;
    f.m_nArenaLevel = 3;
    cFriend v421 = RoundTrip(f, 421);
    EXPECT_EQ(3, v421.m_nArenaLevel);
    EXPECT_EQ(0, v421.m_bTrainingComment);
    EXPECT_EQ(0, v421.m_nRandomGrowthTotal);
}

TEST_F(CharaRecord, FriendUpgradesByFileVersion)
{
    struct Case { unsigned version; int randomSkill, regenerate, randomSense, genVersion; } cases[] = {
        {120, 0, 1, 0, 0}, {121, 0, 0, 0, 0}, {213, 1, 0, 1, 0}, {213, 0, 0, 0, 0}, {231, 0, 0, 0, 0}, {232, 0, 0, 0, 461},
    };
    for (const Case& c : cases) {
        cFriend f = FilledFriend();
        f.m_bRandomSkill = c.randomSkill;
        f.m_bRandomSense = 0;
        f.m_nGenVersion = 461;
        Bytes body = StoredBytes(f, c.version);
        cFriend back;
        back.m_nGenVersion = 300;
        back.m_bRandomSense = 0;
        ReadStored(back, c.version, body);
        EXPECT_EQ(c.regenerate, back.m_bRegenerate) << c.version;
        EXPECT_EQ(c.randomSense, back.m_bRandomSense) << c.version;
        EXPECT_EQ(c.genVersion, back.m_nGenVersion) << c.version;
    }
}

TEST_F(CharaRecord, EnemyReadsDroppedValuesOfItsVersion)
{
    struct Case { unsigned version; int dropped; bool enemyValue; } cases[] = {
        {33, 8, false}, {34, 0, false}, {44, 4, false}, {51, 0, true},
    };
    for (const Case& c : cases) {
        cChara part;
        part.m_nClass = 1;
        Bytes body = StoredBytes(part, c.version);
        for (int i = 0; i < c.dropped; ++i) body.push_back(0xEE);
        if (c.enemyValue) PutU32(body, 5);
        PutU32(body, 1);  // training (reset below 104)
        PutU32(body, 0);  // move AI
        PutU32(body, 0);  // battle AI
        cEnemy back;
        ReadStored(back, c.version, body);
        EXPECT_EQ(c.enemyValue ? 5 : 0, back.m_nEnemyValue) << c.version;
    }
    cEnemy e;
    e.m_nTraining = 2;
    EXPECT_EQ(0, RoundTrip(e, 103).m_nTraining);
    EXPECT_EQ(2, RoundTrip(e, 104).m_nTraining);
}

TEST_F(CharaRecord, EnemyResetHoldsADefaultBattleAIOnlyInManualMode)
{
    cEnemy manual;
    EXPECT_EQ(1, manual.m_bEnemy);
    EXPECT_EQ(1, manual.m_BattleAI.Count());
    g_System.m_nBattleMode = 1;
    cEnemy automatic;
    EXPECT_EQ(0, automatic.m_BattleAI.Count());
}

TEST_F(CharaRecord, FriendArenaValuesFollowArenasAndTraining)
{
    cFriend f = FilledFriend();
    f.m_ArenaList.Resize(2);
    g_ArenaList.clear();
    f.Normalize();
    EXPECT_EQ(2, f.m_ArenaList.Count());
    g_ArenaList.Resize(3);
    f.Normalize();
    EXPECT_EQ(3, f.m_ArenaList.Count());
    f.m_nClass = 0;
    g_ArenaList.Resize(5);
    f.Normalize();
    EXPECT_EQ(3, f.m_ArenaList.Count());
    g_TestPlay.m_nTraining = 3;
    f.Normalize();
    EXPECT_EQ(50, f.m_nArenaLevel);
}

TEST(CharaTestPlay, NewRecordAndOldFile)
{
    cTestPlay t;
    EXPECT_EQ(1, t.m_bAutoFind);
    EXPECT_EQ("", t.m_GamePath);
    EXPECT_EQ(0, t.m_bNoRandomGrowth + t.m_bNoRandomSense + t.m_nRandomSkill + t.m_nSkillLevel);
    EXPECT_EQ(2, t.m_nTraining);
    t.m_bAutoFind = 0;
    t.m_GamePath = "game.exe";
    t.m_nRandomSkill = 1;
    cTestPlay back = RoundTrip(t);
    EXPECT_TRUE(cSerial::IsEqual(&t, &back));
    Bytes body;
    for (uint32_t v : {1u, 0u, 2u, 3u, 1u}) PutU32(body, v);
    cTestPlay old;
    old.m_GamePath = "kept";
    ReadStored(old, 220, body);
    EXPECT_EQ("kept", old.m_GamePath);
    EXPECT_EQ(3, old.m_nSkillLevel);
}

TEST(CharaRandomName, NamesEndAtLineEndsAndLongLinesLoseTheirFirst25Bytes)
{
    VECTOR_CLASS<STRING_CLASS> names =
        ParseRandomNames("太郎\r\n\r\n次郎\r\n" + std::string(25, 'x') + "abcde\n" + std::string("a\0b\n", 4) + "last");
    ASSERT_EQ(5, names.Count());
    EXPECT_EQ("太郎", names[0]);
    EXPECT_EQ("次郎", names[1]);
    EXPECT_EQ("abcde", names[2]);
    EXPECT_EQ("a", names[3]);  // a zero byte ends a name like a line feed
    EXPECT_EQ("b", names[4]);
    EXPECT_EQ(1, ParseRandomNames(std::string(24, 'n') + "\n").Count());
}

TEST(CharaRandomName, EditorListsNumberedFilesUpToTheFirstGap)
{
    VECTOR_CLASS<STRING_CLASS> labels;
    LoadRandomNames(labels);
    ASSERT_EQ(1, labels.Count());
    EXPECT_EQ("！ファイルが不正です", labels[0]);
    std::filesystem::create_directories("data/random_name");
    WriteAllBytes("data/random_name/RandomName000_a.txt", {'x', '\n'});
    WriteAllBytes("data/random_name/RandomName002_c.txt", {'y', '\n'});
    LoadRandomNames(labels);
    ASSERT_EQ(1, labels.Count());
    EXPECT_EQ("000 a", labels[0]);
    std::remove("data/random_name/RandomName000_a.txt");
    std::remove("data/random_name/RandomName002_c.txt");
}

}  // namespace
