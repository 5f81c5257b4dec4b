// BMP reading: row padding, colour tables, 32-bit files, and files whose
// headers or sizes do not hold.
#include <gtest/gtest.h>

#include "PictureFixtures.h"
#include "common/PictureDecode.h"

namespace t_common_picture_bmp_test {

using namespace picture_fixtures;

class BmpTest : public PictureTest {};

// Every damaged-file case must end with this message, which names the file.
const char kBroken[] = "image\\Bad.bmp が読み込めません！\nファイルが不正、もしくは対応していない形式です。";

// 3 x 2 pixels whose colour names their place, so a sheared or flipped
// row shows.
std::vector<uint8_t> Pixels3x2(int bpp)
{
    std::vector<uint8_t> px;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            // Pixels are stored blue, green, red, with blue 10x+1, green 10y+2 and red 100. So
            // pixel (2,1) is stored as 21, 12, 100.
            px.insert(px.end(), {(uint8_t)(10 * x + 1), (uint8_t)(10 * y + 2), 100});
            // At 32 bits the fourth byte of each pixel is filler.
            if (bpp == 4) px.push_back(0x55);
        }
    return px;
}

TEST_F(BmpTest, PaddedAndFourByteRowsLoadTopRowFirst)
{
    for (int bits : {24, 32}) {
        SCOPED_TRACE(bits);
        // At 24 bits a 3-pixel row is 9 bytes, padded to 12. At 32 bits a row is exactly 12 bytes.
        // Both layouts must decode to the same pixels.
        WriteImage("image\\Rows.bmp", MakeBmp(3, 2, bits, Pixels3x2(bits / 8)));
        cMemoryPicture pic;
        PICTURE_INFO info = Info("image\\Rows.bmp");
        ASSERT_EQ(1, LoadPictureInto(pic, &info));
        ASSERT_EQ(3, pic.m_nWidth);
        ASSERT_EQ(2, pic.m_nHeight);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) EXPECT_EQ(BgrValue(100, 10 * y + 2, 10 * x + 1), pic.Pixel(x, y)) << x << y;
    }
    EXPECT_EQ(0, Boxes());
}

TEST_F(BmpTest, EightBitPixelsLookUpTheirColourTable)
{
    std::vector<uint8_t> table;
    // Entry i is blue i, green 16i, red 200 and a zero byte, and only 16 entries are written.
    for (int i = 0; i < 16; ++i) table.insert(table.end(), {(uint8_t)i, (uint8_t)(16 * i), 200, 0});
    // Index 16 lies past the 16 entries the file has: a cleared entry.
    const std::vector<uint8_t> indices = {0, 5, 15, 16, 1, 2, 3, 4};
    WriteImage("image\\Eight.bmp", MakeBmp(4, 2, 8, indices, table));
    cMemoryPicture pic;
    PICTURE_INFO info = Info("image\\Eight.bmp");
    ASSERT_EQ(1, LoadPictureInto(pic, &info));
    for (int i = 0; i < 8; ++i) {
        const int n = indices[i];
        // Index 5, for example, gives red 200, green 80, blue 5.
        const uint32_t expected = n < 16 ? BgrValue(200, 16 * n, n) : 0;
        EXPECT_EQ(expected, pic.Pixel(i % 4, i / 4)) << i;
    }
    // A paletted file gives a picture without alpha.
    EXPECT_EQ(0, pic.m_bAlpha);
}

TEST_F(BmpTest, SurfaceItCannotFillIsAFailure)
{
    WriteImage("image\\Rows.bmp", MakeBmp(3, 2, 24, Pixels3x2(3)));
    for (int bits : {8, 32}) {
        cMemoryPicture pic;
        PICTURE_INFO info = Info("image\\Rows.bmp", 1);
        // A surface of any depth other than 24 is refused with the 24-bit message, and the image
        // is left empty.
        info.nBitCount = bits;
        EXPECT_EQ(0, LoadPictureInto(pic, &info));
        EXPECT_EQ("24bitDIB以外には未対応！ image\\Rows.bmp", LastMesBoxText());
        EXPECT_TRUE(pic.m_Image.empty());
    }
    cMemoryPicture failing;
    // When surface creation fails, the loader shows the plain cannot-read message.
    failing.m_bFailCreate = true;
    PICTURE_INFO info = Info("image\\Rows.bmp");
    EXPECT_EQ(0, LoadPictureInto(failing, &info));
    EXPECT_EQ("image\\Rows.bmp が読み込めません！", LastMesBoxText());
}

