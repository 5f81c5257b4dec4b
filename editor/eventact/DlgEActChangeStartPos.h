// The dialog that makes a position group the start positions.
#pragma once

#include <windows.h>

#include "editor/eventact/DlgEActBase.h"
#include "editor/eventact/EventActLists.h"

class DLG_EACT_CHANGESTARTPOS : public DLG_EACT_BASE {
public:
    EACT_CHOICES m_PosGroups;

    DLG_EACT_CHANGESTARTPOS(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList, CTRL_CLASS* ownerCtrl,
                            int centerOnOwner);
};
