// Texts of the pairs of combo boxes that choose a skill: the skill groups
// ("01 " and the group's name on), and the skills of one group ("001 " and
// the category and skill names; skill 0 is left out).
#pragma once

#include "common/Containers.h"
#include "common/Serial.h"

// The skills of group g, "%s %s-%s" of the number, the category's name and
// the skill's name.
void MakeSkillNames(VECTOR_CLASS<STRING_CLASS>* names, int g);

#ifdef _WIN32
#include "editor/framework/CtrlCombo.h"

class DLG_CLASS;

// Both lists for group g; an initialised dialog's skill combo (among items)
// goes back to its first item when its value lies past the group's skills.
void MakeSkillNameLists(COMBO_ITEMS* groupNames, COMBO_ITEMS* skillNames, int g, DLG_CLASS* dlg,
                        VECTOR_CLASS<CTRL_COMBO_ITEM<int>>& items, unsigned short skillComboId);
// After the group combo changed: the skill combo refilled with the skills
// of the chosen group (group 0 and no control touched before the dialog is
// initialised).
void RefillSkillCombo(COMBO_ITEMS* skillNames, DLG_CLASS* dlg, VECTOR_CLASS<CTRL_COMBO_ITEM<int>>& items,
                      unsigned short groupComboId, unsigned short skillComboId);
#endif
