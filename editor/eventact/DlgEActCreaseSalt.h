// The dialog that adds to the party's money (a negative amount takes away).
#pragma once

#include <windows.h>

#include "editor/eventact/DlgEActBase.h"

class DLG_EACT_CREASESALT : public DLG_EACT_BASE {
public:
    DLG_EACT_CREASESALT(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList, CTRL_CLASS* ownerCtrl,
                        int centerOnOwner);
};
