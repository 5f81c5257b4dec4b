#include "editor/framework/Dialog.h"

#include "common/MainWindow.h"
#include "common/MesBox.h"
#include "common/WindowList.h"
#include "editor/framework/AutoScroll.h"

CTRL_CLASS* (*g_lpfnModalOwnerCtrl)() = nullptr;

unsigned short g_nDlgHScrollId = 1196;
unsigned short g_nDlgVScrollId = 1197;

void SetDlgScrollBarIds(unsigned short hScrollId, unsigned short vScrollId)
{
    g_nDlgHScrollId = hScrollId;
    g_nDlgVScrollId = vScrollId;
}

DLG_CLASS::DLG_CLASS(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList) : WND_CLASS()
{
    ConstructDlg(resourceId, parent, kind, windowList);
}

DLG_CLASS::DLG_CLASS(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList, CTRL_CLASS* ownerCtrl,
                     int centerOnOwner)
    : WND_CLASS(ownerCtrl, centerOnOwner)
{
    ConstructDlg(resourceId, parent, kind, windowList);
}

void DLG_CLASS::ConstructDlg(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList)
{
    m_nKind = kind;
    m_bModeless = 0;
    m_nShowFlags = 0;
    m_nHideFlags = 0;
    m_nResult = 0;
    m_lpParentClass = nullptr;
    m_bRefresh = 0;
    m_bLoading = 0;
    Init(resourceId, parent, windowList);
}

// A registration must not outlive the object, whoever forgot to Close.
DLG_CLASS::~DLG_CLASS()
{
    if (m_lpWindowList) m_lpWindowList->m_WindowList.Remove(this);
}

void DLG_CLASS::Init(int resourceId, DLG_CLASS* parent, cWindowList* windowList)
{
    m_lpParentClass = parent;
    SetCreateInfo(resourceId, parent ? parent->m_hWnd : nullptr, windowList);
    // Without a main window yet (tests, start-up) the resources are the
    // program's own.
    if (!m_hInstance) m_hInstance = GetModuleHandleA(nullptr);
}

int DLG_CLASS::IsRegistered()
{
    if (!m_lpWindowList) return 0;
    for (WND_CLASS* wnd : m_lpWindowList->m_WindowList)
        if (wnd == this) return 1;
    return 0;
}

// Taken before the dialog's window exists, so that the hold leaves it out.
// A modal dialog's owner is left to the dialog box, which disables it and
// enables it again itself so that the owner is active again afterwards.
// The hold notes the window active now, which the dialog's showing
// deactivates. What the dialog hides is noted now too, and hidden once it
// is shown: as it is made it registers itself and opens its palettes,
// which it does not hide.
void DLG_CLASS::HoldOthers(int flags)
{
    if (!m_bModeless)
        m_OthersHold.Take(m_hParentWnd);
    else if (flags & DLGFLAG_DISABLEOTHERS)
        m_OthersHold.TakeOver(m_hParentWnd);
    m_nShowFlags = 0;
    m_nHideFlags = flags & (DLGFLAG_HIDEOTHERS | DLGFLAG_HIDEPARENT);
    m_OthersToHide.clear();
    if (m_lpWindowList && (m_nHideFlags & DLGFLAG_HIDEOTHERS)) m_OthersToHide = m_lpWindowList->ShownWindows();
}

// Once the dialog is shown, and so active: hidden while it is being made,
// the window the author worked in would hand the activation, and the keys,
// to the next window in the z-order, which may be another program's.
void DLG_CLASS::HideOthers()
{
    const int flags = m_nHideFlags;
    m_nHideFlags = 0;
    if (flags & DLGFLAG_HIDEOTHERS) cWindowList::HideWindows(m_OthersToHide);
    m_OthersToHide.clear();
    if (m_lpParentClass && (flags & DLGFLAG_HIDEPARENT)) m_lpParentClass->ShowGroup(0);
    m_nShowFlags |= flags;
}

