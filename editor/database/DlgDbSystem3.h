// System page 3: the battle system. The battle mode, the turn-switch mode
// with the settings of its two variants ("タイム": a battle lasts a number of
// action-value additions; "シンプル": each side has a number of actions), the
// hit, critical and damage formulas, the skill-name display, and the
// difficulty with the enemies' rise per step. For "タイム" the page works
// out two reference action counts while the author types.
#pragma once

#include "editor/database/DbSystemPage.h"

class DLG_DBSYSTEM_3 : public DLG_DBSYSPAGE<DLG_DBSYSTEM_3> {
public:
    static const int kPage = 3;
    COMBO_ITEMS m_PtValNames;

    DLG_DBSYSTEM_3(int resourceId, DLG_CLASS* owner, int kind, cWindowList* windows);

    void OnDlgCommand(WPARAM wParam, LPARAM lParam);
    void UpdateEnables() { UpdateActionCounts(); }
    void OnRefreshPending();
    // The controls of the chosen turn-switch mode enabled, and the reference
    // counts shown for the values the controls hold now.
    void UpdateActionCounts();

private:
    int EditValue(unsigned short id);
};
