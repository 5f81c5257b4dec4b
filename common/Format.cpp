/*
 * Formats into a fixed buffer that is always terminated when its size is nonzero.
 */
#include "common/Format.h"

#include <cstdio>

int FormatBounded(char* buffer, size_t size, const char* format, va_list args)
{
    if (!buffer || size == 0) return 0;
    const int written = std::vsnprintf(buffer, size, format, args);
    if (written < 0) {
        buffer[0] = '\0';
        return 0;
    }
    buffer[size - 1] = '\0';
    // Returns the characters kept, not the count vsnprintf wanted: size 8 with 12 wanted returns
    // 7.
    return (size_t)written < size ? written : (int)(size - 1);
}
