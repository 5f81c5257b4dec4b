// The layout of the editor's sheets and dialogs as an author sees it.
// Every property sheet and every dialog on the screens an author has, a
// taskbar taking the bottom 40 lines: at its first opening it lies inside
// the work area, and each of its controls inside its page or dialog. The
// sheets are the real ones over the template project, each page showing
// each field whole as the editor fills it: no control lies over another
// (but a frame around it, clear of its edge and caption), every label's
// text fits its control and every combo box its widest item. The dialogs
// are all the editor's templates, each opened hidden at an owner in the
// work area's bottom right corner, where a placement that forgets the
// taskbar shows, and those that caption or lay out their controls as they
// open (the action chooser, a position group's cells) also as the editor
// opens them; their fields are measured as the editor fills them by the
// dialogs' own program beside this one. And in every template each label's
// text fits its control.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "editor/database/DlgDbSkill.h"
#include "editor/eventact/DlgEventAct.h"
#include "editor/framework/SheetScale.h"
#include "editor/resources/EventActIds.h"
#include "editor/stage/DlgGroupPosSet.h"
#include "tests/editor/WindowShot.h"
#include "tests/editor/database/DbSheetFixture.h"
#include "tests/editor/layout/FieldChecks.h"

namespace t_editor_layout_layout_w32_test {

using namespace layout_checks;

// IDD_GROUPPOS_SET: the stage's ids header names one of the database's ids
// again, so it is not included beside them.
const int kGroupPosSet = 147;
const int kClassTab = 0;
const int kSkillTab = 4;

// Any template of the editor, opened with no code of its own.
class DLG_ANY : public DLG_BASE<DLG_ANY> {
public:
    DLG_ANY(int id, DLG_CLASS* parent, cWindowList* windows) : DLG_BASE(id, parent, WNDKIND_DIALOG, windows) {}
};

// The window the dialogs are opened at.
class DLG_OWNER : public DLG_BASE<DLG_OWNER> {
public:
    explicit DLG_OWNER(cWindowList* windows) : DLG_BASE(IDD_INPUT, nullptr, WNDKIND_DIALOG, windows) {}
};

// A screen an author has, and the scale an earlier opening of the sheets
// may have stored.
struct WorkCase {
    const char* name;
    RECT work;
    double stored;
};

// The screens of 1366 x 768 and 1280 x 1024 with their taskbars; on the
// smaller one also with each scale an earlier opening may have stored.
const WorkCase kWorkCases[] = {
    {"Screen1366x768", {0, 0, 1366, 728}, 1.0},
    {"Screen1280x1024", {0, 0, 1280, 984}, 1.0},
    {"StoredSmaller", {0, 0, 1366, 728}, 0.8},
    {"StoredLarger", {0, 0, 1366, 728}, 1.3},
};

class WorkAreaTest : public DbSheetFixture, public ::testing::WithParamInterface<WorkCase> {
protected:
    RECT saved = {};
    void SetUp() override
    {
        DbSheetFixture::SetUp();
        SystemParametersInfoA(SPI_GETWORKAREA, 0, &saved, 0);
    }
    void TearDown() override
    {
        DbSheetFixture::TearDown();
        SystemParametersInfoA(SPI_SETWORKAREA, 0, &saved, 0);
        g_dSheetRateX = g_dSheetRateY = 1.0;
    }

