// A whole frame as a map scene composes it: tiles in a sorted batch, a
// sprite and its mirrored alias, fills with alpha in a fill batch, bitmap
// text, presented on the game window. Set Q2_HOLD_FRAME_MS to keep the
// frame on the screen that long (to look at it).
#include <cstdlib>

#include "GfxFixtures.h"
#include "game/gfx/DDClip.h"

namespace t_game_gfx_frame_w32_test {

using namespace gfxtest;

const uint32_t kKey = 0xFF00FF;

// The single-byte characters drawn white on the key colour, 8 x 16 cells in
// the rows bitmap text takes them from.
std::vector<uint8_t> GlyphSheetBmp()
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = 128;
    info.bmiHeader.biHeight = -256;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    HBRUSH key = CreateSolidBrush(RGB(255, 0, 255));
    RECT all = {0, 0, 128, 256};
    FillRect(dc, &all, key);
    DeleteObject(key);
    HFONT font = CreateFontA(16, 8, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, NONANTIALIASED_QUALITY,
                             FIXED_PITCH, "MS Gothic");
    HGDIOBJ oldFont = SelectObject(dc, font);
    SetTextColor(dc, RGB(255, 255, 255));
    SetBkMode(dc, TRANSPARENT);
    for (int c = 0x20; c <= 0xDF; ++c) {
        if (c > 0x7E && c < 0xA1) continue;
        const char ch = (char)c;
        const unsigned char byte = (unsigned char)c;
        TextOutA(dc, BitmapGlyphColumn(byte) * 8, BitmapGlyphRow(byte) * 16, &ch, 1);
    }
    GdiFlush();
    std::vector<uint8_t> pixels((const uint8_t*)bits, (const uint8_t*)bits + 128 * 3 * 256);
    SelectObject(dc, oldFont);
    DeleteObject(font);
    SelectObject(dc, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return MakeBmp(128, 256, 24, pixels);
}

// Two 32 x 32 tiles: grass with a lighter checker, water with a wave line.
uint32_t TileColour(int x, int y)
{
    if (x < 32) return ((x / 4 + y / 4) % 2) ? 0x2E8B3Au : 0x3CA04Au;
    return (y % 8 == 3 && (x / 2) % 3 != 0) ? 0x9FD0FFu : 0x2060C0u;
}

// Three cells of a figure facing right: a red body, a yellow head at the right.
uint32_t SpriteColour(int x, int y)
{
    const int cx = x % 32;
    if (y >= 8 && y < 28 && cx >= 6 && cx < 20) return 0xD02020u;
    if (y >= 10 && y < 18 && cx >= 20 && cx < 28) return 0xFFD700u;
    return kKey;
}

class FrameTest : public LayerTest {};

TEST_F(FrameTest, ComposedMapFrame)
{
    ASSERT_TRUE(StartD3D());
    DDSetTransmit(255, 0, 255);
    WriteImage("image\\tiles.bmp", RgbBmp(64, 32, TileColour));
    WriteImage("image\\sprite.bmp", RgbBmp(96, 32, SpriteColour));
    WriteImage("image\\glyphs.bmp", GlyphSheetBmp());
    SD* tiles = &m_Surfaces[0];
    SD* sprite = &m_Surfaces[1];
    SD* glyphs = &m_Surfaces[2];
    ASSERT_EQ(0, DDCreateSurfaceFromFile(tiles, "image\\tiles.bmp", 0, 32, 0, 0, 0, 0, 0, 0, 0));
    ASSERT_EQ(0, DDCreateSurfaceFromFile(sprite, "image\\sprite.bmp", 1, 32, 0, 0, 0, 0, 0, 0, 0));
    ASSERT_EQ(0, DDCreateSurfaceFromFile(glyphs, "image\\glyphs.bmp", 1, 32, 0, 0, 0, 0, 0, 0, 0));
    // The mirrored figure: an alias that stands for the sprite by its cells.
    SD mirrored;
    ASSERT_TRUE(DDCreateSurface(&mirrored, 96, 32, 1, 0, 0, 1, 0));
    mirrored.lpAliasSD = sprite;
    mirrored.nMirrorWidth = 32;

    SD* back = &g_BackBufferSD;
    DDBatchBegin(1);
    for (int row = 0; row < 15; ++row)
        for (int col = 0; col < 20; ++col) {
            const bool water = row >= 9 && col >= 4 && col < 15;
            DDBlt(back, col * 32, row * 32, 32, 32, tiles, water ? 32 : 0, 0, 0);
        }
    for (int k = 0; k < 6; ++k) {
        DDBlt(back, 64 + k * 48, 96, 32, 32, sprite, 0, 0, 1);
        DDBlt(back, 64 + k * 48, 160, 32, 32, &mirrored, 0, 0, 1);
    }
    DDBatchEnd();

    DDFillBatchBegin();
    DDFillRect(back, 40, 320, 560, 4, 0xFFE0E0E0);
    DDFillRect(back, 40, 440, 560, 4, 0xFFE0E0E0);
    DDFillBatchEnd();
    DDFillRect(back, 40, 324, 560, 116, 0x80000040);  // a half-transparent window
    DDPrintBitmapText(back, 56, 340, 8, 16, glyphs, "Map 1-2  Turn 3\nHP 120/120  SP 30\n\xBC\xDD\xB6\xDE\xB2 (ｼﾝｶﾞｲ)");

    // The figure faces right, its alias left; the window darkens the map.
    EXPECT_EQ(0xFFD700u, Rgb(back, 64 + 24, 96 + 12));
    EXPECT_EQ(0xD02020u, Rgb(back, 64 + 12, 96 + 12));
    EXPECT_EQ(0xFFD700u, Rgb(back, 64 + 7, 160 + 12));
    EXPECT_EQ(0xD02020u, Rgb(back, 64 + 19, 160 + 12));
    EXPECT_EQ(TileColour(0, 0), Rgb(back, 64 + 1, 96 + 1));  // the key colour is not drawn
    EXPECT_EQ(TileColour(36, 4), Rgb(back, 5 * 32 + 4, 9 * 32 + 4));
    const uint32_t under = TileColour(32 + 4, 400 % 32), shaded = Rgb(back, 4 + 32 * 6, 400);
    EXPECT_NEAR((int)((under >> 8 & 0xFF) / 2), (int)(shaded >> 8 & 0xFF), 2);
    EXPECT_EQ(0xE0E0E0u, Rgb(back, 100, 321));

    SetFrameClock(nullptr);
    EXPECT_EQ(1, DDFlip(60, 0, nullptr));
    if (const char* hold = std::getenv("Q2_HOLD_FRAME_MS")) Sleep((DWORD)std::atoi(hold));
    DDReleaseSurface(&mirrored);
}

}  // namespace t_game_gfx_frame_w32_test
