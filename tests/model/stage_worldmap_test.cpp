// The world map: defaults, file versions, the old-file chip kinds, the
// normalisation and the stage numbers of world events.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "common/MainWindow.h"
#include "model/Database.h"
#include "model/Globals.h"
#include "model/StageGrid.h"
#include "model/WorldMap.h"
#include "TestFiles.h"
#include "tests/model/StoredLayout.h"

namespace t_model_stage_worldmap_test {

struct Image {
    std::vector<uint8_t> bytes;
    Image& I(int32_t v) { PutU32(bytes, (uint32_t)v); return *this; }
    Image& B(uint8_t v) { bytes.push_back(v); return *this; }
    Image& S(const std::string& s) { PutString(bytes, s); return *this; }
    Image& Cells(int count, int value = 0)
    {
        I(count);
        for (int i = 0; i < count; ++i) I(value);
        return *this;
    }
    // A world chip: number, impassable flag, graphic, name, text.
    Image& Chip(int graphic) { return I(0).I(0).I(graphic).S("c").S("t"); }
};

int Load(cWorldMap* map, const Image& image, const char* path)
{
    WriteAllBytes(path, image.bytes);
    return map->Load(path);
}

// A version-461 world map of that stored layout and cell count, no chip
// kinds, events or palette; whole=false cuts it short after the cells.
Image LayoutImage(int width, int height, int stride, int shift, int cells, bool whole = true)
{
    Image image;
    image.I(461).I(width).I(height).I(stride).I(shift).I(0).I(0).I(1).I(0).S("W").S("");
    image.I(0).Cells(cells);
    if (whole) image.I(0).I(0);
    return image;
}

// A map that differs from the default, to load a file over.
cWorldMap HeldMap()
{
    cWorldMap map;
    map.Resize(5, 5);
    map.m_Name = "前";
    return map;
}

cWorldEvent StageEvent(int x, int y, int stageNo)
{
    cWorldEvent event;
    event.m_nX = x;
    event.m_nY = y;
    event.m_Pages[0].m_eType = 0;
    event.m_Pages[0].m_nStageNo = stageNo;
    return event;
}

class WorldMapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_nCloses = g_nMainWindowCloseRequests;
        m_SavedDatabase.CopyFrom(&g_Database);
        g_Database.Clear();  // two backgrounds
    }
    void TearDown() override
    {
        g_Database.CopyFrom(&m_SavedDatabase);
        EXPECT_EQ(m_nCloses, g_nMainWindowCloseRequests) << "a guarded access went out of range";
    }
    int m_nCloses = 0;
    cDatabase m_SavedDatabase;
};

TEST_F(WorldMapTest, NewWorldMapHoldsTheDefaults)
{
    cWorldMap map;
    EXPECT_EQ(20, map.m_nWidth);
    EXPECT_EQ(15, map.m_nHeight);
    EXPECT_EQ(32, map.m_nStride);
    EXPECT_EQ(5, map.m_nShift);
    ASSERT_EQ(480, map.m_MapChip.Count());
    for (int chip : map.m_MapChip) EXPECT_EQ(0, chip);
    EXPECT_TRUE(map.m_WorldChip.empty());
    EXPECT_TRUE(map.m_Event.empty());
    ASSERT_EQ(1, map.m_EventPlt.Count());
    EXPECT_EQ(std::string("デフォルト"), map.m_EventPlt[0].m_sName);
    EXPECT_EQ(1, map.m_EventPlt[0].m_Pages.Count());
    EXPECT_EQ(9, map.m_StartPos.x);
    EXPECT_EQ(7, map.m_StartPos.y);
    EXPECT_EQ(1, map.m_nBack);
    EXPECT_EQ(0, map.m_bBackImage);
    EXPECT_TRUE(map.m_BackImage.empty());
    EXPECT_EQ(std::string("ワールド"), map.m_Name);
}

