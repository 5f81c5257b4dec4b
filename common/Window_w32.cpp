/*
 * The Win32 side of WND_CLASS covers construction and reset of its state, a shared message
 * handler, mouse tracking relative to the drawing area, right-click detection, popup menus and
 * presenting the back surface. DefWndProc records the handle, drops nested WM_COMMAND, logs on
 * request, refreshes m_Mouse through UpdateMouse and routes messages to the virtual On* handlers.
 * A derived WndProc such as DLG_CHIP's calls it first and then CheckRightClick, which reads the
 * button state it left. UpdateMouse also sets m_ptPopup, where PopupMenu and PopupMenuCommand
 * open. CallWndProcGuarded runs a WndProc so that an exception is reported and the message answers
 * 0.
 */
#include "common/Window.h"

#include <prsht.h>

#include <exception>

#include "common/MainWindow.h"
#include "common/Report.h"

namespace {

// The default for g_lpfnCtrlWindow: until another function is assigned, no control is given a
// window.
HWND NoCtrlWindow(CTRL_CLASS*) { return nullptr; }

}  // namespace

HWND (*g_lpfnCtrlWindow)(CTRL_CLASS* ctrl) = NoCtrlWindow;

// Every field starts at zero, so callers set only what they use, as DLG_CHIP::CreateBars does.
void InitToolButton(cToolButton* button) { ZeroMemory(button, sizeof(*button)); }

void NoOpEnter(int) {}
void NoOpLeave() {}

WND_CLASS::WND_CLASS() { Construct(); }

WND_CLASS::WND_CLASS(CTRL_CLASS* ownerCtrl, int centerOnOwner)
{
    // Construct ends in Init, which clears the owner fields, so they can only be set after it.
    Construct();
    m_lpOwnerCtrl = ownerCtrl;
    m_bCenterOnOwner = centerOnOwner;
}

void WND_CLASS::Construct()
{
    // What Init leaves alone still needs a value before the derived
    // constructor sets it.
    m_nKind = WNDKIND_PLAIN;
    m_nCreateId = 0;
    m_nPosX = 0;
    m_nPosY = 0;
    m_ptPopup.x = 0;
    m_ptPopup.y = 0;
    m_bRightArmed = 0;
    // Init runs last and leaves kind, create id, position, popup point and right-click arming at
    // the values above.
    Init();
}

WND_CLASS::~WND_CLASS()
{
    m_strName.clear();
    m_AccelList.clear();
    m_BackSurface.Release();
    m_Surface.Release();
}

void WND_CLASS::Init()
{
    m_hWnd = nullptr;
    m_hInstance = nullptr;
    m_hParentWnd = nullptr;
    m_hSheetWnd = nullptr;
    m_lpfnWndProc = nullptr;
    m_lpWindowList = nullptr;
    m_nAreaX = m_nAreaY = m_nAreaW = m_nAreaH = 0;
    m_hToolBar = nullptr;
    m_hStatusBar = nullptr;
    m_hMenu = nullptr;
    m_AccelList.clear();
    m_bInitialized = 0;
    m_bSized = 0;
    m_bInCommand = 0;
    m_bLogMessages = 0;
    // NO_SAVED_POS marks that no stored position exists; DLG_CHIP's constructor replaces both
    // values.
    m_nSavePosX = NO_SAVED_POS;
    m_nSavePosY = NO_SAVED_POS;
    m_lpOwnerCtrl = nullptr;
    m_lpOwnerWnd = nullptr;
    m_bCenterOnOwner = 0;
}

HINSTANCE WND_CLASS::SetCreateInfo(int createId, HWND parent, cWindowList* windowList)
{
    m_nCreateId = createId;
    m_hParentWnd = parent;
    m_lpWindowList = windowList;
    // Without a main window m_hInstance stays null, and LoadAccelerator loads with that null
    // instance.
    m_hInstance = g_hMainWnd ? (HINSTANCE)GetWindowLongPtrA(g_hMainWnd, GWLP_HINSTANCE) : nullptr;
    return m_hInstance;
}

