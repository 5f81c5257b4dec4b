// The dialog that changes a common variable: which one (renamed with "_";
// the names are written when the editor exits), an operator and an operand.
#pragma once

#include <windows.h>

#include "editor/eventact/DlgEActBase.h"
#include "editor/eventact/EventActLists.h"

class DLG_EACT_CREASEGVAL : public DLG_EACT_BASE {
public:
    EACT_CHOICES m_GVals;

    DLG_EACT_CREASEGVAL(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList, CTRL_CLASS* ownerCtrl,
                        int centerOnOwner);
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
};
