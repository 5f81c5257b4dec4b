// The dialog of a wait action: the waiting time in tenths of a second.
#pragma once

#include <windows.h>

#include "editor/eventact/DlgEActBase.h"

class DLG_EACT_WAIT : public DLG_EACT_BASE {
public:
    DLG_EACT_WAIT(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList, CTRL_CLASS* ownerCtrl,
                  int centerOnOwner);
};
