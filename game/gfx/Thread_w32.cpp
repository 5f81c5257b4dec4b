#include "game/gfx/Thread.h"

#include <windows.h>
#include <process.h>

#include "common/Report.h"

namespace {

// The time a thread has to end its message loop before it is killed, by the
// clock: a busy machine stretches each short wait far beyond its length.
const DWORD kQuitGraceMs = 200;

}  // namespace

THREAD_CLASS::~THREAD_CLASS()
{
    Terminate();
    std::lock_guard<std::mutex> lock(m_Lock);
    m_MsgList.clear();
}

int THREAD_CLASS::Start(THREAD_PROC proc, void* arg)
{
    std::lock_guard<std::mutex> handleLock(m_HandleLock);
    if (m_bQuitTold) return 0;
    {
        // Emptied before the thread runs, or its first requests could be lost.
        std::lock_guard<std::mutex> lock(m_Lock);
        m_MsgList.clear();
    }
    unsigned id = 0;
    uintptr_t handle = _beginthreadex(nullptr, 0, proc, arg, 0, &id);
    m_dwThreadID = id;
    m_hThread = (HANDLE)handle;
    return handle ? 1 : 0;
}

bool THREAD_CLASS::Suspend() { return !m_hThread || SuspendThread(m_hThread) != (DWORD)-1; }

bool THREAD_CLASS::Resume() { return !m_hThread || ResumeThread(m_hThread) != (DWORD)-1; }

bool THREAD_CLASS::WaitForQuitLocked()
{
    // A suspended thread could not see the quit; a failing call would be
    // failing forever.
    DWORD previous;
    do {
        previous = ResumeThread(m_hThread);
    } while (previous != (DWORD)-1 && previous > 1);
    PostThreadMessageA(m_dwThreadID, WM_QUIT, 0, 0);
    const DWORD from = GetTickCount();
    while (WaitForSingleObject(m_hThread, 0) != WAIT_OBJECT_0) {
        if (GetTickCount() - from >= kQuitGraceMs) return false;
        // A thread blocked sending to this one is answered while it is
        // waited for, or it could never see its quit.
        if (MsgWaitForMultipleObjects(1, &m_hThread, FALSE, 1, QS_SENDMESSAGE) == WAIT_OBJECT_0 + 1) {
            MSG msg;
            PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
        }
        PostThreadMessageA(m_dwThreadID, WM_QUIT, 0, 0);
    }
    return true;
}

bool THREAD_CLASS::WaitForQuit()
{
    std::lock_guard<std::mutex> handleLock(m_HandleLock);
    if (!m_hThread) return true;
    if (!WaitForQuitLocked()) return false;
    CloseHandle(m_hThread);
    m_hThread = nullptr;
    return true;
}

bool THREAD_CLASS::Terminate()
{
    std::lock_guard<std::mutex> handleLock(m_HandleLock);
    if (!m_hThread) return false;
    while (!WaitForQuitLocked()) {
        ECSP("terminate!!");
        // Killed only while it cannot be inside PostMsg, so the request
        // list's lock is never left taken.
        std::lock_guard<std::mutex> lock(m_Lock);
        if (TerminateThread(m_hThread, 0)) {
            m_bKilled = 1;
            WaitForSingleObject(m_hThread, INFINITE);
        }
    }
    BOOL closed = CloseHandle(m_hThread);
    m_hThread = nullptr;
    return closed != 0;
}

void THREAD_CLASS::TellQuit()
{
    m_bQuitTold = 1;
    std::lock_guard<std::mutex> handleLock(m_HandleLock);
    if (m_hThread) PostThreadMessageA(m_dwThreadID, WM_QUIT, 0, 0);
}

HANDLE THREAD_CLASS::CopyHandle()
{
    std::lock_guard<std::mutex> handleLock(m_HandleLock);
    HANDLE copy = nullptr;
    if (m_hThread &&
        !DuplicateHandle(GetCurrentProcess(), m_hThread, GetCurrentProcess(), &copy, 0, FALSE, DUPLICATE_SAME_ACCESS))
        copy = nullptr;
    return copy;
}

void THREAD_CLASS::CloseEnded()
{
    std::lock_guard<std::mutex> handleLock(m_HandleLock);
    if (!m_hThread) return;
    CloseHandle(m_hThread);
    m_hThread = nullptr;
}
