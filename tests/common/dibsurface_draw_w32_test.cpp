// The GDI surface: pixel formats, masked copies, grids, pens and text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "common/DibSurface.h"

namespace t_common_dibsurface_draw_w32_test {

// Blue in the low byte, as the pixel bytes are stored.
uint32_t At(cDibSurface& s, int x, int y)
{
    // Drawing through the DC may be held back in GDI's batch, so it is flushed before the bits are
    // read directly.
    GdiFlush();
    const int bpp = s.m_nBitCount / 8;
    const int stride = DibStride(s.m_nWidth, s.m_nBitCount);
    // A 32-bit surface is stored bottom-up, so with height 2 its row y 0 is memory row 1; 8- and
    // 24-bit surfaces are stored top-down.
    const int row = s.m_nBitCount == 32 ? s.m_nHeight - 1 - y : y;
    const unsigned char* p = s.m_pBits + row * stride + x * bpp;
    // The bytes are packed blue low, so RGB(200, 10, 20) reads back as 0xC80A14.
    return p[0] | p[1] << 8 | p[2] << 16;
}

const uint32_t kWhite = 0xFFFFFF;

TEST(DibSurfaceTest, NewSurfaceIsEmptyAndSafeToRelease)
{
    cDibSurface s;
    EXPECT_EQ(24, s.m_nBitCount);
    EXPECT_EQ(0, s.m_bAlpha);
    EXPECT_EQ(nullptr, s.m_hDC);
    EXPECT_EQ(nullptr, s.m_hMaskDC);
    EXPECT_EQ(nullptr, s.m_hPen);
    EXPECT_EQ(nullptr, s.m_hFont);
    // Releasing a surface that was never created, and releasing it twice, must both go through.
    s.Release();
    s.DeletePen();
    s.Release();
}

// A surface created again (a picture loaded again) holds only the new image.
TEST(DibSurfaceTest, CreateAgainFreesTheFormerImageAndMask)
{
    cDibSurface s;
    ASSERT_EQ(1, s.Create(8, 4, 24, 1));
    // The first image's handles are kept so that, after the second Create, GetObjectType can show
    // that each of them was deleted.
    const HGDIOBJ former[] = {s.m_hDC, s.m_hBitmap, s.m_hMaskDC, s.m_hMaskBitmap};
    ASSERT_EQ(1, s.Create(2, 2, 32, 0));
    for (HGDIOBJ object : former) EXPECT_EQ(0u, GetObjectType(object)) << object;
    // The second Create asks for no mask, so none may be left over from the first.
    EXPECT_EQ(nullptr, s.m_hMaskDC);
    EXPECT_EQ(2, s.m_nWidth);
    EXPECT_EQ(kWhite, At(s, 1, 1));
}

// 24 and 8 bits are top-down, 32 bottom-up; all start white, with a mask of
// the same format when asked for.
TEST(DibSurfaceTest, CreateGivesEachDepthItsLayout)
{
    for (int bits : {8, 24, 32}) {
        SCOPED_TRACE(bits);
        cDibSurface s;
        ASSERT_EQ(1, s.Create(3, 2, bits, 1));
        ASSERT_NE(nullptr, s.m_hMaskDC);
        ASSERT_NE(nullptr, s.m_pMaskBits);
        EXPECT_EQ(bits, s.m_nBitCount);
        EXPECT_EQ(3, s.m_Bitmap.bmWidth);
        // Each row is padded to DibStride bytes, so only the first 3 * bits / 8 bytes of a row are
        // pixels, and only those are checked.
        const int stride = DibStride(3, bits);
        GdiFlush();
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3 * bits / 8; ++x) EXPECT_EQ(0xFF, s.m_pBits[y * stride + x]) << x << "," << y;
        SetPixelV(s.m_hDC, 0, 0, RGB(0, 0, 0));
        GdiFlush();
        // Pixel (0, 0) is memory row 1 of this 2-row surface at 32 bits and row 0 otherwise, so
        // these checks find the black pixel at the start of the right row and white at the start
        // of the other.
        const int topRow = bits == 32 ? 1 : 0;
        EXPECT_EQ(0, s.m_pBits[topRow * stride]);
        EXPECT_EQ(0xFF, s.m_pBits[(1 - topRow) * stride]);
        if (bits == 8) {
            RGBQUAD table[256];
            ASSERT_EQ(256u, GetDIBColorTable(s.m_hDC, 0, 256, table));
            for (int i = 0; i < 256; ++i) {
                // The 8-bit palette holds black in every entry but 255, which is white, so the
                // white fill is index 255 and black maps to 0.
                const int level = i == 255 ? 255 : 0;
                EXPECT_EQ(level, table[i].rgbRed + 0) << i;
                EXPECT_EQ(level, table[i].rgbBlue + 0) << i;
            }
        }
        s.Release();
        EXPECT_EQ(nullptr, s.m_hDC);
        EXPECT_EQ(nullptr, s.m_hMaskDC);
        EXPECT_EQ(nullptr, s.m_pBits);
    }
}

