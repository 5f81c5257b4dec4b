/*
 * Connects WND_CLASS to the pure geometry in WindowSize.h. It reads the system metrics, the bar
 * windows' heights and the monitors' work areas, and hands them to cWindowSize and the placement
 * functions. It then applies the results with SetWindowPos, which never activates the window.
 * After each move, resize or style change, CalcFrameMetrics recomputes the frame from the live
 * window, so m_rcWindow and the drawing area follow it. It also creates the status bar, the
 * toolbar and the toolbar's tooltips.
 */
#include "common/Window.h"

#include "common/BitmapFile.h"

// These checks let the WSZ_ bits be tested directly against styles read with GetWindowLongA, and
// let a cRect stand in for a RECT.
static_assert(WSZ_BORDER == WS_BORDER && WSZ_DLGFRAME == WS_DLGFRAME && WSZ_CAPTION == WS_CAPTION, "styles");
static_assert(WSZ_THICKFRAME == WS_THICKFRAME && WSZ_HSCROLL == WS_HSCROLL && WSZ_VSCROLL == WS_VSCROLL,
              "styles");
static_assert(WSZ_CHILD == WS_CHILD && WSZ_POPUP == WS_POPUP, "styles");
static_assert(sizeof(cRect) == sizeof(RECT), "cRect is laid out as RECT");

namespace {

// Gives 0 for a null window or a failed read, so a bar that is not yet created takes no room.
int WindowHeight(HWND hWnd)
{
    RECT rc = {};
    if (!hWnd || !::GetWindowRect(hWnd, &rc)) return 0;
    return rc.bottom - rc.top;
}

}  // namespace

cSysMetrics ReadSysMetrics()
{
    cSysMetrics m;
    m.cyCaption = GetSystemMetrics(SM_CYCAPTION);
    m.cxFrame = GetSystemMetrics(SM_CXFRAME);
    m.cyFrame = GetSystemMetrics(SM_CYFRAME);
    m.cxDlgFrame = GetSystemMetrics(SM_CXDLGFRAME);
    m.cyDlgFrame = GetSystemMetrics(SM_CYDLGFRAME);
    m.cxVScroll = GetSystemMetrics(SM_CXVSCROLL);
    m.cyHScroll = GetSystemMetrics(SM_CYHSCROLL);
    m.cyMenu = GetSystemMetrics(SM_CYMENU);
    return m;
}

int WND_CLASS::GetToolBarHeight() { return WindowHeight(m_hToolBar); }
int WND_CLASS::GetStatusBarHeight() { return WindowHeight(m_hStatusBar); }

// Bars not created yet measure 0; SizeOnce computes again once they exist.
void WND_CLASS::SetSizeInfo(int clientW, int clientH, int minW, int minH, int maxW, int maxH, DWORD style,
                            int menu, int toolBar, int statusBar, int reserved, int ownScrollBars)
{
    cBarHeights bars;
    bars.toolBar = GetToolBarHeight();
    bars.statusBar = GetStatusBarHeight();
    SetSizeInfoWith(m_nKind, clientW, clientH, minW, minH, maxW, maxH, style, menu, toolBar, statusBar, reserved,
                    ownScrollBars, ReadSysMetrics(), bars);
}

void WND_CLASS::CalcFrameMetrics()
{
    cBarHeights bars;
    bars.toolBar = GetToolBarHeight();
    bars.statusBar = GetStatusBarHeight();
    int nonClientH = 0;
    RECT client = {};
    // Window height less client height. It stays 0 without a window and is read only for a
    // dialog's menu bar.
    if (m_hWnd && ::GetClientRect(m_hWnd, &client)) nonClientH = WindowHeight(m_hWnd) - client.bottom;
    CalcFrameMetricsWith(m_nKind, ReadSysMetrics(), bars, nonClientH);
}

void WND_CLASS::SizeOnce()
{
    // Returns without setting m_bSized while a declared bar still lacks a window, so a later call
    // tries again; a window with no bars is only marked as sized.
    if (m_bSized) return;
    if (m_bToolBar && !m_hToolBar) return;
    if (m_nStatusBar && !m_hStatusBar) return;
    m_bSized = 1;
    if (!m_bToolBar && !m_nStatusBar) return;
    CalcFrameMetrics();
    MoveWindow(m_nPosX, m_nPosY);
    // A right edge of 0 means no client size was declared, and the window keeps the size it has.
    if (m_rcInitClient.right) SetClientSize(m_rcInitClient.right, m_rcInitClient.bottom);
    // The bars made the window taller after it was placed: it is placed
    // inside the work area again.
    if (!(GetWindowLongPtrA(m_hWnd, GWL_STYLE) & WS_CHILD)) KeepInWorkArea(m_hWnd, MonitorWindow());
}

