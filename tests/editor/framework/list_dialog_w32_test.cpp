// Two real list boxes of one record type in a dialog, driven by keys through
// the accelerator tables and by the modal key handling: insert, delete,
// copy and paste between the lists, refusals at the limits, child dialogs on
// elements, and the list box's procedure after it is destroyed.
#include <gtest/gtest.h>

#include <memory>

#include "common/Platform.h"
#include "common/WindowList.h"
#include "editor/framework/CtrlList.h"
#include "editor/resources/ListIds.h"
#include "tests/editor/KeyInput.h"
#include "tests/editor/framework/ListTestIds.h"
#include "tests/editor/framework/RecordDialog.h"

namespace t_editor_framework_list_dialog_w32_test {

struct TEST_ITEM {
    STRING_CLASS m_strName;
    int m_nValue = 0;
    void Init()
    {
        m_strName = "";
        m_nValue = 0;
    }
};

void ItemText(std::string& text, int, TEST_ITEM* item) { FormatString(text, "%s", item->m_strName.c_str()); }

VECTOR_CLASS<TEST_ITEM> Items(std::initializer_list<const char*> names)
{
    VECTOR_CLASS<TEST_ITEM> items;
    for (const char* name : names) {
        TEST_ITEM item;
        item.m_strName = name;
        items.push_back(item);
    }
    return items;
}

// A child dialog that answers at once with the next answer.
class DLG_TEST_CHILD : public DLG_BASE<DLG_TEST_CHILD> {
public:
    static int s_nAnswer;
    static int s_nOpened;
    using DLG_BASE::DLG_BASE;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override
    {
        DLG_CLASS::OnInitDialog(wParam, lParam);
        ++s_nOpened;
        End(s_nAnswer);
    }
};
int DLG_TEST_CHILD::s_nAnswer = 0;
int DLG_TEST_CHILD::s_nOpened = 0;

class DLG_TEST_LISTS : public DLG_BASE<DLG_TEST_LISTS> {
public:
    VECTOR_CLASS<TEST_ITEM> m_Source1 = Items({"a", "b", "c"});
    VECTOR_CLASS<TEST_ITEM> m_Work1;
    VECTOR_CLASS<TEST_ITEM> m_Work2 = Items({"x", "y"});
    TEST_ITEM m_Buffer1;
    TEST_ITEM m_Buffer2;
    CTRL_LIST_ITEM<TEST_ITEM> m_List1;
    CTRL_LIST_ITEM<TEST_ITEM> m_List2;
    DLG_TEST_CHILD* m_lpChild = nullptr;

    explicit DLG_TEST_LISTS(cWindowList* list) : DLG_BASE(IDD_TEST_LISTS, nullptr, WNDKIND_DIALOG, list)
    {
        CTRL_LIST_PARAM<TEST_ITEM>& p1 = m_List1.m_Param;
        p1.m_nID = IDC_T_LIST1;
        p1.m_lpSrc = &m_Source1;
        p1.m_lpWork = &m_Work1;
        p1.m_lpBuffer = &m_Buffer1;
        p1.m_nMinCount = 1;
        p1.m_nMaxCount = 4;
        p1.m_lpfnItemText = ItemText;
        CTRL_LIST_PARAM<TEST_ITEM>& p2 = m_List2.m_Param;
        p2.m_nID = IDC_T_LIST2;
        p2.m_lpWork = &m_Work2;
        p2.m_lpBuffer = &m_Buffer2;
        p2.m_nMaxCount = 4;
        p2.m_bNumbering = 1;
        p2.m_lpfnItemText = ItemText;
    }
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override
    {
        DLG_CLASS::OnInitDialog(wParam, lParam);
        AttachItem(m_List1);
        m_List1.m_Ctrl.SetAccelAndMenu(IDR_LIST_ACCEL_1_1, IDR_LIST_MENU_1_1, 1, 1);
        AttachItem(m_List2);
        m_List2.m_Ctrl.SetAccelAndMenu(IDR_LIST_ACCEL_1_2, IDR_LIST_MENU_1_2, 1, 2);
        DataToCtrls();
        m_bInitialized = 1;
    }

