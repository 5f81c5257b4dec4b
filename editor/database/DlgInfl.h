// One influence of the compatibility page's current type, edited in place:
// the type it applies against, what it changes, how and by how much. OK
// writes into the page's edit buffer.
#pragma once

#include "editor/framework/Dialog.h"

class DLG_INFL : public DLG_BASE<DLG_INFL> {
public:
    COMBO_ITEMS m_TypeNames;
    VECTOR_CLASS<CTRL_EDITVAL_ITEM<int>> m_EditVals;
    VECTOR_CLASS<CTRL_COMBO_ITEM<int>> m_Combos;

    // Made by the influence list for its current row (the page as parent,
    // the list as owner control).
    DLG_INFL(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windows, CTRL_CLASS* ownerCtrl, int center);
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnDlgCommand(WPARAM wParam, LPARAM lParam);
};
