// Frame pacing and the overlay's means on a clock the test moves.
#include <gtest/gtest.h>

#include <cmath>

#include "game/gfx/FramePacing.h"
#include "tests/game/gfx/ManualClock.h"

namespace t_game_gfx_pacing_test {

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

TEST(FrameWait, SleepingUntilDueLetsTheSameFramesThrough)
{
    // A loop that sleeps the time the pacing names, from several starts
    // (the last across the clock's wrap), against one that asks every
    // millisecond: the same frames at the same times, with one wake a frame.
    const struct {
        int fps;
        unsigned start;
    } cases[] = {{60, 5000}, {30, 123}, {20, 77}, {60, 0xFFFFFFFFu - 500}};
    for (const auto& c : cases) {
        FRAME_WAIT polled;
        const std::vector<unsigned> expected = RunFrames(&polled, c.fps, c.start, c.start + 3000);
        FRAME_WAIT slept;
        std::vector<unsigned> passed;
        int wakes = 0;
        for (unsigned now = c.start; (int)(c.start + 3000 - now) > 0;) {
            ++wakes;
            if (slept.Due(c.fps, now)) {
                passed.push_back(now);
                continue;
            }
            const unsigned wait = slept.WaitMs(c.fps, now);
            EXPECT_GT(wait, 0u);
            now += wait > 1 ? wait : 1;
        }
        EXPECT_EQ(expected, passed) << c.fps << " fps from " << c.start;
        EXPECT_LE(wakes, 2 * (int)expected.size() + 1) << c.fps;
    }
    // Behind time, no wait: the frames missed go at once.
    FRAME_WAIT late;
    EXPECT_EQ(0u, late.WaitMs(60, 0));
    EXPECT_TRUE(late.Due(60, 0));
    EXPECT_EQ(17u, late.WaitMs(60, 0));
    EXPECT_EQ(0u, late.WaitMs(60, 200));
    EXPECT_EQ(0u, late.WaitMs(0, 5));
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

}  // namespace t_game_gfx_pacing_test
