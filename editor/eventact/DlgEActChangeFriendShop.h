// The dialog that changes how many of an ally the recruit shop offers.
#pragma once

#include <windows.h>

#include "editor/eventact/DlgEActBase.h"
#include "editor/eventact/EventActLists.h"

class DLG_EACT_CHANGEFRIENDSHOP : public DLG_EACT_BASE {
public:
    EACT_CHOICES m_Friends;

    DLG_EACT_CHANGEFRIENDSHOP(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList, CTRL_CLASS* ownerCtrl,
                              int centerOnOwner);
};