// What the dialog hid, shown again once; a dialog that goes before it was
// shown hid nothing. Shown while held, the windows are not activated: the
// hold refuses them.
void DLG_CLASS::ShowHidden()
{
    m_nHideFlags = 0;
    m_OthersToHide.clear();
    if (m_lpWindowList && (m_nShowFlags & DLGFLAG_HIDEOTHERS)) m_lpWindowList->ShowAll(1);
    if (m_lpParentClass && (m_nShowFlags & DLGFLAG_HIDEPARENT)) m_lpParentClass->ShowGroup(1);
    m_nShowFlags &= ~(DLGFLAG_HIDEOTHERS | DLGFLAG_HIDEPARENT);
}

// Shown before they are given back, so that the window the author worked
// in can be active again as the hold ends. Once: called again as the
// window is destroyed, it gives back there only what a dialog that went
// with its owner, without End, still held.
void DLG_CLASS::RestoreWindows()
{
    ShowHidden();
    m_OthersHold.Release();
}

int DLG_CLASS::DoModal(int flags)
{
    if (m_hWnd) return 0;
    End(0);
    m_bModeless = 0;
    const int hookWasInstalled = g_hKeyboardHook != nullptr;
    HoldOthers(flags);
    INT_PTR result = DialogBoxParamA(m_hInstance, MAKEINTRESOURCEA(m_nCreateId), m_hParentWnd,
                                     reinterpret_cast<DLGPROC>(m_lpfnWndProc), 0);
    m_hWnd = nullptr;
    RestoreWindows();
    // The dialog's OnInitDialog installed it.
    if (!hookWasInstalled) UninstallKeyboardHook();
    return (int)result;
}

int DLG_CLASS::Create(int flags, int show)
{
    End(0);
    if (m_hWnd) return 0;
    m_bModeless = 1;
    HoldOthers(flags);
    HWND hWnd = CreateDialogParamA(m_hInstance, MAKEINTRESOURCEA(m_nCreateId), m_hParentWnd,
                                   reinterpret_cast<DLGPROC>(m_lpfnWndProc), 0);
    if (hWnd) m_hWnd = hWnd;
    if (!hWnd) {
        RestoreWindows();
        ECMSP("システムリソース不足です！");
        MessageBeep(MB_OK);
        if (g_hMainWnd) PostMessageA(g_hMainWnd, WM_CLOSE, 0, 0);
    }
    return WND_CLASS::Show(show);
}

// A dialog gives back what it hid while it is still there and active: the
// system hands the activation of a window that goes to its owner only when
// the owner is shown and enabled, and otherwise to the next window in the
// z-order, which may be a palette or another program's window. A modeless
// one also gives back what it holds: its hold ends with the window the
// author worked in active, and the dialog goes without taking the
// activation anywhere. A modal one's dialog box enables its owner itself
// and activates it as it goes; its hold ends after that, in DoModal.
void DLG_CLASS::End(int result)
{
    m_nResult = result;
    m_CtrlList.clear();
    if (!m_hWnd) return;
    if (m_bModeless) {
        RestoreWindows();
        DestroyWindow(m_hWnd);
    } else {
        ShowHidden();
        EndDialog(m_hWnd, result);
    }
}

void DLG_CLASS::Close()
{
    if (!m_bModeless || !m_hWnd) return;
    End(0);
    if (!m_lpWindowList || !m_lpWindowList->m_WindowList.Remove(this)) ErrorBoxF("ウインドウの破棄に失敗！");
}

void DLG_CLASS::AttachOwnScrollBar(CTRL_SCROLL_CLASS& bar, CTRL_SCROLL_PARAM& param, unsigned short id)
{
    param = CTRL_SCROLL_PARAM();
    param.m_nID = id;
    bar.Attach(this, param);
    m_CtrlList.push_back(&bar);
}

void DLG_CLASS::PlaceOwnScrollBars()
{
    if (m_HScroll.m_hWnd) {
        SetWindowPos(m_HScroll.m_hWnd, nullptr, m_nAreaX, m_nAreaY + m_nAreaH, m_nAreaW,
                     GetSystemMetrics(SM_CYHSCROLL), SWP_NOZORDER | SWP_NOACTIVATE);
        m_HScroll.UpdatePos();
    }
    if (m_VScroll.m_hWnd) {
        SetWindowPos(m_VScroll.m_hWnd, nullptr, m_nAreaX + m_nAreaW, m_nAreaY, GetSystemMetrics(SM_CXVSCROLL),
                     m_nAreaH, SWP_NOZORDER | SWP_NOACTIVATE);
        m_VScroll.UpdatePos();
    }
}

