// Window geometry arithmetic with made-up system metrics.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "common/WindowSize.h"

namespace t_common_window_size_test {

const DWORD kOverlapped = 0x00CF0000;  // caption, system menu, sizing frame, min/max boxes
const DWORD kDialogFrame = 0x80C80000;  // popup, caption, system menu (a dialog frame)

cSysMetrics Metrics()
{
    cSysMetrics m;
    m.cyCaption = 19;
    m.cxFrame = 4;
    m.cyFrame = 5;
    m.cxDlgFrame = 3;
    m.cyDlgFrame = 2;
    m.cxVScroll = 17;
    m.cyHScroll = 16;
    m.cyMenu = 20;
    return m;
}

cBarHeights Bars(int toolBar, int statusBar)
{
    cBarHeights bars;
    bars.toolBar = toolBar;
    bars.statusBar = statusBar;
    return bars;
}

TEST(WindowSizeTest, PlainWindowFrameAroundDeclaredClient)
{
    cWindowSize w;
    w.SetSizeInfoWith(0, 640, 480, 100, 80, 1000, 900, kOverlapped, 1, 0, 0, 0, 0, Metrics(), Bars(0, 0));
    EXPECT_EQ(640 + 2 * 4, w.m_rcWindow.right);
    EXPECT_EQ(480 + 19 + 20 + 2 * 5, w.m_rcWindow.bottom);
    EXPECT_EQ(0, w.m_rcWindow.left);
    EXPECT_EQ(4, w.m_nFrameLeft);
    EXPECT_EQ(19 + 5 + 20, w.m_nFrameTop);
    EXPECT_EQ(8, w.m_nFrameW);
    EXPECT_EQ(19 + 20 + 10, w.m_nFrameH);
    EXPECT_EQ(640, w.m_nAreaW);
    EXPECT_EQ(480, w.m_nAreaH);
    EXPECT_EQ(640, w.m_rcInitClient.right);
    EXPECT_EQ(480, w.m_rcInitClient.bottom);
}

// System scroll bars belong to the frame; the framework's own ones and the
// bars take room from the drawing area.
TEST(WindowSizeTest, BarsAndScrollBarsSplitBetweenFrameAndArea)
{
    struct Case {
        DWORD style;
        int toolBar, statusFlag, own;
        int toolH, statusH;
        int areaX, areaY, areaW, areaH, frameW, frameH;
    } cases[] = {
        // toolbar 28, status bar 20, 400 x 300 client
        {kOverlapped, 1, 1, 0, 28, 20, 0, 28, 400, 252, 8, 19 + 10},
        // a status-bar flag other than 1 does not count the bar
        {kOverlapped, 0, 2, 0, 0, 20, 0, 0, 400, 300, 8, 19 + 10},
        // the own scroll bars
        {kOverlapped, 0, 0, OWN_HSCROLL | OWN_VSCROLL, 0, 0, 0, 0, 400 - 17, 300 - 16, 8, 19 + 10},
        // the system's scroll bars
        {kOverlapped | 0x00300000, 0, 0, 0, 0, 0, 0, 0, 400, 300, 8 + 17, 19 + 10 + 16},
        // a dialog frame instead of a sizing frame
        {kDialogFrame, 0, 0, 0, 0, 0, 0, 0, 400, 300, 6, 19 + 4},
        // no caption, no frame
        {0, 0, 0, 0, 0, 0, 0, 0, 400, 300, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.style << std::dec << " tb" << c.toolBar << " sb"
                                        << c.statusFlag << " own" << c.own);
        cWindowSize w;
        w.SetSizeInfoWith(0, 400, 300, 0, 0, 0, 0, c.style, 0, c.toolBar, c.statusFlag, 0, c.own, Metrics(),
                          Bars(c.toolH, c.statusH));
        EXPECT_EQ(c.areaX, w.m_nAreaX);
        EXPECT_EQ(c.areaY, w.m_nAreaY);
        EXPECT_EQ(c.areaW, w.m_nAreaW);
        EXPECT_EQ(c.areaH, w.m_nAreaH);
        EXPECT_EQ(c.frameW, w.m_nFrameW);
        EXPECT_EQ(c.frameH, w.m_nFrameH);
        EXPECT_EQ(400 + c.frameW, w.m_rcWindow.right);
        EXPECT_EQ(300 + c.frameH, w.m_rcWindow.bottom);
    }
}

// Dialogs get no frame at declaration; their menu bar is measured, since it
// may wrap onto several lines.
TEST(WindowSizeTest, DialogMeasuresItsMenuBar)
{
    cWindowSize w;
    w.SetSizeInfoWith(1, 300, 200, 0, 0, 0, 0, kDialogFrame, 1, 0, 0, 0, 0, Metrics(), Bars(0, 0));
    EXPECT_EQ(0, w.m_nFrameTop);
    EXPECT_EQ(0, w.m_rcWindow.right);
    // two menu lines of 20: window - client = caption + 2 x dlgframe + 40
    w.CalcFrameMetricsWith(1, Metrics(), Bars(0, 0), 19 + 6 + 40);
    EXPECT_EQ(19 + 2 + 40, w.m_nFrameTop);
    EXPECT_EQ(300 + 6, w.m_rcWindow.right);
    // a sizing frame subtracts twice SM_CXFRAME
    w.m_dwStyle = kOverlapped;
    w.CalcFrameMetricsWith(1, Metrics(), Bars(0, 0), 19 + 8 + 20);
    EXPECT_EQ(19 + 5 + 20, w.m_nFrameTop);
}

TEST(WindowSizeTest, TrackSizesAndMaximaIncludeFrameAndBars)
{
    cWindowSize w;
    w.SetSizeInfoWith(0, 400, 300, 100, 50, 800, 600, kOverlapped, 0, 1, 1, 0, OWN_VSCROLL, Metrics(),
                      Bars(28, 20));
    int tw, th;
    w.GetMinTrackSize(&tw, &th);
    EXPECT_EQ(100 + 8 + 17, tw);
    EXPECT_EQ(50 + 29 + 48, th);
    w.GetMaxTrackSize(&tw, &th);
    EXPECT_EQ(800 + 8 + 17, tw);
    EXPECT_EQ(600 + 29 + 48, th);
    EXPECT_EQ(800 + 17, w.GetMaxWidth());
    EXPECT_EQ(600 + 48, w.GetMaxHeight());

    int ww, wh;
    w.SetDrawingSize(200, 100, &ww, &wh);
    EXPECT_EQ(200 + 17, w.m_rcClient.right);
    EXPECT_EQ(100 + 48, w.m_rcClient.bottom);
    EXPECT_EQ(200 + 17 + 8, ww);
    EXPECT_EQ(100 + 48 + 29, wh);
}

TEST(WindowSizeTest, OverlappedMeansNeitherChildNorPopup)
{
    cWindowSize w;
    w.m_dwStyle = kOverlapped;
    EXPECT_EQ(1, w.IsOverlapped());
    w.m_dwStyle = kDialogFrame;
    EXPECT_EQ(0, w.IsOverlapped());
    w.m_dwStyle = WSZ_CHILD;
    EXPECT_EQ(0, w.IsOverlapped());
}

TEST(WindowSizeTest, ClampKeepsTheWindowInsideTheWorkArea)
{
    cRect work;
    work.Set(0, 0, 1920, 1040);
    struct Case {
        int x, y, w, h, wantX, wantY;
    } cases[] = {
        {-20, 9000, 300, 200, 0, 1040 - 200},
        {100, 100, 300, 200, 100, 100},
        {1620, 840, 300, 200, 1620, 840},  // touching the far edges counts as reaching them
        {1619, 839, 300, 200, 1619, 839},
        {5000, -1, 300, 200, 1620, 0},
        // Larger than the area: its left and top edges stay on it, where
        // the title bar and the left border are.
        {10, 10, 2000, 200, 0, 10},
        {10, 10, 300, 2000, 10, 0},
        {-500, 5000, 2000, 2000, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        int x = c.x, y = c.y;
        ClampToWorkArea(&x, &y, c.w, c.h, work);
        EXPECT_EQ(c.wantX, x);
        EXPECT_EQ(c.wantY, y);
    }
    // The work areas of monitors beside the primary one, right of it and
    // at negative coordinates, and one with a taskbar on the left: a window
    // is kept on the area it is given, whichever edge it passes.
    struct Other {
        int left, top, right, bottom, x, y, wantX, wantY;
    } others[] = {
        {1366, 0, 2646, 984, 1500, 100, 1500, 100},
        {1366, 0, 2646, 984, 10, 10, 1366, 10},
        {1366, 0, 2646, 984, 2600, 900, 2646 - 300, 984 - 200},
        {-1280, 0, 0, 1024, -1000, 100, -1000, 100},
        {-1280, 0, 0, 1024, -2000, -50, -1280, 0},
        {-1280, 0, 0, 1024, -100, 1000, -300, 1024 - 200},
        {-1280, -200, 0, 824, -500, -300, -500, -200},
        {100, 50, 1920, 1040, 10, 10, 100, 50},
    };
    for (const Other& c : others) {
        SCOPED_TRACE(testing::Message() << c.left << "," << c.top << ": " << c.x << "," << c.y);
        work.Set(c.left, c.top, c.right, c.bottom);
        int x = c.x, y = c.y;
        ClampToWorkArea(&x, &y, 300, 200, work);
        EXPECT_EQ(c.wantX, x);
        EXPECT_EQ(c.wantY, y);
    }
}

// A window the author left comes back there on any monitor, and on the
// nearest one when its own is gone; the monitors as Wine gives two of
// 1366 x 768, the second right of the primary or left of it, or one alone.
TEST(WindowSizeTest, PlacesComeBackOnAnyMonitorAndOnTheNearestWhenTheirsIsGone)
{
    cRect primary, right, left;
    primary.Set(0, 0, 1366, 768);
    right.Set(1366, 0, 2732, 768);
    left.Set(-1366, 0, 0, 768);
    const std::vector<cRect> rightOf = {primary, right}, leftOf = {primary, left}, alone = {primary};
    struct Case {
        const char* what;
        const std::vector<cRect>* monitors;
        int x, y;
        bool onOne;  // on a monitor as it was left
        int wantX, wantY;
        const cRect* on;
    } cases[] = {
        {"on the primary", &rightOf, 100, 100, true, 100, 100, &primary},
        {"on the second", &rightOf, 1500, 120, true, 1500, 120, &right},
        {"on the second at negative x", &leftOf, -1000, 120, true, -1000, 120, &left},
        {"left of the primary, gone", &alone, -1000, 120, false, 0, 120, &primary},
        {"right of the primary, gone", &alone, 1500, 120, false, 1366 - 300, 120, &primary},
        {"across both, mostly on the second", &rightOf, 1300, 100, true, 1300, 100, &right},
        {"across both, mostly on the primary", &rightOf, 1100, 100, true, 1100, 100, &primary},
        {"over the second's edge, alone", &alone, 1300, 100, true, 1366 - 300, 100, &primary},
        {"over the bottom of both", &rightOf, 1300, 700, true, 1366, 568, &right},
        {"mostly on the primary", &rightOf, 1100, 700, true, 1066, 568, &primary},
        {"far right and below", &rightOf, 9999, 9999, false, 2732 - 300, 768 - 200, &right},
        {"far left", &rightOf, -9999, 10, false, 0, 10, &primary},
        {"at the ends of int", &leftOf, INT_MAX, INT_MIN, false, 1366 - 300, 0, &primary},
        {"at the other ends", &rightOf, INT_MIN, INT_MAX, false, 0, 768 - 200, &primary},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const cRect& area = WorkAreaAt(c.x, c.y, 300, 200, *c.monitors);
        EXPECT_EQ(c.on->left, area.left);
        EXPECT_EQ(c.onOne, OnAWorkArea(c.x, c.y, 300, 200, *c.monitors));
        int x = c.x, y = c.y;
        PlaceInWorkAreas(&x, &y, 300, 200, *c.monitors);
        EXPECT_EQ(c.wantX, x);
        EXPECT_EQ(c.wantY, y);
    }
    // Equally near two monitors, below the gap between them: the first.
    EXPECT_EQ(0, WorkAreaAt(1266, 900, 200, 100, rightOf).left);
}

// A window of the frame the game's sizable window has (16 by 39 pixels),
// left at a place and client size: it comes back whole on the work area of
// its monitor, its client made smaller where it must be, its title bar and
// left border on the area where it still cannot fit.
TEST(WindowSizeTest, AWindowComesBackWholeOnItsMonitor)
{
    cRect screen, taskbar, primary, right, left;
    screen.Set(0, 0, 1280, 1024);
    taskbar.Set(0, 0, 1280, 984);
    primary.Set(0, 0, 1366, 768);
    right.Set(1366, 0, 2732, 768);
    left.Set(-1366, 0, 0, 768);
    const std::vector<cRect> one = {screen}, withTaskbar = {taskbar}, rightOf = {primary, right},
                             leftOf = {primary, left};
    const int frameW = 16, frameH = 39;
    struct Case {
        const char* what;
        const std::vector<cRect>* monitors;
        int x, y, w, h;
        int wantX, wantY, wantW, wantH;
    } cases[] = {
        {"as it fits", &one, 100, 100, 640, 480, 100, 100, 640, 480},
        {"as tall as the screen", &one, 100, 100, 1280, 1024, 0, 0, 1280 - frameW, 1024 - frameH},
        {"larger than the screen", &one, 500, 400, 3000, 3000, 0, 0, 1280 - frameW, 1024 - frameH},
        {"the 200 % size above a taskbar", &withTaskbar, 0, 24, 1280, 960, 0, 0, 1280 - frameW, 984 - frameH},
        {"fitting once narrower", &one, 300, 20, 1280, 900, 0, 20, 1280 - frameW, 900},
        {"as tall as the second", &rightOf, 1500, 100, 1366, 768, 1366, 0, 1366 - frameW, 768 - frameH},
        {"across both", &rightOf, 1200, 100, 640, 480, 1200, 100, 640, 480},
        {"low on the second left", &leftOf, -1000, 500, 640, 480, -1000, 768 - 480 - frameH, 640, 480},
        // What the frame leaves of the work area of the largest int;
        // no picture at all still shows a pixel.
        {"at the ends of int", &one, INT_MIN, INT_MAX, INT_MAX, INT_MAX, 0, 0, 1280 - frameW, 1024 - frameH},
        {"no size", &one, 10, 10, 0, -5, 10, 10, 1, 1},
        {"at the other ends", &one, INT_MAX, INT_MIN, INT_MIN, INT_MAX, 1280 - 1 - frameW, 0, 1, 1024 - frameH},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int x = c.x, y = c.y, w = c.w, h = c.h;
        FitInWorkAreas(&x, &y, &w, &h, frameW, frameH, *c.monitors);
        EXPECT_EQ(c.wantX, x);
        EXPECT_EQ(c.wantY, y);
        EXPECT_EQ(c.wantW, w);
        EXPECT_EQ(c.wantH, h);
    }
}

TEST(WindowSizeTest, PlaceAtOwnerCornerOrCentre)
{
    int x, y;
    PlaceAtOwner(&x, &y, 100, 200, 500, 401, 300, 100, 0);
    EXPECT_EQ(100, x);
    EXPECT_EQ(200, y);
    PlaceAtOwner(&x, &y, 100, 200, 500, 401, 300, 101, 1);
    EXPECT_EQ(100 + 250 - 150, x);
    EXPECT_EQ(200 + 200 - 50, y);
    // an owner smaller than the window moves it up and left
    PlaceAtOwner(&x, &y, 10, 10, 100, 50, 301, 200, 1);
    EXPECT_EQ(10 + 50 - 150, x);
    EXPECT_EQ(10 + 25 - 100, y);
}

}  // namespace t_common_window_size_test
