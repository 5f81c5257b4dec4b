// PNG decoding through libpng into a 24-bit picture: every colour type the
// loader expands, the alpha rule, and damaged files.
#include <gtest/gtest.h>

#include "PictureFixtures.h"
#include "common/PictureDecode.h"

namespace t_common_picture_png_test {

using namespace picture_fixtures;

class PngTest : public PictureTest {};

const char kBroken[] = "image\\Bad.png が読み込めません！\nファイルが不正、もしくは対応していない形式です。";

// 3 x 2 RGBA: opaque red, opaque black, transparent green / half blue,
// opaque (10, 20, 30), transparent black.
PngImage RgbaSpec()
{
    PngImage s;
    s.width = 3;
    s.height = 2;
    s.colorType = PNG_RGBA;
    s.rows = {{255, 0, 0, 255, 0, 0, 0, 255, 0, 255, 0, 0}, {0, 0, 255, 128, 10, 20, 30, 255, 0, 0, 0, 0}};
    return s;
}

TEST_F(PngTest, AlphaPictureKeepsOnlyBlackForTransparentAndMasksIt)
{
    WriteImage("image\\Rgba.png", MakePng(RgbaSpec()));
    cMemoryPicture pic;
    PICTURE_INFO info = Info("image\\Rgba.png", 1);
    ASSERT_EQ(1, LoadPictureInto(pic, &info));
    EXPECT_EQ(0, Boxes());
    EXPECT_EQ(1, pic.m_bAlpha);
    const uint32_t expected[2][3] = {{BgrValue(255, 0, 0), BgrValue(0, 0, 1), 0},
                                     {BgrValue(0, 0, 255), BgrValue(10, 20, 30), 0}};
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(expected[y][x], pic.Pixel(x, y)) << x << "," << y;
            EXPECT_EQ(expected[y][x] == 0 ? 0xFFFFFFu : 0u, pic.MaskPixel(x, y)) << x << "," << y;
        }
    }
}

// Each colour type ends as 8-bit blue, green, red (and alpha when the file
// has transparency), so one table of files and expected rows covers them.
TEST_F(PngTest, EveryColourTypeExpandsToEightBitChannels)
{
    struct Case {
        const char* name;
        PngImage image;
        int alpha;
        std::vector<uint32_t> expected;  // the top row
    };
    std::vector<Case> cases;
    {
        PngImage s;  // palette without transparency
        s.width = 3, s.height = 1, s.colorType = PNG_PALETTE;
        s.palette = {255, 0, 255, 1, 2, 3, 200, 100, 50};
        s.rows = {{2, 0, 1}};
        cases.push_back({"palette", s, 0, {BgrValue(200, 100, 50), BgrValue(255, 0, 255), BgrValue(1, 2, 3)}});
    }
    {
        PngImage s;  // 2-bit palette with a tRNS entry: expands to RGBA
        s.width = 5, s.height = 1, s.bitDepth = 2, s.colorType = PNG_PALETTE;
        s.palette = {10, 20, 30, 0, 0, 0, 40, 50, 60, 70, 80, 90};
        s.trns = {255, 0};
        s.rows = {{0x1B, 0x00}};  // indices 0 1 2 3 | 0
        cases.push_back({"palette2", s, 1,
                         {BgrValue(10, 20, 30), 0, BgrValue(40, 50, 60), BgrValue(70, 80, 90), BgrValue(10, 20, 30)}});
    }
    {
        PngImage s;  // 16-bit grey keeps the high byte
        s.width = 2, s.height = 1, s.bitDepth = 16, s.colorType = PNG_GREY;
        s.rows = {{0x12, 0x34, 0xFE, 0x01}};
        cases.push_back({"grey16", s, 0, {BgrValue(0x12, 0x12, 0x12), BgrValue(0xFE, 0xFE, 0xFE)}});
    }
    {
        PngImage s;  // 4-bit grey scales up to 8 bits
        s.width = 2, s.height = 1, s.bitDepth = 4, s.colorType = PNG_GREY;
        s.rows = {{0xF1}};
        cases.push_back({"grey4", s, 0, {BgrValue(255, 255, 255), BgrValue(17, 17, 17)}});
    }
    {
        PngImage s;  // grey with alpha; an opaque black turns blue 1
        s.width = 2, s.height = 1, s.colorType = PNG_GREY_ALPHA;
        s.rows = {{0, 255, 90, 0}};
        cases.push_back({"greyalpha", s, 1, {BgrValue(0, 0, 1), 0}});
    }
    {
        PngImage s;  // 16-bit RGB
        s.width = 1, s.height = 1, s.bitDepth = 16, s.colorType = PNG_RGB;
        s.rows = {{0xAB, 0xCD, 0x01, 0x02, 0x7F, 0xFF}};
        cases.push_back({"rgb16", s, 0, {BgrValue(0xAB, 0x01, 0x7F)}});
    }
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = std::string("image\\") + c.name + ".png";
        WriteImage(path, MakePng(c.image));
        cMemoryPicture pic;
        PICTURE_INFO info = Info(path.c_str());
        ASSERT_EQ(1, LoadPictureInto(pic, &info));
        EXPECT_EQ(24, pic.m_nBitCount);
        EXPECT_EQ(c.alpha, pic.m_bAlpha);
        ASSERT_EQ((int)c.expected.size(), pic.m_nWidth);
        for (int x = 0; x < pic.m_nWidth; ++x) EXPECT_EQ(c.expected[x], pic.Pixel(x, 0)) << x;
    }
    EXPECT_EQ(0, Boxes());
}

