/*
 * Binds the source group number (1 to 100) to parameter 0 and two checks to parameters 1 and 2,
 * after writing defaults into a newly inserted action.
 */
#include "editor/eventact/DlgEActCopyEnemy.h"

#include "editor/eventact/EventActDefaults.h"
#include "editor/resources/EventActIds.h"

DLG_EACT_COPYENEMY::DLG_EACT_COPYENEMY(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList, CTRL_CLASS* ownerCtrl,
                                       int centerOnOwner)
    : DLG_EACT_BASE(resourceId, parent, kind, windowList, ownerCtrl, centerOnOwner)
{
    if (IsNewAct()) WriteEventActDefaults(m_lpAct);
    BindEditVal(IDC_EACOPY_GROUP, 0, 1, 100, IDC_EACOPY_GROUP_SPIN);
    BindCheck(IDC_EACT_FAIL, 1);
    BindCheck(IDC_EACOPY_KEEP, 2);
}
