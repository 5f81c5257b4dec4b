// The dialog that switches an enemy group on or off.
#pragma once

#include <windows.h>

#include "editor/eventact/DlgEActBase.h"

class DLG_EACT_CREASEENEMYGROUP : public DLG_EACT_BASE {
public:
    DLG_EACT_CREASEENEMYGROUP(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList, CTRL_CLASS* ownerCtrl,
                              int centerOnOwner);
};
