// The picture record's road through the loader: which file a "*" name picks,
// empty surfaces, cell mirroring, the mask and the key colour.
#include <gtest/gtest.h>

#include <cstring>

#include "PictureFixtures.h"

namespace t_common_picture_load_test {

using namespace picture_fixtures;

class PictureLoadTest : public PictureTest {};

// BMP pixels are stored blue, green, red, so OnePixelBmp(1, 2, 3) loads as BgrValue(3, 2, 1).
std::vector<uint8_t> OnePixelBmp(uint8_t b, uint8_t g, uint8_t r) { return MakeBmp(1, 1, 24, {b, g, r}); }

std::vector<uint8_t> OnePixelPng(uint8_t r, uint8_t g, uint8_t b)
{
    PngImage s;
    // PNG rows are red, green, blue, the reverse of the BMP helper's order.
    s.width = 1, s.height = 1, s.rows = {{r, g, b}};
    return MakePng(s);
}

TEST_F(PictureLoadTest, StarNamePrefersPngThenBmp)
{
    // With no PNG present, "*" must fall back to the BMP.
    RemoveImage("image\\Star.png");
    WriteImage("image\\Star.bmp", OnePixelBmp(1, 2, 3));
    PICTURE_INFO info = Info("image\\Star.*");
    {
        cMemoryPicture pic;
        ASSERT_EQ(1, LoadPictureInto(pic, &info));
        EXPECT_EQ(BgrValue(3, 2, 1), pic.Pixel(0, 0));
    }
    // Once the PNG exists it wins over the BMP, so the pixel turns to 7, 8, 9.
    WriteImage("image\\Star.png", OnePixelPng(7, 8, 9));
    {
        cMemoryPicture pic;
        ASSERT_EQ(1, LoadPictureInto(pic, &info));
        EXPECT_EQ(BgrValue(7, 8, 9), pic.Pixel(0, 0));
    }
    // A PNG that cannot be decoded says so, and the BMP still loads.
    WriteImage("image\\Star.png", {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0});
    {
        cMemoryPicture pic;
        ASSERT_EQ(1, LoadPictureInto(pic, &info));
        EXPECT_EQ(BgrValue(3, 2, 1), pic.Pixel(0, 0));
        EXPECT_EQ(1, Boxes());
        EXPECT_EQ("image\\Star.png が読み込めません！\nファイルが不正、もしくは対応していない形式です。",
                  LastMesBoxText());
    }
}

TEST_F(PictureLoadTest, MissingStarPictureIsAnErrorUnlessOptional)
{
    RemoveImage("image\\Gone.png");
    RemoveImage("image\\Gone.bmp");
    PICTURE_INFO info = Info("image\\Gone.*");
    cMemoryPicture pic;
    // With neither file present the load fails, and the message names the PNG and mentions .bmp as
    // the other choice.
    EXPECT_EQ(0, LoadPictureInto(pic, &info));
    EXPECT_EQ(1, Boxes());
    EXPECT_EQ("image\\Gone.png(または.bmp) が見つかりません！", LastMesBoxText());

    info.bOptional = 1;
    // Marked optional, the same miss returns 1 with no new box and no image.
    EXPECT_EQ(1, LoadPictureInto(pic, &info));
    EXPECT_EQ(1, Boxes());
    EXPECT_TRUE(pic.m_Image.empty());

    // A named file that is missing is always reported.
    PICTURE_INFO named = Info("image\\Gone.bmp");
    EXPECT_EQ(0, LoadPictureInto(pic, &named));
    EXPECT_EQ("image\\Gone.bmp が読み込めません！", LastMesBoxText());
}

TEST_F(PictureLoadTest, OnlyLowerCasePngGoesToThePngLoader)
{
    WriteImage("image\\Upper.PNG", OnePixelPng(1, 2, 3));
    PICTURE_INFO info = Info("image\\Upper.PNG");
    cMemoryPicture pic;
    // An upper-case .PNG is sent to the BMP reader, which rejects it as not a bitmap.
    EXPECT_EQ(0, LoadPictureInto(pic, &info));
    EXPECT_EQ("image\\Upper.PNG はビットマップファイルではありません！", LastMesBoxText());
}

TEST_F(PictureLoadTest, EmptyPictureIsCreatedWhiteAtItsSize)
{
    // The name "E" asks for an empty picture of the given size, and mask 1 makes a mask for it as
    // well.
    PICTURE_INFO info = Info("E", 1);
    info.nWidth = 5;
    info.nHeight = 3;
    cMemoryPicture pic;
    ASSERT_EQ(1, LoadPictureInto(pic, &info));
    EXPECT_EQ(5, pic.m_nWidth);
    EXPECT_EQ(3, pic.m_nHeight);
    // The last pixel (4,2) is white, so the whole surface is filled.
    EXPECT_EQ(0xFFFFFFu, pic.Pixel(4, 2));
    EXPECT_FALSE(pic.m_Mask.empty());

    cMemoryPicture failing;
    failing.m_bFailCreate = true;
    EXPECT_EQ(0, LoadPictureInto(failing, &info));
    EXPECT_EQ("E が読み込めません！", LastMesBoxText());
}

// With the key colour set, a 24-bit picture with a mask has mask white and
// image black exactly where the key was; without a mask the key stays.
TEST_F(PictureLoadTest, KeyColourBecomesTransparentOnlyWithAMask)
{
    const unsigned char magenta[4] = {255, 0, 255, 0};
    // The key colour is set globally and stays in force for the loads that follow.
    SetTransparentColor(magenta);
    // The third pixel differs from the key only in blue (254), so near matches must stay.
    const std::vector<uint8_t> px = {255, 0, 255, 1, 2, 3, 254, 0, 255, 255, 0, 255};  // key, other, near key, key
    WriteImage("image\\Key.bmp", MakeBmp(2, 2, 24, px));
    const uint32_t key = BgrValue(255, 0, 255);
    const uint32_t loaded[4] = {key, BgrValue(3, 2, 1), BgrValue(255, 0, 254), key};
    for (int mask : {0, 1}) {
        SCOPED_TRACE(mask);
        PICTURE_INFO info = Info("image\\Key.bmp", mask);
        cMemoryPicture pic;
        ASSERT_EQ(1, LoadPictureInto(pic, &info));
        for (int i = 0; i < 4; ++i) {
            const bool isKey = loaded[i] == key;
            // With a mask, key pixels turn black (0). Without one every pixel keeps its loaded
            // colour.
            EXPECT_EQ(mask && isKey ? 0 : loaded[i], pic.Pixel(i % 2, i / 2)) << i;
            if (mask) {
                EXPECT_EQ(isKey ? 0xFFFFFFu : 0u, pic.MaskPixel(i % 2, i / 2)) << i;
            }
        }
    }
}

// The same rules on a 32-bit surface: transparent where alpha is 0 (after a
// PNG with alpha) or where the key colour is; such pixels turn opaque black.
TEST_F(PictureLoadTest, MaskAndKeyOnThirtyTwoBitRows)
{
    const unsigned char key[4] = {9, 9, 9, 0};
    SetTransparentColor(key);
    cMemoryPicture pic;
    // A 3 x 2 surface of 32 bits with a mask.
    ASSERT_EQ(1, pic.CreateImage(3, 2, 32, 1));
    const PixelView image = pic.ImageView();
    const uint8_t pixels[6][4] = {{9, 9, 9, 255}, {1, 2, 3, 0}, {4, 5, 6, 255},
                                  {0, 0, 0, 255}, {9, 9, 9, 0}, {7, 7, 7, 128}};
    // Pixel i goes to row i/3, column i%3, 4 bytes each.
    for (int i = 0; i < 6; ++i) std::memcpy(image.Row(i / 3) + (i % 3) * 4, pixels[i], 4);
    for (int alpha : {0, 1}) {
        SCOPED_TRACE(alpha);
        // ClearKey changes the image, so it is restored after each pass and the second pass starts
        // from the original pixels.
        std::vector<uint8_t> saved = pic.m_Image;
        ASSERT_EQ(1, BuildMask(image, pic.MaskView(), alpha, key));
        ASSERT_EQ(1, ClearKey(image, alpha, 1, key));
        for (int i = 0; i < 6; ++i) {
            // In alpha mode a pixel is clear when its alpha is 0 (pixels 1 and 4). Otherwise it is
            // clear when it has the key colour (pixels 0 and 4).
            const bool clear = alpha ? pixels[i][3] == 0 : pixels[i][0] == 9;
            EXPECT_EQ(clear ? 0xFFFFFFu : 0u, pic.MaskPixel(i % 3, i / 3)) << i;
            // The mask's fourth byte is always 255.
            EXPECT_EQ(255, pic.MaskView().Row(i / 3)[(i % 3) * 4 + 3]) << i;
            const uint8_t* p = image.Row(i / 3) + (i % 3) * 4;
            // The image check depends only on the pixel's own alpha. Pixels with alpha 0 become
            // opaque black in both passes, and all others keep their bytes, the opaque key pixel 0
            // included.
            if (pixels[i][3] == 0) {
                EXPECT_EQ(0xFF000000u, PixelValue(p) | (uint32_t)p[3] << 24) << i;
            } else {
                EXPECT_EQ(0, std::memcmp(p, pixels[i], 4)) << i;
            }
        }
        pic.m_Image = saved;
    }
}

// Cells of a 5 x 4 picture whose pixels name their place: whole cells turn,
// the partial column and row at the edges stay.
TEST_F(PictureLoadTest, CellsAreMirroredWithinWholeCells)
{
    // Pixel (x,y) has blue x+1, green y+1, red 50.
    std::vector<uint8_t> px;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) px.insert(px.end(), {(uint8_t)(x + 1), (uint8_t)(y + 1), 50});
    WriteImage("image\\Cells.bmp", MakeBmp(5, 4, 24, px));
    struct Case {
        int cellWidth, cellHeight;
    } const cases[] = {{2, 2}, {2, 0}, {0, 3}, {0, 0}, {5, 4}, {3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cellWidth << "x" << c.cellHeight);
        PICTURE_INFO info = Info("image\\Cells.bmp", 0, c.cellWidth, c.cellHeight);
        cMemoryPicture pic;
        ASSERT_EQ(1, LoadPictureInto(pic, &info));
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 5; ++x) {
                int sx = x, sy = y;
                // With 2-pixel cells, 5/2*2 = 4, so column 4 stays. Then x=1 gives sx = 0*2+2-1-1
                // = 0, and each pair swaps. A pixel moves only when it lies in a whole cell on
                // every axis that has a size.
                if (c.cellWidth && x < 5 / c.cellWidth * c.cellWidth && (!c.cellHeight || y < 4 / c.cellHeight * c.cellHeight))
                    sx = x / c.cellWidth * c.cellWidth + c.cellWidth - 1 - x % c.cellWidth;
                // With 3-pixel cells, 4/3*3 = 3, so row 3 stays, and y=0 gives sy = 0+3-1-0 = 2.
                if (c.cellHeight && y < 4 / c.cellHeight * c.cellHeight && (!c.cellWidth || x < 5 / c.cellWidth * c.cellWidth))
                    sy = y / c.cellHeight * c.cellHeight + c.cellHeight - 1 - y % c.cellHeight;
                EXPECT_EQ(BgrValue(50, sy + 1, sx + 1), pic.Pixel(x, y)) << x << "," << y;
            }
        }
    }
}

TEST_F(PictureLoadTest, ImageTableNamesTheEditorsPictures)
{
    int masks = 0, optional = 0, empty = 0;
    // Every entry is 24-bit and has no cells, and the totals of masks, optional and empty "E"
    // entries are fixed.
    for (const PICTURE_INFO& info : g_ImageTable) {
        EXPECT_EQ(24, info.nBitCount);
        EXPECT_EQ(0, info.nCellWidth | info.nCellHeight);
        masks += info.bMask;
        optional += info.bOptional;
        empty += std::strcmp(info.szFileName, "E") == 0;
    }
    EXPECT_EQ(11, masks);
    EXPECT_EQ(15, optional);
    EXPECT_EQ(6, empty);
    // Spot checks of particular indices, so entries cannot shift without failing.
    EXPECT_STREQ("image\\MapChip.*", g_ImageTable[0].szFileName);
    EXPECT_STREQ("image\\Character8_color.*", g_ImageTable[17].szFileName);
    EXPECT_STREQ("image\\Accessory.*", g_ImageTable[31].szFileName);
    EXPECT_EQ(2048, g_ImageTable[35].nWidth);
    EXPECT_EQ(64, g_ImageTable[37].nHeight);
}

}  // namespace t_common_picture_load_test
