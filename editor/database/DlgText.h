// One body text of the help page's current entry, edited in place: up to 29
// lines of 39 characters, with the symbol look-up beside it. OK writes into
// the page's edit buffer.
#pragma once

#include "editor/framework/Dialog.h"

class DLG_TEXT : public DLG_BASE<DLG_TEXT> {
public:
    COMBO_ITEMS m_SymbolNames;
    int m_nLookupSymbol = 0;  // only looked at, never stored
    VECTOR_CLASS<CTRL_EDITSTR_ITEM> m_EditStrs;
    VECTOR_CLASS<CTRL_COMBO_ITEM<int>> m_Combos;
    VECTOR_CLASS<CTRL_PICTURE_ITEM> m_Pictures;

    // Made by the body-text list for its current row (the page as parent,
    // the list as owner control).
    DLG_TEXT(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windows, CTRL_CLASS* ownerCtrl, int center);
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnDlgCommand(WPARAM wParam, LPARAM lParam);
    void OnPaint() override { DrawSymbol(); }
    void DrawSymbol();
};
