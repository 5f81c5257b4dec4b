// Pixel work without a device: recolouring, the fade's mix and angle, and
// the pieces of the distortion blits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "RecolourFixtures.h"
#include "game/gfx/DistortBlit.h"
#include "game/gfx/FadeAngle.h"
#include "game/gfx/PixelWork.h"

namespace t_game_gfx_pixel_work_test {

// Pixels of exactly width x height, so the sanitizer sees any write outside.
struct Picture {
    // bytes is bytes per pixel, from bpp / 8, and the vector holds exactly width x height of them.
    int width, height, bytes;
    std::vector<uint8_t> pixels;
    Picture(int w, int h, int bpp = 32) : width(w), height(h), bytes(bpp / 8), pixels((size_t)w * h * (bpp / 8)) {}
    // The view's pitch is the width, the same row step Get and Set use in y x width + x.
    PIXEL_VIEW View()
    {
        PIXEL_VIEW v;
        v.bits = pixels.data();
        v.pitch = width;
        v.width = width;
        v.height = height;
        v.bytesPerPixel = bytes;
        return v;
    }
    // Only bytes bytes are copied into a zeroed value, so a 16-bit pixel reads back with nothing
    // above its 16 bits.
    uint32_t Get(int x, int y) const
    {
        uint32_t value = 0;
        std::memcpy(&value, &pixels[((size_t)y * width + x) * bytes], bytes);
        return value;
    }
    void Set(int x, int y, uint32_t value) { std::memcpy(&pixels[((size_t)y * width + x) * bytes], &value, bytes); }
    void Fill(uint32_t value)
    {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) Set(x, y, value);
    }
};

// The expected colour comes from the shared fixture's own recolouring, with the alpha the case
// names.
uint32_t Expected(uint32_t argb, const HSV_SHIFT& shift, uint32_t alpha)
{
    return recolour_fixtures::Recoloured(argb, shift, alpha);
}

// The hue wraps once into 0..359, so 10 - 30 gives 340 and 350 + 20 gives 10. Saturation and value
// clamp to 0..255, so 250 + 20 gives 255 and 10 - 20 gives 0.
TEST(Recolouring, HueWrapsOnceAndSaturationAndValueClamp)
{
    const struct {
        short hue, sat, val;
        HSV_SHIFT shift;
        short expectedHue, expectedSat, expectedVal;
    } cases[] = {
        {10, 100, 100, {-30, 0, 0, 255}, 340, 100, 100},
        {350, 100, 100, {20, 0, 0, 255}, 10, 100, 100},
        {0, 250, 100, {0, 20, 0, 255}, 0, 255, 100},
        {0, 100, 10, {0, 0, -20, 255}, 0, 100, 0},
        {0, 10, 250, {0, -30, 30, 255}, 0, 0, 255},
        {359, 0, 0, {0, 0, 0, 255}, 359, 0, 0},
    };
    for (const auto& c : cases) {
        short h = c.hue, s = c.sat, v = c.val;
        ShiftHsv(&h, &s, &v, c.shift);
        EXPECT_EQ(c.expectedHue, h) << c.hue << " + " << c.shift.nHue;
        EXPECT_EQ(c.expectedSat, s) << c.sat << " + " << c.shift.nSat;
        EXPECT_EQ(c.expectedVal, v) << c.val << " + " << c.shift.nVal;
    }
    // These pairs fit alpha x scale / 255 rounded down. For example, 101 x 128 / 255 is 50.7, so
    // 50, and 1 x 128 / 255 is 0.
    const struct {
        uint8_t alpha, scale, expected;
    } alphas[] = {{255, 128, 128}, {101, 128, 50}, {1, 128, 0}, {200, 255, 200}, {200, 0, 0}};
    for (const auto& a : alphas) EXPECT_EQ(a.expected, ScaleAlpha(a.alpha, a.scale)) << (int)a.alpha;
}