void DLG_CLASS::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    m_CtrlList.clear();
    // Once per object, however often it is opened again.
    if (m_bModeless && m_lpWindowList && !IsRegistered()) m_lpWindowList->m_WindowList.push_back(this);
    UpdateStyle();
    if (m_nOwnScrollBars & OWN_HSCROLL) AttachOwnScrollBar(m_HScroll, m_HScrollParam, g_nDlgHScrollId);
    if (m_nOwnScrollBars & OWN_VSCROLL) AttachOwnScrollBar(m_VScroll, m_VScrollParam, g_nDlgVScrollId);
    PlaceOwnScrollBars();
    if (m_HScroll.m_hWnd) m_HScroll.SetPos(0);
    if (m_VScroll.m_hWnd) m_VScroll.SetPos(0);
    // Placed at the size it asks for, not its template's: a window left low
    // on a monitor would be raised by a height it only had while being built.
    if (m_rcInitClient.right) SetClientSize(m_rcInitClient.right, m_rcInitClient.bottom);
    PlaceWindow();
    if (!m_Hook.Install(m_hWnd, m_bModeless, 0)) ErrorBoxF("KeyboardHookに失敗!");
    UpdateMouseAll();
    // A dialog without an owner or a saved place opens where the system puts
    // it, which may be under a taskbar.
    if (!(GetWindowLongPtrA(m_hWnd, GWL_STYLE) & WS_CHILD)) KeepInWorkArea(m_hWnd, MonitorWindow());
}

int DLG_CLASS::DefWndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    int result = WND_CLASS::DefWndProc(hWnd, msg, wParam, lParam);

    // The view keeps the keyboard, not the bars around it.
    if (m_bInitialized && m_Picture.m_hWnd) {
        HWND focus = GetFocus();
        if (focus && (focus == m_VScroll.m_hWnd || focus == m_HScroll.m_hWnd)) SetFocus(m_Picture.m_hWnd);
    }

    // The list may change under a handler (End empties it): indexes are
    // checked on every step.
    switch (msg) {
    case WM_DESTROY:
        RestoreWindows();
        break;
    case WM_NCDESTROY:
        // The last message of the window: it must not leave its handle behind.
        m_hWnd = nullptr;
        break;
    case WM_SIZE:
        PlaceOwnScrollBars();
        break;
    case WM_WINDOWPOSCHANGED:
        // Shown, and so active: the system activates a window it shows
        // before it tells it of the change.
        if (m_nHideFlags && IsWindowVisible(hWnd)) HideOthers();
        break;
    case WM_NOTIFY:
        for (size_t i = 0; i < m_CtrlList.size(); ++i)
            if (m_CtrlList[i]->OnNotify(wParam, lParam)) break;
        break;
    case WM_KEYDOWN: {
        UINT scrollMsg = 0;
        WPARAM code = 0;
        switch (wParam) {
        case VK_PRIOR: scrollMsg = WM_VSCROLL; code = SB_PAGEUP; break;
        case VK_NEXT: scrollMsg = WM_VSCROLL; code = SB_PAGEDOWN; break;
        case VK_END: scrollMsg = WM_HSCROLL; code = SB_PAGERIGHT; break;
        case VK_HOME: scrollMsg = WM_HSCROLL; code = SB_PAGELEFT; break;
        case VK_LEFT: scrollMsg = WM_HSCROLL; code = SB_LINELEFT; break;
        case VK_UP: scrollMsg = WM_VSCROLL; code = SB_LINEUP; break;
        case VK_RIGHT: scrollMsg = WM_HSCROLL; code = SB_LINERIGHT; break;
        case VK_DOWN: scrollMsg = WM_VSCROLL; code = SB_LINEDOWN; break;
        }
        if (scrollMsg) {
            HWND bar = scrollMsg == WM_VSCROLL ? m_VScroll.m_hWnd : m_HScroll.m_hWnd;
            PostMessageA(m_hWnd, scrollMsg, code, (LPARAM)bar);
        }
        // Modeless dialogs get their list shortcuts from the accelerators.
        if (!m_bModeless)
            for (size_t i = 0; i < m_CtrlList.size(); ++i) m_CtrlList[i]->OnKeyDown(wParam, lParam, g_bCtrlDown);
        break;
    }
    case WM_INITDIALOG:
        // The result stays 0: the dialog manager sets no initial focus.
        OnInitDialog(wParam, lParam);
        break;
    case WM_HSCROLL:
    case WM_VSCROLL: {
        CTRL_SCROLL_CLASS& bar = msg == WM_HSCROLL ? m_HScroll : m_VScroll;
        if (bar.OnScrollCode(wParam, (HWND)lParam)) OnPaint();
        for (size_t i = 0; i < m_CtrlList.size(); ++i)
            if (m_CtrlList[i]->OnScroll(wParam, lParam)) break;
        break;
    }
    case WM_HOOKKEY:
        SendMessageA(m_hWnd, WM_KEYDOWN, wParam, lParam);
        break;
    }
    return result;
}

