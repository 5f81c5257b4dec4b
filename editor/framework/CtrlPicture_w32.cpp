/*
 * Attaches a control that the dialog paints itself. Attach borrows the window's device context
 * into m_WndSurface, sizes and places the control, then creates the 32-bit back buffer.
 * ReleaseWindowDC hands the borrowed DC back before a new attach, on assignment and in the
 * destructor.
 */
#include "editor/framework/CtrlPicture.h"

#include "editor/framework/Dialog.h"

// A copy is a fresh, unattached control: surfaces are not shared.
CTRL_PICTURE_CLASS::CTRL_PICTURE_CLASS(const CTRL_PICTURE_CLASS& other) : CTRL_CLASS(other)
{
    m_hWnd = nullptr;
}

CTRL_PICTURE_CLASS& CTRL_PICTURE_CLASS::operator=(const CTRL_PICTURE_CLASS& other)
{
    if (this != &other) {
        // The old DC and back buffer are let go before the base copy, and the window handle is
        // dropped afterwards.
        ReleaseWindowDC();
        m_BackSurface.Release();
        CTRL_CLASS::operator=(other);
        m_hWnd = nullptr;
    }
    return *this;
}

CTRL_PICTURE_CLASS::~CTRL_PICTURE_CLASS() { ReleaseWindowDC(); }

// The window's DC was only lent to the surface: give it back, then let the
// surface forget it.
void CTRL_PICTURE_CLASS::ReleaseWindowDC()
{
    // A surface with a DC but no bitmap holds a borrowed window DC, which goes back through
    // ReleaseDC to the window that owns it.
    if (m_WndSurface.m_hDC && !m_WndSurface.m_hBitmap) {
        HWND owner = WindowFromDC(m_WndSurface.m_hDC);
        ReleaseDC(owner, m_WndSurface.m_hDC);
        m_WndSurface.m_hDC = nullptr;
    }
    m_WndSurface.Release();
}

int CTRL_PICTURE_CLASS::Attach(DLG_CLASS* dlg, const CTRL_PICTURE_PARAM& param)
{
    CTRL_CLASS::Attach(dlg, param.m_nID);
    ReleaseWindowDC();
    m_WndSurface.m_hDC = GetDC(m_hWnd);
    int width, height;
    if (param.m_nWidth && param.m_nHeight) {
        SetSize(param.m_nWidth, param.m_nHeight);
        width = param.m_nWidth;
        height = param.m_nHeight;
    } else {
        RECT rc = {};
        GetClientRect(m_hWnd, &rc);
        width = rc.right;
        height = rc.bottom;
    }
    if (param.m_nX != -1 && param.m_nY != -1) {
        RECT units = {0, 0, 4, 8};
        MapDialogRect(m_hParentWnd, &units);
        // Dialog units become pixels through the mapped 4x8 rectangle: if it maps to 6x12, x 10
        // gives 10*6/4 = 15.
        Move(param.m_nX * units.right / 4, param.m_nY * units.bottom / 8);
    }
    m_BackSurface.Release();
    return m_BackSurface.Create(width, height, 32, 0);
}
