// One category of the skill-group page's current group, edited in place in
// the page's edit buffer: its one-character name, its symbol and its share
// of random sense increases. OK writes into the buffer.
#pragma once

#include "editor/framework/Dialog.h"

class DLG_CATEG : public DLG_BASE<DLG_CATEG> {
public:
    COMBO_ITEMS m_SymbolNames;
    VECTOR_CLASS<CTRL_EDITVAL_ITEM<double>> m_EditVals;
    VECTOR_CLASS<CTRL_EDITSTR_ITEM> m_EditStrs;
    VECTOR_CLASS<CTRL_COMBO_ITEM<int>> m_Combos;
    VECTOR_CLASS<CTRL_PICTURE_ITEM> m_Pictures;

    // Made by the category list for its current row.
    DLG_CATEG(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windows, CTRL_CLASS* ownerCtrl, int center);
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnDlgCommand(WPARAM wParam, LPARAM lParam);
    void OnPaint() override { DrawSymbol(); }
    void DrawSymbol();
};
