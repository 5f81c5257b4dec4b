/*
 * The chip palette's Win32 code. InstallChipHooks lets the main dialog create and refit it, and
 * the constructor restores the saved place and size or sits beside the main dialog. OnInitDialog
 * builds the bars, fits the height to the work area and attaches the picture control. WndProc lets
 * DefWndProc route each message first, then handles resizing, scrolling and keys, and repaints
 * after every message it handles. Clicks and tool buttons write to g_StageEditState; painting
 * reads it, and WM_DESTROY stores the place for the next opening.
 */
#include "editor/DlgChip.h"

#include <commctrl.h>

#include <new>

#include "common/DibSurface.h"
#include "editor/ChipLayout.h"
#include "editor/DlgMain.h"
#include "editor/EditorImages.h"
#include "editor/MainHooks.h"
#include "editor/PaletteWindow.h"
#include "editor/ViewMain.h"
#include "editor/resources/MapEditorIds.h"
#include "model/EditConfig.h"
#include "model/EditState.h"
#include "model/Globals.h"
#include "model/Land.h"

namespace {

int LandCount() { return g_LandList.Count(); }

struct ToolCommand {
    unsigned short id;
    int tool;
};
// Each tool number equals its row index, because CreateBars looks up kToolCommands[tool] to check
// the current tool's button.
const ToolCommand kToolCommands[] = {
    {ID_CHIP_TOOL_PEN, 0}, {ID_CHIP_TOOL_LINE, 1}, {ID_CHIP_TOOL_RECT, 2}, {ID_CHIP_TOOL_FILL, 3}};

DLG_CLASS* NewChipPalette(DLG_MAIN* main)
{
    // With nothrow this answers null when memory runs out.
    return new (std::nothrow) DLG_CHIP(IDD_CHIP, main, WNDKIND_DIALOG, &g_WindowList);
}

void RefitChipPalette(DLG_CLASS* palette) { static_cast<DLG_CHIP*>(palette)->UpdateLayout(); }

}  // namespace

void InstallChipHooks()
{
    g_MainHooks.lpfnNewChipPalette = NewChipPalette;
    g_MainHooks.lpfnRefitChipPalette = RefitChipPalette;
}

DLG_CHIP::DLG_CHIP(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList)
    : DLG_BASE(resourceId, parent, kind, windowList), m_lpMainDlg(parent)
{
    m_nTopRow = 0;
    const cWndPosInfo& pos = g_EditConfig.m_WndPos[WNDPOS_CHIP];
    // These defaults apply when no place was saved and the parent has no window.
    int x = 0, y = 0, w = 256, h = 1024;
    if (pos.m_bValid) {
        x = pos.m_nLeft;
        y = pos.m_nTop;
        w = pos.m_nCx;
        h = pos.m_nCy;
    } else if (parent && parent->m_hWnd) {
        RECT window = {}, client = {};
        ::GetWindowRect(parent->m_hWnd, &window);
        ::GetClientRect(parent->m_hWnd, &client);
        // The palette sits 8 pixels right of the parent's client width. Example: window left 100
        // and client width 640 give x = 748.
        x = window.left + client.right + 8;
        y = window.top + 8;
    }
    SetSizeInfo(w, h, 256, 32, 256, 1024, 0, 0, 1, 1, 0, OWN_VSCROLL);
    m_nSavePosX = x;
    m_nSavePosY = y;
}

DLG_CHIP::~DLG_CHIP() { Close(); }

void DLG_CHIP::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    // The bars are created first, and CalcFrameMetrics measures before UpdateLayout uses m_nFrameH
    // and m_nExtraH.
    DLG_CLASS::OnInitDialog(wParam, lParam);
    CreateBars();
    CalcFrameMetrics();
    UpdateLayout();
    // The back buffer is never smaller than the client area may grow.
    m_PictureParam.Set(IDC_CHIP_VIEW, GetMaxWidth(), GetMaxHeight(), -1, -1);
    m_Picture.Attach(this, m_PictureParam);
    m_CtrlList.push_back(&m_Picture);
    m_Picture.Move(m_nAreaX, m_nAreaY);
    m_Picture.SetSize(m_nAreaW, m_nAreaH);
    DataToCtrls();
    // This flag is set last, so UpdateLayout above still applied the opening client size, and
    // CheckRightClick answers 0 until this point.
    m_bInitialized = 1;
}

