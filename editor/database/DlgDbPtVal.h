// The party-variable page: named numbers of the party, each held by one of
// the project's common variables, kept between bounds and optionally shown
// in the formation window and the save data. "_" renames the chosen common
// variable in place.
#pragma once

#include "editor/database/DbPage.h"
#include "editor/resources/DatabaseMediaIds.h"
#include "model/PtVal.h"

class DLG_DB_PTVAL : public DLG_DBLIST<DLG_DB_PTVAL, cPtVal> {
public:
    COMBO_ITEMS m_GValNames;

    DLG_DB_PTVAL(int resourceId, DLG_CLASS* owner, int kind, cWindowList* windows);

    void AttachCtrls();
    void OnPageCommand(WPARAM wParam, LPARAM lParam);
    void Apply() { ApplyStoring(); }

    // The common variable chosen in the combo gets a new name, at once and
    // for good: it belongs to the common-variable file, not to the sheet.
    void RenameGVal();
};
