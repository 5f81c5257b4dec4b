// One battle-AI entry of the enemy page's current enemy: its action, the
// skill it uses, its priorities, the ignore flag and its conditions. The
// conditions are edited on a copy that reaches the entry only on OK, so
// Cancel discards every condition edited meanwhile.
#pragma once

#include "editor/framework/CtrlList.h"
#include "model/BattleAI.h"

class DLG_BATTLEAI_COND;

class DLG_BATTLEAI : public DLG_BASE<DLG_BATTLEAI> {
public:
    cBattleAI* m_lpEntry = nullptr;
    VECTOR_CLASS<cBattleAICond> m_Work;
    CTRL_LIST_ITEM<cBattleAICond> m_CondList;
    COMBO_ITEMS m_GroupNames;
    COMBO_ITEMS m_SkillNames;
    VECTOR_CLASS<CTRL_EDITVAL_ITEM<int>> m_EditVals;
    VECTOR_CLASS<CTRL_COMBO_ITEM<int>> m_Combos;
    VECTOR_CLASS<CTRL_CHECK_ITEM<int>> m_Checks;
    DLG_BATTLEAI_COND* m_lpCondDlg = nullptr;  // while a condition is edited

    // Made by the battle-AI list for its current row (the page as parent,
    // the list as owner control).
    DLG_BATTLEAI(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windows, CTRL_CLASS* ownerCtrl,
                 int center);
    ~DLG_BATTLEAI() override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnDlgCommand(WPARAM wParam, LPARAM lParam);
    int WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;

    // An attack uses no skill: the skill combos take input only for the
    // other actions, and keep their values meanwhile.
    void UpdateEnables();
};