void WND_CLASS::OnSize(WPARAM wParam, LPARAM lParam)
{
    // Reads the style and client again first, so m_rcClient.bottom and m_nAreaW below are current
    // for placing the status bar along the bottom.
    UpdateStyle();
    SendMessageA(m_hToolBar, WM_SIZE, wParam, lParam);
    if (m_hStatusBar) {
        const int statusH = GetStatusBarHeight();
        ::MoveWindow(m_hStatusBar, 0, m_rcClient.bottom - statusH, m_nAreaW, statusH, TRUE);
        SendMessageA(m_hStatusBar, WM_SIZE, wParam, lParam);
    }
}

// The limits are drawing-area sizes grown to whole-window sizes, which is what the system's track
// sizes mean.
void WND_CLASS::OnGetMinMaxInfo(MINMAXINFO* info)
{
    int w, h;
    GetMinTrackSize(&w, &h);
    info->ptMinTrackSize.x = w;
    info->ptMinTrackSize.y = h;
    GetMaxTrackSize(&w, &h);
    info->ptMaxTrackSize.x = w;
    info->ptMaxTrackSize.y = h;
}

void WND_CLASS::UpdateStyle()
{
    m_dwStyle = (DWORD)GetWindowLongA(m_hWnd, GWL_STYLE);
    // Leaves m_rcClient as it was when there is no window.
    GetClientRect(&m_rcClient);
    CalcFrameMetrics();
}

void WND_CLASS::AddStyle(DWORD bits)
{
    // From the window's own style: a dialog declared with style 0 keeps its
    // template's.
    SetWindowLongA(m_hWnd, GWL_STYLE, (LONG)((DWORD)GetWindowLongA(m_hWnd, GWL_STYLE) | bits));
    // The frame is recomputed because the changed bits may be frame bits.
    UpdateStyle();
}

void WND_CLASS::RemoveStyle(DWORD bits)
{
    SetWindowLongA(m_hWnd, GWL_STYLE, (LONG)((DWORD)GetWindowLongA(m_hWnd, GWL_STYLE) & ~bits));
    UpdateStyle();
}

void WND_CLASS::Enable(int enable)
{
    if (enable)
        RemoveStyle(WS_DISABLED);
    else
        AddStyle(WS_DISABLED);
}

// Placing a window never activates it: a palette refitted after the
// database sheet would otherwise take the keys from the window the author
// works in. Showing a window is what activates it.
void WND_CLASS::MoveWindow(int x, int y)
{
    // m_rcWindow's right and bottom are passed as the width and height, since its origin is kept
    // at 0.
    SetWindowPos(m_hWnd, HWND_TOP, x, y, m_rcWindow.right, m_rcWindow.bottom, SWP_NOACTIVATE);
    m_nPosX = x;
    m_nPosY = y;
    CalcFrameMetrics();
}

void WND_CLASS::SetClientRect(int x, int y, int w, int h)
{
    int windowW, windowH;
    // w and h are the drawing area; SetDrawingSize adds the inner bars for the client size and the
    // frame for the window size.
    SetDrawingSize(w, h, &windowW, &windowH);
    SetWindowPos(m_hWnd, HWND_TOP, x, y, windowW, windowH, SWP_NOACTIVATE);
    CalcFrameMetrics();
}

void WND_CLASS::SetClientSize(int w, int h)
{
    RECT rc = {};
    ::GetWindowRect(m_hWnd, &rc);
    // Keeps the window's current top-left corner on the screen.
    SetClientRect(rc.left, rc.top, w, h);
}

void WND_CLASS::PlaceWindow()
{
    int x, y;
    RECT client = {};
    ::GetClientRect(m_hWnd, &client);
    // An owned window goes to its owner's corner or centre and is clamped onto its monitor's area.
    // When the owner has no window, both owner rects stay zero and the offset is taken from (0,
    // 0).
    if (m_lpOwnerWnd || m_lpOwnerCtrl) {
        const HWND owner = m_lpOwnerWnd ? m_lpOwnerWnd->m_hWnd : g_lpfnCtrlWindow(m_lpOwnerCtrl);
        RECT ownerRect = {};
        RECT ownerClient = {};
        if (owner) {
            ::GetWindowRect(owner, &ownerRect);
            ::GetClientRect(owner, &ownerClient);
        }
        PlaceAtOwner(&x, &y, ownerRect.left, ownerRect.top, ownerClient.right, ownerClient.bottom, client.right,
                     client.bottom, m_bCenterOnOwner);
        ClampToWorkArea(&x, &y, m_rcWindow.right, m_rcWindow.bottom, ReadWorkArea(MonitorWindow()));
    } else {
        // Without a saved place, the window stays where it is.
        if (!HasSavedPlace()) return;
        // Where the author left it, on whichever monitor; the nearest
        // monitor's when that one is gone. The saved place itself stays: a
        // window placed again once it has its own size is placed from it.
        x = m_nSavePosX;
        y = m_nSavePosY;
        PlaceInWorkAreas(&x, &y, m_rcWindow.right, m_rcWindow.bottom, ReadWorkAreas());
    }
    MoveWindow(x, y);
}

