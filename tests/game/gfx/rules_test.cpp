// The drawing layer's device-free rules: texture sizes, the cell mapping of
// mirrored pictures, the driver version text, pixel conversions, the software
// copy and fill, the bitmap copy and the image headers.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "common/PictureFixtures.h"
#include "common/Report.h"
#include "game/gfx/DDPixels.h"
#include "game/gfx/DDRules.h"
#include "game/gfx/ImageHeader.h"

namespace t_game_gfx_rules_test {

// NextPow2 rounds a positive value up to the next power of two: 65 lies between 64 and 128, so it
// gives 128. Zero and negative inputs come back unchanged. Anything above 1 << 30 also comes back
// as is, because the next power, 1 << 31, does not fit in an int.
TEST(TextureSizeRules, NextPow2)
{
    const struct {
        int n, expected;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 4}, {64, 64}, {65, 128}, {65535, 65536},
                 {(1 << 30) + 1, (1 << 30) + 1}, {INT_MAX, INT_MAX}, {-5, -5}};
    for (const auto& c : cases) EXPECT_EQ(c.expected, NextPow2(c.n)) << c.n;
}

// pow2 rounds each side up on its own, so 48x100 becomes 64x128. square gives both sides the
// larger side, so 48x100 becomes 100x100. With both flags the larger rounded side is used for
// both, giving 128x128. With neither flag the size is unchanged.
TEST(TextureSizeRules, RoundTextureSize)
{
    const struct {
        int pow2, square, w, h, expectedW, expectedH;
    } cases[] = {
        {0, 0, 48, 100, 48, 100}, {1, 0, 48, 100, 64, 128}, {1, 1, 48, 100, 128, 128}, {0, 1, 48, 100, 100, 100},
        {1, 0, 64, 64, 64, 64},
    };
    for (const auto& c : cases) {
        int w = c.w, h = c.h;
        RoundTextureSize(&w, &h, c.pow2, c.square);
        EXPECT_EQ(c.expectedW, w) << c.pow2 << c.square;
        EXPECT_EQ(c.expectedH, h) << c.pow2 << c.square;
    }
    // The editor's limit: a side of 16384 pixels, and no picture is
    // decoded for a header that claims more.
    EXPECT_TRUE(IsLoadableImageSize(16384, 1));
    EXPECT_TRUE(IsLoadableImageSize(1, 16384));
    EXPECT_FALSE(IsLoadableImageSize(16385, 1));
    EXPECT_FALSE(IsLoadableImageSize(1, 16385));
    // A side of zero or a negative side is refused just like an oversized one.
    EXPECT_FALSE(IsLoadableImageSize(0, 10));
    EXPECT_FALSE(IsLoadableImageSize(-3, 10));
}

// Column j inside a whole cell maps to its mirror within that cell. For j = 40, the cell spans
// 32..63 and the offset is 8, so the result is 63 - 8 = 55. Columns from 96 to 111 form no whole
// cell and map to themselves.
TEST(MirrorCells, EachWholeCellIsMirroredInPlace)
{
    // 96 columns in cells of 32, then 16 more that make no whole cell.
    const struct {
        int j, expected;
    } cases[] = {{0, 31}, {31, 0}, {32, 63}, {40, 55}, {95, 64}, {96, 96}, {111, 111}};
    for (const auto& c : cases) EXPECT_EQ(c.expected, MirrorCellIndex(c.j, 32, 112)) << c.j;
    // A cell width of 0 leaves every column where it is.
    EXPECT_EQ(7, MirrorCellIndex(7, 0, 112));
}

// ParseDDIVersion reads the leading decimal digits, so "10.1" stops at the dot and gives 10. A
// string with no leading digit, "0", a null pointer, or a twelve-digit run all give 99999.
TEST(DriverVersionText, LeadingDigits)
{
    const struct {
        const char* text;
        int expected;
    } cases[] = {{"9x", 9}, {"11", 11}, {"9", 9}, {"10.1", 10}, {"abc", 99999}, {"", 99999}, {"0", 99999},
                 {"x9", 99999}, {"123456789012", 99999}};
    for (const auto& c : cases) EXPECT_EQ(c.expected, ParseDDIVersion(c.text)) << c.text;
    EXPECT_EQ(99999, ParseDDIVersion(nullptr));
}

