#include "game/gfx/GameHelpers.h"

#include "model/Random.h"

bool RandPercent(int p) { return p > 0 && p >= Rand() % 100 + 1; }

#ifndef _WIN32
#include <cstdarg>
#include <cstdio>

#include "common/Platform.h"
#include "common/Report.h"

// The native build has no window to post to: the close is counted.
void ECSPAndClose(HWND, const char* format, ...)
{
    char text[4196];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    ECSP("%s", text);
    PostMainWindowClose();
}
#endif
