// The dialog that plays a sound effect; choosing a sound plays it.
#pragma once

#include <windows.h>

#include "editor/eventact/DlgEActBase.h"
#include "editor/eventact/EventActLists.h"

class DLG_EACT_PLAYSOUND : public DLG_EACT_BASE {
public:
    EACT_CHOICES m_Sounds;

    DLG_EACT_PLAYSOUND(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList, CTRL_CLASS* ownerCtrl,
                       int centerOnOwner);
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
};
