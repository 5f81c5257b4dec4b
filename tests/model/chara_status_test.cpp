/*
 * Tests the arithmetic and status rules behind a character's parameters: percent rounding, clamped
 * adding, random ranges, status setup from class and own values, the planned growth curve and its
 * replay through SetLevel and LevelUp, growth remainders, random growth totals, scout power,
 * status-rate scaling, and Normalize's repairs. Random draws are scripted with SetRandomSequence
 * and counted with RandomDrawCount, so each test pins both the results and the number of draws
 * taken.
 */
#include <climits>
#include <numeric>

#include "tests/model/chara_fixture.h"

namespace t_model_chara_status_test {

class CharaStatus : public CharaProject {};

// Totals a random growth table, which holds hundredths per level.
int Sum(const VECTOR_CLASS<int>& table) { return std::accumulate(table.begin(), table.end(), 0); }

TEST(CharaArithmetic, PercentRoundRoundsHalfAwayFromZeroWithoutOverflow)
{
    // Some worked cases: 150 at 110 percent is 165. 5 at 50 percent is 2.5, which rounds to 3;
    // -2.5 rounds to -3; 1.5 rounds to 2. 999999 at 999999 percent exceeds int and is clamped to
    // INT_MAX or INT_MIN.
    struct Case { int value, percent, expected; } cases[] = {
        {150, 110, 165}, {5, 50, 3}, {-5, 50, -3}, {3, 50, 2}, {-3, 50, -2}, {0, 999999, 0},
        // The editor allows a 999999 % effect on a value of 999999.
        {999999, 999999, INT_MAX}, {-999999, 999999, INT_MIN}, {999999, 200, 1999998},
    };
    for (const Case& c : cases) EXPECT_EQ(c.expected, PercentRound(c.value, c.percent)) << c.value << " " << c.percent;
}

TEST(CharaArithmetic, AddClampHoldsTheSumInRange)
{
    // INT_MAX plus INT_MAX must not wrap: the result is held at the upper bound 999999.
    struct Case { int start, delta, low, high, expected; } cases[] = {
        {5, 3, 0, 10, 8}, {5, 10, 0, 10, 10}, {5, -9, 0, 10, 0}, {INT_MAX, INT_MAX, 0, 999999, 999999},
    };
    for (const Case& c : cases) {
        int target = c.start;
        // AddClamp both returns the clamped sum and stores it in the target.
        EXPECT_EQ(c.expected, AddClamp(&target, c.delta, c.low, c.high));
        EXPECT_EQ(c.expected, target);
    }
}

TEST(CharaArithmetic, RandomRangeWithMaximumBelowMinimumGivesTheMinimumWithoutADraw)
{
    SetRandomSequence({7, 7});
    // Equal bounds still take one draw.
    EXPECT_EQ(3, RandomRange(3, 3));
    EXPECT_EQ(1, RandomDrawCount());
    EXPECT_EQ(10, RandomRange(10, 9));
    EXPECT_EQ(10, RandomRange(10, -5));
    EXPECT_EQ(1, RandomDrawCount());
    // The scripted draw 7 gives 7 % 4 + 2 = 5 over the range 2 to 5.
    EXPECT_EQ(7 % 4 + 2, RandomRange(2, 5));
    ClearRandomSequence();
}

TEST_F(CharaStatus, SetupStatusTakesOwnValuesOnlyWithAnOwnInitialValue)
{
    SetClass(10, 7, 70);
    cEnemy e;
    e.m_nClass = 1;
    e.m_nInitParam[0] = 0, e.m_nFinalParam[0] = 50;  // the own final value has no effect
    e.m_nInitParam[1] = 20, e.m_nFinalParam[1] = 0;  // no growth
    e.m_nInitParam[2] = 20, e.m_nFinalParam[2] = 40;
    e.Normalize();
    e.SetupStatus(0);
    // Parameter 0 has no own initial value, so it takes the class's 7 and 70 and grows.
    EXPECT_EQ(7, e.m_nBaseInit[0]);
    EXPECT_EQ(70, e.m_nBaseFinal[0]);
    EXPECT_EQ(1, e.m_bGrows[0]);
    EXPECT_EQ(20, e.m_nBaseFinal[1]);
    EXPECT_EQ(0, e.m_bGrows[1]);
    EXPECT_EQ(40, e.m_nBaseFinal[2]);
    EXPECT_EQ(10, e.m_nMaxLevel);
    // The level limit and the starting value also come from the class.
    EXPECT_EQ(7, e.m_Param[0].m_nValue);
}

TEST_F(CharaStatus, ClassLevelLimitZeroGivesOneLevel)
{
    SetClass(0, 10, 100);
    cEnemy entry = SetUpEntry<cEnemy>();
    // A level limit of 0 is raised to one level, with one growth entry per parameter.
    EXPECT_EQ(1, entry.m_nMaxLevel);
    EXPECT_EQ(1, entry.m_GrowthTable[0].Count());
    cEnemy c = entry;
    c.Generate(0, 0, 0, 0, entry);
    c.SetLevel(5, 0, 0, 0);
    // SetLevel cannot pass the single level, so the experience becomes 0 and the value stays at
    // the initial 10.
    EXPECT_EQ(1, c.m_nLevel);
    EXPECT_EQ(0, c.m_nExp);
    EXPECT_EQ(10, c.m_Param[0].m_nValue);
}

// Planned growth per level in hundredths for levels 2..L (entry 0 stays 0).
struct CurveCase {
    // L is the level limit, T the growth timing, and init and final the class values.
    int L, T, init, final;
    std::vector<int> planned;
};

TEST_F(CharaStatus, GrowthCurveFollowsTheGivenOrderOfOperations)
{
    // With T = 0, 90 points of growth over 9 levels gives 10 per level, which is 1000 hundredths.
    // T = 10 tilts this linearly from 0 up to 2000, and T = -10 runs the same slope downwards. T =
    // 5 gives half the tilt, 500 to 1500. Each plan still sums to 9000.
    const CurveCase cases[] = {
        {10, 0, 10, 100, {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000}},
        // b evaluates to 0.9999999999999998, so a step of 1000 plans 999.
        {5, 0, 10, 50, {999, 999, 999, 999}},
        {10, 10, 10, 100, {0, 250, 500, 750, 1000, 1250, 1500, 1750, 2000}},
        {10, -10, 10, 100, {2000, 1750, 1500, 1250, 1000, 750, 500, 250, 0}},
        {10, 5, 10, 100, {500, 625, 750, 875, 1000, 1125, 1250, 1375, 1500}},
        {2, 0, 10, 100, {0}},
    };
    for (const CurveCase& c : cases) {
        SetClass(c.L, c.init, c.final);
        cEnemy entry = SetUpEntry<cEnemy>();
        entry.m_nGrowthTiming = c.T;  // an enemy takes its timing from the entry
        cEnemy e = entry;
        e.Generate(0, 0, 1, 0, entry);
        // One entry per level; entry 0 is level 1 and is always 0.
        ASSERT_EQ(c.L, e.m_GrowthTable[3].Count());
        EXPECT_EQ(0, e.m_GrowthTable[3][0]);
        for (int n = 2; n <= c.L; ++n)
            EXPECT_EQ(c.planned[n - 2], e.m_GrowthTable[3][n - 1]) << "L " << c.L << " T " << c.T << " level " << n;
    }
}

TEST_F(CharaStatus, SetLevelReplaysPlannedGrowthAndReachesTheFinalValue)
{
    SetClass(10, 10, 100);
    cEnemy entry = SetUpEntry<cEnemy>();
    cEnemy e = entry;
    e.Generate(0, 0, 0, 0, entry);
    e.SetLevel(10, 0, 0, 0);
    EXPECT_EQ(10, e.m_nLevel);
    EXPECT_EQ(0, e.m_nExp);
    // At level 10 the planned growth reaches the final value 100.
    EXPECT_EQ(100, e.m_Param[4].m_nValue);
    e.SetLevel(4, 30, 0, 0);
    EXPECT_EQ(4, e.m_nLevel);
    EXPECT_EQ(30, e.m_nExp);
    // Level 4 replays three steps of 10 from 10, giving 40, and keeps the experience of 30.
    EXPECT_EQ(40, e.m_Param[4].m_nValue);

    // With L = 2 nothing is planned: only the fixed maximum-level rule gets there.
    SetClass(2, 10, 100);
    entry = SetUpEntry<cEnemy>();
    e = entry;
    e.Generate(0, 0, 1, 0, entry);
    e.SetLevel(2, 0, 0, 0);
    EXPECT_EQ(10, e.m_Param[4].m_nValue);
    // With the third argument 1, the maximum level takes the final value 100, and parameter 0's
    // current value follows.
    e.SetLevel(2, 0, 1, 0);
    EXPECT_EQ(100, e.m_Param[4].m_nValue);
    EXPECT_EQ(100, e.m_Param[0].m_nNow);
}

TEST_F(CharaStatus, ALevelFromAFileIsTakenWithinOneAndTheMaximumLevel)
{
    SetClass(10, 10, 100);
    cEnemy entry = SetUpEntry<cEnemy>();
    const struct {
        int level, exp;          // as stored
        int shown, left, value;  // level, experience and parameter 4 after
    } cases[] = {
        {INT_MIN, 0, 1, 0, 10}, {-3, 50, 1, 50, 10},      {0, 0, 1, 0, 10},
        {1, 30, 1, 30, 10},     {4, 30, 4, 30, 40},       {10, 0, 10, 0, 100},
        {11, 0, 10, 0, 100},    {INT_MAX, 0, 10, 0, 100}, {9, INT_MAX, 10, 0, 100},
    };
    // The level is clamped to 1 through 10 and the experience is normally kept. The last case,
    // level 9 with experience INT_MAX, ends at the maximum level 10 with experience 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " exp " << c.exp);
        cEnemy e = entry;
        e.Generate(0, 0, 0, 0, entry);
        e.SetLevel(c.level, c.exp, 0, 0);
        EXPECT_EQ(c.shown, e.m_nLevel);
        EXPECT_EQ(c.left, e.m_nExp);
        EXPECT_EQ(c.value, e.m_Param[4].m_nValue);
    }
}

