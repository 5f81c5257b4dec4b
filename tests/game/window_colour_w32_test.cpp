// The window skin in the player's window colour, made on the Direct3D
// display from the skin's picture: the hue turns it, the brightness lightens
// or darkens it and the transparency is its opacity.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>

#include "common/Utility.h"
#include "game/CharaTextures.h"
#include "game/GameGlobals.h"
#include "game/ImageTable.h"
#include "game/Party.h"
#include "tests/game/gfx/GfxFixtures.h"
#include "tests/model/WorkFolder.h"

namespace t_game_window_colour_w32_test {

struct Hsv {
    short h = 0, s = 0, v = 0;
};

Hsv HsvOf(uint32_t argb)
{
    Hsv c;
    RgbToHsv((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF, &c.h, &c.s, &c.v);
    return c;
}

// Three colours of a skin: a dull red, a blue and a pale green.
const uint32_t kSkin[3] = {0xA04848, 0x3050A0, 0x90C090};

class WindowColour : public testing::Test {
protected:
    ScopedWorkFolder m_Folder{"window_colour"};

    void SetUp() override
    {
        ASSERT_TRUE(DDInit(1, gfxtest::GameWindow(), 640, 480, 32, 0, 1, 1, 60, 0, g_Surfaces, g_ImageTable,
                           IMAGE_COUNT));
        gfxtest::WriteImage("image\\Window.bmp",
                            gfxtest::RgbBmp(48, 16, [](int x, int) { return kSkin[x / 16]; }));
        ASSERT_EQ(0, DDCreateSurfaceFromFile(&g_Surfaces[IMG_WINDOW_SOURCE], "image\\Window.bmp", 0, 32, 0, 0, 0, 0,
                                             0, 0, 0));
        ASSERT_TRUE(DDCreateSurface(&g_Surfaces[IMG_WINDOW], 48, 16, 0, 0, 0, 0, 0));
    }
    void TearDown() override
    {
        for (SD& sd : g_Surfaces) DDReleaseSurface(&sd);
        DDUnInit();
    }

    // Each skin colour as the window image shows it in that colour.
    static void Recolour(int hue, int brightness, int transparency, uint32_t (&out)[3])
    {
        cParty party;
        party.m_nWinHue = hue;
        party.m_nWinSat = brightness;
        party.m_nWinVal = transparency;
        ApplyWindowColor(party);
        for (int i = 0; i < 3; ++i) out[i] = gfxtest::PixelAt(&g_Surfaces[IMG_WINDOW], i * 16 + 8, 8);
    }
};

TEST_F(WindowColour, BrightnessLightensOrDarkensAndKeepsHueAndSaturation)
{
    uint32_t dark[3], plain[3], bright[3];
    Recolour(0, -60, 255, dark);
    Recolour(0, 0, 255, plain);
    Recolour(0, 60, 255, bright);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Hsv source = HsvOf(kSkin[i]), d = HsvOf(dark[i]), p = HsvOf(plain[i]), b = HsvOf(bright[i]);
        // The conversion back to red, green and blue rounds: a step at most.
        EXPECT_NEAR(source.v, p.v, 1);
        EXPECT_NEAR(source.v - 60, d.v, 1);
        EXPECT_NEAR(source.v + 60, b.v, 1);
        for (const Hsv& c : {p, d, b}) {
            EXPECT_NEAR(source.h, c.h, 1);
            EXPECT_NEAR(source.s, c.s, 1);
        }
    }
}

TEST_F(WindowColour, HueTurnsTheColourAndTransparencyIsTheOpacity)
{
    uint32_t turned[3];
    Recolour(120, 0, 160, turned);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Hsv source = HsvOf(kSkin[i]), c = HsvOf(turned[i]);
        EXPECT_NEAR((source.h + 120) % 360, c.h, 1);
        EXPECT_NEAR(source.s, c.s, 1);
        EXPECT_NEAR(source.v, c.v, 1);
        EXPECT_EQ(160u, turned[i] >> 24);
    }
}

}  // namespace t_game_window_colour_w32_test
