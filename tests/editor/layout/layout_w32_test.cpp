// The layout of the editor's sheets and dialogs as an author sees it.
// Every property sheet and every dialog on the screens an author has, a
// taskbar taking the bottom 40 lines: at its first opening it lies inside
// the work area, and each of its controls inside its page or dialog. The
// sheets are the real ones over the template project; the dialogs are all
// the editor's templates, each opened hidden at an owner in the work area's
// bottom right corner, where a placement that forgets the taskbar shows.
// And in every template each label's text fits its control.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "editor/database/DlgDbSkill.h"
#include "editor/framework/SheetScale.h"
#include "tests/editor/WindowShot.h"
#include "tests/editor/database/DbSheetFixture.h"

namespace t_editor_layout_layout_w32_test {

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

BOOL CALLBACK CollectDialog(HMODULE, LPCSTR, LPSTR name, LONG_PTR ids)
{
    if (IS_INTRESOURCE(name)) reinterpret_cast<std::vector<int>*>(ids)->push_back((int)(UINT_PTR)name);
    return TRUE;
}

// The editor's dialog templates: this program has none of its own.
std::vector<int> EditorTemplates()
{
    std::vector<int> ids;
    EnumResourceNamesA(nullptr, (LPCSTR)RT_DIALOG, CollectDialog, (LONG_PTR)&ids);
    return ids;
}

bool IsPageTemplate(int id)
{
    HRSRC found = FindResourceA(nullptr, MAKEINTRESOURCEA(id), (LPCSTR)RT_DIALOG);
    const unsigned char* bytes = (const unsigned char*)LockResource(LoadResource(nullptr, found));
    // DLGTEMPLATEEX: the style follows dlgVer, signature, helpID and exStyle.
    DWORD style = 0;
    memcpy(&style, bytes + 12, sizeof(style));
    return (style & WS_CHILD) != 0;
}

RECT ScreenRect(HWND wnd)
{
    RECT rc = {};
    GetWindowRect(wnd, &rc);
    return rc;
}

void ExpectInside(const RECT& inner, const RECT& outer, const std::string& what)
{
    EXPECT_TRUE(inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
                inner.bottom <= outer.bottom)
        << what << ": (" << inner.left << "," << inner.top << ")-(" << inner.right << "," << inner.bottom
        << ") outside (" << outer.left << "," << outer.top << ")-(" << outer.right << "," << outer.bottom << ")";
}

// Each shown control of a page or dialog inside the area (screen pixels).
void ExpectControlsInside(HWND parent, const RECT& area, const std::string& what)
{
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!(GetWindowLongPtrA(child, GWL_STYLE) & WS_VISIBLE)) continue;
        ExpectInside(ScreenRect(child), area, what + " control " + std::to_string(GetDlgCtrlID(child)));
    }
}

RECT ClientOnScreen(HWND wnd)
{
    RECT rc = {};
    GetClientRect(wnd, &rc);
    MapWindowPoints(wnd, nullptr, (POINT*)&rc, 2);
    return rc;
}

class WorkAreaTest : public DbSheetFixture {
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
            pages->erase(open->m_Pages[(size_t)tab]->m_nCreateId);
        }
        RECT ok = ScreenRect(GetDlgItem(open->m_hSheet, IDOK));
        ExpectInside(ok, work, what + " OK");
    }
};

