// Surfaces from picture files the tests write: which file a name stands for,
// texture sizes, the transparent colour, mirrored cells, loading a set of
// the image table, and what release leaves behind.
#include <algorithm>
#include <filesystem>

#include "GfxFixtures.h"

namespace t_game_gfx_surface_w32_test {

using namespace gfxtest;

// The key colour as a 0xRRGGBB value, the form the picture writers' callbacks return; it matches
// the DDSetTransmit(255, 0, 255) call in the keyed-picture test.
const uint32_t kMagenta = 0xFF00FF;

class SurfaceTest : public LayerTest {
protected:
    void SetUp() override
    {
        LayerTest::SetUp();
        // Pictures left by an earlier test would change what a star name finds, so each test
        // starts with no image directory.
        std::filesystem::remove_all("image");
    }
    // Compares addresses only, so a record counts as listed only when that very object is on the
    // restore list, not one with equal contents.
    static bool OnRestoreList(const SD* sd)
    {
        return std::find(g_RestoreList.begin(), g_RestoreList.end(), sd) != g_RestoreList.end();
    }
    // Fixes the depth at 32 and zeroes every other argument, so only the mirror width and the
    // memory kind vary; returns the loader's code, 0 on success and 8 in the failing loads these
    // tests make.
    static int Load(SD* sd, const char* name, int mirrorWidth = 0, int dtMemory = 0)
    {
        return DDCreateSurfaceFromFile(sd, name, 0, 32, 0, dtMemory, 0, 0, mirrorWidth, 0, 0);
    }
};

// When both a png and a bmp exist, the star name takes the png: both.* comes out 8 wide, the png's
// width, not the bmp's 6.
TEST_F(SurfaceTest, StarNameIsPngThenBmp)
{
    ASSERT_TRUE(StartD3D());
    WriteImage("image\\both.png", RgbPng(8, 4, [](int, int) { return 0x102030u; }));
    WriteImage("image\\both.bmp", RgbBmp(6, 2, [](int, int) { return 0x405060u; }));
    WriteImage("image\\bmponly.bmp", RgbBmp(6, 2, [](int, int) { return 0x405060u; }));

    EXPECT_EQ(0, Load(&m_Surfaces[0], "image\\both.*"));
    EXPECT_EQ(8, m_Surfaces[0].nWidth);
    EXPECT_EQ(0, Load(&m_Surfaces[1], "image\\bmponly.*"));
    EXPECT_EQ(6, m_Surfaces[1].nWidth);
    EXPECT_EQ(2, m_Surfaces[1].nHeight);
    // The record keeps the name as asked, star included, not the file actually read.
    EXPECT_STREQ("image\\bmponly.*", m_Surfaces[1].szFileName);
    EXPECT_STREQ("OffScreenFromFile", m_Surfaces[1].szSurfaceType);
    EXPECT_EQ(0xFF405060u, PixelAt(&m_Surfaces[1], 5, 1));

    ResetReport();
    // With neither file present the code is 8, DDCheckSurfaceResult rejects it, and the single
    // report line names the png with the bmp in brackets.
    const int missing = Load(&m_Surfaces[2], "image\\none.*");
    EXPECT_EQ(8, missing);
    EXPECT_FALSE(DDCheckSurfaceResult(missing));
    EXPECT_EQ(std::vector<std::string>{"LoadImage Err image\\none.png(bmp)"}, ReportLines());
}

TEST_F(SurfaceTest, HeaderSizesOutsideTheLimitsAreNotLoaded)
{
    ASSERT_TRUE(StartD3D());
    std::vector<uint8_t> wide = RgbBmp(2, 2, [](int, int) { return 0u; });
    // Byte 18 of a bmp file is the width field of its info header, after the 14-byte file header;
    // 70000 is over the limit and 0 is empty, and both are refused with code 8 and one report
    // line.
    picture_fixtures::SetU32(wide, 18, 70000);
    WriteImage("image\\wide.bmp", wide);
    std::vector<uint8_t> empty = RgbBmp(2, 2, [](int, int) { return 0u; });
    picture_fixtures::SetU32(empty, 18, 0);
    WriteImage("image\\empty.bmp", empty);
    for (const char* name : {"image\\wide.bmp", "image\\empty.bmp"}) {
        SCOPED_TRACE(name);
        ResetReport();
        EXPECT_EQ(8, Load(&m_Surfaces[0], name));
        EXPECT_EQ(std::vector<std::string>{std::string("LoadImage Err ") + name}, ReportLines());
        DDReleaseSurface(&m_Surfaces[0]);
    }
}

// With pow2 set, 48 by 100 rounds to 64 by 128; with square also set, both sides take the larger,
// 128; with neither, the texture is the picture size. The picture size stays 48 by 100 throughout,
// and a blank surface follows the same rule as a loaded one.
TEST_F(SurfaceTest, TextureSizeFollowsTheCardsRules)
{
    ASSERT_TRUE(StartD3D());
    WriteImage("image\\odd.png", RgbPng(48, 100, [](int, int) { return 0x808080u; }));
    const struct {
        int pow2, square;
        int texWidth, texHeight;
    } cases[] = {{0, 0, 48, 100}, {1, 0, 64, 128}, {1, 1, 128, 128}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "pow2 " << c.pow2 << " square " << c.square);
        // The card's capabilities are the context's flags.
        lpDTCon->bPow2 = c.pow2;
        lpDTCon->bSquareOnly = c.square;
        ASSERT_EQ(0, Load(&m_Surfaces[0], "image\\odd.png"));
        EXPECT_EQ(48, m_Surfaces[0].nWidth);
        EXPECT_EQ(100, m_Surfaces[0].nHeight);
        EXPECT_EQ(c.texWidth, m_Surfaces[0].nTexWidth);
        EXPECT_EQ(c.texHeight, m_Surfaces[0].nTexHeight);
        ASSERT_TRUE(DDCreateSurface(&m_Surfaces[1], 48, 100, 0, 0, 0, 0, 0));
        EXPECT_EQ(c.texWidth, m_Surfaces[1].nTexWidth);
        EXPECT_EQ(c.texHeight, m_Surfaces[1].nTexHeight);
        DDReleaseSurface(&m_Surfaces[0]);
        DDReleaseSurface(&m_Surfaces[1]);
    }
}

