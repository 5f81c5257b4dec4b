// The game's fonts on a real device, pixels read back: cells, icons,
// spaces, the bracket nudge, window boxes, numbers, text through the work
// surface and in DirectDraw, the glyph sheets, and a frame of the five game
// fonts to look at (Q2_HOLD_FRAME_MS keeps it on the screen that long).
#include <cstdlib>

#include "GfxFixtures.h"
#include "game/gfx/FadeAngle.h"
#include "game/gfx/Font.h"
#include "game/gfx/TextLayout.h"

namespace t_game_gfx_font_w32_test {

using namespace gfxtest;

const uint32_t kWhite = 0xFAFAFA;
const uint32_t kSkin = 0x203060;
const uint32_t kFrame = 0xFFE0C040;

// The five rows of the game's font table, in a face that Wine maps.
FONT_ROW GameRow(int n)
{
    static const struct {
        int charHeight, cell;
        uint32_t color;
    } rows[5] = {{10, 10, 0xFFFAFAFA}, {10, 10, 0xFF5A5AA0}, {16, 16, 0xFFFAFAFA}, {16, 16, 0xFF5A5AA0},
                 {30, 32, 0xFFFAFAFA}};
    FONT_ROW row = {};
    lstrcpyA(row.szFaceName, "ＭＳ ゴシック");
    row.nCharWidth = 0;
    row.nCharHeight = rows[n].charHeight;
    row.nCellWidth = row.nCellHeight = rows[n].cell;
    row.dwColor = rows[n].color;
    row.nSkin = 7;
    row.nFrameWidth = 1;
    row.dwFrameColor = 0xFFFAFAFA;
    row.nIcons = 11;
    row.bFastFont = 0;
    return row;
}

// Icon n of the 64 x 64 sheet (16-pixel cells, four across) is this colour.
uint32_t IconColour(int n) { return 0x102000u + (uint32_t)n * 0x0C0008u; }
// Digit d of the 80 x 16 sheet.
uint32_t DigitColour(int d) { return 0x400000u + (uint32_t)d * 0x001810u; }

// Pixels of the rectangle that are not the background, and the leftmost
// column that has one (-1 for none).
struct Ink {
    int count = 0;
    int left = -1;
};
Ink InkIn(SD* sd, int x, int y, int w, int h, uint32_t background = 0)
{
    Ink ink;
    const std::vector<uint32_t> pixels = PixelsOf(sd, x, y, w, h);
    if (pixels.empty()) return ink;
    for (int j = 0; j < w; ++j)
        for (int i = 0; i < h; ++i) {
            if ((pixels[(size_t)i * w + j] & 0xFFFFFF) == background) continue;
            ++ink.count;
            if (ink.left < 0) ink.left = x + j;
        }
    return ink;
}

class FontTest : public LayerTest {
protected:
    static const int kGameCount = 12;
    SD m_Game[kGameCount];
    IMAGE_INFO m_GameImages[kGameCount] = {};
    Font m_Fonts[5];
    FONT_ROW m_Rows[5];