HWND WND_CLASS::MonitorWindow()
{
    // Tries in order the owner window, the owner control's window, the window itself when it is
    // placed from its saved place, and then SeenOwnerOr.
    if (m_lpOwnerWnd && m_lpOwnerWnd->m_hWnd) return m_lpOwnerWnd->m_hWnd;
    const HWND ownerCtrl = m_lpOwnerCtrl ? g_lpfnCtrlWindow(m_lpOwnerCtrl) : nullptr;
    if (ownerCtrl) return ownerCtrl;
    if (!m_lpOwnerWnd && !m_lpOwnerCtrl && HasSavedPlace()) return m_hWnd;
    return SeenOwnerOr(m_hWnd);
}

void WND_CLASS::GetWindowPos(int pos[2])
{
    RECT rc = {};
    ::GetWindowRect(m_hWnd, &rc);
    pos[0] = rc.left;
    pos[1] = rc.top;
}

void WND_CLASS::GetClientRect(cRect* rect)
{
    RECT rc;
    // Leaves rect unchanged when there is no window or the read fails.
    if (!m_hWnd || !::GetClientRect(m_hWnd, &rc)) return;
    rect->Set(rc.left, rc.top, rc.right, rc.bottom);
}

int WND_CLASS::Show(int show) { return ShowWindow(m_hWnd, show ? SW_SHOW : SW_HIDE); }

void WND_CLASS::CreateSimpleStatusBar(int id, int sizeGrip)
{
    const DWORD grip = sizeGrip ? SBARS_SIZEGRIP : 0;
    m_hStatusBar = CreateStatusWindowA(WS_CHILD | WS_VISIBLE | grip | CCS_BOTTOM, "", m_hWnd, (UINT)id);
    // Puts the status bar into its single-part mode.
    SendMessageA(m_hStatusBar, SB_SIMPLE, TRUE, 0);
}

void WND_CLASS::CreateEmptyToolBar(int id)
{
    m_hToolBar = CreateToolbarEx(m_hWnd, WS_CHILD | WS_VISIBLE, (UINT)id, 0, nullptr, 0, nullptr, 0, 16, 15, 16, 15,
                                 sizeof(TBBUTTON));
}

void WND_CLASS::AddToolButtons(cToolButton* buttons, int count)
{
    // Uses the common controls' standard small images. TB_ADDBITMAP returns the index of the first
    // image added, and non-separator buttons shift by it: a first index of 8 turns iBitmap 2 into
    // 10.
    TBADDBITMAP bitmap = {HINST_COMMCTRL, IDB_STD_SMALL_COLOR};
    const int first = (int)SendMessageA(m_hToolBar, TB_ADDBITMAP, 1, (LPARAM)&bitmap);
    for (int i = 0; i < count; ++i) {
        if (buttons[i].fsStyle != BTNS_SEP) buttons[i].iBitmap += first;
        SendMessageA(m_hToolBar, TB_ADDBUTTONSA, 1, (LPARAM)static_cast<TBBUTTON*>(&buttons[i]));
        // Index -1 means the last button, the one just added.
        AddToolTip(&buttons[i], -1);
    }
}

void WND_CLASS::AddToolButtonsFromFile(cToolButton* buttons, int count, const char* path)
{
    // One strip holds count images, each 16 by 15, so every button, separators included, is
    // shifted by the first index.
    const HBITMAP image = LoadBitmapFile(path, count * 16, 15, LR_SHARED);
    if (!image) return;
    TBADDBITMAP bitmap = {nullptr, (UINT_PTR)image};
    const int first = (int)SendMessageA(m_hToolBar, TB_ADDBITMAP, count, (LPARAM)&bitmap);
    for (int i = 0; i < count; ++i) buttons[i].iBitmap += first;
    for (int i = 0; i < count; ++i) {
        SendMessageA(m_hToolBar, TB_ADDBUTTONSA, 1, (LPARAM)static_cast<TBBUTTON*>(&buttons[i]));
        AddToolTip(&buttons[i], -1);
    }
}

