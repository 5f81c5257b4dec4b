// Stage events on the game display, with the threads of the game: the
// trigger runs on a thread standing in for the game loop while this thread
// is the window's; the page runs on the event thread. Also the two ends of
// a stage drawn frame by frame ("map_clear_*.bmp", "map_gameover_*.bmp"),
// and closing the game while an event runs.
#include <gtest/gtest.h>

#include <windows.h>
#include <process.h>

#include <functional>
#include <initializer_list>
#include <mutex>
#include <string>
#include <vector>

#include "common/Report.h"
#include "game/GameGlobals.h"
#include "game/GameWindow.h"
#include "game/scenes/map/MapEvents.h"
#include "model/Event.h"
#include "model/TestPlay.h"
#include "tests/game/event_fixture.h"
#include "tests/game/gfx/GameW32Fixtures.h"
#include "tests/game/MapStageFixture.h"

namespace t_game_scenes_map_map_events_w32_test {

using mapscreen::BackBufferPixels;
using mapscreen::WriteFrame;
using gametest::Pump;
using Frame = std::vector<uint32_t>;

std::mutex g_logLock;
std::vector<std::string> g_log;
DWORD g_bgmThread = 0;
WNDPROC g_windowProc = nullptr;

void Log(const std::string& line)
{
    std::lock_guard<std::mutex> lock(g_logLock);
    g_log.push_back(line);
}

// The scene manager's music requests, and the sounds the window is sent.
void RecordBgm(int kind)
{
    g_bgmThread = GetCurrentThreadId();
    Log("BGM " + std::to_string(kind) + " " + std::to_string(g_SceneManager.m_nLastBgm));
}

LRESULT CALLBACK RecordingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_GAME_SE) Log("SE " + std::to_string((int)wParam));
    return CallWindowProcA(g_windowProc, hwnd, msg, wParam, lParam);
}

unsigned THREAD_CALL CallFunction(void* arg)
{
    (*(std::function<void()>*)arg)();
    return 0;
}

// Runs fn on a thread of its own, the game loop's stand-in, while this
// thread answers the window's messages; false when it took longer than ms.
bool RunAsGameLoop(std::function<void()> fn, DWORD ms)
{
    HANDLE thread = (HANDLE)_beginthreadex(nullptr, 0, CallFunction, &fn, 0, nullptr);
    if (!thread) return false;
    const DWORD until = GetTickCount() + ms;
    bool ended = false;
    while (!ended && (int)(until - GetTickCount()) > 0) {
        ended = MsgWaitForMultipleObjects(1, &thread, FALSE, 10, QS_ALLINPUT) == WAIT_OBJECT_0;
        Pump();
    }
    if (!ended) WaitForSingleObject(thread, INFINITE);  // fn's frame must not outlive it
    CloseHandle(thread);
    return ended;
}

cEventAct Act(EACT_KIND kind, std::initializer_list<int> ints = {}) { return MakeEventAct(kind, ints); }

// The stage's one event, with one page of the trigger kind.
cEvent& OnlyEvent(int timing, std::initializer_list<cEventAct> acts)
{
    g_Stage.m_Event.clear();
    g_Stage.m_Event.push_back(cEvent());
    cEvent& event = g_Stage.m_Event.back();
    cEventPage& page = event.m_Pages.At(0);
    page.m_eTiming = timing;
    page.m_Acts.clear();
    for (const cEventAct& act : acts) page.m_Acts.push_back(act);
    return event;
}

class MapEventThread : public mapscreen::MapStage {
protected:
    static void SetUpTestSuite()
    {
        OpenOnStage("map_events");
        if (!s_bOpen) return;
        s_savedSendBgm = g_lpfnSendBgmRequest;
        g_lpfnSendBgmRequest = RecordBgm;
        g_windowProc = (WNDPROC)SetWindowLongPtrA(g_hMainWnd, GWLP_WNDPROC, (LONG_PTR)RecordingProc);
    }
    static void TearDownTestSuite()
    {
        g_lpfnSendBgmRequest = s_savedSendBgm;
        MapStage::TearDownTestSuite();
        g_bTestPlayMode = 0;
    }
    void SetUp() override
    {
        ASSERT_TRUE(s_bOpen) << "the game did not start";
        ASSERT_NE(nullptr, s_lpMap) << "the stage did not open";
        g_bAppActive = 1;
        g_Input.At(0).m_wButton = 0;
        s_lpMap->m_nEndRequest = END_NONE;
        g_log.clear();
        g_bgmThread = 0;
    }