    void OnDlgCommand(WPARAM wParam, LPARAM lParam)
    {
        const unsigned short id = LOWORD(wParam);
        if (HIWORD(wParam) == LBN_SELCHANGE && id == IDC_T_LIST1) m_List1.m_Ctrl.OnSelChange();
        if (HIWORD(wParam) == LBN_SELCHANGE && id == IDC_T_LIST2) m_List2.m_Ctrl.OnSelChange();
        if (!m_List1.m_Ctrl.OnAccelCommand(wParam) && !m_List1.m_Ctrl.OnMenuCommand(wParam) &&
            !m_List2.m_Ctrl.OnAccelCommand(wParam))
            m_List2.m_Ctrl.OnMenuCommand(wParam);
        // The two lists share one clipboard.
        const int cmd1 = m_List1.m_Ctrl.m_nLastCmd, cmd2 = m_List2.m_Ctrl.m_nLastCmd;
        if (cmd1 == LISTCMD_COPY || cmd1 == LISTCMD_CUT) m_List2.m_Ctrl.m_Clip = m_List1.m_Ctrl.m_Clip;
        if (cmd2 == LISTCMD_COPY || cmd2 == LISTCMD_CUT) m_List1.m_Ctrl.m_Clip = m_List2.m_Ctrl.m_Clip;
    }

    std::vector<std::string> Rows(int id)
    {
        std::vector<std::string> rows;
        HWND box = GetDlgItem(m_hWnd, id);
        const int n = (int)SendMessageA(box, LB_GETCOUNT, 0, 0);
        for (int i = 0; i < n; ++i) {
            char text[256] = "";
            SendMessageA(box, LB_GETTEXT, i, (LPARAM)text);
            rows.push_back(text);
        }
        return rows;
    }
};

const std::string kTrail(64, '-');

class ListDialogTest : public ::testing::Test {
protected:
    cWindowList windows;
    std::unique_ptr<DLG_TEST_LISTS> dlg;

    void SetUp() override
    {
        EnsureCommonControls();
        dlg.reset(new DLG_TEST_LISTS(&windows));
        dlg->Create(0, 1);
        ASSERT_NE(dlg->m_hWnd, nullptr);
        SetForegroundWindow(dlg->m_hWnd);
        SetActiveWindow(dlg->m_hWnd);
        Pump();
    }
    void TearDown() override
    {
        dlg.reset();
        Pump();
    }
    // The editor's loop: registered windows' accelerators first.
    void Pump()
    {
        for (int round = 0; round < 5; ++round) {
            MSG msg;
            while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
                if (windows.DispatchMessage(&msg)) continue;
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
            Sleep(10);
        }
    }
    void Key(int listId, WORD key, int ctrl)
    {
        SetFocus(GetDlgItem(dlg->m_hWnd, listId));
        Pump();
        PressKey(key, ctrl);
        Pump();
    }
    void SelectRow(int listId, int row)
    {
        HWND box = GetDlgItem(dlg->m_hWnd, listId);
        SendMessageA(box, LB_SETSEL, FALSE, -1);
        SendMessageA(box, LB_SETSEL, TRUE, row);
        SendMessageA(box, LB_SETCARETINDEX, row, FALSE);
        SendMessageA(dlg->m_hWnd, WM_COMMAND, MAKEWPARAM(listId, LBN_SELCHANGE), (LPARAM)box);
    }
};

WNDPROC g_SpyNext = nullptr;
WNDPROC g_SpySeenProc = nullptr;
HANDLE g_SpySeenProp = nullptr;

// Sits in front of the list's own procedure and looks after WM_DESTROY.
LRESULT CALLBACK DestroySpyProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = CallWindowProcA(g_SpyNext, hWnd, msg, wParam, lParam);
    if (msg == WM_DESTROY) {
        g_SpySeenProc = (WNDPROC)GetWindowLongPtrA(hWnd, GWLP_WNDPROC);
        g_SpySeenProp = GetPropA(hWnd, "CTRL_LIST_CLASS");
    }
    return result;
}

TEST_F(ListDialogTest, ShowsWorkingCopiesWithTrailingRows)
{
    EXPECT_EQ(dlg->Rows(IDC_T_LIST1), (std::vector<std::string>{"a", "b", "c", kTrail}));
    // The resource's sorting was taken off; numbering counts the shown rows.
    EXPECT_EQ(GetWindowLongA(GetDlgItem(dlg->m_hWnd, IDC_T_LIST1), GWL_STYLE) & LBS_SORT, 0);
    EXPECT_EQ(dlg->Rows(IDC_T_LIST2), (std::vector<std::string>{"1 x", "2 y", kTrail}));
    EXPECT_EQ(dlg->m_Buffer1.m_strName, "a");
    EXPECT_NE(dlg->m_List1.m_Ctrl.m_hPopupMenu, nullptr);
}

