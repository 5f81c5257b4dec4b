// The dialog by which the subject of the event's condition learns a skill.
#pragma once

#include <windows.h>

#include "editor/eventact/DlgEActSkillPair.h"

class DLG_EACT_ACQUIRESKILL : public DLG_EACT_SKILLPAIR {
public:
    DLG_EACT_ACQUIRESKILL(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList, CTRL_CLASS* ownerCtrl,
                          int centerOnOwner);
};
