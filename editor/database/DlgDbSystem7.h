// System page 7: the training menu with its entries and candidates, the
// arena information, the texts of training battles, the confirmations of the
// world map, and the menu before a stage with its confirmations.
#pragma once

#include "editor/database/DbSystemPage.h"

class DLG_DBSYSTEM_7 : public DLG_DBSYSPAGE<DLG_DBSYSTEM_7> {
public:
    static const int kPage = 7;
    DLG_DBSYSTEM_7(int resourceId, DLG_CLASS* owner, int kind, cWindowList* windows);
};