// Memory kinds 3 and -1 make neither a blank nor a loaded surface, and a failed record is not left
// on the restore list.
TEST_F(SurfaceTest, MemoryKindsOutsideTheThreeMakeNoSurface)
{
    ASSERT_TRUE(StartD3D());
    WriteImage("image\\pic.png", RgbPng(8, 8, [](int, int) { return 0x336699u; }));
    for (int kind : {3, -1}) {
        SCOPED_TRACE(kind);
        EXPECT_FALSE(DDCreateSurface(&m_Surfaces[0], 8, 8, 0, 0, kind, 0, 0));
        EXPECT_FALSE(OnRestoreList(&m_Surfaces[0]));
        EXPECT_FALSE(DDCheckSurfaceResult(Load(&m_Surfaces[1], "image\\pic.png", 0, kind)));
        EXPECT_FALSE(OnRestoreList(&m_Surfaces[1]));
        DDReleaseSurface(&m_Surfaces[0]);
        DDReleaseSurface(&m_Surfaces[1]);
    }
    // The three kinds still make one.
    for (int kind : {0, 1, 2}) {
        SCOPED_TRACE(kind);
        EXPECT_TRUE(DDCreateSurface(&m_Surfaces[0], 8, 8, 0, 0, kind, 0, 0));
        EXPECT_EQ(0, Load(&m_Surfaces[1], "image\\pic.png", 0, kind));
        EXPECT_EQ(0xFF336699u, PixelAt(&m_Surfaces[1], 7, 7));
        DDReleaseSurface(&m_Surfaces[0]);
        DDReleaseSurface(&m_Surfaces[1]);
    }
}

