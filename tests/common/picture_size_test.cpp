// The largest picture the readers take: a side of up to 16384 pixels is
// read whole, a longer one is refused from its header, whatever the rest of
// the file holds, before anything is set aside for its pixels.
#include <gtest/gtest.h>

#include <atomic>
#include <climits>

#include "PictureFixtures.h"
#include "common/PictureDecode.h"

#if defined(__SANITIZE_ADDRESS__)
#define Q2_WATCH_ALLOCATIONS 1
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                         void (*)(const volatile void*));
#endif

namespace t_common_picture_size_test {

using namespace picture_fixtures;

class PictureSizeTest : public PictureTest {};

#ifdef Q2_WATCH_ALLOCATIONS
// The largest block asked of the allocator (the sanitizer's, through its
// hooks, which cannot be taken out again) since the watch began.
class LargestAllocation {
public:
    LargestAllocation()
    {
        static const bool installed = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree) != 0;
        EXPECT_TRUE(installed);
        s_Largest = 0;
        s_Watching = true;
    }
    ~LargestAllocation() { s_Watching = false; }
    size_t Bytes() const { return s_Largest; }

private:
    static void OnMalloc(const volatile void*, size_t size)
    {
        if (!s_Watching) return;
        size_t seen = s_Largest;
        while (size > seen && !s_Largest.compare_exchange_weak(seen, size)) {
        }
    }
    static void OnFree(const volatile void*) {}

    static inline std::atomic<size_t> s_Largest{0};
    static inline std::atomic<bool> s_Watching{false};
};
#endif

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
        {"bmp claiming half a gigabyte", false, BmpClaiming(590080, 290), 0, 0},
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
#ifdef Q2_WATCH_ALLOCATIONS
        LargestAllocation largest;
#endif
        const int read = c.png ? ReadPngFile(path.c_str(), 1, &decoded) : ReadBmpFile(path.c_str(), 1, &decoded);
        if (!c.width) {
            EXPECT_EQ(0, read);
#ifdef Q2_WATCH_ALLOCATIONS
            // A reader's own structures, never rows of the size claimed.
            EXPECT_LT(largest.Bytes(), (size_t)1 << 20);
#endif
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

// The headers of the files Windows loads itself: the sides as Windows takes
// them, whatever follows, whether they fit, and whether the file holds every
// byte the headers send Windows to.
TEST_F(PictureSizeTest, BmpSidesAndExtentFromTheHeaders)
{
    const int max = kMaxPictureSide;
    const std::vector<uint8_t> core = Cut(CoreBmp(max, 2), 26);
    std::vector<uint8_t> coreTooWide = core;
    coreTooWide[18] = 0xFF, coreTooWide[19] = 0xFF;
    std::vector<uint8_t> table = MakeBmp(1, 1, 8, {0}, std::vector<uint8_t>(16 * 4, 0)), tableStated = table;
    SetU32(table, 46, 0);  // all 256 entries
    std::vector<uint8_t> runsUnsized = Rle8Bmp(4);
    SetU32(runsUnsized, 34, 0);
    std::vector<uint8_t> longInfo = Bmp(1, 1), afterHeaders = longInfo;
    SetU32(longInfo, 14, 124);
    SetU32(afterHeaders, 10, 0);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;  // empty: no file
        BmpSidesRead read;
        int width, height;
        bool fits, loadable;
    };
    const Case cases[] = {
        {"max wide", Bmp(max, 1), BMP_SIDES_READ, max, 1, true, true},
        {"one wider", BmpClaiming(max + 1, 1), BMP_SIDES_READ, max + 1, 1, false, false},
        {"one higher", BmpClaiming(1, max + 1), BMP_SIDES_READ, 1, max + 1, false, false},
        {"half a gigabyte", BmpClaiming(590080, 290), BMP_SIDES_READ, 590080, 290, false, false},
        {"run-length", Rle8Claiming(max + 1, max + 1), BMP_SIDES_READ, max + 1, max + 1, false, false},
        {"top-down max high", BmpSaying(1, 1, -max), BMP_SIDES_READ, 1, max, true, false},
        {"top-down lowest height", BmpSaying(1, 1, INT32_MIN), BMP_SIDES_READ, 1, INT32_MIN, false, false},
        {"empty", BmpClaiming(0, 1), BMP_SIDES_READ, 0, 1, false, false},
        {"core header", core, BMP_SIDES_READ, max, 2, true, false},
        {"core header too wide", coreTooWide, BMP_SIDES_READ, 65535, 2, false, false},
        {"png", Png(1, 1), BMP_SIDES_NOT_BMP, -1, -1, false, false},
        {"cut in the info header", Cut(Bmp(1, 1), 14 + 30), BMP_SIDES_SHORT, -1, -1, false, false},
        {"missing", {}, BMP_SIDES_CANNOT_OPEN, -1, -1, false, false},
        // Whole files of each kind, and where a file may end.
        {"top-down", BmpSaying(3, 2, -2), BMP_SIDES_READ, 3, 2, true, true},
        {"last row's padding missing", Cut(Bmp(3, 2), 54 + 24 - 3), BMP_SIDES_READ, 3, 2, true, true},
        {"a pixel's byte missing", Cut(Bmp(3, 2), 54 + 24 - 4), BMP_SIDES_READ, 3, 2, true, false},
        {"whole core header", CoreBmp(3, 2), BMP_SIDES_READ, 3, 2, true, true},
        {"whole channel masks", BitFieldsBmp(3, 2), BMP_SIDES_READ, 3, 2, true, true},
        {"whole runs", Rle8Bmp(4), BMP_SIDES_READ, 1, 4, true, true},
        // Windows would read such runs until they end, wherever that is.
        {"whole runs of no stated size", runsUnsized, BMP_SIDES_READ, 1, 4, true, false},
        {"colour table of the entries stated", tableStated, BMP_SIDES_READ, 1, 1, true, true},
        {"colour table past the end", table, BMP_SIDES_READ, 1, 1, true, false},
        {"info header past the end", longInfo, BMP_SIDES_READ, 1, 1, true, false},
        {"pixels after the headers", afterHeaders, BMP_SIDES_READ, 1, 1, true, true},
    };
    const std::string path = "image\\Sides.bmp";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RemoveImage(path);
        if (!c.bytes.empty()) WriteImage(path, c.bytes);
        int width = -1, height = -1;
        EXPECT_EQ(c.read, ReadBmpSides(path.c_str(), &width, &height));
        EXPECT_EQ(c.width, width);
        EXPECT_EQ(c.height, height);
        EXPECT_EQ(c.fits, PictureSidesFit(width, height));
        EXPECT_EQ(c.loadable, BmpFileLoadable(path.c_str()));
    }
    for (const ShortBmp& s : ShortBmps()) {
        WriteImage(s.path, s.bytes);
        EXPECT_FALSE(BmpFileLoadable(s.path)) << s.path;
    }
    EXPECT_EQ(0, Boxes());
}

}  // namespace t_common_picture_size_test