// Answers 1 for a message it handled and 0 otherwise; DLG_CHIP::WndProc treats 0 as unhandled.
int WND_CLASS::DefWndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCDESTROY) {
        // The last message of a window comes after WM_DESTROY; storing its
        // handle again would leave the object holding a dead window.
        m_hWnd = nullptr;
        return 0;
    }
    m_hWnd = hWnd;
    // The flag is set here, and the WM_COMMAND case below calls EndCommand after OnCommand.
    if (msg == WM_COMMAND) {
        // A command sent while another is being handled is dropped.
        if (m_bInCommand) return 0;
        m_bInCommand = 1;
    }
    // wParam and lParam are printed whole and then as high and low words.
    if (m_bLogMessages && msg != WM_GETTEXT) {
        ECSP("%s | msg:%s | wp:%u(%u,%u) | lp:%d(%d,%d)", m_strName.c_str(), GetMessageName(msg),
             (unsigned)wParam, (unsigned)HIWORD(wParam), (unsigned)LOWORD(wParam), (int)lParam,
             (int)HIWORD(lParam), (int)LOWORD(lParam));
    }
    SizeOnce();
    // A mouse message says which buttons were down when it happened; by the
    // time it is handled a short click may be over.
    const bool buttonMessage = msg == WM_MOUSEMOVE || (msg >= WM_LBUTTONDOWN && msg <= WM_MBUTTONDBLCLK);
    // Mask 7 is passed through unchanged. Button messages pass their own MK_ flags; every other
    // message passes -1, which makes UpdateMouse poll the state instead.
    UpdateMouse(0, 7, buttonMessage ? (int)(wParam & (MK_LBUTTON | MK_RBUTTON)) : -1);
    switch (msg) {
    case WM_DESTROY:
        m_hWnd = nullptr;
        return 1;
    case WM_MOVE: {
        RECT rc = {};
        ::GetWindowRect(hWnd, &rc);
        // This is the window's screen position including its frame, not its client area.
        m_nPosX = rc.left;
        m_nPosY = rc.top;
        return 1;
    }
    case WM_SIZE:
        OnSize(wParam, lParam);
        return 1;
    case WM_ACTIVATEAPP:
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        // BeginPaint and EndPaint validate the update region; without them Windows would keep
        // sending WM_PAINT.
        BeginPaint(hWnd, &ps);
        OnPaint();
        EndPaint(hWnd, &ps);
        return 1;
    }
    case WM_GETMINMAXINFO:
        OnGetMinMaxInfo((MINMAXINFO*)lParam);
        return 1;
    case WM_COMMAND:
        OnCommand(wParam, lParam);
        EndCommand();
        return 1;
    case WM_MOUSEMOVE: OnMouseMove(wParam, lParam); return 1;
    case WM_LBUTTONDOWN: OnLButtonDown(wParam, lParam); return 1;
    case WM_RBUTTONDOWN: OnRButtonDown(wParam, lParam); return 1;
    case WM_LBUTTONDBLCLK: OnLButtonDblClk(wParam, lParam); return 1;
    case WM_RBUTTONDBLCLK: OnRButtonDblClk(wParam, lParam); return 1;
    case WM_LBUTTONUP: OnLButtonUp(wParam, lParam); return 1;
    case WM_RBUTTONUP: OnRButtonUp(wParam, lParam); return 1;
    }
    return 0;
}

