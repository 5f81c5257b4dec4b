// One condition of the open battle-AI entry, edited in that dialog's copy
// of its conditions: whose value, which value, the number and how they
// compare, and whether the number is a percentage.
#pragma once

#include "editor/framework/Dialog.h"

class DLG_BATTLEAI_COND : public DLG_BASE<DLG_BATTLEAI_COND> {
public:
    VECTOR_CLASS<CTRL_EDITVAL_ITEM<int>> m_EditVals;
    VECTOR_CLASS<CTRL_COMBO_ITEM<int>> m_Combos;
    VECTOR_CLASS<CTRL_CHECK_ITEM<int>> m_Checks;

    // Made by the condition list for its current row (the battle-AI dialog
    // as parent, the list as owner control).
    DLG_BATTLEAI_COND(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windows, CTRL_CLASS* ownerCtrl,
                      int center);
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnDlgCommand(WPARAM wParam, LPARAM lParam);
};
