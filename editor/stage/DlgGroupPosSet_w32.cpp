/*
 * Edits one position group in a fixed 640 by 510 window: a scrolling picture of the stage map with
 * the group's cells drawn on it, and a bottom strip holding the name, centre and OK and Cancel.
 * The group is found through the main window's open group list at its current row; its name and
 * centre edits are bound to that group, while its cells are copied into m_Pos, toggled by clicks,
 * and written back only on OK. Mouse positions go through CellFromMouse into the shared map
 * cursor, which the status bar shows. Scroll positions set the first map cell drawn and are read
 * at every click and paint.
 */
#include "editor/stage/DlgGroupPosSet.h"

#include <commctrl.h>

#include "common/Cursor.h"
#include "editor/DlgMain.h"
#include "editor/EditorImages.h"
#include "editor/MapView.h"
#include "editor/resources/StageIds.h"
#include "editor/stage/DlgGroupPos.h"
#include "model/Globals.h"
#include "model/Stage.h"

namespace {

const int kClientW = 640;
const int kClientH = 510;
const int kStripH = 30;
// Cells are 32 pixels square both in the picture and in the scroll page sizes.
const int kCell = 32;

// The group at the current row of the open group list, or null.
cGroupPos* EditedGroup()
{
    // Null when the main window, its group list or a valid current row is missing; the constructor
    // then binds m_Unbound instead.
    if (!g_lpDlgMain || !g_lpDlgMain->m_lpGroupPosDlg) return nullptr;
    DLG_GROUPPOS* groups = static_cast<DLG_GROUPPOS*>(g_lpDlgMain->m_lpGroupPosDlg);
    const int element = groups->m_List.m_Ctrl.GetSelectedIndex();
    if (element < 0 || element >= groups->m_GroupPos.Count()) return nullptr;
    return &groups->m_GroupPos[(size_t)element];
}

// The bottom strip: each control at x = n x 1.75 pixels, the labels, edits
// and buttons at their own distance above the bottom.
struct StripPlace {
    unsigned short id;
    int n;
    int above;
};
const StripPlace kStrip[] = {
    {IDC_GSET_NAME_LABEL, 10, 25}, {IDC_GSET_NAME, 60, 28}, {IDC_GSET_X_LABEL, 130, 25}, {IDC_GSET_X, 170, 28},
    {IDC_GSET_Y_LABEL, 197, 25},   {IDC_GSET_Y, 205, 28},   {IDC_OK, 250, 24},          {IDC_CANCEL, 310, 24},
};

}  // namespace

DLG_GROUPPOS_SET::DLG_GROUPPOS_SET(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList,
                                   CTRL_CLASS* ownerCtrl, int centerOnOwner)
    : DLG_BASE(resourceId, parent, kind, windowList, ownerCtrl, centerOnOwner)
{
    m_nScrollX = 0;
    m_nScrollY = 0;
    // Minimum, normal and maximum sizes are all 640 by 510, so the window keeps one size; the
    // dialog owns its horizontal and vertical scroll bars.
    SetSizeInfo(kClientW, kClientH, kClientW, kClientH, kClientW, kClientH, 0, 0, 0, 1, 0, OWN_HSCROLL | OWN_VSCROLL);
    // The picture is the client height less the 30-pixel strip: 640 by 480.
    m_PictureParam.Set(IDC_GSET_VIEW, kClientW, kClientH - kStripH, -1, -1);
    if (g_lpDlgMain && g_lpDlgMain->m_hWnd) {
        RECT rc = {};
        ::GetWindowRect(g_lpDlgMain->m_hWnd, &rc);
        // The window opens at the main window's top left corner.
        m_nSavePosX = rc.left;
        m_nSavePosY = rc.top;
    }
    m_lpGroupPos = EditedGroup();
    if (!m_lpGroupPos) m_lpGroupPos = &m_Unbound;
    cGroupPos& group = *m_lpGroupPos;
    // The cells are a copy, so cancelling leaves the group's cells as they were.
    m_Pos = group.m_Cells;
    m_EditStrs.Resize(1);
    // The name is limited to 8 characters.
    m_EditStrs[0].m_Param.Set(IDC_GSET_NAME, &group.m_sName, 8, 1);
    m_EditVals.Resize(2);
    // The centre edits accept only coordinates inside the stage: 0 to width - 1 and 0 to height -
    // 1.
    m_EditVals[0].m_Param.Set(IDC_GSET_X, &group.m_nCenterX, 0, g_Stage.m_nWidth - 1, IDC_GSET_X_SPIN, 1);
    m_EditVals[1].m_Param.Set(IDC_GSET_Y, &group.m_nCenterY, 0, g_Stage.m_nHeight - 1, IDC_GSET_Y_SPIN, 1);
    m_Buttons.Resize(2);
    m_Buttons[0].m_nID = IDC_OK;
    m_Buttons[1].m_nID = IDC_CANCEL;
}

