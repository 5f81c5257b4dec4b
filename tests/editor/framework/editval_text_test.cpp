// How the number edits read their text and what they show for a value.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "editor/framework/EditValText.h"

// The decimals needed to show a step: 0.25 gives 2 and 12.5 gives 1, while 0 and 1e12 give 0.
TEST(EditValText, StepDecimals)
{
    struct Case {
        double step;
        int decimals;
    } cases[] = {{1.0, 0}, {0.5, 1}, {0.25, 2}, {12.5, 1}, {0.1, 1}, {0.01, 2}, {10.0, 0}, {0.0, 0}, {1e12, 0}};
    for (const Case& c : cases) EXPECT_EQ(GetStepDecimals(c.step), c.decimals) << c.step;
    EXPECT_EQ(StepDecimals<int>(5), 0);
    EXPECT_EQ(StepDecimals<double>(0.25), 2);
}

TEST(EditValText, ValueTypesAndLimits)
{
    EXPECT_EQ(GetValueType<unsigned char>(), EDITVALTYPE_UCHAR);
    EXPECT_EQ(GetValueType<short>(), EDITVALTYPE_SHORT);
    EXPECT_EQ(GetValueType<int>(), EDITVALTYPE_INT);
    EXPECT_EQ(GetValueType<double>(), EDITVALTYPE_DOUBLE);
    // An unsupported type such as long maps to -1.
    EXPECT_EQ(GetValueType<long>(), -1);
    EXPECT_EQ(TypeMax<short>(), 32767);
    EXPECT_EQ(TypeMin<short>(), -32768);
    EXPECT_EQ(TypeMax<unsigned char>(), 255);
    // The LL suffix keeps the literal from being formed as a negated int, which would overflow.
    EXPECT_EQ(TypeMin<int>(), -2147483648LL);
}

TEST(EditValText, FilterKeepsNumberCharactersAndWholeCharacters)
{
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"12a3", "123"},
        {"-5", "-5"},
        {"5-", "5"},
        {"a-5", "-5"},
        {"1.2.3", "1.2.3"},
        {"１２", ""},         // full-width digits are double-byte: removed whole
        {"\x82\x30" "7", "07"},  // a lead byte without a trail byte goes alone
        {"3エ4", "34"},
    };
    for (const Case& c : cases) {
        std::string text = c.in;
        FilterNumberText(text);
        EXPECT_EQ(text, c.out) << c.in;
    }
}

// GetValue: the value, whether the edit counts as empty, and the text kept
// to be shown instead of the number.
TEST(EditValText, ParseIntegers)
{
    // When the text holds no number, the result is the minimum if it is above zero and 0 if it is
    // below, as the cases with 5, -5 and 3 show. Out-of-range digits saturate at the int limits.
    struct Case {
        const char* text;
        int minimum;
        int value;
        int empty;
        const char* pending;
    } cases[] = {
        {"150", 0, 150, 0, ""},
        {"-", 0, 0, 0, "-"},
        {"-0", 0, 0, 0, "-0"},
        {"-00", 0, 0, 0, "-0"},
        {"-12", -50, -12, 0, ""},
        {"12a3", 0, 123, 0, ""},
        {"", 5, 5, 1, ""},
        {"", -5, 0, 1, ""},
        {"abc", 3, 3, 1, ""},
        {"99999999999", 0, 2147483647, 0, ""},
        {"-99999999999999999999999", 0, -2147483647 - 1, 0, ""},
    };
    for (const Case& c : cases) {
        // The outputs are seeded with values no case expects, so each row proves both are written
        // on every call, pending being cleared to "" as well.
        int empty = -1;
        std::string pending = "stale";
        EXPECT_EQ(ParseEditValText<int>(c.text, c.minimum, 0, &empty, &pending), c.value) << c.text;
        EXPECT_EQ(empty, c.empty) << c.text;
        EXPECT_EQ(pending, c.pending) << c.text;
    }

    int empty = 0;
    std::string pending;
    // Narrow types clamp to their own range: -5 becomes 0 and 300 becomes 255.
    EXPECT_EQ(ParseEditValText<unsigned char>("-5", 0, 0, &empty, &pending), 0);
    EXPECT_EQ(ParseEditValText<unsigned char>("300", 0, 0, &empty, &pending), 255);
    EXPECT_EQ(ParseEditValText<short>("40000", 0, 0, &empty, &pending), 32767);
    EXPECT_EQ(ParseEditValText<short>("-40000", 0, 0, &empty, &pending), -32768);
}

