// One attribute of system page 4's attribute list, named in place: the name
// goes into the page's working copy only when the author presses OK.
#pragma once

#include "editor/framework/Dialog.h"

class DLG_ELEM : public DLG_BASE<DLG_ELEM> {
public:
    VECTOR_CLASS<CTRL_EDITSTR_ITEM> m_EditStrs;

    // Made by the attribute list for its current row (resource 119, the page
    // as parent, the list as owner control).
    DLG_ELEM(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windows, CTRL_CLASS* ownerCtrl, int center);
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
};
