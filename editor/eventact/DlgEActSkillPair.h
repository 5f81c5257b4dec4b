// The part the three skill dialogs share: a skill-list combo and the combo
// of the chosen list's skills, which every change of a bound control
// refills, so that it always lists the skills of the list chosen.
#pragma once

#include <windows.h>

#include "editor/eventact/DlgEActBase.h"
#include "editor/eventact/EventActLists.h"

class DLG_EACT_SKILLPAIR : public DLG_EACT_BASE {
public:
    EACT_CHOICES m_SkillGroups;
    EACT_CHOICES m_Skills;

    DLG_EACT_SKILLPAIR(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList, CTRL_CLASS* ownerCtrl,
                       int centerOnOwner);
    void UpdateEnable() override;
};
