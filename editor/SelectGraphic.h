// The graphic picker: a modal window showing one overview of the project's
// graphics (characters, effects, map chips or event graphics), framing the
// cell under the mouse and returning the number of the cell clicked. The
// four Select functions open it for one kind each, placed at the calling
// control; 1 when a cell was clicked (its number then in *result), 0 when
// the window was closed (*result untouched).
#pragma once

#include <windows.h>

#include "editor/framework/Dialog.h"

class DLG_SELECTGRAPHIC : public DLG_BASE<DLG_SELECTGRAPHIC> {
public:
    int m_nIndex = 0;          // the cell under the mouse, set by DrawCursor
    int* m_lpResult = nullptr;  // where the clicked cell's number goes
    int m_nKind = 0;           // GRAPHIC_KIND

    DLG_SELECTGRAPHIC(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList, CTRL_CLASS* ctrl,
                      int center);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    int WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    // The picker has no commands of its own.
    void OnDlgCommand(WPARAM wParam, LPARAM lParam) {}
    void OnPaint() override;
    void DrawCursor(cDibSurface* surface);

private:
    CTRL_PICTURE_PARAM m_PictureParam;
};

// What the Select functions hand the picker they make.
extern int* g_lpSelectGraphicResult;
extern int g_nSelectGraphicKind;

int SelectCharaGraphic(int* result, DLG_CLASS* parent, CTRL_CLASS* ctrl);
int SelectEffectGraphic(int* result, DLG_CLASS* parent, CTRL_CLASS* ctrl);
int SelectMapChipGraphic(int* result, DLG_CLASS* parent, CTRL_CLASS* ctrl);
int SelectEventGraphic(int* result, DLG_CLASS* parent, CTRL_CLASS* ctrl);
