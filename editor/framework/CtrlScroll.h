// A scroll-bar control (SB_CTL): the dialogs' own scroll bars around their
// view.
#pragma once

#include "editor/framework/Control.h"

struct CTRL_SCROLL_PARAM {
    unsigned short m_nID = 0;
    int m_nMin = 0;
    int m_nMax = 0;
    int m_nPage = 0;
    int m_bRedraw = 0;
};

class CTRL_SCROLL_CLASS : public CTRL_CLASS {
public:
    int m_nMin = 0;
    int m_nMax = 0;
    int m_nPage = 0;
    int m_bRedraw = 0;

    CTRL_SCROLL_CLASS() { m_nCtrlType = CTRLTYPE_SCROLL; }
    ~CTRL_SCROLL_CLASS() override;
    void Attach(DLG_CLASS* dlg, const CTRL_SCROLL_PARAM& param);
    void SetRange(int minimum, int maximum);
    void SetPage(int page);
    int GetPos();
    void SetPos(int pos);
    // 1 when the position changed.
    int Scroll(int delta);
    // The new position.
    int MoveBy(int delta);
    // Interprets a WM_HSCROLL / WM_VSCROLL code aimed at the bar (window);
    // 1 when the position changed.
    int OnScrollCode(WPARAM code, HWND window);
};

LRESULT CALLBACK ScrollSubclassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);