void DLG_CHIP::CreateBars()
{
    CreateSimpleStatusBar(IDC_CHIP_STATUS, 1);
    CreateEmptyToolBar(IDC_CHIP_TOOLBAR);
    static const char* const tips[] = {"普通", "直線", "矩形", "塗り潰し"};
    cToolButton buttons[4];
    for (int i = 0; i < 4; ++i) {
        InitToolButton(&buttons[i]);
        buttons[i].iBitmap = i;
        buttons[i].idCommand = kToolCommands[i].id;
        buttons[i].fsState = TBSTATE_ENABLED;
        buttons[i].fsStyle = TBSTYLE_CHECKGROUP;
        buttons[i].lpszToolTip = tips[i];
    }
    AddToolButtonsFromFile(buttons, 4, "e_image\\ToolBar_Pen.bmp");
    const int tool = g_StageEditState.m_nTool;
    // A tool outside 0..3 leaves every button unchecked.
    if (tool >= 0 && tool < 4)
        SendMessageA(m_hToolBar, TB_SETSTATE, kToolCommands[tool].id, MAKELONG(TBSTATE_CHECKED | TBSTATE_ENABLED, 0));
}

void DLG_CHIP::UpdateLayout()
{
    FitToWorkArea();
    // On opening the palette first takes its own size, bars included: the
    // size it was built at would move it from where it was left.
    if (!m_bInitialized) SetClientSize(m_rcInitClient.right, m_rcInitClient.bottom);
    PlaceWindow();
    if (!m_VScroll.m_hWnd) return;
    // The maximum top row is (count-1)/8, so 20 lands give 0..2. The page is the number of whole
    // rows that fit, so 300 pixels give 9.
    m_VScroll.SetRange(0, (LandCount() - 1) / CHIP_COLUMNS);
    m_VScroll.SetPage(m_nAreaH / CHIP_CELL);
}

void DLG_CHIP::FitToWorkArea()
{
    int frameH = m_nFrameH + m_nExtraH;
    // The saved Y is treated as the window top; FitChipPalette moves it down into the work area if
    // needed.
    const cChipFit fit = FitChipPalette(LandCount(), m_nSavePosY, frameH, ReadWorkArea(m_hWnd));
    m_rcMax.bottom = fit.maxClientH;
    // The size the window asks for on opening stays within it too, so the
    // window and its measured area agree.
    if (m_rcInitClient.bottom > fit.maxClientH) m_rcInitClient.bottom = fit.maxClientH;
    m_nSavePosY = fit.windowTop;
}

int DLG_CHIP::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // DefWndProc runs first, so m_hWnd, m_Mouse and the area sizes are current in the switch
    // below.
    const int handled = DefWndProc(hWnd, msg, wParam, lParam);
    CheckRightClick();
    switch (msg) {
    case WM_DESTROY: {
        // The client size as the window declares it on opening: the area
        // between the bars.
        cWndPosInfo& pos = g_EditConfig.m_WndPos[WNDPOS_CHIP];
        RECT window = {};
        ::GetWindowRect(hWnd, &window);
        pos.m_bValid = 1;
        pos.m_nLeft = window.left;
        pos.m_nTop = window.top;
        pos.m_nCx = m_nAreaW;
        pos.m_nCy = m_nAreaH;
        break;
    }
    case WM_SIZE:
        if (m_Picture.m_hWnd) m_Picture.SetSize(m_nAreaW, m_nAreaH);
        if (m_VScroll.m_hWnd) m_VScroll.SetPage(m_nAreaH / CHIP_CELL);
        break;
    case WM_CLOSE:
        // The palette stays while the map-chip mode lasts.
        break;
    case WM_KEYDOWN:
        // Keys go to the main dialog while the palette has the focus.
        PassPaletteKey(m_lpMainDlg, wParam);
        break;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
        // The base routed both to their handlers.
        break;
    case WM_MOUSEWHEEL:
        // One notch up scrolls one row back; any downward turn scrolls one row forward.
        if (m_VScroll.m_hWnd) m_VScroll.Scroll(-ChipWheelRows(HIWORD(wParam)));
        // fall through
    case WM_VSCROLL:
        // The top row is read back from the scroll bar, so it stays within the range set in
        // UpdateLayout.
        if (m_VScroll.m_hWnd) m_nTopRow = m_VScroll.GetPos();
        break;
    default:
        // Unhandled messages answer 0 without a repaint; every case above repaints and answers 1.
        if (!handled) return 0;
    }
    OnPaint();
    return 1;
}

