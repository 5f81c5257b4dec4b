// Stage events without a display: which pages run for a trigger and in what
// order, the turn and action ends, the simple actions, the start event's
// table and the reward of a clear. Pages record their runs through a test
// handler put in the place of EACT_NONE.
// Natively a page runs to its end at once on the calling thread; the
// Windows build runs it on the event thread, which the map program's tests
// drive with a window.
#ifndef _WIN32
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "game/GameGlobals.h"
#include "game/GameWindow.h"
#include "game/Party.h"
#include "game/SceneManager.h"
#include "game/scenes/map/MapEvents.h"
#include "game/scenes/shared/ArenaBattle.h"
#include "game/scenes/shared/ValueOps.h"
#include "model/Database.h"
#include "model/Event.h"
#include "model/Globals.h"
#include "model/PartyVariables.h"
#include "model/PtVal.h"
#include "model/TestPlay.h"
#include "tests/game/event_fixture.h"
#include "tests/game/scenes/map/map_fixture.h"

namespace t_game_scenes_map_map_events_test {

// The page tag of every recording action that ran.
std::vector<int> g_runs;

// The handler that stands in for EACT_NONE: it records the first int of the acting action and
// returns 1, as the actions that finish in one call do in these tests.
int Record(cMapScene* scene)
{
    g_runs.push_back(scene->m_lpAct->m_Ints.At(0));
    return 1;
}

// An action with no ints records tag 0 through Record, which the unknown-kinds test expects.
cEventAct Act(EACT_KIND kind, std::initializer_list<int> ints = {}) { return MakeEventAct(kind, ints); }

// A recording action with the page's tag.
cEventAct Tag(int tag) { return Act(EACT_NONE, {tag}); }

// g_runs is shared by the whole suite; SetUp clears it, and the tests clear it again between runs.
const std::vector<int>& Tags() { return g_runs; }

class MapEvents : public MapBoard {
protected:
    // Every test starts on a 3 by 6 board with Record routed from EACT_NONE. The frame rate is
    // fixed at 60, and the battle and the event thread's queue are reset so that nothing from an
    // earlier test carries over.
    void SetUp() override
    {
        MapBoard::SetUp();
        Board({"......", "......", "......"});
        Scene().m_EventActTable[EACT_NONE] = Record;
        g_runs.clear();
        g_SceneManager.m_nFrameRate = 60;
        g_ArenaBattle = cArenaBattle();
        g_EventThread.m_MsgList.clear();
    }
    void TearDown() override
    {
        g_ArenaBattle = cArenaBattle();
        g_EventThread.m_MsgList.clear();
        MapBoard::TearDown();
    }

    // The default pages of a new event are removed, so the page indices follow the order of the
    // AddPage calls. The reference moves if another event is pushed later.
    static cEvent& AddEvent()
    {
        g_Stage.m_Event.push_back(cEvent());
        cEvent& event = g_Stage.m_Event.back();
        event.m_Pages.clear();
        return event;
    }
    // A page of the trigger kind whose actions are given; by default one
    // recording action tagged with the page's number.
    static cEventPage& AddPage(cEvent& event, int timing, int chain, std::initializer_list<cEventAct> acts)
    {
        // timing is the trigger kind. A page with chain 1 runs straight after the page before it
        // within the same pass.
        event.m_Pages.push_back(cEventPage());
        cEventPage& page = event.m_Pages.back();
        page.m_eTiming = timing;
        page.m_bContinue = chain;
        for (const cEventAct& act : acts) page.m_Acts.push_back(act);
        return page;
    }
    // One event with a recording page for every trigger kind, tagged with
    // the kind; carried by the unit when one is given.
    static cEvent& AddRecorder(cChara* carrier)
    {
        cEvent& event = AddEvent();
        // The page index equals the trigger kind for kinds 0 to TRIGGER_STAGE_CLEAR, which is why
        // the tests address m_Pages.At(kind).
        for (int kind = 0; kind <= TRIGGER_STAGE_CLEAR; ++kind) AddPage(event, kind, 0, {Tag(kind)});
        if (carrier) carrier->m_lpCarriedEvent = &event;
        return event;
    }
    // The stage's events may move while pages are added: links to them are
    // made after the last one.
    static cEvent& EventAt(int i) { return g_Stage.m_Event.At(i); }

