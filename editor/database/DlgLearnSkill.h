// One learned skill of the ally page's current character, edited in place:
// its learn level, skill group and skill. OK writes into the page's edit
// buffer; Cancel leaves the entry as it was.
#pragma once

#include "editor/framework/Dialog.h"

class DLG_LEARNSKILL : public DLG_BASE<DLG_LEARNSKILL> {
public:
    COMBO_ITEMS m_GroupNames;
    COMBO_ITEMS m_SkillNames;
    VECTOR_CLASS<CTRL_EDITVAL_ITEM<int>> m_EditVals;
    VECTOR_CLASS<CTRL_COMBO_ITEM<int>> m_Combos;

    // Made by the learned-skill list for its current row (the page as
    // parent, the list as owner control).
    DLG_LEARNSKILL(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windows, CTRL_CLASS* ownerCtrl,
                   int center);
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnDlgCommand(WPARAM wParam, LPARAM lParam);
};
