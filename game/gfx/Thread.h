// The game's worker threads (the game loop, and each map event), and the
// requests an event thread leaves for the thread that runs it.
#pragma once

#include <atomic>
#include <mutex>

#include "common/Containers.h"
#include "common/PlatformFile.h"

#if defined(_WIN32) && !defined(_WIN64)
#define THREAD_CALL __stdcall
#else
#define THREAD_CALL
#endif

typedef unsigned(THREAD_CALL* THREAD_PROC)(void* arg);

// What an event thread asks the thread that waits for it to do.
enum EVREQ_KIND {
    EVREQ_STAGE_BGM = 0,  // request the stage music (nValue: its loop flag, not read)
    EVREQ_SOUND = 1,      // play entry nValue of the sound table
};

struct EVENT_REQUEST {
    int nKind = 0;
    int nValue = 0;
    int nValue2 = 0;  // not read by the game
};

class THREAD_CLASS {
public:
    unsigned long m_dwThreadID = 0;  // target of thread messages
    HANDLE m_hThread = nullptr;      // null while no thread runs
    LIST_CLASS<EVENT_REQUEST> m_MsgList;  // oldest first; only under m_Lock
    std::mutex m_Lock;
    // Set once the thread has been told to quit (the game is closing); a
    // thread that waits for this one stops waiting then, and no new thread
    // starts.
    std::atomic<int> m_bQuitTold{0};
    // Set once Terminate ended the thread by force: whatever it held locked
    // (the heap, the graphics driver) may stay locked for good.
    std::atomic<int> m_bKilled{0};
    // Guards the handle against being closed by two threads at once: the
    // thread that started this one and the window thread ending it.
    std::mutex m_HandleLock;

    THREAD_CLASS() {}
    ~THREAD_CLASS();

    // 1 when the thread runs; the request list starts empty. 0 once the
    // thread was told to quit.
    int Start(THREAD_PROC proc, void* arg);
    bool Suspend();
    bool Resume();
    // Asks the thread to quit and kills it when it does not within about
    // 200 ms; messages sent to the calling thread are answered meanwhile.
    // 0 when no thread runs, else the result of closing its handle.
    bool Terminate();
    // The same ask and wait without the kill: true once no thread runs (its
    // handle closed), false when it still runs after the last poll.
    bool WaitForQuit();
    // Called on the thread itself: appends a request under the lock.
    void PostMsg(int kind, int value, int value2);
    // Called by the thread that serves the requests: takes the oldest out
    // under the lock (carried out after it is released). 0 when none waits.
    int TakeRequest(EVENT_REQUEST* out);
    // Marks the thread as told to quit and posts it WM_QUIT.
    void TellQuit();
    // A handle of the thread's own for waiting on it, which no other thread
    // closes; the caller closes it. Null when no thread runs.
    HANDLE CopyHandle();
    // Closes the handle of a thread that has ended and forgets it (nothing
    // when another thread already did).
    void CloseEnded();

private:
    // The ask and the polls, under the handle's lock; true once it ended.
    bool WaitForQuitLocked();
    THREAD_CLASS(const THREAD_CLASS&) = delete;
    THREAD_CLASS& operator=(const THREAD_CLASS&) = delete;
};
