// The native build takes the local time from the C library.
#ifndef _WIN32
#include <chrono>
#include <ctime>

#include "game/SaveTime.h"

void GetLocalSaveTime(SAVE_TIME* out)
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    out->wYear = (uint16_t)(local.tm_year + 1900);
    out->wMonth = (uint16_t)(local.tm_mon + 1);
    out->wDayOfWeek = (uint16_t)local.tm_wday;
    out->wDay = (uint16_t)local.tm_mday;
    out->wHour = (uint16_t)local.tm_hour;
    out->wMinute = (uint16_t)local.tm_min;
    out->wSecond = (uint16_t)(local.tm_sec > 59 ? 59 : local.tm_sec);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    out->wMilliseconds = (uint16_t)ms;
}

double SaveTimeToVariantTime(const SAVE_TIME& time)
{
    if (time.wMonth < 1 || time.wMonth > 12 || time.wDay < 1 || time.wDay > 31 || time.wHour > 23 ||
        time.wMinute > 59 || time.wSecond > 59)
        return 0;
    // Days of the civil calendar, with years starting in March so that the
    // leap day ends a year.
    const long y = (long)time.wYear - (time.wMonth <= 2 ? 1 : 0);
    const long m = time.wMonth <= 2 ? time.wMonth + 9 : time.wMonth - 3;
    const long days = 365 * y + y / 4 - y / 100 + y / 400 + (153 * m + 2) / 5 + time.wDay - 1;
    const long epoch = 693899;  // the same count for 30 December 1899
    const double day = (double)(days - epoch);
    return day + (time.wHour * 3600 + time.wMinute * 60 + time.wSecond) / 86400.0;
}
#endif
