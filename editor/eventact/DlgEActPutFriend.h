// The dialog that places an ally on the map before the stage starts:
// from the party or not, at this event or at a cell.
#pragma once

#include <windows.h>

#include "editor/eventact/DlgEActBase.h"
#include "editor/eventact/EventActLists.h"

class DLG_EACT_PUTFRIEND : public DLG_EACT_BASE {
public:
    EACT_CHOICES m_Friends;

    DLG_EACT_PUTFRIEND(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList, CTRL_CLASS* ownerCtrl,
                       int centerOnOwner);
    void UpdateEnable() override;
};
