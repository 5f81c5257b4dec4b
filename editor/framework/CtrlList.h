// The list control of the editor's dialogs: a Win32 list box bound to a
// vector of records through the list model, with its shortcuts, popup menu
// and the child dialogs opened on its current element.
#pragma once

#include <windows.h>

#include "common/WindowList.h"
#include "editor/framework/Control.h"
#include "editor/framework/Dialog.h"
#include "editor/framework/ListModel.h"

// The list model's messages, sent to a real list box.
class cListBoxW32 : public cListBoxPort {
public:
    HWND m_hWnd = nullptr;

    int GetCount() override;
    void ResetContent() override;
    void AddString(const std::string& text) override;
    std::string GetText(int row) override;
    void SetSel(int select, int row) override;
    int GetSel(int row) override;
    void SetCaretIndex(int row) override;
    int GetCaretIndex() override;
    void SetAnchorIndex(int row) override;
    int GetAnchorIndex() override;
    void SetTopIndex(int row) override;
    int GetTopIndex() override;
    void SetCurSel(int row) override;
    int GetCurSel() override;
    int SetRedraw(int redraw) override;
};

// The list box's property that leads the subclass procedure to its control.
extern const char* const kCtrlListProp;
// Whether the dialog holding the control is the one the user works in: the
// active dialog, or the shown page of the active sheet.
int IsCtrlDialogActive(CTRL_CLASS* ctrl);
// The first submenu of a menu resource of the dialog's module; the loaded
// menu goes to *loaded.
HMENU LoadListPopupMenu(DLG_CLASS* dlg, int menuId, HMENU* loaded);

