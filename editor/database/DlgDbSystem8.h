// System page 8: the stage map's system and test menus, the rule window, the
// terrain window and the confirmations of ending a turn, retrying, clearing,
// skipping turns and ending the game.
#pragma once

#include "editor/database/DbSystemPage.h"

class DLG_DBSYSTEM_8 : public DLG_DBSYSPAGE<DLG_DBSYSTEM_8> {
public:
    static const int kPage = 8;
    DLG_DBSYSTEM_8(int resourceId, DLG_CLASS* owner, int kind, cWindowList* windows);
};