TEST_F(CharaStatus, NegativeGrowthRoundsTowardMinusInfinity)
{
    cEnemy e = SetUpEntry<cEnemy>();
    e.InitGrowthRest(0, 0);  // an enemy always starts at 50
    // Each planned value is added to the starting remainder of 50 to give g.
    e.m_GrowthTable[2][1] = -150;  // g = -100
    e.m_GrowthTable[3][1] = -80;   // g = -30
    e.m_GrowthTable[4][1] = 0;     // g = 50
    for (int i = 0; i < 9; ++i) e.m_Param[i].m_nValue = 10;
    e.m_nLevel = 1;
    e.m_nExp = 100;
    e.LevelUp(0);
    // The value changes by g / 100 rounded down and the remainder keeps the difference. For -100
    // that is a change of -1 and a remainder of 0. For -30 it is -1 and a remainder of 70. For 50
    // it is 0 and a remainder of 50.
    EXPECT_EQ(9, e.m_Param[2].m_nValue);
    EXPECT_EQ(0, e.m_nGrowthRest[2]);
    EXPECT_EQ(9, e.m_Param[3].m_nValue);
    EXPECT_EQ(70, e.m_nGrowthRest[3]);
    EXPECT_EQ(10, e.m_Param[4].m_nValue);
    EXPECT_EQ(50, e.m_nGrowthRest[4]);
}