// Answers 0 and leaves m_Mouse alone when the pointer is outside the drawing area and
// acceptOutside is 0. For example, with the area at (10,40) and the pointer at client point
// (50,60), m_Mouse becomes (40,20).
int WND_CLASS::UpdateMouse(int acceptOutside, int updateMask, int buttons)
{
    POINT pt;
    if (!GetCursorPos(&pt)) {
        ECSP("GetCursorPos失敗！");
        pt.x = 0;
        pt.y = 0;
    }
    ScreenToClient(m_hWnd, &pt);
    const int x = pt.x - m_nAreaX;
    const int y = pt.y - m_nAreaY;
    // The range is half-open, so x equal to m_nAreaW already counts as outside.
    if (!acceptOutside && (x < 0 || x >= m_nAreaW || y < 0 || y >= m_nAreaH)) return 0;
    m_Mouse.x = x;
    m_Mouse.y = y;
    RECT rc = {};
    ::GetWindowRect(m_hWnd, &rc);
    m_ptPopup.x = rc.left + x;
    // The popup point is built from the window rect plus the frame top and the toolbar height, not
    // with ClientToScreen.
    m_ptPopup.y = rc.top + m_nFrameTop + m_nToolBarH + y;
    const HWND active = GetActiveWindow();
    // While another window is active, the position still follows the pointer but the buttons do
    // not change.
    if (active != m_hWnd && active != m_hSheetWnd) return 1;
    if (buttons >= 0)
        m_Mouse.UpdateButtons(updateMask, (buttons & MK_LBUTTON) != 0, (buttons & MK_RBUTTON) != 0);
    else
        m_Mouse.Update(updateMask);
    return 1;
}

// Answers 1 once for each right click. The check arms after the right button is seen up and fires
// on its release while the left button is up and this window is in front; it then disarms.
int WND_CLASS::CheckRightClick()
{
    if (!m_bInitialized) return 0;
    if (!m_bRightArmed) {
        if (!m_Mouse.rHeld) m_bRightArmed = 1;
        return 0;
    }
    if (m_Mouse.lHeld || !m_Mouse.rReleased) return 0;
    HWND current;
    // A property page never becomes the active window itself; its sheet does, so the sheet's
    // current page is compared instead.
    if (m_nKind == WNDKIND_PAGE) {
        if (GetActiveWindow() != m_hSheetWnd) return 0;
        current = (HWND)SendMessageA(m_hSheetWnd, PSM_GETCURRENTPAGEHWND, 0, 0);
    } else {
        current = GetActiveWindow();
    }
    if (current != m_hWnd) return 0;
    m_bRightArmed = 0;
    return 1;
}

BOOL WND_CLASS::PopupMenu(HMENU menu)
{
    // Without TPM_RETURNCMD the chosen item arrives as WM_COMMAND to m_hWnd.
    return TrackPopupMenu(menu, TPM_RIGHTBUTTON, m_ptPopup.x, m_ptPopup.y, 0, m_hWnd, nullptr);
}

int WND_CLASS::PopupMenuCommand(HMENU menu)
{
    // Answers the chosen item's id, or 0 when the menu is dismissed.
    return (int)TrackPopupMenu(menu, TPM_RIGHTBUTTON | TPM_RETURNCMD, m_ptPopup.x, m_ptPopup.y, 0, m_hWnd, nullptr);
}

void WND_CLASS::Present()
{
    // Copies the whole back surface to the drawing area's offset on the window surface.
    m_Surface.Blt(m_nAreaX, m_nAreaY, m_BackSurface.m_nWidth, m_BackSurface.m_nHeight, &m_BackSurface, 0, 0, 1);
}

void WND_CLASS::LoadAccelerator(HWND target, int id)
{
    // A table that fails to load is kept too; the dispatcher skips it.
    const HACCEL accel = LoadAcceleratorsA(m_hInstance, MAKEINTRESOURCEA(id));
    // Each table is paired with the window its keys are meant for.
    m_AccelList.push_back({accel, target});
}

void WND_CLASS::SetWindowText(const char* text) { ::SetWindowTextA(m_hWnd, text); }

int CallWndProcGuarded(WND_CLASS* wnd, HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // An exception thrown out of WndProc would otherwise cross Windows' message dispatch.
    try {
        return wnd->WndProc(hWnd, msg, wParam, lParam);
    } catch (const std::exception& e) {
        WriteReport("例外 : %s (%s)", e.what(), GetMessageName(msg));
    } catch (const char* text) {
        // A null thrown string is reported as empty text.
        WriteReport("例外 : %s (%s)", text ? text : "", GetMessageName(msg));
    } catch (...) {
        WriteReport("例外 : (%s)", GetMessageName(msg));
    }
    return 0;
}
