#include "model/DigitCount.h"

int GetDigitCountU(unsigned value)
{
    int digits = 0;
    do {
        value /= 10;
        ++digits;
    } while (value != 0);
    return digits;
}

int GetDigitCount(int value)
{
    // The magnitude in unsigned form: the most negative int has no positive one.
    return GetDigitCountU(value < 0 ? 0u - (unsigned)value : (unsigned)value);
}