    // Every page of an open sheet shown in turn; the page templates it holds
    // are struck from those still to be seen.
    void CheckSheet(PROP_CLASS* open, const RECT& work, const std::string& what, std::set<int>* pages)
    {
        ASSERT_NE(open->m_hSheet, nullptr) << what;
        ExpectInside(ScreenRect(open->m_hSheet), work, what);
        HWND tabs = (HWND)SendMessageA(open->m_hSheet, PSM_GETTABCONTROL, 0, 0);
        for (int tab = 0; tab < open->m_Pages.Count(); ++tab) {
            SendMessageA(open->m_hSheet, PSM_SETCURSEL, tab, 0);
            Pump();
            HWND page = (HWND)SendMessageA(open->m_hSheet, PSM_GETCURRENTPAGEHWND, 0, 0);
            ASSERT_NE(page, nullptr) << what << " tab " << tab;
            RECT area = {};
            GetClientRect(tabs, &area);
            SendMessageA(tabs, TCM_ADJUSTRECT, FALSE, (LPARAM)&area);
            MapWindowPoints(tabs, nullptr, (POINT*)&area, 2);
            ExpectControlsInside(page, area, what + " tab " + std::to_string(tab));
            ExpectFieldsWhole(page, what + " page " + std::to_string(open->m_Pages[(size_t)tab]->m_nCreateId));
            pages->erase(open->m_Pages[(size_t)tab]->m_nCreateId);
        }
        RECT ok = ScreenRect(GetDlgItem(open->m_hSheet, IDOK));
        ExpectInside(ok, work, what + " OK");
    }
};

TEST_P(WorkAreaTest, EverySheetAndDialogFitsTheWorkAreaAndEveryPageShowsEachFieldWhole)
{
    const WorkCase& c = GetParam();
    const std::vector<int> templates = EditorTemplates();
    ASSERT_GT(templates.size(), 80u);
    RECT work = c.work;
    ASSERT_TRUE(SystemParametersInfoA(SPI_SETWORKAREA, 0, &work, 0));
    g_dSheetRateX = g_dSheetRateY = c.stored;
    const std::string size =
        std::to_string(work.right) + "x" + std::to_string(work.bottom) + " scale " + std::to_string(c.stored) + " ";
    const std::string shot = std::to_string(work.bottom);
    std::set<int> pages;
    for (int id : templates)
        if (IsPageTemplate(id)) pages.insert(id);

    Open();
    CheckSheet(sheet, work, size + "database sheet", &pages);
    if (c.stored == 1.0) {
        ShowTab(kClassTab);
        SaveWindowShot(sheet->m_hSheet, ("work_class_" + shot).c_str());
    }
    HWND groups = ShowTab(kSkillTab);
    if (c.stored == 1.0) SaveWindowShot(sheet->m_hSheet, ("work_database_" + shot).c_str());
    SelectRow(groups, IDC_SKL_LIST, 0);
    Click(groups, IDC_SKL_EDIT_SKILLS);
    Pump();
    PROP_DBSKILL* skills = sheet->m_lpSkillList->m_lpSkillSheet;
    ASSERT_NE(skills, nullptr);
    CheckSheet(skills, work, size + "skill sheet", &pages);
    if (c.stored == 1.0) {
        SetWindowPos(skills->m_hSheet, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        Pump();
        SaveWindowShot(skills->m_hSheet, ("work_skills_" + shot).c_str());
    }
    SendMessageA(skills->m_hSheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
    Pump();
    Close();
    // No page is left that no sheet shows.
    EXPECT_TRUE(pages.empty()) << size << "a page of no sheet: " << *pages.begin();
    g_dSheetRateX = g_dSheetRateY = 1.0;
    if (c.stored != 1.0) return;

    DLG_OWNER owner(&windows);
    owner.Create(0, 0);
    RECT box = ScreenRect(owner.m_hWnd);
    SetWindowPos(owner.m_hWnd, nullptr, work.right - (box.right - box.left), work.bottom - (box.bottom - box.top), 0,
                 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    for (int id : templates) {
        if (IsPageTemplate(id)) continue;
        const std::string what = size + "dialog " + std::to_string(id);
        DLG_ANY dialog(id, &owner, &windows);
        dialog.Create(0, 0);
        ASSERT_NE(dialog.m_hWnd, nullptr) << what;
        ExpectInside(ScreenRect(dialog.m_hWnd), work, what);
        ExpectControlsInside(dialog.m_hWnd, ClientOnScreen(dialog.m_hWnd), what);
    }
    // The dialogs that caption or lay out their controls as they open,
    // opened as the editor opens them.
    DLG_EVENTACT chooser(IDD_EVENTACT, &owner, WNDKIND_DIALOG, &windows, nullptr, 0);
    DLG_GROUPPOS_SET cells(kGroupPosSet, &owner, WNDKIND_DIALOG, &windows, nullptr, 0);
    for (DLG_CLASS* dialog : {(DLG_CLASS*)&chooser, (DLG_CLASS*)&cells}) {
        const std::string what = size + "dialog " + std::to_string(dialog->m_nCreateId) + " as it opens";
        dialog->Create(0, 0);
        ASSERT_NE(dialog->m_hWnd, nullptr) << what;
        // Its status bar makes the cells dialog taller as it opens.
        Pump();
        ExpectInside(ScreenRect(dialog->m_hWnd), work, what);
        ExpectControlsInside(dialog->m_hWnd, ClientOnScreen(dialog->m_hWnd), what);
        const int labels = ExpectFieldsWhole(dialog->m_hWnd, what);
        // Every kind's button, measured with its caption.
        if (dialog == &chooser) {
            EXPECT_EQ(25, labels) << what;
        }
    }
    ShowWindow(chooser.m_hWnd, SW_SHOWNA);
    Pump();
    SaveWindowShot(chooser.m_hWnd, ("work_chooser_" + shot).c_str());
}

// One test a case: the program runs as two halves.
INSTANTIATE_TEST_SUITE_P(Table, WorkAreaTest, ::testing::ValuesIn(kWorkCases),
                         [](const ::testing::TestParamInfo<WorkCase>& info) { return std::string(info.param.name); });

INT_PTR CALLBACK BareDialogProc(HWND, UINT msg, WPARAM, LPARAM) { return msg == WM_INITDIALOG; }

TEST(Labels, EveryLabelOfEveryTemplateShowsItsWholeText)
{
    EnsureCommonControls();
    const std::vector<int> templates = EditorTemplates();
    ASSERT_GT(templates.size(), 80u);
    HWND host = CreateWindowExA(0, "Static", "", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    int labels = 0;
    for (int id : templates) {
        HWND dialog = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id), host, BareDialogProc, 0);
        ASSERT_NE(dialog, nullptr) << id;
        labels += ExpectLabelsWhole(dialog, "dialog " + std::to_string(id));
        DestroyWindow(dialog);
    }
    DestroyWindow(host);
    EXPECT_GT(labels, 500);
}

// A control beside a group box, where its place is told from the box's
// corner in lines of the box's caption (so that it holds in any font).
struct BoxCase {
    const char* name;
    const char* caption;
    bool check;
    double x, y, cx, cy;
    size_t faults;
};

const BoxCase kBoxCases[] = {
    {"InsideBelowTheCaption", "box", false, 1, 1.2, 6, 1.2, 0},
    {"WhollyOutside", "box", false, 12, 1, 3, 1.2, 0},
    {"OverTheRightEdge", "box", false, 1, 1.2, 9, 1.2, 1},
    {"OverTheBottomEdge", "box", false, 1, 5, 6, 1.2, 1},
    {"BesideTheCaptionOnItsLine", "box", false, 6, 0.3, 3, 1, 1},
    {"CheckBoxAsTheCaptionOfABoxWithout", "", true, 0.5, 0, 6, 1.2, 0},
    {"CheckBoxOverACaption", "box", true, 0.5, 0, 6, 1.2, 1},
};

TEST(GroupBoxes, AControlOverAGroupBoxLiesWhollyInsideItClearOfItsEdgeAndCaption)
{
    HWND host = CreateWindowExA(0, "Static", "", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr, nullptr, nullptr);
    const HFONT font = (HFONT)GetStockObject(DEFAULT_GUI_FONT);
    HDC dc = GetDC(host);
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICA metrics = {};
    GetTextMetricsA(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(host, dc);
    const double line = metrics.tmHeight;
    for (const BoxCase& c : kBoxCases) {
        const auto place = [&](const char* kind, const char* text, LONG style, double x, double y, double cx,
                               double cy) {
            HWND control = CreateWindowExA(0, kind, text, WS_CHILD | WS_VISIBLE | style, (int)(x * line),
                                           (int)(y * line), (int)(cx * line), (int)(cy * line), host, nullptr,
                                           nullptr, nullptr);
            SendMessageA(control, WM_SETFONT, (WPARAM)font, FALSE);
            return control;
        };
        HWND box = place("Button", c.caption, BS_GROUPBOX, 0, 0, 10, 6);
        HWND control = c.check ? place("Button", "on", BS_AUTOCHECKBOX, c.x, c.y, c.cx, c.cy)
                               : place("Edit", "", 0, c.x, c.y, c.cx, c.cy);
        ::testing::TestPartResultArray faults;
        {
            ::testing::ScopedFakeTestPartResultReporter reporter(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &faults);
            ExpectNoOverlaps(host, c.name);
        }
        EXPECT_EQ(c.faults, (size_t)faults.size()) << c.name;
        DestroyWindow(control);
        DestroyWindow(box);
    }
    DestroyWindow(host);
}

}  // namespace t_editor_layout_layout_w32_test
