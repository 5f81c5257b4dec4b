// The native stand-ins for the system calls of Platform.h.
#ifndef _WIN32
#include "common/Platform.h"

#include <chrono>

#include "common/MainWindow.h"

namespace {
// Display counter for SystemShowCursor: show adds one and hide takes one away, so show, show, hide
// returns 1, 2, 1.
int g_cursorCount = 0;
}

// Shows nothing, and every box answers kIdOk.
int SystemMessageBox(HWND, const char*, const char*, UINT) { return kIdOk; }

HWND SystemActiveWindow() { return nullptr; }

int SystemShowCursor(int show)
{
    g_cursorCount += show ? 1 : -1;
    return g_cursorCount;
}

int PostMainWindowClose()
{
    CloseMainWindow(0);
    return 1;
}

int g_nSystemBeeps = 0;

void SystemMessageBeep(UINT) { ++g_nSystemBeeps; }

unsigned SystemTimeMs()
{
    using namespace std::chrono;
    return (unsigned)duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
#endif