TEST(EditValText, ParseDoubles)
{
    int empty = -1;
    std::string pending;
    // Reduced to one decimal as printf rounds, while the typed text is kept.
    EXPECT_DOUBLE_EQ(ParseEditValText<double>("1.25", 0.0, 1, &empty, &pending), 1.2);
    EXPECT_EQ(pending, "1.25");
    EXPECT_EQ(empty, 0);
    EXPECT_DOUBLE_EQ(ParseEditValText<double>("2.26", 0.0, 1, &empty, &pending), 2.3);
    // A trailing dot yields the number before it, while the typed text stays pending so the dot is
    // not lost.
    EXPECT_DOUBLE_EQ(ParseEditValText<double>("-3.", -10.0, 2, &empty, &pending), -3.0);
    EXPECT_EQ(pending, "-3.");
    // Unreadable text yields the minimum, 0.5, and marks the edit as empty.
    EXPECT_DOUBLE_EQ(ParseEditValText<double>("x", 0.5, 1, &empty, &pending), 0.5);
    EXPECT_EQ(empty, 1);
    // A digit string beyond the double range still yields a finite value.
    double huge = ParseEditValText<double>(std::string(400, '9'), 0.0, 1, &empty, &pending);
    EXPECT_GT(huge, 1e300);
    EXPECT_TRUE(std::isfinite(huge));
}

TEST(EditValText, FormatTable)
{
    struct Case {
        // Shown is the return value: 1 means out was written. A value beyond the maximum is shown
        // clamped even without force, as 150 becomes 99.
        int value, minimum, maximum, force, empty;
        const char* pending;
        int shown;
        const char* text;
    } ints[] = {
        {150, 0, 99, 0, 0, "", 1, "99"},
        {-5, 1, 99, 1, 0, "", 1, "1"},
        {42, 0, 99, 1, 0, "", 1, "42"},
        {0, -9, 9, 0, 0, "-", 1, "-"},
        {0, -9, 9, 1, 0, "-0", 1, "-0"},  // the pending text wins even when forced
        {5, 0, 9, 1, 1, "", 0, ""},       // an emptied edit keeps its text
    };
    for (const Case& c : ints) {
        std::string out;
        EXPECT_EQ(FormatEditValText<int>(c.value, c.minimum, c.maximum, 0, c.force, c.empty, c.pending, &out),
                  c.shown)
            << c.value;
        if (c.shown) {
            EXPECT_EQ(out, c.text) << c.value;
        }
    }

    std::string out;
    // Unforced, the pending text is shown as typed; forced, the value is shown with the step's one
    // decimal.
    EXPECT_EQ(FormatEditValText<double>(1.2, 0.0, 10.0, 1, 0, 0, "1.25", &out), 1);
    EXPECT_EQ(out, "1.25");
    EXPECT_EQ(FormatEditValText<double>(1.2, 0.0, 10.0, 1, 1, 0, "1.25", &out), 1);
    EXPECT_EQ(out, "1.2");
    // 12 is clamped to 10 and printed with two decimals.
    EXPECT_EQ(FormatEditValText<double>(12.0, 0.0, 10.0, 2, 0, 0, "12", &out), 1);
    EXPECT_EQ(out, "10.00");
    out = "kept";
    // In range, unforced and with no pending text, the call returns 0 and leaves out untouched,
    // which the "kept" value proves.
    EXPECT_EQ(FormatEditValText<double>(1.0, 0.0, 10.0, 1, 0, 0, "", &out), 0);
    EXPECT_EQ(out, "kept");
}

TEST(EditValText, ClampValueTestsTheMinimumFirst)
{
    // Minimum 10 is above maximum 3, and because the minimum is tested first, 5 ends at 10; the
    // clamped value is also written back through the pointer.
    int v = 5;
    EXPECT_EQ(ClampValue(&v, 10, 3), 10);
    v = 50;
    EXPECT_EQ(ClampValue(&v, 0, 9), 9);
    EXPECT_EQ(v, 9);
}

TEST(EditValText, InputMethodAndTypedCharacters)
{
    // Full-width digits, minus and point become their half-width forms; every other character is
    // dropped.
    EXPECT_EQ(FullWidthNumberChars("１２"), "12");
    EXPECT_EQ(FullWidthNumberChars("－３．５０"), "-3.50");
    EXPECT_EQ(FullWidthNumberChars("あ1９"), "9");  // other characters, half-width ones too, are dropped
    EXPECT_EQ(FullWidthNumberChars("\x82"), "");    // a cut-off lead byte

    // '+' and 'e' are refused, so signed-exponent forms cannot be typed even though the characters
    // look numeric.
    const unsigned allowed[] = {'-', '.', '0', '9', 8, 1, 39};
    const unsigned refused[] = {'a', '+', 'e', 40, 0, 0x82};
    for (unsigned c : allowed) EXPECT_TRUE(IsEditValChar(c)) << c;
    for (unsigned c : refused) EXPECT_FALSE(IsEditValChar(c)) << c;
}
