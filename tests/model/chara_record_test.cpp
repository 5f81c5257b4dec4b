/*
 * Tests how character records are stored and read back. FilledFriend builds a friend whose members
 * differ from their defaults. RoundTrip, StoredBytes and ReadStored write and read a record at a
 * chosen file version, so each test can see which members a version carries and what the reader
 * does with the rest. CharaImage rebuilds the expected bytes on its own from the version gates.
 * DistinctChara gives every stored member a different value, so StoredFormFollowsTheMemberTable
 * catches any member that is swapped, missing or gated wrongly. The random-name tests check the
 * name file parser and the numbered file listing in the current folder.
 */
#include <filesystem>

#include "model/RandomName.h"
#include "tests/model/chara_fixture.h"

namespace t_model_chara_record_test {

// Adds nothing to CharaProject; each test still gets the fixture's project and has the globals
// restored afterwards.
class CharaRecord : public CharaProject {};

// A class-1 friend set up as the game does, then changed in members that appear at different
// versions: turn mark 2 from 96 and the compat symbol from 341. It also gets a growth-table cell,
// one acquired slot and one learn entry. A round trip that drops any of them fails the equality
// check.
cFriend FilledFriend()
{
    cFriend f;
    f.m_nClass = 1;
    f.Normalize();
    f.SetupStatus(0);
    // A multi-byte name checks that string bytes survive the round trip unchanged.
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
    // Cleared so the upgrade tests can tell whether the reader sets it again: CharaImage never
    // writes this member.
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
    // Each parameter entry is built with its own index as its number.
    EXPECT_EQ(4, f.m_Param[4].m_nParamNo);
}

TEST_F(CharaRecord, FriendRoundTripsAtTheCurrentVersion)
{
    cFriend f = FilledFriend();
    // With no version given, RoundTrip writes and reads at the current version. The two checks
    // after IsEqual look inside the nested slot and growth tables directly.
    cFriend back = RoundTrip(f);
    EXPECT_TRUE(cSerial::IsEqual(&f, &back));
    EXPECT_EQ(2, back.m_Slots[0][1].m_nSkill);
    EXPECT_EQ(123, back.m_GrowthTable[4][2]);
}

TEST_F(CharaRecord, OldVersionsLeaveMissingMembersAlone)
{
    cFriend f = FilledFriend();
    f.m_Param[3].m_nValue = 77;
    // Version 3 comes before the parameter block, which CharaImage writes only from 4. The stored
    // 77 is lost and the read keeps the default value 0, while the parameter number comes from
    // construction.
    cFriend v3 = RoundTrip(f, 3);
    EXPECT_EQ(3, v3.m_Param[3].m_nParamNo);
    EXPECT_EQ(0, v3.m_Param[3].m_nValue);
    // Turn mark 2 is gated at 96, but turn mark 3 is written at every version, so at 95 only the
    // first falls back to 0.
    cFriend v95 = RoundTrip(f, 95);
    EXPECT_EQ(0, v95.m_nTurnMark2);
    EXPECT_EQ(9, v95.m_nTurnMark3);
    f.m_nRandomGrowthTotal = 5;
    f.m_bTrainingComment = 1;
    f.m_nArenaLevel = 3;
    // Version 421 carries the arena level (gate 421) but not the training comment (422) or the
    // random growth total (423).
    cFriend v421 = RoundTrip(f, 421);
    EXPECT_EQ(3, v421.m_nArenaLevel);
    EXPECT_EQ(0, v421.m_bTrainingComment);
    EXPECT_EQ(0, v421.m_nRandomGrowthTotal);
}

TEST_F(CharaRecord, FriendUpgradesByFileVersion)
{
    // Each case gives the version written, the m_bRandomSkill written, and the expected
    // m_bRegenerate, m_bRandomSense and m_nGenVersion after reading. At 120 regeneration stays at
    // the default 1; from 121 it reads as 0. At 213, which is below the 214 gate, random sense
    // follows the written random-skill flag. Below 232 the generation version becomes 0, and at
    // 232 the stored 461 is read.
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
        // Preset to values no case expects, so any match must come from the reader.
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
    // For each version, the number of extra bytes an enemy record holds after its character part
    // and whether an enemy value follows them. The reader skips the extra bytes, so filling them
    // with 0xEE shows any misread.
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
        // The enemy value is 5 only at 51, where it was written. At the other versions it stays 0.
        EXPECT_EQ(c.enemyValue ? 5 : 0, back.m_nEnemyValue) << c.version;
    }
    cEnemy e;
    e.m_nTraining = 2;
    // Training is kept from version 104 on. At 103 the reader resets it to 0.
    EXPECT_EQ(0, RoundTrip(e, 103).m_nTraining);
    EXPECT_EQ(2, RoundTrip(e, 104).m_nTraining);
}

