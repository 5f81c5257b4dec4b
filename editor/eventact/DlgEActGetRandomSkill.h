// The dialog of a random skill: from a skill list, between two ranks, into
// the stock or the shop, a number of times.
#pragma once

#include <windows.h>

#include "editor/eventact/DlgEActBase.h"
#include "editor/eventact/EventActLists.h"

class DLG_EACT_GETRANDOMSKILL : public DLG_EACT_BASE {
public:
    EACT_CHOICES m_SkillGroups;

    DLG_EACT_GETRANDOMSKILL(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList, CTRL_CLASS* ownerCtrl,
                            int centerOnOwner);
};
