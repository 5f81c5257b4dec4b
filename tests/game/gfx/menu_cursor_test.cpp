// Menu cursor moves over grids and scrolling lists, and the percentage dice.
#include <gtest/gtest.h>

#include <cstdlib>

#include "common/Cursor.h"
#include "game/gfx/GameHelpers.h"
#include "game/gfx/Input.h"

// Each case puts the top cursor record at cell (x, y) with both pixels at 77, moves it once and
// checks the wrapped cell and its pixels, placed from origin (100, 50) with 32 x 16 cells. For
// example, right from column 3 of 4 wraps to column 0, which gives nPixelX 100 and nPixelY 50 + 16
// x 1 = 66.
TEST(MenuCursorGrid, WrapsBothWaysAndPlacesThePixels)
{
    const struct {
        const char* name;
        int x, y;
        unsigned short dir;
        int columns, rows;
        int outX, outY;
    } cases[] = {
        {"right at the last column", 3, 1, DIR_RIGHT, 4, 3, 0, 1},
        {"left at the first column", 0, 1, DIR_LEFT, 4, 3, 3, 1},
        {"up and right together", 1, 1, DIR_UP | DIR_RIGHT, 4, 3, 2, 0},
        {"up at the top row", 2, 0, DIR_UP, 4, 3, 2, 2},
        {"down at the bottom row", 2, 2, DIR_DOWN, 4, 3, 2, 0},
        {"left wins over right", 2, 1, DIR_LEFT | DIR_RIGHT, 4, 3, 1, 1},
        {"no move", 2, 1, 0, 4, 3, 2, 1},
        {"no columns: nothing", 2, 1, DIR_RIGHT, 0, 3, 2, 1},
        {"no rows: nothing", 2, 1, DIR_DOWN, 4, 0, 2, 1},
        {"negative: nothing", 2, 1, DIR_DOWN, -1, 3, 2, 1},
    };
    for (const auto& c : cases) {
        CURSOR_CLASS cursor;
        cursor.m_lpTop->nX = c.x;
        cursor.m_lpTop->nY = c.y;
        // The 77 shows whether the pixels were written at all. A grid with zero or negative
        // columns or rows must leave both the cell and these pixels as they were.
        cursor.m_lpTop->nPixelX = cursor.m_lpTop->nPixelY = 77;
        cursor.MoveGrid(&c.dir, 100, 50, 32, 16, c.columns, c.rows);
        EXPECT_EQ(c.outX, cursor.m_lpTop->nX) << c.name;
        EXPECT_EQ(c.outY, cursor.m_lpTop->nY) << c.name;
        // Any grid with positive sizes places the pixels, even when no direction is set. The "no
        // move" case still expects 100 + 32 x 2 = 164.
        bool moved = c.columns > 0 && c.rows > 0;
        EXPECT_EQ(moved ? 100 + 32 * c.outX : 77, cursor.m_lpTop->nPixelX) << c.name;
        EXPECT_EQ(moved ? 50 + 16 * c.outY : 77, cursor.m_lpTop->nPixelY) << c.name;
    }
}