TEST_F(CharaStatus, GrowthRemaindersAreDrawnOnlyForAFriendWithRandomGrowth)
{
    cFriend f = SetUpEntry<cFriend>();
    f.m_bRandomGrowth = 1;
    SetRandomSequence({0, 91, 95, 3, 90, 181, 1, 2, 45});
    f.InitGrowthRest(0, 0);
    // The expected seeds are the draws taken modulo 91: 95 gives 4 and 181 gives 90.
    const int seeds[9] = {0, 0, 4, 3, 90, 90, 1, 2, 45};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(seeds[i], f.m_nGrowthSeed[i]);
        EXPECT_EQ(seeds[i], f.m_nGrowthRest[i]);
        f.m_nGrowthRest[i] = 0;
    }
    f.InitGrowthRest(0, 1);  // keep: back to the stored seeds, no draw
    EXPECT_EQ(9, RandomDrawCount());
    EXPECT_EQ(4, f.m_nGrowthRest[2]);

    cEnemy e = SetUpEntry<cEnemy>();
    e.m_bRandomGrowth = 1;
    e.InitGrowthRest(0, 0);
    f.m_bRandomGrowth = 0;
    f.InitGrowthRest(0, 0);
    // Neither the enemy with random growth nor the friend without it draws anything. Both start
    // from 50.
    EXPECT_EQ(9, RandomDrawCount());
    EXPECT_EQ(50, e.m_nGrowthSeed[5]);
    EXPECT_EQ(50, f.m_nGrowthRest[5]);
}

