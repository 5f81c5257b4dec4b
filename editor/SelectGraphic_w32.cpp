/*
 * Opens the graphic picker modally for one kind of graphic and hands it its kind and result
 * pointer through two globals. Each Select function stores both in g_lpSelectGraphicResult and
 * g_nSelectGraphicKind, then calls OpenModal, and the picker's constructor copies them. The
 * constructor sizes the window and its picture from SelectGraphicSize, and OnInitDialog attaches
 * the picture at the client origin. WndProc repaints after every message: OnPaint draws the kind's
 * overview on black, and DrawCursor frames the cell under the mouse. A click writes the clicked
 * cell and ends the picker with 1, while a close ends it with 0.
 */
#include "editor/SelectGraphic.h"

#include "common/DibSurface.h"
#include "editor/EditorImages.h"
#include "editor/GraphicCells.h"
#include "editor/ViewMain.h"
#include "editor/resources/MapEditorIds.h"

int* g_lpSelectGraphicResult = nullptr;
int g_nSelectGraphicKind = 0;

namespace {

// Indexed by the picker's kind in OnPaint, so entry k is the overview of kind number k.
const int kOverviews[4] = {CHARACTER_OVERVIEW_IMAGE, EFFECT_OVERVIEW_IMAGE, MAPCHIP_OVERVIEW_IMAGE,
                           EVENT_OVERVIEW_IMAGE};

int SelectGraphic(int kind, int* result, DLG_CLASS* parent, CTRL_CLASS* ctrl)
{
    // The picker is built inside OpenModal and reads these two in its constructor, so they must be
    // set before the call.
    g_lpSelectGraphicResult = result;
    g_nSelectGraphicKind = kind;
    DLG_SELECTGRAPHIC* picker = nullptr;
    return DLG_CLASS::OpenModal(&picker, (int)IDD_SELECTGRAPHIC, parent, (int)WNDKIND_DIALOG, &g_WindowList, ctrl, 1);
}

}  // namespace

int SelectCharaGraphic(int* result, DLG_CLASS* parent, CTRL_CLASS* ctrl)
{
    return SelectGraphic(GRAPHIC_CHARA, result, parent, ctrl);
}
int SelectEffectGraphic(int* result, DLG_CLASS* parent, CTRL_CLASS* ctrl)
{
    return SelectGraphic(GRAPHIC_EFFECT, result, parent, ctrl);
}
int SelectMapChipGraphic(int* result, DLG_CLASS* parent, CTRL_CLASS* ctrl)
{
    return SelectGraphic(GRAPHIC_MAPCHIP, result, parent, ctrl);
}
int SelectEventGraphic(int* result, DLG_CLASS* parent, CTRL_CLASS* ctrl)
{
    return SelectGraphic(GRAPHIC_EVENT, result, parent, ctrl);
}

DLG_SELECTGRAPHIC::DLG_SELECTGRAPHIC(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList,
                                     CTRL_CLASS* ctrl, int center)
    : DLG_BASE(resourceId, parent, kind, windowList, ctrl, center)
{
    // Only the values stored just before OpenModal, because the constructor has no other way to
    // receive them.
    m_lpResult = g_lpSelectGraphicResult;
    m_nKind = g_nSelectGraphicKind;
    int w, h;
    SelectGraphicSize(m_nKind, &w, &h);
    SetSizeInfo(w, h, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    m_PictureParam.Set(IDC_SELECTGRAPHIC_VIEW, w, h, -1, -1);
}

void DLG_SELECTGRAPHIC::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    m_Picture.Attach(this, m_PictureParam);
    m_CtrlList.push_back(&m_Picture);
    // The dialog's client coordinates are the picture's.
    m_Picture.Move(0, 0);
    DataToCtrls();
    m_bInitialized = 1;
}

// The frame follows the mouse: every message repaints. A click takes the
// cell it was made on, which the message tells: by the time it is handled
// the mouse may be over another cell or off the picker.
int DLG_SELECTGRAPHIC::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // The default handling runs first, so the repaint follows whatever it did with the message.
    const int handled = DefWndProc(hWnd, msg, wParam, lParam);
    OnPaint();
    switch (msg) {
    case WM_CLOSE:
        End(0);
        return 1;
    case WM_LBUTTONDOWN: {
        // The (short) casts keep a position left of or above the client area negative; x 0xFFFE
        // gives -2, not 65534. The area offset then turns client coordinates into picture
        // coordinates.
        const int x = (short)LOWORD(lParam) - m_nAreaX, y = (short)HIWORD(lParam) - m_nAreaY;
        // With a null result pointer the click still ends the picker with 1, but no cell is
        // written.
        if (m_lpResult) *m_lpResult = SelectGraphicIndex(m_nKind, x, y, m_nIndex);
        End(1);
        return 1;
    }
    }
    return handled ? 1 : 0;
}

void DLG_SELECTGRAPHIC::OnPaint()
{
    // Messages can arrive before OnInitDialog has attached the picture, and then there is nothing
    // to draw on.
    if (!m_Picture.m_hWnd || !m_Picture.m_WndSurface.m_hDC || !m_Picture.m_BackSurface.m_hDC) return;
    cDibSurface& back = m_Picture.m_BackSurface;
    // The back surface is cleared each time, so the parts the overview does not cover never keep
    // the previous frame.
    back.Fill(RGB(0, 0, 0));
    // An unknown kind shows black only, and kOverviews is never read out of range.
    if (m_nKind < 0 || m_nKind > 3) return;
    cDibSurface& overview = g_ImageSurfaces[kOverviews[m_nKind]];
    back.Blt(0, 0, overview.m_nWidth, overview.m_nHeight, &overview, 0, 0, 0);
    DrawCursor(&back);
    BitBlt(m_Picture.m_WndSurface.m_hDC, 0, 0, back.m_nWidth, back.m_nHeight, back.m_hDC, 0, 0, SRCCOPY);
}

void DLG_SELECTGRAPHIC::DrawCursor(cDibSurface* surface)
{
    surface->SetPen(PS_SOLID, 2, RGB(255, 255, 255));
    // The cell is recomputed from the mouse on every paint, with the previous cell passed in, and
    // WndProc's click uses the cell kept here.
    m_nIndex = SelectGraphicIndex(m_nKind, m_Mouse.x, m_Mouse.y, m_nIndex);
    int x, y, w, h;
    SelectGraphicFrame(m_nKind, m_nIndex, m_Mouse.x, m_Mouse.y, &x, &y, &w, &h);
    surface->FrameRect(x, y, w, h);
    // Deleted after the frame is drawn, which pairs it with the SetPen above.
    surface->DeletePen();
}
