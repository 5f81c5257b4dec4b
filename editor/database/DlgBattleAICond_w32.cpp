/*
 * Binds the condition dialog's controls to one condition in the open battle-AI dialog's working
 * copy, the row its condition list has selected, and stores them back on OK. The constructor
 * reaches that copy through the database sheet's enemy page. If there is no sheet, no battle-AI
 * dialog or no selected row, the control vectors stay empty and nothing is bound.
 */
#include "editor/database/DlgBattleAICond.h"

#include "editor/database/DbPage.h"
#include "editor/database/DlgBattleAI.h"
#include "editor/database/PropDatabase.h"
#include "editor/resources/DatabaseCharaIds.h"
#include "model/EventLabels.h"
#include "model/OptionLabels.h"

namespace {

const int kCondValueMax = 999999;

}  // namespace

DLG_BATTLEAI_COND::DLG_BATTLEAI_COND(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windows,
                                     CTRL_CLASS* ownerCtrl, int center)
    : DLG_BASE(resourceId, parent, kind, windows, ownerCtrl, center)
{
    PROP_DATABASE* sheet = g_DatabaseSheetHost.lppSheet ? *g_DatabaseSheetHost.lppSheet : nullptr;
    DLG_BATTLEAI* entryDlg = sheet && sheet->m_lpEnemy ? sheet->m_lpEnemy->m_lpAIDlg : nullptr;
    // The selected row indexes m_Work, not the entry's own conditions. Edits here change only the
    // copy, which reaches the entry when the battle-AI dialog's OK stores its list.
    const int element = entryDlg ? entryDlg->m_CondList.m_Ctrl.GetSelectedIndex() : -1;
    if (element < 0) return;
    cBattleAICond& cond = entryDlg->m_Work.At(element);
    m_EditVals.Resize(1);
    // The value runs from 0 to 999999 and the up-down steps it by 1.
    m_EditVals[0].m_Param.Set(IDC_BAICOND_VALUE, &cond.m_nValue, 0, kCondValueMax, IDC_BAICOND_VALUE_SPIN, 1);
    m_Checks.Resize(1);
    m_Checks[0].m_nID = IDC_BAICOND_PERCENT;
    m_Checks[0].m_pField = &cond.m_bPercent;
    m_Combos.Resize(3);
    m_Combos[0].m_Param.SetLabels(IDC_BAICOND_SUBJECT, &cond.m_nSubject, g_BattleAISubjectLabels, 0);
    m_Combos[1].m_Param.SetLabels(IDC_BAICOND_PARAM, &cond.m_nParam, g_BattleAIParamLabels, 0);
    m_Combos[2].m_Param.SetLabels(IDC_BAICOND_CMP, &cond.m_nCmp, g_CompareLabels, 0);
}

void DLG_BATTLEAI_COND::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    AttachEditVals(m_EditVals);
    AttachChecks(m_Checks);
    AttachCombos(m_Combos);
    DataToCtrls();
    m_bInitialized = 1;
}

// A combo that shows no choice leaves its field as it was.
void DLG_BATTLEAI_COND::OnDlgCommand(WPARAM wParam, LPARAM lParam)
{
    // Every id except OK goes to the base handler. OK writes each bound control into the condition
    // and ends the dialog with 1.
    if (LOWORD(wParam) != IDC_OK) return DLG_BASE::OnDlgCommand(wParam, lParam);
    StoreDbPageCtrls(this, 1);
    End(1);
}
