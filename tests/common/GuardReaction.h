// What a bad index in a guarded container does to a program's main window:
// a hidden window stands in as the main window while one access goes out of
// range.
#pragma once

#include <windows.h>

#include "common/Containers.h"
#include "common/MainWindow.h"

namespace guardtest {

struct Outcome {
    bool destroyed;    // the window no longer exists when At returns
    bool closePosted;  // a WM_CLOSE waits in its queue
};

inline Outcome BadIndexOnMainWindow()
{
    HWND window = CreateWindowExA(0, "STATIC", "main", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    HWND saved = g_hMainWnd;
    g_hMainWnd = window;
    VECTOR_CLASS<int> values(2);
    values.At(5);
    g_hMainWnd = saved;
    Outcome outcome;
    outcome.destroyed = !IsWindow(window);
    MSG msg;
    outcome.closePosted = PeekMessageA(&msg, window, WM_CLOSE, WM_CLOSE, PM_REMOVE) != 0;
    if (!outcome.destroyed) DestroyWindow(window);
    return outcome;
}

}  // namespace guardtest
