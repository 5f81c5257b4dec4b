// The few system calls that otherwise platform-free code needs. The Windows
// side calls the system; the native side stands in so that the logic around
// them builds and runs under the sanitizers.
#pragma once

#include "common/Win32Types.h"

// MessageBoxA. The native side shows nothing and answers IDOK.
int SystemMessageBox(HWND owner, const char* text, const char* caption, UINT type);
// GetActiveWindow. Null on the native side.
HWND SystemActiveWindow();
// ShowCursor: returns the new display count. The native side keeps a count
// of its own that starts at 0, as the system's does with a mouse attached.
int SystemShowCursor(int show);
// Posts WM_CLOSE to the main window; the result of posting (0 while there is
// no main window). The native side only counts the request.
int PostMainWindowClose();
// timeGetTime: milliseconds, wrapping at 2^32.
unsigned SystemTimeMs();
// MessageBeep. The native side is silent. Every call is counted, on both
// sides, so tests can tell a refused command from one that did nothing.
void SystemMessageBeep(UINT type);
extern int g_nSystemBeeps;

// The box types and answers the library's own logic uses, equal to the
// system's MB_ and ID values.
const UINT kMbOk = 0x0;
const UINT kMbYesNo = 0x4;
const int kIdOk = 1;
const int kIdYes = 6;
const int kIdNo = 7;
