// Where blits land and in which order batches draw them, without a device:
// clipping, mirrored alias cells, glyph cells, batch priorities, runs and
// the stack of open batches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/gfx/DDClip.h"
#include "game/gfx/DrawBatch.h"

namespace t_game_gfx_batch_test {

// One row of the clipping table: the mode flag passed to ClipBlitRect, the blit before clipping,
// whether anything is left to draw, and the rectangle expected after clipping when it is.
struct ClipCase {
    const char* name;
    int direct3D;
    BLIT_RECT in;
    bool drawn;
    BLIT_RECT out;
};

// Rectangles are given as x, y, w, h, then sx, sy, sw, sh. For example, "x -8" cuts 8 columns off
// both sides: x becomes 0 and w 24, while sx moves to 8 and sw to 24.
TEST(ClipBlit, Table)
{
    // A 32 x 32 source onto a 640 x 480 destination.
    const ClipCase cases[] = {
        {"inside", 1, {10, 20, 32, 32, 0, 0, 32, 32}, true, {10, 20, 32, 32, 0, 0, 32, 32}},
        {"x -8 draws the right 24 columns at 0", 1, {-8, 0, 32, 32, 0, 0, 32, 32}, true, {0, 0, 24, 32, 8, 0, 24, 32}},
        {"sx -8 draws columns 0-23 at x", 1, {10, 0, 32, 32, -8, 0, 32, 32}, true, {10, 0, 24, 32, 0, 0, 24, 32}},
        {"past the right edge", 0, {620, 470, 32, 32, 0, 0, 32, 32}, true, {620, 470, 20, 10, 0, 0, 20, 10}},
        {"past both edges", 0, {-8, 0, 700, 32, 0, 0, 700, 32}, true, {0, 0, 640, 32, 8, 0, 640, 32}},
        {"w 0", 1, {0, 0, 0, 32, 0, 0, 0, 32}, false, {}},
        {"sw 0", 1, {0, 0, 32, 32, 0, 0, 0, 32}, false, {}},
        {"wholly outside", 0, {640, 0, 32, 32, 0, 0, 32, 32}, false, {}},
        {"mirrored keeps its sign", 1, {0, 0, 32, 32, 32, 0, -32, 32}, true, {0, 0, 32, 32, 32, 0, -32, 32}},
        {"mirrored source cut to the picture", 1, {0, 0, 32, 32, 40, 0, -32, 32}, true, {0, 0, 24, 32, 32, 0, -24, 32}},
        {"scaled source cut, card clips the rest", 1, {-10, 0, 64, 64, 16, 0, 32, 32}, true,
         {-10, 0, 32, 64, 16, 0, 16, 32}},
        {"scaled cut by the destination (DirectDraw)", 0, {-16, 0, 64, 64, 0, 0, 32, 32}, true,
         {0, 0, 48, 64, 8, 0, 24, 32}},
        {"scaled cut at the right (DirectDraw)", 0, {600, 0, 64, 64, 0, 0, 32, 32}, true,
         {600, 0, 40, 64, 0, 0, 20, 32}},
        // Half the source lies outside the picture: one column scaled by
        // half is none, and what is left of x = 0 cannot be cut from it.
        {"scaled to nothing left of 0 (DirectDraw)", 0, {-4, 0, 1, 32, 16, 0, 32, 32}, false, {}},
        {"scaled, far left of 0 (DirectDraw)", 0, {-2000000000, 0, 1, 32, 0, 0, 32, 32}, false, {}},
        {"scaled, hidden exactly (DirectDraw)", 0, {-64, 0, 64, 64, 0, 0, 32, 32}, false, {}},
        {"scaled, far right (DirectDraw)", 0, {2147483600, 0, 64, 64, 0, 0, 32, 32}, false, {}},
    };
    for (const ClipCase& c : cases) {
        SCOPED_TRACE(c.name);
        BLIT_RECT r = c.in;
        // Every case has a 32 x 32 source, except the 700-wide one. ASSERT ends the table at the
        // first wrong drawn flag, because the rectangle checks after it would mean nothing.
        ASSERT_EQ(c.drawn, ClipBlitRect(&r, 640, 480, c.in.w == 700 ? 700 : 32, 32, c.direct3D));
        if (!c.drawn) continue;
        EXPECT_EQ(c.out.x, r.x);
        EXPECT_EQ(c.out.y, r.y);
        EXPECT_EQ(c.out.w, r.w);
        EXPECT_EQ(c.out.h, r.h);
        EXPECT_EQ(c.out.sx, r.sx);
        EXPECT_EQ(c.out.sy, r.sy);
        EXPECT_EQ(c.out.sw, r.sw);
        EXPECT_EQ(c.out.sh, r.sh);
    }
}

// The alias's mirror width makes each 32-column span of the source a cell that is read backwards.
TEST(MirrorSource, CellsOfAnAlias)
{
    SD alias;
    alias.nMirrorWidth = 32;
    const struct {
        int sx, sw, expectedSx, expectedSw;
    } cases[] = {
        {32, 32, 64, -32},  // a whole cell: the same cell, read backwards
        {40, 8, 56, -8},    // part of a cell: its mirrored place in the cell
        {0, 64, 0, 64},     // wider than a cell: as it is
    };
    for (const auto& c : cases) {
        int sx = c.sx, sy = 5, sw = c.sw, sh = 10;
        DDMirrorSource(&alias, &sx, &sy, &sw, &sh);
        EXPECT_EQ(c.expectedSx, sx) << c.sx << "," << c.sw;
        EXPECT_EQ(c.expectedSw, sw) << c.sx << "," << c.sw;
        // Mirroring touches only the horizontal source fields. sy and sh come back unchanged.
        EXPECT_EQ(5, sy);
        EXPECT_EQ(10, sh);
    }
}

// Each byte is mapped to a row and column of the glyph sheet. For plain 'A' (0x41), these are its
// two hex digits, 4 and 1. The other expected cells are taken as given.
TEST(BitmapGlyphs, RowsAndColumns)
{
    const struct {
        unsigned char c;
        int row, column;
    } cases[] = {{'A', 4, 1}, {0xB1, 1, 1}, {0xC1, 8, 1}, {0xA6, 0, 6}, {0xBF, 1, 15}, {0xDD, 9, 13}, {0xDE, 13, 14}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.row, BitmapGlyphRow(c.c)) << (int)c.c;
        EXPECT_EQ(c.column, BitmapGlyphColumn(c.c)) << (int)c.c;
    }
}

