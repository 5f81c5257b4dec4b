// One movement-AI entry of the placed-enemy dialog's working list: range,
// target, action with its heal skill, destination and the condition block.
#pragma once

#include <windows.h>

#include "editor/framework/Dialog.h"
#include "model/MoveAI.h"

class DLG_MOVEAI : public DLG_BASE<DLG_MOVEAI> {
public:
    cMoveAI* m_lpMoveAI;
    cMoveAI m_Unbound;  // edited when the chain to the entry is broken
    COMBO_ITEMS m_SkillGroupNames;
    COMBO_ITEMS m_SkillNames;
    VECTOR_CLASS<int> m_SkillValues;
    COMBO_ITEMS m_DestNames;
    VECTOR_CLASS<int> m_DestValues;
    COMBO_ITEMS m_VarNames;
    VECTOR_CLASS<CTRL_EDITVAL_ITEM<int>> m_EditVals;
    VECTOR_CLASS<CTRL_CHECK_ITEM<int>> m_Checks;
    VECTOR_CLASS<CTRL_COMBO_ITEM<int>> m_Combos;
    VECTOR_CLASS<CTRL_BUTTON_ITEM> m_Buttons;

    DLG_MOVEAI(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList, CTRL_CLASS* ownerCtrl,
               int centerOnOwner);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnDlgCommand(WPARAM wParam, LPARAM lParam);

    void MakeNameLists();
    // The heal skills (kind) of skill group g.
    void MakeSkillNames(int g, int kind);
    void UpdateEnables();

private:
    int ComboValue(unsigned short id);
    int Checked(unsigned short id);
    void OnSkillGroupChanged();
    void RenameVariable();
};
