#include "game/SaveTime.h"

#include <windows.h>

void GetLocalSaveTime(SAVE_TIME* out)
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    out->wYear = now.wYear;
    out->wMonth = now.wMonth;
    out->wDayOfWeek = now.wDayOfWeek;
    out->wDay = now.wDay;
    out->wHour = now.wHour;
    out->wMinute = now.wMinute;
    out->wSecond = now.wSecond;
    out->wMilliseconds = now.wMilliseconds;
}
