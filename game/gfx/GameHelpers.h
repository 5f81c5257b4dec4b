// Small steps the game's frames and scenes share.
#pragma once

#include "common/Win32Types.h"

// True p percent of the time: never for 0 or less (nothing is drawn then),
// always for 100 or more. Drawn from the rules' one random source.
bool RandPercent(int p);
// Traces the text (while the trace is on) and closes the window in any case:
// the end of a frame that caught a thrown text.
void ECSPAndClose(HWND hwnd, const char* format, ...);
