// The help page: the game's help entries, each a heading under a parent
// heading with one or more pages of body text, and a look-up of the symbol
// images that texts show with "#P".
#pragma once

#include "editor/database/DbPage.h"
#include "editor/resources/DatabaseMediaIds.h"
#include "model/EdHelp.h"

class DLG_TEXT;

class DLG_DB_HELP : public DLG_DBLIST<DLG_DB_HELP, cEdHelp> {
public:
    CTRL_LIST_ITEM<cEdHelpText> m_TextList;
    COMBO_ITEMS m_SymbolNames;
    int m_nLookupSymbol = 0;  // only looked at, never stored
    DLG_TEXT* m_lpTextDlg = nullptr;  // while the text editor runs

    DLG_DB_HELP(int resourceId, DLG_CLASS* owner, int kind, cWindowList* windows);
    ~DLG_DB_HELP() override;

    void AttachFurtherLists();
    void SelectFurtherLists() { m_TextList.m_Ctrl.SelectItem(0, 1); }
    void AttachCtrls();
    void OnPageCommand(WPARAM wParam, LPARAM lParam);
    void OnRightClick();
    // The symbol preview; also from the sheet's idle step.
    void OnPaint() override;
    void Apply() { ApplyStoring(); }
};
