// The base of every editor dialog and property-sheet page: modal and
// modeless creation (optionally hiding or disabling the other open windows),
// registration of modeless dialogs in the window list, the keyboard-hook
// binding, two own scroll bars around a view, and the list of bound
// controls through which notifications are routed and data moves between
// the controls and the record fields they edit.
//
// A dialog is written on DLG_BASE, which does the Win32 side once: the
// class's one live object and its dialog procedure, WM_CLOSE ending with 0,
// the command frame, and at deletion the close of a modeless window and the
// release of the instance. What is left is the dialog's own:
//
//   class DLG_FOO : public DLG_BASE<DLG_FOO> {
//   public:
//       cFoo m_Foo;                                       // the working copy
//       VECTOR_CLASS<CTRL_EDITVAL_ITEM<int>> m_EditVals;  // its controls
//       VECTOR_CLASS<CTRL_CHECK_ITEM<int>> m_Checks;
//
//       DLG_FOO(DLG_CLASS* parent, cWindowList* windows)
//           : DLG_BASE(IDD_FOO, parent, WNDKIND_DIALOG, windows)
//       {
//           m_EditVals.Resize(1);
//           m_EditVals[0].m_Param.Set(IDC_FOO_HP, &m_Foo.m_nHP, 0, 999, IDC_FOO_HP_SPIN, 1);
//           m_Checks.Resize(1);
//           m_Checks[0].m_nID = IDC_FOO_FLAG;
//           m_Checks[0].m_pField = &m_Foo.m_bFlag;
//       }
//       void OnInitDialog(WPARAM wParam, LPARAM lParam) override
//       {
//           DLG_CLASS::OnInitDialog(wParam, lParam);
//           AttachItems(m_EditVals);
//           AttachItems(m_Checks);
//           DataToCtrls();
//           m_bInitialized = 1;  // last: the handlers act from here on
//       }
//       // Commands once the dialog is set up; the lists redraw afterwards.
//       void OnDlgCommand(WPARAM wParam, LPARAM lParam)
//       {
//           if (LOWORD(wParam) == IDC_FOO_CLEAR) { ...; return; }
//           DLG_BASE::OnDlgCommand(wParam, lParam);  // OK: store, end with 1; Cancel: end with 0
//       }
//   };
//
// A modal one runs for one answer: OpenModal(&m_lpFooDlg, this, windows)
// makes it with these arguments, runs it and deletes it. A modeless one is
// made with new, opened with Create and deleted by its owner through
// DeleteAndNull, which closes its window first (CloseForDelete below).
#pragma once

#include <windows.h>

#include <new>
#include <vector>

#include "common/Hook.h"
#include "common/ModalHold.h"
#include "common/MesBox.h"
#include "common/Utility.h"
#include "common/Window.h"
#include "editor/framework/CtrlCheck.h"
#include "editor/framework/CtrlCombo.h"
#include "editor/framework/CtrlEditStr.h"
#include "editor/framework/CtrlEditVal.h"
#include "editor/framework/CtrlPicture.h"
#include "editor/framework/CtrlScroll.h"
#include "editor/framework/CtrlSlider.h"
#include "editor/resources/FrameworkIds.h"

// Ids of the own scroll-bar controls of every dialog (1196 and 1197 in the
// editor, set at start-up).
extern unsigned short g_nDlgHScrollId;
extern unsigned short g_nDlgVScrollId;
void SetDlgScrollBarIds(unsigned short hScrollId, unsigned short vScrollId);

// Flags of DoModal and Create. A modal dialog holds every other window of
// the editor while it runs, whatever its flags (cModalHold); a modeless one
// made with DLGFLAG_DISABLEOTHERS holds them until its window is destroyed.
// DLGFLAG_HIDEOTHERS hides the registered windows while it is open,
// DLGFLAG_HIDEPARENT its parent dialog with the windows that go with it
// (ShowGroup); either is hidden only once the dialog is shown, and shown
// again before the dialog goes.
enum {
    DLGFLAG_HIDEOTHERS = 2,
    DLGFLAG_DISABLEOTHERS = 4,
    DLGFLAG_HIDEPARENT = 8,
};

// The control at which dialogs opened with OpenModal are placed (the action
// list of the open event editor, which sets this); null places them at
// their parent.
extern CTRL_CLASS* (*g_lpfnModalOwnerCtrl)();

class DLG_CLASS;

// The attach step of each kind of item: most controls attach with their
// parameter record; check boxes and buttons carry only an id (and a field).
template <class ITEM> void AttachItemCtrl(DLG_CLASS* dlg, ITEM& item) { item.m_Ctrl.Attach(dlg, item.m_Param); }
template <class T> void AttachItemCtrl(DLG_CLASS* dlg, CTRL_CHECK_ITEM<T>& item)
{
    item.m_Ctrl.CTRL_CLASS::Attach(dlg, item.m_nID);
    item.m_Ctrl.m_pField = item.m_pField;
}
inline void AttachItemCtrl(DLG_CLASS* dlg, CTRL_BUTTON_ITEM& item) { item.m_Ctrl.Attach(dlg, item.m_nID); }

class DLG_CLASS : public WND_CLASS {
public:
    int m_bModeless;
    int m_nShowFlags;  // what it hid, to be shown again as it goes
    int m_nHideFlags;  // what it hides once it is shown
    std::vector<HWND> m_OthersToHide;  // the registered windows shown as it was opened
    int m_nResult;
    cHook m_Hook;
    cModalHold m_OthersHold;  // the other windows, while this one needs them held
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
    // A dialog's destructors run from its own class down to DLG_BASE, whose
    // close of the window would come after the class's handlers are gone:
    // so a modeless one still open closes here, while the whole object
    // handles its last messages (the place it leaves in the editor
    // settings, the files it saves). A page closes with its sheet.
    void CloseForDelete() override
    {
        if (m_nKind != WNDKIND_PAGE) Close();
    }
    virtual void OnInitDialog(WPARAM wParam, LPARAM lParam);
    // Shows or hides the window together with the windows that go with it
    // (its palettes).
    virtual void ShowGroup(int show) { Show(show); }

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
    void ShowHidden();
    void RestoreWindows();

