// The dialog of a map-cursor move: to this event, the leader, a position
// group or stage coordinates.
#pragma once

#include <windows.h>

#include "editor/eventact/DlgEActBase.h"
#include "editor/eventact/EventActLists.h"

class DLG_EACT_SETMAPCURSOR : public DLG_EACT_BASE {
public:
    EACT_CHOICES m_PosGroups;

    DLG_EACT_SETMAPCURSOR(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList, CTRL_CLASS* ownerCtrl,
                          int centerOnOwner);
    void UpdateEnable() override;
};