    KeepGlobal<cArenaBattle> m_keepBattle{g_ArenaBattle};
    KeepGlobal<cEvent> m_keepStartEvent{g_StartEvent};
    KeepGlobal<LIST_CLASS<cFriend>> m_keepAllies{g_EventAllies};
};

TEST_F(MapEvents, ChainedPagesRunInOnePassAndAnEventThatRanIsSkippedLater)
{
    cEvent& first = AddEvent();
    AddPage(first, TRIGGER_FRIEND_TURN_START, 0, {Tag(1)});
    AddPage(first, TRIGGER_FRIEND_TURN_START, 1, {Tag(2)});
    AddPage(first, TRIGGER_FRIEND_TURN_START, 0, {Tag(3)});  // no chain: not in this pass, nor a later one
    AddPage(first, TRIGGER_ENEMY_TURN_START, 1, {Tag(4)});   // another trigger
    cEvent& second = AddEvent();
    AddPage(second, TRIGGER_ENEMY_TURN_START, 0, {Tag(5)});
    AddPage(second, TRIGGER_FRIEND_TURN_START, 0, {Tag(6)});

    // Page 1 runs, page 2 runs through its chain, page 3 has no chain and ends event 0's pass, and
    // page 4 is another trigger. Event 1 then runs page 6. The result is 0 because no page asks
    // for an end.
    EXPECT_EQ(0, Scene().RunTrigger(nullptr, TRIGGER_FRIEND_TURN_START));
    EXPECT_EQ((std::vector<int>{1, 2, 6}), Tags());
    EXPECT_EQ(1, EventAt(0).m_bDone);
    EXPECT_EQ(1, EventAt(1).m_bDone);

    // A new trigger run clears the ran flags.
    g_runs.clear();
    Scene().RunTrigger(nullptr, TRIGGER_FRIEND_TURN_START);
    EXPECT_EQ((std::vector<int>{1, 2, 6}), Tags());
}

TEST_F(MapEvents, SpecialCommandPagesRunOnlyAsTheChosenPageAndItsChainedSuccessors)
{
    cEvent& event = AddEvent();
    AddPage(event, TRIGGER_FRIEND_SPECIAL, 0, {Tag(1)});
    AddPage(event, TRIGGER_FRIEND_SPECIAL, 0, {Tag(2)});
    AddPage(event, TRIGGER_FRIEND_SPECIAL, 1, {Tag(3)});
    AddPage(event, TRIGGER_FRIEND_SPECIAL, 1, {Tag(4)});
    cChara* unit = Put(Friend(), 0, 0);

    // With no chosen page nothing runs, even though four pages match the trigger.
    Scene().m_lpSpecialPage = nullptr;
    Scene().RunTrigger(unit, TRIGGER_FRIEND_SPECIAL);
    EXPECT_TRUE(g_runs.empty()) << "no special command chosen";

    // The chosen page 1 runs, then its chained pages 2 and 3. Page 0 never runs, and the scene's
    // special page ends on the last one.
    Scene().m_lpSpecialPage = &EventAt(0).m_Pages.At(1);
    Scene().RunTrigger(unit, TRIGGER_FRIEND_SPECIAL);
    EXPECT_EQ((std::vector<int>{2, 3, 4}), Tags());
    EXPECT_EQ(&EventAt(0).m_Pages.At(3), Scene().m_lpSpecialPage) << "each chained page became it in turn";
}

TEST_F(MapEvents, HolderTriggersRunOnlyTheEventTheUnitCarries)
{
    cChara* carrier = Put(Friend(), 1, 1);
    cChara* other = Put(Friend(), 2, 1);
    cChara* bare = Put(Friend(), 3, 1);
    AddEvent();
    AddEvent();
    AddPage(EventAt(0), TRIGGER_HOLDER_ACTION_END, 0, {Tag(1)});
    AddPage(EventAt(1), TRIGGER_HOLDER_ACTION_END, 0, {Tag(2)});
    carrier->m_lpCarriedEvent = &EventAt(0);
    other->m_lpCarriedEvent = &EventAt(1);

    // Only event 0, the one the carrier holds, runs. A unit without an event, or no unit at all,
    // runs nothing.
    Scene().RunTrigger(carrier, TRIGGER_HOLDER_ACTION_END);
    EXPECT_EQ((std::vector<int>{1}), Tags());
    g_runs.clear();
    Scene().RunTrigger(bare, TRIGGER_HOLDER_ACTION_END);
    Scene().RunTrigger(nullptr, TRIGGER_HOLDER_ACTION_END);
    EXPECT_TRUE(g_runs.empty());

    // The battle holder triggers look at both combatants.
    AddPage(EventAt(1), TRIGGER_HOLDER_BATTLE_END, 0, {Tag(3)});
    cEnemy enemy;
    g_ArenaBattle.m_lpAFriend = bare;
    g_ArenaBattle.m_lpBEnemy = &enemy;
    Scene().RunTrigger(bare, TRIGGER_HOLDER_BATTLE_END);
    EXPECT_TRUE(g_runs.empty()) << "neither combatant carries an event";
    // The unit passed stays bare, yet event 1 runs once its holder is the friend combatant.
    g_ArenaBattle.m_lpAFriend = other;
    Scene().RunTrigger(bare, TRIGGER_HOLDER_BATTLE_END);
    EXPECT_EQ((std::vector<int>{3}), Tags());
}

TEST_F(MapEvents, AnEndRequestSkipsTheRestOfItsEventButLaterEventsAreExamined)
{
    cEvent& first = AddEvent();
    AddPage(first, TRIGGER_TURN_START, 0, {Tag(1), Act(EACT_GAMEOVER), Tag(99)});
    AddPage(first, TRIGGER_TURN_START, 1, {Tag(2)});
    cEvent& second = AddEvent();
    AddPage(second, TRIGGER_TURN_START, 0, {Tag(3)});

    // Tag 99 never runs, and page 2, though chained, is skipped. Event 1 is still examined and
    // records 3.
    EXPECT_EQ(1, Scene().RunEvents(nullptr, TRIGGER_TURN_START));
    EXPECT_EQ((std::vector<int>{1, 3}), Tags());
    EXPECT_EQ(END_GAME_OVER, Scene().m_nEndRequest);

    // Through the trigger, the request chooses the next phase.
    const struct {
        EACT_KIND act;
        int kind, want, state, nextScene;
    } cases[] = {
        {EACT_STAGECLEAR, TRIGGER_TURN_START, END_CLEAR, MAPPHASE_STAGE_CLEAR, SCENE_TITLE},
        {EACT_STAGECLEAR, TRIGGER_STAGE_CLEAR, END_CLEAR, -7, SCENE_TITLE},  // the clear phase runs it
        {EACT_GAMEOVER, TRIGGER_STAGE_CLEAR, END_GAME_OVER, MAPPHASE_GAME_OVER, SCENE_TITLE},
        {EACT_RETURN, TRIGGER_STAGE_START, END_TURN_BACK, MAPPHASE_FADEOUT, SCENE_WORLDMAP},
        {EACT_NONE, TRIGGER_STAGE_CLEAR, END_CLEAR, -7, SCENE_TITLE},  // a clear with nothing against it
        {EACT_NONE, TRIGGER_TURN_START, END_NONE, -7, SCENE_TITLE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.act << " in trigger " << c.kind);
        g_Stage.m_Event.clear();
        AddPage(AddEvent(), c.kind, 0, {Act(c.act, {0})});
        Scene().m_nEndRequest = END_NONE;
        // -7 and SCENE_TITLE are markers that show when the trigger leaves the phase or the next
        // scene alone.
        Scene().m_nState = -7;
        g_SceneManager.m_nNextScene = SCENE_TITLE;
        EXPECT_EQ(c.want, Scene().RunTrigger(nullptr, c.kind));
        EXPECT_EQ(c.state, Scene().m_nState);
        EXPECT_EQ(c.nextScene, g_SceneManager.m_nNextScene);
    }
}

TEST_F(MapEvents, TurnEndsRunTheirTriggersInOrderAndTheTurnAdvancesOnlyAfterAnEnemyTurnThatGoesOn)
{
    const struct {
        int side;
        bool endsFirst;
        std::vector<int> kinds;
        int turn;
    } cases[] = {
        {0, false, {TRIGGER_FRIEND_TURN_END, TRIGGER_TURN_END}, 3},
        {0, true, {TRIGGER_FRIEND_TURN_END}, 3},
        {1, false, {TRIGGER_ENEMY_TURN_END, TRIGGER_TURN_END}, 4},
        {1, true, {TRIGGER_ENEMY_TURN_END}, 3},
    };
    // A friend end runs the friend-turn-end and turn-end triggers and keeps turn 3. An enemy end
    // advances to turn 4 and writes "4" into TEXTVAL_TURN. A stage clear in the first trigger
    // stops the second, keeps turn 3 and returns 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << c.side << (c.endsFirst ? ", first trigger ends" : ""));
        g_Stage.m_Event.clear();
        cEvent& event = AddRecorder(nullptr);
        // The page at index kinds[0] is the recorder page for that side's turn-end trigger.
        if (c.endsFirst) event.m_Pages.At(c.kinds[0]).m_Acts.push_back(Act(EACT_STAGECLEAR));
        g_runs.clear();
        Scene().m_nTurn = 3;
        Scene().m_nEndRequest = END_NONE;
        g_Party.m_TextVal.At(TEXTVAL_TURN) = "3";
        EXPECT_EQ(c.endsFirst ? 1 : 0, Scene().EndSideTurn(c.side));
        EXPECT_EQ(c.kinds, Tags());
        EXPECT_EQ(c.turn, Scene().m_nTurn);
        EXPECT_EQ(std::to_string(c.turn), g_Party.m_TextVal.At(TEXTVAL_TURN));
        EXPECT_EQ(c.side == 0 ? 0 : 1, Scene().m_bFriendTurn);
    }
}