// Each channel is scaled to its field width and truncated. 0x80 red becomes 128 * 31 / 255 =
// 15.56, so 15. 0x80 green becomes 128 * 63 / 255 = 31.6, so 31. The one-bit alpha of A1R5G5B5 is
// set only by alpha 255.
TEST(PixelFormats, ThirtyTwoToSixteen)
{
    const struct {
        uint32_t argb;
        const PIXEL_FORMAT* format;
        uint16_t expected;
    } cases[] = {
        {0xFFFFFFFF, &kFormatR5G6B5, 0xFFFF},
        {0xFFFF0000, &kFormatR5G6B5, 31 << 11},
        {0xFF00FF00, &kFormatR5G6B5, 63 << 5},
        {0xFF0000FF, &kFormatR5G6B5, 31},
        {0xFF808080, &kFormatR5G6B5, (15 << 11) | (31 << 5) | 15},
        {0x00FFFFFF, &kFormatA1R5G5B5, 0x7FFF},
        {0xFFFFFFFF, &kFormatA1R5G5B5, 0xFFFF},
        {0x80FF0000, &kFormatA1R5G5B5, 31 << 10},  // alpha 128 x 1 / 255 is 0
        {0xFF000000, &kFormatA1R5G5B5, 0x8000},
    };
    for (const auto& c : cases) EXPECT_EQ(c.expected, ConvertPixel32To16(c.argb, *c.format)) << std::hex << c.argb;

    // The first argument is the destination and the second the source. A 32-bit source gives a
    // copy kind, while a 16-bit or unknown (0) source gives SOFT_COPY_NONE.
    EXPECT_EQ(SOFT_COPY_32_TO_16, SoftCopyKind(DDFMT_R5G6B5, DDFMT_A8R8G8B8));
    EXPECT_EQ(SOFT_COPY_32_TO_16, SoftCopyKind(DDFMT_A1R5G5B5, DDFMT_X8R8G8B8));
    EXPECT_EQ(SOFT_COPY_32_TO_32, SoftCopyKind(DDFMT_X8R8G8B8, DDFMT_A8R8G8B8));
    EXPECT_EQ(SOFT_COPY_NONE, SoftCopyKind(DDFMT_A8R8G8B8, DDFMT_R5G6B5));
    EXPECT_EQ(SOFT_COPY_NONE, SoftCopyKind(0, DDFMT_A8R8G8B8));
    // Only A8R8G8B8 counts here; X8R8G8B8 has the same size but no alpha.
    EXPECT_EQ(1, IsA8R8G8B8Format(DDFMT_A8R8G8B8));
    EXPECT_EQ(0, IsA8R8G8B8Format(DDFMT_X8R8G8B8));
}

TEST(PixelFormats, TransparentColourValues)
{
    // The key colour is packed as ARGB with alpha forced to 0xFF.
    EXPECT_EQ(0xFFFF00FFu, MakeKeyColor(255, 0, 255));
    // Each layout lists channel positions and then top values, as the results show: in x555 red
    // sits at bit 10 with 31 as its top value.
    const PIXEL_FORMAT x555 = {{10, 5, 0, 15}, {31, 31, 31, 0}};
    const PIXEL_FORMAT x888 = {{16, 8, 0, 24}, {255, 255, 255, 0}};
    uint32_t value = 0;
    ASSERT_TRUE(MakeDisplayColor(255, 0, 255, 16, x555, &value));
    EXPECT_EQ((31u << 10) | 31u, value);
    ASSERT_TRUE(MakeDisplayColor(255, 0, 255, 16, kFormatR5G6B5, &value));
    EXPECT_EQ((31u << 11) | 31u, value);
    // At 32 bits the key follows the display's layout, so red stays red.
    ASSERT_TRUE(MakeDisplayColor(255, 0, 0, 32, x888, &value));
    EXPECT_EQ(0x00FF0000u, value);
    value = 77;
    // A depth of 8 bits is not handled: the call returns false and leaves the output value as it
    // was.
    EXPECT_FALSE(MakeDisplayColor(255, 0, 0, 8, x888, &value));
    EXPECT_EQ(77u, value);
    int r = 0, g = 0, b = 0;
    // Unpacking scales each field back to 0..255 and truncates. The 5-bit 31 becomes 255, and the
    // 6-bit green 32 becomes 32 * 255 / 63 = 129.5, so 129.
    UnpackColorKey((31u << 11) | (32u << 5) | 31u, kFormatR5G6B5, &r, &g, &b);
    EXPECT_EQ(255, r);
    EXPECT_EQ(129, g);
    EXPECT_EQ(255, b);
}