TEST_F(WorldMapTest, WrittenMapLayoutAndRoundTrip)
{
    cWorldMap map;
    ASSERT_EQ(1, map.Save("world_new.dat"));
    Image expected;
    expected.I(461).I(20).I(15).I(32).I(5).I(9).I(7).I(1).I(0).S("ワールド").S("");
    expected.I(0).Cells(480).I(0);
    expected.I(1).I(0).I(0).S("デフォルト").I(1);  // the template and its one page
    expected.I(0).I(0).I(0).I(0).I(0).I(0).I(0).I(0).I(0).I(0).I(0).I(1).I(0).S("").S("");
    EXPECT_EQ(expected.bytes, ReadAllBytes("world_new.dat"));

    map.m_WorldChip.Resize(3);
    map.Resize(40, 30);
    map.m_MapChip.At(39 + (29 << map.m_nShift)) = 2;
    map.m_Name = "大陸";
    map.m_BackImage = "image\\back.png";
    cWorldEvent event = StageEvent(3, 4, 12);
    map.PutEvent(&event, 3, 4);
    ASSERT_EQ(1, map.Save("world_trip.dat"));
    cWorldMap back;
    ASSERT_EQ(1, back.Load("world_trip.dat"));
    EXPECT_TRUE(cSerial::IsEqual(&map, &back));
    EXPECT_EQ(2, back.m_MapChip.At(39 + (29 << 6)));
}