// The client area as the window's size information lays it out: the bars
// and the status bar lie around it.
int DLG_GROUPPOS_SET::ClientW() { return m_nAreaW; }

// The map area is the client area minus the bottom strip.
int DLG_GROUPPOS_SET::MapAreaH() { return m_nAreaH - kStripH; }

void DLG_GROUPPOS_SET::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    // The window keeps one size: a grip would only promise a resize.
    CreateSimpleStatusBar(IDC_GSET_STATUS, 0);
    // The picture is attached by hand and put in the control list so it is handled with the other
    // controls.
    m_Picture.Attach(this, m_PictureParam);
    m_CtrlList.push_back(&m_Picture);
    AttachEditVals(m_EditVals);
    AttachEditStrs(m_EditStrs);
    AttachButtons(m_Buttons);
    // Picture placement, size, scroll ranges and page sizes read m_nAreaX, m_nAreaY, m_nAreaW and
    // m_nAreaH, so they run after the base OnInitDialog.
    m_Picture.Move(m_nAreaX, m_nAreaY);
    m_Picture.SetSize(ClientW(), MapAreaH());
    if (m_HScroll.m_hWnd) {
        m_HScroll.SetRange(0, g_Stage.m_nWidth - 1);
        // A 640-wide area gives a page of 20 cells; a 480-high map area gives 15.
        m_HScroll.SetPage(ClientW() / kCell);
    }
    if (m_VScroll.m_hWnd) {
        m_VScroll.SetRange(0, g_Stage.m_nHeight - 1);
        m_VScroll.SetPage(MapAreaH() / kCell);
    }
    LayOutStrip();
    // Sets the order of the strip's controls; the list ends with 0.
    static const unsigned short order[] = {IDC_GSET_NAME, IDC_GSET_X, IDC_GSET_Y, IDC_OK, IDC_CANCEL, 0};
    SetCtrlZOrder(order);
    DataToCtrls();
    m_bInitialized = 1;
}

