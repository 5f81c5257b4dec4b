#include "model/DigitCount.h"

int GetDigitCount(int value)
{
    // Dividing (rather than negating) keeps the most negative int countable.
    int digits = 0;
    do {
        value /= 10;
        ++digits;
    } while (value != 0 && digits < 10);
    return digits;
}
