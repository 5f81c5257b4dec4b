#include "editor/eventact/DlgEActSkillPair.h"

#include "editor/SkillNames.h"
#include "editor/eventact/EventActDefaults.h"
#include "editor/resources/EventActIds.h"

DLG_EACT_SKILLPAIR::DLG_EACT_SKILLPAIR(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList,
                                       CTRL_CLASS* ownerCtrl, int centerOnOwner)
    : DLG_EACT_BASE(resourceId, parent, kind, windowList, ownerCtrl, centerOnOwner)
{
    if (IsNewAct()) WriteEventActDefaults(m_lpAct);
    // A skill list deleted since the action was last saved: the record's
    // own repair (list 0, skill 1), which the next save would make anyway,
    // so that the skill combo always has a list to show.
    if (m_lpAct) m_lpAct->Normalize();
    MakeSkillNameLists(&m_SkillGroups, &m_Skills, *Param(0), this, m_Combos, IDC_EACT_SKILL);
    BindItems(IDC_EACT_SKILLGROUP, 0, &m_SkillGroups, 0);
    BindItems(IDC_EACT_SKILL, 1, &m_Skills, 1);
}

void DLG_EACT_SKILLPAIR::UpdateEnable()
{
    RefillSkillCombo(&m_Skills, this, m_Combos, IDC_EACT_SKILLGROUP, IDC_EACT_SKILL);
}
