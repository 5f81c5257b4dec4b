// The program's main window handle and the ways the library closes it.
#pragma once

#include "common/Win32Types.h"

extern HWND g_hMainWnd;

// Closes the main window after a fatal fault: destroys it at once when
// destroy is nonzero, otherwise posts WM_CLOSE. Does nothing while no main
// window exists.
void CloseMainWindow(int destroy);

// Counts close requests; the native build has no window, so tests read this.
extern int g_nMainWindowCloseRequests;
