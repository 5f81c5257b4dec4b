// The mouse record's button rules.
#include <gtest/gtest.h>

#include "common/MouseState.h"

namespace t_common_window_mouse_test {

class MouseStateTest : public testing::Test {
protected:
    void SetUp() override { g_bLButtonLatch = g_bRButtonLatch = 0; }
};

TEST_F(MouseStateTest, PressHoldRelease)
{
    cMouseState m;
    EXPECT_EQ(7, m.mask);
    EXPECT_EQ(1, m.UpdateButtons(7, 1, 0));
    EXPECT_EQ(1, m.lHeld);
    EXPECT_EQ(1, m.lPressed);
    EXPECT_EQ(0, m.lReleased);
    m.UpdateButtons(7, 1, 0);
    EXPECT_EQ(1, m.lHeld);
    EXPECT_EQ(0, m.lPressed);
    m.UpdateButtons(7, 0, 1);
    EXPECT_EQ(0, m.lHeld);
    EXPECT_EQ(1, m.lReleased);
    EXPECT_EQ(1, m.rPressed);
    EXPECT_EQ(0, m.rReleased);
    m.UpdateButtons(7, 0, 0);
    EXPECT_EQ(0, m.lReleased);
    EXPECT_EQ(1, m.rReleased);
    EXPECT_EQ(0, m.rPressed);
}

// One latch per button for the whole process: a press is new only to the
// first record that sees it.
TEST_F(MouseStateTest, OnlyTheFirstRecordSeesAPressAsNew)
{
    cMouseState a, b;
    a.UpdateButtons(7, 1, 1);
    b.UpdateButtons(7, 1, 1);
    EXPECT_EQ(1, a.lPressed);
    EXPECT_EQ(1, a.rPressed);
    EXPECT_EQ(0, b.lPressed);
    EXPECT_EQ(0, b.rPressed);
    EXPECT_EQ(1, b.lHeld);
    // after a release the next press is new again
    a.UpdateButtons(7, 0, 0);
    b.UpdateButtons(7, 1, 0);
    EXPECT_EQ(1, b.lPressed);
}

TEST_F(MouseStateTest, MaskBitsChooseWhatIsUpdated)
{
    cMouseState m;
    m.UpdateButtons(2, 1, 0);  // pressed only: held stays 0
    EXPECT_EQ(0, m.lHeld);
    EXPECT_EQ(1, m.lPressed);
    EXPECT_EQ(1, g_bLButtonLatch);
    m.lHeld = 1;
    m.UpdateButtons(4, 0, 0);  // released only: held not re-read, so no release
    EXPECT_EQ(1, m.lHeld);
    EXPECT_EQ(0, m.lReleased);
    EXPECT_EQ(1, m.lPressed);
    m.UpdateButtons(5, 0, 0);
    EXPECT_EQ(1, m.lReleased);
}

}  // namespace t_common_window_mouse_test
