// System page 10: kept empty, with the tab the sheet has always shown.
#pragma once

#include "editor/database/DbSystemPage.h"

class DLG_DBSYSTEM_10 : public DLG_DBSYSPAGE<DLG_DBSYSTEM_10> {
public:
    static const int kPage = 10;
    using DLG_DBSYSPAGE::DLG_DBSYSPAGE;
};
