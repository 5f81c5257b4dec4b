// Row strides of the two grids and resizing that keeps cells.
#include <gtest/gtest.h>

#include "model/Stage.h"
#include "model/StageGrid.h"
#include "model/WorldMap.h"

namespace t_model_stage_grid_test {

// Smallest power of two above (stage) or not below (world map) the width,
// counted independently of the halving rule.
int PowerAbove(int width)
{
    // Starts at 1 and doubles while not above the width: width 20 runs 1, 2, 4, 8, 16, 32 and
    // returns 32.
    int stride = 1;
    while (stride <= width) stride *= 2;
    return stride;
}

TEST(StageGrid, StageStrideIsAlwaysWiderThanTheWidth)
{
    // Each width from 1 to 64 must give a stride strictly above it, equal to 1 << shift, and a map
    // of stride x 3 cells.
    for (int width = 1; width <= 64; ++width) {
        cStage stage;
        stage.Resize(width, 3);
        SCOPED_TRACE(width);
        EXPECT_EQ(PowerAbove(width), stage.m_nStride);
        EXPECT_EQ(stage.m_nStride, 1 << stage.m_nShift);
        EXPECT_EQ(stage.m_nStride * 3, stage.m_MapChip.Count());
    }
    // Powers of two show where the rules part: width 32 gives 64 here, where the world map keeps
    // 32.
    const struct { int width, stride; } spot[] = {{1, 2}, {2, 4}, {3, 4}, {20, 32}, {31, 32}, {32, 64}, {63, 64}, {64, 128}};
    for (const auto& c : spot) {
        cStage stage;
        stage.Resize(c.width, 1);
        EXPECT_EQ(c.stride, stage.m_nStride) << c.width;
    }
}

TEST(StageGrid, WorldMapStrideIsTheNextPowerOfTwo)
{
    // Here the stride may equal the width: 32 stays 32, 33 goes to 64, 200 to 256.
    const struct { int width, stride, shift; } cases[] = {
        {1, 1, 0}, {2, 2, 1}, {3, 4, 2}, {20, 32, 5}, {32, 32, 5}, {33, 64, 6}, {200, 256, 8}};
    for (const auto& c : cases) {
        cWorldMap map;
        map.Resize(c.width, 2);
        SCOPED_TRACE(c.width);
        EXPECT_EQ(c.stride, map.m_nStride);
        EXPECT_EQ(c.shift, map.m_nShift);
        EXPECT_EQ(c.stride * 2, map.m_MapChip.Count());
    }
}

TEST(StageGrid, WidthZeroGivesStrideOneForStagesAndTwoForTheWorldMap)
{
    // Width 0: the stage rule gives shift 0 (stride 1), the world-map rule shift 1 (stride 2).
    EXPECT_EQ(0, StageGridShift(0));
    EXPECT_EQ(1, WorldMapGridShift(0));
}

TEST(StageGrid, StageResizeKeepsTheOverlapAndZeroesTheRest)
{
    cStage stage;
    // Fills the default 20 x 15 map (stride 32) with 1 + x + 100y, so each kept cell can be traced
    // back to its old place.
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 20; ++x) stage.m_MapChip.At(x + (y << stage.m_nShift)) = 1 + x + 100 * y;

    // Width 32 needs stride 64, so 64 x 10 = 640 cells; rows 10-14 are lost and columns 20 and up
    // read 0.
    stage.Resize(32, 10);
    ASSERT_EQ(64, stage.m_nStride);
    ASSERT_EQ(6, stage.m_nShift);
    ASSERT_EQ(640, stage.m_MapChip.Count());
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 64; ++x) {
            int expected = x < 20 ? 1 + x + 100 * y : 0;
            ASSERT_EQ(expected, stage.m_MapChip.At(x + (y << 6))) << x << "," << y;
        }

    // Shrinking back keeps what both sizes share.
    stage.Resize(8, 4);
    // Width 8 gives stride 16; columns 0-7 of rows 0-3 keep their values.
    ASSERT_EQ(16, stage.m_nStride);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 16; ++x)
            EXPECT_EQ(x < 8 ? 1 + x + 100 * y : 0, stage.m_MapChip.At(x + (y << 4)));
}

TEST(StageGrid, ResizingAnEmptyMapGivesZeros)
{
    cStage stage;
    stage.m_MapChip.clear();
    stage.Resize(5, 3);
    // Width 5 gives stride 8, so 8 x 3 = 24 cells, all zero since no old cells existed.
    ASSERT_EQ(24, stage.m_MapChip.Count());
    for (int chip : stage.m_MapChip) EXPECT_EQ(0, chip);
}

TEST(StageGrid, WorldMapResizeKeepsTheOverlap)
{
    cWorldMap map;
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 20; ++x) map.m_MapChip.At(x + (y << map.m_nShift)) = 1 + x + 100 * y;

    // Width 33 gives stride 64 and 64 x 20 cells; only the old 20 x 15 block holds values.
    map.Resize(33, 20);
    ASSERT_EQ(64, map.m_nStride);
    ASSERT_EQ(64 * 20, map.m_MapChip.Count());
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 64; ++x)
            ASSERT_EQ(x < 20 && y < 15 ? 1 + x + 100 * y : 0, map.m_MapChip.At(x + (y << 6))) << x << "," << y;

    // Width 32 keeps stride 32 on the world map, and the first two rows keep columns 0-19.
    map.Resize(32, 2);
    ASSERT_EQ(32, map.m_nStride);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 32; ++x) EXPECT_EQ(x < 20 ? 1 + x + 100 * y : 0, map.m_MapChip.At(x + (y << 5)));
}

}  // namespace t_model_stage_grid_test