void DLG_CHIP::OnDlgCommand(WPARAM wParam, LPARAM lParam)
{
    (void)lParam;
    for (const ToolCommand& command : kToolCommands)
        if (LOWORD(wParam) == command.id) g_StageEditState.SetTool(command.tool);
}

void DLG_CHIP::OnLButtonDown(WPARAM wParam, LPARAM lParam)
{
    (void)wParam;
    (void)lParam;
    // The index is stored without a bound check; past the last land the status bar shows empty
    // text.
    const int index = ChipIndexAt(m_Mouse.x, m_Mouse.y, m_nTopRow);
    cStageEditState& state = g_StageEditState;
    state.m_nSelEntry = index;
    // A click always selects a single-chip block.
    state.m_ChipBlock[0][0] = index;
    state.m_nBlockW = 1;
    state.m_nBlockH = 1;
}

void DLG_CHIP::OnPaint()
{
    if (m_Picture.m_hWnd && m_Picture.m_WndSurface.m_hDC && m_Picture.m_BackSurface.m_hDC) {
        cDibSurface& back = m_Picture.m_BackSurface;
        // Cells past the last chip stay black.
        back.Fill(RGB(0, 0, 0));
        DrawChips(&back);
        DrawSelection(&back);
        // The picture's DC is clipped to the dialog, not to the picture:
        // only the chip area is copied, so the bars stay visible.
        BitBlt(m_Picture.m_WndSurface.m_hDC, 0, 0, m_nAreaW, m_nAreaH, back.m_hDC, 0, 0, SRCCOPY);
    }
    UpdateStatus();
}

void DLG_CHIP::DrawChips(cDibSurface* surface)
{
    cDibSurface* chips = &g_ImageSurfaces[MAPCHIP_IMAGE];
    const int count = LandCount();
    // At most 32 rows, or 1024 pixels, are drawn, matching the largest height. Rows past the count
    // stop at their first cell.
    for (int r = 0; r < 32; ++r) {
        for (int c = 0; c < CHIP_COLUMNS; ++c) {
            const int n = c + (m_nTopRow + r) * CHIP_COLUMNS;
            if (n >= count) break;
            const int g = g_LandList[(size_t)n].m_nGraphic;
            // The chip image holds eight graphics a row: graphic 19 comes from column 3, row 2, at
            // (96,64).
            surface->Blt(c * CHIP_CELL, r * CHIP_CELL, CHIP_CELL, CHIP_CELL, chips, (g % 8) * CHIP_CELL,
                         (g / 8) * CHIP_CELL, 0);
        }
    }
}

void DLG_CHIP::DrawSelection(cDibSurface* surface)
{
    const int entry = g_StageEditState.m_nSelEntry;
    // -1 means nothing is selected; entries above the top row get a negative y.
    if (entry == -1) return;
    surface->SetPen(PS_SOLID, 2, RGB(127, 0, 255));
    // Example: entry 19 with top row 1 is framed at (96,32).
    surface->FrameRect((entry % CHIP_COLUMNS) * CHIP_CELL, (entry / CHIP_COLUMNS - m_nTopRow) * CHIP_CELL, CHIP_CELL,
                       CHIP_CELL);
    surface->DeletePen();
}

void DLG_CHIP::UpdateStatus()
{
    if (!m_hStatusBar) return;
    const int entry = g_StageEditState.m_nSelEntry;
    std::string text;
    if (entry >= 0 && entry < LandCount())
        FormatString(text, "%d : %s", entry + 1, g_LandList[(size_t)entry].m_strName.c_str());
    // Part 255 is the simple-mode text; an invalid selection clears it.
    SendMessageA(m_hStatusBar, SB_SETTEXTA, 255, (LPARAM)text.c_str());
}
