// The world-map chip palette: the world chips as a grid of 32 x 32 pictures,
// eight a row, scrolled by rows; a click picks the chip the pen paints.
// Opened and deleted by the world-map editor.
#pragma once

#include <windows.h>

#include "editor/framework/Dialog.h"

class DLG_WORLDMAP;

class DLG_WORLDCHIP : public DLG_BASE<DLG_WORLDCHIP> {
public:
    int m_nTopRow = 0;

    DLG_WORLDCHIP(int resourceId, DLG_WORLDMAP* parent, int kind, cWindowList* windowList);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    int WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnDlgCommand(WPARAM wParam, LPARAM lParam);
    void OnLButtonDown(WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
    void FitToChips();
};
