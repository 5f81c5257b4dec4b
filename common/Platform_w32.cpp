/*
 * Maps the platform calls straight onto Win32. The static asserts keep the box type and answer
 * constants equal to the system's, so callers' values reach MessageBoxA unchanged.
 */
#include "common/Platform.h"

#include <windows.h>

#include "common/MainWindow.h"
#include "common/ModalHold.h"

static_assert(kMbOk == MB_OK && kMbYesNo == MB_YESNO, "box types");
static_assert(kIdOk == IDOK && kIdYes == IDYES && kIdNo == IDNO, "box answers");

int SystemMessageBox(HWND owner, const char* text, const char* caption, UINT type)
{
    const cModalHold hold(owner);
    return MessageBoxA(owner, text, caption, type);
}

HWND SystemActiveWindow() { return GetActiveWindow(); }

int SystemShowCursor(int show) { return ShowCursor(show ? TRUE : FALSE); }

int PostMainWindowClose()
{
    // Counted before the null check, so a request made while there is no main window still shows
    // in the count.
    ++g_nMainWindowCloseRequests;
    // Posting to a null window would put WM_CLOSE in this thread's queue.
    if (!g_hMainWnd) return 0;
    return PostMessageA(g_hMainWnd, WM_CLOSE, 0, 0);
}

unsigned SystemTimeMs() { return timeGetTime(); }

int g_nSystemBeeps = 0;

void SystemMessageBeep(UINT type)
{
    ++g_nSystemBeeps;
    MessageBeep(type);
}