TEST_F(CharaRecord, EnemyResetHoldsADefaultBattleAIOnlyInManualMode)
{
    cEnemy manual;
    EXPECT_EQ(1, manual.m_bEnemy);
    // The fixture sets battle mode 0, and construction reads the global. The mode must therefore
    // be changed before an enemy is built, as the next lines do.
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
    // With no arenas in the project, Normalize keeps the two entries the record already has.
    f.Normalize();
    EXPECT_EQ(2, f.m_ArenaList.Count());
    g_ArenaList.Resize(3);
    f.Normalize();
    EXPECT_EQ(3, f.m_ArenaList.Count());
    // Class 0 stops the resize: the list stays at 3 although the project now has 5 arenas.
    f.m_nClass = 0;
    g_ArenaList.Resize(5);
    f.Normalize();
    EXPECT_EQ(3, f.m_ArenaList.Count());
    // The test-play option "全ての敵と闘えてアリーナレベルも最大になる" is the
    // game's alone: the record keeps its arena level.
    f.m_nArenaLevel = 4;
    // Training value 3 in the test-play record.
    g_TestPlay.m_nTraining = 3;
    f.Normalize();
    EXPECT_EQ(4, f.m_nArenaLevel);
}

// A plain test with no fixture, because the test-play record it builds is local.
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
    // A version-220 test-play record is five 32-bit values. The game path is not stored at that
    // version, so the preset "kept" stays, and the fourth value (3) lands in the skill level.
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
    // A 24-byte line is not cut: it still gives one name.
    EXPECT_EQ(1, ParseRandomNames(std::string(24, 'n') + "\n").Count());
}

// Works in the current folder and writes under data/random_name there.
TEST(CharaRandomName, EditorListsNumberedFilesUpToTheFirstGap)
{
    VECTOR_CLASS<STRING_CLASS> labels;
    LoadRandomNames(labels);
    // With no name files, the list holds a single label, shown next.
    ASSERT_EQ(1, labels.Count());
    EXPECT_EQ("！ファイルが不正です", labels[0]);
    std::filesystem::create_directories("data/random_name");
    WriteAllBytes("data/random_name/RandomName000_a.txt", {'x', '\n'});
    WriteAllBytes("data/random_name/RandomName002_c.txt", {'y', '\n'});
    // File 000 is listed; file 002 is not, because 001 is missing.
    LoadRandomNames(labels);
    ASSERT_EQ(1, labels.Count());
    EXPECT_EQ("000 a", labels[0]);
    // Only the two files are removed; the created folders stay.
    std::remove("data/random_name/RandomName000_a.txt");
    std::remove("data/random_name/RandomName002_c.txt");
}

