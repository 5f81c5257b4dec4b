// The dialog that changes the party's stock of a skill.
#pragma once

#include <windows.h>

#include "editor/eventact/DlgEActSkillPair.h"

class DLG_EACT_CREASESTOCK : public DLG_EACT_SKILLPAIR {
public:
    DLG_EACT_CREASESTOCK(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList, CTRL_CLASS* ownerCtrl,
                         int centerOnOwner);
};
