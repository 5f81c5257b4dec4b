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
#endif
