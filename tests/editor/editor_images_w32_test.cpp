// The editor's pictures loaded from a project's "image" folder: the
// overviews composed from the sheets, an empty or missing world-map
// background passed over, and a missing required picture named.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/DibSurface.h"
#include "common/MesBox.h"
#include "editor/EditorImages.h"
#include "model/Globals.h"
#include "model/WorldMap.h"
#include "tests/common/PictureFixtures.h"
#include "tests/model/WorkFolder.h"

namespace t_editor_editor_images_w32_test {

using namespace picture_fixtures;

// Grey, with the rows from splitRow on red.
void WritePicture(const char* name, int width, int height, int splitRow)
{
    PngImage image;
    image.width = width;
    image.height = height;
    for (int y = 0; y < height; ++y) {
        std::vector<uint8_t> row;
        for (int x = 0; x < width; ++x) {
            if (y >= splitRow)
                row.insert(row.end(), {0xFF, 0, 0});
            else
                row.insert(row.end(), {0x80, 0x80, 0x80});
        }
        image.rows.push_back(row);
    }
    WriteImage(std::string("image\\") + name + ".png", MakePng(image));
}

class EditorImagesLoad : public ::testing::Test {
protected:
    ScopedWorkFolder m_folder{std::string("images_") +
                              ::testing::UnitTest::GetInstance()->current_test_info()->name()};
    std::string m_savedBack = g_ImageTable[WORLD_BACK_IMAGE].szFileName;

    void SetUp() override
    {
        for (const char* name : {"MapChip", "MapChara", "Event", "WorldMapChip", "WorldEvent", "Symbol", "Effect1",
                                 "Effect2", "Effect3", "Effect4", "Effect5", "Effect6", "Effect7", "Effect8",
                                 "Accessory"})
            WritePicture(name, 2, 2, 2);
        // Characters 10 to 19 of the first sheet are red.
        WritePicture("Character1", 48, 960, 480);
        g_WorldMap.m_BackImage = "";
    }
    void TearDown() override
    {
        g_WorldMap.m_BackImage = "";
        SetWorldBackPicture(m_savedBack.c_str());
    }
};

TEST_F(EditorImagesLoad, OverviewShowsTheLowerHalfOfASheetBesideTheUpper)
{
    const int boxes = MesBoxCount();
    ASSERT_EQ(1, LoadEditorImages());
    EXPECT_EQ(boxes, MesBoxCount());
    HDC overview = g_ImageSurfaces[CHARACTER_OVERVIEW_IMAGE].m_hDC;
    ASSERT_NE(overview, nullptr);
    EXPECT_EQ(RGB(0x80, 0x80, 0x80), GetPixel(overview, 10, 10));  // character 0
    EXPECT_EQ(RGB(0xFF, 0, 0), GetPixel(overview, 60, 10));        // character 10
    EXPECT_EQ(RGB(0, 0, 0), GetPixel(overview, 100, 10));          // no second sheet
    // No background named: its surface stays empty.
    EXPECT_EQ(g_ImageSurfaces[WORLD_BACK_IMAGE].m_hDC, nullptr);
}

TEST_F(EditorImagesLoad, OnlyARequiredPictureStopsTheLoad)
{
    // A background that cannot be read gets the loader's message only.
    g_WorldMap.m_BackImage = "image\\Missing.*";
    int boxes = MesBoxCount();
    EXPECT_EQ(1, LoadEditorImages());
    EXPECT_EQ(boxes + 1, MesBoxCount());

    g_WorldMap.m_BackImage = "";
    RemoveImage("image\\Symbol.png");
    boxes = MesBoxCount();
    EXPECT_EQ(0, LoadEditorImages());
    EXPECT_EQ(boxes + 2, MesBoxCount());
    EXPECT_EQ("image\\Symbol.* が読み込めません！", LastMesBoxText());
}

// The project is loaded again into the same surfaces (the database tests do
// it once a test): the pictures of the former load must go, or the address
// space runs out within some twenty loads.
TEST_F(EditorImagesLoad, ALoadAgainFreesThePicturesOfTheFormer)
{
    WritePicture("Character2", 48, 960, 480);
    ASSERT_EQ(1, LoadEditorImages());
    // An optional sheet gone since is no picture any more.
    RemoveImage("image\\Character2.png");
    std::vector<HGDIOBJ> former;
    for (const cDibSurface& surface : g_ImageSurfaces)
        for (HGDIOBJ object : {(HGDIOBJ)surface.m_hDC, (HGDIOBJ)surface.m_hBitmap, (HGDIOBJ)surface.m_hMaskDC,
                               (HGDIOBJ)surface.m_hMaskBitmap})
            if (object) former.push_back(object);
    ASSERT_FALSE(former.empty());

    ASSERT_EQ(1, LoadEditorImages());
    int kept = 0;
    for (HGDIOBJ object : former) kept += GetObjectType(object) != 0;
    EXPECT_EQ(0, kept) << "of " << former.size() << " GDI objects of the former load";
    EXPECT_EQ(nullptr, g_ImageSurfaces[CHARACTER_IMAGE + 1].m_hDC);
}

}  // namespace t_editor_editor_images_w32_test