void WND_CLASS::AddToolTip(cToolButton* button, int index)
{
    // Each call creates its own tooltip window, owned by this window.
    const HWND tip = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                                     CW_USEDEFAULT, CW_USEDEFAULT, m_hWnd, nullptr, m_hInstance, nullptr);
    if (index == -1) index = (int)SendMessageA(m_hToolBar, TB_BUTTONCOUNT, 0, 0) - 1;
    TTTOOLINFOA info = {};
    info.cbSize = sizeof(info);
    // TTF_SUBCLASS lets the tooltip see the toolbar's mouse messages itself. The text pointer
    // doubles as the tool id, and the tool's rect is the button's item rect.
    info.uFlags = TTF_SUBCLASS;
    info.hwnd = m_hToolBar;
    info.uId = (UINT_PTR)button->lpszToolTip;
    info.lpszText = (LPSTR)button->lpszToolTip;
    SendMessageA(m_hToolBar, TB_GETITEMRECT, (WPARAM)index, (LPARAM)&info.rect);
    info.hinst = m_hInstance;
    SendMessageA(tip, TTM_ADDTOOLA, 0, (LPARAM)&info);
}

// When set, ReadWorkAreas returns this list instead of asking the system.
std::vector<cRect> (*g_lpfnWorkAreasOverride)() = nullptr;

namespace {

cRect ToRect(const RECT& rc)
{
    cRect r;
    r.Set(rc.left, rc.top, rc.right, rc.bottom);
    return r;
}

cRect PrimaryWorkArea()
{
    RECT rc = {};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &rc, 0);
    return ToRect(rc);
}

BOOL CALLBACK AddWorkArea(HMONITOR monitor, HDC, LPRECT, LPARAM param)
{
    auto* areas = reinterpret_cast<std::vector<cRect>*>(param);
    MONITORINFO info = {};
    info.cbSize = sizeof(info);
    // Returns TRUE even on a failed read, so the enumeration goes on to the remaining monitors.
    if (!GetMonitorInfoA(monitor, &info)) return TRUE;
    // The primary monitor's as the system settings hold it: the same area on
    // Windows, while under Wine one set there (SPI_SETWORKAREA, as the
    // layout tests do) never reaches the monitor's own record.
    if (info.dwFlags & MONITORINFOF_PRIMARY)
        areas->insert(areas->begin(), PrimaryWorkArea());
    else
        areas->push_back(ToRect(info.rcWork));
    return TRUE;
}

// Where the window is, or would be when restored.
bool ReadWindowRect(HWND wnd, RECT* rc)
{
    if (!wnd) return false;
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof(placement);
    // A minimized window is measured by its restored rect.
    if (IsIconic(wnd) && GetWindowPlacement(wnd, &placement)) {
        *rc = placement.rcNormalPosition;
        return true;
    }
    return GetWindowRect(wnd, rc) != 0;
}

bool OnAMonitor(HWND wnd)
{
    RECT rc = {};
    return ReadWindowRect(wnd, &rc) &&
           OnAWorkArea(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, ReadWorkAreas());
}

}  // namespace

std::vector<cRect> ReadWorkAreas()
{
    if (g_lpfnWorkAreasOverride) return g_lpfnWorkAreasOverride();
    std::vector<cRect> areas;
    EnumDisplayMonitors(nullptr, nullptr, AddWorkArea, reinterpret_cast<LPARAM>(&areas));
    // The list from the system is never returned empty, which WorkAreaAt needs.
    if (areas.empty()) areas.push_back(PrimaryWorkArea());
    return areas;
}

cRect ReadWorkArea(HWND wnd)
{
    const std::vector<cRect> areas = ReadWorkAreas();
    RECT rc = {};
    // Falls back to the primary monitor's area for a null window or a failed read.
    if (!ReadWindowRect(wnd, &rc)) return areas.front();
    return WorkAreaAt(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, areas);
}

HWND SeenOwnerOr(HWND wnd)
{
    const HWND owner = wnd ? GetWindow(wnd, GW_OWNER) : nullptr;
    if (!owner) return wnd;
    // The owner counts only while it is visible, not minimized and on some monitor. Otherwise the
    // window itself is used if it is on a monitor, else null, for which ReadWorkArea gives the
    // primary area.
    if (IsWindowVisible(owner) && !IsIconic(owner) && OnAMonitor(owner)) return owner;
    return OnAMonitor(wnd) ? wnd : nullptr;
}

void KeepInWorkArea(HWND wnd, HWND on)
{
    if (!wnd) return;
    RECT rc = {};
    GetWindowRect(wnd, &rc);
    // A window kept by its own place stays where it lies across two monitors
    // side by side, as its author left it.
    if (on == wnd && WithinWorkAreas(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, ReadWorkAreas()))
        return;
    int x = rc.left, y = rc.top;
    ClampToWorkArea(&x, &y, rc.right - rc.left, rc.bottom - rc.top, ReadWorkArea(on));
    // Only the position changes, and only when the clamp moved it; size, z-order and activation
    // stay as they are.
    if (x != rc.left || y != rc.top) SetWindowPos(wnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
