/*
 * Formats integers as decimal text, and appends printf-style text to a string by formatting it
 * into a fixed stack buffer first.
 */
#include "editor/framework/NumberFormat.h"

#include <cstdarg>

#include "common/Format.h"

namespace {
const int kFormatBufferSize = 4196;
}

void IntToString(std::string& out, int value, int minDigits) { IntToStringEx(out, value, minDigits, 1, 0); }

std::string& AppendFormat(std::string& text, const char* format, ...)
{
    char buffer[kFormatBufferSize];
    va_list args;
    va_start(args, format);
    // The length the bounded formatter returns decides how many bytes are appended, so the
    // buffer's terminator is never copied.
    const int length = FormatBounded(buffer, format, args);
    va_end(args);
    text.append(buffer, (size_t)length);
    return text;
}
