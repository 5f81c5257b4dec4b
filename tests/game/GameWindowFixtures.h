// The game window made in the test's own process, as start-up makes it.
#pragma once

#include <windows.h>

#include "common/MainWindow.h"
#include "game/GameGlobals.h"
#include "game/GameWindow.h"

namespace gametest {

inline HWND CreateGameWindow()
{
    static bool registered = false;
    if (!registered) {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = VIEW_MAIN::StaticWndProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "q2 game window test";
        registered = RegisterClassA(&wc) != 0;
    }
    g_View.SetWndProc(0, nullptr, &g_WindowList);
    // A closed window told the worker threads to quit for good; a new
    // window is a new game.
    g_EventThread.m_bQuitTold = 0;
    g_GameLoopThread.m_bQuitTold = 0;
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    g_View.SetSizeInfo(640, 480, 100, 100, 640, 480, style, 0, 0, 0, 0, 0);
    HWND hwnd = CreateWindowExA(0, "q2 game window test", "", style | WS_VISIBLE, 50, 40, g_View.m_rcWindow.right,
                                g_View.m_rcWindow.bottom, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    g_hMainWnd = hwnd;
    return hwnd;
}

// The quit the window's destruction posts to this thread.
inline void DropQuit()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
}

}  // namespace gametest
