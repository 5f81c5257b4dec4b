#include "model/Clamp.h"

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
