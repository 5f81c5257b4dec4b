/*
 * Formats a caught text, traces it and posts a close to the window; also places a window in the
 * desktop's middle.
 */
#include "game/gfx/GameHelpers.h"

#include <windows.h>

#include <cstdarg>
#include <cstdio>

#include "common/Report.h"
#include "common/Window.h"

void ECSPAndClose(HWND hwnd, const char* format, ...)
{
    char text[4196];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    ECSP("%s", text);
    PostMessageA(hwnd, WM_CLOSE, 0, 0);
}

void WND_CLASS::CenterOnDesktop()
{
    RECT desktop, window;
    ::GetWindowRect(GetDesktopWindow(), &desktop);
    ::GetWindowRect(m_hWnd, &window);
    // Half the space left on each side: a 200-wide window at left 0 on a 1000-wide desktop gets
    // left (0 + 1000 - 200) / 2 = 400.
    MoveWindow((window.left + desktop.right - window.right) / 2, (window.top + desktop.bottom - window.bottom) / 2);
}
