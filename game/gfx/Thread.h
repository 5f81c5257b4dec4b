// The game's worker threads (the game loop, and each map event), and the
// requests an event thread leaves for the thread that runs it.
#pragma once

#include <mutex>

#include "common/Containers.h"
#include "common/PlatformFile.h"

#if defined(_WIN32) && !defined(_WIN64)
#define THREAD_CALL __stdcall
#else
#define THREAD_CALL
#endif

typedef unsigned(THREAD_CALL* THREAD_PROC)(void* arg);

// Request kinds.
const int THREAD_MSG_MUSIC = 0;  // change the music
const int THREAD_MSG_SOUND = 1;  // play sound effect nValue

struct THREAD_MSG {
    int nKind = 0;
    int nValue = 0;
    int nValue2 = 0;  // not read by the game
};

class THREAD_CLASS {
public:
    unsigned long m_dwThreadID = 0;  // target of thread messages
    HANDLE m_hThread = nullptr;      // null while no thread runs
    LIST_CLASS<THREAD_MSG> m_MsgList;  // oldest first; only under m_Lock
    std::mutex m_Lock;

    THREAD_CLASS() {}
    ~THREAD_CLASS();

    // 1 when the thread runs.
    int Start(THREAD_PROC proc, void* arg);
    bool Suspend();
    bool Resume();
    // Asks the thread to quit and kills it when it does not within about
    // 200 ms. 0 when no thread runs, else the result of closing its handle.
    bool Terminate();
    // Called on the thread itself.
    void PostMsg(int kind, int value, int value2);

private:
    THREAD_CLASS(const THREAD_CLASS&) = delete;
    THREAD_CLASS& operator=(const THREAD_CLASS&) = delete;
};
