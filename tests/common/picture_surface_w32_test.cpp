// Pictures loaded into real GDI surfaces: the loader's rows land where GDI
// draws them, and the mask makes the copy transparent.
#include <gtest/gtest.h>

#include "PictureFixtures.h"
#include "common/DibSurface.h"

namespace t_common_picture_surface_w32_test {

using namespace picture_fixtures;

class SurfaceLoadTest : public PictureTest {};

uint32_t GdiPixel(HDC dc, int x, int y)
{
    const COLORREF c = GetPixel(dc, x, y);
    return BgrValue(GetRValue(c), GetGValue(c), GetBValue(c));
}

TEST_F(SurfaceLoadTest, AlphaPngDrawsThroughItsMask)
{
    PngImage s;  // opaque red, transparent, opaque black / transparent, opaque blue, half green
    s.width = 3, s.height = 2, s.colorType = PNG_RGBA;
    s.rows = {{255, 0, 0, 255, 9, 9, 9, 0, 0, 0, 0, 255}, {0, 0, 0, 0, 0, 0, 255, 255, 0, 255, 0, 1}};
    WriteImage("image\\Sprite.png", MakePng(s));
    cDibSurface pic;
    ASSERT_EQ(1, pic.LoadPictureFile("image\\Sprite.png", 24, 1, 0, 0));
    EXPECT_EQ(0, Boxes());
    EXPECT_EQ(1, pic.m_bAlpha);
    const uint32_t image[2][3] = {{BgrValue(255, 0, 0), 0, BgrValue(0, 0, 1)}, {0, BgrValue(0, 0, 255), BgrValue(0, 255, 0)}};
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(image[y][x], GdiPixel(pic.m_hDC, x, y)) << x << "," << y;
            EXPECT_EQ(image[y][x] == 0 ? 0xFFFFFFu : 0u, GdiPixel(pic.m_hMaskDC, x, y)) << x << "," << y;
        }
    }

    cDibSurface back;
    ASSERT_EQ(1, back.Create(3, 2, 32, 0));
    back.Fill(RGB(10, 20, 30));
    back.Blt(0, 0, 3, 2, &pic, 0, 0, 0);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(image[y][x] == 0 ? BgrValue(10, 20, 30) : image[y][x], GdiPixel(back.m_hDC, x, y)) << x << "," << y;
}

TEST_F(SurfaceLoadTest, CellsTurnOnTheSurface)
{
    std::vector<uint8_t> px;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) px.insert(px.end(), {(uint8_t)(x + 1), (uint8_t)(y + 1), 50});
    WriteImage("image\\Turn.bmp", MakeBmp(4, 4, 24, px));
    cDibSurface pic;
    ASSERT_EQ(1, pic.LoadPictureFile("image\\Turn.bmp", 24, 0, 2, 2));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const int sx = x / 2 * 2 + 1 - x % 2, sy = y / 2 * 2 + 1 - y % 2;
            EXPECT_EQ(BgrValue(50, sy + 1, sx + 1), GdiPixel(pic.m_hDC, x, y)) << x << "," << y;
        }
}

TEST_F(SurfaceLoadTest, FailedLoadLeavesTheSurfaceEmpty)
{
    WriteImage("image\\Turn.bmp", MakeBmp(1, 1, 24, {1, 2, 3}));
    cDibSurface pic;
    EXPECT_EQ(0, pic.LoadPictureFile("image\\Turn.bmp", 32, 1, 0, 0));
    EXPECT_EQ("24bitDIB以外には未対応！ image\\Turn.bmp", LastMesBoxText());
    EXPECT_EQ(nullptr, pic.m_hDC);
    EXPECT_EQ(nullptr, pic.m_hMaskDC);

    PICTURE_INFO info = Info("E", 1);
    info.nWidth = 16;
    info.nHeight = 8;
    ASSERT_EQ(1, pic.LoadPicture(&info));
    EXPECT_EQ(16, pic.m_nWidth);
    EXPECT_EQ(0xFFFFFFu, GdiPixel(pic.m_hDC, 15, 7));
    EXPECT_NE(nullptr, pic.m_hMaskDC);
}

}  // namespace t_common_picture_surface_w32_test
