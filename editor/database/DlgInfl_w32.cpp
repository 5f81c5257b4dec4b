/*
 * Binds a target combo, two label combos and a value edit to the influence at the compatibility
 * page's selected row. The constructor fills the type names and binds the fields, OnInitDialog
 * loads them into the controls, and OK stores the controls back before closing.
 */
#include "editor/database/DlgInfl.h"

#include "editor/database/DbMediaRules.h"
#include "editor/database/PropDatabase.h"
#include "model/Database.h"
#include "model/EventLabels.h"
#include "model/OptionLabels.h"

namespace {

// The operand is bounded both ways, so the edit accepts -999999 through 999999.
const int kInflValueMax = 999999;
const int kTypeNumberWidth = 3;

}  // namespace

DLG_INFL::DLG_INFL(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windows, CTRL_CLASS* ownerCtrl,
                   int center)
    : DLG_BASE(resourceId, parent, kind, windows, ownerCtrl, center)
{
    MakeNameList(m_TypeNames, g_Database.m_CompatiTypeList, nullptr, 1, 1, kTypeNumberWidth, 0);
    // The influence of the page's current row, in the page's edit buffer.
    PROP_DATABASE* sheet = g_DatabaseSheetHost.lppSheet ? *g_DatabaseSheetHost.lppSheet : nullptr;
    DLG_DBCOMPATITYPE* page = sheet ? sheet->m_lpCompatiType : nullptr;
    const int element = page ? page->m_InflList.m_Ctrl.GetSelectedIndex() : -1;
    // With no page or no selected row the vectors stay empty, so no control is bound to the
    // buffer.
    if (element < 0) return;
    cInfl& infl = page->m_Buffer.m_Infl.At(element);
    m_Combos.Resize(3);
    m_Combos[0].m_Param.SetItems(IDC_INFL_TARGET, &infl.m_nTarget, &m_TypeNames, 1);
    m_Combos[1].m_Param.SetLabels(IDC_INFL_KIND, EnumField(&infl.m_eParam), g_InflKindLabels, 0);
    m_Combos[2].m_Param.SetLabels(IDC_INFL_OP, EnumField(&infl.m_eOp), g_OperatorLabels, 0);
    m_EditVals.Resize(1);
    m_EditVals[0].m_Param.Set(IDC_INFL_VALUE, &infl.m_nOperand, -kInflValueMax, kInflValueMax, IDC_INFL_VALUE_SPIN,
                              1);
}

void DLG_INFL::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    AttachEditVals(m_EditVals);
    AttachCombos(m_Combos);
    DataToCtrls();
    m_bInitialized = 1;
}

// A combo that shows no choice leaves its field as it was.
void DLG_INFL::OnDlgCommand(WPARAM wParam, LPARAM lParam)
{
    // Only OK is handled here: the controls are stored into the buffer, then the dialog ends with
    // 1. Every other command goes to the base.
    if (LOWORD(wParam) != IDC_OK) return DLG_BASE::OnDlgCommand(wParam, lParam);
    StoreDbPageCtrls(this, 1);
    End(1);
}
