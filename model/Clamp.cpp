/*
 * Keeps an int inside an inclusive range and converts wider integers and doubles to int,
 * saturating at the int limits.
 */
#include "model/Clamp.h"

#include <climits>

int Clamp(int* value, int low, int high)
{
    if (low > high) {
        *value = high > 0 ? high : 0;
        return *value;
    }
    if (*value < low)
        *value = low;
    else if (*value > high)
        *value = high;
    return *value;
}

int SaturateInt(long long value)
{
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return (int)value;
}

int TruncToInt(double value)
{
    // NaN is the only value unequal to itself; both range tests below would be false for it, so it
    // is caught first.
    if (!(value == value)) return 0;
    if (value >= (double)INT_MAX) return INT_MAX;
    if (value <= (double)INT_MIN) return INT_MIN;
    return (int)value;
}