// Below version 66 the background was not stored: three single bytes
// (versions 20-65) or one 4-byte value (below 20) stand in its place.
TEST_F(WorldMapTest, BytesBeforeTheBackgroundByVersion)
{
    const struct { int version; int width; int back; } cases[] = {{19, 4, 1}, {65, 3, 1}, {66, 4, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        Image image;
        image.I(c.version).I(20).I(15).I(32).I(5).I(2).I(3);
        if (c.width == 3)
            image.B(0xAA).B(0xBB).B(0xCC);
        else
            image.I(0);
        image.I(1).S("W").S("");
        image.I(0).Cells(480).I(0).I(0);
        cWorldMap map;
        map.m_nBack = 1;
        ASSERT_EQ(1, Load(&map, image, "world_old.dat"));
        EXPECT_EQ(c.back, map.m_nBack);
        EXPECT_EQ(1, map.m_bBackImage);
        EXPECT_EQ(std::string("W"), map.m_Name);
        EXPECT_EQ(2, map.m_StartPos.x);
        EXPECT_EQ(3, map.m_StartPos.y);
        EXPECT_TRUE(map.m_EventPlt.empty());
    }
}

// Files below version 98 had no chip kinds of their own: they get ten.
TEST_F(WorldMapTest, OldFilesGetTenChipKinds)
{
    const struct { int version; int chips; } cases[] = {{97, 10}, {98, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        Image image;
        image.I(c.version).I(20).I(15).I(32).I(5).I(0).I(0).I(1).I(0).S("W").S("");
        image.I(2).Chip(40).Chip(41);
        image.Cells(480, 7).I(0).I(0);
        cWorldMap map;
        ASSERT_EQ(1, Load(&map, image, "world_chips.dat"));
        ASSERT_EQ(c.chips, map.m_WorldChip.Count());
        if (c.chips == 10) {
            for (int k = 0; k < 10; ++k) {
                EXPECT_EQ(k, map.m_WorldChip[k].m_nGraphic);
                EXPECT_EQ(k < 5 ? 1 : 0, map.m_WorldChip[k].m_bNoMove);
                EXPECT_TRUE(map.m_WorldChip[k].m_strText.empty());
            }
            EXPECT_EQ(7, map.m_MapChip.At(0));
        } else {
            EXPECT_EQ(40, map.m_WorldChip[0].m_nGraphic);
            EXPECT_EQ(0, map.m_MapChip.At(0));  // chip 7 of two kinds
        }
    }
}

TEST_F(WorldMapTest, NormaliseClampsStartCellChipsAndEvents)
{
    cWorldMap map;
    map.m_StartPos = cPoint{250, 250};
    map.m_WorldChip.Resize(3);
    map.m_MapChip.At(0) = 3;
    map.m_MapChip.At(1) = -2;
    map.m_MapChip.At(2) = 2;
    map.m_nBack = 7;
    map.m_Event.push_back(StageEvent(20, 0, 1));
    map.m_Event.push_back(StageEvent(19, 14, 2));
    map.m_Event.push_back(StageEvent(0, 15, 3));
    map.m_Event.push_back(StageEvent(-1, 0, 4));  // negative cells are off the map too
    map.m_Event.push_back(StageEvent(0, -3, 5));
    map.m_Event.push_back(StageEvent(3, 3, 6));
    map.m_Event.push_back(StageEvent(20, 15, 7));
    map.Normalize();
    EXPECT_EQ(19, map.m_StartPos.x);
    EXPECT_EQ(14, map.m_StartPos.y);
    EXPECT_EQ(0, map.m_MapChip.At(0));
    EXPECT_EQ(0, map.m_MapChip.At(1));
    EXPECT_EQ(2, map.m_MapChip.At(2));
    EXPECT_EQ(1, map.m_nBack);
    ASSERT_EQ(2, map.m_Event.Count());  // the kept ones in their order
    EXPECT_EQ(2, map.m_Event[0].m_Pages[0].m_nStageNo);
    EXPECT_EQ(6, map.m_Event[1].m_Pages[0].m_nStageNo);

    map.m_WorldChip.clear();
    map.m_MapChip.At(2) = 1;
    map.Normalize();
    for (int chip : map.m_MapChip) ASSERT_EQ(0, chip);
}

// Negative sizes, and any file found damaged while reading, are refused
// before any arithmetic on the stored sizes or repair of the layout.
TEST_F(WorldMapTest, NegativeSizesAndDamagedFilesAreRefusedUnrepaired)
{
    const struct {
        const char* what;
        int width, height, stride, shift, cells;
        bool truncated;
    } cases[] = {
        {"width INT_MIN", INT_MIN, 15, 32, 5, 0, false},
        {"width -1", -1, 15, 1, 0, 0, false},
        {"height INT_MIN", 20, INT_MIN, 32, 5, 0, false},
        // A layout the reader keeps as stored, in a file cut short after it.
        {"damaged file", 20, 15, 64, 6, 64 * 15, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cWorldMap map = HeldMap();
        EXPECT_EQ(0, Load(&map, LayoutImage(c.width, c.height, c.stride, c.shift, c.cells, !c.truncated),
                          "world_negative.dat"));
        // Whatever the record holds after the refusal, it is a usable map.
        EXPECT_TRUE(IsGridAddressable(map.m_nWidth, map.m_nHeight, map.m_nStride, map.m_nShift,
                                      map.m_MapChip.Count()));
        EXPECT_GT(map.m_nWidth, 0);
    }
}

// A world map whose cells cannot be addressed through its stored size is
// refused and the record keeps all it held.
TEST_F(WorldMapTest, UnaddressableMapIsRefused)
{
    const struct { const char* what; int stride, shift, cells; } cases[] = {
        {"no cells", 32, 5, 0}, {"too few cells", 32, 5, 200}, {"stride below the width", 16, 4, 16 * 15}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cWorldMap map = HeldMap();
        const cWorldMap before(map);
        EXPECT_EQ(0, Load(&map, LayoutImage(20, 15, c.stride, c.shift, c.cells), "world_bad.dat"));
        EXPECT_TRUE(cSerial::IsEqual(&before, &map));
    }
}

// Any layout that addresses every cell is kept as the file stores it: a
// stride other than the world map's own rule, padding that is not 0, and
// cells past stride x height, all read in place and written back byte for
// byte.
TEST_F(WorldMapTest, MapIsKeptInItsStoredLayout)
{
    const struct { const char* what; int width, height, stride, shift, spare; } cases[] = {
        {"stride 64 at width 20", 20, 15, 64, 6, 0},
        {"spare cells", 20, 15, 32, 5, 7},
        {"stride 64 and spare cells", 20, 15, 64, 6, 3},
        {"width 1 in rows of 2", 1, 3, 2, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Chips 0-2 on the map; padding and spare cells hold numbers no chip
        // kind has, which nothing may tidy, as they are no cells of the map.
        const std::vector<int> cells = StoredCells(c.width, c.height, c.stride, c.spare, 9,
                                                   [](int x, int y) { return (x + 2 * y) % 3; });
        Image image;
        image.I(461).I(c.width).I(c.height).I(c.stride).I(c.shift).I(0).I(0).I(1).I(0).S("W").S("");
        image.I(3).Chip(40).Chip(41).Chip(42).I((int)cells.size());
        for (int cell : cells) image.I(cell);
        image.I(0).I(0);

        cWorldMap map;
        ASSERT_EQ(1, Load(&map, image, "world_kept.dat"));
        EXPECT_EQ(c.stride, map.m_nStride);
        EXPECT_EQ(c.shift, map.m_nShift);
        EXPECT_EQ(cells, std::vector<int>(map.m_MapChip.begin(), map.m_MapChip.end()));
        ASSERT_EQ(1, map.Save("world_kept_again.dat"));
        EXPECT_EQ(image.bytes, ReadAllBytes("world_kept_again.dat"));

        // Resizing lays the rows out by the rule again, from the stored rows:
        // every cell kept, the spare cells gone.
        const std::vector<int> kept = MapCells(map);
        map.Resize(c.width, c.height);
        EXPECT_EQ(WorldMapGridShift(c.width), map.m_nShift);
        EXPECT_EQ(map.m_nStride * c.height, map.m_MapChip.Count());
        EXPECT_EQ(kept, MapCells(map));
    }
}

TEST_F(WorldMapTest, EventCells)
{
    cWorldMap map;
    map.m_Event.push_back(StageEvent(1, 1, 1));
    map.m_Event.push_back(StageEvent(1, 1, 2));
    EXPECT_EQ(1, map.HasEventAt(1, 1));
    EXPECT_EQ(1, map.GetEventAt(1, 1)->m_Pages[0].m_nStageNo);
    cWorldEvent put = StageEvent(0, 0, 9);
    map.PutEvent(&put, 1, 1);
    EXPECT_EQ(1, put.m_nX);
    ASSERT_EQ(1, map.m_Event.Count());
    EXPECT_EQ(9, map.m_Event[0].m_Pages[0].m_nStageNo);
    EXPECT_EQ(1, map.RemoveEvent(&map.m_Event[0]));
    EXPECT_EQ(0, map.RemoveEventAt(1, 1));
}

TEST_F(WorldMapTest, FreeStageNumbers)
{
    cWorldMap map;
    map.m_Event.push_back(StageEvent(0, 0, 1));
    map.m_Event.push_back(StageEvent(1, 0, 2));
    map.m_Event.push_back(StageEvent(2, 0, 4));
    cWorldEvent road = StageEvent(3, 0, 3);
    road.m_Pages[0].m_eType = 1;  // roads hold no stage number
    map.m_Event.push_back(road);
    EXPECT_EQ(3, map.FindFreeStageNo(nullptr));

    map.m_Event.push_back(StageEvent(4, 0, 3));
    EXPECT_EQ(5, map.FindFreeStageNo(nullptr));
    EXPECT_EQ(3, map.FindFreeStageNo(&map.m_Event[4]));

    // Every stage page of the new event gets the same number.
    cWorldEvent added = StageEvent(5, 0, 0);
    added.m_Pages.Resize(3);
    added.m_Pages[1].m_eType = 2;
    added.m_Pages[1].m_nStageNo = 77;
    map.AssignStageNo(&added, nullptr);
    EXPECT_EQ(5, added.m_Pages[0].m_nStageNo);
    EXPECT_EQ(77, added.m_Pages[1].m_nStageNo);
    EXPECT_EQ(5, added.m_Pages[2].m_nStageNo);
}

TEST_F(WorldMapTest, NoFreeStageNumberGivesZero)
{
    cWorldMap map;
    cWorldEvent all = StageEvent(0, 0, 1);
    all.m_Pages.Resize(999);
    for (int n = 1; n <= 999; ++n) all.m_Pages[n - 1].m_nStageNo = n;
    map.m_Event.push_back(all);
    cWorldEvent added = StageEvent(1, 0, 0);
    map.AssignStageNo(&added, nullptr);
    EXPECT_EQ(0, added.m_Pages[0].m_nStageNo);
}

}  // namespace t_model_stage_worldmap_test
