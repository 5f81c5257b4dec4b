// System page 2: the correction of enemies that follow their class, money
// and the prices of hiring, reviving and releasing allies with the party
// variables they go through, the sell price of skills, the experience
// formula and a few turn and display rules.
#pragma once

#include "editor/database/DbSystemPage.h"

class DLG_DBSYSTEM_2 : public DLG_DBSYSPAGE<DLG_DBSYSTEM_2> {
public:
    static const int kPage = 2;
    COMBO_ITEMS m_PtValNames;

    DLG_DBSYSTEM_2(int resourceId, DLG_CLASS* owner, int kind, cWindowList* windows);
    void OnRefreshPending();
};
