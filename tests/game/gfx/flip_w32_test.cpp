// The end of a frame on a clock the test moves: pacing, the overlay's
// means, and a device that reports itself lost.
#include "GfxFixtures.h"

namespace t_game_gfx_flip_w32_test {

using namespace gfxtest;

class FlipTest : public LayerTest {
protected:
    void SetUp() override
    {
        LayerTest::SetUp();
        m_Previous = SetFrameClock(&m_Clock);
        g_FrameWait = FRAME_WAIT();
        g_FpsOverlay = FPS_OVERLAY();
        m_Clock.now = 70000;
    }
    void TearDown() override
    {
        SetFrameClock(m_Previous);
        LayerTest::TearDown();
    }
    FakeFrameClock m_Clock;
    cFrameClock* m_Previous = nullptr;
};

TEST_F(FlipTest, SixtyFramesASecondOnTheTimer)
{
    ASSERT_TRUE(StartD3D());
    const unsigned start = m_Clock.now;
    for (int n = 0; n < 62; ++n) ASSERT_EQ(1, DDFlip(60, 0, nullptr));
    ASSERT_EQ(62u, m_Clock.presents.size());
    for (int n = 0; n <= 60; ++n) {
        const double due = start + n * (1000.0 / 60);
        EXPECT_GE(m_Clock.presents[n], due) << n;
        EXPECT_LT(m_Clock.presents[n], due + 1) << n;
    }
    // The frame at the next second starts the next window at its real time.
    EXPECT_EQ(start + 1000, g_FrameWait.nWindowStart);
    EXPECT_EQ(start + 1017, m_Clock.presents[61]);
}

TEST_F(FlipTest, RateZeroPresentsAtOnce)
{
    ASSERT_TRUE(StartD3D());
    for (int n = 0; n < 5; ++n) EXPECT_EQ(1, DDFlip(0, 0, nullptr));
    EXPECT_EQ(5u, m_Clock.presents.size());
    EXPECT_EQ(0, m_Clock.sleeps);
}

TEST_F(FlipTest, OverlayMeansChangeEverySixteenFrames)
{
    ASSERT_TRUE(StartD3D());
    SolidImage("image\\glyphs.bmp", 128, 256, 0xFFFFFF);
    ASSERT_EQ(0, DDCreateSurfaceFromFile(&m_Surfaces[0], "image\\glyphs.bmp", 1, 32, 0, 0, 0, 0, 0, 0, 0));
    std::vector<unsigned> means;
    for (int frame = 0; frame < 40; ++frame) {
        GetFrameTime();
        m_Clock.now += frame < 16 ? 4 : 10;  // the frame's work
        GetFrameElapsed(1);
        ASSERT_EQ(1, DDFlip(60, 1, &m_Surfaces[0]));
        means.push_back(g_FpsOverlay.nMeanWork);
    }
    for (int frame = 0; frame < 15; ++frame) EXPECT_EQ(0u, means[frame]) << frame;
    for (int frame = 15; frame < 31; ++frame) EXPECT_EQ(4u, means[frame]) << frame;
    for (int frame = 31; frame < 40; ++frame) EXPECT_EQ(10u, means[frame]) << frame;
    // Without the sheet nothing is sampled.
    const FPS_OVERLAY before = g_FpsOverlay;
    DDFlip(60, 1, nullptr);
    DDFlip(60, 0, &m_Surfaces[0]);
    EXPECT_EQ(before.nWorkPos, g_FpsOverlay.nWorkPos);
}

TEST_F(FlipTest, LostDeviceMinimisesOnlyAFullScreenGame)
{
    ASSERT_TRUE(StartD3D());
    m_Clock.presentResult = D3DERR_DEVICELOST;
    EXPECT_EQ(0, DDFlip(0, 0, nullptr));
    EXPECT_FALSE(IsIconic(m_hWnd));

    // Full screen, as far as the layer can tell.
    g_bDDWindowed = 0;
    EXPECT_EQ(0, DDFlip(0, 0, nullptr));
    Pump();
    EXPECT_TRUE(IsIconic(m_hWnd));
    g_bDDWindowed = 1;
    ShowWindow(m_hWnd, SW_RESTORE);
    Pump();

    m_Clock.presentResult = D3DERR_INVALIDCALL;  // any other failure is not a loss
    EXPECT_EQ(1, DDFlip(0, 0, nullptr));
}

}  // namespace t_game_gfx_flip_w32_test