TEST_F(ListDialogTest, AcceleratorsInsertDeleteCopyAndPasteAcrossLists)
{
    // Ctrl+I inserts a blank element before the current row of list 1.
    SelectRow(IDC_T_LIST1, 1);
    Key(IDC_T_LIST1, 'I', 1);
    EXPECT_EQ(dlg->Rows(IDC_T_LIST1), (std::vector<std::string>{"a", "", "b", "c", kTrail}));
    // At the maximum (4) a second one beeps and changes nothing.
    const int beeps = g_nSystemBeeps;
    Key(IDC_T_LIST1, 'I', 1);
    EXPECT_EQ(g_nSystemBeeps, beeps + 1);
    EXPECT_EQ(dlg->m_Work1.Count(), 4);

    // Delete takes the blank out again.
    Key(IDC_T_LIST1, VK_DELETE, 0);
    EXPECT_EQ(dlg->Rows(IDC_T_LIST1), (std::vector<std::string>{"a", "b", "c", kTrail}));

    // Copy "c" from list 1 and paste it into list 2 before "y".
    SelectRow(IDC_T_LIST1, 2);
    Key(IDC_T_LIST1, 'C', 1);
    SelectRow(IDC_T_LIST2, 1);
    Key(IDC_T_LIST2, 'V', 1);
    EXPECT_EQ(dlg->Rows(IDC_T_LIST2), (std::vector<std::string>{"1 x", "2 c", "3 y", kTrail}));
    EXPECT_EQ(dlg->m_Buffer2.m_strName, "c");
    // The working copy only: list 1's source changes when the dialog stores.
    EXPECT_EQ(dlg->m_Source1.Count(), 3);

    // Deleting from the top of list 1 down to its minimum of 1, which
    // list 2 does not share.
    SelectRow(IDC_T_LIST1, 0);
    Key(IDC_T_LIST1, VK_DELETE, 0);
    Key(IDC_T_LIST1, VK_DELETE, 0);
    // List 1's minimum is 1: the third deletion beeps.
    const int beeps2 = g_nSystemBeeps;
    Key(IDC_T_LIST1, VK_DELETE, 0);
    EXPECT_EQ(g_nSystemBeeps, beeps2 + 1);
    EXPECT_EQ(dlg->Rows(IDC_T_LIST1), (std::vector<std::string>{"c", kTrail}));
    EXPECT_EQ(dlg->Rows(IDC_T_LIST2).size(), 4u);
    dlg->CtrlsToData();
    EXPECT_EQ(dlg->m_Source1.Count(), 1);
}

TEST_F(ListDialogTest, ModalKeysAndFocusTest)
{
    // In a modal dialog the keys arrive as OnKeyDown; the command runs only
    // for the list that has the focus.
    SetFocus(GetDlgItem(dlg->m_hWnd, IDC_T_LIST2));
    SelectRow(IDC_T_LIST2, 0);
    dlg->m_List1.m_Ctrl.OnKeyDown('I', 0, 1);  // list 1's id, list 2 focused
    EXPECT_EQ(dlg->m_Work1.Count(), 3);
    dlg->m_List2.m_Ctrl.OnKeyDown('I', 0, 0);  // Ctrl not held
    EXPECT_EQ(dlg->m_Work2.Count(), 2);
    dlg->m_List2.m_Ctrl.OnKeyDown('I', 0, 1);
    EXPECT_EQ(dlg->m_Work2.Count(), 3);
    EXPECT_EQ(dlg->m_List2.m_Ctrl.m_nLastCmd, LISTCMD_INSERT);
    // Popup ids go the same way.
    SendMessageA(dlg->m_hWnd, WM_COMMAND, ID_MENU_DELETE_2, 0);
    EXPECT_EQ(dlg->m_Work2.Count(), 2);
}

