/*
 * Windows versions of the save-time functions. The local time is copied field by field from
 * GetLocalTime. The conversion passes a SYSTEMTIME with zero milliseconds to
 * SystemTimeToVariantTime and returns 0 when that call fails.
 */
#include "game/SaveTime.h"

#include <windows.h>
#include <oleauto.h>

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

double SaveTimeToVariantTime(const SAVE_TIME& time)
{
    SYSTEMTIME st = {time.wYear, time.wMonth, time.wDayOfWeek, time.wDay, time.wHour, time.wMinute, time.wSecond, 0};
    double date = 0;
    if (!SystemTimeToVariantTime(&st, &date)) return 0;
    return date;
}