template <class T> class CTRL_LIST_CLASS : public CTRL_CLASS, public cListModel<T> {
public:
    typedef cListModel<T> Model;
    cListBoxW32 m_ListBox;

    CTRL_LIST_CLASS()
    {
        m_nCtrlType = CTRLTYPE_LIST;
        this->m_lpListBox = &m_ListBox;
    }
    ~CTRL_LIST_CLASS() override
    {
        if (m_hLoadedMenu) DestroyMenu(m_hLoadedMenu);
        ReleaseSubclass(kCtrlListProp);
    }
    CTRL_LIST_CLASS(const CTRL_LIST_CLASS&) = delete;
    CTRL_LIST_CLASS& operator=(const CTRL_LIST_CLASS&) = delete;

    void Attach(DLG_CLASS* dlg, const CTRL_LIST_PARAM<T>& param)
    {
        CTRL_CLASS::Attach(dlg, (unsigned short)param.m_nID);
        m_ListBox.m_hWnd = m_hWnd;
        // Rows stay in element order.
        RemoveStyle(LBS_SORT);
        Subclass(kCtrlListProp, &ListSubclassProc);
        this->Bind(param);
    }

    void DataToCtrl() override { Model::DataToCtrl(); }
    void CtrlToData() override
    {
        if (ParentLoading()) return;
        Model::CtrlToData();
    }
    void Redraw() override { Model::Redraw(); }
    void OnKillFocus() override { Model::OnKillFocus(); }
    void OnRedrawOff() override { Model::DrawingStopped(); }

    // Modal dialogs get no accelerators: the keys of the list's commands are
    // sent to the dialog as the commands' ids instead.
    void OnKeyDown(WPARAM key, LPARAM lParam, int ctrlHeld) override
    {
        unsigned short ids[LIST_COMMAND_COUNT];
        const int n = ListKeyCommandIds((unsigned)key, ctrlHeld, this->m_AccelId, ids);
        for (int i = 0; i < n; ++i) SendMessageA(m_hParentWnd, WM_COMMAND, ids[i], 0);
    }

    int OnAccelCommand(WPARAM wParam)
    {
        if (!m_hWnd || GetFocus() != m_hWnd) return 0;
        return this->RunAccelId(LOWORD(wParam));
    }
    int OnMenuCommand(WPARAM wParam)
    {
        if (!m_hWnd || GetFocus() != m_hWnd) return 0;
        return this->RunMenuId(LOWORD(wParam));
    }

    int SetAccel(int tableId, int mode, int idSet)
    {
        if (m_lpParentDlg) m_lpParentDlg->LoadAccelerator(m_hWnd, tableId);
        return this->SetAccelIds(mode, idSet);
    }
    int SetPopupMenu(int menuId, int mode, int idSet)
    {
        if (m_hLoadedMenu) DestroyMenu(m_hLoadedMenu);
        m_hLoadedMenu = nullptr;
        m_hPopupMenu = LoadListPopupMenu(m_lpParentDlg, menuId, &m_hLoadedMenu);
        return this->SetMenuIds(mode, idSet);
    }
    int SetAccelAndMenu(int tableId, int menuId, int mode, int idSet)
    {
        const int accel = SetAccel(tableId, mode, idSet);
        const int menu = SetPopupMenu(menuId, mode, idSet);
        return accel && menu;
    }

    // The dialog's right-button handler; 1 when a row was selected (the
    // dialog then shows m_hPopupMenu).
    int SelectByPoint(POINT screenPoint)
    {
        if (!IsCtrlDialogActive(this)) return 0;
        if (!HitTest(screenPoint)) return 0;
        RECT rc = {};
        GetWindowRect(m_hWnd, &rc);
        this->m_nTopIndex = m_ListBox.GetTopIndex();
        const int row = ListRowAtY(screenPoint.y - rc.top, this->m_nTopIndex);
        if (!this->SelectRow(row)) return 0;
        SetFocus(m_hWnd);
        SendMessageA(m_hParentWnd, WM_COMMAND, MAKEWPARAM(m_nCtrlID, LBN_SELCHANGE), 0);
        return 1;
    }

    // ---- child dialogs on the current element ----

    // Mode 1 hides the other registered windows while the dialog runs
    // (DLGFLAG_HIDEOTHERS); in every mode the dialog holds them, as every
    // modal dialog does (mode 2 asks for no more than that). The dialog's
    // result; 0 when no data row is current.
    template <class D>
    int EditItem(D** holder, unsigned short resourceId, cWindowList* windowList, int mode, int passOwner)
    {
        if (this->GetSelectedIndex() == -1) return 0;
        const int result = windowList && mode == 1
                               ? OpenItemDialog<DLGFLAG_HIDEOTHERS>(holder, resourceId, windowList, passOwner)
                               : OpenItemDialog<0>(holder, resourceId, windowList, passOwner);
        if (result) {
            this->Refresh();
            Model::Redraw();
        }
        return result;
    }
    template <int FLAGS, class D>
    int OpenItemDialog(D** holder, unsigned short resourceId, cWindowList* windowList, int passOwner)
    {
        return DLG_CLASS::OpenModal<FLAGS>(holder, (int)resourceId, m_lpParentDlg, (int)WNDKIND_DIALOG, windowList,
                                           passOwner ? static_cast<CTRL_CLASS*>(this) : nullptr, passOwner ? 1 : 0);
    }

    // A new element edited at once; cancelling takes it out again. 1 when
    // accepted or when the list refused the insertion, 0 when cancelled.
    template <class D>
    int InsertEdit(D** holder, unsigned short resourceId, cWindowList* windowList, int mode, int passOwner)
    {
        if (!this->Insert()) return 1;
        this->m_nLastCmd = LISTCMD_INSERT;
        if (!EditItem<D>(holder, resourceId, windowList, mode, passOwner)) {
            this->Delete(this->m_nCurSel, 1);
            this->m_nLastCmd = LISTCMD_INSERT;
            return 0;
        }
        this->SelectNext(1);
        return 1;
    }

    template <class D>
    int EditSelected(D** holder, unsigned short resourceId, cWindowList* windowList, int mode, int passOwner)
    {
        this->m_nLastCmd = LISTCMD_EDIT;
        return EditItem<D>(holder, resourceId, windowList, mode, passOwner);
    }

    static LRESULT CALLBACK ListSubclassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
    {
        CTRL_LIST_CLASS* ctrl = static_cast<CTRL_LIST_CLASS*>(static_cast<CTRL_CLASS*>(GetPropA(hWnd, kCtrlListProp)));
        if (!ctrl || !ctrl->m_lpOrgWndProc) return DefWindowProcA(hWnd, msg, wParam, lParam);
        const WNDPROC original = ctrl->m_lpOrgWndProc;
        if (msg == WM_DESTROY) {
            // The object may be attached to another list box later; it keeps
            // the procedure it saved.
            CTRL_CLASS::Unsubclass(hWnd, kCtrlListProp);
        } else if (msg == WM_VSCROLL) {
            ctrl->m_nTopIndex = (int)CallWindowProcA(original, hWnd, LB_GETTOPINDEX, 0, 0);
        }
        return CallWindowProcA(original, hWnd, msg, wParam, lParam);
    }

private:
    HMENU m_hLoadedMenu = nullptr;
};

// How a dialog holds a list: the control, then its binding.
template <class T> struct CTRL_LIST_ITEM {
    CTRL_LIST_CLASS<T> m_Ctrl;
    CTRL_LIST_PARAM<T> m_Param;
};
