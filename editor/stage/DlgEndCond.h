// One condition line of the stage settings: its text, the cursor target
// the game moves to when the line is chosen, and the group it shows.
#pragma once

#include <windows.h>

#include "editor/framework/Dialog.h"
#include "model/EndCond.h"

class DLG_ENDCOND : public DLG_BASE<DLG_ENDCOND> {
public:
    cEndCond* m_lpEndCond;
    cEndCond m_Unbound;  // edited when no stage settings are open
    COMBO_ITEMS m_GroupNames;
    COMBO_ITEMS m_ShowGroupNames;
    VECTOR_CLASS<CTRL_EDITVAL_ITEM<int>> m_EditVals;
    VECTOR_CLASS<CTRL_EDITSTR_ITEM> m_EditStrs;
    VECTOR_CLASS<CTRL_COMBO_ITEM<int>> m_Combos;

    DLG_ENDCOND(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList, CTRL_CLASS* ownerCtrl,
                int centerOnOwner);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnDlgCommand(WPARAM wParam, LPARAM lParam);

    void MakeNameLists();
    void UpdateEnables();
};
