/*
 * Binds the ally choice (parameter 0, item offset 1) and a change amount of -99 to 99 (parameter
 * 1), after writing defaults into a newly inserted action.
 */
#include "editor/eventact/DlgEActChangeFriendShop.h"

#include "editor/eventact/EventActDefaults.h"
#include "editor/resources/EventActIds.h"

DLG_EACT_CHANGEFRIENDSHOP::DLG_EACT_CHANGEFRIENDSHOP(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList, CTRL_CLASS* ownerCtrl,
                                                     int centerOnOwner)
    : DLG_EACT_BASE(resourceId, parent, kind, windowList, ownerCtrl, centerOnOwner)
{
    if (IsNewAct()) WriteEventActDefaults(m_lpAct);
    MakeFriendChoices(&m_Friends);
    BindItems(IDC_EAALLY_FRIEND, 0, &m_Friends, 1);
    BindEditVal(IDC_EACT_AMOUNT, 1, -99, 99, IDC_EACT_AMOUNT_SPIN);
}
