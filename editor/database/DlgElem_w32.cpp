/*
 * Binds one edit box to the name of the attribute at the system-4 page's selected row, and
 * OnInitDialog loads that name into the control.
 */
#include "editor/database/DlgElem.h"

#include "editor/database/PropDatabase.h"

DLG_ELEM::DLG_ELEM(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windows, CTRL_CLASS* ownerCtrl,
                   int center)
    : DLG_BASE(resourceId, parent, kind, windows, ownerCtrl, center)
{
    // The attribute of the page's current row (element 0 is never shown).
    PROP_DATABASE* sheet = g_DatabaseSheetHost.lppSheet ? *g_DatabaseSheetHost.lppSheet : nullptr;
    DLG_DBSYSTEM_4* page = sheet ? sheet->m_lpSystem4 : nullptr;
    if (!page) return;
    const int row = page->m_ElemList.m_Ctrl.GetCurSel();
    // The selected row is offset by the list's first shown element: with m_nFirst at 1, row 0
    // edits element 1.
    cElem& elem = page->m_ElemWork.At(row + page->m_ElemList.m_Param.m_nFirst);
    m_EditStrs.Resize(1);
    m_EditStrs[0].m_Param.Set(IDC_ELEM_NAME, &elem.m_strName, 1, 1);
}

void DLG_ELEM::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    AttachEditStrs(m_EditStrs);
    DataToCtrls();
    m_bInitialized = 1;
}