// A source whose image is black and mask white where it is transparent
// shows the destination through; noMask copies it as it is.
TEST(DibSurfaceTest, MaskedCopyKeepsDestinationWhereTransparent)
{
    cDibSurface src;
    ASSERT_EQ(1, src.Create(2, 1, 24, 1));
    SetPixelV(src.m_hDC, 0, 0, RGB(0, 0, 0));
    SetPixelV(src.m_hDC, 1, 0, RGB(200, 10, 20));
    SetPixelV(src.m_hMaskDC, 0, 0, RGB(255, 255, 255));
    SetPixelV(src.m_hMaskDC, 1, 0, RGB(0, 0, 0));
    // Packed as At reads them: RGB(0, 200, 0) gives 0x00C800 and RGB(200, 10, 20) gives 0xC80A14.
    const uint32_t green = 0x00C800, red = 0xC80A14;
    struct Case {
        int noMask;
        bool stretch;
        uint32_t left, right;
    } const cases[] = {{0, false, green, red}, {1, false, 0, red}, {0, true, green, red}, {1, true, 0, red}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.noMask << c.stretch);
        cDibSurface dst;
        ASSERT_EQ(1, dst.Create(4, 2, 24, 0));
        dst.Fill(RGB(0, 200, 0));
        if (c.stretch) {
            // The 2x1 source is stretched onto 4x2, so each source pixel covers a 2x2 block:
            // destination x 1 comes from source x 0, and x 2 from source x 1.
            dst.StretchBlt(0, 0, 4, 2, &src, 0, 0, 2, 1, c.noMask);
            EXPECT_EQ(c.left, At(dst, 1, 1));
            EXPECT_EQ(c.right, At(dst, 2, 1));
        } else {
            EXPECT_NE(0, dst.Blt(1, 1, 2, 1, &src, 0, 0, c.noMask));
            EXPECT_EQ(c.left, At(dst, 1, 1));
            EXPECT_EQ(c.right, At(dst, 2, 1));
            // Pixel (0, 0) lies outside the copied area and keeps the fill.
            EXPECT_EQ(green, At(dst, 0, 0));
        }
    }
}

// Columns (or rows) of a scan line that carry ink.
std::string Inked(cDibSurface& s, bool alongRow, int at, int count)
{
    std::string found;
    for (int i = 0; i < count; ++i)
        if ((alongRow ? At(s, i, at) : At(s, at, i)) != 0) found += std::to_string(i) + " ";
    return found;
}

