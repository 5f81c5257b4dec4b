// The map scene around its board: event-page conditions, unit selection,
// the stage's enemies, the retry backups, the blinking marks and the
// background scroll.
#include <gtest/gtest.h>

#include <cstdio>
#include <type_traits>

#include "common/MesBox.h"
#include "game/scenes/shared/BackScroll.h"
#include "model/Event.h"
#include "model/PartyVariables.h"
#include "model/PutEnemy.h"
#include "model/WorldEvent.h"
#include "tests/TestFiles.h"
#include "tests/game/scenes/map/map_fixture.h"

// Each case records the turns on which CheckPageCondition holds. A turn A step of 0 holds on that
// turn only, 1 from that turn on, and 4 on every fourth turn from it (3, 7, 11). Turns A and B
// together hold where both do, which leaves 7 and 11. Values without their flag are ignored.
TEST_F(MapBoard, PageConditions)
{
    // A plain function pointer, to which the capture-free lambdas below convert.
    struct Case {
        const char* name;
        void (*set)(cEventPage&);
        std::vector<int> holdsOn;  // the turns 1-12 on which the page may appear
    };
    const Case cases[] = {
        {"none", [](cEventPage&) {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"turn A = 3", [](cEventPage& p) { p.m_bTurnCondA = 1, p.m_nTurnA = 3, p.m_nTurnAStep = 0; }, {3}},
        {"turn A 3 +", [](cEventPage& p) { p.m_bTurnCondA = 1, p.m_nTurnA = 3, p.m_nTurnAStep = 1; },
         {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"turn A 3 of every 4", [](cEventPage& p) { p.m_bTurnCondA = 1, p.m_nTurnA = 3, p.m_nTurnAStep = 4; },
         {3, 7, 11}},
        {"turn A switched off", [](cEventPage& p) { p.m_nTurnA = 3, p.m_nTurnAStep = 0; },
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"turn B 2 to 4", [](cEventPage& p) { p.m_bTurnCondB = 1, p.m_nTurnBFrom = 2, p.m_nTurnBTo = 4; }, {2, 3, 4}},
        {"turns A and B", [](cEventPage& p) {
             p.m_bTurnCondA = 1, p.m_nTurnA = 3, p.m_nTurnAStep = 4;
             p.m_bTurnCondB = 1, p.m_nTurnBFrom = 5, p.m_nTurnBTo = 12;
         }, {7, 11}},
        {"event variable >= 2 (it is 2)", [](cEventPage& p) { p.m_bEventValCond = 1, p.m_nEventVal = 2, p.m_eEventValCmp = 2; },
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"event variable = 5", [](cEventPage& p) { p.m_bEventValCond = 1, p.m_nEventVal = 5, p.m_eEventValCmp = 0; }, {}},
        {"common variable 7 = 40 (it is 40)", [](cEventPage& p) { p.m_nGVal = 7, p.m_nGValValue = 40, p.m_eGValCmp = 0; },
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"common variable 7 < 40", [](cEventPage& p) { p.m_nGVal = 7, p.m_nGValValue = 40, p.m_eGValCmp = 5; }, {}},
        {"first try only", [](cEventPage& p) { p.m_bFirstTryOnly = 1; }, {}},
    };
    // The event variable the pages compare is taken from m_nSpare, so '>= 2' holds and '= 5' never
    // does.
    cEvent event;
    event.m_nSpare = 2;
    // The common-variable cases set no flag, yet '< 40' holds on no turn, so variable 7 is tested
    // anyway.
    g_Party.m_CommonVal.At(7) = 40;
    // The stage came from a page with stage number 0: it counts as cleared.
    g_Party.m_nStageNo = 0;
    NewScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cEventPage page;
        c.set(page);
        std::vector<int> holds;
        for (int turn = 1; turn <= 12; ++turn) {
            Scene().m_nTurn = turn;
            if (Scene().CheckPageCondition(&page, &event)) holds.push_back(turn);
        }
        EXPECT_EQ(c.holdsOn, holds);
    }

    // A numbered stage not cleared yet shows its first-try pages; the
    // active page is the first that holds.
    g_Party.m_nStageNo = 5;
    g_Party.m_ClearFlag.At(5) = 0;
    NewScene();
    event.m_Pages.Resize(3);
    event.m_Pages[0].m_bTurnCondA = 1;
    event.m_Pages[0].m_nTurnA = 2;
    event.m_Pages[1].m_bFirstTryOnly = 1;
    // Page 0 waits for turn 2, so on turn 1 the first page that holds is page 1, the first-try
    // page of the uncleared stage 5.
    Scene().m_nTurn = 1;
    EXPECT_EQ(&event.m_Pages[1], Scene().FindActivePage(&event));
    // Once the stage is cleared page 1 fails as well, and page 2, which has no conditions, becomes
    // active.
    g_Party.m_ClearFlag.At(5) = 1;
    NewScene();
    EXPECT_EQ(&event.m_Pages[2], Scene().FindActivePage(&event));
    event.m_Pages.clear();
    EXPECT_EQ(nullptr, Scene().FindActivePage(&event));
}

// Friends stand on (0, 0) and (2, 1) and enemies on (2, 0) and (0, 2). The event sits on (2, 1),
// and position group 1 covers (0, 0) and (0, 2). Place kind 1 with subject 0 collects friends
// before enemies.
TEST_F(MapBoard, SelectUnits)
{
    Board({"F.E.", "..F.", "E..."});
    cChara* member = Scene().GetUnitAt(0, 0);
    cChara* second = Scene().GetUnitAt(2, 1);
    second->m_nId = 2;
    cChara* grouped = Scene().GetUnitAt(2, 0);
    grouped->m_bHasGroup = 1;
    grouped->m_nGroupNo = 4;
    cChara* other = Scene().GetUnitAt(0, 2);
    cEvent event;
    event.m_nX = 2;
    event.m_nY = 1;
    g_Stage.m_GroupPos.Resize(2);
    g_Stage.m_GroupPos[1].m_Cells = VECTOR_CLASS<cPoint>{{0, 0}, {0, 2}};

    LIST_CLASS<cChara*>& list = Scene().m_SelectedUnits;
    auto select = [&](int place, int subject, int group, int partyChara, int groupFlag, int groupNo, cChara* unit) {
        list.push_back(nullptr);  // a leftover of an earlier selection
        // No result contains the leftover null, so SelectUnits empties the list before it fills
        // it.
        const bool result = Scene().SelectUnits(&list, unit, &event, place, subject, group, partyChara, groupFlag,
                                                groupNo, 0, 0);
        return std::make_pair(result, std::vector<cChara*>(list.begin(), list.end()));
    };
    using Result = std::pair<bool, std::vector<cChara*>>;

    EXPECT_EQ(Result(true, {}), select(0, 0, 0, 0, 0, 0, nullptr)) << "place kind 0 collects nobody";
    EXPECT_EQ(Result(true, {member, second, grouped, other}), select(1, 0, 0, 0, 0, 0, nullptr));
    EXPECT_EQ(Result(true, {second}), select(1, 1, 0, 2, 0, 0, nullptr)) << "party character 2";
    EXPECT_EQ(Result(true, {grouped}), select(1, 2, 0, 0, 1, 4, nullptr)) << "enemy group 4";
    EXPECT_EQ(Result(true, {second}), select(2, 0, 0, 0, 0, 0, nullptr)) << "on the event's cell";
    EXPECT_EQ(Result(true, {member, other}), select(3, 0, 1, 0, 0, 0, nullptr)) << "in position group 1";
    EXPECT_EQ(Result(true, {member}), select(1, 3, 0, 0, 0, 0, member)) << "the acting unit";
    // Subject 3 is the unit passed in, and place kind 2 also asks for the event's cell. (0, 0) is
    // not (2, 1), so nothing is selected and the call returns false.
    EXPECT_EQ(Result(false, {}), select(2, 3, 0, 0, 0, 0, member)) << "the acting unit elsewhere";

    // Subject 4 picks m_lpLeader only while the leader rule is on.
    g_System.m_bLeader = 0;
    Scene().m_lpLeader = member;
    EXPECT_EQ(Result(false, {}), select(1, 4, 0, 0, 0, 0, nullptr)) << "leader rule off";
    g_System.m_bLeader = 1;
    EXPECT_EQ(Result(true, {member}), select(1, 4, 0, 0, 0, 0, nullptr));

    event.m_lpHolder = nullptr;
    EXPECT_EQ(Result(false, {}), select(1, 5, 0, 0, 0, 0, nullptr)) << "nobody carries the event";
    event.m_lpHolder = other;
    EXPECT_EQ(Result(true, {other}), select(1, 5, 0, 0, 0, 0, nullptr));
    EXPECT_EQ(Result(false, {}), select(1, 9, 0, 0, 0, 0, nullptr)) << "no such subject";

    // Without a result list the filter stops at the first match.
    UNIT_FILTER filter;
    filter.nPlaceKind = 1;
    EXPECT_TRUE(Scene().SelectEnemies(filter));
    // With place kind 7 no enemy matches.
    filter.nPlaceKind = 7;
    EXPECT_FALSE(Scene().SelectEnemies(filter));
}

// The entries with no enemy or an unknown enemy make no unit, which leaves four units, each with
// storage. The second entry on the taken cell (1, 1) moves to (1, 0). The grouped entry is placed
// only when every group shows at the start, and the entry at (-1, -1) stays off the map.
TEST_F(MapBoard, TheStageEnemiesAtSetUp)
{
    MakeStage(5, 4);
    auto put = [](int enemy, int x, int y, int group) {
        cPutEnemy p;
        p.m_nEnemy = enemy;
        p.m_nX = x;
        p.m_nY = y;
        p.m_bHasGroup = group != 0;
        p.m_nGroupNo = group;
        g_Stage.m_PutEnemy.push_back(p);
    };
    put(1, 1, 1, 0);
    put(1, 1, 1, 0);   // the same cell: moved to the nearest free one
    put(1, 3, 2, 5);   // grouped
    put(0, 2, 2, 0);   // no enemy
    put(7, 2, 2, 0);   // no such enemy
    put(1, -1, -1, 0); // waits off the map
    g_Stage.m_GroupPos.Resize(2);
    // Position group 1 is the start group, and its centre (4, 3) sets the camera's x.
    g_Stage.m_nStartGroup = 1;
    g_Stage.m_GroupPos[1].m_nCenterX = 4;
    g_Stage.m_GroupPos[1].m_nCenterY = 3;

    for (int allGroups : {1, 0}) {
        SCOPED_TRACE(allGroups);
        g_Stage.m_bAllGroupsAtStart = allGroups;
        NewScene();
        Scene().PrepareBoard();
        EXPECT_EQ(&g_Stage.m_GroupPos[1], g_Stage.m_lpStartGroup);
        EXPECT_EQ(4 - 9, Scene().m_nCameraX) << "centred on the start group";
        ASSERT_EQ(4, Scene().m_EnemyUnits.Count());
        ASSERT_EQ(4, Scene().m_EnemyStorage.Count());
        std::vector<cChara*> units(Scene().m_EnemyUnits.begin(), Scene().m_EnemyUnits.end());
        EXPECT_EQ(units[0], Scene().GetUnitAt(1, 1));
        EXPECT_EQ(units[1], Scene().GetUnitAt(1, 0));
        EXPECT_EQ(1, units[1]->Placed());
        EXPECT_EQ(allGroups, units[2]->Placed());
        EXPECT_EQ(allGroups ? units[2] : nullptr, Scene().GetUnitAt(3, 2));
        EXPECT_EQ(0, units[3]->Placed());
        EXPECT_EQ(1, units[0]->m_bEnemy);
        // Entry 0 is never a unit's: the scene starts it at 1, the set-up that
        // shows every group clears it.
        EXPECT_EQ(!allGroups, Scene().m_GroupShown[0]);
    }

    // A copy keeps its source's HP and stands as near to it as it can.
    cChara* source = Scene().m_EnemyUnits.front();
    source->m_Param[0].m_nNow = 3;
    // The copy goes in at index 4, after the four units, with (1, 0) above its source already
    // held.
    ASSERT_EQ(1, PlaceEnemyCopy(Scene().m_EnemyStorage, Scene().m_EnemyUnits, 4, *source, 0));
    cChara* copy = Scene().m_EnemyUnits.back();
    EXPECT_EQ(3, copy->m_Param[0].m_nNow);
    EXPECT_TRUE(copy->IsAliveOnMap());
    EXPECT_EQ(copy, Scene().GetUnitAt(1, 2)) << "the nearest free cell below it";
}

// An event's enemy takes the group and the character id its four extra
// values give; a list of fewer values does not reach the placement at all.
static_assert(!std::is_invocable_v<decltype(&PlaceEnemy), LIST_CLASS<cEnemy>&, LIST_CLASS<cChara*>&, int, int, int, int,
                                   const int (&)[2], const VECTOR_CLASS<cMoveAI>&, int>,
              "the placement reads four extra values");

// The four extra values are read as a flag and a value for the group, then a flag and a value for
// the character id. A value without its flag is dropped, so {0, 4, 0, 8} gives 0 for both numbers.
TEST_F(MapBoard, AnEnemyPlacedByAnEventTakesItsGroupAndCharacterId)
{
    MakeStage(5, 4);
    Scene().PrepareBoard();
    const struct {
        int extra[4];  // group flag, group, id flag, id
        int hasGroup, group, hasId, id;
    } cases[] = {
        {{0, 0, 0, 0}, 0, 0, 0, 0}, {{1, 2, 0, 0}, 1, 2, 0, 0}, {{0, 2, 1, 7}, 0, 0, 1, 7},
        {{1, 3, 1, 9}, 1, 3, 1, 9}, {{0, 4, 0, 8}, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.extra[0] << " " << c.extra[1] << " " << c.extra[2] << " " << c.extra[3]);
        // Placements accumulate on one scene, so the count before each call is its index and must
        // grow by one.
        const int index = Scene().m_EnemyUnits.Count();
        ASSERT_EQ(1, PlaceEnemy(Scene().m_EnemyStorage, Scene().m_EnemyUnits, index, 1, -1, -1, c.extra,
                                VECTOR_CLASS<cMoveAI>(), 0));
        ASSERT_EQ(index + 1, Scene().m_EnemyUnits.Count());
        const cChara& unit = *Scene().m_EnemyUnits.back();
        EXPECT_EQ(c.hasGroup, unit.m_bHasGroup);
        EXPECT_EQ(c.group, unit.m_nGroupNo);
        EXPECT_EQ(c.hasId, unit.m_bHasCharaId);
        EXPECT_EQ(c.id, unit.m_nCharaId);
    }
}

// The entry from the world map backs up the party, and each retry with SCENE_MAP as the previous
// scene restores it. The stage is read again from the page's file, saved here as "entered".
// Running two retries shows the backup survives a restore.
TEST_F(MapBoard, ARetryRestoresTheStageAsEntered)
{
    g_Stage.m_Name = "entered";
    ASSERT_TRUE(g_Stage.Save("stage.stg2"));
    cWorldEventPage page;
    page.m_sStageFile = "stage.stg2";
    g_Party.m_lpStagePage = &page;
    g_Roster.At(0).m_nClass = 1;
    g_Roster.At(0).m_nLevel = 4;
    SetMoney(100);
    g_System.m_Text.At(0) = "term";
    NewScene();  // entered from the world map

    for (int retry = 1; retry <= 2; ++retry) {
        SCOPED_TRACE(retry);
        g_Stage.m_Name = "played";
        g_Roster.At(0).m_nLevel = 9;
        AddMoney(50);
        g_System.m_Text.At(0) = "changed";
        EXPECT_EQ("term", g_SystemBackup.m_Text.At(0)) << "the backup shares nothing";
        g_SceneManager.m_nPrevScene = SCENE_MAP;
        NewScene();
        EXPECT_EQ("entered", g_Stage.m_Name);
        EXPECT_EQ(4, g_Roster.At(0).m_nLevel);
        EXPECT_EQ(100, GetMoney());
        EXPECT_EQ("term", g_System.m_Text.At(0));
        EXPECT_EQ(&page, g_Party.m_lpStagePage);
    }
    g_Party.m_lpStagePage = nullptr;
}

// Each variant leaves stage.stg2 missing, cut to half, or marked as a newer version. The retry
// still restores the party and shows one message box. Its first Run then sends the game back to
// the world map without setting up the stage.
TEST_F(MapBoard, ARetryWhoseStageCannotBeReadTurnsBackToTheWorldMap)
{
    g_Stage.m_Name = "entered";
    ASSERT_TRUE(g_Stage.Save("stage.stg2"));
    const Bytes whole = ReadAllBytes("stage.stg2");
    Bytes newer = whole;
    newer[0] = 0xCE;  // a version after this program's
    const struct {
        const char* file;
        Bytes bytes;  // none: no file at all
    } files[] = {
        {"missing", {}},
        {"cut short", Bytes(whole.begin(), whole.begin() + whole.size() / 2)},
        {"newer", newer},
    };
    KeepGlobal<VECTOR_CLASS<INPUT_CLASS>> keepInput{g_Input};
    cWorldEventPage page;
    page.m_sStageFile = "stage.stg2";
    for (const auto& file : files) {
        SCOPED_TRACE(file.file);
        g_Stage.m_Name = "entered";
        g_Party.m_lpStagePage = &page;
        g_Party.m_bReturnPending = 0;
        SetMoney(100);
        // A fresh manager with the world map as the previous scene makes the next NewScene an
        // entry, which takes the backup.
        g_SceneManager = cSceneManager();
        g_SceneManager.m_nPrevScene = SCENE_WORLDMAP;
        NewScene();
        g_Stage.m_Name = "played";
        AddMoney(50);
        std::remove("stage.stg2");
        if (!file.bytes.empty()) WriteAllBytes("stage.stg2", file.bytes);
        const int boxes = MesBoxCount();
        g_SceneManager.m_nScene = SCENE_MAP;
        g_SceneManager.m_nPrevScene = SCENE_MAP;
        NewScene();
        EXPECT_EQ(boxes + 1, MesBoxCount());
        EXPECT_EQ("ステージファイル stage.stg2 が読み込めません！", LastMesBox().text);
        EXPECT_EQ(100, GetMoney()) << "the party as the stage was entered";

        Scene().Run();
        EXPECT_EQ(-1, Scene().m_nState) << "the stage is not played";
        EXPECT_TRUE(Scene().m_UnitGrid.empty()) << "nor its board set up";
        EXPECT_EQ(SCENE_WORLDMAP, g_SceneManager.m_nScene);
        EXPECT_EQ(SCENE_MAP, g_SceneManager.m_nPrevScene);
        EXPECT_EQ(1, g_Party.m_bReturnPending) << "back off the stage's cell";
        EXPECT_EQ(boxes + 1, MesBoxCount()) << "one box";
    }
    g_Party.m_lpStagePage = nullptr;
}

TEST(MapBlink, MarksChangeEveryThirdOfASecond)
{
    for (int rate : {20, 30, 60}) {
        SCOPED_TRACE(rate);
        const double f = rate / 60.0;
        int counter = 0;
        std::vector<int> runs;
        // The first run is skipped below, since the counter may start partway through it.
        int last = StepMarkBlink(&counter, f);
        int run = 1;
        for (int frame = 1; frame < rate * 4; ++frame) {
            const int shown = StepMarkBlink(&counter, f);
            if (shown == last) {
                ++run;
                continue;
            }
            runs.push_back(run);
            run = 1;
            last = shown;
        }
        // Four seconds at a third of a second each give about twelve changes.
        ASSERT_GE(runs.size(), 10u);
        for (size_t i = 1; i < runs.size(); ++i) {
            // A third of a second, give or take the frame the counter starts on.
            EXPECT_NEAR(rate / 3.0, runs[i], 1.01) << "run " << i;
        }
    }
}

// A still picture shows (80, 60) on every frame. With a speed of 1.5 and a factor of 2.0, one
// frame moves it 3, from 80 to 77.
TEST(BackScroll, LargePicturesStartCentredAndScrollByTheFrameRate)
{
    cEdBack entry;
    entry.m_eDisplayType = BACK_DISPLAY_PICTURE;
    entry.m_nChipWidth = 800;
    entry.m_nChipHeight = 600;
    BACK_SCROLL still;
    still.Start(entry);
    int x = 0, y = 0;
    for (int frame = 0; frame < 3; ++frame) {
        still.ScrollPicture(entry, 800, 600, 1.0, &x, &y);
        EXPECT_EQ(80, x);
        EXPECT_EQ(60, y);
    }
    // At 30 frames a second a frame moves twice as far.
    entry.m_dScrollX = 1.5;
    BACK_SCROLL moving;
    moving.Start(entry);
    moving.ScrollPicture(entry, 800, 600, 2.0, &x, &y);
    EXPECT_EQ(77, x);
    EXPECT_DOUBLE_EQ(77.0, moving.m_dX);
    // Scrolling past the left edge wraps to the picture's far side.
    moving.m_dX = 1.0;
    moving.ScrollPicture(entry, 800, 600, 2.0, &x, &y);
    EXPECT_EQ(799, x);
}

// Off Windows the first Run prepares the board: it puts the enemy on (2, 3), sizes the unit grid
// to the map chips and leaves the start state -1 for the fade-in.
TEST_F(MapBoard, TheFirstFrameSetsTheBoardUp)
{
#ifdef _WIN32
    // There the first frame loads the stage's pictures onto the display,
    // which this program does not open; the map program's tests run it.
    GTEST_SKIP();
#endif
    MakeStage(6, 5);
    cPutEnemy enemy;
    enemy.m_nEnemy = 1;
    enemy.m_nX = 2;
    enemy.m_nY = 3;
    g_Stage.m_PutEnemy.push_back(enemy);
    NewScene();
    ASSERT_EQ(-1, Scene().m_nState);
    KeepGlobal<VECTOR_CLASS<INPUT_CLASS>> keepInput{g_Input};
    INPUT_CLASS& input = g_Input.At(0);
    // C and V are held under a trigger lock, with m_bCOneShot set. On this frame C is taken as a
    // one-shot press and cleared from the input, while V stays.
    input.m_wButton = BTN_C | BTN_V;
    input.m_bTriggerLock = 1;
    Scene().m_bCOneShot = 1;
    Scene().Run();
    EXPECT_EQ(MAPPHASE_FADEIN, Scene().m_nState);
    EXPECT_EQ(g_Stage.m_MapChip.size(), Scene().m_UnitGrid.size());
    EXPECT_EQ(Scene().m_EnemyUnits.front(), Scene().GetUnitAt(2, 3));
    EXPECT_EQ(0, Scene().m_bCOneShot) << "for one frame only";
    EXPECT_EQ(BTN_V, input.m_wButton) << "C read as a one-shot button this frame, V never";
    input.m_wButton = BTN_C | BTN_V;
    Scene().Run();
    EXPECT_EQ(BTN_C | BTN_V, input.m_wButton) << "on the map C and V read as held";
}
