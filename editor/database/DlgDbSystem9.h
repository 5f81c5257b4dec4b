// System page 9: a unit's actions and the battle menu, the battle messages,
// and the keys of "System.ini" with the values the programs take when the
// file lacks them.
#pragma once

#include "editor/database/DbSystemPage.h"

class DLG_DBSYSTEM_9 : public DLG_DBSYSPAGE<DLG_DBSYSTEM_9> {
public:
    static const int kPage = 9;
    DLG_DBSYSTEM_9(int resourceId, DLG_CLASS* owner, int kind, cWindowList* windows);
};