    // One frame of the map scene on this thread, presented.
    static void Advance(unsigned short buttons = 0)
    {
        g_Input.At(0).m_wButton = buttons;
        s_lpMap->Run();
        PresentFrame();
    }
    // The same, with the frame's pixels as drawn (reading the back buffer
    // back costs more than drawing it: only for frames that are looked at).
    static Frame Step(unsigned short buttons = 0)
    {
        g_Input.At(0).m_wButton = buttons;
        s_lpMap->Run();
        Frame pixels = BackBufferPixels();
        PresentFrame();
        return pixels;
    }
    // Frames until the phase leaves the sub-state or the count is reached.
    static void AdvanceWhile(int subState, int maxFrames)
    {
        for (int i = 0; i < maxFrames && s_lpMap->m_nSubState == subState; ++i) Advance();
    }
    // Whether the rectangle of the screen holds pixels that differ.
    static int Differences(const Frame& a, const Frame& b, int x0, int y0, int w, int h)
    {
        int count = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) count += a.at((size_t)y * 640 + x) != b.at((size_t)y * 640 + x);
        return count;
    }
    static Frame PlainMap()
    {
        s_lpMap->DrawMapFrame();
        return BackBufferPixels();
    }

    static void (*s_savedSendBgm)(int);
};

void (*MapEventThread::s_savedSendBgm)(int) = nullptr;

TEST_F(MapEventThread, PageRunsOnTheEventThreadWhileTheLoopServesItsMusicRequestsInOrder)
{
    cEvent& event = OnlyEvent(TRIGGER_TURN_START, {Act(EACT_WAIT, {1}), Act(EACT_PLAYSOUND, {1}),
                                                   Act(EACT_CHANGEBGM, {BGM_KIND_STAGE, 5, 1}),
                                                   Act(EACT_WAIT, {1}), Act(EACT_CHANGEBGM, {BGM_KIND_STAGE, 6, 1})});
    g_SceneManager.m_nLastBgm = 0;
    DWORD loopThread = 0;
    int result = -1;
    ASSERT_TRUE(RunAsGameLoop(
        [&] {
            loopThread = GetCurrentThreadId();
            result = s_lpMap->RunTrigger(nullptr, TRIGGER_TURN_START);
        },
        10000));
    EXPECT_EQ(0, result);
    EXPECT_EQ(1, event.m_bDone);
    EXPECT_EQ((std::vector<std::string>{"SE 18", "BGM 2 5", "BGM 2 6"}), g_log);
    EXPECT_EQ(loopThread, g_bgmThread) << "the music is requested by the waiting thread";
    EXPECT_EQ(6, g_Party.m_SceneBgm.At(BGM_KIND_STAGE));
    EXPECT_EQ(nullptr, g_EventThread.m_hThread);
}

TEST_F(MapEventThread, MinimisedTheEventThreadDrawsNothingAndTheLoopKeepsWaiting)
{
    OnlyEvent(TRIGGER_TURN_START, {Act(EACT_WAIT, {1})});
    ShowWindow(g_hMainWnd, SW_MINIMIZE);
    ASSERT_TRUE(IsIconic(g_hMainWnd));
    DDFillSurface(&g_BackBufferSD, 0xFF123456);
    const Frame marked = BackBufferPixels();
    volatile LONG ended = 0;
    int changedWhileMinimised = -1;
    LONG endedWhileMinimised = -1;
    // A third thread looks while the window is minimised, then restores it.
    std::function<void()> lookThenRestore = [&] {
        Sleep(400);
        changedWhileMinimised = Differences(marked, BackBufferPixels(), 0, 0, 640, 480);
        endedWhileMinimised = ended;
        ShowWindow(g_hMainWnd, SW_RESTORE);
        g_bAppActive = 1;
    };
    HANDLE looker = (HANDLE)_beginthreadex(nullptr, 0, CallFunction, &lookThenRestore, 0, nullptr);
    ASSERT_NE(nullptr, looker);
    const bool done = RunAsGameLoop(
        [&] {
            s_lpMap->RunTrigger(nullptr, TRIGGER_TURN_START);
            InterlockedExchange(&ended, 1);
        },
        10000);
    WaitForSingleObject(looker, INFINITE);
    CloseHandle(looker);
    EXPECT_EQ(0, changedWhileMinimised) << "no frame was drawn";
    EXPECT_EQ(0, endedWhileMinimised) << "the loop kept waiting";
    EXPECT_TRUE(done) << "the page ran once the window was back";
    EXPECT_GT(Differences(marked, BackBufferPixels(), 0, 0, 640, 480), 1000);
}