void DLG_GROUPPOS_SET::LayOutStrip()
{
    const int bottom = m_nAreaY + m_nAreaH;
    for (const StripPlace& place : kStrip) {
        HWND ctrl = GetDlgItem(m_hWnd, place.id);
        // Controls missing from the dialog resource are skipped.
        if (!ctrl) continue;
        SetWindowPos(ctrl, nullptr, m_nAreaX + place.n * 7 / 4, bottom - place.above, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // An up-down keeps its place only beside its edit once told again.
    const unsigned short pairs[][2] = {{IDC_GSET_X_SPIN, IDC_GSET_X}, {IDC_GSET_Y_SPIN, IDC_GSET_Y}};
    for (const auto& pair : pairs)
        SendDlgItemMessageA(m_hWnd, pair[0], UDM_SETBUDDY, (WPARAM)GetDlgItem(m_hWnd, pair[1]), 0);
}

// Client point (100, 40) with no scroll and area origin 0 gives cell (3, 1) and pixel corner (96,
// 32); the scroll offsets are added only to the cell.
bool DLG_GROUPPOS_SET::CellFromMouse(int x, int y)
{
    x -= m_nAreaX;
    y -= m_nAreaY;
    if (x < 0 || x >= ClientW() || y < 0 || y >= MapAreaH()) return false;
    CURSOR_MEMORY* cursor = g_MapCursor.m_lpTop;
    cursor->nX = x / kCell + m_nScrollX;
    cursor->nY = y / kCell + m_nScrollY;
    cursor->nPixelX = (x / kCell) * kCell;
    cursor->nPixelY = (y / kCell) * kCell;
    return true;
}

void DLG_GROUPPOS_SET::OnMouseMove(WPARAM wParam, LPARAM lParam)
{
    (void)wParam;
    // LOWORD and HIWORD are cast to short so positions left of or above the client keep their
    // sign.
    CellFromMouse((short)LOWORD(lParam), (short)HIWORD(lParam));
}

void DLG_GROUPPOS_SET::OnLButtonDown(WPARAM wParam, LPARAM lParam)
{
    (void)wParam;
    if (!CellFromMouse((short)LOWORD(lParam), (short)HIWORD(lParam))) return;
    const int cx = g_MapCursor.m_lpTop->nX;
    const int cy = g_MapCursor.m_lpTop->nY;
    // The view is wider and taller than a small stage: cells past its edge
    // are not the stage's.
    if (cx >= g_Stage.m_nWidth || cy >= g_Stage.m_nHeight) return;
    int found = -1;
    // Stops at the first matching cell; a click removes a cell already in the group and adds one
    // otherwise.
    for (int i = 0; i < m_Pos.Count() && found == -1; ++i)
        if (m_Pos[(size_t)i].x == cx && m_Pos[(size_t)i].y == cy) found = i;
    if (found != -1) {
        m_Pos.RemoveAt((unsigned)found);
    } else {
        cPoint cell;
        cell.x = cx;
        cell.y = cy;
        m_Pos.push_back(cell);
    }
    // Repainted at once so the toggled cell shows.
    OnPaint();
}

void DLG_GROUPPOS_SET::DrawPositions(cDibSurface* surface)
{
    cDibSurface* accessory = &g_ImageSurfaces[ACCESSORY_IMAGE];
    for (const cPoint& cell : m_Pos)
        surface->Blt((cell.x - m_nScrollX) * kCell, (cell.y - m_nScrollY) * kCell, kCell, kCell, accessory, 64, 64,
                     0);
}

void DLG_GROUPPOS_SET::OnPaint()
{
    // Drawing needs the picture window and both surfaces; the status bar is updated even when they
    // are missing.
    if (m_Picture.m_hWnd && m_Picture.m_WndSurface.m_hDC && m_Picture.m_BackSurface.m_hDC) {
        cDibSurface& back = m_Picture.m_BackSurface;
        const int w = ClientW(), h = MapAreaH();
        // Layers go black fill, map chips, enemies, events, grid and then the group's cells, so
        // the cells are drawn on top; the back surface is then copied to the window.
        back.Fill(RGB(0, 0, 0));
        DrawStageChips(&back, w, h, m_nScrollX, m_nScrollY);
        DrawStageEnemies(&back, w, h, m_nScrollX, m_nScrollY);
        DrawStageEvents(&back, w, h, m_nScrollX, m_nScrollY);
        DrawMapGrid(&back, w, h);
        DrawPositions(&back);
        BitBlt(m_Picture.m_WndSurface.m_hDC, 0, 0, w, h, back.m_hDC, 0, 0, SRCCOPY);
    }
    if (m_hStatusBar) {
        std::string text;
        FormatString(text, "座標 (%d,%d)", g_MapCursor.m_lpTop->nX, g_MapCursor.m_lpTop->nY);
        SendMessageA(m_hStatusBar, SB_SETTEXTA, 255, (LPARAM)text.c_str());
    }
}

int DLG_GROUPPOS_SET::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const int handled = DefWndProc(hWnd, msg, wParam, lParam);
    switch (msg) {
    case WM_CLOSE:
        End(0);
        return 1;
    case WM_HSCROLL:
        // The scroll position becomes the first cell drawn and is added to every clicked cell.
        if (m_HScroll.m_hWnd) m_nScrollX = m_HScroll.GetPos();
        break;
    case WM_VSCROLL:
        if (m_VScroll.m_hWnd) m_nScrollY = m_VScroll.GetPos();
        break;
    default:
        if (!handled) return 0;
    }
    OnPaint();
    return 1;
}

void DLG_GROUPPOS_SET::OnDlgCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_OK) {
        CtrlsToData();
        // CtrlsToData writes the bound name and centre to the group; the cell copy is written
        // here, since no control holds it.
        m_lpGroupPos->m_Cells = m_Pos;
        End(IDOK);
        return;
    }
    // Cancel and any other command go to the base handler, which leaves m_Pos unwritten.
    DLG_BASE::OnDlgCommand(wParam, lParam);
}
