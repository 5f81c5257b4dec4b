// System page 6: the preparation menu and its sub-menus (scout, revive,
// release, configuration with the initial window colour, shop), the help of
// the skill lists, the errors of arranging skills and the save, game-end
// and shop texts.
#pragma once

#include "editor/database/DbSystemPage.h"

class DLG_DBSYSTEM_6 : public DLG_DBSYSPAGE<DLG_DBSYSTEM_6> {
public:
    static const int kPage = 6;
    DLG_DBSYSTEM_6(int resourceId, DLG_CLASS* owner, int kind, cWindowList* windows);
};
