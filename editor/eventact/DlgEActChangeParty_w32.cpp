/*
 * Adds nothing to DLG_EACT_CHANGEFRIENDSHOP; its bindings and default writing run unchanged for
 * this dialog.
 */
#include "editor/eventact/DlgEActChangeParty.h"

DLG_EACT_CHANGEPARTY::DLG_EACT_CHANGEPARTY(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList, CTRL_CLASS* ownerCtrl,
                                           int centerOnOwner)
    : DLG_EACT_CHANGEFRIENDSHOP(resourceId, parent, kind, windowList, ownerCtrl, centerOnOwner)
{
}