    // Attaches an item's control to this dialog and appends it to
    // m_CtrlList; AttachItems does so for every item of a vector, in order.
    template <class ITEM> void AttachItem(ITEM& item)
    {
        AttachItemCtrl(this, item);
        m_CtrlList.push_back(&item.m_Ctrl);
    }
    template <class ITEM> void AttachItems(VECTOR_CLASS<ITEM>& items)
    {
        for (ITEM& item : items) AttachItem(item);
    }
    template <class T> void AttachEditVals(VECTOR_CLASS<CTRL_EDITVAL_ITEM<T>>& items) { AttachItems(items); }
    template <class T> void AttachChecks(VECTOR_CLASS<CTRL_CHECK_ITEM<T>>& items) { AttachItems(items); }
    template <class T> void AttachCombos(VECTOR_CLASS<CTRL_COMBO_ITEM<T>>& items) { AttachItems(items); }
    template <class T> void AttachSliders(VECTOR_CLASS<CTRL_SLIDER_ITEM<T>>& items) { AttachItems(items); }
    void AttachEditStrs(VECTOR_CLASS<CTRL_EDITSTR_ITEM>& items) { AttachItems(items); }
    void AttachPictures(VECTOR_CLASS<CTRL_PICTURE_ITEM>& items) { AttachItems(items); }
    void AttachButtons(VECTOR_CLASS<CTRL_BUTTON_ITEM>& items) { AttachItems(items); }

    // Runs a modal dialog for one answer: an object left in the holder goes,
    // a new D is made with the arguments and held while it runs (DoModal
    // with FLAGS), then deleted. The dialog's result; 0 when there was no
    // memory for it (the editor is then told and closes).
    template <int FLAGS = 0, class D, class... A> static int OpenModal(D** holder, A... args)
    {
        DeleteAndNull(holder);
        *holder = new (std::nothrow) D(args...);
        if (!*holder) {
            OutOfMemoryClose();
            return 0;
        }
        const int result = (*holder)->DoModal(FLAGS);
        DeleteAndNull(holder);
        return result;
    }
    // The same for a dialog of this one, placed at the control that
    // g_lpfnModalOwnerCtrl names.
    template <class D> int OpenModal(D** holder, unsigned short resourceId, cWindowList* windowList)
    {
        CTRL_CLASS* owner = g_lpfnModalOwnerCtrl ? g_lpfnModalOwnerCtrl() : nullptr;
        return OpenModal(holder, (int)resourceId, static_cast<DLG_CLASS*>(this), (int)WNDKIND_DIALOG, windowList,
                         owner, 1);
    }

private:
    void ConstructDlg(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList);
    void AttachOwnScrollBar(CTRL_SCROLL_CLASS& bar, CTRL_SCROLL_PARAM& param, unsigned short id);
    void PlaceOwnScrollBars();
    void HoldOthers(int flags);
    void HideOthers();
    int IsRegistered();
};

// The typed companion every dialog class D derives from (see the top of this
// file). At most one object of each class is alive at a time: the class's
// dialog procedure hands every message to the object made last.
template <class D> class DLG_BASE : public DLG_CLASS {
public:
    static DLG_BASE* s_lpInstance;

    // The arguments of a DLG_CLASS constructor.
    template <class... A> explicit DLG_BASE(A... args) : DLG_CLASS(args...)
    {
        s_lpInstance = this;
        m_lpfnWndProc = reinterpret_cast<WNDPROC>(&DlgProc);
    }
    ~DLG_BASE() override
    {
        // The derived part is gone: none of its handlers may run while the
        // window closes.
        m_bInitialized = 0;
        Close();
        if (s_lpInstance == this) s_lpInstance = nullptr;
    }

    // The instance's WndProc as the dialog's result, nothing thrown getting
    // through. A key for a dialog that a wait holds (one a palette or the
    // keyboard hook posted before the wait began) acts on nothing.
    static INT_PTR CALLBACK DlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
    {
        if (!s_lpInstance || cModalHold::RefusesKey(hWnd, msg)) return 0;
        return (INT_PTR)CallWndProcGuarded(s_lpInstance, hWnd, msg, wParam, lParam);
    }

    int WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override
    {
        const int result = DefWndProc(hWnd, msg, wParam, lParam);
        if (msg == WM_CLOSE) {
            End(0);
            return 1;
        }
        return result ? 1 : 0;
    }

    // The controls first, then the dialog's OnDlgCommand (once it is set
    // up), then every list redraws.
    void OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (!CheckCommand(wParam)) return;
        DLG_CLASS::OnCommand(wParam, lParam);
        if (m_bInitialized) static_cast<D*>(this)->OnDlgCommand(wParam, lParam);
        RedrawList();
    }

    // OK stores the controls and ends with 1, Cancel ends with 0. A dialog's
    // own OnDlgCommand hides this one and calls it for what it leaves.
    void OnDlgCommand(WPARAM wParam, LPARAM lParam)
    {
        switch (LOWORD(wParam)) {
        case IDC_OK:
            CtrlsToData();
            End(1);
            break;
        case IDC_CANCEL:
            End(0);
            break;
        }
    }
};

template <class D> DLG_BASE<D>* DLG_BASE<D>::s_lpInstance = nullptr;