// Five quads are compared without a device. Every quad has the same target, size, colours and
// default stage, so only the source and sx tell them apart.
class BatchOrder : public ::testing::Test {
protected:
    SD a, b, c, d, target;
    DRAW_BATCH batch;

    void Queue(SD* src, int sx = 0)
    {
        batch.Queue(BATCH_QUAD(0, 0, &target, src, 0, 0, 8, 8, sx, 0, 8, 8, 1, 0xFFFFFFFF, 0xFFFFFFFF,
                               kDefaultStageState, 0, 0));
    }
    std::string Order()
    {
        std::string order;
        for (const BATCH_QUAD& q : batch.Quads)
            order += q.lpSrc == &a ? 'A' : q.lpSrc == &b ? 'B' : q.lpSrc == &c ? 'C' : 'D';
        return order;
    }
    std::vector<size_t> Runs()
    {
        std::vector<size_t> runs;
        // RunEnd(i) is one past the last quad that shares quad i's state. Stepping from run end to
        // run end lists each run's length.
        for (size_t i = 0; i < batch.Quads.size(); i = batch.RunEnd(i)) runs.push_back(batch.RunEnd(i) - i);
        return runs;
    }
};

// Sorting puts textures in the order they were first used: A, then B, then C. Equal neighbours
// then merge, giving runs of 2, 2 and 1.
TEST_F(BatchOrder, SortedBatchGroupsTexturesInFirstUseOrder)
{
    batch.bSorted = 1;
    for (SD* s : {&a, &b, &a, &c, &b}) Queue(s);
    batch.Sort();
    EXPECT_EQ("AABBC", Order());
    EXPECT_EQ((std::vector<size_t>{2, 2, 1}), Runs());
}

TEST_F(BatchOrder, UnsortedBatchKeepsQueueOrder)
{
    for (SD* s : {&a, &b, &a, &c, &b}) Queue(s);
    EXPECT_EQ("ABACB", Order());
    // Without sorting, no neighbours share a source, so each quad is its own run.
    EXPECT_EQ((std::vector<size_t>{1, 1, 1, 1, 1}), Runs());
}

