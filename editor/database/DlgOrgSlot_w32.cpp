/*
 * Edits one skill group's own slots for the class page's selected class in a copy. The list reads
 * the record's slot list into m_Work, the check box is bound to the use-own flag, and a row's slot
 * dialog edits that row of m_Work. UpdateEnable runs after initialization and after every command,
 * so the list and its buttons follow the check box at once.
 */
#include "editor/database/DlgOrgSlot.h"

#include "editor/database/DlgSlot.h"
#include "editor/database/PropDatabase.h"
#include "editor/database/SlotTexts.h"

namespace {

const int kSlotMax = 99;
const unsigned short kSlotCtrlIds[] = {IDC_ORGSLOT_NEW, IDC_ORGSLOT_EDIT, IDC_ORGSLOT_CLEAR, IDC_ORGSLOT_COUNT};

DLG_ORGSLOT* Instance() { return static_cast<DLG_ORGSLOT*>(DLG_ORGSLOT::s_lpInstance); }

}  // namespace

DLG_ORGSLOT::DLG_ORGSLOT(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windows, CTRL_CLASS* ownerCtrl,
                         int center)
    : DLG_BASE(resourceId, parent, kind, windows, ownerCtrl, center)
{
    PROP_DATABASE* sheet = g_DatabaseSheetHost.lppSheet ? *g_DatabaseSheetHost.lppSheet : nullptr;
    DLG_DBCLASS* page = sheet ? sheet->m_lpClass : nullptr;
    const int group = page ? page->m_OrgSlotList.m_Ctrl.GetSelectedIndex() : -1;
    // With no selected row, m_lpRecord stays null and neither the list nor the check box is bound.
    if (group < 0) return;
    m_nGroup = group;
    m_lpRecord = &page->m_Buffer.m_OrgSlotList.At(group);

    CTRL_LIST_PARAM<cSlot>& p = m_List.m_Param;
    p.m_nID = IDC_ORGSLOT_LIST;
    p.m_bMultiSel = 1;
    p.m_lpSrc = &m_lpRecord->m_SlotList;
    p.m_lpWork = &m_Work;
    p.m_bNumbering = 1;
    // The list keeps between 1 and kSlotMax (99) rows.
    p.m_nMinCount = 1;
    p.m_nMaxCount = kSlotMax;
    p.m_bExtraRow = 1;
    p.m_lpfnItemText = SlotItemText;

    m_Checks.Resize(1);
    m_Checks[0].m_nID = IDC_ORGSLOT_USE;
    m_Checks[0].m_pField = &m_lpRecord->m_bUseOwn;
    m_Buttons.Resize(4);
    for (size_t i = 0; i < 4; ++i) m_Buttons[i].m_nID = kSlotCtrlIds[i];
}

DLG_ORGSLOT::~DLG_ORGSLOT() { DeleteAndNull(&m_lpSlotDlg); }

void DLG_ORGSLOT::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    ShowWindow(GetDlgItem(m_hWnd, IDC_DB_DEBUG_PICTURE), SW_HIDE);
    if (m_lpRecord) {
        AttachItem(m_List);
        m_List.m_Ctrl.SetAccelAndMenu(IDR_LIST_ACCEL_0_1, IDR_LIST_MENU_0_1, 0, 1);
    }
    AttachChecks(m_Checks);
    AttachButtons(m_Buttons);
    m_List.m_Ctrl.SelectItem(0, 1);
    DataToCtrls();
    UpdateEnable();
    m_bInitialized = 1;
}

void DLG_ORGSLOT::OnDlgCommand(WPARAM wParam, LPARAM lParam)
{
    const unsigned short id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    CTRL_LIST_CLASS<cSlot>& list = m_List.m_Ctrl;
    if (id == IDC_ORGSLOT_NEW && code == BN_CLICKED) {
        list.New();
    } else if (id == IDC_ORGSLOT_CLEAR && code == BN_CLICKED) {
        list.Clear();
    } else if (id == IDC_ORGSLOT_COUNT && code == BN_CLICKED) {
        int count = list.Count();
        // The prompt starts at the current row count and accepts 1 through kSlotMax; when it
        // returns 0 the count stays as it was.
        if (InputNumber(this, m_lpWindowList, &count, 1, kSlotMax, "データ数", FindCtrl(m_Buttons, id), 0))
            list.SetCount(count);
    } else if (id == IDC_ORGSLOT_LIST && code == LBN_SELCHANGE) {
        list.OnSelChange();
    } else if ((id == IDC_ORGSLOT_LIST && code == LBN_DBLCLK) || (id == IDC_ORGSLOT_EDIT && code == BN_CLICKED)) {
        // The slot dialog looks up the class page's m_lpOrgSlotDlg and, when it finds one, edits
        // the selected row of its m_Work.
        list.EditSelected(&m_lpSlotDlg, IDD_SLOT, m_lpWindowList, DB_ROW_DIALOG_MODE, 1);
    } else if (list.OnAccelCommand(wParam) || list.OnMenuCommand(wParam)) {
        list.Refresh();
    } else {
        DLG_BASE::OnDlgCommand(wParam, lParam);
    }
    // This runs after every command, so a click on the use-own check box, which the base handles,
    // enables or disables the slots at once.
    UpdateEnable();
}

int DLG_ORGSLOT::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const int result = DLG_BASE::WndProc(hWnd, msg, wParam, lParam);
    // The base handles the message first; a right click it recorded then pops the list's menu when
    // PopupAt allows it.
    if (CheckRightClick())
        if (HMENU menu = PopupAt(m_ptPopup)) PopupMenu(menu);
    return result;
}

HMENU DLG_ORGSLOT::PopupAt(POINT screenPoint)
{
    if (!IsOwnUsed() || !m_List.m_Ctrl.SelectByPoint(screenPoint)) return nullptr;
    return m_List.m_Ctrl.m_hPopupMenu;
}

void DLG_ORGSLOT::UpdateEnable()
{
    const int own = IsOwnUsed();
    m_List.m_Ctrl.Enable(own);
    for (unsigned short id : kSlotCtrlIds) EnableCtrl(m_Buttons, id, own);
}

// Reads the check box itself rather than m_bUseOwn, so the shown state counts before OK stores it.
int DLG_ORGSLOT::IsOwnUsed() { return IsDlgButtonChecked(m_hWnd, IDC_ORGSLOT_USE) == BST_CHECKED ? 1 : 0; }

void DLG_ORGSLOT::SlotItemText(std::string& text, int, cSlot* slot)
{
    DLG_ORGSLOT* dlg = Instance();
    // This is a static callback, so the dialog is found through s_lpInstance; with no dialog,
    // group -1 is passed to GroupCategs.
    SlotText(text, *slot, GroupCategs(dlg ? dlg->m_nGroup : -1));
}
