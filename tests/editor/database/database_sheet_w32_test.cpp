// The real database sheet over a copy of the template project (with the
// distribution's pictures), driven as the editor's loop drives it: its tabs,
// its size check, Apply and OK with the files they write, the world-chip
// page, and the common page pattern on a list with a reserved element.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/MesBox.h"
#include "common/Report.h"
#include "editor/EditorImages.h"
#include "editor/database/PropDatabase.h"
#include "model/DatabaseFiles.h"
#include "model/Globals.h"
#include "model/OptionLabels.h"
#include "model/ProjectLoad.h"
#include "model/ProjectPaths.h"
#include "model/PropSheetSize.h"
#include "model/WorldMap.h"
#include "tests/TestFiles.h"
#include "tests/editor/WindowShot.h"
#include "tests/editor/database/DbSheetFixture.h"
#include "tests/editor/database/DbTestIds.h"
#include "tests/editor/database/SheetSizeRecord.h"
#include "tests/editor/framework/RecordDialog.h"
#include "tests/model/WorkFolder.h"

namespace t_editor_database_database_sheet_w32_test {

namespace fs = std::filesystem;

const int kWorldChipTab = 15;

// The 17 files a Save writes.
const char* const kDatabaseFiles[] = {
    COMPATITYPE_FILE_PATH, PARTYVAL_FILE_PATH, CHARAANIM_FILE_PATH, EFFECTANIM_FILE_PATH, PICTURE_FILE_PATH,
    BACK_FILE_PATH,        SOUND_FILE_PATH,    BGM_FILE_PATH,       HELP_FILE_PATH,       CLASS_FILE_PATH,
    FRIEND_FILE_PATH,      ENEMY_FILE_PATH,    ARENA_FILE_PATH,     LAND_FILE_PATH,       SKILL_FILE_PATH,
    SYSTEM_FILE_PATH,      WORLDMAP_FILE_PATH,
};

class DatabaseSheetTest : public DbSheetFixture {
protected:
    HWND ShowWorldChips() { return ShowTab(kWorldChipTab); }

    static void SetChips(const std::vector<const char*>& names)
    {
        VECTOR_CLASS<cWorldChip>& chips = g_WorldMap.m_WorldChip;
        chips.Resize((int)names.size());
        for (int i = 0; i < chips.Count(); ++i) {
            chips[(size_t)i].m_nNo = 40 + i;
            chips[(size_t)i].m_strName = names[(size_t)i];
            chips[(size_t)i].m_strText = std::string("t") + names[(size_t)i];
        }
    }
    static cWorldMap SavedWorldMap()
    {
        cWorldMap saved;
        EXPECT_EQ(saved.Load(WORLDMAP_FILE_PATH), 1);
        return saved;
    }
};

TEST_F(DatabaseSheetTest, OpensTwentySixTabsOverTheHiddenWindowsAtOnce)
{
    DLG_TEST_OTHER other(&windows);
    other.Create(0, 1);
    ASSERT_TRUE(IsWindowVisible(other.m_hWnd));
    int boxes = MesBoxCount();
    Open();
    EXPECT_FALSE(IsWindowVisible(other.m_hWnd));
    EXPECT_FALSE(IsWindowEnabled(other.m_hWnd));

    char title[64] = "";
    GetWindowTextA(sheet->m_hSheet, title, sizeof(title));
    EXPECT_STREQ(title, "データベースの設定");
    const std::vector<std::string> expected = {
        "　　クラス　　", "　味方キャラ　", "　敵キャラ　", "　アリーナ　", "　　スキル　　", "相性タイプ",
        "　　地形　　",   "パーティー変数", "キャラアニメ", "エフェクトアニメ", "ピクチャー", "　バック　",
        "　効果音　",     "　BGM　",        "　ヘルプ　",   "ワールドチップ", "システム1",  "システム2",
        "システム3",      "システム4",      "システム5",    "システム6",      "システム7",  "システム8",
        "システム9",      "システム10"};
    HWND tabs = (HWND)SendMessageA(sheet->m_hSheet, PSM_GETTABCONTROL, 0, 0);
    ASSERT_EQ((int)SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0), 26);
    for (int i = 0; i < 26; ++i) {
        char text[64] = "";
        TCITEMA item = {};
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = sizeof(text);
        SendMessageA(tabs, TCM_GETITEMA, i, (LPARAM)&item);
        EXPECT_EQ(std::string(text), expected[(size_t)i]) << i;
    }
    EXPECT_NE(ReadAllText(g_szReportFileName).find("DB Sheet Rate = ("), std::string::npos);
    // The sheet fits its pages without a box.
    EXPECT_EQ(MesBoxCount(), boxes);
}