TEST(DibSurfaceTest, GridDrawsCellLinesAndBothFarEdges)
{
    cDibSurface s;
    ASSERT_EQ(1, s.Create(80, 80, 24, 0));
    s.Fill(RGB(0, 0, 0));
    // With the surface's own pen deleted first, the checks below show that DrawGrid leaves no pen
    // of its own and the stock black pen selected.
    s.DeletePen();
    s.DrawGrid(0, 0, 64, 64, 32, 32, RGB(255, 255, 255));
    // A 64-pixel grid with step 32 inks lines at 0 and 32 and then both far edges, 63 and 64, in
    // each direction.
    EXPECT_EQ("0 32 63 64 ", Inked(s, true, 10, 80));
    EXPECT_EQ("0 32 63 64 ", Inked(s, false, 10, 80));
    // The far edge at x 63 also runs through y 40, which is in the second cell, not only in the
    // first.
    EXPECT_EQ(kWhite, At(s, 63, 40));
    EXPECT_EQ(nullptr, s.m_hPen);
    EXPECT_EQ(GetStockObject(BLACK_PEN), GetCurrentObject(s.m_hDC, OBJ_PEN));

    s.Fill(RGB(0, 0, 0));
    s.DeletePen();
    // A step of 0 in either direction draws nothing at all, not even the outer edges.
    s.DrawGrid(0, 0, 64, 64, 0, 32, RGB(255, 255, 255));
    s.DrawGrid(0, 0, 64, 64, 32, 0, RGB(255, 255, 255));
    EXPECT_EQ("", Inked(s, true, 10, 80));
    EXPECT_EQ("", Inked(s, true, 0, 80));
    EXPECT_EQ(GetStockObject(BLACK_PEN), GetCurrentObject(s.m_hDC, OBJ_PEN));
}

TEST(DibSurfaceTest, FillsAndPens)
{
    cDibSurface s;
    ASSERT_EQ(1, s.Create(5, 4, 24, 0));
    const unsigned char bgr[3] = {0x10, 0x20, 0x30};
    // The three bytes are blue, green, red in memory order, so At reads them as 0x302010.
    EXPECT_NE(0, s.FillBgr(bgr));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(0x302010u, At(s, x, y)) << x << "," << y;
    EXPECT_NE(nullptr, s.m_hPen);  // the fill's pen stays selected

    // FillRect covers rows 0 .. rows - 1 from left up to (not including) right.
    s.FillRect(1, 3, 2, RGB(0, 0, 0));
    // FillRect(1, 3, 2) covers x 1 and 2 on rows 0 and 1, so (3, 0) and (1, 2) keep the fill.
    EXPECT_EQ(0u, At(s, 1, 1));
    EXPECT_EQ(0u, At(s, 2, 0));
    EXPECT_EQ(0x302010u, At(s, 3, 0));
    EXPECT_EQ(0x302010u, At(s, 1, 2));

    SetBkMode(s.m_hDC, OPAQUE);
    ASSERT_EQ(1, s.SetPen(PS_SOLID, 1, RGB(1, 2, 3)));
    EXPECT_EQ(OPAQUE, GetBkMode(s.m_hDC));
    ASSERT_EQ(1, s.SetPen(PS_DOT, 1, RGB(1, 2, 3)));
    // A solid pen leaves the OPAQUE mode set before it in place, while a dotted one sets
    // TRANSPARENT so the gaps between dots keep what is under them.
    EXPECT_EQ(TRANSPARENT, GetBkMode(s.m_hDC));
    s.DeletePen();
    EXPECT_EQ(nullptr, s.m_hPen);

    s.Fill(RGB(0, 0, 0));
    s.SetPen(PS_SOLID, 1, RGB(255, 255, 255));
    // The frame's lines reach x 3 and y 2, corners included, while the inside pixel (1, 1) stays
    // black.
    s.FrameRect(0, 0, 3, 2);
    EXPECT_EQ(kWhite, At(s, 2, 0));
    EXPECT_EQ(kWhite, At(s, 3, 2));
    EXPECT_EQ(kWhite, At(s, 0, 2));
    EXPECT_EQ(0u, At(s, 1, 1));
}

