// The map-chip palette: one chip for every land of the project, eight a
// row; a left click picks the chip the map tools paint with, the toolbar
// picks the tool, the status bar names the chip. The main dialog makes it
// while the map-chip palette is in front; what it picks lives in
// g_StageEditState.
#pragma once

#include <windows.h>

#include "common/Rect.h"
#include "editor/framework/Dialog.h"

class DLG_CHIP : public DLG_BASE<DLG_CHIP> {
public:
    int m_nTopRow = 0;  // the first chip row shown

    DLG_CHIP(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList);
    ~DLG_CHIP() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    int WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnDlgCommand(WPARAM wParam, LPARAM lParam);
    void OnLButtonDown(WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;

    // The scroll range and the window's height follow the land count.
    void UpdateLayout();
    void FitToWorkArea();
    void DrawChips(cDibSurface* surface);
    void DrawSelection(cDibSurface* surface);

private:
    CTRL_PICTURE_PARAM m_PictureParam;
    DLG_CLASS* m_lpMainDlg;
    void CreateBars();
    void UpdateStatus();
};

// Fills the main dialog's hook entries of the palette.
void InstallChipHooks();
