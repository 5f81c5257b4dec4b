/*
 * Binds the chosen position group, with item offset 1, to parameter 0, after writing defaults into
 * a newly inserted action.
 */
#include "editor/eventact/DlgEActChangeStartPos.h"

#include "editor/eventact/EventActDefaults.h"
#include "editor/resources/EventActIds.h"

DLG_EACT_CHANGESTARTPOS::DLG_EACT_CHANGESTARTPOS(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList, CTRL_CLASS* ownerCtrl,
                                                 int centerOnOwner)
    : DLG_EACT_BASE(resourceId, parent, kind, windowList, ownerCtrl, centerOnOwner)
{
    if (IsNewAct()) WriteEventActDefaults(m_lpAct);
    MakePosGroupChoices(&m_PosGroups);
    BindItems(IDC_EACT_POSGROUP, 0, &m_PosGroups, 1);
}
