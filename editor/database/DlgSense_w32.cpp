/*
 * Edits one skill group's sense values for the class page's selected class in a working copy. The
 * list shows each value beside its category's name, and a double click or the edit button asks for
 * a new value with the number prompt.
 */
#include "editor/database/DlgSense.h"

#include "editor/database/PropDatabase.h"
#include "editor/database/SlotTexts.h"

namespace {

const int kSenseMax = 99;
// kSenseMax bounds each value; kSenseRowMax bounds the number of rows.
const int kSenseRowMax = 999;

DLG_SENSE* Instance() { return static_cast<DLG_SENSE*>(DLG_SENSE::s_lpInstance); }

}  // namespace

DLG_SENSE::DLG_SENSE(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windows, CTRL_CLASS* ownerCtrl,
                     int center)
    : DLG_BASE(resourceId, parent, kind, windows, ownerCtrl, center)
{
    PROP_DATABASE* sheet = g_DatabaseSheetHost.lppSheet ? *g_DatabaseSheetHost.lppSheet : nullptr;
    DLG_DBCLASS* page = sheet ? sheet->m_lpClass : nullptr;
    const int group = page ? page->m_SenseList.m_Ctrl.GetSelectedIndex() : -1;
    // With no selected group, m_lpSrc stays null and OnInitDialog attaches no list.
    if (group < 0) return;
    m_nGroup = group;
    CTRL_LIST_PARAM<int>& p = m_List.m_Param;
    p.m_nID = IDC_SENSE_LIST;
    p.m_bMultiSel = 1;
    p.m_lpSrc = &page->m_Buffer.m_Sense.At(group);
    p.m_lpWork = &m_Work;
    p.m_bNumbering = 1;
    p.m_nMinCount = 0;
    p.m_nMaxCount = kSenseRowMax;
    p.m_bExtraRow = 1;
    p.m_lpfnItemText = SenseItemText;
}

void DLG_SENSE::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    ShowWindow(GetDlgItem(m_hWnd, IDC_DB_DEBUG_PICTURE), SW_HIDE);
    if (m_List.m_Param.m_lpSrc) AttachItem(m_List);
    m_List.m_Ctrl.SelectItem(0, 1);
    DataToCtrls();
    m_bInitialized = 1;
}

void DLG_SENSE::OnDlgCommand(WPARAM wParam, LPARAM lParam)
{
    const unsigned short id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (id == IDC_SENSE_LIST && code == LBN_SELCHANGE)
        m_List.m_Ctrl.OnSelChange();
    else if ((id == IDC_SENSE_LIST && code == LBN_DBLCLK) || (id == IDC_SENSE_EDIT && code == BN_CLICKED))
        EditSense();
    else
        DLG_BASE::OnDlgCommand(wParam, lParam);
}

// A row edit without a current data row does nothing.
void DLG_SENSE::EditSense()
{
    const int element = m_List.m_Ctrl.GetSelectedIndex();
    if (element < 0) return;
    // The prompt starts at the row's current value and accepts 0 through kSenseMax. Only an
    // accepted value is written to m_Work and shown.
    int sense = m_Work.At(element);
    if (!InputNumber(this, m_lpWindowList, &sense, 0, kSenseMax, "センス", &m_List.m_Ctrl, 0)) return;
    m_Work.At(element) = sense;
    m_List.m_Ctrl.Refresh();
}

void DLG_SENSE::SenseItemText(std::string& text, int index, int* sense)
{
    DLG_SENSE* dlg = Instance();
    // The row index picks the category name: index 2 with value 5 shows the third category's name,
    // a space and 5.
    text = std::string(CategName(GroupCategs(dlg ? dlg->m_nGroup : -1), index)) + " " + std::to_string(*sense);
}
