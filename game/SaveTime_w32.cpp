#include "game/SaveTime.h"

#include <windows.h>

#include <cstring>

static_assert(sizeof(SYSTEMTIME) == sizeof(SAVE_TIME), "the save time is the system's time record");

void GetLocalSaveTime(SAVE_TIME* out)
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    std::memcpy(out, &now, sizeof now);
}
