// Scene switching with the scenes of this test: which objects live, which
// are made anew, and which frames run.
#include <gtest/gtest.h>

#include <vector>

#include "game/SceneManager.h"

namespace t_game_scene_manager_test {

struct Log {
    std::vector<int> made, deleted, ran;
};
Log g_Log;
int g_nSerial = 0;

// A scene that records its life under its scene number.
template <int N>
class TestScene : public cScene {
public:
    int m_nSerial = ++g_nSerial;
    TestScene() { g_Log.made.push_back(N); }
    ~TestScene() override { g_Log.deleted.push_back(N); }
    void Run() override { g_Log.ran.push_back(N); }
};
template <int N> cScene* Make() { return new TestScene<N>; }
cScene* MakeNothing() { return nullptr; }

class SceneSwitch : public testing::Test {
protected:
    SCENE_FACTORY m_saved[SCENE_COUNT];
    void SetUp() override
    {
        std::copy(g_SceneFactory, g_SceneFactory + SCENE_COUNT, m_saved);
        const SCENE_FACTORY makers[SCENE_COUNT] = {Make<0>, Make<1>, Make<2>, Make<3>, Make<4>, Make<5>};
        std::copy(makers, makers + SCENE_COUNT, g_SceneFactory);
        g_SceneManager = cSceneManager();
        g_Log = Log();
    }
    void TearDown() override
    {
        g_SceneManager.DeleteAll();
        std::copy(m_saved, m_saved + SCENE_COUNT, g_SceneFactory);
    }
    // What a scene's fade-out does at its end.
    static void Leave(int from, int to)
    {
        g_SceneManager.m_nScene = to;
        g_SceneManager.m_nPrevScene = from;
    }
};

TEST_F(SceneSwitch, MapSurvivesItsBattle)
{
    cSceneManager& sm = g_SceneManager;
    sm.m_nScene = SCENE_MAP;
    sm.SwitchAndRun();
    cScene* map = sm.m_lpMap;
    ASSERT_NE(nullptr, map);
    EXPECT_EQ(map, g_lpMapScene);

    sm.m_bKeepScenes = 1;  // the map goes to a battle
    Leave(SCENE_MAP, SCENE_BATTLE);
    sm.SwitchAndRun();
    ASSERT_NE(nullptr, sm.m_lpBattle);
    EXPECT_EQ(map, sm.m_lpMap);

    sm.m_bKeepScenes = 0;  // the battle ends
    Leave(SCENE_BATTLE, SCENE_MAP);
    sm.SwitchAndRun();
    EXPECT_EQ(map, sm.m_lpMap);
    EXPECT_EQ(nullptr, sm.m_lpBattle);  // deleted on the first frame back
    EXPECT_EQ((std::vector<int>{3, 4}), g_Log.made);
    EXPECT_EQ((std::vector<int>{4}), g_Log.deleted);
    EXPECT_EQ((std::vector<int>{3, 4, 3}), g_Log.ran);
}

TEST_F(SceneSwitch, RetryMakesTheMapAnew)
{
    cSceneManager& sm = g_SceneManager;
    sm.m_nScene = SCENE_MAP;
    sm.SwitchAndRun();
    const int first = static_cast<TestScene<3>*>(sm.m_lpMap)->m_nSerial;
    sm.m_bRecreate = 1;
    Leave(SCENE_MAP, SCENE_MAP);
    sm.SwitchAndRun();
    ASSERT_NE(nullptr, sm.m_lpMap);
    EXPECT_NE(first, static_cast<TestScene<3>*>(sm.m_lpMap)->m_nSerial);
    EXPECT_EQ(sm.m_lpMap, g_lpMapScene);
    EXPECT_EQ(0, sm.m_bRecreate);
    EXPECT_EQ((std::vector<int>{3}), g_Log.deleted);
}

TEST_F(SceneSwitch, LeavingTheMapClearsItsPointer)
{
    cSceneManager& sm = g_SceneManager;
    sm.m_nScene = SCENE_MAP;
    sm.SwitchAndRun();
    Leave(SCENE_MAP, SCENE_TITLE);
    sm.SwitchAndRun();
    EXPECT_EQ(nullptr, sm.m_lpMap);
    EXPECT_EQ(nullptr, g_lpMapScene);
}

TEST_F(SceneSwitch, MissingOrUnknownScenesAreNotRun)
{
    cSceneManager& sm = g_SceneManager;
    g_SceneFactory[SCENE_OPTION] = MakeNothing;
    sm.m_nScene = SCENE_OPTION;
    sm.SwitchAndRun();
    EXPECT_EQ(nullptr, sm.m_lpOption);
    EXPECT_TRUE(g_Log.ran.empty());

    sm.m_nScene = SCENE_TITLE;
    sm.SwitchAndRun();
    sm.m_nScene = 9;  // no such scene: every object goes, nothing runs
    sm.SwitchAndRun();
    EXPECT_EQ(nullptr, sm.m_lpTitle);
    EXPECT_EQ((std::vector<int>{0}), g_Log.ran);

    sm.m_nScene = SCENE_TITLE;
    sm.m_bRecreate = 1;
    sm.ChangeScene(-1);  // the recreate flag is spent on nothing
    EXPECT_EQ(0, sm.m_bRecreate);
}

TEST(SceneMusic, RepeatedLoopingRequestsPlayOnce)
{
    static std::vector<int> sent;
    sent.clear();
    void (*saved)(int) = g_lpfnSendBgmRequest;
    g_lpfnSendBgmRequest = [](int kind) { sent.push_back(kind); };
    cSceneManager sm;
    sm.RequestBgm(3, 1, 2);
    sm.RequestBgm(3, 1, 2);  // the same looping music already plays
    sm.RequestBgm(3, 0, 2);  // not looping: always passed on
    sm.RequestBgm(3, 0, 2);
    sm.RequestBgm(0, 1, 0);  // music 0 (stop) is always passed on
    sm.RequestBgm(0, 1, 0);
    sm.RequestBgm(4, 1, 1);
    g_lpfnSendBgmRequest = saved;
    EXPECT_EQ((std::vector<int>{2, 2, 2, 0, 0, 1}), sent);
    EXPECT_EQ(4, sm.m_nLastBgm);
    EXPECT_EQ(1, sm.m_bLastBgmLoop);
}

TEST(FrameTimeAverage, TakenEachSixteenFrames)
{
    FPS_RING ring;
    for (int i = 0; i < 15; ++i) ring.Add(10);
    EXPECT_EQ(0, ring.nAverage);
    ring.Add(27);  // 15 x 10 + 27 = 177, rounded down
    EXPECT_EQ(11, ring.nAverage);
    EXPECT_EQ(0, ring.nIndex);
}

}  // namespace t_game_scene_manager_test
