/*
 * Shows the world chips as a palette in a picture control, taking the pictures from the world chip
 * image. The constructor restores the saved position and height from g_EditConfig, or else sits
 * beside the world-map window. Initialisation creates the status bar, fits the window to the chips
 * and attaches the picture. A click stores the chip under the pointer in g_WorldMapEditState as a
 * 1 x 1 block; painting frames that chip and shows its number and name. m_nTopRow follows the
 * scroll bar and is shared by click and paint. On destroy the place is written to the config file.
 */
#include "editor/worldmap/DlgWorldChip.h"

#include <commctrl.h>

#include <cstdio>

#include "editor/EditorImages.h"
#include "editor/resources/WorldMapIds.h"
#include "editor/worldmap/DlgWorldMap.h"
#include "editor/worldmap/WorldMapRules.h"
#include "model/DatabaseFiles.h"
#include "model/EditConfig.h"
#include "model/EditState.h"
#include "model/Globals.h"
#include "model/ProjectPaths.h"
#include "model/WorldMap.h"

namespace {

// The palette is exactly one row of chips wide.
const int kPaletteWidth = WORLD_CELL * WORLD_CHIPS_PER_ROW;
const int kPaletteMaxHeight = 1024;
const COLORREF kSelectionFrame = RGB(127, 0, 255);

}  // namespace

DLG_WORLDCHIP::DLG_WORLDCHIP(int resourceId, DLG_WORLDMAP* parent, int kind, cWindowList* windowList)
    : DLG_BASE(resourceId, parent, kind, windowList)
{
    const cWndPosInfo& pos = g_EditConfig.m_WndPos[WNDPOS_WORLDCHIP];
    // With no saved place and no parent window, the palette opens at 0,0 at its maximum height.
    int left = 0, top = 0, height = kPaletteMaxHeight;
    if (pos.m_bValid) {
        left = pos.m_nLeft;
        top = pos.m_nTop;
        height = pos.m_nCy;
    } else if (parent && parent->m_hWnd) {
        RECT rc = {};
        ::GetWindowRect(parent->m_hWnd, &rc);
        left = rc.right;
        // Placed just right of the world-map window, 10 pixels below its top.
        top = rc.top + 10;
    }
    SetSizeInfo(kPaletteWidth, height, kPaletteWidth, WORLD_CELL, kPaletteWidth, kPaletteMaxHeight, 0, 0, 0, 1, 0,
                OWN_VSCROLL);
    m_nSavePosX = left;
    m_nSavePosY = top;
}

void DLG_WORLDCHIP::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    // The status bar is created before the frame metrics and the fit, so its height is counted.
    m_hStatusBar = CreateStatusWindowA(WS_CHILD | WS_VISIBLE | CCS_BOTTOM, "", m_hWnd, IDC_WORLDCHIP_STATUS);
    CalcFrameMetrics();
    FitToChips();
    CTRL_PICTURE_PARAM view;
    view.Set(IDC_WORLDMAP_VIEW, kPaletteWidth, kPaletteMaxHeight, -1, -1);
    m_Picture.Attach(this, view);
    m_CtrlList.push_back(&m_Picture);
    // The picture fills the client area the fit produced.
    m_Picture.Move(m_nAreaX, m_nAreaY);
    m_Picture.SetSize(m_nAreaW, m_nAreaH);
    DataToCtrls();
    m_bInitialized = 1;
}

// The window grows no taller than all chip rows and the work area; the
// scroll bar runs over the rows. It takes that size, its status bar
// included, before it is placed where it was left: the size it was built
// at would move it from there.
void DLG_WORLDCHIP::FitToChips()
{
    const int chips = g_WorldMap.m_WorldChip.Count();
    const cRect work = ReadWorkArea(m_hWnd);
    // Example: a 1000-pixel work area with frames and extra height summing to 60 leaves 940 pixels
    // for ChipPaletteMaxHeight.
    const int available = (work.bottom - work.top) - (m_nFrameTop + m_nFrameBottom + m_nExtraH);
    int maxHeight = ChipPaletteMaxHeight(chips, available);
    // The palette is always at least one row tall.
    if (maxHeight < WORLD_CELL) maxHeight = WORLD_CELL;
    m_rcMax.bottom = maxHeight;
    // A saved or default height larger than the limit is cut down to it.
    if (m_rcInitClient.bottom > maxHeight) m_rcInitClient.bottom = maxHeight;
    SetClientSize(kPaletteWidth, m_rcInitClient.bottom);
    // A saved place above the work area is moved to 8 pixels below its top.
    if (HasSavedPlace() && m_nSavePosY < work.top) m_nSavePosY = work.top + 8;
    PlaceWindow();
    if (m_VScroll.m_hWnd) {
        // The range ends at the last row index. Example: 20 chips at eight a row give (20 - 1) / 8
        // = 2, so rows 0 to 2.
        m_VScroll.SetRange(0, chips > 0 ? (chips - 1) / WORLD_CHIPS_PER_ROW : 0);
        // A page is the number of whole rows that fit.
        m_VScroll.SetPage(m_nAreaH / WORLD_CELL);
        m_nTopRow = m_VScroll.GetPos();
    }
}

