// The dialog of a warp: who moves, the destination cell, and whether a
// character on it makes the warp fail.
#pragma once

#include <windows.h>

#include "editor/eventact/DlgEActBase.h"

class DLG_EACT_WARP : public DLG_EACT_BASE {
public:
    DLG_EACT_WARP(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList, CTRL_CLASS* ownerCtrl,
                  int centerOnOwner);
};
