/*
 * Binds a level edit and group and skill combos to the learned skill at the ally page's selected
 * row, and keeps the skill choices matching the chosen group until OK stores the controls back.
 */
#include "editor/database/DlgLearnSkill.h"

#include "editor/SkillNames.h"
#include "editor/database/DbCharaParts.h"
#include "editor/database/PropDatabase.h"

DLG_LEARNSKILL::DLG_LEARNSKILL(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windows,
                               CTRL_CLASS* ownerCtrl, int center)
    : DLG_BASE(resourceId, parent, kind, windows, ownerCtrl, center)
{
    PROP_DATABASE* sheet = g_DatabaseSheetHost.lppSheet ? *g_DatabaseSheetHost.lppSheet : nullptr;
    DLG_DBFRIEND* page = sheet ? sheet->m_lpFriend : nullptr;
    const int element = page ? page->m_LearnList.m_Ctrl.GetSelectedIndex() : -1;
    if (element < 0) return;
    cLearnSkill& entry = page->m_Buffer.m_LearnList.At(element);
    m_EditVals.Resize(1);
    // The learn level is limited to 1 through CHARA_LEVEL_MAX.
    m_EditVals[0].m_Param.Set(IDC_LEARN_LEVEL, &entry.m_nLevel, 1, CHARA_LEVEL_MAX, IDC_LEARN_LEVEL_SPIN, 1);
    m_Combos.Resize(2);
    m_Combos[0].m_Param.SetItems(IDC_LEARN_GROUP, &entry.m_nGroup, &m_GroupNames, 0);
    m_Combos[1].m_Param.SetItems(IDC_LEARN_SKILL, &entry.m_nSkill, &m_SkillNames, 1);
    // Both combos must be bound before this call, because the name lists are filled for the
    // entry's current group through m_Combos.
    MakeSkillNameLists(&m_GroupNames, &m_SkillNames, entry.m_nGroup, this, m_Combos, IDC_LEARN_SKILL);
}

void DLG_LEARNSKILL::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    AttachEditVals(m_EditVals);
    AttachCombos(m_Combos);
    DataToCtrls();
    m_bInitialized = 1;
}

// A combo that shows no choice leaves its field as it was.
void DLG_LEARNSKILL::OnDlgCommand(WPARAM wParam, LPARAM lParam)
{
    const unsigned short id = LOWORD(wParam);
    // A new group choice refills the skill combo with that group's skills; the entry itself
    // changes only when OK stores the controls.
    if (id == IDC_LEARN_GROUP && HIWORD(wParam) == CBN_SELCHANGE) {
        RefillSkillCombo(&m_SkillNames, this, m_Combos, IDC_LEARN_GROUP, IDC_LEARN_SKILL);
    } else if (id == IDC_OK) {
        StoreDbPageCtrls(this, 1);
        End(1);
    } else {
        DLG_BASE::OnDlgCommand(wParam, lParam);
    }
}