// Shift keeps each pixel's alpha and leaves the clear pixel's bytes alone. Adjust also scales
// alpha by 128, so 0xFF becomes 128 and 0x65 becomes 50. Copy recolours even the clear pixel, with
// alpha 0.
TEST(Recolouring, TransparentPixelsAndAlphaByMode)
{
    const uint32_t opaque = 0xFF4080C0, halfSeen = 0x652050A0, clear = 0x00102030;
    const HSV_SHIFT shift = {40, -20, 10, 128};
    const struct {
        RECOLOUR_MODE mode;
        uint32_t opaque, halfSeen, clear;
    } cases[] = {
        {RECOLOUR_SHIFT, Expected(opaque, shift, 0xFF), Expected(halfSeen, shift, 0x65), clear},
        {RECOLOUR_ADJUST, Expected(opaque, shift, 128), Expected(halfSeen, shift, 50), clear},
        {RECOLOUR_COPY, Expected(opaque, shift, 128), Expected(halfSeen, shift, 50), Expected(clear, shift, 0)},
    };
    for (const auto& c : cases) {
        Picture src(3, 1), dst(3, 1);
        src.Set(0, 0, opaque);
        src.Set(1, 0, halfSeen);
        src.Set(2, 0, clear);
        // Copy writes into the second picture; the other two modes recolour the source in place.
        Picture& out = c.mode == RECOLOUR_COPY ? dst : src;
        RecolourRect(out.View(), src.View(), 0, 0, 3, 1, shift, c.mode);
        EXPECT_EQ(c.opaque, out.Get(0, 0)) << c.mode;
        EXPECT_EQ(c.halfSeen, out.Get(1, 0)) << c.mode;
        EXPECT_EQ(c.clear, out.Get(2, 0)) << c.mode;
    }
    // Alpha 255 leaves the adjusted alpha as it was.
    Picture p(1, 1);
    p.Set(0, 0, halfSeen);
    // A scale of 255 gives 0x65 x 255 / 255, so the alpha is unchanged.
    RecolourRect(p.View(), p.View(), 0, 0, 1, 1, {0, 0, 0, 255}, RECOLOUR_ADJUST);
    EXPECT_EQ(0x65u, p.Get(0, 0) >> 24);
}

// The rectangle is cut to the picture. Starting at (-3, -2) with size 10 x 10 covers the whole 4 x
// 3 picture, and starting at (2, 1) changes only columns 2..3 of rows 1..2.
TEST(Recolouring, RectanglesAreCutToThePictures)
{
    const uint32_t grey = 0xFF808080;
    const HSV_SHIFT darker = {0, 0, -64, 255};
    const uint32_t dark = Expected(grey, darker, 0xFF);
    const struct {
        const char* name;
        int x, y, w, h;
        int firstX, firstY;  // the changed pixels: from here to the picture's end
    } cases[] = {
        {"past the right and bottom edges", 2, 1, 10, 10, 2, 1},
        {"before the left and top edges", -3, -2, 10, 10, 0, 0},
    };
    for (const auto& c : cases) {
        Picture p(4, 3);
        p.Fill(grey);
        RecolourRect(p.View(), p.View(), c.x, c.y, c.w, c.h, darker, RECOLOUR_SHIFT);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x)
                EXPECT_EQ(x >= c.firstX && y >= c.firstY ? dark : grey, p.Get(x, y)) << c.name << " " << x << "," << y;
    }
    // A copy between pictures of different sizes stays inside both.
    Picture wide(6, 2), narrow(3, 4);
    wide.Fill(grey);
    // Only the 3 x 2 part both pictures share is written. Row 2 of the narrow picture keeps its
    // zero because the wide one has just two rows.
    RecolourRect(narrow.View(), wide.View(), 0, 0, 6, 4, darker, RECOLOUR_COPY);
    EXPECT_EQ(Expected(grey, darker, 0xFF), narrow.Get(2, 1));
    EXPECT_EQ(0u, narrow.Get(0, 2));
    // The reverse copy has no expectation. Its bounds are checked only through the exact-size
    // buffers.
    RecolourRect(wide.View(), narrow.View(), 0, 0, 6, 4, darker, RECOLOUR_COPY);
}