    void SetUp() override
    {
        LayerTest::SetUp();
        for (int n = 0; n < 5; ++n) m_Rows[n] = GameRow(n);
        WriteImage("image\\skin.bmp", RgbBmp(640, 480, [](int, int) { return kSkin; }));
        WriteImage("image\\icons.bmp", RgbBmp(64, 64, [](int x, int y) { return IconColour(y / 16 * 4 + x / 16); }));
        WriteImage("image\\digits.bmp", RgbBmp(80, 16, [](int x, int) { return DigitColour(x / 8); }));
    }
    void TearDown() override
    {
        for (Font& f : m_Fonts) f.Release();
        LayerTest::TearDown();
    }
    // The game's layer: its surface array with the skin at 7 and the icons
    // at 11, and the five fonts.
    bool StartGame(int useD3D)
    {
        if (!DDInit(useD3D, m_hWnd, 640, 480, 32, 0, 1, 1, 60, 0, m_Game, m_GameImages, kGameCount)) return false;
        DDSetTransmit(255, 0, 255);
        if (DDCreateSurfaceFromFile(&m_Game[7], "image\\skin.bmp", 0, 32, 0, 0, 0, 0, 0, 0, 0) != 0) return false;
        if (DDCreateSurfaceFromFile(&m_Game[11], "image\\icons.bmp", 1, 32, 0, 0, 0, 0, 0, 0, 0) != 0) return false;
        return Font::InitAll(m_Fonts, m_Rows, 5) == 1;
    }
    static void ClearBack() { DDFillRectRGB(&g_BackBufferSD, 0, 0, 640, 480, 0, 0, 0); }
};

TEST_F(FontTest, FiveFontsListedOnce)
{
    ASSERT_TRUE(StartGame(1));
    ASSERT_EQ(5, g_FontList.Count());
    int n = 0;
    for (Font* f : g_FontList) {
        EXPECT_EQ(&m_Fonts[n], f);
        EXPECT_EQ(n, f->m_nID);
        EXPECT_EQ(&m_Game[7], f->m_lpSkinSD);
        EXPECT_EQ(&m_Game[11], f->m_lpIconSD);
        EXPECT_EQ(1, f->m_bIcon);
        EXPECT_TRUE(f->m_lpFont && f->m_lpSprite && f->m_WorkSD.lpDT);
        ++n;
    }
    EXPECT_EQ(m_Rows[4].szFaceName, m_Fonts[4].m_lpszFaceName);
    // Created again: still listed once. Gone: off the list.
    m_Fonts[2].Create(m_Rows[2].szFaceName, 0, 16, 16, 16, 0xFFFFFFFF, nullptr, 1, 0, nullptr, 0);
    EXPECT_EQ(5, g_FontList.Count());
    EXPECT_EQ(0, m_Fonts[2].m_bIcon);
    {
        Font passing;
        passing.Create(m_Rows[0].szFaceName, 0, 10, 10, 10, 0xFFFFFFFF, nullptr, 1, 0, nullptr, 0);
        EXPECT_EQ(6, g_FontList.Count());
        passing.Release();
    }
    EXPECT_EQ(5, g_FontList.Count());
}

TEST_F(FontTest, TextSizesInCellsAndProportionalLines)
{
    ASSERT_TRUE(StartGame(1));
    Font& f = m_Fonts[2];
    const struct {
        const char* text;
        int cx, cy;
    } cases[] = {{"ab", 32, 16}, {"あa", 32, 16}, {"a\nbcd", 48, 32}, {"#P3.x", 32, 16}};
    for (const auto& c : cases) {
        const TEXT_EXTENT e = f.GetTextSize(&g_BackBufferSD, c.text);
        EXPECT_EQ(c.cx, e.cx) << c.text;
        EXPECT_EQ(c.cy, e.cy) << c.text;
    }
    for (int useD3D : {1, 0}) {
        if (!useD3D) {
            for (Font& font : m_Fonts) font.Release();
            DDUnInit();
            ASSERT_TRUE(StartGame(0));
        }
        Font proportional;
        proportional.Create("ＭＳ Ｐゴシック", 0, 16, 0, 20, 0xFFFFFFFF, nullptr, 1, 0, nullptr, 0);
        const TEXT_EXTENT one = proportional.GetTextSize(&g_BackBufferSD, "iii");
        const TEXT_EXTENT two = proportional.GetTextSize(&g_BackBufferSD, "WWWWWW\niii");
        EXPECT_GT(one.cx, 0) << useD3D;
        EXPECT_GT(two.cx, 2 * one.cx) << useD3D;
        EXPECT_EQ(20, one.cy);
        EXPECT_EQ(40, two.cy);
        // Lines are drawn one cell height apart.
        ClearBack();
        proportional.Draw(&g_BackBufferSD, 0, 0, "WW\nWW");
        EXPECT_GT(InkIn(&g_BackBufferSD, 0, 0, 40, 20).count, 0);
        EXPECT_GT(InkIn(&g_BackBufferSD, 0, 20, 40, 20).count, 0);
        proportional.Release();
    }
}

TEST_F(FontTest, IconsSpacesAndCells)
{
    ASSERT_TRUE(StartGame(1));
    Font& f = m_Fonts[2];
    const struct {
        const char* text;
        int icon;       // in cell 0, or -1
        int glyphCell;  // the cell of the one glyph
    } cases[] = {{"#P3.a", 3, 1}, {"#P12x", 12, 1}, {"　 b", -1, 2}, {"#P99999999999c", -1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ClearBack();
        ASSERT_EQ(1, f.Draw(&g_BackBufferSD, 0, 0, c.text));
        if (c.icon >= 0) {
            EXPECT_EQ(IconColour(c.icon), Rgb(&g_BackBufferSD, 8, 8));
        }
        for (int cell = 0; cell < 4; ++cell) {
            const int ink = InkIn(&g_BackBufferSD, cell * 16, 0, 16, 16).count;
            if (cell == c.glyphCell) {
                EXPECT_GT(ink, 0) << cell;
            } else if (!(cell == 0 && c.icon >= 0)) {
                EXPECT_EQ(0, ink) << cell;
            }
        }
    }
    // The second line starts at the first cell again.
    ClearBack();
    f.Draw(&g_BackBufferSD, 0, 0, "#P1\n#P2");
    EXPECT_EQ(IconColour(1), Rgb(&g_BackBufferSD, 4, 4));
    EXPECT_EQ(IconColour(2), Rgb(&g_BackBufferSD, 4, 20));
}

TEST_F(FontTest, BracketNudgeOnlyWithItsFace)
{
    ASSERT_TRUE(StartGame(1));
    // Two names Wine gives the same font: only the system's own is nudged.
    Font nudged, plain;
    nudged.Create("ＭＳ Ｐゴシック", 0, 16, 16, 16, 0xFFFFFFFF, nullptr, 1, 0, nullptr, 0);
    plain.Create("MS PGothic", 0, 16, 16, 16, 0xFFFFFFFF, nullptr, 1, 0, nullptr, 0);
    auto left = [](Font& font, const char* text) {
        ClearBack();
        font.Draw(&g_BackBufferSD, 32, 32, text);
        return InkIn(&g_BackBufferSD, 32, 32, 32, 16).left;
    };
    EXPECT_EQ(left(plain, "（") + 4, left(nudged, "（"));
    EXPECT_EQ(left(plain, "(") + 4, left(nudged, "("));
    EXPECT_EQ(left(plain, "あ"), left(nudged, "あ"));
    nudged.m_bCenter = 1;
    plain.m_bCenter = 1;
    EXPECT_EQ(left(plain, "（"), left(nudged, "（"));
    nudged.Release();
    plain.Release();
}

TEST_F(FontTest, WindowBoxesAndNumbers)
{
    ASSERT_TRUE(StartGame(1));
    Font& f = m_Fonts[2];
    f.m_dwFrameColor = kFrame;
    ClearBack();
    // Width from the text and the indent; the frame lies outside the box.
    f.DrawTextWindowRect(&g_BackBufferSD, 100, 100, 0, 0, "abc", 8);
    EXPECT_EQ(kFrame & 0xFFFFFF, Rgb(&g_BackBufferSD, 99, 108));
    EXPECT_EQ(kFrame & 0xFFFFFF, Rgb(&g_BackBufferSD, 156, 108));
    EXPECT_EQ(kFrame & 0xFFFFFF, Rgb(&g_BackBufferSD, 120, 116));
    EXPECT_EQ(0u, Rgb(&g_BackBufferSD, 157, 108));
    EXPECT_EQ(0, InkIn(&g_BackBufferSD, 100, 100, 8, 16, kSkin).count);
    EXPECT_GT(InkIn(&g_BackBufferSD, 108, 100, 16, 16, kSkin).count, 0);
    EXPECT_EQ(kSkin, Rgb(&g_BackBufferSD, 155, 101));

    // 10000 centres the box on the skin: 640 / 2 - 200 / 2.
    ClearBack();
    f.DrawWindow(&g_BackBufferSD, 10000, 50, 200, 40);
    EXPECT_EQ(kFrame & 0xFFFFFF, Rgb(&g_BackBufferSD, 219, 60));
    EXPECT_EQ(kSkin, Rgb(&g_BackBufferSD, 220, 60));
    EXPECT_EQ(kFrame & 0xFFFFFF, Rgb(&g_BackBufferSD, 420, 60));
    ClearBack();
    f.PrintfWindow(&g_BackBufferSD, 20, 10000, 0, 0, "%d%s", 12, "ab");
    EXPECT_EQ(kFrame & 0xFFFFFF, Rgb(&g_BackBufferSD, 19, 240));
    EXPECT_EQ(kFrame & 0xFFFFFF, Rgb(&g_BackBufferSD, 84, 240));

    // Numbers: 7 in three digits starts two digits right (one when centred);
    // 1234 in two takes all four.
    SD* digits = &m_Surfaces[0];
    ASSERT_EQ(0, DDCreateSurfaceFromFile(digits, "image\\digits.bmp", 0, 32, 0, 0, 0, 0, 0, 0, 0));
    const struct {
        int value, minDigits, center;
        const char* shown;  // digit per 8-pixel column, '.' for none
    } numbers[] = {{7, 3, 0, "..7."}, {7, 3, 1, ".7.."}, {1234, 2, 0, "1234"}, {0, 1, 0, "0..."}};
    for (const auto& n : numbers) {
        ClearBack();
        DrawNumber(&g_BackBufferSD, 0, 0, 8, 16, digits, 0, 0, 0, n.value, n.minDigits, n.center);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(n.shown[k] == '.' ? 0u : DigitColour(n.shown[k] - '0'), Rgb(&g_BackBufferSD, k * 8 + 4, 8))
                << n.value << " column " << k;
    }
}

// Text in a window box at the top of the screen, as the frame-rate counter
// has it, in the 10- and the 16-pixel font: every glyph lies inside the box,
// none over its frame or above the screen, so no digit loses its top.
TEST_F(FontTest, BoxedTextKeepsItsGlyphsInsideTheBox)
{
    ASSERT_TRUE(StartGame(1));
    for (int n : {0, 2}) {
        SCOPED_TRACE(testing::Message() << "font " << n);
        Font& f = m_Fonts[n];
        f.m_dwFrameColor = kFrame;
        ClearBack();
        f.PrintfWindow(&g_BackBufferSD, 1, 1, 0, 0, "FPS%2d(%2d)", 58, 17);
        const int w = 9 * m_Rows[n].nCellWidth, h = m_Rows[n].nCellHeight;
        int overFrame = 0;
        for (int x = 0; x < w + 2; ++x)
            for (int y : {0, h + 1})
                if (Rgb(&g_BackBufferSD, x, y) != (kFrame & 0xFFFFFF)) ++overFrame;
        EXPECT_EQ(0, overFrame);
        EXPECT_GT(InkIn(&g_BackBufferSD, 1, 1, w, h, kSkin).count, 0);
    }
}

TEST_F(FontTest, TextThroughTheWorkSurfaceKeepsThePictureBeneath)
{
    ASSERT_TRUE(StartGame(1));
    // A picture the card cannot draw into: the text goes through the font's
    // work surface and is copied with its see-through parts.
    SD* picture = &m_Surfaces[0];
    ASSERT_EQ(0, DDCreateSurfaceFromFile(picture, "image\\skin.bmp", 0, 32, 0, 0, 0, 0, 0, 0, 0));
    ASSERT_EQ(0, picture->lpDT->bRenderTarget);
    ASSERT_EQ(1, m_Fonts[2].Draw(picture, 40, 40, "#P5W W"));
    EXPECT_EQ(IconColour(5), Rgb(picture, 48, 48));
    EXPECT_GT(InkIn(picture, 56, 40, 16, 16, kSkin).count, 0);
    EXPECT_EQ(0, InkIn(picture, 72, 40, 16, 16, kSkin).count);
    EXPECT_EQ(kSkin, Rgb(picture, 39, 39));
}

TEST_F(FontTest, DirectDrawTextInItsColour)
{
    ASSERT_TRUE(StartGame(0));
    Font red;
    red.Create(m_Rows[2].szFaceName, 0, 16, 16, 16, 0xFFFF0000, nullptr, 1, 0, &m_Game[11], 0);
    DDFillRectRGB(&g_BackBufferSD, 0, 0, 640, 480, 0, 0, 0);
    red.Draw(&g_BackBufferSD, 0, 0, "#P6WWW");
    EXPECT_EQ(IconColour(6), Rgb(&g_BackBufferSD, 8, 8));
    int reds = 0, blues = 0;
    for (int x = 16; x < 64; ++x)
        for (int y = 0; y < 16; ++y) {
            const uint32_t v = Rgb(&g_BackBufferSD, x, y);
            // Edges smoothed against the key colour may take some of its blue.
            reds += (v >> 16) > 0x80 && (v >> 16) > (v & 0xFF);
            blues += (v & 0xFF) > 0x80 && (v & 0xFF) > (v >> 16);
        }
    EXPECT_GT(reds, 10);
    EXPECT_EQ(0, blues);
    red.Release();
}

class GlyphSheetTest : public FontTest {
protected:
    Font m_Fast;
    void TearDown() override
    {
        m_Fast.Release();
        FontTest::TearDown();
    }
    // A sheet cell blitted onto black: each pixel is the cell's weighed by
    // its own alpha (text drawn into the sheet is blended, so its alpha is
    // rarely full).
    static void ExpectCellShown(SD* sheet, int sx, int sy, SD* target, int x, int y)
    {
        const std::vector<uint32_t> cell = PixelsOf(sheet, sx, sy, 16, 16);
        const std::vector<uint32_t> seen = PixelsOf(target, x, y, 16, 16);
        ASSERT_EQ(256u, cell.size());
        ASSERT_EQ(256u, seen.size());
        int inked = 0;
        for (size_t k = 0; k < cell.size(); ++k) {
            const int alpha = (int)(cell[k] >> 24);
            inked += alpha > 0x40;
            for (int shift : {0, 8, 16})
                EXPECT_NEAR((int)((cell[k] >> shift) & 0xFF) * alpha / 255, (int)((seen[k] >> shift) & 0xFF), 2)
                    << "pixel " << k % 16 << "," << k / 16;
        }
        EXPECT_GT(inked, 4);
    }
};

TEST_F(GlyphSheetTest, GlyphsComeFromTheSheets)
{
    ASSERT_TRUE(StartGame(1));
    m_Fast.Create(m_Rows[2].szFaceName, 0, 16, 16, 16, 0xFFFAFAFA, &m_Game[7], 1, 0xFFFFFFFF, nullptr, 1);
    ASSERT_TRUE(m_Fast.m_lpFastFont_Half && m_Fast.m_lpFastFont_FullAdd);
    FastFont* half = m_Fast.m_lpFastFont_Half;
    FastFont* full = m_Fast.m_lpFastFont_FullAdd;
    EXPECT_EQ(32, full->m_nColumns);
    EXPECT_EQ(32, full->m_nRows);
    EXPECT_EQ(258, full->m_nCount);
    EXPECT_EQ(256, half->m_SheetSD.nWidth);
    EXPECT_EQ(512, full->m_SheetSD.nWidth);

    // A half-width katakana byte from column 1, row 11; a preset character
    // from its cell.
    ClearBack();
    m_Fast.Draw(&g_BackBufferSD, 64, 64, "\xB1");
    ExpectCellShown(&half->m_SheetSD, 16, 176, &g_BackBufferSD, 64, 64);
    ClearBack();
    m_Fast.Draw(&g_BackBufferSD, 64, 64, "Aあ");
    ExpectCellShown(&half->m_SheetSD, 16, 64, &g_BackBufferSD, 64, 64);
    const int a = (int)(std::string(kFastFontPreset).find("あ") / 2);
    ExpectCellShown(&full->m_SheetSD, a % 32 * 16, a / 32 * 16, &g_BackBufferSD, 80, 64);

    // A new character takes the next cell.
    ClearBack();
    m_Fast.Draw(&g_BackBufferSD, 64, 64, "漢");
    ASSERT_EQ(259, full->m_nCount);
    EXPECT_EQ("漢", full->Characters().substr(2 * 258));
    ExpectCellShown(&full->m_SheetSD, 258 % 32 * 16, 258 / 32 * 16, &g_BackBufferSD, 64, 64);

    // A rebuild after a lost device keeps every character in its cell.
    const std::vector<uint32_t> before = PixelsOf(&full->m_SheetSD, 0, 0, 512, 160);
    for (FastFont* sheet : {half, full}) {
        DDFillSurface(&sheet->m_SheetSD, lpDTCon->dwKeyColor);
        sheet->m_SheetSD.bContentsLost = 1;
    }
    m_Fast.OnResetDevice();
    EXPECT_EQ(0, full->m_SheetSD.bContentsLost);
    EXPECT_EQ(259, full->m_nCount);
    EXPECT_TRUE(PixelsOf(&full->m_SheetSD, 0, 0, 512, 160) == before);
    EXPECT_GT(InkIn(&half->m_SheetSD, 16, 176, 16, 16).count, 0);

    // A full sheet: a new character is drawn directly with the font.
    while (full->AddGlyph("□")) {
    }
    ASSERT_EQ(full->m_nCapacity, full->m_nCount);
    ClearBack();
    m_Fast.Draw(&g_BackBufferSD, 64, 64, "字");
    EXPECT_EQ(full->m_nCapacity, full->m_nCount);
    EXPECT_EQ(std::string::npos, full->Characters().find("字"));
    EXPECT_GT(InkIn(&g_BackBufferSD, 64, 64, 16, 16).count, 0);
}

TEST_F(FontTest, FiveFontsOnAHalfFadedFrame)
{
    ASSERT_TRUE(StartGame(1));
    SD* back = &g_BackBufferSD;
    DDFillRectRGB(back, 0, 0, 640, 480, 40, 90, 60);
    for (int x = 0; x < 640; x += 32) DDFillRectRGB(back, x, 0, 16, 480, 50, 110, 70);
    m_Fonts[4].DrawTextWindowRect(back, 10000, 16, 0, 0, "ＳＴＡＧＥ　１　出撃", 16);
    m_Fonts[2].DrawTextWindowRect(back, 40, 80, 360, 0, "#P1 勇者アレン　Lv 12\n#P5 HP 120/120  SP 30\n#P9 「行くぞ！」（出撃）", 8);
    m_Fonts[3].DrawTextWindowAuto(back, 420, 80, "ターン 3\n敵の数 12");
    m_Fonts[0].DrawTextWindowRect(back, 40, 160, 200, 0, "小さな文字 10 pixels\nsmall text #P3.", 4);
    m_Fonts[1].Draw(back, 260, 160, "色つきの文字 #P7 blue-grey");
    m_Fonts[2].DrawWindow(back, 10000, 300, 400, 120);
    m_Fonts[2].Printf(back, 140, 310, "%s %d", "所持金", 12345);
    SD* digits = &m_Surfaces[0];
    ASSERT_EQ(0, DDCreateSurfaceFromFile(digits, "image\\digits.bmp", 0, 32, 0, 0, 0, 0, 0, 0, 0));
    DrawNumber(back, 140, 340, 8, 16, digits, 0, 0, 0, 2024, 6, 0);
    m_Fonts[4].Draw(back, 140, 370, "ゲームスタート");

    // Half way through a fade-out at the scenes' speed.
    g_FadeOutAngleD3D.dAngle = 50;
    EXPECT_FALSE(FadeOutStep(10));
    g_FadeOutAngleD3D = FADE_ANGLE(true);
    const uint32_t faded = Rgb(back, 20, 470);
    EXPECT_NEAR((int)(40 * (255 - FadeOverlayAlpha(50)) / 255), (int)(faded >> 16), 2);

    SetFrameClock(nullptr);
    EXPECT_EQ(1, DDFlip(60, 0, nullptr));
    if (const char* hold = std::getenv("Q2_HOLD_FRAME_MS")) Sleep((DWORD)std::atoi(hold));
}

}  // namespace t_game_gfx_font_w32_test
