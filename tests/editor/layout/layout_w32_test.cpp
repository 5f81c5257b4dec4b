// The layout of the editor's sheets and dialogs as an author sees it.
// Every property sheet and every dialog on the screens an author has, a
// taskbar taking the bottom 40 lines: at its first opening it lies inside
// the work area, and each of its controls inside its page or dialog, with
// each field whole: no control lies over another (but a frame around it),
// every label's text fits its control and every combo box its widest item.
// The sheets are the real ones over the template project, their pages
// filled as the editor fills them; the dialogs are all the editor's
// templates, each opened hidden at an owner in the work area's bottom right
// corner, where a placement that forgets the taskbar shows, and those that
// caption or lay out their controls as they open (the action chooser, a
// position group's cells) also as the editor opens them. And in every
// template each label's text fits its control.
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

namespace t_editor_layout_layout_w32_test {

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

std::string ControlText(HWND wnd)
{
    char text[512] = "";
    GetWindowTextA(wnd, text, sizeof(text));
    return text;
}

std::string Describe(HWND control)
{
    return "control " + std::to_string(GetDlgCtrlID(control)) + " \"" + ControlText(control) + "\"";
}

// Each shown label of a page or dialog whole; how many were measured.
int ExpectLabelsWhole(HWND parent, const std::string& what)
{
    int labels = 0;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char kind[32] = "";
        GetClassNameA(child, kind, sizeof(kind));
        const LONG style = (LONG)GetWindowLongPtrA(child, GWL_STYLE);
        const int margin = LabelMargin(kind, style);
        if (margin < 0 || ControlText(child).empty() || !(style & WS_VISIBLE)) continue;
        ++labels;
        const SIZE over = LabelOverflow(child, margin);
        EXPECT_TRUE(over.cx == 0 && over.cy == 0) << what << " " << Describe(child) << " needs " << over.cx
                                                  << " more pixels across and " << over.cy << " down";
    }
    return labels;
}

bool IsClass(HWND wnd, const char* name)
{
    char kind[32] = "";
    GetClassNameA(wnd, kind, sizeof(kind));
    return !lstrcmpiA(kind, name);
}

// A group box or a drawn frame: what may lie around other controls.
bool IsFrame(HWND wnd)
{
    const LONG style = (LONG)GetWindowLongPtrA(wnd, GWL_STYLE);
    if (IsClass(wnd, "Button")) return (style & BS_TYPEMASK) == BS_GROUPBOX;
    if (!IsClass(wnd, "Static")) return false;
    switch (style & SS_TYPEMASK) {
    case SS_BLACKFRAME:
    case SS_GRAYFRAME:
    case SS_WHITEFRAME:
    case SS_ETCHEDFRAME: return true;
    default: return false;
    }
}

bool Encloses(const RECT& outer, const RECT& inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// An up-down control sits on the edge of the box it steps: its buddy, or
// where it has none, the control before it.
bool Steps(HWND updown, HWND box)
{
    if (!IsClass(updown, "msctls_updown32")) return false;
    HWND buddy = (HWND)SendMessageA(updown, UDM_GETBUDDY, 0, 0);
    return (buddy ? buddy : GetWindow(updown, GW_HWNDPREV)) == box;
}

// No two shown controls of a page or dialog overlap, but for a frame around
// a control and an up-down on its box. A combo box counts as closed: its
// window is, and the list drops over the others only while it is open.
void ExpectNoOverlaps(HWND parent, const std::string& what)
{
    std::vector<HWND> shown;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (GetWindowLongPtrA(child, GWL_STYLE) & WS_VISIBLE) shown.push_back(child);
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const RECT a = ScreenRect(shown[i]), b = ScreenRect(shown[j]);
            RECT common = {};
            if (!IntersectRect(&common, &a, &b) || Steps(shown[i], shown[j]) || Steps(shown[j], shown[i])) continue;
            if ((IsFrame(shown[i]) && Encloses(a, b)) || (IsFrame(shown[j]) && Encloses(b, a))) continue;
            ADD_FAILURE() << what << " " << Describe(shown[i]) << " and " << Describe(shown[j]) << " overlap by "
                          << common.right - common.left << " x " << common.bottom - common.top << " pixels";
        }
}

// What a closed combo box leaves of its field for the chosen item's text.
const int kComboTextMargin = 4;

// Each shown combo box of a page or dialog as wide as its widest item.
void ExpectCombosShowTheirItems(HWND parent, const std::string& what)
{
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const LONG style = (LONG)GetWindowLongPtrA(child, GWL_STYLE);
        if (!IsClass(child, "ComboBox") || !(style & WS_VISIBLE)) continue;
        if ((style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) && !(style & CBS_HASSTRINGS)) continue;
        COMBOBOXINFO info = {};
        info.cbSize = sizeof(info);
        GetComboBoxInfo(child, &info);
        const int room = info.rcItem.right - info.rcItem.left - kComboTextMargin;
        HDC dc = GetDC(child);
        HGDIOBJ old = SelectObject(dc, (HFONT)SendMessageA(child, WM_GETFONT, 0, 0));
        std::string widest;
        int need = 0;
        const int count = (int)SendMessageA(child, CB_GETCOUNT, 0, 0);
        for (int item = 0; item < count; ++item) {
            std::string text((size_t)SendMessageA(child, CB_GETLBTEXTLEN, item, 0) + 1, '\0');
            SendMessageA(child, CB_GETLBTEXT, item, (LPARAM)&text[0]);
            text.resize(strlen(text.c_str()));
            SIZE size = {};
            GetTextExtentPoint32A(dc, text.c_str(), (int)text.size(), &size);
            if (size.cx > need) need = size.cx, widest = text;
        }
        SelectObject(dc, old);
        ReleaseDC(child, dc);
        EXPECT_LE(need, room) << what << " combo box " << GetDlgCtrlID(child) << " item \"" << widest << "\" needs "
                              << need - room << " more pixels";
    }
}

// Each field of a page or dialog shown whole; how many labels were measured.
int ExpectFieldsWhole(HWND parent, const std::string& what)
{
    ExpectNoOverlaps(parent, what);
    ExpectCombosShowTheirItems(parent, what);
    return ExpectLabelsWhole(parent, what);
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
            ExpectFieldsWhole(page, what + " page " + std::to_string(open->m_Pages[(size_t)tab]->m_nCreateId));
            pages->erase(open->m_Pages[(size_t)tab]->m_nCreateId);
        }
        RECT ok = ScreenRect(GetDlgItem(open->m_hSheet, IDOK));
        ExpectInside(ok, work, what + " OK");
    }
};

// The screens of 1366 x 768 and 1280 x 1024 with their taskbars; on the
// smaller one also with each scale an earlier opening may have stored.
TEST_F(WorkAreaTest, EverySheetAndDialogFitsTheWorkAreaAndShowsEachFieldWhole)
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
            if (id != IDD_EVENTACT && id != kGroupPosSet) ExpectFieldsWhole(dialog.m_hWnd, what);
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
        labels += ExpectLabelsWhole(dialog, "dialog " + std::to_string(id));
        DestroyWindow(dialog);
    }
    DestroyWindow(host);
    EXPECT_GT(labels, 500);
}

}  // namespace t_editor_layout_layout_w32_test
