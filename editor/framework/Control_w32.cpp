/*
 * The Win32 side of CTRL_CLASS. It binds an object to a dialog item, keeps the item's screen and
 * client positions, shows, enables and restyles it, and subclasses it. The window property set at
 * subclassing leads the new procedure back to this object. At static initialization the hook
 * object puts CtrlWindow into g_lpfnCtrlWindow.
 */
#include "editor/framework/Control.h"

#include "common/MesBox.h"
#include "common/Report.h"
#include "editor/framework/Dialog.h"

namespace {

HWND CtrlWindow(CTRL_CLASS* ctrl) { return ctrl ? ctrl->m_hWnd : nullptr; }

// Windows placed at a calling control find its window through this.
struct CtrlWindowHook {
    // Runs during static initialization, before any dialog exists.
    CtrlWindowHook() { g_lpfnCtrlWindow = CtrlWindow; }
} g_CtrlWindowHook;

}  // namespace

CTRL_CLASS::CTRL_CLASS()
    : m_hWnd(nullptr),
      m_lpOrgWndProc(nullptr),
      m_lpParentDlg(nullptr),
      m_hParentWnd(nullptr),
      m_nCtrlType(0),
      m_nCtrlID(0),
      m_hPopupMenu(nullptr),
      m_nScreenX(0),
      m_nScreenY(0),
      m_nPosX(0),
      m_nPosY(0),
      m_bBusy(0)
{
}

void CTRL_CLASS::Subclass(const char* prop, WNDPROC proc)
{
    // Only once per window: a second call would otherwise record this procedure as the original
    // one. Without a window nothing happens.
    if (m_lpOrgWndProc || !m_hWnd) return;
    // The property is set before the procedure is swapped, so the new procedure finds the object
    // from its first message.
    SetPropA(m_hWnd, prop, (HANDLE)this);
    m_lpOrgWndProc = (WNDPROC)SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, (LONG_PTR)proc);
}

void CTRL_CLASS::Unsubclass(HWND hWnd, const char* prop)
{
    CTRL_CLASS* ctrl = static_cast<CTRL_CLASS*>(GetPropA(hWnd, prop));
    // A window with no property, or one that was never subclassed, is left as it is.
    if (!ctrl || !ctrl->m_lpOrgWndProc) return;
    SetWindowLongPtrA(hWnd, GWLP_WNDPROC, (LONG_PTR)ctrl->m_lpOrgWndProc);
    RemovePropA(hWnd, prop);
}

void CTRL_CLASS::ReleaseSubclass(const char* prop)
{
    // A copy of an attached control shares the window but not the property.
    if (!m_lpOrgWndProc || !m_hWnd || !IsWindow(m_hWnd) || GetPropA(m_hWnd, prop) != (HANDLE)this) return;
    Unsubclass(m_hWnd, prop);
    // Cleared so that a second release, or the destructor, does nothing.
    m_lpOrgWndProc = nullptr;
}

int CTRL_CLASS::Enable(int enable) { return EnableWindow(m_hWnd, enable ? TRUE : FALSE); }

void CTRL_CLASS::Attach(DLG_CLASS* dlg, unsigned short id)
{
    m_lpParentDlg = dlg;
    m_nCtrlID = id;
    // A null dialog gives a null parent, and GetDlgItem then finds no window.
    m_hParentWnd = dlg ? dlg->m_hWnd : nullptr;
    m_hWnd = GetDlgItem(m_hParentWnd, id);
    UpdatePos();
}

void CTRL_CLASS::UpdatePos()
{
    RECT rc = {};
    GetWindowRect(m_hWnd, &rc);
    m_nScreenX = rc.left;
    m_nScreenY = rc.top;
    // Without a parent the client position keeps its earlier value.
    if (m_hParentWnd) {
        // The parent's client origin, whatever its caption, frame and menu.
        POINT pt = {rc.left, rc.top};
        ScreenToClient(m_hParentWnd, &pt);
        m_nPosX = pt.x;
        m_nPosY = pt.y;
    }
}

void CTRL_CLASS::Move(int x, int y)
{
    SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    UpdatePos();
}

void CTRL_CLASS::SetSize(int width, int height)
{
    if (!m_hWnd) return;
    // The position is refreshed first, so the resize keeps the control's current top-left.
    UpdatePos();
    SetWindowPos(m_hWnd, nullptr, m_nPosX, m_nPosY, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

int CTRL_CLASS::HitTest(POINT pt)
{
    RECT rc = {};
    GetWindowRect(m_hWnd, &rc);
    // The right and bottom edges count as inside.
    return pt.x >= rc.left && pt.x <= rc.right && pt.y >= rc.top && pt.y <= rc.bottom;
}

void CTRL_CLASS::Show(int show) { ShowWindow(m_hWnd, show ? SW_SHOW : SW_HIDE); }

void CTRL_CLASS::RemoveStyle(DWORD bits)
{
    LONG_PTR style = GetWindowLongPtrA(m_hWnd, GWL_STYLE);
    SetWindowLongPtrA(m_hWnd, GWL_STYLE, style & ~(LONG_PTR)bits);
}

// Goes through the parent and the id rather than m_hWnd.
void CTRL_CLASS::SetText(const std::string& text) { SetDlgItemTextA(m_hParentWnd, m_nCtrlID, text.c_str()); }

int CTRL_CLASS::ParentLoading() const { return m_lpParentDlg && m_lpParentDlg->m_bLoading; }

void ReportMissingCtrl(unsigned id)
{
    // Written both to the report file and to a message box.
    WriteReport("コントロールID 【%u】 が見つかりません！", id);
    ECMSP("コントロールID 【%u】 が見つかりません！", id);
}