// The sheet measures the size Windows built it at from the scaled templates
// against the size its pages need: a scale that builds it far off is
// corrected and stored with the environment, and the next opening, built at
// the corrected scale, holds and leaves the record alone. The sheet shown is
// the same size each time: its pages decide it.
TEST_F(DatabaseSheetTest, AScaleThatBuildsTheSheetOffIsCorrectedAndStoredForTheNextOpening)
{
    const int boxes = MesBoxCount();
    g_dSheetRateX = 1.3;
    g_dSheetRateY = 0.8;
    Open();
    const SIZE built = sheet->m_BuiltPages, needed = sheet->m_FittedPages;
    RECT shown = {};
    GetClientRect(sheet->m_hSheet, &shown);
    Close();
    // Corrected toward the pages' size, side by side.
    EXPECT_NEAR(1.3 * needed.cx / built.cx, g_dSheetRateX, 1e-9);
    EXPECT_NEAR(0.8 * needed.cy / built.cy, g_dSheetRateY, 1e-9);
    cPropSheetSize stored;
    ASSERT_EQ(1, stored.Load(SHEET_SIZE_FILE_PATH));
    EXPECT_EQ(g_dSheetRateX, stored.m_dRateX);
    EXPECT_EQ(g_dSheetRateY, stored.m_dRateY);
    ExpectMeasuredHere(stored);

    fs::remove("e_data/SheetSize.dat");
    const double correctedX = g_dSheetRateX, correctedY = g_dSheetRateY;
    Open();
    const SIZE rebuilt = sheet->m_BuiltPages, again = sheet->m_FittedPages;
    RECT shownAgain = {};
    GetClientRect(sheet->m_hSheet, &shownAgain);
    Close();
    EXPECT_EQ(needed.cx, again.cx);
    EXPECT_EQ(needed.cy, again.cy);
    EXPECT_NEAR(1.0, rebuilt.cx / (double)again.cx, 0.02);
    EXPECT_NEAR(1.0, rebuilt.cy / (double)again.cy, 0.02);
    EXPECT_EQ(shown.right, shownAgain.right);
    EXPECT_EQ(shown.bottom, shownAgain.bottom);
    EXPECT_FALSE(fs::exists("e_data/SheetSize.dat"));
    EXPECT_EQ(correctedX, g_dSheetRateX);
    EXPECT_EQ(correctedY, g_dSheetRateY);
    // Neither opening failed: a correction is no error.
    EXPECT_EQ(std::string::npos, ReadAllText(g_szReportFileName).find("Sheet Error"));
    EXPECT_EQ(boxes, MesBoxCount());
}