TEST_F(MapEvents, ActionEndsAndBattleEndsRunTheirTriggersInOrder)
{
    cChara* unit = Put(Friend(), 1, 1);
    unit->m_strName = "Ash";
    cChara* enemy = Put(Enemy(), 2, 1);
    enemy->m_strName = "Orc";
    AddRecorder(nullptr);
    AddRecorder(nullptr);
    unit->m_lpCarriedEvent = &EventAt(1);

    // Each plain kind runs once in each of the two recorders; the holder kind runs only in event
    // 1, which the unit carries.
    EXPECT_EQ(0, Scene().EndUnitAction(unit));
    // Both events run for the plain kinds, only the carried one for 15.
    EXPECT_EQ((std::vector<int>{TRIGGER_FRIEND_ACTION_END, TRIGGER_FRIEND_ACTION_END, TRIGGER_ACTION_END,
                                TRIGGER_ACTION_END, TRIGGER_HOLDER_ACTION_END}),
              Tags());
    EXPECT_EQ(1, unit->Acted());
    EXPECT_EQ("Ash", g_Party.m_TextVal.At(TEXTVAL_ACTCHARA));
    g_runs.clear();
    EXPECT_EQ(0, Scene().EndUnitAction(enemy));
    EXPECT_EQ((std::vector<int>{TRIGGER_ENEMY_ACTION_END, TRIGGER_ENEMY_ACTION_END, TRIGGER_ACTION_END,
                                TRIGGER_ACTION_END}),
              Tags())
        << "the enemy carries none";

    // After a battle: by who fell.
    g_System.m_bLeader = 1;
    g_ArenaBattle.m_lpAFriend = unit;
    g_ArenaBattle.m_lpBEnemy = enemy;
    Scene().m_lpActive = unit;
    // Each plain kind below appears twice, once per recorder; the kinds that appear once come from
    // the carried event alone. When the leader falls, 14 runs before 13.
    const struct {
        int partyFell, enemyFell, leader;
        std::vector<int> kinds;
    } cases[] = {
        {0, 0, 0, {11, 11, 18}},
        {0, 1, 0, {11, 11, 18, 12, 12, 19}},
        {1, 0, 0, {11, 11, 18, 13, 13, 20}},
        {1, 0, 1, {11, 11, 18, 14, 14, 13, 13, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.partyFell << c.enemyFell << c.leader);
        unit->m_bDefeated = c.partyFell;
        unit->m_bLeader = c.leader;
        enemy->m_bDefeated = c.enemyFell;
        g_runs.clear();
        EXPECT_EQ(0, Scene().RunAfterBattleTriggers());
        EXPECT_EQ(c.kinds, Tags());
    }
    // The first that ends the stage stops the list (its later events are
    // still examined).
    EventAt(0).m_Pages.At(TRIGGER_BATTLE_END).m_Acts.push_back(Act(EACT_GAMEOVER));
    g_runs.clear();
    // Event 0 records 11 and then asks for a game over, event 1 still records 11, and nothing runs
    // after that.
    EXPECT_EQ(END_GAME_OVER, Scene().RunAfterBattleTriggers());
    EXPECT_EQ((std::vector<int>{11, 11}), Tags());
    EXPECT_EQ(MAPPHASE_GAME_OVER, Scene().m_nState);
}

TEST_F(MapEvents, BattleHandOffNamesTheSidesAndLeavesForTheBattleUnlessAnEventEndsTheStage)
{
    cChara* unit = Put(Friend(), 1, 1);
    unit->m_strName = "Ash";
    cChara* enemy = Put(Enemy(), 2, 1);
    enemy->m_strName = "Orc";
    AddRecorder(nullptr);
    // Whichever side acts, the friend text names Ash and the enemy text names Orc. Only one
    // recorder exists here, so the battle-start tag appears once.
    for (cChara* active : {unit, enemy}) {
        Scene().m_lpActive = active;
        Scene().m_lpTarget = active == unit ? enemy : unit;
        Scene().m_nState = MAPPHASE_BATTLE_START;
        g_runs.clear();
        Scene().BattleStartPhase();
        EXPECT_EQ("Ash", g_Party.m_TextVal.At(TEXTVAL_BTLFRIEND));
        EXPECT_EQ("Orc", g_Party.m_TextVal.At(TEXTVAL_BTLENEMY));
        EXPECT_EQ((std::vector<int>{TRIGGER_BATTLE_START}), Tags()) << "17 only for a carried event";
        EXPECT_EQ(MAPPHASE_FADEOUT, Scene().m_nState);
        EXPECT_EQ(SCENE_BATTLE, g_SceneManager.m_nNextScene);
    }
    // The game-over page stops the hand-off: the phase becomes game over, and the next scene keeps
    // the SCENE_MAP marker.
    EventAt(0).m_Pages.At(TRIGGER_BATTLE_START).m_Acts.push_back(Act(EACT_GAMEOVER));
    Scene().m_nState = MAPPHASE_BATTLE_START;
    g_SceneManager.m_nNextScene = SCENE_MAP;
    Scene().BattleStartPhase();
    EXPECT_EQ(MAPPHASE_GAME_OVER, Scene().m_nState);
    EXPECT_EQ(SCENE_MAP, g_SceneManager.m_nNextScene);
}

TEST_F(MapEvents, WaitDrawsItsTenthsOfASecondAtAnyFrameRate)
{
    const struct {
        int rate, tenths, draws;
    } cases[] = {{60, 10, 60}, {30, 10, 30}, {20, 3, 6}, {60, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tenths << " tenths at " << c.rate);
        g_SceneManager.m_nFrameRate = c.rate;
        cEventAct wait = Act(EACT_WAIT, {c.tenths});
        Scene().m_lpAct = &wait;
        Scene().m_nSubState = 0;
        int draws = 0;
        while (!cMapScene::ActWait(&Scene()) && draws <= 1000) ++draws;
        EXPECT_EQ(c.draws, draws);
    }
}

TEST_F(MapEvents, VariableActionsWriteTheirTextsAndMusicChangesAskForTheStageMusic)
{
    const int var = 500;  // no party variable lives there
    g_Party.m_CommonVal.At(var) = 5;
    const struct {
        int op, operand, after;
        const char* change;
    } cases[] = {
        {VALUE_OP_SET, 5, 5, "0"},
        {VALUE_OP_ADD, 3, 8, "3"},
        {VALUE_OP_MUL, 1000000, 999999, "999991"},
        {VALUE_OP_DIV, 0, 999999, "0"},
    };
    for (const auto& c : cases) {
        const int before = g_Party.m_CommonVal.At(var);
        DoCommonVariableOperation(Act(EACT_CREASEGVAL, {var, c.op, c.operand}));
        EXPECT_EQ(c.after, g_Party.m_CommonVal.At(var));
        EXPECT_EQ(std::to_string(before), g_Party.m_TextVal.At(TEXTVAL_BEFORE));
        EXPECT_EQ(c.change, g_Party.m_TextVal.At(TEXTVAL_CHANGE));
        EXPECT_EQ(std::to_string(c.after), g_Party.m_TextVal.At(TEXTVAL_AFTER));
    }

    // The event's own variable, and its page's graphic.
    cEvent& event = AddEvent();
    // The event's own value goes from 2 to 2 - 5 = -3, and the page's graphic becomes 12.
    AddPage(event, TRIGGER_TURN_START, 0, {Act(EACT_CREASEEVENTVAL, {VALUE_OP_SUB, 5}), Act(EACT_CHANGEEVENTPIC, {12})});
    event.m_nSpare = 2;
    Scene().RunTrigger(nullptr, TRIGGER_TURN_START);
    EXPECT_EQ(-3, EventAt(0).m_nSpare);
    EXPECT_EQ(12, EventAt(0).m_Pages.At(0).m_nGraphic);

    // Music: the stage entry asks for the stage music, another only changes
    // the list.
    g_Party.m_SceneBgm.assign(SCENE_BGM_COUNT, 0);
    // A battle music change only updates the list and sends no message. A stage music change also
    // clears m_byStageMusic and queues a single EVREQ_STAGE_BGM.
    cEventAct battle = Act(EACT_CHANGEBGM, {BGM_KIND_BATTLE, 4, 0});
    Scene().m_lpAct = &battle;
    EXPECT_EQ(1, cMapScene::ActChangeBgm(&Scene()));
    EXPECT_EQ(4, g_Party.m_SceneBgm.At(BGM_KIND_BATTLE));
    EXPECT_TRUE(g_EventThread.m_MsgList.empty());
    cEventAct stage = Act(EACT_CHANGEBGM, {BGM_KIND_STAGE, 6, 0});
    Scene().m_lpAct = &stage;
    Scene().m_byStageMusic = 1;
    cMapScene::ActChangeBgm(&Scene());
    EXPECT_EQ(6, g_Party.m_SceneBgm.At(BGM_KIND_STAGE));
    EXPECT_EQ(0, Scene().m_byStageMusic);
    ASSERT_EQ(1u, g_EventThread.m_MsgList.size());
    EXPECT_EQ(EVREQ_STAGE_BGM, g_EventThread.m_MsgList.front().nKind);
}

TEST_F(MapEvents, TurnBackWorksOnlyBeforeTheStageAndUnknownKindsDoNothing)
{
    cEvent& event = AddEvent();
    // Kinds 99 and -1 each record tag 0 through the EACT_NONE handler. EACT_RETURN outside the
    // stage start does nothing, so Tag(1) still runs and no return is pending.
    AddPage(event, TRIGGER_TURN_START, 0, {Act((EACT_KIND)99, {}), Act((EACT_KIND)-1, {}), Act(EACT_RETURN), Tag(1)});
    AddPage(event, TRIGGER_STAGE_START, 0, {Act(EACT_RETURN), Tag(2)});
    g_bTestPlayMode = 0;
    g_Party.m_bReturnPending = 0;
    EXPECT_EQ(0, Scene().RunTrigger(nullptr, TRIGGER_TURN_START));
    EXPECT_EQ((std::vector<int>{0, 0, 1}), Tags()) << "kinds outside the table reach EACT_NONE's handler";
    EXPECT_EQ(0, g_Party.m_bReturnPending);

    g_runs.clear();
    // At the stage start, EACT_RETURN ends the page before Tag(2), sets the pending return and
    // returns END_TURN_BACK.
    EXPECT_EQ(END_TURN_BACK, Scene().RunTrigger(nullptr, TRIGGER_STAGE_START));
    EXPECT_TRUE(g_runs.empty()) << "the page ends at the request";
    EXPECT_EQ(1, g_Party.m_bReturnPending);
}

TEST_F(MapEvents, StartEventRunsItsFirstPageThroughItsOwnTable)
{
    g_StartEvent = cEvent();
    cEventPage& page = g_StartEvent.m_Pages.At(0);
    page.m_Acts.clear();
    for (const cEventAct& act : {Act(EACT_CREASEGVAL, {500, VALUE_OP_SET, 42}), Act(EACT_WAIT, {10}),
                                 Act((EACT_KIND)400, {}), Act(EACT_CHANGEBGM, {BGM_KIND_WORLDMAP, 7})})
        page.m_Acts.push_back(act);
    int calls = 0;
    // Each start-event action must report done on its first call: the wait has no entry in the
    // start table, and kind 400 is skipped.
    for (const cEventAct& act : page.m_Acts)
        while (!RunStartEventAct(act) && ++calls < 10) {
        }
    EXPECT_EQ(0, calls) << "every entry completes at once; kinds without one are skipped";
    EXPECT_EQ(42, g_Party.m_CommonVal.At(500));
    EXPECT_EQ("42", g_Party.m_TextVal.At(TEXTVAL_AFTER));
    EXPECT_EQ(7, g_Party.m_SceneBgm.At(BGM_KIND_WORLDMAP));
    int filled = 0;
    for (START_EVENT_ACT_FUNC entry : g_StartEventActTable) filled += entry != nullptr;
    EXPECT_GE(filled, 2);
    EXPECT_EQ(nullptr, g_StartEventActTable[EACT_WAIT]);
}

TEST(StageReward, DecreasesByTurnNeverBelowZeroAndScalesAReplay)
{
    const struct {
        int base, decrease, percent, turn, cleared, rate, want;
    } cases[] = {
        {1000, 10, 0, 1, 0, 50, 1000},
        {1000, 10, 0, 5, 0, 50, 960},
        {1000, 10, 1, 5, 0, 50, 600},
        {1000, 10, 1, 5, 1, 50, 300},
        {1000, 10, 0, 5, 1, 25, 240},
        {1000, 10, 1, 12, 0, 50, 0},
        {1000, 10, 0, 1, 1, 33, 330},
        {999999, 999999, 0, 100000, 0, 100, 0},  // the product does not wrap
        {999999, -999999, 0, 3000, 0, 100, 2147483647},
    };
    // The decrease counts the turns after the first: 1000 - 10 x 4 = 960, or 10% x 4 = 40% for
    // 600. A replay scales the result by the rate, so 960 x 25% = 240. A cut beyond the base gives
    // 0. A negative cut stops at 2147483647.
    for (const auto& c : cases)
        EXPECT_EQ(c.want, CalcStageReward(c.base, c.decrease, c.percent, c.turn, c.cleared, c.rate))
            << c.base << " - " << c.decrease << (c.percent ? "%" : "") << " x (" << c.turn << " - 1)";
}

TEST_F(MapEvents, ClearPaysTheRewardAndTakesOnlyLivingJoiningAllies)
{
    ASSERT_GT(g_Database.m_PtValList.Count(), 1);
    // 100 - 10 x (3 - 1) gives 80, added to party variable 1.
    g_Stage.m_nRewardVal = 1;
    g_Stage.m_nReward = 100;
    g_Stage.m_nRewardTurnCut = 10;
    g_Stage.m_bRewardTurnPercent = 0;
    Scene().m_nTurn = 3;
    Scene().m_nStageCleared = 0;
    const int before = GetPartyVariable(1);
    const struct {
        int join, fallen;
        const char* name;
    } allies[] = {{1, 0, "Joins"}, {1, 1, "Fell"}, {0, 0, "Leaves"}};
    g_EventAllies.clear();
    for (const auto& a : allies) {
        cFriend ally;
        ally.m_strName = a.name;
        ally.m_bEventAlly = 1;
        ally.m_bJoinsAfterStage = a.join;
        ally.m_bDefeated = a.fallen;
        g_EventAllies.push_back(ally);
    }
    Scene().PayStageClear();
    EXPECT_EQ(80, Scene().m_nReward);
    EXPECT_EQ(before + 80, GetPartyVariable(1)) << "within the variable's bounds";
    std::vector<std::string> joined;
    // Only roster entries with a class count: the ally that joins and did not fall is added, while
    // the fallen ally and the one that leaves are not.
    for (const cFriend& member : g_Roster)
        if (member.m_nClass != 0) joined.push_back(member.m_strName);
    EXPECT_EQ(std::vector<std::string>{"Joins"}, joined);
}

}  // namespace t_game_scenes_map_map_events_test

#endif
