/*
 * Edits a warp action: the target combo, a destination cell of 0..64 on each axis, and the fail
 * check, tied in that order to parameters 0 to 3.
 */
#include "editor/eventact/DlgEActWarp.h"

#include "editor/eventact/EventActDefaults.h"
#include "editor/resources/EventActIds.h"
#include "model/EventLabels.h"

DLG_EACT_WARP::DLG_EACT_WARP(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList, CTRL_CLASS* ownerCtrl,
                             int centerOnOwner)
    : DLG_EACT_BASE(resourceId, parent, kind, windowList, ownerCtrl, centerOnOwner)
{
    if (IsNewAct()) WriteEventActDefaults(m_lpAct);
    BindLabels(IDC_EACT_TARGET, 0, g_WarpTargetLabels);
    BindEditVal(IDC_EACT_X, 1, 0, 64, IDC_EACT_X_SPIN);
    BindEditVal(IDC_EACT_Y, 2, 0, 64, IDC_EACT_Y_SPIN);
    BindCheck(IDC_EACT_FAIL, 3);
}
