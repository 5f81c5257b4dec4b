// The base of every editor dialog and property-sheet page: modal and
// modeless creation (optionally hiding or disabling the other open windows),
// registration of modeless dialogs in the window list, the keyboard-hook
// binding, two own scroll bars around a view, and the list of bound
// controls through which notifications are routed and data moves between
// the controls and the record fields they edit.
//
// Each derived dialog has a class-global pointer to its one live instance
// and a static dialog procedure that hands every message to that instance
// (DlgProcCall below keeps exceptions out of Windows).
#pragma once

#include <windows.h>

#include <new>

#include "common/Hook.h"
#include "common/MesBox.h"
#include "common/Window.h"
#include "editor/framework/CtrlCheck.h"
#include "editor/framework/CtrlCombo.h"
#include "editor/framework/CtrlEditStr.h"
#include "editor/framework/CtrlEditVal.h"
#include "editor/framework/CtrlPicture.h"
#include "editor/framework/CtrlScroll.h"
#include "editor/framework/CtrlSlider.h"

// Ids of the own scroll-bar controls of every dialog (1196 and 1197 in the
// editor, set at start-up).
extern unsigned short g_nDlgHScrollId;
extern unsigned short g_nDlgVScrollId;
void SetDlgScrollBarIds(unsigned short hScrollId, unsigned short vScrollId);

// Flags of DoModal and Create.
enum {
    DLGFLAG_HIDEOTHERS = 2,
    DLGFLAG_DISABLEOTHERS = 4,
};

// Frees a dialog object through its virtual destructor and nulls its holder.
template <class D> void DeleteAndNull(D** holder)
{
    if (!holder || !*holder) return;
    delete *holder;
    *holder = nullptr;
}

// The control at which dialogs opened with OpenModal are placed (the action
// list of the open event editor, which sets this); null places them at
// their parent.
extern CTRL_CLASS* (*g_lpfnModalOwnerCtrl)();

class DLG_CLASS : public WND_CLASS {
public:
    int m_bModeless;
    int m_nShowFlags;
    int m_nResult;
    cHook m_Hook;
    DLG_CLASS* m_lpParentClass;
    CTRL_PICTURE_CLASS m_Picture;
    CTRL_SCROLL_CLASS m_HScroll;
    CTRL_SCROLL_PARAM m_HScrollParam;
    CTRL_SCROLL_CLASS m_VScroll;
    CTRL_SCROLL_PARAM m_VScrollParam;
    int m_bRefresh;
    int m_bLoading;
    VECTOR_CLASS<CTRL_CLASS*> m_CtrlList;  // not owning, in attach order

    DLG_CLASS(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList);
    DLG_CLASS(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList, CTRL_CLASS* ownerCtrl,
              int centerOnOwner);
    ~DLG_CLASS() override;

    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    int DefWndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void RedrawList() override;
    virtual void OnInitDialog(WPARAM wParam, LPARAM lParam);

    void Init(int resourceId, DLG_CLASS* parent, cWindowList* windowList);
    int DoModal(int flags);
    int Create(int flags, int show);
    void End(int result);
    void Close();

    void DataToCtrls();
    void DataToCtrlsExcept(CTRL_CLASS* except);
    void UpdateCtrls(int unused) { DataToCtrls(); }
    void UpdateCtrlsExcept(int unused, CTRL_CLASS* except) { DataToCtrlsExcept(except); }
    void CtrlsToData();
    unsigned short GetChangedCtrlId(WPARAM wParam);
    void SetCtrlZOrder(const unsigned short* ids);
    void AutoScroll(int* x, int* y);
    void RestoreWindows();

    template <class T> void AttachEditVals(VECTOR_CLASS<CTRL_EDITVAL_ITEM<T>>& items)
    {
        for (CTRL_EDITVAL_ITEM<T>& item : items) {
            item.m_Ctrl.Attach(this, item.m_Param);
            m_CtrlList.push_back(&item.m_Ctrl);
        }
    }
    template <class T> void AttachChecks(VECTOR_CLASS<CTRL_CHECK_ITEM<T>>& items)
    {
        for (CTRL_CHECK_ITEM<T>& item : items) {
            item.m_Ctrl.CTRL_CLASS::Attach(this, item.m_nID);
            item.m_Ctrl.m_pField = item.m_pField;
            m_CtrlList.push_back(&item.m_Ctrl);
        }
    }
    template <class T> void AttachCombos(VECTOR_CLASS<CTRL_COMBO_ITEM<T>>& items)
    {
        for (CTRL_COMBO_ITEM<T>& item : items) {
            item.m_Ctrl.Attach(this, item.m_Param);
            m_CtrlList.push_back(&item.m_Ctrl);
        }
    }
    template <class T> void AttachSliders(VECTOR_CLASS<CTRL_SLIDER_ITEM<T>>& items)
    {
        for (CTRL_SLIDER_ITEM<T>& item : items) {
            item.m_Ctrl.Attach(this, item.m_Param);
            m_CtrlList.push_back(&item.m_Ctrl);
        }
    }
    // Runs a modal dialog from this one; the object lives for that run only.
    template <class D> int OpenModal(D** holder, unsigned short resourceId, cWindowList* windowList)
    {
        CTRL_CLASS* owner = g_lpfnModalOwnerCtrl ? g_lpfnModalOwnerCtrl() : nullptr;
        D* dlg = new (std::nothrow) D(resourceId, this, 1, windowList, owner, 1);
        *holder = dlg;
        if (!dlg) {
            OutOfMemoryClose();
            return 0;
        }
        const int result = dlg->DoModal(0);
        DeleteAndNull(holder);
        return result;
    }

    void AttachEditStrs(VECTOR_CLASS<CTRL_EDITSTR_ITEM>& items);
    void AttachPictures(VECTOR_CLASS<CTRL_PICTURE_ITEM>& items);
    void AttachButtons(VECTOR_CLASS<CTRL_BUTTON_ITEM>& items);

private:
    void ConstructDlg(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList);
    void AttachOwnScrollBar(CTRL_SCROLL_CLASS& bar, CTRL_SCROLL_PARAM& param, unsigned short id);
    void PlaceOwnScrollBars();
    void HideOrDisableOthers(int flags);
    int IsRegistered();
};

// The body of every derived dialog's static procedure: the instance's
// WndProc as the dialog's result, nothing thrown getting through.
inline INT_PTR DlgProcCall(DLG_CLASS* instance, HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (!instance) return 0;
    return (INT_PTR)CallWndProcGuarded(instance, hWnd, msg, wParam, lParam);
}
