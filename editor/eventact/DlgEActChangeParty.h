// The dialog that adds an ally to the party or takes one out: the same
// controls as the recruit shop's, its own defaults.
#pragma once

#include <windows.h>

#include "editor/eventact/DlgEActChangeFriendShop.h"

class DLG_EACT_CHANGEPARTY : public DLG_EACT_CHANGEFRIENDSHOP {
public:
    DLG_EACT_CHANGEPARTY(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList, CTRL_CLASS* ownerCtrl,
                         int centerOnOwner);
};
