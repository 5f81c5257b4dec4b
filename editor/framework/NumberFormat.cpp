#include "editor/framework/NumberFormat.h"

#include <cstdarg>
#include <cstdio>

namespace {
const int kFormatBufferSize = 4196;
}

int GetDigitCountU(unsigned value)
{
    int digits = 0;
    do {
        value /= 10;
        ++digits;
    } while (value != 0 && digits < 10);
    return digits;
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

void IntToString(std::string& out, int value, int minDigits) { IntToStringEx(out, value, minDigits, 1, 0); }

std::string& AppendFormat(std::string& text, const char* format, ...)
{
    char buffer[kFormatBufferSize];
    va_list args;
    va_start(args, format);
    int written = std::vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    // vsnprintf cuts at the buffer and terminates; a format error adds nothing.
    if (written > 0) text.append(buffer);
    return text;
}
