// The database sheet's scale factors as the editor reads them at start-up
// from its settings file, damaged ones included, and as the real editor
// corrects and stores them.
#include <gtest/gtest.h>

#include <windows.h>

#include <prsht.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "editor/EditorApp.h"
#include "editor/framework/SheetScale.h"
#include "model/PropSheetSize.h"
#include "editor/resources/MainIds.h"
#include "model/ProjectPaths.h"
#include "tests/TestFiles.h"
#include "tests/editor/EditorProgram.h"
#include "tests/editor/WindowShot.h"
#include "tests/editor/database/SheetSizeRecord.h"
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

// The sheet's size record in the real editor: a stored scale that builds
// the sheet off is read at the start, corrected by the sheet with the
// environment it was measured in, and the next start reads the corrected
// scale, at which the sheet holds and the record stays as it is.
namespace t_editor_sheet_size_w32_test {

std::string ReportText() { return ReadAllText("Report_Editor.txt"); }

// The report, without carriage returns, once it holds the line of the scale
// read at the start, which comes after the main window (or after 5 s).
std::string ReportWithScale()
{
    std::string report;
    for (int i = 0; i < 100; ++i, Sleep(50)) {
        report = ReportText();
        report.erase(std::remove(report.begin(), report.end(), '\r'), report.end());
        if (report.find("\nSheet Rate") != std::string::npos) break;
    }
    return report;
}

int MeasuredSheets()
{
    const std::string report = ReportText();
    int count = 0;
    for (size_t at = report.find("DB Sheet Rate"); at != std::string::npos; at = report.find("DB Sheet Rate", at + 1))
        ++count;
    return count;
}

// The database sheet opened from the main window, once it has measured
// itself (and stored what it measured); null when it did not open.
HWND OpenDatabase(EditorRun& run, HWND main)
{
    const int measured = MeasuredSheets();
    PostMessageA(main, WM_COMMAND, ID_DATABASE, 0);
    HWND sheet = run.WaitForWindow("#32770", "データベースの設定");
    WaitUntil([&] { return !(sheet && MeasuredSheets() == measured); });
    Sleep(200);
    return sheet;
}

void CloseSheet(HWND sheet)
{
    PostMessageA(sheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
    WaitUntil([&] { return !IsWindow(sheet); });
    EXPECT_FALSE(IsWindow(sheet));
}

std::string RatesLine(double x, double y)
{
    char line[128] = "";
    std::snprintf(line, sizeof(line), "\nSheet Rate = (%f,%f)\n", x, y);
    return line;
}

TEST(SheetSize, TheEditorCorrectsAStoredScaleAndTheNextStartUsesIt)
{
    namespace fs = std::filesystem;
    ScopedWorkFolder folder("sheet_size_program");
    CopyDistributionWithProject(Q2_DIST_DIR);
    CreateDirectoryA("e_data", nullptr);
    cPropSheetSize off;
    off.m_dRateX = 1.3;
    off.m_dRateY = 0.8;
    ASSERT_TRUE(off.Save(SHEET_SIZE_FILE_PATH));
    const std::vector<uint8_t> stored = ReadAllBytes(SHEET_SIZE_FILE_PATH);

    cPropSheetSize corrected;
    {
        EditorRun run;
        ASSERT_TRUE(run.Start());
        HWND main = run.WaitForWindow("#32770", "Halvatorn2");
        ASSERT_TRUE(main != nullptr);
        const std::string report = ReportWithScale();
        EXPECT_NE(std::string::npos, report.find(RatesLine(1.3, 0.8))) << report;
        HWND sheet = OpenDatabase(run, main);
        ASSERT_TRUE(sheet != nullptr);
        // Written after the measure is reported, at the pace of the disk.
        EXPECT_TRUE(WaitUntil([&] { return ReadAllBytes(SHEET_SIZE_FILE_PATH) != stored; }));
        ASSERT_EQ(1, corrected.Load(SHEET_SIZE_FILE_PATH));
        EXPECT_NE(1.3, corrected.m_dRateX);
        EXPECT_NE(0.8, corrected.m_dRateY);
        ExpectMeasuredHere(corrected);
        SaveWindowShot(sheet, "program_sheet_corrected");
        CloseSheet(sheet);
        EXPECT_EQ(0, run.Quit());
    }
    EXPECT_EQ(std::string::npos, ReportText().find("Sheet Error"));

    EditorRun run;
    ASSERT_TRUE(run.Start());
    HWND main = run.WaitForWindow("#32770", "Halvatorn2");
    ASSERT_TRUE(main != nullptr);
    const std::string report = ReportWithScale();
    EXPECT_NE(std::string::npos, report.find(RatesLine(corrected.m_dRateX, corrected.m_dRateY))) << report;
    // Built at the read scale, the sheet holds: nothing is stored again.
    fs::remove("e_data/SheetSize.dat");
    HWND sheet = OpenDatabase(run, main);
    ASSERT_TRUE(sheet != nullptr);
    EXPECT_FALSE(fs::exists("e_data/SheetSize.dat"));
    EXPECT_EQ(std::string::npos, ReportText().find("Sheet Error"));
    CloseSheet(sheet);
    EXPECT_EQ(0, run.Quit());
}

}  // namespace t_editor_sheet_size_w32_test
