/*
 * Tests the battle scene's action timing on the BattleProject fixture: how agility becomes a
 * per-step increment, where each side's actions fall in time mode and in simple mode, how
 * ShiftTime moves the clock along actions already done, and the hold on the defender that
 * NextActor keeps. Start repeats the battle's own set-up before each check, and RunToEnd drives
 * AdvanceTime to its end, recording who acted and when. Table-driven cases reuse the same two
 * combatants, so each case sets every system value it depends on.
 */
#include <vector>

#include "common/MesBox.h"
#include "tests/game/scenes/battle/battle_fixture.h"

namespace t_game_scenes_battle_action_time_test {

class ActionTime : public BattleProject {
protected:
    void SetUp() override
    {
        BattleProject::SetUp();
        // Equal agility gives both sides an increment of 100, as the first increment case shows,
        // so tests that never call SetAgility start from a balanced race.
        SetAgility(10, 10);
    }
    void SetAgility(int attacker, int defender)
    {
        // First is treated as the attacker and Second as the defender; RunToEnd reports them as 1
        // and 2.
        SetParam(First(), PARAM_AGI, attacker);
        SetParam(Second(), PARAM_AGI, defender);
    }
    // The battle's set-up of the time: values from the system, lists from time 0.
    void Start()
    {
        // Only TURNMODE_TIME takes the starting action values from the system; any other mode
        // starts both combatants at 0.
        const int time = g_System.m_nTurnMode == TURNMODE_TIME;
        First().m_nActValue = time ? g_System.m_nInitActVal[0] : 0;
        Second().m_nActValue = time ? g_System.m_nInitActVal[1] : 0;
        Scene().m_nTime = 0;
        // With equal agility this fills First with 10 and 20 and Second with 11 and 21.
        Scene().RebuildActionTimes(0);
    }
    static std::vector<int> Times(const cBattleChara& c)
    {
        std::vector<int> times;
        for (const cActTimeInfo& entry : c.m_ActTimes) times.push_back(entry.m_nTime);
        return times;
    }
    // Runs the battle to its end: (who, time) of every action.
    std::vector<std::pair<int, int>> RunToEnd()
    {
        std::vector<std::pair<int, int>> acts;
        // The cap of 1000 steps makes a battle that never ends fail the expectation instead of
        // hanging the test.
        for (int guard = 0; guard < 1000; ++guard) {
            const int r = Scene().AdvanceTime();
            // AdvanceTime returns 3 once time is over, 1 or 2 for the combatant who acts, and 0
            // for a step where nobody acts.
            if (r == 3) break;
            if (r != 0) acts.push_back({r, Scene().m_nTime});
            // Time mode rebuilds the lists after each step; simple mode lays them all out at
            // Start.
            if (g_System.m_nTurnMode == TURNMODE_TIME) Scene().RebuildActionTimes(0);
        }
        return acts;
    }
};

// The cases fit 200 × own ÷ (own + other), truncated, after adding m_nBaseAgi to each side and
// scaling each by its side's m_nAgiRate. For example, a rate of 150 on the attacker gives 15
// against 10, so 3000 ÷ 25 = 120, while 1 against 2 gives 66. When neither side is above 0, the
// result is 100.
TEST_F(ActionTime, IncrementShareOfTheCorrectedAgilities)
{
    const struct {
        const char* what;
        int own, other, base, attackerRate, defenderRate, attacker, want;
    } cases[] = {
        {"equal agility", 10, 10, 0, 100, 100, 1, 100},
        {"an opponent of 0", 10, 0, 0, 100, 100, 1, 200},
        {"against an opponent of 0 or more", 0, 10, 0, 100, 100, 1, 0},
        {"the base moves both", 5, -5, 5, 100, 100, 0, 200},
        {"the attacking side's correction", 10, 10, 0, 150, 100, 1, 120},
        {"seen from the intercepting side", 10, 10, 0, 150, 100, 0, 80},
        {"cut toward zero", 1, 2, 0, 100, 100, 1, 66},
        {"both 0", 0, 0, 0, 100, 100, 1, 100},
        {"both below 0", -5, -5, 0, 100, 100, 1, 100},
    };
    // Only First's agility and side flag change; the opponent's agility is passed straight in, so
    // Second is not used.
    for (const auto& c : cases) {
        g_System.m_nBaseAgi = c.base;
        g_System.m_nAgiRate[0] = c.attackerRate;
        g_System.m_nAgiRate[1] = c.defenderRate;
        SetParam(First(), PARAM_AGI, c.own);
        First().m_bAttacker = c.attacker;
        EXPECT_EQ(c.want, First().GetActionIncrement(c.other)) << c.what;
    }
}

TEST_F(ActionTime, EqualAgilityActsAtStepsTenAndEleven)
{
    Start();
    EXPECT_EQ((std::vector<int>{10, 20}), Times(First()));
    EXPECT_EQ((std::vector<int>{11, 21}), Times(Second()));
    const std::vector<std::pair<int, int>> acts = RunToEnd();
    EXPECT_EQ((std::vector<std::pair<int, int>>{{1, 10}, {2, 11}, {1, 20}, {2, 21}}), acts);
    EXPECT_EQ(30, Scene().m_nTime);
    for (const cBattleChara* c : {&First(), &Second()}) {
        ASSERT_EQ(2, c->m_ActTimes.Count());
        EXPECT_TRUE(c->m_ActTimes[0].m_bDone && c->m_ActTimes[1].m_bDone);
        EXPECT_EQ(1, c->m_bActed);
    }
    EXPECT_EQ(3, Scene().AdvanceTime()) << "time is over";

    // Land special 1 scales the battle length by its value in percent: 30 × 50 ÷ 100 = 15.
    g_LandList[LAND].m_nSpecial = 1;
    g_LandList[LAND].m_nSpecialValue = 50;
    Start();
    EXPECT_EQ(15, Scene().m_nTotalTime) << "the land's battle-time correction";
}

TEST_F(ActionTime, TheAttackerFirstOptionHoldsTheDefender)
{
    g_System.m_bDefenderWaits = 1;
    Start();
    // The defender's step-11 action is dropped because it would come before the attacker's first
    // action at 10 counts.
    EXPECT_EQ((std::vector<int>{21}), Times(Second())) << "it counts only once the attacker has acted";

    SetAgility(0, 10);
    g_System.m_nInitActVal[1] = 500;
    // The acted flag is cleared so that the hold applies from the very start.
    First().m_bActed = 0;
    Start();
    EXPECT_TRUE(RunToEnd().empty());
    EXPECT_EQ(500, Second().m_nActValue) << "an attacker that never acts holds the defender at its start";
    EXPECT_TRUE(Second().m_ActTimes.empty());
}

TEST_F(ActionTime, SimpleModeLaysOutTheWholeBattle)
{
    g_System.m_nTurnMode = TURNMODE_SIMPLE;
    // Each side gets m_nBaseActCount plus one action for each full m_nAgiPerAct its agility leads
    // by, none when that is 0, capped at m_nMaxActCount. For example, 25 against 10 at 10 per
    // action adds 1, and 90 against 10 would add 8 but is capped at 4. Order 0 alternates and lets
    // leftovers run on; order 1 puts all the attacker's actions first. m_nTotalTime is the last
    // slot plus one.
    const struct {
        const char* what;
        int order, a, b, agiA, agiD, perA, perB, maxA;
        std::vector<int> wantA, wantB;
        int wantTotal;
    } cases[] = {
        {"alternate 3 and 3", 0, 3, 3, 10, 10, 10, 10, 99, {1, 3, 5}, {2, 4, 6}, 7},
        {"consecutive 3 and 2", 1, 3, 2, 10, 10, 10, 10, 99, {1, 2, 3}, {4, 5}, 6},
        {"one more for 15 agility more", 0, 3, 2, 25, 10, 10, 10, 99, {1, 3, 5, 6}, {2, 4}, 7},
        {"the defender's own difference", 0, 1, 1, 10, 30, 10, 20, 99, {1}, {2, 3}, 4},
        {"a difference of 0 earns nothing", 0, 3, 2, 25, 10, 0, 10, 99, {1, 3, 5}, {2, 4}, 6},
        {"the upper limit", 1, 3, 1, 90, 10, 10, 10, 4, {1, 2, 3, 4}, {5}, 6},
    };
    for (const auto& c : cases) {
        g_System.m_nActOrder = c.order;
        g_System.m_nBaseActCount[0] = c.a;
        g_System.m_nBaseActCount[1] = c.b;
        g_System.m_nAgiPerAct[0] = c.perA;
        g_System.m_nAgiPerAct[1] = c.perB;
        g_System.m_nMaxActCount[0] = c.maxA;
        SetAgility(c.agiA, c.agiD);
        Start();
        EXPECT_EQ(c.wantA, Times(First())) << c.what;
        EXPECT_EQ(c.wantB, Times(Second())) << c.what;
        EXPECT_EQ(c.wantTotal, Scene().m_nTotalTime) << c.what;
    }

    g_System.m_nActOrder = 0;
    g_System.m_nBaseActCount[0] = g_System.m_nBaseActCount[1] = 3;
    SetAgility(10, 10);
    Start();
    const std::vector<std::pair<int, int>> acts = RunToEnd();
    EXPECT_EQ((std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {1, 3}, {2, 4}, {1, 5}, {2, 6}}), acts);
}