// The stored form of a character record built member by member from its
// member table (with each member's version gate), from the values the record
// holds: a swapped, missing or mis-gated member changes the bytes.
Bytes CharaImage(const cChara& c, unsigned v)
{
    Bytes b;
    auto I = [&b](int x) { PutU32(b, (uint32_t)x); };
    auto Ints = [&I](const int* p, int n) {
        for (int i = 0; i < n; ++i) I(p[i]);
    };
    auto Raw = [&I](const VECTOR_CLASS<int>& row) {
        I(row.Count());
        for (int x : row) I(x);
    };
    auto Rows = [&I, &Raw](const VECTOR_CLASS<VECTOR_CLASS<int>>& rows) {
        I(rows.Count());
        for (const VECTOR_CLASS<int>& row : rows) Raw(row);
    };
    auto Acq = [&I](const VECTOR_CLASS<VECTOR_CLASS<cAcqSkill>>& groups) {
        I(groups.Count());
        for (const VECTOR_CLASS<cAcqSkill>& group : groups) {
            I(group.Count());
            for (const cAcqSkill& a : group) {
                I(a.m_nGroup), I(a.m_nSkill), I(a.m_nUses), I(a.m_bEquip);
                // The image writes 0 for the condition list of every slot, so it is only right
                // while those lists are empty.
                EXPECT_TRUE(a.m_Slot.m_AcqCondList.empty());
                I(a.m_Slot.m_bAllCateg), I(a.m_Slot.m_bShowAllSymbols), I(a.m_Slot.m_nEmptySymbol), I(0);
            }
        }
    };
    I(c.m_nId), I(c.m_bRandomName);
    if (v >= 88) I(c.m_nRandomNameList);
    I(c.m_bEnemy), I(c.m_bLeader), I(c.m_nClass), I(c.m_nLevel), I(c.m_nMaxLevel), I(c.m_nExp);
    if (v >= 423) I(c.m_nRandomGrowthTotal), I(c.m_nRandomSenseTotal);
    Ints(c.m_nInitParam, 9), Ints(c.m_nFinalParam, 9), Ints(c.m_nBaseInit, 9), Ints(c.m_nBaseFinal, 9);
    Ints(c.m_nGrowthRest, 9);
    if (v >= 73) Ints(c.m_nGrowthSeed, 9);
    Ints(c.m_bGrows, 9);
    I(c.m_bRandomGrowth);
    if (v >= 214) I(c.m_bRandomSense);
    I(c.m_bRandomSkill);
    if (v >= 70) I(c.m_nGrowthTiming);
    if (v >= 232) I(c.m_nGenVersion);
    // The nine parameter entries come from version 4 on, each as number, value and current value.
    if (v >= 4)
        for (const cParam& p : c.m_Param) I(p.m_nParamNo), I(p.m_nValue), I(p.m_nNow);
    I(c.m_nTurnMark1);
    if (v >= 96) I(c.m_nTurnMark2), I(c.m_nGameState1), I(c.m_nGameState2);
    I(c.m_nTurnMark3), I(c.m_bDefeated), I(c.m_nX), I(c.m_nY);
    if (v >= 45) I(c.m_bHasGroup);
    I(c.m_nGroupNo);
    if (v >= 52) I(c.m_bHasCharaId), I(c.m_nCharaId);
    I(c.m_nGameState3), I(c.m_nGameState4), I(c.m_nGameState5);
    if (v >= 99) I(c.m_nCompatiType);
    if (v >= 341) I(c.m_nCompatSymbol);
    if (v >= 34) I(c.m_bFixedExp), I(c.m_nFixedExp);
    if (v >= 86) I(c.m_nPartyVar), I(c.m_nPartyVarAmount);
    Ints(c.m_nCursor, 6);
    if (v >= 421) {
        I(c.m_nArenaLevel);
        I(c.m_ArenaList.Count());
        // Arena entries are one byte each, after a 32-bit count.
        for (char x : c.m_ArenaList) b.push_back((uint8_t)x);
    }
    PutString(b, c.m_strName.c_str());
    PutString(b, c.m_strComment.c_str());
    if (v >= 422) PutString(b, c.m_strTrainingComment.c_str()), I(c.m_bTrainingComment);
    // The growth tables have no outer count: their rows are written directly, each with its own
    // count. Rows, used for the sense tables, writes an outer count as well.
    for (const VECTOR_CLASS<int>& row : c.m_GrowthTable) Raw(row);
    if (v >= 69)
        for (const VECTOR_CLASS<int>& row : c.m_RandomGrowthTable) Raw(row);
    Rows(c.m_Sense);
    if (v >= 231) Rows(c.m_SenseBase), Rows(c.m_SenseBonus);
    Acq(c.m_Slots);
    Acq(c.m_Reserve);
    I(c.m_LearnList.Count());
    for (const cLearnSkill& l : c.m_LearnList) I(l.m_nGroup), I(l.m_nSkill), I(l.m_nLevel);
    return b;
}