void DLG_WORLDCHIP::OnLButtonDown(WPARAM wParam, LPARAM lParam)
{
    (void)wParam;
    if (!m_bInitialized) return;
    // Casting through short keeps positions left of or above the window negative; both coordinates
    // are made relative to the area.
    const int x = (short)LOWORD(lParam) - m_nAreaX;
    const int y = (short)HIWORD(lParam) - m_nAreaY;
    // Clicks outside the picture area are ignored.
    if (x < 0 || y < 0 || x >= m_nAreaW || y >= m_nAreaH) return;
    cWorldMapEditState& state = g_WorldMapEditState;
    const int chip = ChipAtPoint(x, y, m_nTopRow);
    // A chip past the last one is kept as picked; the pen paints nothing
    // with it.
    state.m_nSelEntry = chip;
    state.m_ChipBlock[0][0] = chip;
    state.m_nBlockW = 1;
    state.m_nBlockH = 1;
}

int DLG_WORLDCHIP::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const int handled = DefWndProc(hWnd, msg, wParam, lParam);
    switch (msg) {
    case WM_DESTROY: {
        cWndPosInfo& pos = g_EditConfig.m_WndPos[WNDPOS_WORLDCHIP];
        RECT rc = {};
        ::GetWindowRect(hWnd, &rc);
        // The window position and the area size are stored; the next construction reads m_nCy back
        // as the height.
        pos.m_bValid = 1;
        pos.m_nLeft = rc.left;
        pos.m_nTop = rc.top;
        pos.m_nCx = m_nAreaW;
        pos.m_nCy = m_nAreaH;
        // The config file is written on every destroy.
        SaveRecordFile(&g_EditConfig, EDIT_CONFIG_FILE_PATH);
        return 1;
    }
    case WM_SIZE:
        if (m_Picture.m_hWnd) {
            m_Picture.Move(m_nAreaX, m_nAreaY);
            m_Picture.SetSize(m_nAreaW, m_nAreaH);
        }
        if (m_VScroll.m_hWnd) m_VScroll.SetPage(m_nAreaH / WORLD_CELL);
        break;
    case WM_VSCROLL:
        // The scroll position becomes the top row, and the repaint at the end of WndProc shows it.
        m_nTopRow = m_VScroll.GetPos();
        break;
    case WM_CLOSE:
        // The world-map editor closes its palette.
        return 1;
    case WM_LBUTTONDOWN:
    case WM_MOUSEMOVE:
        break;
    case WM_DRAWITEM:
        // Draw requests for any other control are left unhandled.
        if (wParam != IDC_WORLDMAP_VIEW) return 0;
        break;
    default:
        if (!handled) return 0;
    }
    // Every case that reaches here repaints, including mouse moves, sizing and scrolling.
    if (m_hWnd == hWnd) OnPaint();
    return 1;
}

void DLG_WORLDCHIP::OnDlgCommand(WPARAM wParam, LPARAM lParam)
{
    (void)lParam;
    // The pen command sets tool 0 in the edit state.
    if (LOWORD(wParam) == ID_WORLDCHIP_PEN) g_WorldMapEditState.SetTool(0);
}

void DLG_WORLDCHIP::OnPaint()
{
    if (!m_bInitialized || !m_Picture.m_hWnd || !IsWindow(m_Picture.m_hWnd)) return;
    const VECTOR_CLASS<cWorldChip>& chips = g_WorldMap.m_WorldChip;
    cDibSurface& back = m_Picture.m_BackSurface;
    cDibSurface& pictures = g_ImageSurfaces[WORLD_CHIP_IMAGE];
    back.FillBgr(GetTransparentColor());
    // At most 32 rows are drawn, whatever the window height.
    for (int r = 0; r < 32; ++r) {
        for (int c = 0; c < WORLD_CHIPS_PER_ROW; ++c) {
            const int n = (m_nTopRow + r) * WORLD_CHIPS_PER_ROW + c;
            // This break ends only the column loop; the remaining rows each break at their first
            // column.
            if (n >= chips.Count()) break;
            const int g = chips.At(n).m_nGraphic;
            back.Blt(c * WORLD_CELL, r * WORLD_CELL, WORLD_CELL, WORLD_CELL, &pictures,
                     g % WORLD_CHIPS_PER_ROW * WORLD_CELL, g / WORLD_CHIPS_PER_ROW * WORLD_CELL, 1);
        }
    }
    const int sel = g_WorldMapEditState.m_nSelEntry;
    if (sel != -1) {
        back.SetPen(PS_SOLID, 2, kSelectionFrame);
        // The frame's row is counted from the top row, so a picked chip above the top row is
        // framed outside the visible area.
        back.FrameRect(sel % WORLD_CHIPS_PER_ROW * WORLD_CELL, (sel / WORLD_CHIPS_PER_ROW - m_nTopRow) * WORLD_CELL,
                       WORLD_CELL, WORLD_CELL);
        back.DeletePen();
    }
    m_Picture.m_WndSurface.Blt(0, 0, m_nAreaW, m_nAreaH, &back, 0, 0, 1);
    char status[128] = "";
    // The status shows the 1-based chip number and its name, and stays empty for a pick past the
    // last chip.
    if (sel >= 0 && sel < chips.Count())
        std::snprintf(status, sizeof(status), "%d : %s", sel + 1, chips.At(sel).m_strName.c_str());
    if (m_hStatusBar) SendMessageA(m_hStatusBar, SB_SETTEXTA, 0, (LPARAM)status);
}
