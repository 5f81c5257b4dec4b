// Decimal formatting, digit counts and the bounded append.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "editor/framework/NumberFormat.h"

TEST(NumberFormat, IntToStringExTable)
{
    // Each case gives the IntToStringEx arguments in call order and the exact text. Padding goes
    // after the sign, so -7 at width 3 without zero fill is "-  7".
    struct Case {
        int value, minDigits, zeroFill, plus;
        const char* expected;
    } cases[] = {
        {7, 3, 1, 0, "007"},
        {7, 3, 0, 0, "  7"},
        {-7, 3, 0, 0, "-  7"},
        {-7, 3, 1, 0, "-007"},
        {7, 0, 1, 1, "+7"},
        {1234, 2, 1, 0, "1234"},
        {0, 3, 0, 0, "  0"},
        {0, 0, 1, 1, "+0"},
        {105, 5, 0, 0, "  105"},  // inner zeros stay
        {INT_MAX, 0, 1, 0, "2147483647"},
        {INT_MIN, 0, 1, 0, "-2147483648"},
        {INT_MIN, 12, 0, 0, "-  2147483648"},
    };
    for (const Case& c : cases) {
        // Starting from "junk" shows that the call replaces the text rather than appending to it.
        std::string out = "junk";
        IntToStringEx(out, c.value, c.minDigits, c.zeroFill, c.plus);
        EXPECT_EQ(out, c.expected) << c.value << " " << c.minDigits << " " << c.zeroFill << " " << c.plus;
    }
    std::string out;
    // IntToString at width 3 zero-fills, like IntToStringEx(out, 7, 3, 1, 0).
    IntToString(out, 7, 3);
    EXPECT_EQ(out, "007");
}

TEST(NumberFormat, DigitCounts)
{
    EXPECT_EQ(GetDigitCount(0), 1);
    EXPECT_EQ(GetDigitCount(9), 1);
    EXPECT_EQ(GetDigitCount(10), 2);
    EXPECT_EQ(GetDigitCount(-15), 2);
    EXPECT_EQ(GetDigitCount(INT_MAX), 10);
    // Only the digits of the magnitude count and the sign adds none, so INT_MIN has 10.
    EXPECT_EQ(GetDigitCount(INT_MIN), 10);
    EXPECT_EQ(GetDigitCountU(0u), 1);
    EXPECT_EQ(GetDigitCountU(4294967295u), 10);
}

TEST(NumberFormat, AppendFormatAppendsAndStaysBounded)
{
    std::string text = "HP ";
    // AppendFormat returns its first argument, checked by address.
    EXPECT_EQ(&AppendFormat(text, "%d/%03d", 5, 7), &text);
    EXPECT_EQ(text, "HP 5/007");

    // A result longer than the buffer keeps its first 4195 bytes.
    std::string big(5000, 'x');
    std::string out = "<";
    AppendFormat(out, "%s", big.c_str());
    // Only the formatted part is cut, and the "<" already there stays, giving 4196 bytes.
    EXPECT_EQ(out.size(), 1u + 4195u);
    EXPECT_EQ(out.substr(1), std::string(4195, 'x'));
}
