// Formatting into fixed buffers: what is kept and that the end is always
// marked, whatever the buffer held before.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/Format.h"

namespace t_common_format_test {

int FormatInto(char* buffer, size_t size, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int length = FormatBounded(buffer, size, format, args);
    va_end(args);
    return length;
}

TEST(FormatBounded, KeepsWhatFitsAndAlwaysTerminates)
{
    struct Case {
        size_t size;
        const char* text;
        const char* kept;
    } cases[] = {
        {8, "abc", "abc"},
        {8, "1234567", "1234567"},
        {8, "12345678", "1234567"},
        {2, "abc", "a"},
        {1, "abc", ""},
    };
    for (const Case& c : cases) {
        char buffer[16];
        std::memset(buffer, 'x', sizeof(buffer));
        EXPECT_EQ(FormatInto(buffer, c.size, "%s", c.text), (int)std::strlen(c.kept)) << c.text << " in " << c.size;
        EXPECT_STREQ(buffer, c.kept) << c.text << " in " << c.size;
    }
    EXPECT_EQ(FormatInto(nullptr, 0, "%d", 5), 0);
}

}  // namespace t_common_format_test
