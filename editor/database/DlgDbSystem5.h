// System page 5: the names, visibility and upper limits of the character
// parameters, the title and option menus, the effect prediction window and
// the words of the skill lists.
#pragma once

#include "editor/database/DbSystemPage.h"

class DLG_DBSYSTEM_5 : public DLG_DBSYSPAGE<DLG_DBSYSTEM_5> {
public:
    static const int kPage = 5;
    DLG_DBSYSTEM_5(int resourceId, DLG_CLASS* owner, int kind, cWindowList* windows);
};
