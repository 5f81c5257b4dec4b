#include "common/GgsPlay.h"

int GgsMasterVolume(int volume)
{
    // -127 - trunc(-1.27 * volume), in integers: a floating product such as
    // 1.27 * 100 may land just below 127 and lose a step on truncation.
    return -127 + (int)((long long)127 * volume / 100);
}
