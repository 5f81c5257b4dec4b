/*
 * Checks GgsMasterVolume's mapping of a percent volume to a master volume: 0 at 100, down to -127
 * at 0.
 */
#include <gtest/gtest.h>

#include "common/GgsPlay.h"

TEST(MusicVolume, MasterVolumeTruncatesTowardZero)
{
    const int cases[][2] = {{100, 0}, {50, -64}, {1, -126}, {0, -127}, {99, -2}, {10, -115}};
    for (const auto& c : cases) EXPECT_EQ(c[1], GgsMasterVolume(c[0])) << c[0];
}
