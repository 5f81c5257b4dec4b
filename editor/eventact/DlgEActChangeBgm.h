// The dialog that changes a scene's music; "再生" plays the chosen BGM, and
// looping is offered for the stage only.
#pragma once

#include <windows.h>

#include "editor/eventact/DlgEActBase.h"
#include "editor/eventact/EventActLists.h"

class DLG_EACT_CHANGEBGM : public DLG_EACT_BASE {
public:
    EACT_CHOICES m_Bgms;

    DLG_EACT_CHANGEBGM(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList, CTRL_CLASS* ownerCtrl,
                       int centerOnOwner);
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void UpdateEnable() override;
};