// Rows of the surface that carry ink, as "first-last" ranges.
std::string InkedRows(cDibSurface& s)
{
    std::string ranges;
    int start = -1;
    // The loop runs one row past the last; on that pass the inner loop does not run, so a range
    // that reaches the bottom row is still closed.
    for (int y = 0; y <= s.m_nHeight; ++y) {
        bool ink = false;
        for (int x = 0; y < s.m_nHeight && x < s.m_nWidth && !ink; ++x) ink = At(s, x, y) != 0;
        if (ink && start < 0) start = y;
        if (!ink && start >= 0) {
            // Ink on rows 12 to 24 followed by a clean row gives "12-24 ".
            ranges += std::to_string(start) + "-" + std::to_string(y - 1) + " ";
            start = -1;
        }
    }
    return ranges;
}

bool InkWithin(const std::string& ranges, int low, int high)
{
    int a = 0, b = 0, n = 0;
    const char* p = ranges.c_str();
    // Each "first-last " pair is parsed in turn, with %n giving how far to move on; a range
    // starting below low or ending at high or later fails the check, and an empty string fails
    // too.
    while (std::sscanf(p, "%d-%d %n", &a, &b, &n) == 2) {
        if (a < low || b >= high) return false;
        p += n;
    }
    return !ranges.empty();
}

TEST(DibSurfaceTest, TextLinesStepTwentyPixels)
{
    cDibSurface s;
    ASSERT_EQ(1, s.Create(64, 80, 24, 0));
    ASSERT_NE(nullptr, s.CreateFont("MS Gothic", 0, 16));
    // The font selected before any text is taken after CreateFont, so the check below shows that
    // TextOut leaves that same font selected.
    const HGDIOBJ before = GetCurrentObject(s.m_hDC, OBJ_FONT);

    s.Fill(RGB(0, 0, 0));
    s.TextOut(2, 10, "a", RGB(255, 255, 255), TRANSPARENT);
    const std::string one = InkedRows(s);
    // One line drawn at y 10 inks only rows 10 to 29.
    EXPECT_TRUE(InkWithin(one, 10, 30)) << one;
    EXPECT_EQ(before, GetCurrentObject(s.m_hDC, OBJ_FONT));

    s.Fill(RGB(0, 0, 0));
    s.TextOut(2, 10, "a\nb", RGB(255, 255, 255), TRANSPARENT);
    const std::string two = InkedRows(s);
    EXPECT_NE(std::string::npos, two.find(' ')) << two;
    // The first range must lie in 10 to 29 and the second in 30 to 49, so each new line starts 20
    // pixels lower.
    EXPECT_TRUE(InkWithin(two.substr(0, two.find(' ') + 1), 10, 30)) << two;
    EXPECT_TRUE(InkWithin(two.substr(two.find(' ') + 1), 30, 50)) << two;

    s.Fill(RGB(0, 0, 0));
    s.TextOut(2, 10, "a\n", RGB(255, 255, 255), TRANSPARENT);
    // A trailing newline adds no ink, so the rows match the single "a".
    EXPECT_EQ(one, InkedRows(s));

    // Printf cuts at 1023 characters: the 1023rd is the a of "ab", which
    // 1022 newlines bring down to y 10; the b falls off.
    s.DeletePen();
    s.Fill(RGB(0, 0, 0));
    s.TextOut(2, 10, "a", RGB(255, 255, 255), TRANSPARENT);
    GdiFlush();
    // A copy of all 80 rows of the image holding only "a" at y 10.
    const std::vector<unsigned char> onlyA(s.m_pBits, s.m_pBits + DibStride(64, 24) * 80);
    s.Fill(RGB(0, 0, 0));
    // The text is 1022 newlines then "ab", 1024 characters; the start y of 10 - 20440 lets the
    // 1022 twenty-pixel steps bring the line back to y 10.
    s.Printf(2, 10 - 20 * 1022, "%sab", std::string(1022, '\n').c_str());
    GdiFlush();
    // The image equals the lone "a", so the b beyond the cut was never drawn.
    EXPECT_TRUE(std::equal(onlyA.begin(), onlyA.end(), s.m_pBits));
}

}  // namespace t_common_dibsurface_draw_w32_test