// A work area that no font of the pages lets the sheet fit fails the
// opening with the report line and the box, and the sheet stays open.
TEST_F(DatabaseSheetTest, ASheetThatCannotFitTheWorkAreaIsReportedAndStaysOpen)
{
    RECT saved = {};
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &saved, 0));
    const struct {
        const char* name;
        RECT work;
        bool fails;
    } cases[] = {{"low", {0, 0, 1024, 240}, true}, {"narrow", {0, 0, 300, 768}, true}, {"whole", saved, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RECT work = c.work;
        ASSERT_TRUE(SystemParametersInfoA(SPI_SETWORKAREA, 0, &work, 0));
        const int boxes = MesBoxCount();
        const std::string before = ReadAllText(g_szReportFileName);
        Open();
        SystemParametersInfoA(SPI_SETWORKAREA, 0, &saved, 0);
        const std::string added = ReadAllText(g_szReportFileName).substr(before.size());
        EXPECT_EQ(c.fails, added.find("Sheet Error 1") != std::string::npos) << added;
        ASSERT_EQ(boxes + (c.fails ? 1 : 0), MesBoxCount());
        if (c.fails) {
            EXPECT_EQ("データベースウインドウのサイズ調整に失敗しました。\n"
                      "一旦データベースウインドウを閉じてから開き直すと改善される可能性があります。",
                      LastMesBoxText());
        }
        EXPECT_TRUE(IsWindowVisible(sheet->m_hSheet));
        if (c.fails) SaveWindowShot(sheet->m_hSheet, (std::string("sheet_unfitted_") + c.name).c_str());
        Close();
        EXPECT_EQ(nullptr, sheet);
    }
}

TEST_F(DatabaseSheetTest, ShowingEveryPageLeavesApplyOff)
{
    Open();
    EXPECT_FALSE(ApplyEnabled());
    for (int round = 0; round < 2; ++round)
        for (int tab = 0; tab < 26; ++tab) {
            HWND page = ShowTab(tab);
            ASSERT_NE(page, nullptr) << tab;
            SetFocus(GetNextDlgTabItem(page, nullptr, FALSE));
            Pump();
            EXPECT_FALSE(ApplyEnabled()) << "tab " << tab << " round " << round;
        }
}

TEST_F(DatabaseSheetTest, UneditedApplyWritesEveryFileAsItWasTwice)
{
    // The ally and enemy pages give their lists a first data record when they
    // have only the reserved one, as the template's have.
    g_FriendList.Resize(2);
    g_EnemyList.Resize(2);
    ASSERT_EQ(SaveListFile(&g_FriendList, FRIEND_FILE_PATH), 1);
    ASSERT_EQ(SaveListFile(&g_EnemyList, ENEMY_FILE_PATH), 1);
    std::vector<std::vector<uint8_t>> loaded;
    for (const char* path : kDatabaseFiles) loaded.push_back(ReadAllBytes(path));
    Open();
    for (int round = 0; round < 2; ++round) {
        // Gone first, so each one seen afterwards was written by the Apply.
        for (const char* path : kDatabaseFiles) fs::remove(HostPath(path));
        Apply();
        for (size_t i = 0; i < loaded.size(); ++i) {
            ASSERT_FALSE(loaded[i].empty());
            EXPECT_EQ(ReadAllBytes(kDatabaseFiles[i]), loaded[i]) << kDatabaseFiles[i] << " round " << round;
        }
    }
    EXPECT_EQ(sheet->m_lpWorldChip->m_bRefresh, 1);  // never shown: still pending
}

