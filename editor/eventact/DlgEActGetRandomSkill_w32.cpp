/*
 * Sets up the random-skill action's editor. A new action first gets its defaults. Then the
 * skill-list combo and the rank, mode and count controls are each tied to a numbered parameter of
 * the action.
 */
#include "editor/eventact/DlgEActGetRandomSkill.h"

#include "editor/eventact/EventActDefaults.h"
#include "editor/eventact/EventActLists.h"
#include "editor/resources/EventActIds.h"
#include "model/EventLabels.h"

DLG_EACT_GETRANDOMSKILL::DLG_EACT_GETRANDOMSKILL(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList, CTRL_CLASS* ownerCtrl,
                                                 int centerOnOwner)
    : DLG_EACT_BASE(resourceId, parent, kind, windowList, ownerCtrl, centerOnOwner)
{
    if (IsNewAct()) WriteEventActDefaults(m_lpAct);
    MakeSkillGroupChoices(&m_SkillGroups);
    BindItems(IDC_EACT_SKILLGROUP, 0, &m_SkillGroups, 0);
    BindEditVal(IDC_EARND_RANK_MIN, 1, 0, 999, IDC_EARND_RANK_MIN_SPIN);
    BindEditVal(IDC_EARND_RANK_MAX, 2, 0, 999, IDC_EARND_RANK_MAX_SPIN);
    BindLabels(IDC_EARND_MODE, 3, g_RandomSkillModeLabels);
    // The count cannot go below 1, so the action always draws at least once.
    BindEditVal(IDC_EARND_COUNT, 4, 1, 999, IDC_EARND_COUNT_SPIN);
}
