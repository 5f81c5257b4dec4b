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
    // The idle step of the two animation pages.
    void DrawPreview(int advance) {}
};

typedef DLG_DBPENDING<IDD_DB_CHARAANIM> DLG_DB_CHARAANIM;
typedef DLG_DBPENDING<IDD_DB_EFFECTANIM> DLG_DB_EFFECTANIM;