// Only 攻撃 grows: the whole total goes to it, unit by unit, then each
// hundredth is scattered over the levels above 1.
TEST_F(CharaStatus, RandomGrowthDistributesTheTotalByUnitAndScatters)
{
    SetClass(3, 10, 0);
    // Only parameter 2 has a final value above its initial 10.
    g_ClassList[1].m_nFinalParam[2] = 20;
    g_System.m_nGrowthSumMin = g_System.m_nGrowthSumMax = 10;
    g_System.m_nGrowthUnit = 4;
    cEnemy entry = SetUpEntry<cEnemy>();
    cEnemy e = entry;
    // total, then parameters 5 (does not grow), 2, 2, 2 (the last unit is the 2 left)
    SetRandomSequence({7, 5, 2, 2, 2});
    // The total 10 is split into units of 4, 4 and 2. Each unit takes a parameter draw, and the
    // draw of 5 is rejected. Each of the 1000 hundredths then takes one draw to pick a level above
    // 1.
    e.Generate(1, 0, 0, 0, entry);
    EXPECT_EQ(10, e.m_nRandomGrowthTotal);
    EXPECT_EQ(1 + 4 + 1000, RandomDrawCount());
    EXPECT_EQ(1000, Sum(e.m_RandomGrowthTable[2]));
    EXPECT_EQ(0, e.m_RandomGrowthTable[2][0]);
    for (int i : {0, 1, 3, 4, 5, 6, 7, 8}) EXPECT_EQ(0, Sum(e.m_RandomGrowthTable[i])) << i;

    // A range whose maximum lies below its minimum is the minimum alone.
    g_System.m_nGrowthSumMin = 4;
    g_System.m_nGrowthSumMax = 1;
    g_System.m_bGrowthScoutCap = 0;
    SetRandomSequence({2});
    e.Generate(1, 0, 0, 0, entry);
    EXPECT_EQ(4, e.m_nRandomGrowthTotal);
    // With the reversed range the total is 4 without a draw. The single extra draw picks the
    // parameter for the one unit, and 400 scatter draws follow.
    EXPECT_EQ(1 + 400, RandomDrawCount());
    EXPECT_EQ(400, Sum(e.m_RandomGrowthTable[2]));
}

TEST_F(CharaStatus, ScoutPowerAddsToTheTotalUpToTheCap)
{
    SetClass(3, 10, 20);
    g_System.m_nGrowthSumMin = 0;
    g_System.m_nGrowthSumMax = 10;
    // A unit this large makes the whole total a single unit.
    g_System.m_nGrowthUnit = 9999;
    g_System.m_bScoutPower = 1;
    g_System.m_dGrowthScout = 2.5;
    g_System.m_bGrowthScoutCap = 0;
    cEnemy entry = SetUpEntry<cEnemy>();
    cEnemy e = entry;
    SetRandomSequence({3});
    // The second argument of Generate is the scout count used by the scout power.
    e.Generate(1, 1, 0, 0, entry);
    EXPECT_EQ(5, e.m_nRandomGrowthTotal);  // 3 + 1 * 2.5, truncated
    g_System.m_bGrowthScoutCap = 1;
    SetRandomSequence({3});
    e.Generate(1, 4, 0, 0, entry);
    EXPECT_EQ(10, e.m_nRandomGrowthTotal);  // 13 capped
}

