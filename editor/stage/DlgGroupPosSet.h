// One position group's cells, name and centre: the stage map drawn as the
// map view draws it, a click turning a cell on or off.
#pragma once

#include <windows.h>

#include "editor/framework/Dialog.h"
#include "model/GroupPos.h"

class DLG_GROUPPOS_SET : public DLG_BASE<DLG_GROUPPOS_SET> {
public:
    cGroupPos* m_lpGroupPos;
    cGroupPos m_Unbound;  // edited when the chain to the group is broken
    VECTOR_CLASS<cPoint> m_Pos;
    int m_nScrollX = 0;
    int m_nScrollY = 0;
    VECTOR_CLASS<CTRL_EDITVAL_ITEM<int>> m_EditVals;
    VECTOR_CLASS<CTRL_EDITSTR_ITEM> m_EditStrs;
    VECTOR_CLASS<CTRL_BUTTON_ITEM> m_Buttons;

    DLG_GROUPPOS_SET(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList, CTRL_CLASS* ownerCtrl,
                     int centerOnOwner);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    int WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnDlgCommand(WPARAM wParam, LPARAM lParam);
    void OnMouseMove(WPARAM wParam, LPARAM lParam) override;
    void OnLButtonDown(WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;

    // The map cursor onto the cell under the client point; false outside
    // the map area.
    bool CellFromMouse(int x, int y);
    void DrawPositions(cDibSurface* surface);

private:
    CTRL_PICTURE_PARAM m_PictureParam;
    int ClientW();
    int MapAreaH();
    void LayOutStrip();
};
