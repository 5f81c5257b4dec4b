/*
 * Binds the party-variable page to g_Database.m_PtValList, which always holds at least two
 * elements. The page edits bounds, unit, display flags and the common variable each entry uses.
 * RenameGVal writes a new name straight into g_GValInfoList, then rebuilds the combo's numbered
 * names so that the combo shows the new name.
 */
#include "editor/database/DlgDbPtVal.h"

#include "editor/database/DbMediaRules.h"
#include "model/Database.h"
#include "model/GValInfo.h"

namespace {

// Both the lower and the upper bound may be set anywhere in ±kBound.
const int kBound = 999999;
// The unit is at most one character.
const int kUnitChars = 1;

}  // namespace

DLG_DB_PTVAL::DLG_DB_PTVAL(int resourceId, DLG_CLASS* owner, int kind, cWindowList* windows)
    : DLG_DBLIST(resourceId, owner, kind, windows)
{
    // Element 0 is reserved; the page shows element 1 when no row is current.
    VECTOR_CLASS<cPtVal>& list = g_Database.m_PtValList;
    if (list.Count() < 2) list.Resize(2);
    BindMainList(&list, IDC_PTVAL_LIST, 1);
    // Built before combo 0 is pointed at m_GValNames.
    MakeNumberedNameList(m_GValNames, g_GValInfoList);
    m_EditVals.Resize(2);
    m_EditVals[0].m_Param.Set(IDC_PTVAL_MIN, &m_Buffer.m_nMin, -kBound, kBound, IDC_PTVAL_MIN_SPIN, 1);
    m_EditVals[1].m_Param.Set(IDC_PTVAL_MAX, &m_Buffer.m_nMax, -kBound, kBound, IDC_PTVAL_MAX_SPIN, 1);
    m_EditStrs.Resize(2);
    m_EditStrs[0].m_Param.Set(IDC_DB_NAME, &m_Buffer.m_sName, MEDIA_NAME_CHARS, 1);
    m_EditStrs[1].m_Param.Set(IDC_PTVAL_UNIT, &m_Buffer.m_sUnit, kUnitChars, 1);
    m_Checks.Resize(2);
    m_Checks[0].m_nID = IDC_PTVAL_SHOW_STATUS;
    m_Checks[0].m_pField = &m_Buffer.m_bShowStatus;
    m_Checks[1].m_nID = IDC_PTVAL_SHOW_SAVE;
    m_Checks[1].m_pField = &m_Buffer.m_bShowSave;
    m_Combos.Resize(1);
    m_Combos[0].m_Param.SetItems(IDC_PTVAL_GVAL, &m_Buffer.m_nGVal, &m_GValNames, 1);
    m_Buttons.Resize(2);
    m_Buttons[0].m_nID = IDC_DB_COUNT;
    m_Buttons[1].m_nID = IDC_PTVAL_RENAME;
}

void DLG_DB_PTVAL::AttachCtrls()
{
    AttachEditVals(m_EditVals);
    AttachEditStrs(m_EditStrs);
    AttachChecks(m_Checks);
    AttachCombos(m_Combos);
    AttachButtons(m_Buttons);
}

void DLG_DB_PTVAL::OnPageCommand(WPARAM wParam, LPARAM)
{
    if (LOWORD(wParam) == IDC_PTVAL_RENAME && HIWORD(wParam) == BN_CLICKED) RenameGVal();
}

void DLG_DB_PTVAL::RenameGVal()
{
    CTRL_COMBO_CLASS<int>& combo = m_Combos[0].m_Ctrl;
    // The combo's selected index is turned back into a variable number through IndexToValue.
    const int number = combo.IndexToValue((int)SendMessageA(combo.m_hWnd, CB_GETCURSEL, 0, 0));
    // Number 0 and any number past the end of g_GValInfoList cannot be renamed; the page only
    // beeps.
    if (number <= 0 || number >= g_GValInfoList.Count()) {
        SystemMessageBeep(kMbOk);
        return;
    }
    // The prompt edits the name in g_GValInfoList directly, and a zero result means the prompt was
    // cancelled, which leaves nothing to redo.
    if (!InputGValName(this, m_lpWindowList, &g_GValInfoList.At(number).m_sName, FindCtrl(m_Buttons, IDC_PTVAL_RENAME)))
        return;
    // The list is rebuilt so that the combo shows the new name.
    MakeNumberedNameList(m_GValNames, g_GValInfoList);
    combo.SetItems(&m_GValNames, nullptr);
}
