// The dialog that changes the event's own variable: an operator and an
// operand.
#pragma once

#include <windows.h>

#include "editor/eventact/DlgEActBase.h"

class DLG_EACT_CREASEEVENTVAL : public DLG_EACT_BASE {
public:
    DLG_EACT_CREASEEVENTVAL(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList, CTRL_CLASS* ownerCtrl,
                            int centerOnOwner);
};