// The screens of 1366 x 768 and 1280 x 1024 with their taskbars; on the
// smaller one also with each scale an earlier opening may have stored.
TEST_F(WorkAreaTest, EverySheetAndDialogLiesInsideTheWorkAreaAtItsFirstOpening)
{
    const std::vector<int> templates = EditorTemplates();
    ASSERT_GT(templates.size(), 80u);
    const struct {
        RECT work;
        double stored;
    } cases[] = {
        {{0, 0, 1366, 728}, 1.0},
        {{0, 0, 1280, 984}, 1.0},
        {{0, 0, 1366, 728}, 0.8},
        {{0, 0, 1366, 728}, 1.3},
    };
    for (const auto& c : cases) {
        RECT work = c.work;
        ASSERT_TRUE(SystemParametersInfoA(SPI_SETWORKAREA, 0, &work, 0));
        g_dSheetRateX = g_dSheetRateY = c.stored;
        const std::string size = std::to_string(work.right) + "x" + std::to_string(work.bottom) + " scale " +
                                 std::to_string(c.stored) + " ";
        const std::string shot = std::to_string(work.bottom);
        std::set<int> pages;
        for (int id : templates)
            if (IsPageTemplate(id)) pages.insert(id);

        Open();
        CheckSheet(sheet, work, size + "database sheet", &pages);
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
        if (c.stored != 1.0) continue;

        DLG_OWNER owner(&windows);
        owner.Create(0, 0);
        RECT box = ScreenRect(owner.m_hWnd);
        SetWindowPos(owner.m_hWnd, nullptr, work.right - (box.right - box.left), work.bottom - (box.bottom - box.top),
                     0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        for (int id : templates) {
            if (IsPageTemplate(id)) continue;
            const std::string what = size + "dialog " + std::to_string(id);
            DLG_ANY dialog(id, &owner, &windows);
            dialog.Create(0, 0);
            ASSERT_NE(dialog.m_hWnd, nullptr) << what;
            ExpectInside(ScreenRect(dialog.m_hWnd), work, what);
            ExpectControlsInside(dialog.m_hWnd, ClientOnScreen(dialog.m_hWnd), what);
        }
    }
}

// What a label's text needs beside it: the box of a check box or radio
// button, the frame's corners around a group caption, a push button's edges.
int LabelMargin(const char* kind, LONG style)
{
    if (!strcmp(kind, "Button")) {
        switch (style & BS_TYPEMASK) {
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_3STATE:
        case BS_AUTO3STATE:
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON: return GetSystemMetrics(SM_CXMENUCHECK) + 3;
        case BS_GROUPBOX: return 16;
        case BS_PUSHBUTTON:
        case BS_DEFPUSHBUTTON: return 4;
        default: return -1;
        }
    }
    if (!strcmp(kind, "Static")) {
        switch (style & SS_TYPEMASK) {
        case SS_LEFT:
        case SS_CENTER:
        case SS_RIGHT:
        case SS_LEFTNOWORDWRAP:
        case SS_SIMPLE: return 0;
        default: return -1;
        }
    }
    return -1;
}

// A label's text laid out as its control lays it out, in the control's
// font; the room it needs beyond the control (0 when it fits).
SIZE LabelOverflow(HWND label, int margin)
{
    char text[512] = "";
    GetWindowTextA(label, text, sizeof(text));
    RECT client = {};
    GetClientRect(label, &client);
    const LONG style = (LONG)GetWindowLongPtrA(label, GWL_STYLE);
    char kind[32] = "";
    GetClassNameA(label, kind, sizeof(kind));
    const int room = client.right - margin;
    const bool wraps = !strcmp(kind, "Static") ? (style & SS_TYPEMASK) <= SS_RIGHT
                                                : (style & BS_MULTILINE) || strchr(text, '\n');
    HDC dc = GetDC(label);
    HGDIOBJ old = SelectObject(dc, (HFONT)SendMessageA(label, WM_GETFONT, 0, 0));
    RECT need = {0, 0, room, 0};
    DrawTextA(dc, text, -1, &need, DT_CALCRECT | (wraps ? DT_WORDBREAK : DT_SINGLELINE));
    SelectObject(dc, old);
    ReleaseDC(label, dc);
    SIZE over = {need.right > room ? need.right - room : 0, 0};
    // A group caption sits on the frame; the others must show every line.
    if (wraps && need.bottom > client.bottom) over.cy = need.bottom - client.bottom;
    return over;
}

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
        for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            char kind[32] = "", text[512] = "";
            GetClassNameA(child, kind, sizeof(kind));
            GetWindowTextA(child, text, sizeof(text));
            const int margin = LabelMargin(kind, (LONG)GetWindowLongPtrA(child, GWL_STYLE));
            if (margin < 0 || !text[0] || !(GetWindowLongPtrA(child, GWL_STYLE) & WS_VISIBLE)) continue;
            ++labels;
            const SIZE over = LabelOverflow(child, margin);
            EXPECT_TRUE(over.cx == 0 && over.cy == 0)
                << "dialog " << id << " control " << GetDlgCtrlID(child) << " \"" << text << "\" needs " << over.cx
                << " more pixels across and " << over.cy << " down";
        }
        DestroyWindow(dialog);
    }
    DestroyWindow(host);
    EXPECT_GT(labels, 500);
}

}  // namespace t_editor_layout_layout_w32_test