void DLG_CLASS::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const unsigned short id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    for (size_t i = 0; i < m_CtrlList.size(); ++i) {
        CTRL_CLASS* ctrl = m_CtrlList[i];
        if (ctrl->m_nCtrlID != id) continue;
        const int route = CtrlCommandRoute(ctrl->m_nCtrlType, code);
        if (route == CTRLROUTE_CHANGE) {
            ctrl->OnChange();
            break;
        }
        if (route == CTRLROUTE_KILLFOCUS) {
            ctrl->OnKillFocus();
            break;
        }
    }
    // Every list stays frozen until the derived handler has finished.
    for (size_t i = 0; i < m_CtrlList.size(); ++i) {
        CTRL_CLASS* ctrl = m_CtrlList[i];
        if (ctrl->m_nCtrlType != CTRLTYPE_LIST) continue;
        SendMessageA(ctrl->m_hWnd, WM_SETREDRAW, FALSE, 0);
        ctrl->OnRedrawOff();
    }
}

void DLG_CLASS::RedrawList()
{
    for (size_t i = 0; i < m_CtrlList.size(); ++i)
        if (m_CtrlList[i]->m_nCtrlType == CTRLTYPE_LIST) m_CtrlList[i]->Redraw();
}

void DLG_CLASS::DataToCtrls() { DataToCtrlsExcept(nullptr); }

void DLG_CLASS::DataToCtrlsExcept(CTRL_CLASS* except)
{
    for (size_t i = 0; i < m_CtrlList.size(); ++i) {
        CTRL_CLASS* ctrl = m_CtrlList[i];
        if (except && ctrl->m_nCtrlID == except->m_nCtrlID) continue;
        m_bLoading = 1;
        ctrl->DataToCtrl();
        m_bLoading = 0;
    }
}

void DLG_CLASS::CtrlsToData()
{
    for (size_t i = 0; i < m_CtrlList.size(); ++i) m_CtrlList[i]->CtrlToData();
}

unsigned short DLG_CLASS::GetChangedCtrlId(WPARAM wParam)
{
    const unsigned short id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    for (size_t i = 0; i < m_CtrlList.size(); ++i) {
        CTRL_CLASS* ctrl = m_CtrlList[i];
        if (ctrl->m_nCtrlID == id && CtrlReportsChange(ctrl->m_nCtrlType, code)) return id;
    }
    return 0;
}

void DLG_CLASS::SetCtrlZOrder(const unsigned short* ids)
{
    if (!ids || !ids[0]) return;
    for (int i = 1; ids[i]; ++i)
        SetWindowPos(GetDlgItem(m_hWnd, ids[i]), GetDlgItem(m_hWnd, ids[i - 1]), 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void DLG_CLASS::AutoScroll(int* x, int* y)
{
    int dx = 0, dy = 0;
    AutoScrollSteps(g_AutoScrollCounters, m_Mouse.x, m_Mouse.y, m_nAreaW, m_nAreaH, &dx, &dy);
    if (dx) *x = m_HScroll.MoveBy(dx);
    if (dy) *y = m_VScroll.MoveBy(dy);
}