// Pixels of a small surface in memory.
struct Pixels {
    // Rows are packed with no padding: pixel (x, y) starts at byte (y * width + x) * bytes.
    int width, height, bytes;
    std::vector<uint8_t> data;
    Pixels(int w, int h, int bytesPerPixel, uint8_t fill = 0)
        : width(w), height(h), bytes(bytesPerPixel), data((size_t)w * h * bytesPerPixel, fill)
    {
    }
    PIXEL_VIEW View()
    {
        PIXEL_VIEW v;
        v.bits = data.data();
        // Because rows are unpadded, the pitch handed to the view equals the width.
        v.pitch = width;
        v.width = width;
        v.height = height;
        v.bytesPerPixel = bytes;
        return v;
    }
    // Only bytesPerPixel bytes are copied into a zeroed value, so a two-byte pixel comes back in
    // the low 16 bits.
    uint32_t At(int x, int y) const
    {
        uint32_t v = 0;
        std::memcpy(&v, data.data() + ((size_t)y * width + x) * bytes, (size_t)bytes);
        return v;
    }
    void Set(int x, int y, uint32_t v) { std::memcpy(data.data() + ((size_t)y * width + x) * bytes, &v, (size_t)bytes); }
};

TEST(SoftwareCopy, SameSizeScaledAndMirrored)
{
    // Each source pixel is opaque and holds y * 16 + x, so a copied pixel shows where it came
    // from.
    Pixels src(8, 2, 4);
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 2; ++y) src.Set(x, y, 0xFF000000u | (uint32_t)(y * 16 + x));
    src.Set(2, 0, 0x00000002u);  // a transparent pixel

    // Each rect gives destination x, y, w, h and then source x, y, w, h. A source width of -4 from
    // x = 4 reads columns 3 down to 0, which mirrors the picture. An 8-wide destination from a
    // 4-wide source doubles each pixel. A rect running past the right edge of both surfaces keeps
    // only columns 6 and 7.
    const struct {
        const char* name;
        BLIT_RECT rect;
        int transparent;
        std::vector<uint32_t> row0;  // first row of the 8-wide destination (0xEE: untouched)
    } cases[] = {
        {"same size", {1, 0, 4, 1, 1, 0, 4, 1}, 0, {0xEE, 1, 2, 3, 4, 0xEE, 0xEE, 0xEE}},
        {"transparent skips alpha 0", {1, 0, 4, 1, 1, 0, 4, 1}, 1, {0xEE, 1, 0xEE, 3, 4, 0xEE, 0xEE, 0xEE}},
        {"mirrored ends left of sx", {0, 0, 4, 1, 4, 0, -4, 1}, 0, {3, 2, 1, 0, 0xEE, 0xEE, 0xEE, 0xEE}},
        {"doubled", {0, 0, 8, 1, 0, 0, 4, 1}, 0, {0, 0, 1, 1, 2, 2, 3, 3}},
        {"outside both is skipped", {6, 0, 4, 1, 6, 0, 4, 1}, 0, {0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 6, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Pixels dst(8, 2, 4, 0xEE);
        SoftwareStretchCopy(dst.View(), src.View(), c.rect, c.transparent, SOFT_COPY_32_TO_32, kFormatR5G6B5);
        for (int x = 0; x < 8; ++x) {
            const uint32_t got = dst.At(x, 0);
            // Copied pixels are checked on their colour bits only. Untouched ones must still hold
            // all four 0xEE fill bytes.
            if (c.row0[x] == 0xEE)
                EXPECT_EQ(0xEEEEEEEEu, got) << x;
            else
                EXPECT_EQ(c.row0[x], got & 0xFFFFFF) << x;
        }
        // Every rect is one row high, so the second row must stay untouched in every case.
        EXPECT_EQ(0xEEEEEEEEu, dst.At(0, 1));
    }

    // Into a 16-bit destination every pixel is converted.
    Pixels dst16(4, 1, 2, 0);
    Pixels white(4, 1, 4, 0xFF);
    // The 0xFF-filled source reads as 0xFFFFFFFF, and full white in R5G6B5 is 0xFFFF.
    SoftwareStretchCopy(dst16.View(), white.View(), {0, 0, 4, 1, 0, 0, 4, 1}, 0, SOFT_COPY_32_TO_16, kFormatR5G6B5);
    EXPECT_EQ(0xFFFFu, dst16.At(3, 0));
    // Any other pair copies nothing.
    Pixels untouched(4, 1, 4, 0x11);
    SoftwareStretchCopy(untouched.View(), white.View(), {0, 0, 4, 1, 0, 0, 4, 1}, 0, SOFT_COPY_NONE, kFormatR5G6B5);
    EXPECT_EQ(0x11111111u, untouched.At(0, 0));
}

TEST(SoftwareFill, OnlyInsideTheSurface)
{
    Pixels dst(4, 4, 4, 0);
    // The fill rectangle (-2, 3, 10 wide, 5 high) is clipped to the 4x4 surface, leaving only row
    // 3, columns 0 to 3.
    SoftwareFill(dst.View(), -2, 3, 10, 5, 0x80402010);
    EXPECT_EQ(0x80402010u, dst.At(0, 3));
    EXPECT_EQ(0x80402010u, dst.At(3, 3));
    EXPECT_EQ(0u, dst.At(3, 2));
}

TEST(BitmapCopy, SixteenBitsWithKeyAndMirroredCells)
{
    // A 24-bit bitmap 5 wide (cells of 2, then 1 column that is not a cell), 1 high.
    const int width = 5;
    // Five 24-bit pixels take 15 bytes, and the 16-byte row width adds one padding byte.
    std::vector<uint8_t> row(16, 0);
    const DD_RGB key = {255, 0, 255};  // blue, green, red
    // The colours are stored blue, green, red, so the entries are red, green, the key (magenta),
    // blue and white.
    const uint8_t colours[5][3] = {{0, 0, 255}, {0, 255, 0}, {255, 0, 255}, {255, 0, 0}, {255, 255, 255}};
    for (int x = 0; x < width; ++x) std::memcpy(&row[x * 3], colours[x], 3);
    BITMAP_PIXELS bitmap;
    bitmap.bits = row.data();
    bitmap.width = width;
    bitmap.height = 1;
    bitmap.widthBytes = 16;
    bitmap.bitsPerPixel = 24;
    Pixels dst(width, 1, 2, 0);
    // The destination is 16 bits deep, the key is replaced by 0x1234, and the cell width is 2.
    ASSERT_TRUE(CopyBitmapPixels(dst.View(), bitmap, 16, key, 0x1234, kFormatR5G6B5, 2, 0));
    // Cell 0 takes columns 1, 0; cell 1 takes 3, 2; column 4 stays itself.
    EXPECT_EQ(63u << 5, dst.At(0, 0));   // green
    EXPECT_EQ(31u << 11, dst.At(1, 0));  // red
    EXPECT_EQ(31u, dst.At(2, 0));        // blue
    EXPECT_EQ(0x1234u, dst.At(3, 0));    // the transparent colour becomes the key value
    EXPECT_EQ(0xFFFFu, dst.At(4, 0));

    // Eight-bit copies take the bytes; other depths are left to GDI.
    Pixels bytes(width, 1, 1, 0);
    bitmap.bitsPerPixel = 8;
    // With cells of 2, destination column 0 takes source column 1 (value 11), and column 4 keeps
    // its own value 14.
    for (int x = 0; x < width; ++x) row[x] = (uint8_t)(10 + x);
    ASSERT_TRUE(CopyBitmapPixels(bytes.View(), bitmap, 8, key, 0, kFormatR5G6B5, 2, 0));
    EXPECT_EQ(11u, bytes.At(0, 0));
    EXPECT_EQ(14u, bytes.At(4, 0));
    // An 8-bit source into a 16- or 32-bit destination returns false and copies nothing.
    EXPECT_FALSE(CopyBitmapPixels(bytes.View(), bitmap, 16, key, 0, kFormatR5G6B5, 0, 0));
    EXPECT_FALSE(CopyBitmapPixels(bytes.View(), bitmap, 32, key, 0, kFormatR5G6B5, 0, 0));
}

// Each test sends reports to Report_Header.txt and starts with no image folder. TearDown points
// reports back at Report_Test.txt, which other tests read.
class ImageHeaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitReportFile("Report_Header.txt");
        std::filesystem::remove_all("image");
    }
    void TearDown() override { InitReportFile("Report_Test.txt"); }
    static std::string Report() { return ReadAllText("Report_Header.txt"); }
};

