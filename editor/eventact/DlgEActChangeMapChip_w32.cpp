/*
 * Binds range, scope, the from and to lands, and a position group to parameters 0 to 4; both land
 * combos share one choice list.
 */
#include "editor/eventact/DlgEActChangeMapChip.h"

#include "editor/eventact/EventActDefaults.h"
#include "editor/resources/EventActIds.h"
#include "model/EventLabels.h"

DLG_EACT_CHANGEMAPCHIP::DLG_EACT_CHANGEMAPCHIP(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList, CTRL_CLASS* ownerCtrl,
                                               int centerOnOwner)
    : DLG_EACT_BASE(resourceId, parent, kind, windowList, ownerCtrl, centerOnOwner)
{
    if (IsNewAct()) WriteEventActDefaults(m_lpAct);
    MakePosGroupChoices(&m_PosGroups);
    MakeLandChoices(&m_Lands);
    BindLabels(IDC_EACHIP_RANGE, 0, g_ChipRangeLabels);
    BindLabels(IDC_EACHIP_SCOPE, 1, g_ChipScopeLabels);
    BindItems(IDC_EACHIP_FROM, 2, &m_Lands, 0);
    BindItems(IDC_EACHIP_TO, 3, &m_Lands, 0);
    BindItems(IDC_EACT_POSGROUP, 4, &m_PosGroups, 1);
}

void DLG_EACT_CHANGEMAPCHIP::UpdateEnable()
{
    // Only range value 6 uses the position group.
    EnableId(IDC_EACT_POSGROUP, ComboValue(IDC_EACHIP_RANGE) == 6);
    const int scope = ComboValue(IDC_EACHIP_SCOPE);
    // Scope 1 enables the from land and scope 0 disables it; with no scope row or any other value,
    // the combo keeps its current state.
    if (scope == 0 || scope == 1) EnableId(IDC_EACHIP_FROM, scope == 1);
}
