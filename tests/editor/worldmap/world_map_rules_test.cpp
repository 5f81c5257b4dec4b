// The world-map editor's cell arithmetic on a small map: the pen's chip
// brush at the map's edges, the picked rectangle, the stage-number position
// and the chip palette's layout and picking.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "editor/worldmap/WorldMapRules.h"
#include "tests/TestFiles.h"
#include "tests/model/StoredLayout.h"

namespace t_editor_worldmap_world_map_rules_test {

int g_Brush[WORLD_BRUSH_ROWS][WORLD_BRUSH_COLUMNS];

class WorldMapRules : public ::testing::Test {
protected:
    cWorldMap m_Map;

    void SetUp() override
    {
        m_Map.SetDefaults();
        m_Map.m_WorldChip.Resize(4);
        m_Map.Resize(5, 4);
        m_Map.ClearMapChips();
        for (auto& row : g_Brush)
            for (int& cell : row) cell = 0;
    }
    int Cell(int x, int y) { return m_Map.m_MapChip.At(x + (y << m_Map.m_nShift)); }
    // The cells that hold a non-zero chip, row by row.
    std::vector<int> Painted()
    {
        std::vector<int> cells;
        for (int y = 0; y < m_Map.m_nHeight; ++y)
            for (int x = 0; x < m_Map.m_nWidth; ++x)
                if (Cell(x, y)) cells.push_back(y * 10 + x);
        return cells;
    }
};

TEST_F(WorldMapRules, ThePenPaintsOnlyKnownChipsInsideTheMap)
{
    // A 3 x 2 brush of chip 2, with one cell past the chip count.
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j) g_Brush[i][j] = 2;
    g_Brush[1][1] = 4;
    struct Case {
        const char* what;
        int x, y;
        std::vector<int> cells;  // y * 10 + x
        int written;
    } cases[] = {
        {"inside", 1, 1, {11, 12, 13, 21, 23}, 5},
        {"over the right and bottom edges", 3, 3, {33, 34}, 2},
        {"on the last cell", 4, 3, {34}, 1},
        {"right of the map", 5, 0, {}, 0},
        {"below the map", 0, 4, {}, 0},
        {"far outside", 40, 30, {}, 0},
    };
    for (const Case& c : cases) {
        m_Map.ClearMapChips();
        EXPECT_EQ(c.written, PaintChipBrush(m_Map, g_Brush, 3, 2, c.x, c.y)) << c.what;
        EXPECT_EQ(c.cells, Painted()) << c.what;
    }
}

TEST_F(WorldMapRules, APickedRectangleIsTheSameFromEitherCorner)
{
    const int corners[4][4] = {{1, 1, 3, 2}, {3, 2, 1, 1}, {3, 1, 1, 2}, {1, 2, 3, 1}};
    for (const auto& c : corners) {
        const cCellRect rect = PickRect(c[0], c[1], c[2], c[3]);
        EXPECT_EQ(1, rect.x);
        EXPECT_EQ(1, rect.y);
        EXPECT_EQ(3, rect.w);
        EXPECT_EQ(2, rect.h);
    }
}

TEST_F(WorldMapRules, PickingPastTheMapCopiesOnlyTheCellsInside)
{
    m_Map.m_MapChip.At(4 + (3 << m_Map.m_nShift)) = 3;
    g_Brush[0][1] = 9;  // over the edge: kept
    int w = 0, h = 0;
    PickChipBrush(m_Map, PickRect(6, 4, 4, 3), g_Brush, &w, &h);
    EXPECT_EQ(3, w);
    EXPECT_EQ(2, h);
    EXPECT_EQ(3, g_Brush[0][0]);
    EXPECT_EQ(9, g_Brush[0][1]);
    // A rectangle dragged wider than the brush is cut to it.
    PickChipBrush(m_Map, PickRect(0, 0, 230, 170), g_Brush, &w, &h);
    EXPECT_EQ(WORLD_BRUSH_COLUMNS, w);
    EXPECT_EQ(WORLD_BRUSH_ROWS, h);
}

TEST_F(WorldMapRules, StageNumbersSitByTheirDigitCount)
{
    const int px = 47;
    const int cases[][2] = {{5, px + 4}, {12, px}, {123, px - 8}};
    for (const auto& c : cases) EXPECT_EQ(c[1], StageNoTextX(px, c[0])) << c[0];
}

TEST_F(WorldMapRules, TheChipPaletteFitsItsRowsAndPicksByRowAndColumn)
{
    const int rows[][3] = {
        // chips, rows, tallest client with 1000 pixels available
        {1, 1, 32}, {8, 1, 32}, {9, 2, 64}, {16, 2, 64}, {17, 3, 96}, {256, 32, 1000},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(r[1], ChipPaletteRows(r[0])) << r[0];
        EXPECT_EQ(r[2], ChipPaletteMaxHeight(r[0], 1000)) << r[0];
    }
    // Scrolled down two rows, the top-left cell is chip 16.
    EXPECT_EQ(16, ChipAtPoint(5, 5, 2));
    EXPECT_EQ(16 + 8 + 3, ChipAtPoint(3 * 32 + 31, 32, 2));
}

// A world map as a file may store it: 20 cells wide in rows of 64, with
// spare cells. The brush is picked and painted through the stored shift,
// undo brings the cells back, and the map saves back as it was read.
TEST_F(WorldMapRules, BrushAndUndoWorkThroughTheStoredLayout)
{
    cWorldMap stored;
    stored.m_WorldChip.Resize(4);
    RelayAsStored(&stored, 6, 5, 7);  // 20 x 15 in rows of 64
    const auto at = [](int x, int y) { return x + (y << 6); };
    const int corner[2][2] = {{1, 2}, {3, 1}};  // the cells (18, 0)-(19, 1)
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) stored.m_MapChip.At(at(18 + j, i)) = corner[i][j];
    ASSERT_EQ(1, stored.Save("stored_world.dat"));

    cWorldMap map;
    ASSERT_EQ(1, map.Load("stored_world.dat"));
    ASSERT_EQ(6, map.m_nShift);
    int w = 0, h = 0;
    PickChipBrush(map, PickRect(19, 1, 18, 0), g_Brush, &w, &h);
    std::unique_ptr<cWorldMapEditState> state(new cWorldMapEditState());
    state->PushHistory(state->m_UndoMap, state->m_UndoEvent, map.m_MapChip, map.m_Event);
    EXPECT_EQ(4, PaintChipBrush(map, g_Brush, w, h, 0, 13));

    cWorldMap expected(stored);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) expected.m_MapChip.At(at(j, 13 + i)) = corner[i][j];
    ASSERT_EQ(1, expected.Save("expected_world.dat"));
    ASSERT_EQ(1, map.Save("painted_world.dat"));
    EXPECT_EQ(ReadAllBytes("expected_world.dat"), ReadAllBytes("painted_world.dat"));

    state->Undo(map.m_MapChip, map.m_Event);
    ASSERT_EQ(1, map.Save("undone_world.dat"));
    EXPECT_EQ(ReadAllBytes("stored_world.dat"), ReadAllBytes("undone_world.dat"));
}

}  // namespace t_editor_worldmap_world_map_rules_test
