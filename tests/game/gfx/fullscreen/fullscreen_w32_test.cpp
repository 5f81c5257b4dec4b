// DirectDraw full screen at 640 x 480 x 16. Wine can only switch a screen to
// that mode when the X screen already has it, so these tests run on a screen
// of their own (scripts/test.sh) and are skipped on any other.
#include "game/GameLoop.h"
#include "game/SceneManager.h"
#include "game/gfx/GfxFixtures.h"

namespace t_game_gfx_fullscreen_fullscreen_w32_test {

using namespace gfxtest;

class FullScreenTest : public LayerTest {
protected:
    void SetUp() override
    {
        HDC dc = GetDC(nullptr);
        const int bits = GetDeviceCaps(dc, BITSPIXEL);
        ReleaseDC(nullptr, dc);
        if (GetSystemMetrics(SM_CXSCREEN) != 640 || GetSystemMetrics(SM_CYSCREEN) != 480 || bits != 16)
            GTEST_SKIP() << "needs a 640 x 480 x 16 screen";
        LayerTest::SetUp();
        ASSERT_TRUE(Start(0, 16, 1, 0));
    }
};

TEST_F(FullScreenTest, StartsWithTheDisplaysLayout)
{
    EXPECT_EQ(0, g_bDDWindowed);
    EXPECT_NE(nullptr, g_BackBufferSD.lpDDPart->lpSurface);
    EXPECT_EQ(1, g_FadeSD.nDDMemory);
    EXPECT_NE(0, GetWindowLongA(m_hWnd, GWL_STYLE) & WS_POPUP);
    const int shifts[3] = {11, 5, 0}, maxima[3] = {31, 63, 31};
    for (int c = PF_RED; c <= PF_BLUE; ++c) {
        EXPECT_EQ(shifts[c], g_PixelFormat.nShift[c]) << c;
        EXPECT_EQ(maxima[c], g_PixelFormat.nMax[c]) << c;
    }
    DDSetTransmit(255, 0, 255);
    EXPECT_EQ((31u << 11) | 31u, g_dwColorKey);
}

TEST_F(FullScreenTest, DisplayBlock)
{
    ResetReport();
    ASSERT_EQ(1, WriteDisplayInfo(1));
    const auto lines = ReportLines();
    ASSERT_EQ(5u, lines.size());
    EXPECT_EQ("Mode : Fullscreen", lines[0]);
    EXPECT_EQ("Bpp : 16", lines[1]);
    EXPECT_TRUE(HasLineStarting(lines, "VRAM Total : "));
    EXPECT_TRUE(HasLineStarting(lines, "VRAM Free : "));
    EXPECT_TRUE(HasLineStarting(lines, "RR : "));
}

TEST_F(FullScreenTest, SixteenBitBitmapCopyMirrorsCellsAndKeysTheTransparentColour)
{
    DDSetTransmit(255, 0, 255);
    WriteImage("image\\cells16.bmp", RgbBmp(112, 2, [](int x, int y) {
                   return x == 5 && y == 0 ? 0xFF00FFu : (uint32_t)(x * 2) << 16 | 0x80u;
               }));
    ASSERT_EQ(0, DDCreateSurfaceFromFile(&m_Surfaces[0], "image\\cells16.bmp", 1, 16, 1, 0, 0, 0, 32, 0, 0));
    SURFACE_LOCK lock;
    ASSERT_EQ(1, lock.Lock(&m_Surfaces[0], 16));
    auto at = [&](int x, int y) {
        uint16_t v = 0;
        CopyMemory(&v, lock.m_lpBits + ((size_t)y * lock.m_nPitch + x) * 2, 2);
        return v;
    };
    for (int x : {0, 31, 40, 95, 96, 111}) {
        const int cell = x / 32 * 32;
        const int from = x < 96 ? cell + 31 - (x - cell) : x;
        EXPECT_EQ((uint16_t)PackPixel(from * 2, 0, 0x80, 0, g_PixelFormat), at(x, 1)) << x;
    }
    // Column 5 of the file lands in column 26 of its mirrored cell.
    EXPECT_EQ((uint16_t)g_dwColorKey, at(26, 0));
}

TEST_F(FullScreenTest, FadeWithoutPaletteAtSixteenBits)
{
    // Red 31 at level 128 over a fade to black: 127 of 255, 15 of 31.
    DDFillRectRGB(&g_FadeSD, 0, 0, 640, 480, 255, 0, 0);
    ASSERT_EQ(1, DDFade_UnPal(&g_BackBufferSD, 128, 0, 0, 0, &g_FadeSD));
    SURFACE_LOCK lock;
    ASSERT_EQ(1, lock.Lock(&g_BackBufferSD, 16));
    uint16_t v = 0;
    CopyMemory(&v, lock.m_lpBits + ((size_t)200 * lock.m_nPitch + 300) * 2, 2);
    EXPECT_EQ(15u << 11, v);
}

// The game shows each frame by flipping the back buffer to the front: the
// screen shows the frame drawn last, and the one after it replaces it.
TEST_F(FullScreenTest, TheFrameIsFlippedToTheScreen)
{
    const int savedRate = g_SceneManager.m_nFrameRate;
    g_SceneManager.m_nFrameRate = 60;
    const struct {
        unsigned char r, g, b;
    } frames[] = {{255, 0, 0}, {0, 0, 255}};
    for (const auto& f : frames) {
        DDFillRectRGB(&g_BackBufferSD, 0, 0, 640, 480, f.r, f.g, f.b);
        PresentFrame();
        HDC screen = GetDC(nullptr);
        const COLORREF shown = GetPixel(screen, 320, 240);
        ReleaseDC(nullptr, screen);
        EXPECT_EQ(f.r != 0, GetRValue(shown) > 200) << std::hex << shown;
        EXPECT_EQ(f.b != 0, GetBValue(shown) > 200) << std::hex << shown;
    }
    g_SceneManager.m_nFrameRate = savedRate;
}

}  // namespace t_game_gfx_fullscreen_fullscreen_w32_test
