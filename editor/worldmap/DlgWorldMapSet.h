// The world-map settings: the map's size, the party's start cell, the
// rearmost background and the background picture. Everything is written
// back only by OK.
#pragma once

#include <windows.h>

#include "editor/framework/Dialog.h"

class DLG_WORLDMAP_SET : public DLG_BASE<DLG_WORLDMAP_SET> {
public:
    VECTOR_CLASS<CTRL_EDITVAL_ITEM<int>> m_EditVals;
    VECTOR_CLASS<CTRL_EDITSTR_ITEM> m_EditStrs;
    VECTOR_CLASS<CTRL_CHECK_ITEM<int>> m_Checks;
    VECTOR_CLASS<CTRL_COMBO_ITEM<int>> m_Combos;
    VECTOR_CLASS<CTRL_PICTURE_ITEM> m_Pictures;
    int m_nWidth;
    int m_nHeight;
    COMBO_ITEMS m_BackItems;

    DLG_WORLDMAP_SET(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnDlgCommand(WPARAM wParam, LPARAM lParam);

private:
    void ChoosePicture();
    void Accept();
};
