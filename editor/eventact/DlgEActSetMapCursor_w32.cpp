/*
 * Edits a map-cursor move. The target combo picks where the cursor goes; the position-group combo
 * is enabled only for target 2 and the X/Y cell only for target 3.
 */
#include "editor/eventact/DlgEActSetMapCursor.h"

#include "editor/eventact/EventActDefaults.h"
#include "editor/resources/EventActIds.h"
#include "model/EventLabels.h"

DLG_EACT_SETMAPCURSOR::DLG_EACT_SETMAPCURSOR(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList, CTRL_CLASS* ownerCtrl,
                                             int centerOnOwner)
    : DLG_EACT_BASE(resourceId, parent, kind, windowList, ownerCtrl, centerOnOwner)
{
    if (IsNewAct()) WriteEventActDefaults(m_lpAct);
    MakePosGroupChoices(&m_PosGroups);
    BindLabels(IDC_EACT_TARGET, 0, g_CursorTargetLabels);
    BindItems(IDC_EACT_POSGROUP, 1, &m_PosGroups, 1);
    BindEditVal(IDC_EACT_X, 2, 0, 64, IDC_EACT_X_SPIN);
    BindEditVal(IDC_EACT_Y, 3, 0, 64, IDC_EACT_Y_SPIN);
}

void DLG_EACT_SETMAPCURSOR::UpdateEnable()
{
    // Targets 0 and 1, and any other value, disable all three controls.
    const int target = ComboValue(IDC_EACT_TARGET);
    EnableId(IDC_EACT_POSGROUP, target == 2);
    EnableId(IDC_EACT_X, target == 3);
    EnableId(IDC_EACT_Y, target == 3);
}
