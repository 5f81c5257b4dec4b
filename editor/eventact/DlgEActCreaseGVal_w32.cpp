/*
 * Binds a common variable combo (offset 1), an operator and an operand of -999999 to 999999 to
 * parameters 0 to 2. The rename button renames the shown variable in the live list only. It then
 * rebuilds the choices and refills the combo so the new name appears.
 */
#include "editor/eventact/DlgEActCreaseGVal.h"

#include "editor/eventact/EventActDefaults.h"
#include "editor/resources/EventActIds.h"
#include "model/EventLabels.h"

DLG_EACT_CREASEGVAL::DLG_EACT_CREASEGVAL(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList, CTRL_CLASS* ownerCtrl,
                                         int centerOnOwner)
    : DLG_EACT_BASE(resourceId, parent, kind, windowList, ownerCtrl, centerOnOwner)
{
    if (IsNewAct()) WriteEventActDefaults(m_lpAct);
    MakeGValChoices(&m_GVals);
    BindItems(IDC_EACT_GVAL, 0, &m_GVals, 1);
    BindButton(IDC_EACT_RENAME);
    BindLabels(IDC_EACT_OPERATOR, 1, g_OperatorLabels);
    BindEditVal(IDC_EACT_AMOUNT, 2, -999999, 999999, IDC_EACT_AMOUNT_SPIN);
}

void DLG_EACT_CREASEGVAL::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (!CheckCommand(wParam)) return;
    DLG_CLASS::OnCommand(wParam, lParam);
    if (OnOkCancel(LOWORD(wParam))) return;
    // No path is passed, so a declined prompt or an out-of-range value changes nothing and leaves
    // the combo as it was.
    if (LOWORD(wParam) == IDC_EACT_RENAME && HIWORD(wParam) == BN_CLICKED &&
        RenameGVal(ComboValue(IDC_EACT_GVAL), IDC_EACT_RENAME)) {
        MakeGValChoices(&m_GVals);
        if (CTRL_COMBO_CLASS<int>* combo = Combo(IDC_EACT_GVAL)) combo->SetItems(&m_GVals, nullptr);
    }
}