// The third argument is 0 here, yet the magenta pixel at (1, 2) still loads with alpha 0, while
// the green ones keep full alpha.
TEST_F(SurfaceTest, KeyColourPixelsAreTransparentWhateverTheFlag)
{
    ASSERT_TRUE(StartD3D());
    DDSetTransmit(255, 0, 255);
    WriteImage("image\\keyed.png", RgbPng(4, 4, [](int x, int y) { return x == 1 && y == 2 ? kMagenta : 0x00C000u; }));
    ASSERT_EQ(0, DDCreateSurfaceFromFile(&m_Surfaces[0], "image\\keyed.png", 0, 32, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(0u, PixelAt(&m_Surfaces[0], 1, 2) >> 24);
    EXPECT_EQ(0xFF00C000u, PixelAt(&m_Surfaces[0], 0, 0));
}

// Both back-ends mirror each whole 32-column cell in place and leave the 16 columns after the
// third cell as they are.
TEST_F(SurfaceTest, MirroredCellsInBothModes)
{
    // Three whole cells of 32 columns and a last part of 16 that is not a cell.
    WriteImage("image\\cells.bmp", RgbBmp(112, 2, ColumnColour));
    WriteImage("image\\cells.png", RgbPng(112, 2, ColumnColour));
    for (int useD3D : {1, 0}) {
        SCOPED_TRACE(useD3D ? "Direct3D" : "DirectDraw");
        ASSERT_TRUE(Start(useD3D, 32));
        ASSERT_EQ(0, Load(&m_Surfaces[0], useD3D ? "image\\cells.png" : "image\\cells.bmp", 32));
        EXPECT_EQ(32, m_Surfaces[0].nMirrorWidth);
        for (int x : {0, 31, 32, 40, 63, 64, 95, 96, 111}) {
            const int cell = x / 32 * 32;
            // Example: x 40 is in the cell at 32, so it shows column 32 + 31 - 8 = 55; x 96 and
            // 111 are past the last whole cell and show themselves.
            const int from = x < 96 ? cell + 31 - (x - cell) : x;
            EXPECT_EQ(ColumnColour(from, 0), PixelAt(&m_Surfaces[0], x, 1) & 0xFFFFFF) << "column " << x;
        }
        DDReleaseSurface(&m_Surfaces[0]);
        DDUnInit();
    }
}

// Releasing a record that names another as its alias frees only its own texture; the aliased
// surface keeps its pixels and its place on the restore list.
TEST_F(SurfaceTest, ReleaseLeavesTheRestoreListAndAliasesFreeOnlyThemselves)
{
    ASSERT_TRUE(StartD3D());
    WriteImage("image\\pic.png", RgbPng(8, 8, [](int, int) { return 0x336699u; }));
    ASSERT_EQ(0, Load(&m_Surfaces[0], "image\\pic.png"));
    EXPECT_TRUE(OnRestoreList(&m_Surfaces[0]));

    SD alias;
    // The sixth argument is 1 here, and the surface so made is not put on the restore list.
    ASSERT_TRUE(DDCreateSurface(&alias, 8, 8, 0, 0, 0, 1, 0));
    alias.lpAliasSD = &m_Surfaces[0];
    EXPECT_FALSE(OnRestoreList(&alias));
    DDReleaseSurface(&alias);
    EXPECT_EQ(nullptr, alias.lpDT);
    ASSERT_NE(nullptr, m_Surfaces[0].lpDT);
    EXPECT_EQ(0xFF336699u, PixelAt(&m_Surfaces[0], 7, 7));
    EXPECT_TRUE(OnRestoreList(&m_Surfaces[0]));

    DDReleaseSurface(&m_Surfaces[0]);
    EXPECT_EQ(nullptr, m_Surfaces[0].lpDT);
    EXPECT_FALSE(OnRestoreList(&m_Surfaces[0]));
    // The record can be created again.
    EXPECT_EQ(0, Load(&m_Surfaces[0], "image\\pic.png"));
}

TEST_F(SurfaceTest, GrowingVectorKeepsTheRestoreListPointingAtItsElements)
{
    ASSERT_TRUE(StartD3D());
    VECTOR_CLASS<SD> surfaces;
    VECTOR_CLASS<IMAGE_INFO> images;
    // Five adds can move the vector's storage, yet every element is found on the restore list at
    // its current address afterwards.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(DDAddSurface(surfaces, images, 16, 16, 1, 0, 0, 0));
    ASSERT_EQ(5, images.Count());
    EXPECT_EQ(1, images[4].bTransparent);
    EXPECT_EQ(0, images[4].szFileName[0]);
    for (SD& sd : surfaces) EXPECT_TRUE(OnRestoreList(&sd));
    DDReleaseSurfaceVector(surfaces);
    for (SD& sd : surfaces) EXPECT_EQ(nullptr, sd.lpDT);
    // Releasing the vector takes all five off the list, leaving only the two screen-sized targets
    // StartD3D added.
    EXPECT_EQ(2, g_RestoreList.Count());  // the two screen targets
}

TEST_F(SurfaceTest, ListEraseFindsTheSurfaceByAddress)
{
    ASSERT_TRUE(StartD3D());
    LIST_CLASS<SD> surfaces;
    LIST_CLASS<IMAGE_INFO> images;
    for (int size : {8, 16, 24}) ASSERT_TRUE(DDAddSurfaceToList(surfaces, images, size, size, 0, 0, 0, 0));

    SD stranger;
    // A record not in the list erases nothing and returns 0; both lists keep their three entries.
    EXPECT_EQ(0, DDListEraseSurface(surfaces, images, &stranger));
    EXPECT_EQ(3, surfaces.Count());
    EXPECT_EQ(3, images.Count());

    SD* middle = &surfaces.At(1);
    // Erasing by the middle element's address removes it and its image entry together, so the 8
    // and 24 entries stay paired.
    EXPECT_EQ(1, DDListEraseSurface(surfaces, images, middle));
    ASSERT_EQ(2, surfaces.Count());
    EXPECT_EQ(8, surfaces.At(0).nWidth);
    EXPECT_EQ(24, surfaces.At(1).nWidth);
    EXPECT_EQ(8, images.At(0).nWidth);
    EXPECT_EQ(24, images.At(1).nWidth);
    DDReleaseSurfaceList(surfaces);
    for (SD& sd : surfaces) EXPECT_EQ(nullptr, sd.lpDT);
}

TEST_F(SurfaceTest, LoadingASetStopsAtARequiredImageOnly)
{
    ASSERT_TRUE(StartD3D());
    WriteImage("image\\good.png", RgbPng(4, 4, [](int, int) { return 0x112233u; }));
    // A header D3DX accepts the size of, with picture data it cannot decode.
    std::vector<uint8_t> broken = RgbPng(4, 4, [](int, int) { return 0u; });
    broken.resize(broken.size() - 30);
    WriteImage("image\\broken.png", broken);

    const struct {
        const char* name;
        int optional;
        bool loaded;
    } cases[] = {
        {"image\\good.*", 0, true},
        {"image\\missing.*", 1, false},
        {"image\\broken.png", 1, false},
        {"E", 0, true},
    };
    // Loads every entry of the set: indices 0 up to kCount, one per case.
    int all[kCount];
    for (int i = 0; i < kCount; ++i) {
        SetImage(&m_Images[i], cases[i].name, cases[i].optional);
        all[i] = i;
    }
    // The entry named "E" reads no file; it is made as a blank OffScreen surface of the width and
    // height its image entry gives, 20 by 10.
    m_Images[3].nWidth = 20;
    m_Images[3].nHeight = 10;
    // Optional pictures that are missing or undecodable are skipped without a box, and the set
    // still succeeds.
    EXPECT_TRUE(DDLoadSurfaceSet(m_Surfaces, all, kCount));
    EXPECT_EQ(0, Boxes());
    for (int i = 0; i < kCount; ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(cases[i].loaded, m_Surfaces[i].lpDT != nullptr);
    }
    EXPECT_EQ(20, m_Surfaces[3].nWidth);
    EXPECT_STREQ("OffScreen", m_Surfaces[3].szSurfaceType);

    // The same set with the broken picture required stops there.
    m_Images[2].bOptional = 0;
    ResetReport();
    EXPECT_FALSE(DDLoadSurfaceSet(m_Surfaces, all, kCount));
    EXPECT_TRUE(HasLine(ReportLines(), "テクスチャの作成に失敗。(image\\broken.png)"));
    EXPECT_EQ(1, Boxes());
    EXPECT_EQ("image\\broken.png の読み込みに失敗！", LastMesBoxText());
    EXPECT_EQ(nullptr, m_Surfaces[2].lpDT);
    EXPECT_NE(nullptr, m_Surfaces[0].lpDT);

    // A missing required picture stops the set the same way.
    m_Images[1].bOptional = 0;
    EXPECT_FALSE(DDLoadSurfaceSet(m_Surfaces, all, kCount));
    EXPECT_EQ("image\\missing.* の読み込みに失敗！", LastMesBoxText());
}

}  // namespace t_game_gfx_surface_w32_test