TEST_F(ImageHeaderTest, SizesAndMessages)
{
    picture_fixtures::PngImage png;
    png.width = 48;
    png.height = 100;
    png.rows.assign(100, std::vector<uint8_t>(48 * 3, 0));
    picture_fixtures::WriteImage("image\\a.png", picture_fixtures::MakePng(png));
    std::vector<uint8_t> bmp = picture_fixtures::MakeBmp(6, 2, 24, std::vector<uint8_t>(36, 0));
    picture_fixtures::WriteImage("image\\a.bmp", bmp);
    // Offset 22 of a BMP holds the info header's height. A negative height marks top-down rows,
    // and the size read back is still 2.
    picture_fixtures::SetU32(bmp, 22, (uint32_t)-2);  // top-down
    picture_fixtures::WriteImage("image\\top.bmp", bmp);

    int w = 0, h = 0;
    // The last argument asks for a report when the file is missing.
    ASSERT_EQ(1, ReadPngSize(&w, &h, "image\\a.png", 1));
    EXPECT_EQ(48, w);
    EXPECT_EQ(100, h);
    ASSERT_EQ(1, ReadBmpSize(&w, &h, "image\\a.bmp", 1));
    EXPECT_EQ(6, w);
    EXPECT_EQ(2, h);
    ASSERT_EQ(1, ReadBmpSize(&w, &h, "image\\top.bmp", 1));
    EXPECT_EQ(2, h);
    EXPECT_EQ("", Report());

    // A missing file is reported only when asked; a file of the other kind always.
    EXPECT_EQ(0, ReadPngSize(&w, &h, "image\\none.png", 0));
    EXPECT_EQ("", Report());
    EXPECT_EQ(0, ReadPngSize(&w, &h, "image\\none.png", 1));
    EXPECT_EQ(0, ReadPngSize(&w, &h, "image\\a.bmp", 0));
    EXPECT_EQ(0, ReadBmpSize(&w, &h, "image\\a.png", 0));
    // Each failure adds one line ending in CR LF.
    EXPECT_EQ("image\\none.png が読み込めません！\r\n"
              "image\\a.bmp はpngファイルではありません！\r\n"
              "image\\a.png はビットマップファイルではありません！\r\n",
              Report());

    // A PNG cut inside its header is a broken file read by libpng.
    std::vector<uint8_t> cut = picture_fixtures::MakePng(png);
    // Twenty bytes keep the 8-byte signature, the IHDR length and type, and the width, but cut the
    // height off.
    cut.resize(20);
    picture_fixtures::WriteImage("image\\cut.png", cut);
    // Starting the report file again clears the earlier lines, so only the libpng failure shows.
    InitReportFile("Report_Header.txt");
    EXPECT_EQ(0, ReadPngSize(&w, &h, "image\\cut.png", 0));
    EXPECT_EQ("image\\cut.png が読み込めません！\r\nファイルが不正、もしくは対応していない形式です。 -3\r\n", Report());
}

}  // namespace t_game_gfx_rules_test
