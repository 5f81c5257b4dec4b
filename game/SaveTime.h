// The local time of a save, laid out as the system's time record (eight
// 16-bit words), which is how save files store it.
#pragma once

#include <cstdint>

struct SAVE_TIME {
    uint16_t wYear = 0;
    uint16_t wMonth = 0;
    uint16_t wDayOfWeek = 0;
    uint16_t wDay = 0;
    uint16_t wHour = 0;
    uint16_t wMinute = 0;
    uint16_t wSecond = 0;
    uint16_t wMilliseconds = 0;
};
static_assert(sizeof(SAVE_TIME) == 16, "a save time takes 16 bytes in a file");

void GetLocalSaveTime(SAVE_TIME* out);

// The time as an automation date (days since 30 December 1899, the time of
// day as the fraction), whole seconds; 0 for a time that is no date.
double SaveTimeToVariantTime(const SAVE_TIME& time);
