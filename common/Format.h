// printf-style text into a buffer of fixed size: the one way the programs
// format into such buffers.
#pragma once

#include <cstdarg>
#include <cstddef>

// Cut at the buffer's end and always terminated; a format error leaves the
// buffer empty. The length kept.
int FormatBounded(char* buffer, size_t size, const char* format, va_list args);

template <size_t N> int FormatBounded(char (&buffer)[N], const char* format, va_list args)
{
    return FormatBounded(buffer, N, format, args);
}