// Each channel mixes as (picture x level + colour x (256 - level)) >> 8, and alpha keeps 0x11. At
// level 128, red is (0xC0 x 128 + 255 x 128) >> 8 = 223 = 0xDF, and green 0x60 halves to 0x30.
TEST(FadeMix, LevelsAndDepths)
{
    Picture src(2, 2), dst(2, 2);
    src.Fill(0x80C06020);
    const struct {
        int level;
        uint32_t expected;
    } cases[] = {
        {256, 0x11C06020},                        // the picture; alpha is not written
        {0, 0x11FF0000},                          // the colour
        {128, 0x11000000 | 0xDF << 16 | 0x30 << 8 | 0x10},
    };
    for (const auto& c : cases) {
        dst.Fill(0x11000000);
        FadeMixPixels(dst.View(), src.View(), c.level, 255, 0, 0, 32, kFormatA8R8G8B8);
        EXPECT_EQ(c.expected, dst.Get(1, 1)) << c.level;
    }

    // 16 bits, five bits of red: 31 at level 128 over fade red 0 is 127 of
    // 255, 15 of 31; green (six bits) and blue keep their share likewise.
    Picture src16(2, 1, 16), dst16(2, 1, 16);
    src16.Set(0, 0, 31u << 11 | 63u << 5 | 31u);
    src16.Set(1, 0, 31u << 11);
    FadeMixPixels(dst16.View(), src16.View(), 128, 0, 0, 0, 16, kFormatR5G6B5);
    EXPECT_EQ(15u << 11 | 31u << 5 | 15u, dst16.Get(0, 0));
    FadeMixPixels(dst16.View(), src16.View(), 256, 0, 0, 0, 16, kFormatR5G6B5);
    EXPECT_EQ(31u << 11, dst16.Get(1, 0));
    // Level 0 gives the fade colour alone, so white fills all 16 bits.
    FadeMixPixels(dst16.View(), src16.View(), 0, 255, 255, 255, 16, kFormatR5G6B5);
    EXPECT_EQ(0xFFFFu, dst16.Get(1, 0));

    // Pictures of different sizes: only the part both have.
    Picture big(3, 3), small(1, 1);
    big.Fill(0xFFFFFFFF);
    // The 1 x 1 target takes big's pixel without its alpha, which stays 0.
    FadeMixPixels(small.View(), big.View(), 256, 0, 0, 0, 32, kFormatA8R8G8B8);
    EXPECT_EQ(0x00FFFFFFu, small.Get(0, 0));
    // Only big's (0, 0) overlaps the small picture, so it turns black under its kept alpha and (2,
    // 2) stays white.
    FadeMixPixels(big.View(), small.View(), 0, 0, 0, 0, 32, kFormatA8R8G8B8);
    EXPECT_EQ(0xFF000000u, big.Get(0, 0));
    EXPECT_EQ(0xFFFFFFFFu, big.Get(2, 2));
    // Other depths write nothing.
    FadeMixPixels(big.View(), small.View(), 0, 0, 0, 0, 24, kFormatA8R8G8B8);
    EXPECT_EQ(0xFFFFFFFFu, big.Get(1, 1));
}

// The calls a fade takes, the angle each call draws at, and its overlay.
struct FadeRun {
    int calls = 0;
    std::vector<double> angles;
};

// The angle is recorded before each step, as a call draws with it, and calls are counted until
// Step reports completion. The loop stops at 100 calls. finishFirst calls Finish before the first
// step.
FadeRun RunFade(FADE_ANGLE& angle, double speed, bool finishFirst)
{
    FadeRun run;
    for (int i = 0; i < 100; ++i) {
        if (finishFirst && i == 0) angle.Finish();
        run.angles.push_back(angle.dAngle);
        ++run.calls;
        if (angle.Step(speed)) break;
    }
    return run;
}

// The counts show speed 10 taking ten calls either way, and Finish ending a fade in one call. The
// last call of a fade out draws at 0, and of a fade in at 90.
TEST(FadeAngles, CallsUntilComplete)
{
    const struct {
        bool out;
        double speed;
        bool finish;
        int calls;
        double lastAngle;
    } cases[] = {
        {true, 10, false, 10, 0}, {false, 30, false, 4, 90}, {true, 100, false, 2, 0},
        {true, 10, true, 1, 0},   {false, 10, true, 1, 90},  {false, 10, false, 10, 90},
    };
    for (const auto& c : cases) {
        FADE_ANGLE angle(c.out);
        const FadeRun run = RunFade(angle, c.speed, c.finish);
        SCOPED_TRACE(testing::Message() << (c.out ? "out" : "in") << " speed " << c.speed << " finish " << c.finish);
        EXPECT_EQ(c.calls, run.calls);
        EXPECT_EQ(c.lastAngle, run.angles.back());
        // Complete: back at the start for the next fade.
        EXPECT_TRUE(angle.AtStart());
        EXPECT_EQ(c.calls, RunFade(angle, c.speed, c.finish).calls);
    }
    // Fully black at 0 degrees, untouched at 90; the level likewise.
    EXPECT_EQ(255, FadeOverlayAlpha(0));
    EXPECT_EQ(0, FadeOverlayAlpha(90));
    EXPECT_EQ(128, FadeOverlayAlpha(30));  // 255 - trunc(0.5 x 255)
    EXPECT_EQ(256, FadeLevel(90));
    EXPECT_EQ(0, FadeLevel(0));
    EXPECT_EQ(127, FadeLevel(30));  // sin 30 degrees falls just short of one half
}

