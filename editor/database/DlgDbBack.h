// The background page: named settings for the area behind a map or a
// battle, drawn as map chips, a picture or one colour, which scroll at a
// set speed. The colour swatch follows the colour edits as they are typed.
#pragma once

#include "editor/database/DbFilePage.h"
#include "model/EdMedia.h"

class DLG_DB_BACK : public DLG_DBLIST<DLG_DB_BACK, cEdBack> {
public:
    VECTOR_CLASS<CTRL_EDITVAL_ITEM<unsigned char>> m_ColourEdits;
    VECTOR_CLASS<CTRL_EDITVAL_ITEM<double>> m_ScrollEdits;

    DLG_DB_BACK(int resourceId, DLG_CLASS* owner, int kind, cWindowList* windows);

    void AttachCtrls();
    void InitExtras() { UpdateTypeControls(); }
    void OnRefreshPending() { UpdateTypeControls(); }
    void OnPageCommand(WPARAM wParam, LPARAM lParam);
    void CommandExtras(WPARAM, LPARAM) { UpdateTypeControls(); }
    // The music stops with the page, as with the music page.
    int WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    // The colour swatch; also from the sheet's idle step, so it follows a
    // typed value at once.
    void OnPaint() override;
    void Apply() { ApplyStoring(); }

    // The controls of the display type now chosen take input, the others
    // are greyed and keep their values.
    void UpdateTypeControls();
};
