// The cursor stack: one record per menu level, never fewer than one.
#include <gtest/gtest.h>

#include "common/Cursor.h"
#include "common/MainWindow.h"

namespace t_common_Cursor_test {

void Set(CURSOR_MEMORY* m, int x, int y, int px, int py)
{
    m->nX = x;
    m->nY = y;
    m->nPixelX = px;
    m->nPixelY = py;
}

void ExpectAt(const CURSOR_MEMORY* m, int x, int y, int px, int py)
{
    ASSERT_NE(nullptr, m);
    EXPECT_EQ(x, m->nX);
    EXPECT_EQ(y, m->nY);
    EXPECT_EQ(px, m->nPixelX);
    EXPECT_EQ(py, m->nPixelY);
}

// The pointers must name the vector's own top and the record below it.
void ExpectConsistent(const CURSOR_CLASS& c)
{
    int n = c.m_Memory.Count();
    ASSERT_GE(n, 1);
    EXPECT_EQ(&c.m_Memory[(size_t)n - 1], c.m_lpTop);
    EXPECT_EQ(n >= 2 ? &c.m_Memory[(size_t)n - 2] : nullptr, c.m_lpPrev);
}

TEST(CursorStack, NeverLosesItsLastRecord)
{
    int closes = g_nMainWindowCloseRequests;
    CURSOR_CLASS c;
    Set(c.m_lpTop, 1, 2, 3, 4);
    for (int mode : {0, 1, 2}) c.Pop(mode);
    EXPECT_EQ(1, c.m_Memory.Count());
    ExpectAt(c.m_lpTop, 1, 2, 3, 4);
    ExpectConsistent(c);
    c.Clear();
    ExpectAt(c.m_lpTop, 0, 0, 0, 0);
    EXPECT_EQ(closes, g_nMainWindowCloseRequests);
}

TEST(CursorStack, PushAndPopModes)
{
    struct Case {
        int pushCopy;
        int popMode;
        int pushedX;     // the new level's column before it is changed
        int returnedX;   // the lower level's column after the pop
    } cases[] = {
        {1, 1, 5, 5},   // copied in, lower level keeps its own
        {0, 1, 0, 5},   // pushed as zeros
        {2, 1, 0, 5},   // only flag 1 copies
        {1, 0, 5, 0},   // returned-to level reset
        {1, 2, 5, 9},   // the left level's position carried down
        {1, 7, 5, 5},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.pushCopy * 10 + k.popMode);
        CURSOR_CLASS c;
        Set(c.m_lpTop, 5, 6, 50, 60);
        c.Push(k.pushCopy);
        ExpectConsistent(c);
        EXPECT_EQ(k.pushedX, c.m_lpTop->nX);
        ExpectAt(c.m_lpPrev, 5, 6, 50, 60);
        Set(c.m_lpTop, 9, 8, 90, 80);
        c.Pop(k.popMode);
        ExpectConsistent(c);
        EXPECT_EQ(1, c.m_Memory.Count());
        EXPECT_EQ(k.returnedX, c.m_lpTop->nX);
    }
}

TEST(CursorStack, PointersFollowTheRecordsWhenTheStackGrowsOrIsCopied)
{
    CURSOR_CLASS c;
    for (int i = 1; i <= 40; ++i) {
        c.Push(1);
        c.m_lpTop->nY = i;
        ExpectConsistent(c);
        EXPECT_EQ(i - 1, c.m_lpPrev->nY);
    }
    CURSOR_CLASS copy(c);
    ExpectConsistent(copy);
    CURSOR_CLASS assigned;
    assigned = c;
    ExpectConsistent(assigned);
    for (int i = 40; i >= 1; --i) {
        EXPECT_EQ(i, c.m_lpTop->nY);
        c.Pop(1);
        ExpectConsistent(c);
    }
}

TEST(CursorStack, MemoryCountsFromTheTop)
{
    CURSOR_CLASS c;
    Set(c.m_lpTop, 1, 0, 0, 0);
    c.Push(0);
    Set(c.m_lpTop, 2, 0, 0, 0);
    c.Push(0);
    Set(c.m_lpTop, 3, 0, 0, 0);
    const struct {
        int n;
        int x;  // 0: no record
    } cases[] = {{0, 3}, {1, 2}, {2, 1}, {3, 0}, {-1, 0}};
    for (const auto& t : cases) {
        CURSOR_MEMORY* m = c.GetMemory(t.n);
        if (t.x == 0) {
            EXPECT_EQ(nullptr, m) << t.n;
        } else {
            ASSERT_NE(nullptr, m) << t.n;
            EXPECT_EQ(t.x, m->nX) << t.n;
        }
    }
    EXPECT_EQ(c.m_lpTop, c.GetMemory(0));

    // A copy names its own records, the top and the one below it.
    CURSOR_CLASS copy;
    copy = c;
    ExpectConsistent(copy);
    EXPECT_EQ(2, copy.m_lpPrev->nX);
    EXPECT_EQ(3, copy.GetMemory(0)->nX);
}

}  // namespace t_common_Cursor_test
