// The game window in this process: the close question, the placement saved
// at close, and the pause of a worker thread that keeps sending to the
// window.
#include <gtest/gtest.h>

#include <windows.h>

#include "common/MainWindow.h"
#include "common/MesBox.h"
#include "game/GameGlobals.h"
#include "game/GameWindow.h"
#include "game/SceneManager.h"
#include "game/WindowInfo.h"
#include "model/ProjectPaths.h"
#include "tests/TestFiles.h"
#include "tests/game/GameWindowFixtures.h"
#include "tests/model/WorkFolder.h"

namespace {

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

}  // namespace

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

namespace {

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

}  // namespace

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
