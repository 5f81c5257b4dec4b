#include "common/WindowList.h"

#include <prsht.h>

#include "common/Window.h"

namespace {

// The window whose shortcuts count now: a page's only while its sheet is
// active and the page is the one shown.
HWND CurrentWindowFor(WND_CLASS* wnd, HWND active)
{
    if (wnd->m_nKind != WNDKIND_PAGE) return active;
    if (wnd->m_hSheetWnd != active) return nullptr;
    return (HWND)SendMessageA(wnd->m_hSheetWnd, PSM_GETCURRENTPAGEHWND, 0, 0);
}

int TranslateAccelerators(LIST_CLASS<WND_CLASS*>& windows, MSG* msg)
{
    const HWND active = GetActiveWindow();
    for (WND_CLASS* wnd : windows) {
        for (const cAccelEntry& entry : wnd->m_AccelList) {
            if (!entry.hAccel) continue;
            const HWND current = CurrentWindowFor(wnd, active);
            if (!current || current != wnd->m_hWnd) continue;
            if (entry.hTarget != wnd->m_hWnd && GetFocus() != entry.hTarget) continue;
            // Translating sends the command at once, which may close windows;
            // the lists are not touched again after it.
            if (TranslateAcceleratorA(wnd->m_hWnd, entry.hAccel, msg)) return 1;
        }
    }
    return 0;
}

// Ctrl+Tab and Ctrl+Shift+Tab switch a sheet's pages. A page's own dialog
// navigation would take them for a plain Tab and walk its fields instead, so
// they go to the sheets first.
bool IsPageSwitchKey(const MSG* msg)
{
    return msg->message == WM_KEYDOWN && msg->wParam == VK_TAB && GetKeyState(VK_CONTROL) < 0;
}

}  // namespace

int cWindowList::RemoveSheet(cModelessSheet* sheet)
{
    for (auto it = m_SheetList.begin(); it != m_SheetList.end(); ++it) {
        if (it->lpSheet == sheet) {
            m_SheetList.erase(it);
            return 1;
        }
    }
    return 0;
}

int cWindowList::DestroyClosedSheet()
{
    for (const cSheetEntry& entry : m_SheetList) {
        const HWND sheetWnd = entry.lpSheet->GetSheetWnd();
        if (!sheetWnd) continue;
        if (SendMessageA(sheetWnd, PSM_GETCURRENTPAGEHWND, 0, 0)) continue;
        // The user closed the sheet; deleting it destroys its window first.
        // Its destructor takes the entry out of the list, so the entry is
        // copied first and the walk ends here.
        const cSheetEntry closed = entry;
        closed.lpfnDeleteHeld(closed.lpHolder);
        return 1;
    }
    return 0;
}

int cWindowList::DispatchMessage(MSG* msg)
{
    if (TranslateAccelerators(m_WindowList, msg)) return 1;
    if (DestroyClosedSheet()) return 1;
    if (IsPageSwitchKey(msg) && OfferToSheets(msg)) return 1;
    for (WND_CLASS* wnd : m_WindowList)
        if (wnd->m_hWnd && IsDialogMessageA(wnd->m_hWnd, msg)) return 1;
    return OfferToSheets(msg);
}

int cWindowList::OfferToSheets(MSG* msg)
{
    for (const cSheetEntry& entry : m_SheetList) {
        const HWND sheetWnd = entry.lpSheet->GetSheetWnd();
        if (sheetWnd && SendMessageA(sheetWnd, PSM_ISDIALOGMESSAGE, 0, (LPARAM)msg)) {
            // A click or key that closed the sheet leaves a window on the
            // screen that would wait for the next message: the editor's
            // other windows are hidden and disabled, so that may be long.
            DestroyClosedSheet();
            return 1;
        }
    }
    return 0;
}

void cWindowList::ShowAll(int show)
{
    for (WND_CLASS* wnd : m_WindowList) wnd->Show(show);
    for (const cSheetEntry& entry : m_SheetList) {
        const HWND sheetWnd = entry.lpSheet->GetSheetWnd();
        if (sheetWnd) ShowWindow(sheetWnd, show ? SW_SHOW : SW_HIDE);
    }
}

std::vector<HWND> cWindowList::ShownWindows()
{
    std::vector<HWND> shown;
    for (WND_CLASS* wnd : m_WindowList)
        if (wnd->m_hWnd && IsWindowVisible(wnd->m_hWnd)) shown.push_back(wnd->m_hWnd);
    for (const cSheetEntry& entry : m_SheetList) {
        const HWND sheetWnd = entry.lpSheet->GetSheetWnd();
        if (sheetWnd && IsWindowVisible(sheetWnd)) shown.push_back(sheetWnd);
    }
    return shown;
}

// Those gone meanwhile are passed over.
void cWindowList::HideWindows(const std::vector<HWND>& windows)
{
    for (HWND window : windows)
        if (IsWindow(window)) ShowWindow(window, SW_HIDE);
}
