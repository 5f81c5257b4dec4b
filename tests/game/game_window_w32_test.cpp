// The game window in this process: the close question, the placement saved
// at close and given back by the start-up, the pause of a worker thread that
// keeps sending to the window, and the end of one that never quits.
#include <gtest/gtest.h>

#include <windows.h>

#include "common/MainWindow.h"
#include "common/MesBox.h"
#include "common/Report.h"
#include "game/GameGlobals.h"
#include "game/GameWindow.h"
#include "game/SceneManager.h"
#include "game/WindowInfo.h"
#include "game/gfx/DDTypes.h"
#include "model/ProjectPaths.h"
#include "tests/TestFiles.h"
#include "tests/common/MonitorFixtures.h"
#include "tests/game/GameWindowFixtures.h"
#include "tests/game/MapScreenFixture.h"
#include "tests/game/gfx/GameW32Fixtures.h"
#include "tests/model/WorkFolder.h"

namespace t_game_game_window_w32_test {

int g_nAnswer = IDYES;
std::vector<std::string> g_Asked;
int Answer(const MesBoxRecord& box)
{
    g_Asked.push_back(box.caption);
    return g_nAnswer;
}

class GameWindowTest : public testing::Test {
protected:
    MesBoxSinkFn m_saved = nullptr;
    void SetUp() override
    {
        m_saved = SetMesBoxSink(Answer);
        g_Asked.clear();
        g_bWindowed = 1;
        g_bTestPlayMode = 0;
        g_bGameLoopStarted = 1;
        g_SceneManager.m_nScene = SCENE_READY;
    }
    void TearDown() override
    {
        SetMesBoxSink(m_saved);
        g_bWindowed = 0;
        g_bGameLoopStarted = 0;
        g_SceneManager.m_nScene = SCENE_TITLE;
        gametest::DropQuit();
    }
};

TEST_F(GameWindowTest, CloseAsksOnlyOutsideTestPlayInAWindowAwayFromTheTitle)
{
    struct Case {
        int testPlay, windowed, scene;
        bool asked;
    };
    const Case cases[] = {
        {0, 1, SCENE_READY, true}, {0, 1, SCENE_TITLE, false}, {1, 1, SCENE_MAP, false}, {0, 0, SCENE_MAP, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.testPlay << c.windowed << c.scene);
        ScopedWorkFolder folder("close_question");
        CreateDirectoryA("user_data", nullptr);
        g_bTestPlayMode = c.testPlay;
        g_bWindowed = c.windowed;
        g_SceneManager.m_nScene = c.scene;
        HWND hwnd = gametest::CreateGameWindow();
        ASSERT_NE(nullptr, hwnd);
        g_Asked.clear();
        if (c.asked) {
            g_nAnswer = IDNO;
            SendMessageA(hwnd, WM_CLOSE, 0, 0);
            EXPECT_TRUE(IsWindow(hwnd));
            EXPECT_EQ(std::vector<std::string>{"終了確認"}, g_Asked);
        }
        g_nAnswer = IDYES;
        SendMessageA(hwnd, WM_CLOSE, 0, 0);
        EXPECT_FALSE(IsWindow(hwnd));
        EXPECT_EQ(nullptr, g_hMainWnd);
        EXPECT_EQ(c.asked ? 2u : 0u, g_Asked.size());
        // The placement is saved only in a window.
        EXPECT_EQ(c.windowed ? 24u : 0u, ReadAllBytes(WINDOW_FILE_PATH).size());
        gametest::DropQuit();
    }
}

TEST_F(GameWindowTest, ClosingWhileMinimisedKeepsThePlacement)
{
    ScopedWorkFolder folder("close_minimised");
    CreateDirectoryA("user_data", nullptr);
    cWindowInfo saved;
    saved.Set(12, 34, 1280, 960, 0);
    ASSERT_TRUE(saved.Save(WINDOW_FILE_PATH));
    const std::vector<uint8_t> before = ReadAllBytes(WINDOW_FILE_PATH);
    HWND hwnd = gametest::CreateGameWindow();
    ShowWindow(hwnd, SW_MINIMIZE);
    ASSERT_TRUE(IsIconic(hwnd));
    SendMessageA(hwnd, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(before, ReadAllBytes(WINDOW_FILE_PATH));

    // Not minimised, the corner and client size go to the file.
    hwnd = gametest::CreateGameWindow();
    SetWindowPos(hwnd, nullptr, 70, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    SendMessageA(hwnd, WM_CLOSE, 0, 0);
    cWindowInfo read;
    ASSERT_TRUE(read.Load(WINDOW_FILE_PATH));
    EXPECT_EQ(70, read.m_nX);
    EXPECT_EQ(60, read.m_nY);
    EXPECT_EQ(640, read.m_nWidth);
    EXPECT_EQ(480, read.m_nHeight);
}

// The game started in this process on the fixture project with a saved
// placement: the window as it stands once start-up is done, and its size
// entries.
struct Started {
    bool opened = false;
    int mode = 0;
    RECT window = {}, client = {};
    std::vector<int> entries;
};
Started StartWithPlacement(const char* dir, int x, int y, int width, int height)
{
    Started started;
    const std::string home = mapscreen::fs::current_path().string();
    mapscreen::EnterProjectFolder(dir);
    CreateDirectoryA("user_data", nullptr);
    cWindowInfo stored;
    stored.Set(x, y, width, height, 0);
    if (stored.Save(WINDOW_FILE_PATH)) {
        g_View.m_bSizeMenuAdded = 0;
        g_View.m_bPlaced = 0;
        started.opened = mapscreen::OpenGame();
        GetWindowRect(g_hMainWnd, &started.window);
        GetClientRect(g_hMainWnd, &started.client);
        started.mode = g_SysIni.WindowMode;
        HMENU menu = GetSystemMenu(g_hMainWnd, FALSE);
        char label[64];
        for (int n = 1; n <= WINDOW_SIZE_ENTRIES; ++n)
            if (GetMenuStringA(menu, (UINT)n, label, sizeof(label), MF_BYCOMMAND) > 0) started.entries.push_back(n);
        mapscreen::CloseGame();
    }
    g_bWindowed = 0;
    mapscreen::fs::current_path(home);
    return started;
}

// A placement saved on a larger work area: the whole window, its title bar
// too, comes back on this one, its client no larger than the area holds
// beside the frame.
TEST(GameStart, TheRestoredWindowComesBackWholeOnTheWorkArea)
{
    struct WorkArea {
        RECT saved = {};
        WorkArea() { SystemParametersInfoA(SPI_GETWORKAREA, 0, &saved, 0); }
        ~WorkArea() { SystemParametersInfoA(SPI_SETWORKAREA, 0, &saved, 0); }
    } restore;
    RECT work = {0, 0, 800, 600};
    ASSERT_TRUE(SystemParametersInfoA(SPI_SETWORKAREA, 0, &work, 0));
    const struct {
        const char* name;
        int x, y, width, height;
        int left, top;
        bool wholeWidth, wholeHeight;  // else the stored client size, which fits
    } cases[] = {
        {"wider", 10, 10, 1000, 500, 0, 10, true, false},
        {"as tall", 10, 10, 700, 600, 10, 0, false, true},
        {"larger", 300, 200, 3000, 3000, 0, 0, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Started s = StartWithPlacement((std::string("restored_") + c.name).c_str(), c.x, c.y, c.width, c.height);
        ASSERT_TRUE(s.opened);
        ASSERT_EQ(2, s.mode) << "a window the player can size";
        EXPECT_EQ(c.left, s.window.left);
        EXPECT_EQ(c.top, s.window.top);
        const int frameW = (s.window.right - s.window.left) - s.client.right;
        const int frameH = (s.window.bottom - s.window.top) - s.client.bottom;
        EXPECT_EQ(c.wholeWidth ? 800 - frameW : c.width, s.client.right);
        EXPECT_EQ(c.wholeHeight ? 600 - frameH : c.height, s.client.bottom);
    }
}

// The size entries are those of the monitor the window comes back on, not
// of the one it was made on.
TEST(GameStart, SizeEntriesAreThoseOfTheMonitorTheWindowComesBackOn)
{
    RECT screen = {};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &screen, 0);
    ASSERT_LT(screen.bottom - screen.top, 960) << "a screen that holds only the 100 % size";
    FakeMonitors monitors({MakeRect(screen.left, screen.top, screen.right, screen.bottom),
                           MakeRect(screen.right, 0, screen.right + 2560, 1600)});
    const Started s = StartWithPlacement("entries_second", screen.right + 500, 100, 640, 480);
    ASSERT_TRUE(s.opened);
    EXPECT_EQ(screen.right + 500, s.window.left);
    EXPECT_EQ((std::vector<int>{1, 2, 3}), s.entries);
}

TEST_F(GameWindowTest, SizeEntriesOfferEverySizeWhoseClientFitsTheWorkArea)
{
    // The entries come with the first message once a Direct3D context
    // exists and the window stands where it opens; only the context's
    // presence is looked at.
    alignas(16) static char context[64];
    lpDTCon = reinterpret_cast<DTCon*>(context);
    g_View.m_bSizeMenuAdded = 0;
    g_View.m_bPlaced = 1;
    HWND hwnd = gametest::CreateGameWindow();
    lpDTCon = nullptr;
    ASSERT_NE(nullptr, hwnd);
    EXPECT_EQ(1, g_View.m_bSizeMenuAdded);
    RECT work;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    int expected = 0;
    while (expected < 5 && work.right >= (expected + 1) * 640 && work.bottom >= (expected + 1) * 480) ++expected;
    EXPECT_LE(1, expected);  // 100 % fits on any screen the tests run on
    HMENU menu = GetSystemMenu(hwnd, FALSE);
    for (int n = 1; n <= 5; ++n) {
        char label[64] = {};
        const bool offered = GetMenuStringA(menu, (UINT)n, label, sizeof(label), MF_BYCOMMAND) > 0;
        EXPECT_EQ(n <= expected, offered) << n;
        if (offered) {
            EXPECT_STREQ(g_WindowSizeLabels[n - 1], label);
        }
    }
    // Ascending above the separator.
    EXPECT_EQ((UINT)1, GetMenuItemID(menu, 0));
    EXPECT_NE(0u, GetMenuState(menu, (UINT)expected, MF_BYPOSITION) & MF_SEPARATOR);
    g_bWindowed = 0;  // nothing saved
    SendMessageA(hwnd, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(hwnd));
}

volatile LONG g_nFrames = 0;

// A game loop that sends a sound request to the window every frame.
unsigned THREAD_CALL SendingLoop(void*)
{
    for (;;) {
        MSG msg;
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) return 0;
            continue;
        }
        PauseAtFrameBoundary(WORKER_GAME_LOOP);
        SendMessageA(g_hMainWnd, WM_GAME_SE, 100000, 0);  // no such sound: nothing plays
        InterlockedIncrement(&g_nFrames);
    }
}

TEST_F(GameWindowTest, PauseAndEndOfAWorkerThatSendsToTheWindow)
{
    ScopedWorkFolder folder("pause_worker");
    CreateDirectoryA("user_data", nullptr);
    HWND hwnd = gametest::CreateGameWindow();
    ASSERT_TRUE(g_GameLoopThread.Start(SendingLoop, nullptr));
    while (!PostThreadMessageA(g_GameLoopThread.m_dwThreadID, WM_APP, 0, 0)) Sleep(1);
    // While the window thread waits for the pause, it answers the worker.
    for (int round = 0; round < 20; ++round) {
        SuspendGameThread();
        const LONG paused = g_nFrames;
        Sleep(20);
        EXPECT_EQ(paused, g_nFrames);
        ResumeGameThread();
        const DWORD until = GetTickCount() + 5000;
        while (g_nFrames == paused && (int)(until - GetTickCount()) > 0) {
            MSG msg;
            while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
            Sleep(1);
        }
        EXPECT_GT(g_nFrames, paused);
    }
    // The question of the close pauses it too; the close ends it.
    g_nAnswer = IDYES;
    SendMessageA(hwnd, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(nullptr, g_GameLoopThread.m_hThread);
    EXPECT_EQ(1u, g_Asked.size());
}

// A worker caught where no quit reaches it.
unsigned THREAD_CALL NeverQuits(void*)
{
    for (;;) Sleep(1);
}

struct StuckClose {
    HANDLE workers[2] = {};
    DWORD took = 0;
    bool windowKept = false;
};

std::vector<unsigned> g_EndCodes;
void RecordEnd(unsigned code) { g_EndCodes.push_back(code); }

// A window thread of its own: the window, both workers stuck, then the close.
DWORD WINAPI CloseOverStuckWorkers(void* arg)
{
    StuckClose* run = (StuckClose*)arg;
    HWND hwnd = gametest::CreateGameWindow();
    if (!g_EventThread.Start(NeverQuits, nullptr) || !g_GameLoopThread.Start(NeverQuits, nullptr)) return 1;
    run->workers[0] = g_EventThread.CopyHandle();
    run->workers[1] = g_GameLoopThread.CopyHandle();
    const DWORD start = GetTickCount();
    SendMessageA(hwnd, WM_CLOSE, 0, 0);
    run->took = GetTickCount() - start;
    run->windowKept = IsWindow(hwnd) != 0;
    DestroyWindow(hwnd);
    return 0;
}

// A worker that never reaches its quit check ends the whole program after
// its polls: the close goes no further, as a worker killed alone could
// leave a lock taken that the rest of the close would wait on for ever.
TEST_F(GameWindowTest, CloseEndsTheProgramWhenAWorkerNeverQuits)
{
    ScopedWorkFolder folder("close_stuck_workers");
    CreateDirectoryA("user_data", nullptr);
    ASSERT_TRUE(InitReportFile("Report_Game.txt"));
    g_SceneManager.m_nScene = SCENE_TITLE;  // closes without the question
    g_EndCodes.clear();
    void (*const realEnd)(unsigned) = g_lpfnEndProgram;
    g_lpfnEndProgram = RecordEnd;
    StuckClose run;
    HANDLE closer = CreateThread(nullptr, 0, CloseOverStuckWorkers, &run, 0, nullptr);
    ASSERT_NE(nullptr, closer);
    const bool closed = WaitForSingleObject(closer, 10000) == WAIT_OBJECT_0;
    if (!closed) TerminateThread(closer, 1);
    CloseHandle(closer);
    g_lpfnEndProgram = realEnd;
    // The stuck workers are this test's to end.
    g_EventThread.Terminate();
    g_GameLoopThread.Terminate();
    ASSERT_TRUE(closed) << "the close still waits after 10 s";
    EXPECT_EQ(std::vector<unsigned>{0u}, g_EndCodes);
    EXPECT_TRUE(run.windowKept) << "nothing more is done after the program's end";
    // A quit first, then 200 ms by the clock for the first worker, however
    // busy the machine: the close does not wait longer for it.
    EXPECT_GE(run.took, 190u);
    EXPECT_LT(run.took, 3000u);
    for (HANDLE worker : run.workers) {
        ASSERT_NE(nullptr, worker);
        EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(worker, 5000));
        CloseHandle(worker);
    }
    const std::string report = ReadAllText("Report_Game.txt");
    g_szReportFileName[0] = '\0';
    EXPECT_NE(std::string::npos, report.find("did not quit")) << report;
}

}  // namespace t_game_game_window_w32_test
