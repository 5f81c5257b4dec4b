// How long a test waits for what it started to come up: a program, its
// window, a box, a screen of the game, a file it writes. One deadline for
// all, sized for a machine of two cores that is busy with other work, where
// the game's start alone has taken over a minute. A wait looks at the state
// it waits for and returns as soon as that holds, so only a failure waits
// this long. Waits that time a behaviour (that something does not happen
// within a moment, that a key is answered) keep lengths of their own.
#pragma once

#include <windows.h>

const DWORD kComeUpMs = 180000;

// Passes the time with this thread's messages handled: a window of the test
// (such as the stand-in of the editor that the game sends its notices to)
// answers while the test waits.
inline void PassTime(DWORD ms)
{
    const DWORD end = GetTickCount() + ms;
    do {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        Sleep(10);
    } while ((int)(end - GetTickCount()) > 0);
}

// Waits until done() holds, looking again every pollMs, for at most ms;
// false when it never held.
template <class Done> bool WaitUntil(Done done, DWORD ms = kComeUpMs, DWORD pollMs = 50)
{
    const DWORD end = GetTickCount() + ms;
    while (!done()) {
        if ((int)(end - GetTickCount()) <= 0) return false;
        PassTime(pollMs);
    }
    return true;
}
