/*
 * Binds the group number (1 to 100) to parameter 0, an on/off label combo to parameter 1 and the
 * fail check to parameter 2. A newly inserted action receives defaults first.
 */
#include "editor/eventact/DlgEActCreaseEnemyGroup.h"

#include "editor/eventact/EventActDefaults.h"
#include "editor/eventact/EventActLists.h"
#include "editor/resources/EventActIds.h"

DLG_EACT_CREASEENEMYGROUP::DLG_EACT_CREASEENEMYGROUP(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList, CTRL_CLASS* ownerCtrl,
                                                     int centerOnOwner)
    : DLG_EACT_BASE(resourceId, parent, kind, windowList, ownerCtrl, centerOnOwner)
{
    if (IsNewAct()) WriteEventActDefaults(m_lpAct);
    BindEditVal(IDC_EAGRP_GROUP, 0, 1, 100, IDC_EAGRP_GROUP_SPIN);
    BindLabels(IDC_EAGRP_SWITCH, 1, g_EActOnOffLabels);
    BindCheck(IDC_EACT_FAIL, 2);
}
