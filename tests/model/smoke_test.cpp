/*
 * Pins the data version the program writes at 461.
 */
#include <gtest/gtest.h>
#include "model/Serial.h"
TEST(Smoke, Version) { EXPECT_EQ(461u, g_nDataVersion); }