// Every prefix of a valid file, and files whose chunks lie, fail with the
// message and leave nothing decoded; under the sanitizers no byte outside
// the buffers is touched.
TEST_F(PngTest, DamagedFileFailsCleanly)
{
    const std::vector<uint8_t> good = MakePng(RgbaSpec());
    std::vector<std::vector<uint8_t>> bad;
    for (size_t n = 8; n < good.size(); ++n) bad.emplace_back(good.begin(), good.begin() + n);
    std::vector<uint8_t> crc = good;
    crc[good.size() - 12 - 5] ^= 0x40;  // last byte of the IDAT data
    bad.push_back(crc);
    PngImage huge = RgbaSpec();
    huge.width = 30000;  // rows far longer than the data that follows
    huge.height = 30000;
    bad.push_back(MakePng(huge));
    PngImage zero = RgbaSpec();
    zero.width = 0;
    bad.push_back(MakePng(zero));
    PngImage shortRows = RgbaSpec();
    shortRows.rows[1].resize(5);
    bad.push_back(MakePng(shortRows));
    PngImage noPalette;
    noPalette.width = 1, noPalette.height = 1, noPalette.colorType = PNG_PALETTE, noPalette.rows = {{0}};
    bad.push_back(MakePng(noPalette));

    for (size_t i = 0; i < bad.size(); ++i) {
        SCOPED_TRACE(i);
        WriteImage("image\\Bad.png", bad[i]);
        DecodedPicture decoded;
        const int before = Boxes();
        EXPECT_EQ(0, ReadPngFile("image\\Bad.png", 1, &decoded));
        EXPECT_EQ(nullptr, decoded.pixels);
        EXPECT_EQ(before + 1, Boxes());
        EXPECT_EQ(kBroken, LastMesBoxText());
    }
}

TEST_F(PngTest, MissingOrForeignFileHasItsOwnMessage)
{
    RemoveImage("image\\None.png");
    DecodedPicture decoded;
    EXPECT_EQ(0, ReadPngFile("image\\None.png", 0, &decoded));
    EXPECT_EQ(0, Boxes());
    EXPECT_EQ(0, ReadPngFile("image\\None.png", 1, &decoded));
    EXPECT_EQ("image\\None.png が読み込めません！", LastMesBoxText());

    for (const std::vector<uint8_t>& bytes : {std::vector<uint8_t>{'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0},
                                              std::vector<uint8_t>{0x89, 'P', 'N'}}) {
        WriteImage("image\\Foreign.png", bytes);
        EXPECT_EQ(0, ReadPngFile("image\\Foreign.png", 0, &decoded));
        EXPECT_EQ("image\\Foreign.png はpngファイルではありません！", LastMesBoxText());
    }
}

TEST_F(PngTest, SurfaceOfAnotherDepthFailsSilentlyAndIsReleased)
{
    WriteImage("image\\Rgba.png", MakePng(RgbaSpec()));
    cMemoryPicture pic;
    PICTURE_INFO info = Info("image\\Rgba.png");
    info.nBitCount = 32;
    EXPECT_EQ(0, LoadPictureInto(pic, &info));
    EXPECT_EQ(0, Boxes());  // the trace switch is off
    EXPECT_TRUE(pic.m_Image.empty());

    cMemoryPicture failing;
    failing.m_bFailCreate = true;
    info.nBitCount = 24;
    EXPECT_EQ(0, LoadPngInto(failing, "image\\Rgba.png", &info, 1));
    EXPECT_EQ("image\\Rgba.png の作成に失敗しました！", LastMesBoxText());
}

}  // namespace t_common_picture_png_test