TEST_F(BmpTest, DamagedOrUnsupportedFileFailsCleanly)
{
    std::vector<uint8_t> table(16 * 4, 7);
    const std::vector<uint8_t> good8 = MakeBmp(3, 2, 8, {0, 1, 2, 3, 4, 5}, table);
    const std::vector<uint8_t> good24 = MakeBmp(3, 2, 24, Pixels3x2(3));
    std::vector<std::vector<uint8_t>> bad;
    // Every prefix from the 14-byte file header up to one byte short of the whole file.
    for (size_t n = 14; n < good8.size(); ++n) bad.emplace_back(good8.begin(), good8.begin() + n);
    for (size_t n = 14; n < good24.size(); ++n) bad.emplace_back(good24.begin(), good24.begin() + n);
    // Copies the good 24-bit file and overwrites one little-endian 32-bit header field. Offset 10
    // is the pixel data offset, 14 the info header size, 18 the width, 22 the height and 30 the
    // compression.
    auto patched = [&](size_t at, uint32_t value) {
        std::vector<uint8_t> b = good24;
        SetU32(b, at, value);
        bad.push_back(b);
    };
    patched(10, 0x7FFFFFF0);     // pixel data past the end
    patched(10, 0xFFFFFFFF);
    patched(18, 0x40000000);     // wider than the file
    patched(22, 0x40000000);     // taller than the file
    patched(22, (uint32_t)-2);   // top-down
    patched(18, 0);              // no pixels
    patched(14, 12);             // an older, shorter info header
    patched(30, 1);              // run-length compressed
    patched(30, 3);              // channel masks on a 24-bit file
    {
        std::vector<uint8_t> b = good8;
        SetU32(b, 14, 0x7FFFFFF0);  // colour table past the end
        bad.push_back(b);
    }

    for (size_t i = 0; i < bad.size(); ++i) {
        SCOPED_TRACE(i);
        WriteImage("image\\Bad.bmp", bad[i]);
        DecodedPicture decoded;
        const int before = Boxes();
        // Each case fails with exactly one new box and leaves no pixels decoded.
        EXPECT_EQ(0, ReadBmpFile("image\\Bad.bmp", 1, &decoded));
        EXPECT_EQ(nullptr, decoded.pixels);
        EXPECT_EQ(before + 1, Boxes());
        EXPECT_EQ(kBroken, LastMesBoxText());
    }
}

TEST_F(BmpTest, WrongKindOrDepthHasItsOwnMessage)
{
    struct Case {
        std::vector<uint8_t> bytes;
        const char* message;
    };
    std::vector<uint8_t> depth16 = MakeBmp(2, 1, 24, {1, 2, 3, 4, 5, 6});
    // Offset 28 holds the bits per pixel, so only the depth becomes unsupported.
    depth16[28] = 16;
    const Case cases[] = {
        {{'B'}, "image\\Bad.bmp はビットマップファイルではありません！"},
        {MakePng({}), "image\\Bad.bmp はビットマップファイルではありません！"},
        {depth16,
         "image\\Bad.bmp (16bit)の読み込みに失敗しました！\n8bit,24bit,32bit以外のカラーには対応していません。"},
    };
    for (const Case& c : cases) {
        WriteImage("image\\Bad.bmp", c.bytes);
        DecodedPicture decoded;
        // These messages appear even with a second argument of 0.
        EXPECT_EQ(0, ReadBmpFile("image\\Bad.bmp", 0, &decoded));
        EXPECT_EQ(c.message, LastMesBoxText());
    }
}

}  // namespace t_common_picture_bmp_test