TEST_F(DatabaseSheetTest, APageNeverShownKeepsItsListAndIndexes)
{
    SetChips({"海", "山", "森"});
    Open();
    Apply();
    const cWorldMap saved = SavedWorldMap();
    ASSERT_EQ(saved.m_WorldChip.Count(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(saved.m_WorldChip[(size_t)i].m_nNo, 40 + i);
}

TEST_F(DatabaseSheetTest, WorldChipPageEditsPreviewsAndRenumbersOnApply)
{
    SetChips({"A", "B", "C", "D", "E"});
    Open();
    HWND page = ShowWorldChips();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(ListRows(GetDlgItem(page, IDC_WCHIP_LIST)),
              (std::vector<std::string>{"1 A", "2 B", "3 C", "4 D", "5 E", kTrail}));

    // Graphic 8 shows the first cell of the picture's second row.
    SelectRow(page, IDC_WCHIP_LIST, 1);
    SetDlgItemTextA(page, IDC_WCHIP_GRAPHIC, "8");
    Pump();
    EXPECT_EQ(sheet->m_lpWorldChip->m_Work[1].m_nGraphic, 8);
    const HDC preview = sheet->m_lpWorldChip->m_Pictures[0].m_Ctrl.m_BackSurface.m_hDC;
    const HDC chips = g_ImageSurfaces[WORLD_CHIP_IMAGE].m_hDC;
    for (POINT p : {POINT{3, 3}, POINT{16, 16}, POINT{28, 20}})
        EXPECT_EQ(GetPixel(preview, p.x, p.y), GetPixel(chips, p.x, 32 + p.y)) << p.x << "," << p.y;
    EXPECT_NE(GetPixel(chips, 16, 16), GetPixel(chips, 16, 48));  // the cells differ

    // With every page marked unchanged the Apply button is off; focus and a
    // row shown leave it off, an edit of the list turns it on again.
    SendMessageA(sheet->m_hSheet, PSM_UNCHANGED, (WPARAM)sheet->m_lpClass->m_hWnd, 0);
    SendMessageA(sheet->m_hSheet, PSM_UNCHANGED, (WPARAM)page, 0);
    EXPECT_FALSE(ApplyEnabled());
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_DB_NAME, EN_SETFOCUS), (LPARAM)GetDlgItem(page, IDC_DB_NAME));
    EXPECT_FALSE(ApplyEnabled());

    // The third chip cut out of the list.
    SelectRow(page, IDC_WCHIP_LIST, 2);
    EXPECT_FALSE(ApplyEnabled());
    SetFocus(GetDlgItem(page, IDC_WCHIP_LIST));
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(ID_ACCEL_CUT_1, 1), 0);
    EXPECT_TRUE(ApplyEnabled());
    EXPECT_EQ(ListRows(GetDlgItem(page, IDC_WCHIP_LIST)),
              (std::vector<std::string>{"1 A", "2 B", "3 D", "4 E", kTrail}));
    Apply();
    const cWorldMap saved = SavedWorldMap();
    ASSERT_EQ(saved.m_WorldChip.Count(), 4);
    const char* names[] = {"A", "B", "D", "E"};
    for (int i = 0; i < 4; ++i) {
        const cWorldChip& chip = saved.m_WorldChip[(size_t)i];
        EXPECT_EQ(chip.m_nNo, i);
        EXPECT_EQ(chip.m_strName, names[i]);
        EXPECT_EQ(chip.m_strText, std::string("t") + names[i]);  // never shown, kept
    }
    EXPECT_EQ(saved.m_WorldChip[1].m_nGraphic, 8);
}

// OK saves every file once. A file that cannot be written is reported and
// stays as it was, the others are written, and the sheet stays open for
// another try; once every file is written, OK closes the sheet and the
// other windows come back.
TEST_F(DatabaseSheetTest, OkSavesOnceAndClosesTheSheetOnceEveryFileIsWritten)
{
    DLG_TEST_OTHER other(&windows);
    other.Create(0, 1);
    const std::string blocker = HostPath("data\\database\\Class.dat.tmp");
    fs::create_directories(blocker);
    const std::vector<uint8_t> classBytes = ReadAllBytes(CLASS_FILE_PATH);
    const fs::file_time_type classWritten = fs::last_write_time(HostPath(CLASS_FILE_PATH));
    Open();
    ShowWorldChips();  // a second page with a window
    fs::remove(HostPath(FRIEND_FILE_PATH));
    const int boxes = MesBoxCount();
    SendMessageA(sheet->m_hSheet, PSM_PRESSBUTTON, PSBTN_OK, 0);
    Pump();

    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(IsWindowVisible(sheet->m_hSheet));
    EXPECT_EQ(g_nClosedNotices, 0);
    EXPECT_FALSE(IsWindowVisible(other.m_hWnd));
    ASSERT_EQ(MesBoxCount(), boxes + 1);
    EXPECT_EQ(LastMesBoxText(), "data\\database\\Class.dat の保存に失敗しました！");
    EXPECT_NE(ReadAllText(g_szReportFileName).find("data\\database\\Class.dat の保存に失敗しました！"),
              std::string::npos);
    EXPECT_EQ(ReadAllBytes(CLASS_FILE_PATH), classBytes);
    EXPECT_TRUE(fs::exists(HostPath(FRIEND_FILE_PATH)));

    fs::remove(blocker);
    SendMessageA(sheet->m_hSheet, PSM_PRESSBUTTON, PSBTN_OK, 0);
    Pump();
    EXPECT_EQ(sheet, nullptr);  // destroyed and deleted by the registry
    EXPECT_EQ(windows.m_SheetList.Count(), 0);
    EXPECT_EQ(g_nClosedNotices, 1);
    EXPECT_TRUE(IsWindowVisible(other.m_hWnd));
    EXPECT_TRUE(IsWindowEnabled(other.m_hWnd));
    EXPECT_EQ(MesBoxCount(), boxes + 1);
    EXPECT_NE(fs::last_write_time(HostPath(CLASS_FILE_PATH)), classWritten);
}