TEST(DistortionPieces, WaveColumnsAndRows)
{
    // No pieces come back for a strip of 0 or less, or for zero width.
    EXPECT_TRUE(WavePieces(0, 0, 8, 4, 1, 10, 0, 0, 0, 0, 1).empty());
    EXPECT_TRUE(WavePieces(0, 0, 8, 4, 1, 10, 0, -2, 0, 0, 1).empty());
    EXPECT_TRUE(WavePieces(0, 0, 0, 4, 1, 10, 0, 1, 0, 0, 1).empty());

    // Strip 1: the first column already moves by amplitude x sin((360 / w +
    // phase) x k).
    const std::vector<BLIT_PIECE> columns = WavePieces(100, 50, 8, 4, 2, 10.0, 15, 1, 3, 7, 1);
    ASSERT_EQ(8u, columns.size());
    // k folds the fifth argument, 2, into the degree-to-radian factor; the row case passes 1. For
    // column 0 the angle is (45 + 15) x 2 = 120 degrees, and 10 x sin 120 = 8.66 truncates to 8,
    // so y is 58.
    const double k = 2 * 3.14159265358979323846 / 180;
    for (int i = 0; i < 8; ++i) {
        const int shift = (int)(10.0 * std::sin((360.0 / 8 * (i + 1) + 15) * k));
        EXPECT_EQ(100 + i, columns[i].x) << i;
        EXPECT_EQ(50 + shift, columns[i].y) << i;
        EXPECT_EQ(1, columns[i].w);
        EXPECT_EQ(4, columns[i].h);
        EXPECT_EQ(3 + i, columns[i].sx);
        EXPECT_EQ(7, columns[i].sy);
    }

    // Strips of 3 rows over 8: 3, 3 and a last one of 2, moved sideways.
    const std::vector<BLIT_PIECE> rows = WavePieces(0, 0, 5, 8, 1, 20.0, 0, 3, 0, 0, 0);
    ASSERT_EQ(3u, rows.size());
    const int heights[] = {3, 3, 2};
    for (int n = 0; n < 3; ++n) {
        const int shift = (int)(20.0 * std::sin((360.0 / 8 * 3 * (n + 1) + 0) * (1 * 3.14159265358979323846 / 180)));
        EXPECT_EQ(shift, rows[n].x) << n;
        EXPECT_EQ(3 * n, rows[n].y) << n;
        EXPECT_EQ(5, rows[n].w);
        EXPECT_EQ(heights[n], rows[n].h);
        EXPECT_EQ(3 * n, rows[n].sy);
    }
}

TEST(DistortionPieces, StripesOddFirstRemainderNotDrawn)
{
    // 100 / 8 gives 12 strips of 8, covering 96 columns and leaving 4 undrawn. The six odd strips
    // come first, raised 5 to y 15, and then the even ones, lowered to y 25.
    const std::vector<BLIT_PIECE> strips = StripePieces(10, 20, 100, 30, 8, 5, 0, 0, 1);
    ASSERT_EQ(12u, strips.size());
    int covered = 0;
    for (size_t n = 0; n < strips.size(); ++n) {
        const int k = n < 6 ? 2 * (int)n + 1 : 2 * ((int)n - 6);
        EXPECT_EQ(10 + 8 * k, strips[n].x) << n;
        EXPECT_EQ(k % 2 ? 15 : 25, strips[n].y) << n;
        EXPECT_EQ(8 * k, strips[n].sx) << n;
        EXPECT_EQ(8, strips[n].w);
        covered += strips[n].w;
    }
    EXPECT_EQ(96, covered);

    // Ten rows in strips of 4 give two strips and leave 2 rows. Odd strip 1 moves left to x -3 at
    // y 4, and strip 0 moves right to x 3 at y 0, each spanning the full width of 40.
    const std::vector<BLIT_PIECE> rows = StripePieces(0, 0, 40, 10, 4, 3, 0, 0, 0);
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ(-3, rows[0].x);
    EXPECT_EQ(4, rows[0].y);
    EXPECT_EQ(3, rows[1].x);
    EXPECT_EQ(0, rows[1].y);
    EXPECT_EQ(40, rows[1].w);
    EXPECT_EQ(4, rows[1].h);
    // A strip size of 0 yields no pieces.
    EXPECT_TRUE(StripePieces(0, 0, 40, 10, 0, 3, 0, 0, 1).empty());
}

}  // namespace t_game_gfx_pixel_work_test
