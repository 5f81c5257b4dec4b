// The database sheet's scale factors as the editor reads them at start-up
// from its settings file, damaged ones included.
#include <gtest/gtest.h>

#include <windows.h>

#include <limits>

#include "editor/EditorApp.h"
#include "editor/framework/SheetScale.h"
#include "model/PropSheetSize.h"
#include "model/ProjectPaths.h"
#include "tests/model/WorkFolder.h"

TEST(SheetSize, FactorsNoSheetNeedsReadAsTheDefault)
{
    ScopedWorkFolder folder("sheet_size");
    CreateDirectoryA("e_data", nullptr);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double stored, read;
    } cases[] = {{1.25, 1.25}, {0.8, 0.8}, {0.25, 0.25}, {4.0, 4.0}, {nan, 1.0}, {0.0, 1.0},
                 {-1.0, 1.0},  {0.2, 1.0}, {4.5, 1.0},   {inf, 1.0}, {1e300, 1.0}};
    const double savedX = g_dSheetRateX, savedY = g_dSheetRateY;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        cPropSheetSize size;
        size.m_dRateX = c.stored;
        size.m_dRateY = 1.1;
        ASSERT_TRUE(size.Save(SHEET_SIZE_FILE_PATH));
        ReadSheetSize();
        EXPECT_EQ(c.read, g_dSheetRateX);
        EXPECT_EQ(1.1, g_dSheetRateY);
        size.m_dRateX = 1.1;
        size.m_dRateY = c.stored;
        ASSERT_TRUE(size.Save(SHEET_SIZE_FILE_PATH));
        ReadSheetSize();
        EXPECT_EQ(1.1, g_dSheetRateX);
        EXPECT_EQ(c.read, g_dSheetRateY);
    }
    g_dSheetRateX = savedX;
    g_dSheetRateY = savedY;
}
