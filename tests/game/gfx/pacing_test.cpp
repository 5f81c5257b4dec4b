// Frame pacing and the overlay's means on a clock the test moves.
#include <gtest/gtest.h>

#include <cmath>

#include "game/gfx/FramePacing.h"

namespace {

// The frames a loop that tests once a millisecond lets through in the
// milliseconds [from, to): the times they went.
std::vector<unsigned> RunFrames(FRAME_WAIT* wait, int fps, unsigned from, unsigned to)
{
    std::vector<unsigned> passed;
    for (unsigned now = from; now != to; ++now)
        if (wait->Due(fps, now)) passed.push_back(now);
    return passed;
}

TEST(FrameWait, SixtyASecondSpreadEvenlyAndRestartingEverySecond)
{
    FRAME_WAIT wait;
    const unsigned start = 5000;
    const std::vector<unsigned> passed = RunFrames(&wait, 60, start, start + 3000);
    ASSERT_EQ(180u, passed.size());
    for (size_t n = 0; n < 60; ++n) {
        const double due = start + n * (1000.0 / 60);
        EXPECT_GE(passed[n], due) << n;
        EXPECT_LT(passed[n], due + 1) << n;
    }
    // The 60th frame after the start is the first of the next window, at its real time.
    EXPECT_EQ(start + 1000, passed[60]);
    EXPECT_EQ(start + 1017, passed[61]);
}

TEST(FrameWait, DriftIsAbsorbedAtTheWindowsStart)
{
    FRAME_WAIT wait;
    EXPECT_TRUE(wait.Due(60, 0));
    // A frame late by 30 ms is let through at once; the window keeps its start.
    EXPECT_TRUE(wait.Due(60, 47));
    EXPECT_TRUE(wait.Due(60, 47));
    EXPECT_FALSE(wait.Due(60, 49));
    EXPECT_TRUE(wait.Due(60, 50));
    // A second late: the next window starts at the late frame.
    for (int i = 0; i < 56; ++i) EXPECT_TRUE(wait.Due(60, 2000));
    EXPECT_TRUE(wait.Due(60, 2000));
    EXPECT_EQ(2000u, wait.nWindowStart);
    EXPECT_FALSE(wait.Due(60, 2016));
    EXPECT_TRUE(wait.Due(60, 2017));
}

TEST(FrameWait, ZeroRateAndTheClocksWrap)
{
    FRAME_WAIT wait;
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(wait.Due(0, 100));
    EXPECT_FALSE(wait.bStarted);

    // Pacing goes on across the wrap of the millisecond clock.
    const unsigned start = 0xFFFFFFFFu - 100;
    const std::vector<unsigned> passed = RunFrames(&wait, 20, start, start + 1000);
    ASSERT_EQ(20u, passed.size());
    EXPECT_EQ(start + 950, passed.back());
}

TEST(FpsOverlay, MeansChangeEverySixteenSamples)
{
    FPS_OVERLAY overlay;
    for (unsigned i = 1; i <= 15; ++i) {
        overlay.Sample(i, 60);
        EXPECT_EQ(0u, overlay.nMeanWork);
        EXPECT_EQ(0u, overlay.nMeanFps);
        EXPECT_EQ(0, overlay.bReady);
    }
    overlay.Sample(16, 60);
    EXPECT_EQ(8u, overlay.nMeanWork);  // 136 / 16
    EXPECT_EQ(60u, overlay.nMeanFps);
    for (unsigned i = 0; i < 15; ++i) overlay.Sample(100, 30);
    EXPECT_EQ(8u, overlay.nMeanWork);
    overlay.Sample(100, 30);
    EXPECT_EQ(100u, overlay.nMeanWork);
    EXPECT_EQ(30u, overlay.nMeanFps);
}

class ManualClock : public cFrameClock {
public:
    unsigned now = 0;
    unsigned Now() override { return now; }
    void Sleep(unsigned ms) override { now += ms; }
    long Present() override { return 0; }
};

TEST(FrameTimer, ElapsedIsMeasuredOnlyWhenAsked)
{
    ManualClock clock;
    cFrameClock* previous = SetFrameClock(&clock);
    EXPECT_EQ(&clock, &FrameClock());
    clock.now = 1000;
    EXPECT_EQ(1000, GetFrameTime());
    clock.now = 1012;
    EXPECT_EQ(12, GetFrameElapsed(1));
    clock.now = 1500;
    EXPECT_EQ(12, GetFrameElapsed(0));
    SetFrameClock(previous);
}

}  // namespace
