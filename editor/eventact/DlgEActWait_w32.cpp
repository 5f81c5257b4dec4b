/*
 * Edits a wait action with one edit running from 0 to 999 tenths of a second, so the wait is at
 * most 99.9 seconds. A new action gets its defaults first.
 */
#include "editor/eventact/DlgEActWait.h"

#include "editor/eventact/EventActDefaults.h"
#include "editor/resources/EventActIds.h"

DLG_EACT_WAIT::DLG_EACT_WAIT(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList, CTRL_CLASS* ownerCtrl,
                             int centerOnOwner)
    : DLG_EACT_BASE(resourceId, parent, kind, windowList, ownerCtrl, centerOnOwner)
{
    if (IsNewAct()) WriteEventActDefaults(m_lpAct);
    BindEditVal(IDC_EAWAIT_TIME, 0, 0, 999, IDC_EAWAIT_TIME_SPIN);
}
