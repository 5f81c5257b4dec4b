// Worker threads: start, suspend, the quit-then-kill end, and the request
// list shared by two threads.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "game/gfx/Thread.h"
#include "tests/game/gfx/GameW32Fixtures.h"

namespace t_game_gfx_thread_w32_test {

volatile LONG g_quitsSeen = 0;

// A thread procedure's message loop, ended by WM_QUIT.
unsigned THREAD_CALL EndsOnQuit(void*)
{
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    }
    return 0;
}

// Takes its messages but never ends.
unsigned THREAD_CALL IgnoresQuit(void*)
{
    for (;;) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            if (msg.message == WM_QUIT) InterlockedIncrement(&g_quitsSeen);
        Sleep(1);
    }
}

// Misses the first quit, as a thread does whose message queue is not made
// yet, and ends on the next.
unsigned THREAD_CALL EndsOnTheSecondQuit(void*)
{
    for (;;) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            if (msg.message == WM_QUIT && InterlockedIncrement(&g_quitsSeen) == 2) return 0;
        Sleep(1);
    }
}

unsigned THREAD_CALL EndsAtOnce(void*) { return 0; }

const int kRequests = 200000;

// Posts requests as fast as it can, then waits for its quit.
unsigned THREAD_CALL PostsRequests(void* arg)
{
    THREAD_CLASS* thread = (THREAD_CLASS*)arg;
    for (int i = 0; i < kRequests; ++i) thread->PostMsg(EVREQ_SOUND, i, -i);
    return EndsOnQuit(nullptr);
}

// Posts requests until it is killed, ignoring its quit.
unsigned THREAD_CALL PostsForever(void* arg)
{
    THREAD_CLASS* thread = (THREAD_CLASS*)arg;
    for (int i = 0;; ++i) {
        thread->PostMsg(EVREQ_STAGE_BGM, i, 0);
        std::lock_guard<std::mutex> lock(thread->m_Lock);
        if (thread->m_MsgList.size() > 1000) thread->m_MsgList.clear();
    }
}

// Milliseconds Terminate took.
DWORD TimedTerminate(THREAD_CLASS* thread, bool* result)
{
    DWORD start = GetTickCount();
    *result = thread->Terminate();
    return GetTickCount() - start;
}

TEST(Thread, EndsAtOnceOnQuitAndWithoutThreadAnswersZero)
{
    gametest::TraceOn trace("EC_thread_quit.txt");
    THREAD_CLASS thread;
    EXPECT_FALSE(thread.Terminate());
    EXPECT_TRUE(thread.Suspend());
    EXPECT_TRUE(thread.Resume());

    ASSERT_EQ(1, thread.Start(EndsOnQuit, nullptr));
    ASSERT_NE(nullptr, thread.m_hThread);
    EXPECT_NE(0u, thread.m_dwThreadID);
    Sleep(20);
    bool result = false;
    EXPECT_LT(TimedTerminate(&thread, &result), 100u);
    EXPECT_TRUE(result);
    EXPECT_EQ(nullptr, thread.m_hThread);
    EXPECT_EQ("", trace.Text());
    EXPECT_EQ(0, thread.m_bKilled);
    EXPECT_FALSE(thread.Terminate());
}

TEST(Thread, SuspendedThreadIsResumedToSeeItsQuit)
{
    THREAD_CLASS thread;
    ASSERT_EQ(1, thread.Start(EndsOnQuit, nullptr));
    Sleep(20);
    EXPECT_TRUE(thread.Suspend());
    EXPECT_TRUE(thread.Suspend());
    bool result = false;
    EXPECT_LT(TimedTerminate(&thread, &result), 100u);
    EXPECT_TRUE(result);
}

// The grace is 200 ms by the clock, however many short waits a busy
// machine fits into it.
TEST(Thread, ThreadIgnoringItsQuitIsKilledAfterItsGrace)
{
    gametest::TraceOn trace("EC_thread_kill.txt");
    g_quitsSeen = 0;
    THREAD_CLASS thread;
    ASSERT_EQ(1, thread.Start(IgnoresQuit, nullptr));
    Sleep(20);
    HANDLE watch = nullptr;
    DuplicateHandle(GetCurrentProcess(), thread.m_hThread, GetCurrentProcess(), &watch, 0, FALSE,
                    DUPLICATE_SAME_ACCESS);
    bool result = false;
    DWORD took = TimedTerminate(&thread, &result);
    EXPECT_GE(took, 190u);
    EXPECT_LT(took, 3000u);
    EXPECT_TRUE(result);
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(watch, 0));
    CloseHandle(watch);
    EXPECT_EQ("terminate!!\r\n", trace.Text());
    EXPECT_EQ(1, thread.m_bKilled);
}

// A quit the thread missed is asked again while it is waited for: it ends
// by itself within its grace.
TEST(Thread, AMissedQuitIsAskedAgain)
{
    gametest::TraceOn trace("EC_thread_again.txt");
    g_quitsSeen = 0;
    THREAD_CLASS thread;
    ASSERT_EQ(1, thread.Start(EndsOnTheSecondQuit, nullptr));
    Sleep(20);
    bool result = false;
    TimedTerminate(&thread, &result);
    EXPECT_TRUE(result);
    EXPECT_EQ(2, g_quitsSeen);
    EXPECT_EQ(0, thread.m_bKilled);
    EXPECT_EQ("", trace.Text());
}

TEST(Thread, EndedThreadIsClosedWithoutTrace)
{
    gametest::TraceOn trace("EC_thread_ended.txt");
    THREAD_CLASS thread;
    ASSERT_EQ(1, thread.Start(EndsAtOnce, nullptr));
    ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(thread.m_hThread, 5000));
    bool result = false;
    EXPECT_LT(TimedTerminate(&thread, &result), 50u);
    EXPECT_TRUE(result);
    EXPECT_EQ("", trace.Text());
}

TEST(Thread, RequestsPostedAndTakenAtFullSpeedAreAllKeptInOrder)
{
    THREAD_CLASS thread;
    thread.m_MsgList.push_back(EVENT_REQUEST());  // a stale request: Start empties the list
    ASSERT_EQ(1, thread.Start(PostsRequests, &thread));
    int next = 0;
    bool inOrder = true;
    DWORD start = GetTickCount();
    while (next < kRequests && GetTickCount() - start < 30000) {
        std::lock_guard<std::mutex> lock(thread.m_Lock);
        while (!thread.m_MsgList.empty()) {
            const EVENT_REQUEST& m = thread.m_MsgList.front();
            if (m.nKind != EVREQ_SOUND || m.nValue != next || m.nValue2 != -next) inOrder = false;
            thread.m_MsgList.pop_front();
            ++next;
        }
    }
    EXPECT_EQ(kRequests, next);
    EXPECT_TRUE(inOrder);
    bool result = false;
    EXPECT_LT(TimedTerminate(&thread, &result), 100u);
    EXPECT_TRUE(result);
}

TEST(Thread, ThreadKilledWhilePostingLeavesTheListUsable)
{
    THREAD_CLASS thread;
    ASSERT_EQ(1, thread.Start(PostsForever, &thread));
    Sleep(20);
    bool result = false;
    TimedTerminate(&thread, &result);
    EXPECT_TRUE(result);
    ASSERT_TRUE(thread.m_Lock.try_lock());
    thread.m_Lock.unlock();
    thread.PostMsg(EVREQ_SOUND, 13, 0);
    EXPECT_EQ(13, thread.m_MsgList.back().nValue);
}

}  // namespace t_game_gfx_thread_w32_test
