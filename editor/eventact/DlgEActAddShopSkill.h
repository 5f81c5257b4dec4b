// The dialog that adds a skill to the shop's goods, in unlimited stock or
// by a number.
#pragma once

#include <windows.h>

#include "editor/eventact/DlgEActSkillPair.h"

class DLG_EACT_ADDSHOPSKILL : public DLG_EACT_SKILLPAIR {
public:
    DLG_EACT_ADDSHOPSKILL(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList, CTRL_CLASS* ownerCtrl,
                          int centerOnOwner);
    void UpdateEnable() override;
};
