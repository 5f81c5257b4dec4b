// The database sheet's arithmetic: the size check with its correction, the
// element a page shows when it becomes current, and the renumbering Apply.
#include <gtest/gtest.h>

#include "editor/database/DbSheetRules.h"

TEST(SheetRules, ScaleIsAcceptedInsideTheBandAndCorrectedOutsideIt)
{
    // Sheets measured against pages that need 971 x 714.
    struct {
        int w, h;
        double factorX, factorY;
        int fits;
        double rateX, rateY, newX, newY;
    } cases[] = {
        {971, 714, 1.0, 1.0, 1, 1.0, 1.0, 1.0, 1.0},
        {980, 714, 1.0, 1.0, 1, 980 / 971.0, 1.0, 1.0, 1.0},
        // 2 % smaller is still in; a little less is not.
        {952, 700, 1.0, 1.0, 1, 952 / 971.0, 700 / 714.0, 1.0, 1.0},
        {951, 714, 1.0, 1.0, 0, 951 / 971.0, 1.0, 971 / 951.0, 1.0},
        // One side out corrects both: the other by its own small rate.
        {1014, 714, 1.0, 1.0, 0, 1014 / 971.0, 1.0, 971 / 1014.0, 1.0},
        {1014, 720, 1.25, 0.5, 0, 1014 / 971.0, 720 / 714.0, 1.25 * 971 / 1014.0, 0.5 * 714 / 720.0},
        // A side that measured nothing counts as fitting and keeps its factor.
        {0, 0, 1.0, 1.0, 1, 1.0, 1.0, 1.0, 1.0},
        {2000, 0, 1.0, 1.5, 0, 2000 / 971.0, 1.0, 971 / 2000.0, 1.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        double fx = c.factorX, fy = c.factorY, rx = 0, ry = 0;
        EXPECT_EQ(CheckSheetScale(c.w, c.h, 971, 714, &fx, &fy, &rx, &ry), c.fits);
        EXPECT_DOUBLE_EQ(rx, c.rateX);
        EXPECT_DOUBLE_EQ(ry, c.rateY);
        EXPECT_DOUBLE_EQ(fx, c.newX);
        EXPECT_DOUBLE_EQ(fy, c.newY);
    }
    // Nor does a side whose pages measured nothing.
    double fx = 1.5, fy = 0.5, rx = 0, ry = 0;
    EXPECT_EQ(CheckSheetScale(900, 700, 0, 0, &fx, &fy, &rx, &ry), 1);
    EXPECT_EQ(1.0, rx);
    EXPECT_EQ(1.0, ry);
    EXPECT_EQ(1.5, fx);
    EXPECT_EQ(0.5, fy);
}

TEST(SheetRules, RefreshTakesTheCurrentRowOrTheFirstShownElement)
{
    struct {
        int curRow, first, count, element;
    } cases[] = {
        {2, 0, 5, 2},   // a data row
        {2, 1, 5, 3},   // rows skip the reserved element
        {-1, 1, 5, 1},  // no current row
        {4, 1, 5, 1},   // the trailing row
        {5, 0, 5, 0},   // the trailing row of a list without a reserved element
        {0, 0, 0, -1},  // an empty list has nothing to show
        {-1, 1, 1, -1}, // only the reserved element
    };
    for (const auto& c : cases)
        EXPECT_EQ(RefreshElement(c.curRow, c.first, c.count), c.element)
            << c.curRow << " " << c.first << " " << c.count;
}

TEST(SheetRules, RenumberingGivesEachRecordItsPosition)
{
    struct Rec {
        int m_nNo;
        int m_nOther;
    };
    VECTOR_CLASS<Rec> records = {{7, 1}, {7, 2}, {0, 3}, {-4, 4}};
    RenumberRecords(records, &Rec::m_nNo);
    for (int i = 0; i < records.Count(); ++i) {
        EXPECT_EQ(records[(size_t)i].m_nNo, i);
        EXPECT_EQ(records[(size_t)i].m_nOther, i + 1);
    }
    VECTOR_CLASS<Rec> none;
    RenumberRecords(none, &Rec::m_nNo);
    EXPECT_TRUE(none.empty());
}
