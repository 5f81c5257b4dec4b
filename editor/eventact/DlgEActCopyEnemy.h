// The dialog of an enemy copy: the source group and the two flags of the
// copy.
#pragma once

#include <windows.h>

#include "editor/eventact/DlgEActBase.h"

class DLG_EACT_COPYENEMY : public DLG_EACT_BASE {
public:
    DLG_EACT_COPYENEMY(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList, CTRL_CLASS* ownerCtrl,
                       int centerOnOwner);
};
