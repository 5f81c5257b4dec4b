// The enemy page: the characters stages put on their maps, with name,
// descriptions, class, level, the nine parameters and their growth, the
// rewards for beating them and their battle AI, an ordered list of actions
// with the conditions under which each is a candidate. Its game and
// reference values are scaled by the system's enemy rates.
#pragma once

#include "editor/database/DbPage.h"
#include "editor/resources/DatabaseCharaIds.h"
#include "model/Enemy.h"

class DLG_BATTLEAI;

class DLG_DBENEMY : public DLG_DBLIST<DLG_DBENEMY, cEnemy> {
public:
    CTRL_LIST_ITEM<cBattleAI> m_AIList;
    COMBO_ITEMS m_ClassNames;
    COMBO_ITEMS m_PtValNames;
    COMBO_ITEMS m_SymbolNames;
    int m_nSymbol = 0;  // the symbol the preview shows; no record holds it
    DLG_BATTLEAI* m_lpAIDlg = nullptr;  // while a battle-AI entry is edited

    DLG_DBENEMY(int resourceId, DLG_CLASS* owner, int kind, cWindowList* windows);
    ~DLG_DBENEMY() override;

    void AttachFurtherLists();
    void SelectFurtherLists() { m_AIList.m_Ctrl.SelectItem(0, 1); }
    void AttachCtrls();
    void InitExtras() { UpdateEnables(); }
    void OnPageCommand(WPARAM wParam, LPARAM lParam);
    void CommandExtras(WPARAM, LPARAM) { UpdateEnables(); }
    void Previews() { ShowStatusValues(); }
    void RefreshPage();
    void OnRefreshPending();
    void OnRightClick();
    // The symbol preview; also from the sheet's idle step.
    void OnPaint() override;
    void Apply() { ApplyRenumbering(&cEnemy::m_nId); }

    void MakeOptionLists();
    void UpdateEnables();
    void ShowStatusValues();

private:
    static void AIItemText(std::string& text, int index, cBattleAI* entry);
};
