#include <gtest/gtest.h>

#include "model/Clamp.h"

TEST(Records2Clamp, KeepsValuesInsideTheRange)
{
    struct Case {
        int value, low, high, expected;
    } cases[] = {
        {5, 0, 9, 5},
        {-1, 0, 9, 0},
        {10, 0, 9, 9},
        {1, 1, 1, 1},
        {-7, -5, -2, -5},
        // An empty range: a list of one entry offered from entry 1, and an
        // empty list; the result is still an index the list can hold (or 0).
        {0, 1, 0, 0},
        {5, 1, 0, 0},
        {-3, 0, -1, 0},
        {9, 0, -1, 0},
        {4, 5, 3, 3},
    };
    for (const Case& c : cases) {
        int value = c.value;
        EXPECT_EQ(c.expected, Clamp(&value, c.low, c.high)) << c.value << " in [" << c.low << ", " << c.high << "]";
        EXPECT_EQ(c.expected, value);
    }
}