// Every stored member of a character set to a value of its own.
cChara DistinctChara()
{
    // Counting up from 1000 makes every stored integer unique. Normalize runs first, so the tables
    // and slot groups exist before they are filled.
    cChara c;
    c.m_nClass = 1;
    c.Normalize();
    int n = 1000;
    for (int* member : {&c.m_nId, &c.m_bRandomName, &c.m_nRandomNameList, &c.m_bEnemy, &c.m_bLeader, &c.m_nLevel,
                        &c.m_nMaxLevel, &c.m_nExp, &c.m_nRandomGrowthTotal, &c.m_nRandomSenseTotal,
                        &c.m_bRandomGrowth, &c.m_bRandomSense, &c.m_bRandomSkill, &c.m_nGrowthTiming,
                        &c.m_nGenVersion, &c.m_nTurnMark1, &c.m_nTurnMark2, &c.m_nGameState1, &c.m_nGameState2,
                        &c.m_nTurnMark3, &c.m_bDefeated, &c.m_nX, &c.m_nY, &c.m_bHasGroup, &c.m_nGroupNo,
                        &c.m_bHasCharaId, &c.m_nCharaId, &c.m_nGameState3, &c.m_nGameState4, &c.m_nGameState5,
                        &c.m_nCompatiType, &c.m_nCompatSymbol, &c.m_bFixedExp, &c.m_nFixedExp, &c.m_nPartyVar,
                        &c.m_nPartyVarAmount, &c.m_nArenaLevel, &c.m_bTrainingComment})
        *member = n++;
    for (int* table : {c.m_nInitParam, c.m_nFinalParam, c.m_nBaseInit, c.m_nBaseFinal, c.m_nGrowthRest,
                       c.m_nGrowthSeed, c.m_bGrows})
        for (int i = 0; i < 9; ++i) table[i] = n++;
    // Parameter numbers keep their constructed values; only value and current value get new
    // numbers.
    for (cParam& p : c.m_Param) p.m_nValue = n++, p.m_nNow = n++;
    for (int& cursor : c.m_nCursor) cursor = n++;
    c.m_ArenaList.assign({'a', 'b'});
    c.m_strName = "名前";
    c.m_strComment = "説明";
    c.m_strTrainingComment = "訓練";
    for (int i = 0; i < 9; ++i) {
        // Inside a braced list, n++ runs left to right, so each cell still gets the next number in
        // order.
        c.m_GrowthTable[i].assign({n++, n++});
        c.m_RandomGrowthTable[i].assign({n++});
    }
    c.m_Sense.At(0).assign({n++, n++});
    c.m_SenseBase.Resize(1);
    c.m_SenseBase[0].assign({n++});
    c.m_SenseBonus.Resize(2);
    c.m_SenseBonus[1].assign({n++, n++});
    // Each existing slot and reserve entry gets its own uses, equip mark and empty symbol.
    for (VECTOR_CLASS<VECTOR_CLASS<cAcqSkill>>* lists : {&c.m_Slots, &c.m_Reserve})
        for (VECTOR_CLASS<cAcqSkill>& group : *lists)
            for (cAcqSkill& a : group) a.m_nUses = n++, a.m_bEquip = n++, a.m_Slot.m_nEmptySymbol = n++;
    cLearnSkill learn;
    learn.m_nLevel = n++;
    c.m_LearnList.push_back(learn);
    return c;
}

TEST_F(CharaRecord, StoredFormFollowsTheMemberTable)
{
    // These versions fall on different sides of many gates, for example 95 against 96, and 50
    // against 52 and 86.
    for (unsigned version : {461u, 95u, 50u}) {
        SCOPED_TRACE(version);
        cChara c = DistinctChara();
        const Bytes stored = StoredBytes(c, version);  // normalises c first
        ASSERT_FALSE(c.m_Slots.empty());
        EXPECT_EQ(CharaImage(c, version), stored);
    }
}

}  // namespace t_model_chara_record_test
