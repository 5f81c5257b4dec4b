// The largest picture the readers take: a side of up to 16384 pixels is
// read whole, a longer one is refused from its header, whatever the rest of
// the file holds.
#include <gtest/gtest.h>

#include <climits>

#include "PictureFixtures.h"
#include "common/PictureDecode.h"

namespace t_common_picture_size_test {

using namespace picture_fixtures;

class PictureSizeTest : public PictureTest {};

// The colour of a pixel tells its place along the long side: the same in
// the first and third channel, whichever order the file keeps them in.
uint32_t ColourAt(int x, int y)
{
    const uint32_t place = (uint32_t)(x + y);
    return (place & 0xFF) * 0x010001u | (place >> 8 & 0xFF) << 8;
}

std::vector<uint8_t> Pixels(int width, int height)
{
    std::vector<uint8_t> px;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint32_t c = ColourAt(x, y);
            px.insert(px.end(), {(uint8_t)c, (uint8_t)(c >> 8), (uint8_t)(c >> 16)});
        }
    return px;
}

std::vector<uint8_t> Png(int width, int height)
{
    PngImage s;
    s.width = width, s.height = height;
    const std::vector<uint8_t> px = Pixels(width, height);
    for (int y = 0; y < height; ++y)
        s.rows.emplace_back(px.begin() + (size_t)y * width * 3, px.begin() + (size_t)(y + 1) * width * 3);
    return MakePng(s);
}

// A picture whose header claims a size that the few bytes after it do not
// hold: one row of 100 pixels.
std::vector<uint8_t> PngClaiming(int width, int height)
{
    PngImage s;
    s.width = width, s.height = height;
    s.rows = {std::vector<uint8_t>(300, 0)};
    return MakePng(s);
}

std::vector<uint8_t> Bmp(int width, int height) { return MakeBmp(width, height, 24, Pixels(width, height)); }

// A whole bottom-up file whose header then says another height (negative:
// rows from the top down).
std::vector<uint8_t> BmpSaying(int width, int height, int32_t saidHeight)
{
    std::vector<uint8_t> bytes = Bmp(width, height);
    SetU32(bytes, 22, (uint32_t)saidHeight);
    return bytes;
}

TEST_F(PictureSizeTest, SidesUpTo16384AreReadAndLongerOnesRefusedFromTheHeader)
{
    const int max = kMaxPictureSide;
    ASSERT_EQ(16384, max);
    struct Case {
        const char* name;
        bool png;
        std::vector<uint8_t> bytes;
        int width, height;  // 0: refused
    };
    const Case cases[] = {
        {"png max wide", true, Png(max, 1), max, 1},
        {"png max high", true, Png(1, max), 1, max},
        {"png one wider", true, Png(max + 1, 1), 0, 0},
        {"png one higher", true, Png(1, max + 1), 0, 0},
        {"png claiming half a gigabyte", true, PngClaiming(590080, 290), 0, 0},
        {"png claiming the largest side", true, PngClaiming(INT_MAX, INT_MAX), 0, 0},
        {"bmp max wide", false, Bmp(max, 1), max, 1},
        {"bmp max high", false, Bmp(1, max), 1, max},
        {"bmp one wider", false, Bmp(max + 1, 1), 0, 0},
        {"bmp one higher", false, Bmp(1, max + 1), 0, 0},
        // Top-down files are not read at all; a negative height never
        // passes for a large one.
        {"bmp top-down", false, BmpSaying(1, max, -max), 0, 0},
        {"bmp top-down one higher", false, BmpSaying(1, max + 1, -(max + 1)), 0, 0},
        {"bmp top-down lowest height", false, BmpSaying(1, 1, INT32_MIN), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = c.png ? "image\\Size.png" : "image\\Size.bmp";
        WriteImage(path, c.bytes);
        DecodedPicture decoded;
        const int before = Boxes();
        const int read = c.png ? ReadPngFile(path.c_str(), 1, &decoded) : ReadBmpFile(path.c_str(), 1, &decoded);
        if (!c.width) {
            EXPECT_EQ(0, read);
            EXPECT_EQ(nullptr, decoded.pixels);
            EXPECT_EQ(before + 1, Boxes());
            EXPECT_EQ(path + " が読み込めません！\nファイルが不正、もしくは対応していない形式です。", LastMesBoxText());
            continue;
        }
        ASSERT_EQ(1, read);
        EXPECT_EQ(before, Boxes());
        ASSERT_EQ(c.width, decoded.width);
        ASSERT_EQ(c.height, decoded.height);
        // Both ends of the long side and a pixel between, as written.
        const int side = c.width > c.height ? c.width : c.height;
        for (int i : {0, side / 2 + 1, side - 1}) {
            const int x = c.width > 1 ? i : 0, y = c.height > 1 ? i : 0;
            EXPECT_EQ(ColourAt(x, y), PixelValue(decoded.Row(y) + (size_t)x * 3)) << x << "," << y;
        }
    }
}

}  // namespace t_common_picture_size_test