TEST_F(CharaStatus, RandomGrowthWithoutAnEligibleParameterDrawsNothing)
{
    g_System.m_nGrowthSumMin = g_System.m_nGrowthSumMax = 100;
    for (int i = 0; i < 9; ++i) g_System.m_dStatusRate[i] = 0;
    cEnemy entry = SetUpEntry<cEnemy>();
    cEnemy e = entry;
    SetRandomSequence({});
    e.Generate(1, 0, 0, 0, entry);
    // With every status rate at 0 no parameter can grow, so not even the total is drawn.
    EXPECT_EQ(0, e.m_nRandomGrowthTotal);
    EXPECT_EQ(0, RandomDrawCount());
    for (int i = 0; i < 9; ++i) EXPECT_EQ(0, Sum(e.m_RandomGrowthTable[i]));
}

TEST_F(CharaStatus, ApplyStatusRateScalesClassValuesAndClamps)
{
    SetClass(10, 999999, 0);
    cEnemy e;
    e.m_nClass = 1;
    e.m_nInitParam[1] = 200;  // own value: left alone unless bAll
    e.Normalize();
    e.SetupStatus(0);
    int rates[9] = {999999, 50, 50, 50, 50, 50, 50, 50, 50};
    // Parameter 0's class value of 999999 at 999999 percent is clamped to the fixture's maximum,
    // and its current value follows it.
    e.ApplyStatusRate(rates, 0);
    EXPECT_EQ(999999, e.m_Param[0].m_nValue);
    EXPECT_EQ(999999, e.m_Param[0].m_nNow);
    EXPECT_EQ(200, e.m_Param[1].m_nValue);
    EXPECT_EQ(500000, e.m_Param[2].m_nValue);  // 499999.5 rounds up
    e.ApplyStatusRate(rates, 1);
    // With the second argument 1, own values are scaled too: 200 at 50 percent gives 100.
    EXPECT_EQ(100, e.m_Param[1].m_nValue);
}

TEST_F(CharaStatus, NormalizeResetsIndicesAndShapesTables)
{
    cFriend f;
    f.m_nClass = 7;
    f.m_nPartyVar = -1;
    f.m_nCompatiType = 99;
    f.m_nLevel = 40;
    f.m_nCursor[0] = 3;
    f.m_nCursor[1] = 1;
    f.m_nCursor[2] = 0;
    f.m_nCursor[3] = 5;
    cLearnSkill bad;
    bad.m_nGroup = 1;
    f.m_LearnList.push_back(bad);
    bad.m_nGroup = 0;
    bad.m_nSkill = 6;
    f.m_LearnList.push_back(bad);
    bad.m_nSkill = 5;
    f.m_LearnList.push_back(bad);
    // Class 7 does not exist. The party variable -1 and compat type 99 are out of range. Level 40
    // exceeds the limit. Two cursors are out of range, and two learn entries point at group 1 or
    // skill 6, which do not exist.
    f.Normalize();
    // The repairs: the class falls back to 1 and the level to the class limit 10. Growth tables
    // get 10 entries, and the sense tables take the group and category counts. Out-of-range
    // cursors become 0 while cursor 1 stays. Only the learn entry for skill 5 survives.
    EXPECT_EQ(1, f.m_nClass);
    EXPECT_EQ(1, f.m_nPartyVar);
    EXPECT_EQ(0, f.m_nCompatiType);
    EXPECT_EQ(10, f.m_nLevel);
    EXPECT_EQ(10, f.m_GrowthTable[8].Count());
    EXPECT_EQ(1, f.m_Sense.Count());
    EXPECT_EQ(2, f.m_SenseBonus[0].Count());
    EXPECT_EQ(0, f.m_nCursor[0]);
    EXPECT_EQ(1, f.m_nCursor[1]);
    EXPECT_EQ(0, f.m_nCursor[3]);
    ASSERT_EQ(1, f.m_LearnList.Count());
    EXPECT_EQ(5, f.m_LearnList[0].m_nSkill);

    g_ClassList.clear();
    cFriend untouched = f;
    untouched.m_nClass = 9;
    // With no classes at all, the base Normalize leaves the class number as it is.
    untouched.cChara::Normalize();
    EXPECT_EQ(9, untouched.m_nClass);
}

}  // namespace t_model_chara_status_test
