/*
 * Keeps a dialog's skill combo in step with its group combo. MakeSkillNameLists builds the group
 * names and the skills of group g. RefillSkillCombo reads the group from the group combo and gives
 * the skill combo the new texts. Both first send the skill selection back to the first item when
 * it lies past the chosen group's skills, and only then make the new skill names.
 */
#include "editor/SkillNames.h"

#include "editor/framework/CtrlListNames.h"
#include "editor/framework/Dialog.h"
#include "model/Globals.h"
#include "model/SkillList.h"

namespace {

// The skill combo goes back to its first item when its value names no skill
// of group g.
void KeepSkillInGroup(CTRL_COMBO_CLASS<int>* skillCombo, int g)
{
    if (!skillCombo) return;
    const int value = skillCombo->IndexToValue((int)SendMessageA(skillCombo->m_hWnd, CB_GETCURSEL, 0, 0));
    // An unknown group counts as having no skills, so any selected value goes back to the first
    // item.
    const int skills = g >= 0 && g < g_SkillGroupList.Count() ? g_SkillGroupList[(size_t)g].m_SkillList.Count() : 0;
    // Skills are numbered from 0, so for a group of 10 skills the value 10 is the first one past
    // the end.
    if (value >= skills) SendMessageA(skillCombo->m_hWnd, CB_SETCURSEL, 0, 0);
}

}  // namespace

void MakeSkillNameLists(COMBO_ITEMS* groupNames, COMBO_ITEMS* skillNames, int g, DLG_CLASS* dlg,
                        VECTOR_CLASS<CTRL_COMBO_ITEM<int>>& items, unsigned short skillComboId)
{
    MakeNameList(*groupNames, g_SkillGroupList, nullptr, 0, 1, 2, 1);
    if (dlg->m_bInitialized) KeepSkillInGroup(FindCtrl(items, skillComboId), g);
    MakeSkillNames(skillNames, g);
}

void RefillSkillCombo(COMBO_ITEMS* skillNames, DLG_CLASS* dlg, VECTOR_CLASS<CTRL_COMBO_ITEM<int>>& items,
                      unsigned short groupComboId, unsigned short skillComboId)
{
    // Before the dialog is initialised, group 0's names are made, and no control is read or
    // filled.
    int g = 0;
    CTRL_COMBO_CLASS<int>* skillCombo = nullptr;
    if (dlg->m_bInitialized) {
        CTRL_COMBO_CLASS<int>* groupCombo = FindCtrl(items, groupComboId);
        skillCombo = FindCtrl(items, skillComboId);
        if (groupCombo)
            g = groupCombo->IndexToValue((int)SendMessageA(groupCombo->m_hWnd, CB_GETCURSEL, 0, 0));
        KeepSkillInGroup(skillCombo, g);
    }
    MakeSkillNames(skillNames, g);
    // Only an initialised dialog reaches this point with a combo, so an uninitialised one gets
    // just the names.
    if (skillCombo) skillCombo->SetItems(skillNames, nullptr);
}