TEST(MenuCursorList, ScrollsPagesAndClamps)
{
    const struct {
        const char* name;
        int pos, first;
        unsigned short dir;
        int visible, count, pageJump;
        int outPos, outFirst;
    } cases[] = {
        {"down at the last visible line scrolls", 3, 0, DIR_DOWN, 4, 10, 0, 4, 1},
        {"down inside the view", 1, 0, DIR_DOWN, 4, 10, 0, 2, 0},
        {"up at the first visible line scrolls", 4, 4, DIR_UP, 4, 10, 0, 3, 3},
        {"up at the top stays", 0, 0, DIR_UP, 4, 10, 0, 0, 0},
        {"down at the bottom stays", 9, 6, DIR_DOWN, 4, 10, 0, 9, 6},
        {"page right on the last page", 7, 6, DIR_RIGHT, 4, 10, 1, 9, 6},
        {"page right", 1, 0, DIR_RIGHT, 4, 10, 1, 4, 3},
        {"page right near the end", 5, 4, DIR_RIGHT, 4, 10, 1, 8, 6},
        {"page left on the first page", 2, 0, DIR_LEFT, 4, 10, 1, 0, 0},
        {"page left", 5, 4, DIR_LEFT, 4, 10, 1, 2, 1},
        {"page left near the start", 3, 2, DIR_LEFT, 4, 10, 1, 0, 0},
        {"sideways without page jumps", 3, 2, DIR_LEFT, 4, 10, 0, 3, 2},
        {"fewer entries than lines", 2, 0, DIR_DOWN, 5, 3, 0, 2, 0},
        {"empty list", 0, 0, DIR_DOWN, 4, 0, 1, 0, 0},
    };
    for (const auto& c : cases) {
        for (int vertical = 0; vertical <= 1; ++vertical) {
            CURSOR_CLASS cursor;
            (vertical ? cursor.m_lpTop->nY : cursor.m_lpTop->nX) = c.pos;
            (vertical ? cursor.m_lpTop->nX : cursor.m_lpTop->nY) = 5;
            // MoveList updates the first visible line through this pointer, so the test keeps its
            // own copy for each run.
            int first = c.first;
            cursor.MoveList(&c.dir, vertical, &first, 40, 20, 300, c.visible, c.count, c.pageJump, nullptr);
            int pos = vertical ? cursor.m_lpTop->nY : cursor.m_lpTop->nX;
            EXPECT_EQ(c.outPos, pos) << c.name;
            EXPECT_EQ(c.outFirst, first) << c.name;
            EXPECT_EQ(5, vertical ? cursor.m_lpTop->nX : cursor.m_lpTop->nY) << c.name;
            // The moved axis's pixel depends only on the line's place in the view, position minus
            // first, at 20 a line from 40.
            EXPECT_EQ(40 + 20 * (c.outPos - c.outFirst), vertical ? cursor.m_lpTop->nPixelY : cursor.m_lpTop->nPixelX)
                << c.name;
            EXPECT_EQ(300, vertical ? cursor.m_lpTop->nPixelX : cursor.m_lpTop->nPixelY) << c.name;
        }
    }
}

TEST(MenuCursorList, MarkerShownOnlyAmongTheVisibleLines)
{
    const struct {
        int markerPos;
        int pixel;
    } cases[] = {{2, -9999}, {3, 40}, {6, 100}, {7, -9999}};
    for (const auto& c : cases) {
        CURSOR_CLASS cursor;
        cursor.m_lpTop->nY = 3;
        int first = 3;
        CURSOR_MEMORY marker;
        marker.nY = c.markerPos;
        // A direction of 0 leaves the cursor in place, so the call only positions the marker.
        const unsigned short none = 0;
        cursor.MoveList(&none, 1, &first, 40, 20, 300, 4, 10, 0, &marker);
        EXPECT_EQ(c.pixel, marker.nPixelY) << c.markerPos;
        EXPECT_EQ(300, marker.nPixelX) << c.markerPos;
    }
}

// PushPos adds a second record holding the given cell. ClearKeepPos drops back to one record and
// clears m_lpPrev, but keeps the top's cell and the pixel set after the push.
TEST(MenuCursorStack, PushPosAndClearKeepPos)
{
    CURSOR_CLASS cursor;
    cursor.m_lpTop->nX = 1;
    cursor.m_lpTop->nPixelX = 9;
    cursor.PushPos(4, 6);
    ASSERT_EQ(2, cursor.m_Memory.Count());
    EXPECT_EQ(4, cursor.m_lpTop->nX);
    EXPECT_EQ(6, cursor.m_lpTop->nY);
    EXPECT_EQ(0, cursor.m_lpTop->nPixelX);  // a fresh record, not a copy
    cursor.m_lpTop->nPixelY = 12;
    cursor.ClearKeepPos();
    ASSERT_EQ(1, cursor.m_Memory.Count());
    EXPECT_EQ(nullptr, cursor.m_lpPrev);
    EXPECT_EQ(4, cursor.m_lpTop->nX);
    EXPECT_EQ(6, cursor.m_lpTop->nY);
    EXPECT_EQ(12, cursor.m_lpTop->nPixelY);
}

// The fixed seed makes the run repeatable. Zero and negative chances never hit, and 100 or more
// always hit. Thirty percent over 1000 draws must land strictly between 200 and 400.
TEST(RandPercent, EdgesAlwaysDecide)
{
    std::srand(7);
    int hits = 0;
    for (int i = 0; i < 1000; ++i) {
        EXPECT_FALSE(RandPercent(0));
        EXPECT_FALSE(RandPercent(-5));
        EXPECT_TRUE(RandPercent(100));
        EXPECT_TRUE(RandPercent(250));
        hits += RandPercent(30) ? 1 : 0;
    }
    EXPECT_GT(hits, 200);
    EXPECT_LT(hits, 400);
}
