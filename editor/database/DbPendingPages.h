// The sheet's pages whose contents are still to come. Each is the common
// page over its dialog's empty template, with the tab it will have; its
// Apply stores nothing, so a Save writes its lists as they were loaded.
// A page that gets its contents replaces its line here with its own class.
#pragma once

#include "editor/database/DbPage.h"

template <int ID> class DLG_DBPENDING : public DLG_DBPAGE<DLG_DBPENDING<ID>> {
public:
    using DLG_DBPAGE<DLG_DBPENDING<ID>>::DLG_DBPAGE;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override
    {
        DLG_CLASS::OnInitDialog(wParam, lParam);
        this->m_bInitialized = 1;
    }
    void Apply() {}
};

typedef DLG_DBPENDING<IDD_DBFRIEND> DLG_DBFRIEND;
typedef DLG_DBPENDING<IDD_DBENEMY> DLG_DBENEMY;
typedef DLG_DBPENDING<IDD_DBARENA> DLG_DBARENA;
typedef DLG_DBPENDING<IDD_DBLAND> DLG_DBLAND;
