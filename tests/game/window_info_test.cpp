// The game window's stored placement and its size entries.
#include <gtest/gtest.h>

#include <climits>

#include "common/WindowSize.h"
#include "game/WindowInfo.h"
#include "tests/TestFiles.h"
#include "tests/model/WorkFolder.h"

// The corner comes back as the player left it, on any monitor: the window
// decides on opening whether that monitor is still there.
TEST(WindowInfo, FileLayoutAndCornerOnAnyMonitor)
{
    ScopedWorkFolder folder("window_info");
    cWindowInfo info;
    info.Set(-20, 30, 1280, 960, 1);
    ASSERT_TRUE(info.Save("Window.dat"));
    std::vector<uint8_t> expected;
    for (uint32_t v : {461u, (uint32_t)-20, 30u, 1280u, 960u, 1u}) PutU32(expected, v);
    EXPECT_EQ(expected, ReadAllBytes("Window.dat"));

    cWindowInfo read;
    ASSERT_TRUE(read.Load("Window.dat"));
    EXPECT_EQ(-20, read.m_nX);
    EXPECT_EQ(30, read.m_nY);
    EXPECT_EQ(1280, read.m_nWidth);
    EXPECT_EQ(960, read.m_nHeight);
    EXPECT_EQ(1, read.m_bMaximized);

    info.Set(100000, -1000, 640, 480, 0);
    ASSERT_TRUE(info.Save("Window.dat"));
    ASSERT_TRUE(read.Load("Window.dat"));
    EXPECT_EQ(100000, read.m_nX);
    EXPECT_EQ(-1000, read.m_nY);
}

TEST(WindowSizes, EntriesTheWorkAreaHolds)
{
    struct Case {
        int right, bottom;
        int entries;
    };
    // Entry n when n x 640 by n x 480 fit, whatever room is left around it.
    const Case cases[] = {{1920, 1080, 2}, {2560, 1600, 3}, {1280, 960, 2}, {1280, 959, 1}, {1366, 768, 1},
                          {640, 480, 1},   {639, 480, 0},   {640, 479, 0},  {3840, 2880, 5}, {1920, 1440, 3}};
    for (const Case& c : cases) {
        cRect work;
        work.Set(0, 0, c.right, c.bottom);
        int n = 0;
        while (n < WINDOW_SIZE_ENTRIES && WindowSizeFits(n + 1, work)) ++n;
        EXPECT_EQ(c.entries, n) << c.right << " x " << c.bottom;
    }
    // The monitor the window is on, beside the primary one: what counts is
    // its own width and height, not where its edges lie.
    struct Monitor {
        int left, top, right, bottom;
        int entries;
    };
    const Monitor monitors[] = {
        {-1280, 0, 0, 1024, 2},       // left of the primary one
        {1920, 0, 3000, 1920, 1},     // an upright one to the right
        {1366, 0, 2646, 984, 2},
        {0, -1080, 1920, 0, 2},       // above the primary one
    };
    for (const Monitor& m : monitors) {
        cRect work;
        work.Set(m.left, m.top, m.right, m.bottom);
        int n = 0;
        while (n < WINDOW_SIZE_ENTRIES && WindowSizeFits(n + 1, work)) ++n;
        EXPECT_EQ(m.entries, n) << m.left << "," << m.top;
    }
}

TEST(WindowSizes, ResizeKeepsTheCentreInsideTheWorkArea)
{
    cRect work;
    work.Set(0, 0, 2560, 1600);
    struct Case {
        int left, top, clientWidth;
        int x, y;
    };
    const Case cases[] = {
        {900, 100, 640, 580, 100},    // centre kept
        {2000, 100, 640, 1280, 100},  // pulled left at the right edge
        {100, 100, 640, 0, 100},      // would start left of the screen
        {900, -20, 640, 580, 0},
        {900, 700, 640, 580, 640},    // pulled up at the bottom edge
    };
    for (const Case& c : cases) {
        const cRect r = ResizedWindowRect(2, c.left, c.top, c.clientWidth, work);
        EXPECT_EQ(c.x, r.left) << c.left << "," << c.top;
        EXPECT_EQ(c.y, r.top) << c.left << "," << c.top;
        EXPECT_EQ(1280, r.right);
        EXPECT_EQ(960, r.bottom);
    }
    // On a monitor left of the primary one the window stays on it.
    work.Set(-1920, -100, 0, 1040);
    const Case left[] = {
        {-1000, 0, 640, -1320, 0},        // centre kept
        {-1900, -200, 640, -1920, -100},  // pulled to its left and top edges
        {-500, 100, 640, -1280, 80},      // pulled left at its right edge, up at its bottom
    };
    for (const Case& c : left) {
        const cRect r = ResizedWindowRect(2, c.left, c.top, c.clientWidth, work);
        EXPECT_EQ(c.x, r.left) << c.left << "," << c.top;
        EXPECT_EQ(c.y, r.top) << c.left << "," << c.top;
    }
}

TEST(WindowSizes, RestoredClientSizeStaysWithinTheWorkArea)
{
    cRect work;
    work.Set(60, 0, 1920, 1040);  // a taskbar on the left
    struct Case {
        int width, height;
        int clampedWidth, clampedHeight;
    };
    const Case cases[] = {
        {1280, 960, 1280, 960},       // a size entry's client is kept
        {1860, 1040, 1860, 1040},     // the whole work area
        {1861, 100000, 1860, 1040},   // larger than the screen
        {0, -5, 1, 1},                // no picture left to show
        {INT_MIN, INT_MAX, 1, 1040},
    };
    for (const Case& c : cases) {
        int x = 100, y = 0, width = c.width, height = c.height;
        FitInWorkAreas(&x, &y, &width, &height, 0, 0, {work});
        EXPECT_EQ(c.clampedWidth, width) << c.width << " x " << c.height;
        EXPECT_EQ(c.clampedHeight, height) << c.width << " x " << c.height;
    }
}