// The editor's other windows are hidden while the sheet is open, so after
// OK no further message may come for long: the click itself takes the sheet
// away.
TEST_F(DatabaseSheetTest, TheClickOnOkTakesTheSheetAwayAtOnce)
{
    Open();
    HWND ok = GetDlgItem(sheet->m_hSheet, IDOK);
    ASSERT_NE(ok, nullptr);
    PostMessageA(ok, BM_CLICK, 0, 0);
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, ok, BM_CLICK, BM_CLICK, PM_REMOVE));
    if (!windows.DispatchMessage(&msg)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    EXPECT_EQ(sheet, nullptr);
    EXPECT_EQ(g_nClosedNotices, 1);
}

TEST_F(DatabaseSheetTest, AnEditConfirmedWithOkIsThereWhenTheSheetOpensAgain)
{
    Open();
    HWND page = ShowWorldChips();
    SelectRow(page, IDC_WCHIP_LIST, 0);
    SetDlgItemTextA(page, IDC_DB_NAME, "草原");
    CheckDlgButton(page, IDC_WCHIP_NOMOVE, BST_CHECKED);
    Click(page, IDC_WCHIP_NOMOVE);
    SendMessageA(sheet->m_hSheet, PSM_PRESSBUTTON, PSBTN_OK, 0);
    Pump();
    ASSERT_EQ(sheet, nullptr);

    // The project as the editor reads it at its next start.
    ASSERT_EQ(LoadDatabase(LoadEditorImages), 1);
    Open();
    page = ShowWorldChips();
    EXPECT_EQ(ListRows(GetDlgItem(page, IDC_WCHIP_LIST))[0], "1 草原");
    EXPECT_EQ(IsDlgButtonChecked(page, IDC_WCHIP_NOMOVE), BST_CHECKED);
}

// ---- the common page pattern on a list whose element 0 is reserved ----

VECTOR_CLASS<cWorldChip> g_TestRecords;

class DLG_TESTDBPAGE : public DLG_DBLIST<DLG_TESTDBPAGE, cWorldChip> {
public:
    explicit DLG_TESTDBPAGE(cWindowList* windows) : DLG_DBLIST(IDD_TEST_DBPAGE, nullptr, WNDKIND_PAGE, windows)
    {
        BindMainList(&g_TestRecords, IDC_T_DBLIST, 1);
        m_EditStrs.Resize(1);
        m_EditStrs[0].m_Param.Set(IDC_DB_NAME, &m_Buffer.m_strName, 8, 1);
        m_Combos.Resize(1);
        m_Combos[0].m_Param.SetLabels(IDC_T_DBCOMBO, &m_Buffer.m_nGraphic, g_BgmSceneLabels, 0);
        m_Buttons.Resize(1);
        m_Buttons[0].m_nID = IDC_DB_COUNT;
    }
    void Apply() { ApplyRenumbering(&cWorldChip::m_nNo); }
};

class TEST_DBSHEET : public PROP_CLASS {
public:
    TEST_DBSHEET(cWindowList* windows, TEST_DBSHEET** holder) : PROP_CLASS(1, nullptr, windows)
    {
        m_lpSelf = this;
        windows->AddSheet(this, holder);
    }
};