// The clock moves to an action of First, counted n from the one done at the current time (8) and
// clamped to 0 and m_nTotalTime: -1 lands on 5 and +1 on the pending 12. First's actions at or
// after the new time stop counting as done, and Second's entry at 6 is removed unless the new time
// is past it.
TEST_F(ActionTime, ShiftTimeMovesAlongTheActionsDone)
{
    const struct {
        const char* what;
        int n, wantTime;
        std::vector<int> wantLeft;
    } cases[] = {
        {"far back", -100, 0, {}},
        {"one action back", -1, 5, {2}},
        {"the same action", 0, 8, {2, 5}},
        {"onto the next pending one", 1, 12, {2, 5, 8}},
        {"far ahead", 1000000, 30, {2, 5, 8}},
    };
    for (const auto& c : cases) {
        First().m_ActTimes.clear();
        for (int t : {2, 5, 8}) First().m_ActTimes.push_back(cActTimeInfo(t, 1));
        First().m_ActTimes.push_back(cActTimeInfo(12, 0));
        Second().m_ActTimes.clear();
        Second().m_ActTimes.push_back(cActTimeInfo(6, 1));
        Scene().m_nTime = 8;
        Scene().m_nTotalTime = 30;
        Scene().ShiftTime(c.n, &First());
        EXPECT_EQ(c.wantTime, Scene().m_nTime) << c.what;
        std::vector<int> left;
        for (const cActTimeInfo& entry : First().m_ActTimes)
            if (entry.m_bDone) left.push_back(entry.m_nTime);
        EXPECT_EQ(c.wantLeft, left) << c.what;
        EXPECT_EQ(c.wantTime > 6 ? 1 : 0, Second().m_ActTimes.Count()) << c.what;
    }

    // At time 9 First has no action done, so the shift fails: the clock stays put and a single
    // message box shows the failure text.
    const int boxes = MesBoxCount();
    Scene().m_nTime = 9;
    Scene().ShiftTime(-1, &First());
    EXPECT_EQ(9, Scene().m_nTime) << "no action done now";
    EXPECT_EQ(boxes + 1, MesBoxCount());
    EXPECT_EQ("時間操作失敗！", LastMesBoxText());
}

TEST_F(ActionTime, TheLatchOutlivesTheBattle)
{
    Start();
    First().m_nActValue = 1000;
    EXPECT_EQ(1, Scene().NextActor());
    m_scene.reset(new cBattleScene);
    Scene().m_lpAttacker = &First();
    Scene().m_lpDefender = &Second();
    Second().m_nSide = 1;
    Second().m_nActValue = 1000;
    // The hold is not stored in the cBattleScene, so it survives the new scene for this one call;
    // the next call gives the defender its turn.
    EXPECT_EQ(0, Scene().NextActor()) << "the last battle's attacker still holds the defender";
    EXPECT_EQ(2, Scene().NextActor());
}

}  // namespace t_game_scenes_battle_action_time_test
