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

void IntToStringEx(std::string& out, int value, int minDigits, int zeroFill, int plus)
{
    int n = GetDigitCount(value);
    if (minDigits != 0 && minDigits >= n) n = minDigits;
    out.clear();
    // The magnitude in unsigned form: -2147483648 has no positive int.
    unsigned magnitude = value < 0 ? 0u - (unsigned)value : (unsigned)value;
    for (int i = 0; i < n; ++i) {
        out.insert(out.begin(), (char)('0' + magnitude % 10));
        magnitude /= 10;
    }
    if (!zeroFill) {
        for (size_t i = 0; i + 1 < out.size() && out[i] == '0'; ++i) out[i] = ' ';
    }
    if (value < 0)
        out.insert(out.begin(), '-');
    else if (plus)
        out.insert(out.begin(), '+');
}