std::string g_strPromptShown;
const char* g_szPromptAnswer = "";

void CALLBACK AnswerPrompt(HWND, UINT, UINT_PTR id, DWORD)
{
    if (!DLG_INPUT::s_lpInstance || !DLG_INPUT::s_lpInstance->m_hWnd) return;
    KillTimer(nullptr, id);
    HWND prompt = DLG_INPUT::s_lpInstance->m_hWnd;
    char text[32] = "";
    GetDlgItemTextA(prompt, IDC_INPUT_EDIT, text, sizeof(text));
    g_strPromptShown = text;
    SetDlgItemTextA(prompt, IDC_INPUT_EDIT, g_szPromptAnswer);
    SendMessageA(prompt, WM_COMMAND, MAKEWPARAM(IDC_OK, BN_CLICKED), 0);
}

TEST(DatabasePagePattern, CountLeavesOutTheReservedElementAndApplyStoresTheRenumberedList)
{
    EnsureCommonControls();
    g_TestRecords.Resize(4);
    const char* names[] = {"予約", "一", "二", "三"};
    for (int i = 0; i < 4; ++i) {
        g_TestRecords[(size_t)i].m_strName = names[i];
        g_TestRecords[(size_t)i].m_nNo = 9;
        g_TestRecords[(size_t)i].m_nGraphic = 2;
    }
    g_TestRecords[1].m_nGraphic = 7;  // names no entry of the combo's table
    cWindowList windows;
    DLG_TESTDBPAGE page(&windows);
    TEST_DBSHEET* sheet = nullptr;
    sheet = new TEST_DBSHEET(&windows, &sheet);
    sheet->m_Pages = {&page};
    sheet->Create();
    ASSERT_NE(page.m_hWnd, nullptr);
    HWND list = GetDlgItem(page.m_hWnd, IDC_T_DBLIST);
    EXPECT_EQ(ListRows(list), (std::vector<std::string>{"1 一", "2 二", "3 三", kTrail}));
    EXPECT_EQ(page.m_Buffer.m_strName, "一");

    // Storing the controls after an edit leaves a number that the combo
    // could not show as it was.
    EXPECT_EQ(SendMessageA(GetDlgItem(page.m_hWnd, IDC_T_DBCOMBO), CB_GETCURSEL, 0, 0), CB_ERR);
    SetDlgItemTextA(page.m_hWnd, IDC_DB_NAME, "壱");
    EXPECT_EQ(page.m_Work[1].m_strName, "壱");
    EXPECT_EQ(page.m_Work[1].m_nGraphic, 7);

    g_szPromptAnswer = "1";
    UINT_PTR timer = SetTimer(nullptr, 0, 50, AnswerPrompt);
    Click(page.m_hWnd, IDC_DB_COUNT);
    KillTimer(nullptr, timer);
    EXPECT_EQ(g_strPromptShown, "3");
    EXPECT_EQ(ListRows(list), (std::vector<std::string>{"1 壱", kTrail}));
    EXPECT_EQ(page.m_Work.Count(), 2);
    EXPECT_EQ(g_TestRecords.Count(), 4);  // the working copy only, until Apply

    page.Apply();
    ASSERT_EQ(g_TestRecords.Count(), 2);
    EXPECT_EQ(g_TestRecords[0].m_strName, "予約");
    EXPECT_EQ(g_TestRecords[0].m_nNo, 0);
    EXPECT_EQ(g_TestRecords[1].m_nNo, 1);
    EXPECT_EQ(g_TestRecords[1].m_nGraphic, 7);

    // With the trailing row current, the page shows the first shown element.
    SelectRow(page.m_hWnd, IDC_T_DBLIST, 1);
    page.m_Buffer.m_strName = "x";
    page.RefreshPage();
    EXPECT_EQ(page.m_Buffer.m_strName, "壱");

    sheet->Destroy();
    DeleteAndNull(&sheet);
    PumpMessages();
}

}  // namespace t_editor_database_database_sheet_w32_test
