/*
 * Wraps a scroll-bar control. Attach stores the range, page and redraw flag, sets them on the bar
 * and subclasses it. Every position change goes through SetPos and is read back with GetPos, so
 * the bar's own clamping decides what Scroll, MoveBy and OnScrollCode report. The subclass
 * procedure swallows right-button releases and undoes itself on WM_DESTROY.
 */
#include "editor/framework/CtrlScroll.h"

#include "editor/framework/Dialog.h"

namespace {

const char kScrollProp[] = "CTRL_SCROLL_CLASS";

// Only the fields named in mask are applied, so callers pass 0 for the rest.
void SetInfo(HWND bar, UINT mask, int minimum, int maximum, int page, int pos, BOOL redraw)
{
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = mask;
    info.nMin = minimum;
    info.nMax = maximum;
    info.nPage = (UINT)page;
    info.nPos = pos;
    SetScrollInfo(bar, SB_CTL, &info, redraw);
}

}  // namespace

CTRL_SCROLL_CLASS::~CTRL_SCROLL_CLASS() { ReleaseSubclass(kScrollProp); }

void CTRL_SCROLL_CLASS::Attach(DLG_CLASS* dlg, const CTRL_SCROLL_PARAM& param)
{
    CTRL_CLASS::Attach(dlg, param.m_nID);
    m_nMin = param.m_nMin;
    m_nMax = param.m_nMax;
    m_nPage = param.m_nPage;
    m_bRedraw = param.m_bRedraw;
    if (!m_hWnd) return;
    SetInfo(m_hWnd, SIF_RANGE | SIF_PAGE, m_nMin, m_nMax, m_nPage, 0, m_bRedraw);
    Subclass(kScrollProp, ScrollSubclassProc);
}

void CTRL_SCROLL_CLASS::SetRange(int minimum, int maximum)
{
    m_nMin = minimum;
    m_nMax = maximum;
    SetInfo(m_hWnd, SIF_RANGE, m_nMin, m_nMax, 0, 0, TRUE);
}

void CTRL_SCROLL_CLASS::SetPage(int page)
{
    m_nPage = page;
    SetInfo(m_hWnd, SIF_PAGE, 0, 0, m_nPage, 0, TRUE);
}

int CTRL_SCROLL_CLASS::GetPos()
{
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_POS;
    // Returns 0 when there is no window or the bar cannot be read.
    if (!m_hWnd || !GetScrollInfo(m_hWnd, SB_CTL, &info)) return 0;
    return info.nPos;
}

void CTRL_SCROLL_CLASS::SetPos(int pos) { SetInfo(m_hWnd, SIF_POS, 0, 0, 0, pos, TRUE); }

int CTRL_SCROLL_CLASS::Scroll(int delta)
{
    const int before = GetPos();
    SetPos(before + delta);
    // SetScrollInfo clamps the position, so at an end nothing changes. With range 0..100 and page
    // 10 the last position is 91, and Scroll(1) there returns 0.
    return GetPos() != before;
}

int CTRL_SCROLL_CLASS::MoveBy(int delta)
{
    SetPos(GetPos() + delta);
    return GetPos();
}

int CTRL_SCROLL_CLASS::OnScrollCode(WPARAM code, HWND window)
{
    // A key of a dialog without this bar posts its scroll message with no
    // window: nothing to move.
    if (!m_hWnd || window != m_hWnd) return 0;
    const int before = GetPos();
    int pos = before;
    switch (LOWORD(code)) {
    case SB_LINEUP: pos = before - 1; break;
    case SB_LINEDOWN: pos = before + 1; break;
    case SB_PAGEUP: pos = before - m_nPage; break;
    case SB_PAGEDOWN: pos = before + m_nPage; break;
    // During a drag the position comes from the tracking position, which the bar has not yet taken
    // as its own.
    case SB_THUMBTRACK: {
        SCROLLINFO info = {};
        info.cbSize = sizeof(info);
        info.fMask = SIF_TRACKPOS;
        GetScrollInfo(m_hWnd, SB_CTL, &info);
        pos = info.nTrackPos;
        break;
    }
    case SB_TOP: pos = m_nMin; break;
    case SB_BOTTOM: pos = m_nMax; break;
    // Other codes, such as SB_THUMBPOSITION and SB_ENDSCROLL, keep the position, so they return 0.
    default: break;
    }
    SetPos(pos);
    return GetPos() != before;
}

LRESULT CALLBACK ScrollSubclassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    CTRL_CLASS* ctrl = (CTRL_CLASS*)GetPropA(hWnd, kScrollProp);
    if (!ctrl || !ctrl->m_lpOrgWndProc) return DefWindowProcA(hWnd, msg, wParam, lParam);
    WNDPROC previous = ctrl->m_lpOrgWndProc;
    switch (msg) {
    case WM_RBUTTONUP:
        return 0;  // no context menu on the bar
    case WM_DESTROY:
        CTRL_CLASS::Unsubclass(hWnd, kScrollProp);
        // This is cleared after Unsubclass. previous was read first, so this message still reaches
        // the saved procedure.
        ctrl->m_lpOrgWndProc = nullptr;
        break;
    }
    return CallWindowProcA(previous, hWnd, msg, wParam, lParam);
}
