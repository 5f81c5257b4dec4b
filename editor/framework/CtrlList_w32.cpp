/*
 * Implements the list box port by sending one list-box message per call, plus two helpers that
 * CTRL_LIST_CLASS uses for right-click selection and its popup menu. IsCtrlDialogActive decides
 * from the active window whether the control's dialog or property page is the one in front.
 * LoadListPopupMenu loads a menu resource and returns its first submenu.
 */
#include "editor/framework/CtrlList.h"

#include <prsht.h>

const char* const kCtrlListProp = "CTRL_LIST_CLASS";

int cListBoxW32::GetCount() { return (int)SendMessageA(m_hWnd, LB_GETCOUNT, 0, 0); }

void cListBoxW32::ResetContent() { SendMessageA(m_hWnd, LB_RESETCONTENT, 0, 0); }

// A list box keeps the sort style it was created with, whatever its style
// bits say later; inserting at the end keeps the rows in element order even
// in one made with LBS_SORT.
void cListBoxW32::AddString(const std::string& text)
{
    SendMessageA(m_hWnd, LB_INSERTSTRING, (WPARAM)-1, (LPARAM)text.c_str());
}

std::string cListBoxW32::GetText(int row)
{
    const LRESULT length = SendMessageA(m_hWnd, LB_GETTEXTLEN, row, 0);
    // A bad row (LB_ERR) gives an empty string. Otherwise the buffer leaves room for the
    // terminator, and c_str() cuts the returned string there.
    if (length == LB_ERR) return std::string();
    std::string text((size_t)length + 1, '\0');
    SendMessageA(m_hWnd, LB_GETTEXT, row, (LPARAM)&text[0]);
    return text.c_str();
}

void cListBoxW32::SetSel(int select, int row) { SendMessageA(m_hWnd, LB_SETSEL, select ? TRUE : FALSE, row); }

int cListBoxW32::GetSel(int row) { return (int)SendMessageA(m_hWnd, LB_GETSEL, row, 0); }

// FALSE asks the list box to scroll the caret row until it is fully visible.
void cListBoxW32::SetCaretIndex(int row) { SendMessageA(m_hWnd, LB_SETCARETINDEX, row, FALSE); }

int cListBoxW32::GetCaretIndex() { return (int)SendMessageA(m_hWnd, LB_GETCARETINDEX, 0, 0); }

void cListBoxW32::SetAnchorIndex(int row) { SendMessageA(m_hWnd, LB_SETANCHORINDEX, row, 0); }

int cListBoxW32::GetAnchorIndex() { return (int)SendMessageA(m_hWnd, LB_GETANCHORINDEX, 0, 0); }

void cListBoxW32::SetTopIndex(int row) { SendMessageA(m_hWnd, LB_SETTOPINDEX, row, 0); }

int cListBoxW32::GetTopIndex() { return (int)SendMessageA(m_hWnd, LB_GETTOPINDEX, 0, 0); }

void cListBoxW32::SetCurSel(int row) { SendMessageA(m_hWnd, LB_SETCURSEL, row, 0); }

int cListBoxW32::GetCurSel() { return (int)SendMessageA(m_hWnd, LB_GETCURSEL, 0, 0); }

int cListBoxW32::SetRedraw(int redraw) { return (int)SendMessageA(m_hWnd, WM_SETREDRAW, redraw ? TRUE : FALSE, 0); }

int IsCtrlDialogActive(CTRL_CLASS* ctrl)
{
    DLG_CLASS* dlg = ctrl->m_lpParentDlg;
    if (!dlg) return 0;
    const HWND active = GetActiveWindow();
    // A dialog counts only while it is the active window itself.
    if (dlg->m_nKind == WNDKIND_DIALOG) return active && active == dlg->m_hWnd;
    if (dlg->m_nKind == WNDKIND_PAGE) {
        // A page is shown inside its sheet, so the sheet must be active and must report this page
        // as its current one.
        const HWND sheet = dlg->m_hSheetWnd ? dlg->m_hSheetWnd : GetParent(dlg->m_hWnd);
        if (!sheet || active != sheet) return 0;
        return (HWND)SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0) == dlg->m_hWnd;
    }
    return 0;
}

HMENU LoadListPopupMenu(DLG_CLASS* dlg, int menuId, HMENU* loaded)
{
    // The menu is loaded from the dialog's module, or from the executable's when the dialog has
    // none.
    HINSTANCE instance = dlg && dlg->m_hInstance ? dlg->m_hInstance : GetModuleHandleA(nullptr);
    *loaded = LoadMenuA(instance, MAKEINTRESOURCEA(menuId));
    // The caller destroys *loaded later, and the returned submenu belongs to it. Null comes back
    // when loading failed.
    return *loaded ? GetSubMenu(*loaded, 0) : nullptr;
}