TEST_F(MapEventThread, GameOverBeforeTheClearLeadsToTheGameOverWord)
{
    const int rewardBefore = GetPartyVariable(g_Stage.m_nRewardVal);
    OnlyEvent(TRIGGER_STAGE_CLEAR, {Act(EACT_GAMEOVER, {})});
    g_Stage.m_bShowGameOver = 1;
    s_lpMap->m_nState = MAPPHASE_STAGE_CLEAR;
    s_lpMap->m_nSubState = 0;
    ASSERT_TRUE(RunAsGameLoop([&] { s_lpMap->Run(); }, 10000));
    EXPECT_EQ(MAPPHASE_GAME_OVER, s_lpMap->m_nState);
    EXPECT_EQ(0, s_lpMap->m_nSubState);
    EXPECT_EQ(rewardBefore, GetPartyVariable(g_Stage.m_nRewardVal)) << "no reward";

    const Frame plain = PlainMap();
    Advance();
    EXPECT_EQ(1, s_lpMap->m_nSubState);
    for (int i = 0; i < 50; ++i) Advance();
    const Frame wave = BackBufferPixels();
    WriteFrame("map_gameover_wave.bmp", wave);
    EXPECT_GT(Differences(plain, wave, 160, 176, 320, 128), 1000);
    AdvanceWhile(1, 200);
    EXPECT_EQ(2, s_lpMap->m_nSubState);
    Frame word = Step();
    WriteFrame("map_gameover_word.bmp", word);
    EXPECT_GT(Differences(plain, word, 160, 176, 320, 128), 1000);
    EXPECT_GT(Differences(wave, word, 160, 176, 320, 128), 100) << "the waves have settled";
    Advance(BTN_Z);
    EXPECT_EQ(MAPPHASE_FADEOUT, s_lpMap->m_nState);
    EXPECT_EQ(SCENE_TITLE, g_SceneManager.m_nNextScene);
}

TEST_F(MapEventThread, ClearShowsItsWordInStripsThenStillWithTheReward)
{
    g_Stage.m_Event.clear();
    g_Stage.m_bShowClear = 1;
    g_Stage.m_nReward = 300;
    g_Stage.m_nRewardTurnCut = 0;
    s_lpMap->m_nTurn = 1;
    s_lpMap->m_nStageCleared = 0;
    const int before = GetPartyVariable(g_Stage.m_nRewardVal);
    g_Party.m_lpStagePage->m_eGameClear = 0;  // the game goes on after this clear
    s_lpMap->m_nState = MAPPHASE_STAGE_CLEAR;
    s_lpMap->m_nSubState = 0;
    const Frame plain = PlainMap();
    Advance();
    EXPECT_EQ(300, s_lpMap->m_nReward);
    EXPECT_EQ(before + 300, GetPartyVariable(g_Stage.m_nRewardVal));
    EXPECT_EQ((std::vector<std::string>{"SE 17"}), g_log);
    for (int i = 0; i < 40; ++i) Advance();
    const Frame strips = BackBufferPixels();
    WriteFrame("map_clear_strips.bmp", strips);
    EXPECT_GT(Differences(plain, strips, 160, 176, 320, 128), 1000);
    AdvanceWhile(1, 200);
    const Frame word = Step();
    WriteFrame("map_clear_word.bmp", word);
    EXPECT_EQ(2, s_lpMap->m_nSubState);
    EXPECT_GT(Differences(plain, word, 0, 312, 640, 40), 100) << "the reward line";
    Advance(BTN_Z);
    EXPECT_EQ(MAPPHASE_FADEOUT, s_lpMap->m_nState);
    EXPECT_EQ(SCENE_WORLDMAP, g_SceneManager.m_nNextScene);
    EXPECT_EQ(1, g_Party.m_ClearFlag.At(g_Party.m_nStageNo));
}

// A game loop that runs one trigger, then waits for its quit.
unsigned THREAD_CALL TriggerThenWait(void* arg)
{
    ((cMapScene*)arg)->RunTrigger(nullptr, TRIGGER_TURN_START);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    }
    return 0;
}

// Last: it closes the game window.
TEST_F(MapEventThread, ClosingTheGameWhileAnEventRunsEndsBothThreads)
{
    gametest::TraceOn trace("EC_map_events_close.txt");
    cEvent& event = OnlyEvent(TRIGGER_TURN_START, {Act(EACT_WAIT, {100})});
    g_bTestPlayMode = 1;  // no question
    ASSERT_TRUE(g_GameLoopThread.Start(TriggerThenWait, s_lpMap));
    const DWORD until = GetTickCount() + 5000;
    while (!g_EventThread.m_hThread && (int)(until - GetTickCount()) > 0) {
        Pump();
        Sleep(1);
    }
    ASSERT_NE(nullptr, g_EventThread.m_hThread);
    for (int i = 0; i < 20; ++i) {
        Pump();
        Sleep(5);
    }
    SendMessageA(g_hMainWnd, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(g_hMainWnd));
    EXPECT_EQ(nullptr, g_EventThread.m_hThread);
    EXPECT_EQ(nullptr, g_GameLoopThread.m_hThread);
    EXPECT_EQ(0, event.m_bDone) << "the page did not run to its end";
    const std::string text = trace.Text();
    EXPECT_NE(std::string::npos, text.find("thEvent WM_QUIT"));
    EXPECT_EQ(std::string::npos, text.find("terminate!!")) << "neither thread had to be killed";
}

}  // namespace t_game_scenes_map_map_events_w32_test
