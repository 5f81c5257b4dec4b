// Small steps the game's frames and scenes share.
#pragma once

#include "common/Win32Types.h"

// True p percent of the time: never for 0 or less, always for 100 or more.
bool RandPercent(int p);
// Traces the text (while the trace is on) and closes the window in any case:
// the end of a frame that caught a thrown text.
void ECSPAndClose(HWND hwnd, const char* format, ...);
