#include "editor/framework/NumberFormat.h"

#include <cstdarg>

#include "common/Format.h"

namespace {
const int kFormatBufferSize = 4196;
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
    const int length = FormatBounded(buffer, format, args);
    va_end(args);
    text.append(buffer, (size_t)length);
    return text;
}