// Each new group's priority is one more kBatchGroupStep. d is registered first, so its quads draw
// before c's. Plain a and b draw before both groups.
TEST_F(BatchOrder, RegisteredGroupsDrawAfterPlainQuadsInRegistrationOrder)
{
    batch.bSorted = 1;
    EXPECT_EQ(kBatchGroupStep, batch.FindOrAddGroup(&d, 0, 0, 0)->nPriority);
    EXPECT_EQ(2 * kBatchGroupStep, batch.FindOrAddGroup(&c, 0, 0, 0)->nPriority);
    EXPECT_EQ(batch.FindOrAddGroup(&d, 0, 0, 0), &batch.Groups[0]);  // found again, not added
    for (SD* s : {&c, &d, &a, &b, &d}) Queue(s);
    batch.Sort();
    EXPECT_EQ("ABDDC", Order());
}

// A positional group also keys on the source position. The same surface therefore gets one group
// for sx 8 and another for sx 0.
TEST_F(BatchOrder, PositionalGroupsTellSourcePositionsApart)
{
    batch.bSorted = 1;
    batch.FindOrAddGroup(&a, 1, 8, 0);
    batch.FindOrAddGroup(&a, 1, 0, 0);
    EXPECT_EQ(2, batch.Groups.Count());
    Queue(&a, 0);
    Queue(&b);
    Queue(&a, 8);
    Queue(&a, 0);
    batch.Sort();
    EXPECT_EQ(&b, batch.Quads[0].lpSrc);  // the plain quad first
    EXPECT_EQ(8, batch.Quads[1].sx);  // the group registered first
    EXPECT_EQ(1, batch.Quads[1].bPositional);
    EXPECT_EQ(0, batch.Quads[2].sx);
    EXPECT_EQ(0, batch.Quads[3].sx);
}

// From one run of two identical quads, each copy changes one more thing: the colour, then the
// flags, then the stage's alpha op, then the target. Each change starts a new run.
TEST_F(BatchOrder, RunsSplitOnEveryState)
{
    Queue(&a);
    Queue(&a);
    batch.Quads.push_back(batch.Quads.back());
    batch.Quads.back().dwColor = 0x80FFFFFF;
    batch.Quads.push_back(batch.Quads.back());
    batch.Quads.back().nFlags = 0;
    batch.Quads.push_back(batch.Quads.back());
    batch.Quads.back().Stage.dwAlphaOp = 1;
    batch.Quads.push_back(batch.Quads.back());
    batch.Quads.back().lpDst = &c;
    EXPECT_EQ((std::vector<size_t>{2, 1, 1, 1, 1}), Runs());
}

// Openings beyond kMaxOpenBatches are not pushed; they are only counted in g_nIgnoredBatches. Here
// the first push passes true and the rest pass false.
TEST(BatchStack, AtMostAHundredOpenAndIgnoredOnesCloseIgnored)
{
    for (int i = 0; i < kMaxOpenBatches + 2; ++i) PushDrawBatch(i == 0);
    EXPECT_EQ(kMaxOpenBatches, g_BatchStack.Count());
    EXPECT_EQ(2, g_nIgnoredBatches);
    DRAW_BATCH* innermost = g_lpCurrentBatch;
    // The two closings that match the ignored openings leave the batch open.
    EXPECT_EQ(nullptr, BatchToClose());
    EXPECT_EQ(nullptr, BatchToClose());
    // BatchToClose does not pop, so all kMaxOpenBatches pops below are still needed to empty the
    // stack.
    EXPECT_EQ(innermost, BatchToClose());
    for (int i = 0; i < kMaxOpenBatches; ++i) PopDrawBatch();
    EXPECT_EQ(nullptr, g_lpCurrentBatch);
    EXPECT_EQ(nullptr, BatchToClose());
    PopDrawBatch();  // nothing open: nothing happens
    EXPECT_EQ(0, g_BatchStack.Count());
}

// Runs of fills break on a change of surface. The rects a, a, b, a give runs ending at 2, 3 and 4.
TEST(FillBatch, RunsOfOneSurface)
{
    SD a, b;
    FILL_BATCH fills;
    for (SD* s : {&a, &a, &b, &a}) fills.Rects.push_back({s, 0, 0, 1, 1, 0});
    EXPECT_EQ(2u, fills.RunEnd(0));
    EXPECT_EQ(3u, fills.RunEnd(2));
    EXPECT_EQ(4u, fills.RunEnd(3));
    // Clear(0) keeps the collected rects, while Clear(1) empties them.
    fills.Clear(0);
    EXPECT_EQ(4, fills.Rects.Count());
    fills.Clear(1);
    EXPECT_EQ(0, fills.Rects.Count());
}

}  // namespace t_game_gfx_batch_test
