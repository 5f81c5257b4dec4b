/*
 * Counts every close request, then on Windows destroys the main window or posts WM_CLOSE to it
 * when one exists.
 */
#include "common/MainWindow.h"

#ifdef _WIN32
#include <windows.h>
#endif

HWND g_hMainWnd = nullptr;
int g_nMainWindowCloseRequests = 0;

void CloseMainWindow(int destroy)
{
    ++g_nMainWindowCloseRequests;
#ifdef _WIN32
    if (!g_hMainWnd) return;
    if (destroy)
        DestroyWindow(g_hMainWnd);
    else
        PostMessageA(g_hMainWnd, WM_CLOSE, 0, 0);
#else
    (void)destroy;
#endif
}
