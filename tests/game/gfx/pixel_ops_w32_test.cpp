// Pixel work and fades on a real device, pixels read back: recolouring of
// textures and render targets, the wave and stripe blits, and the fades of
// both back-ends.
#include "GfxFixtures.h"
#include "RecolourFixtures.h"
#include "common/Utility.h"
#include "game/gfx/DistortBlit.h"
#include "game/gfx/FadeAngle.h"
#include "game/gfx/PixelWork.h"

namespace t_game_gfx_pixel_ops_w32_test {

using namespace gfxtest;

uint32_t Recoloured(uint32_t argb, short hue, short sat, short val, uint32_t alpha)
{
    return recolour_fixtures::Recoloured(argb, {hue, sat, val, 255}, alpha);
}

short HueOf(uint32_t argb)
{
    short h = 0, s = 0, v = 0;
    RgbToHsv((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF, &h, &s, &v);
    return h;
}

// A 4 x 2 RGBA picture: hue 10, hue 350, see-through, half seen; then
// saturation 250, value 10, a grey and a colour.
const uint32_t kPicture[8] = {0xFFFF2B00, 0xFFFF002B, 0x00102030, 0x652050A0,
                              0xFFFF0505, 0xFF0A0500, 0xFF808080, 0xFF30C060};

std::vector<uint8_t> PicturePng()
{
    PngImage image;
    image.width = 4;
    image.height = 2;
    image.colorType = picture_fixtures::PNG_RGBA;
    for (int y = 0; y < 2; ++y) {
        std::vector<uint8_t> row;
        for (int x = 0; x < 4; ++x) {
            const uint32_t c = kPicture[y * 4 + x];
            for (int shift : {16, 8, 0, 24}) row.push_back((uint8_t)(c >> shift));
        }
        image.rows.push_back(row);
    }
    return MakePng(image);
}

class PixelOpsTest : public LayerTest {
protected:
    void SetUp() override
    {
        LayerTest::SetUp();
        WriteImage("image\\picture.png", PicturePng());
    }
    int LoadPicture(SD* sd)
    {
        DDReleaseSurface(sd);
        return DDCreateSurfaceFromFile(sd, "image\\picture.png", 1, 32, 0, 0, 0, 0, 0, 0, 0);
    }
    // A black render target (Direct3D) or off-screen surface (DirectDraw).
    SD* Target(int index, int w, int h)
    {
        SD* sd = &m_Surfaces[index];
        if (!sd->lpDT && !sd->lpDDPart) DDCreateSurface(sd, w, h, 0, 0, 0, 0, 0);
        DDFillRectRGB(sd, 0, 0, w, h, 0, 0, 0);
        return sd;
    }
};

TEST_F(PixelOpsTest, RecolouringTexturesAndRenderTargets)
{
    ASSERT_TRUE(StartD3D());
    ASSERT_EQ(10, HueOf(kPicture[0]));
    ASSERT_EQ(350, HueOf(kPicture[1]));
    SD* texture = &m_Surfaces[0];
    ASSERT_EQ(0, LoadPicture(texture));
    ASSERT_EQ(0, texture->lpDT->bRenderTarget);

    // In place, a rectangle reaching past the right and bottom edges: hue 10
    // - 30 is 340 and 350 + 30 is 20, saturation 250 + 20 clamps, value 10 -
    // 20 is 0; the see-through pixel keeps its bytes.
    DDShiftHSV(texture, 0, 0, 100, 100, -30, 20, -20);
    EXPECT_EQ(Recoloured(kPicture[0], -30, 20, -20, 0xFF), PixelAt(texture, 0, 0));
    EXPECT_EQ(0x00102030u, PixelAt(texture, 2, 0));
    EXPECT_EQ(Recoloured(kPicture[3], -30, 20, -20, 0x65), PixelAt(texture, 3, 0));
    EXPECT_EQ(Recoloured(kPicture[5], -30, 20, -20, 0xFF), PixelAt(texture, 1, 1));
    EXPECT_EQ(0u, PixelAt(texture, 1, 1) & 0xFFFFFF);

    // Only the rectangle's part inside the picture changes.
    ASSERT_EQ(0, LoadPicture(texture));
    DDShiftHSV(texture, 2, 1, 10, 10, 20, 0, 0);
    for (int i = 0; i < 8; ++i) {
        const int x = i % 4, y = i / 4;
        const bool inside = x >= 2 && y >= 1;
        EXPECT_EQ(inside ? Recoloured(kPicture[i], 20, 0, 0, kPicture[i] >> 24) : kPicture[i], PixelAt(texture, x, y))
            << x << "," << y;
    }

    // On a render target the pixels go back to the card: alpha 128 halves
    // the alpha of every pixel that is not see-through.
    SD* target = &m_Surfaces[1];
    ASSERT_TRUE(DDCreateSurface(target, 4, 2, 1, 0, 0, 0, 0));
    ASSERT_EQ(0, LoadPicture(texture));
    DDBlt(target, 0, 0, 4, 2, texture, 0, 0, 0);
    uint32_t before[8];
    for (int i = 0; i < 8; ++i) before[i] = PixelAt(target, i % 4, i / 4);
    ASSERT_EQ(0u, before[2] >> 24);
    DDAdjustHSV(target, 0, 0, 4, 2, 0, 0, 0, 128);
    for (int i = 0; i < 8; ++i) {
        const uint32_t alpha = before[i] >> 24;
        EXPECT_EQ(alpha ? Recoloured(before[i], 0, 0, 0, ScaleAlpha((uint8_t)alpha, 128)) : before[i],
                  PixelAt(target, i % 4, i / 4))
            << i;
    }
    EXPECT_EQ(128u, PixelAt(target, 0, 0) >> 24);

    // The copy recolours every pixel into the other picture, the see-through
    // one with alpha 0.
    SD* copy = &m_Surfaces[2];
    ASSERT_TRUE(DDCreateSurface(copy, 4, 2, 1, 0, 0, 0, 0));
    DDAdjustHSVCopy(copy, 0, 0, 4, 2, texture, 90, 0, 0, 255);
    EXPECT_EQ(Recoloured(kPicture[2], 90, 0, 0, 0), PixelAt(copy, 2, 0));
    EXPECT_EQ(Recoloured(kPicture[6], 90, 0, 0, 0xFF), PixelAt(copy, 2, 1));
    EXPECT_EQ(kPicture[6], PixelAt(texture, 2, 1));
}

TEST_F(PixelOpsTest, RecolouringChangesNothingInDirectDraw)
{
    ASSERT_TRUE(StartDirectDraw());
    WriteImage("image\\grey.bmp", RgbBmp(4, 4, [](int, int) { return 0x808080u; }));
    SD* sd = &m_Surfaces[0];
    ASSERT_EQ(0, DDCreateSurfaceFromFile(sd, "image\\grey.bmp", 0, 32, 0, 0, 0, 0, 0, 0, 0));
    SD* other = Target(1, 4, 4);
    DDShiftHSV(sd, 0, 0, 4, 4, 100, 100, 100);
    DDAdjustHSV(sd, 0, 0, 4, 4, 100, 100, 100, 10);
    DDAdjustHSVCopy(other, 0, 0, 4, 4, sd, 100, 100, 100, 10);
    EXPECT_EQ(0x808080u, Rgb(sd, 1, 1));
    EXPECT_EQ(0u, Rgb(other, 1, 1));
}

TEST_F(PixelOpsTest, StripesAndWaves)
{
    WriteImage("image\\columns.bmp", RgbBmp(100, 30, ColumnColour));
    for (int useD3D : {1, 0}) {
        SCOPED_TRACE(useD3D ? "Direct3D" : "DirectDraw");
        ASSERT_TRUE(Start(useD3D, 32));
        SD* src = &m_Surfaces[0];
        ASSERT_EQ(0, DDCreateSurfaceFromFile(src, "image\\columns.bmp", 0, 32, 0, 0, 0, 0, 0, 0, 0));

        // Strips of 8 over 100 columns: odd ones 5 up, even ones 5 down; the
        // last 4 columns are not drawn.
        SD* target = Target(1, 128, 64);
        DDBltStripe(target, 10, 20, 100, 30, 8, 5, src, 0, 0, 0, 1);
        EXPECT_EQ(0, g_BatchStack.Count());
        EXPECT_EQ(ColumnColour(8, 0), Rgb(target, 18, 15));
        EXPECT_EQ(0u, Rgb(target, 18, 45));
        EXPECT_EQ(ColumnColour(0, 0), Rgb(target, 10, 54));
        EXPECT_EQ(0u, Rgb(target, 10, 24));
        EXPECT_EQ(ColumnColour(95, 0), Rgb(target, 105, 15));
        for (int x = 106; x < 110; ++x) EXPECT_EQ(0u, Rgb(target, x, 35)) << x;

        // Strip 0 is one plain blit.
        target = Target(1, 128, 64);
        DDBltStripe(target, 0, 0, 100, 30, 0, 5, src, 0, 0, 0, 1);
        EXPECT_EQ(ColumnColour(99, 0), Rgb(target, 99, 0));
        EXPECT_EQ(ColumnColour(40, 0), Rgb(target, 40, 29));

        // A wave of columns, strip 1: every column moved by its own sine;
        // strip 0 or less draws nothing.
        target = Target(1, 128, 64);
        EXPECT_EQ(0, DDBltWave(target, 0, 10, 100, 30, 1, 8.0, 0, 0, src, 0, 0, 0, 1));
        EXPECT_EQ(0, DDBltWave(target, 0, 10, 100, 30, 1, 8.0, 0, -1, src, 0, 0, 0, 1));
        EXPECT_EQ(0u, Rgb(target, 50, 25));
        DDBltWave(target, 0, 10, 100, 30, 1, 8.0, 0, 1, src, 0, 0, 0, 1);
        const std::vector<BLIT_PIECE> pieces = WavePieces(0, 10, 100, 30, 1, 8.0, 0, 1, 0, 0, 1);
        for (int column : {0, 20, 60, 99}) {
            const BLIT_PIECE& p = pieces[column];
            EXPECT_EQ(ColumnColour(column, 0), Rgb(target, column, p.y)) << column;
            EXPECT_EQ(0u, Rgb(target, column, p.y - 1)) << column;
            EXPECT_EQ(ColumnColour(column, 0), Rgb(target, column, p.y + 29)) << column;
        }
        EXPECT_NE(pieces[0].y, pieces[20].y);
        DDReleaseSurface(&m_Surfaces[0]);
        DDReleaseSurface(&m_Surfaces[1]);
        DDUnInit();
    }
}

// A fade run on a frame the test draws before each call, as a scene does.
class FadeTest : public PixelOpsTest {
protected:
    void SetUp() override
    {
        PixelOpsTest::SetUp();
        ResetAngles();
    }
    void TearDown() override
    {
        ResetAngles();
        PixelOpsTest::TearDown();
    }
    static void ResetAngles()
    {
        g_FadeOutAngleD3D = FADE_ANGLE(true);
        g_FadeInAngleD3D = FADE_ANGLE(false);
        g_FadeOutAngleDD = FADE_ANGLE(true);
        g_FadeInAngleDD = FADE_ANGLE(false);
    }
    static void DrawScene(uint32_t rgb)
    {
        DDFillRectRGB(&g_BackBufferSD, 0, 0, 640, 480, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
    }
};

struct FadeCase {
    bool out;
    double speed;
    bool finish;
    int calls;
};
const FadeCase kFadeCases[] = {
    {true, 10, false, 10}, {false, 30, false, 4}, {true, 100, false, 2}, {true, 10, true, 1}, {false, 10, false, 10},
};

TEST_F(FadeTest, Direct3DFadesOverTheFinishedFrame)
{
    ASSERT_TRUE(StartD3D());
    const uint32_t scene = 0xC86432;
    for (const FadeCase& c : kFadeCases) {
        SCOPED_TRACE(testing::Message() << (c.out ? "out" : "in") << " speed " << c.speed << " finish " << c.finish);
        FADE_ANGLE model(c.out);
        int calls = 0;
        bool done = false;
        while (!done && calls < 20) {
            DrawScene(scene);
            if (c.finish) model.Finish();
            const int alpha = FadeOverlayAlpha(model.dAngle);
            model.Step(c.speed);
            done = c.out ? DDFadeOut(0, 0, 0, c.speed, c.finish) : DDFadeIn(0, 0, 0, c.speed, c.finish);
            ++calls;
            const uint32_t seen = Rgb(&g_BackBufferSD, 320, 240);
            EXPECT_NEAR((0xC8 * (255 - alpha)) / 255, (int)(seen >> 16), 2) << "call " << calls;
            EXPECT_NEAR((0x32 * (255 - alpha)) / 255, (int)(seen & 0xFF), 2) << "call " << calls;
        }
        EXPECT_EQ(c.calls, calls);
        // The last frame: fully black out, the whole picture in.
        EXPECT_EQ(c.out ? 0u : scene, Rgb(&g_BackBufferSD, 10, 470));
    }
    // Plain steps fade to black and from it with the scenes' speed.
    int calls = 0;
    do {
        DrawScene(scene);
        ++calls;
    } while (!FadeOutStep(10) && calls < 20);
    EXPECT_EQ(10, calls);
    EXPECT_EQ(1, DDFade_UnPal(&g_BackBufferSD, 0, 255, 0, 0, &g_VirBackBufferSD));
    EXPECT_EQ(0u, Rgb(&g_BackBufferSD, 5, 5));
}

TEST_F(FadeTest, DirectDrawFadesFromTheFirstFrame)
{
    ASSERT_TRUE(StartDirectDraw());
    // The first frame is kept: what the scene draws later does not show.
    DrawScene(0x2040C0);
    EXPECT_FALSE(DDFadeOut(255, 0, 0, 10, false));
    EXPECT_EQ(0x2040C0u, Rgb(&g_BackBufferSD, 7, 7));
    int calls = 1;
    bool done = false;
    while (!done && calls < 20) {
        DrawScene(0x00FF00);
        const int level = FadeLevel(g_FadeOutAngleDD.dAngle);
        done = DDFadeOut(255, 0, 0, 10, false);
        ++calls;
        const uint32_t seen = Rgb(&g_BackBufferSD, 7, 7);
        EXPECT_EQ((uint32_t)((0x20 * level + 255 * (256 - level)) >> 8), seen >> 16) << calls;
        EXPECT_EQ((uint32_t)((0xC0 * level) >> 8), seen & 0xFF) << calls;
    }
    EXPECT_EQ(10, calls);
    EXPECT_EQ(0xFF0000u, Rgb(&g_BackBufferSD, 600, 400));

    // DDFade_UnPal at the two ends: the picture, and the colour.
    SD* src = Target(0, 64, 32);
    SD* dst = Target(1, 64, 32);
    DDFillRectRGB(src, 0, 0, 64, 32, 10, 20, 30);
    EXPECT_EQ(1, DDFade_UnPal(dst, 256, 255, 255, 255, src));
    EXPECT_EQ(0x0A141Eu, Rgb(dst, 63, 31));
    EXPECT_EQ(1, DDFade_UnPal(dst, 0, 1, 2, 3, src));
    EXPECT_EQ(0x010203u, Rgb(dst, 0, 0));
    EXPECT_EQ(0, DDFade_UnPal(dst, 0, 1, 2, 3, &m_Surfaces[2]));  // nothing to lock
}

TEST_F(FadeTest, DirectDrawAtEightBitsCountsWithoutDrawing)
{
    ASSERT_TRUE(Start(0, 8));
    for (const FadeCase& c : kFadeCases) {
        SCOPED_TRACE(testing::Message() << (c.out ? "out" : "in") << " speed " << c.speed);
        DrawScene(0x123456);
        const uint32_t before = PixelAt(&g_BackBufferSD, 3, 3);
        int calls = 0;
        bool done = false;
        while (!done && calls < 20) {
            done = c.out ? DDFadeOut(0, 0, 0, c.speed, c.finish) : DDFadeIn(0, 0, 0, c.speed, c.finish);
            ++calls;
        }
        EXPECT_EQ(c.calls, calls);
        EXPECT_EQ(before, PixelAt(&g_BackBufferSD, 3, 3));
    }
}

}  // namespace t_game_gfx_pixel_ops_w32_test
