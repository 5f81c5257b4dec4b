// System page 1: how new characters get random abilities (random growth,
// random sense rise, random ability changes, the growth period and the
// rates of the nine abilities), the scout power and the game's name.
#pragma once

#include "editor/database/DbSystemPage.h"

class DLG_DBSYSTEM : public DLG_DBSYSPAGE<DLG_DBSYSTEM> {
public:
    static const int kPage = 1;
    COMBO_ITEMS m_PtValNames;

    DLG_DBSYSTEM(int resourceId, DLG_CLASS* owner, int kind, cWindowList* windows);

    // The party variables from number 1 on, "001 name" and so on; a combo
    // over them stores the variable's number (offset 1). Shared with pages 2
    // and 3.
    static void MakePtValList(COMBO_ITEMS* names);
    void OnRefreshPending();
};
