// The dialog that changes the land of map cells: which cells, all or only
// those of one land, and the new land.
#pragma once

#include <windows.h>

#include "editor/eventact/DlgEActBase.h"
#include "editor/eventact/EventActLists.h"

class DLG_EACT_CHANGEMAPCHIP : public DLG_EACT_BASE {
public:
    EACT_CHOICES m_PosGroups;
    EACT_CHOICES m_Lands;

    DLG_EACT_CHANGEMAPCHIP(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList, CTRL_CLASS* ownerCtrl,
                           int centerOnOwner);
    void UpdateEnable() override;
};
