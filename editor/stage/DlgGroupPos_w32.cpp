/*
 * Shows the stage's position groups from group 1 on in a numbered list and opens DLG_GROUPPOS_SET
 * on the chosen group. The list edits m_GroupPos, a working copy of g_Stage.m_GroupPos, so changes
 * reach the stage only through the base OK handling. The set dialog finds its group through this
 * dialog's current row and m_GroupPos, so it edits the working copy.
 */
#include "editor/stage/DlgGroupPos.h"

#include "editor/DlgMain.h"
#include "editor/ViewMain.h"
#include "editor/framework/DlgInput.h"
#include "editor/resources/ListIds.h"
#include "editor/resources/StageIds.h"
#include "editor/stage/DlgGroupPosSet.h"
#include "editor/stage/StageTexts.h"
#include "model/Globals.h"
#include "model/Stage.h"

namespace {

const int kMaxShownGroups = 99;

}  // namespace

DLG_GROUPPOS::DLG_GROUPPOS(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList)
    : DLG_BASE(resourceId, parent, kind, windowList)
{
    SetSizeInfo(0, 0, 100, 100, 640, 480, 0, 0, 0, 0, 0, 0);
    // Group 0 is never shown: a stage needs one more to have anything to
    // edit. This stays even when the dialog is cancelled.
    if (g_Stage.m_GroupPos.Count() < 2) g_Stage.m_GroupPos.Resize(2);
    CTRL_LIST_PARAM<cGroupPos>& p = m_List.m_Param;
    p.m_nID = IDC_GPOS_LIST;
    p.m_nSourceKind = 1;
    p.m_bMultiSel = 1;
    p.m_lpSrc = &g_Stage.m_GroupPos;
    p.m_lpWork = &m_GroupPos;
    p.m_bNumbering = 1;
    // Numbering and shown rows start at element 1, which keeps group 0 out of the list.
    p.m_nFirst = 1;
    // At least one shown group must remain, and at most 99.
    p.m_nMinCount = 1;
    p.m_nMaxCount = kMaxShownGroups;
    p.m_bExtraRow = 1;
    p.m_bAllowNoSel = 0;
    p.m_lpfnItemText = MakeItemText;
    m_Buttons.Resize(1);
    m_Buttons[0].m_nID = IDC_GPOS_COUNT;
}

DLG_GROUPPOS::~DLG_GROUPPOS() { DeleteAndNull(&m_lpSetDlg); }

void DLG_GROUPPOS::MakeItemText(std::string& text, int, cGroupPos* group) { GroupPosText(text, *group); }

void DLG_GROUPPOS::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    AttachItem(m_List);
    AttachButtons(m_Buttons);
    DataToCtrls();
    CTRL_LIST_CLASS<cGroupPos>& list = m_List.m_Ctrl;
    list.SetAccelAndMenu(IDR_LIST_ACCEL_0_1, IDR_LIST_MENU_0_1, 0, 1);
    list.SelectItem(0, 1);
    m_bInitialized = 1;
}

void DLG_GROUPPOS::AskCount()
{
    // The shown count leaves out group 0: 5 stored groups ask with 4.
    int count = m_GroupPos.Count() - 1;
    if (!InputNumber(this, m_lpWindowList, &count, 1, kMaxShownGroups, "データ数", &m_Buttons[0].m_Ctrl, 0)) return;
    // The other controls are refreshed only when the list accepted the new count.
    if (m_List.m_Ctrl.SetCount(count)) UpdateCtrlsExcept(-1, &m_List.m_Ctrl);
}

void DLG_GROUPPOS::OnDlgCommand(WPARAM wParam, LPARAM lParam)
{
    CTRL_LIST_CLASS<cGroupPos>& list = m_List.m_Ctrl;
    const unsigned short id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (id == IDC_GPOS_LIST && code == LBN_SELCHANGE) {
        list.OnSelChange();
    } else if ((id == IDC_GPOS_LIST && code == LBN_DBLCLK) || (id == IDC_GPOS_EDIT && code == BN_CLICKED)) {
        list.EditSelected<DLG_GROUPPOS_SET>(&m_lpSetDlg, IDD_GROUPPOS_SET, &g_WindowList, 1, 1);
    } else if (id == IDC_GPOS_NEW && code == BN_CLICKED) {
        list.New();
    } else if (id == IDC_GPOS_CLEAR && code == BN_CLICKED) {
        list.Clear();
    } else if (id == IDC_GPOS_COUNT && code == BN_CLICKED) {
        AskCount();
    } else if (id == IDC_OK || id == IDC_CANCEL) {
        // OK and Cancel go to the base handler and skip the list's accelerator and menu handling.
        DLG_BASE::OnDlgCommand(wParam, lParam);
        return;
    }
    // Other commands are also offered to the list's accelerator and then menu handlers.
    if (!list.OnAccelCommand(wParam)) list.OnMenuCommand(wParam);
}

int DLG_GROUPPOS::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const int handled = DefWndProc(hWnd, msg, wParam, lParam);
    // A right click over a row selects it before the list's popup opens.
    if (CheckRightClick() && m_List.m_Ctrl.SelectByPoint(m_ptPopup)) PopupMenu(m_List.m_Ctrl.m_hPopupMenu);
    if (msg == WM_CLOSE) {
        End(0);
        return 1;
    }
    return handled ? 1 : 0;
}