TEST_F(ListDialogTest, RightClickSelectsTheRowUnderThePoint)
{
    HWND box = GetDlgItem(dlg->m_hWnd, IDC_T_LIST2);
    RECT rc;
    GetWindowRect(box, &rc);
    POINT onRow1 = {rc.left + 10, rc.top + 2 + 12 + 6};
    ASSERT_EQ(GetActiveWindow(), dlg->m_hWnd);
    EXPECT_EQ(dlg->m_List2.m_Ctrl.SelectByPoint(onRow1), 1);
    EXPECT_EQ(dlg->m_List2.m_Ctrl.GetCurSel(), 1);
    EXPECT_EQ(dlg->m_Buffer2.m_strName, "y");
    EXPECT_EQ(GetFocus(), box);
    // Below the last row or outside the box: nothing.
    POINT below = {rc.left + 10, rc.top + 2 + 12 * 5};
    EXPECT_EQ(dlg->m_List2.m_Ctrl.SelectByPoint(below), 0);
    POINT outside = {rc.right + 20, rc.top + 5};
    EXPECT_EQ(dlg->m_List2.m_Ctrl.SelectByPoint(outside), 0);
    EXPECT_EQ(dlg->m_List2.m_Ctrl.GetCurSel(), 1);
}

TEST_F(ListDialogTest, ChildDialogsOnElements)
{
    CTRL_LIST_CLASS<TEST_ITEM>& list = dlg->m_List2.m_Ctrl;
    DLG_TEST_CHILD::s_nOpened = 0;
    // The trailing row: no dialog, result 0, the code set.
    SelectRow(IDC_T_LIST2, 2);
    EXPECT_EQ(list.EditSelected(&dlg->m_lpChild, IDD_TEST_CHILD, &windows, 2, 1), 0);
    EXPECT_EQ(list.m_nLastCmd, LISTCMD_EDIT);
    EXPECT_EQ(DLG_TEST_CHILD::s_nOpened, 0);

    // Cancelled: the inserted element goes again.
    SelectRow(IDC_T_LIST2, 1);
    DLG_TEST_CHILD::s_nAnswer = 0;
    EXPECT_EQ(list.InsertEdit(&dlg->m_lpChild, IDD_TEST_CHILD, &windows, 1, 0), 0);
    EXPECT_EQ(DLG_TEST_CHILD::s_nOpened, 1);
    EXPECT_EQ(dlg->m_lpChild, nullptr);
    EXPECT_EQ(dlg->Rows(IDC_T_LIST2), (std::vector<std::string>{"1 x", "2 y", kTrail}));
    EXPECT_EQ(list.m_nLastCmd, LISTCMD_INSERT);

    // Accepted: it stays, and the row after it becomes current.
    SelectRow(IDC_T_LIST2, 1);
    DLG_TEST_CHILD::s_nAnswer = 1;
    EXPECT_EQ(list.InsertEdit(&dlg->m_lpChild, IDD_TEST_CHILD, &windows, 2, 1), 1);
    EXPECT_EQ(dlg->Rows(IDC_T_LIST2), (std::vector<std::string>{"1 x", "2 ", "3 y", kTrail}));
    EXPECT_EQ(list.GetSelectedIndex(), 2);
    EXPECT_EQ(dlg->m_Buffer2.m_strName, "y");

    // At the maximum: the beep of the insertion, no dialog, result 1.
    SelectRow(IDC_T_LIST2, 0);
    list.New();
    const int beeps = g_nSystemBeeps;
    EXPECT_EQ(list.InsertEdit(&dlg->m_lpChild, IDD_TEST_CHILD, &windows, 0, 0), 1);
    EXPECT_EQ(g_nSystemBeeps, beeps + 1);
    EXPECT_EQ(DLG_TEST_CHILD::s_nOpened, 2);
}

TEST_F(ListDialogTest, DestroyedListBoxGetsItsProcedureBack)
{
    HWND box = GetDlgItem(dlg->m_hWnd, IDC_T_LIST1);
    const WNDPROC original = dlg->m_List1.m_Ctrl.m_lpOrgWndProc;
    ASSERT_NE(original, nullptr);
    EXPECT_NE(GetPropA(box, "CTRL_LIST_CLASS"), nullptr);
    // Watch the box's last messages: once WM_DESTROY has passed, the
    // procedure is the original one again and the property is gone.
    g_SpyNext = (WNDPROC)GetWindowLongPtrA(box, GWLP_WNDPROC);
    SetWindowLongPtrA(box, GWLP_WNDPROC, (LONG_PTR)&DestroySpyProc);
    DestroyWindow(box);
    EXPECT_EQ(g_SpySeenProc, original);
    EXPECT_EQ(g_SpySeenProp, nullptr);
}

}  // namespace t_editor_framework_list_dialog_w32_test
