// What a bad index in a guarded container does to a program's main window:
// a hidden window stands in as the main window while one access goes out of
// range, in the program's own code or in the common platform library.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include "common/AnimPlayer.h"
#include "common/Containers.h"
#include "common/MainWindow.h"

namespace guardtest {

struct Outcome {
    bool destroyed;    // the window no longer exists when the access returns
    bool closePosted;  // a WM_CLOSE waits in its queue
};

template <class F> Outcome OnMainWindow(F access)
{
    HWND window = CreateWindowExA(0, "STATIC", "main", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    HWND saved = g_hMainWnd;
    g_hMainWnd = window;
    access();
    g_hMainWnd = saved;
    Outcome outcome;
    outcome.destroyed = !IsWindow(window);
    MSG msg;
    outcome.closePosted = PeekMessageA(&msg, window, WM_CLOSE, WM_CLOSE, PM_REMOVE) != 0;
    if (!outcome.destroyed) DestroyWindow(window);
    return outcome;
}

// An access of the program's own code: the test's.
inline void BadIndexHere()
{
    VECTOR_CLASS<int> values(2);
    values.At(5);
}

// An access of the common platform library: the animation player sent to an
// animation it does not hold.
inline void BadIndexInThePlatformLibrary()
{
    cAnimPlayer player;
    player.SetAnims(VECTOR_CLASS<ANIM_FRAMES>(1));
    player.SetAnim(3, 1);
    player.GetValue();
}

struct Case {
    const char* where;
    void (*access)();
    bool destroyed;
};

// Each case's access on a main window of its own, with the program's own
// reaction set as its start-up sets it.
inline void ExpectOutcomes(void (*setProgramReaction)(), const Case* cases, size_t count)
{
    const int saved = g_bGuardDestroysMainWnd;
    g_bGuardDestroysMainWnd = !saved;
    setProgramReaction();
    for (size_t i = 0; i < count; ++i) {
        const Outcome outcome = OnMainWindow(cases[i].access);
        EXPECT_EQ(cases[i].destroyed, outcome.destroyed) << cases[i].where;
        EXPECT_EQ(!cases[i].destroyed, outcome.closePosted) << cases[i].where;
    }
    g_bGuardDestroysMainWnd = saved;
}

}  // namespace guardtest
