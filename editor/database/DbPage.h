// The pattern every page of the database sheet follows, written once.
//
// DLG_DBPAGE<D> is a page's part in the sheet: it refreshes the page each
// time its tab becomes current, tells the sheet after every command that
// something may have changed (which enables Apply), and, on the sheet's
// first page, answers OK and Apply by saving the whole database and tells
// the main dialog when the sheet is gone. Pages that bind g_System directly
// (the system pages) build on it alone.
//
// DLG_DBLIST<D, T> adds what a page that edits one record list has: a
// working copy of the list, an edit buffer holding the record of the
// current row, the list box on the left, and the controls bound to fields
// of the buffer. Edits stay in the working copy until the sheet calls the
// page's Apply. A list page is written like this:
//
//   class DLG_DBFOO : public DLG_DBLIST<DLG_DBFOO, cFoo> {
//   public:
//       DLG_DBFOO(int id, DLG_CLASS* owner, int kind, cWindowList* windows)
//           : DLG_DBLIST(id, owner, kind, windows)
//       {
//           if (g_FooList.empty()) g_FooList.Resize(1);   // the list's minimum
//           BindMainList(&g_FooList, IDC_FOO_LIST, 0);    // working copy taken here
//           m_EditStrs.Resize(1);
//           m_EditStrs[0].m_Param.Set(IDC_DB_NAME, &m_Buffer.m_strName, 8, 1);
//           m_Buttons.Resize(1);
//           m_Buttons[0].m_nID = IDC_DB_COUNT;
//       }
//       void Apply() { ApplyRenumbering(&cFoo::m_nNo); }
//   };
//
// and may hide these steps with its own (each is called on D):
//   AttachCtrls          the bound controls, in the page's order
//   AttachFurtherLists / SelectFurtherLists   lists inside the buffer
//   InitExtras           last set-up step: enable states, previews
//   OnPageCommand        the page's own command ids (setting m_bEndCommand
//                        ends the command there)
//   CommandExtras        after every command once set up, before storing
//   Previews             after every command, before OnPaint
//   OnRefreshPending     after an Apply: option lists rebuilt and reloaded
//   OnRightClick         (DLG_DBPAGE) a right click on the page
#pragma once

#include <windows.h>
#include <prsht.h>

#include <string>

#include "editor/database/DbSheetRules.h"
#include "editor/framework/CtrlList.h"
#include "editor/framework/CtrlListNames.h"
#include "editor/framework/Dialog.h"
#include "editor/framework/DlgInput.h"
#include "editor/resources/DatabaseIds.h"
#include "editor/resources/ListIds.h"

// What the first page does for the sheet (defined with the sheet).
// OK or Apply: every page's edits into the project, then every file; 0
// when a file could not be written (the author has been told).
int SaveDatabaseSheet();
// The sheet's windows are going: the main dialog takes over again.
void NotifyDatabaseSheetClosed();

// Stores the page's controls into their fields (lists too with withLists).
// A combo box that shows no choice leaves its field as it is: its stored
// number matched no entry, and -1 would be an index the game reads.
void StoreDbPageCtrls(DLG_CLASS* page, int withLists);

template <class D> class DLG_DBPAGE : public DLG_BASE<D> {
public:
    int m_bFirstPage = 0;  // set by the sheet on the page it shows first

    DLG_DBPAGE(int resourceId, DLG_CLASS* owner, int kind, cWindowList* windows)
        : DLG_BASE<D>(resourceId, owner, kind, windows)
    {
        this->SetSizeInfo(0, 0, 100, 100, 640, 480, 0, 0, 0, 0, 0, 0);
    }

    int WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override
    {
        const int result = this->DefWndProc(hWnd, msg, wParam, lParam);
        D* self = static_cast<D*>(this);
        if (this->CheckRightClick()) self->OnRightClick();
        switch (msg) {
        case WM_DESTROY:
            if (m_bFirstPage) NotifyDatabaseSheetClosed();
            break;
        case WM_NOTIFY: {
            const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
            if (header && header->code == (UINT)PSN_SETACTIVE) self->RefreshPage();
            // The sheet reads the answer here: 0 lets the page go, be shown
            // and be applied, and a control's change go through. A save
            // that failed is refused as an invalid page is: OK leaves the
            // sheet open and Apply stays enabled, so the changes are still
            // marked for another try or the editor's close.
            LONG_PTR answer = PSNRET_NOERROR;
            if (header && header->code == (UINT)PSN_APPLY && m_bFirstPage && !SaveDatabaseSheet())
                answer = PSNRET_INVALID_NOCHANGEPAGE;
            SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, answer);
            return 1;
        }
        }
        return result ? 1 : 0;
    }

    // A control the author changed enables the sheet's Apply; what the page
    // puts into its controls itself, focus and selection do not.
    void OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        const bool changed = this->m_bInitialized && !this->m_bLoading && this->GetChangedCtrlId(wParam);
        DLG_BASE<D>::OnCommand(wParam, lParam);
        if (changed) NotifyChanged();
    }
    // A page has no OK or Cancel of its own: the sheet's end it.
    void OnDlgCommand(WPARAM, LPARAM) {}

    // The controls show their fields again once an Apply has changed the
    // project under them.
    void RefreshPage()
    {
        if (!this->m_bRefresh) return;
        this->UpdateCtrls(-1);
        this->m_bRefresh = 0;
        static_cast<D*>(this)->OnRefreshPending();
    }

    // The system pages' Apply: the controls into g_System, once the page
    // has a window; a page never shown stores nothing.
    void ApplySystem()
    {
        if (this->m_hWnd) StoreDbPageCtrls(this, 1);
    }

    void OnRefreshPending() {}
    void OnRightClick() {}

protected:
    void NotifyChanged()
    {
        if (this->m_hWnd) SendMessageA(GetParent(this->m_hWnd), PSM_CHANGED, (WPARAM)this->m_hWnd, 0);
    }
};

// How a page opens the dialogs that edit a row of one of its lists: the
// other windows stay as they are. Hiding them and showing them again
// afterwards would show every page of the sheet at once over the current
// one, and the main window that the open sheet keeps hidden.
const int DB_ROW_DIALOG_MODE = 0;

template <class T> bool SameRecords(const VECTOR_CLASS<T>& a, const VECTOR_CLASS<T>& b)
{
    if (a.Count() != b.Count()) return false;
    for (int i = 0; i < a.Count(); ++i)
        if (!cSerial::IsEqual(&a[(size_t)i], &b[(size_t)i])) return false;
    return true;
}

// The row text of records shown by their name.
template <class T> void DbRecordNameText(std::string& text, int, T* record) { text = ListRecordName(*record); }

template <class D, class T> class DLG_DBLIST : public DLG_DBPAGE<D> {
public:
    VECTOR_CLASS<T> m_Work;
    T m_Buffer;
    CTRL_LIST_ITEM<T> m_List;
    VECTOR_CLASS<CTRL_EDITVAL_ITEM<int>> m_EditVals;
    VECTOR_CLASS<CTRL_EDITSTR_ITEM> m_EditStrs;
    VECTOR_CLASS<CTRL_CHECK_ITEM<int>> m_Checks;
    VECTOR_CLASS<CTRL_COMBO_ITEM<int>> m_Combos;
    VECTOR_CLASS<CTRL_SLIDER_ITEM<short>> m_Sliders;
    VECTOR_CLASS<CTRL_PICTURE_ITEM> m_Pictures;
    VECTOR_CLASS<CTRL_BUTTON_ITEM> m_Buttons;

    using DLG_DBPAGE<D>::DLG_DBPAGE;

    // The constructor's step once the list holds its minimum: the working
    // copy, and the list box's binding as every database page has it. With
    // first 1, element 0 is a reserved record the page never shows.
    void BindMainList(VECTOR_CLASS<T>* source, unsigned short id, int first,
                      LIST_ITEM_TEXT_FN<T> itemText = DbRecordNameText<T>)
    {
        m_Work = *source;
        CTRL_LIST_PARAM<T>& p = m_List.m_Param;
        p.m_nID = id;
        p.m_nSourceKind = 1;
        p.m_bMultiSel = 1;
        p.m_lpSrc = source;
        p.m_lpWork = &m_Work;
        p.m_lpBuffer = &m_Buffer;
        p.m_bNumbering = 1;
        p.m_nMinCount = 1;
        p.m_nMaxCount = 999;
        p.m_nFirst = first;
        p.m_bExtraRow = 1;
        p.m_bAllowNoSel = 0;
        p.m_lpfnItemText = itemText;
    }

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override
    {
        D* self = static_cast<D*>(this);
        DLG_CLASS::OnInitDialog(wParam, lParam);
        ShowWindow(GetDlgItem(this->m_hWnd, IDC_DB_DEBUG_PICTURE), SW_HIDE);
        this->AttachItem(m_List);
        self->AttachFurtherLists();
        self->AttachCtrls();
        m_List.m_Ctrl.SetAccel(IDR_LIST_ACCEL_0_1, 0, 1);
        m_List.m_Ctrl.SetPopupMenu(IDR_LIST_MENU_0_1, 0, 1);
        self->RefreshPage();
        m_List.m_Ctrl.SelectItem(0, 1);
        self->SelectFurtherLists();
        this->DataToCtrls();
        self->InitExtras();
        this->m_bInitialized = 1;
    }

    // Apply is enabled by a command that changed the working list, whichever
    // way it did; showing a page or a row does not (a row shown fills the
    // edit buffer, an edit goes through the buffer into the list).
    void OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        D* self = static_cast<D*>(this);
        CTRL_LIST_CLASS<T>& list = m_List.m_Ctrl;
        if (!this->CheckCommand(wParam)) return;
        const bool watched = this->m_bInitialized && !this->m_bLoading;
        VECTOR_CLASS<T> workBefore;
        if (watched) workBefore = m_Work;
        DLG_CLASS::OnCommand(wParam, lParam);
        const unsigned short id = LOWORD(wParam);
        const int code = HIWORD(wParam);
        if (id == m_List.m_Param.m_nID && code == LBN_SELCHANGE) {
            list.OnSelChange();
            ShowBufferExceptList();
        } else if (id == IDC_DB_NEW && code == BN_CLICKED) {
            if (list.New()) ShowBufferExceptList();
        } else if (id == IDC_DB_CLEAR && code == BN_CLICKED) {
            if (list.Clear()) ShowBufferExceptList();
        } else if (id == IDC_DB_COUNT && code == BN_CLICKED) {
            AskCount();
        } else {
            self->OnPageCommand(wParam, lParam);
            if (m_bEndCommand) {
                m_bEndCommand = 0;
                return;
            }
        }
        if (list.OnAccelCommand(wParam) || list.OnMenuCommand(wParam)) ShowBufferExceptList();
        if (this->m_bInitialized) self->CommandExtras(wParam, lParam);
        if (this->m_bInitialized && this->GetChangedCtrlId(wParam)) {
            StoreDbPageCtrls(this, 0);
            list.ApplyBuffer();
        }
        this->RedrawList();
        if (this->m_bInitialized) {
            self->Previews();
            this->OnPaint();
        }
        if (watched && !SameRecords(workBefore, m_Work)) this->NotifyChanged();
    }

    // The element of the current row (the first shown one when no data row
    // is current) into the buffer. A list cut down to nothing leaves a
    // default record in the buffer that belongs to no list.
    void RefreshPage()
    {
        const int element = RefreshElement(m_List.m_Ctrl.GetCurSel(), m_List.m_Param.m_nFirst, m_Work.Count());
        if (element >= 0)
            m_Buffer = m_Work[(size_t)element];
        else
            ListResetElement(m_Buffer);
        DLG_DBPAGE<D>::RefreshPage();
    }

    // The Apply forms: every record's position into its index field, then
    // the working copy into the global list; or that second step alone. A
    // page never shown stores nothing, so its list stays as loaded.
    void ApplyRenumbering(int T::*index)
    {
        RenumberRecords(m_Work, index);
        ApplyStoring();
    }
    void ApplyStoring()
    {
        if (this->m_hWnd) m_List.m_Ctrl.CtrlToData();
    }

    // The edit buffer into the working list from outside the page's own
    // commands (the skill sheet edits the skills in the skill-group page's
    // buffer): as after an edit on the page, a change of the list enables
    // the sheet's Apply, which the editor's close asks about.
    void TakeBuffer()
    {
        const VECTOR_CLASS<T> before = m_Work;
        m_List.m_Ctrl.ApplyBuffer();
        if (!SameRecords(before, m_Work)) this->NotifyChanged();
    }

    void OnRightClick()
    {
        if (m_List.m_Ctrl.SelectByPoint(this->m_ptPopup)) this->PopupMenu(m_List.m_Ctrl.m_hPopupMenu);
    }

    void AttachCtrls()
    {
        this->AttachEditVals(m_EditVals);
        this->AttachEditStrs(m_EditStrs);
        this->AttachChecks(m_Checks);
        this->AttachCombos(m_Combos);
        this->AttachSliders(m_Sliders);
        this->AttachPictures(m_Pictures);
        this->AttachButtons(m_Buttons);
    }
    void AttachFurtherLists() {}
    void SelectFurtherLists() {}
    void InitExtras() {}
    void OnPageCommand(WPARAM, LPARAM) {}
    void CommandExtras(WPARAM, LPARAM) {}
    void Previews() {}

protected:
    // Set by a page command that failed in a way that ends the whole
    // command: nothing is stored, redrawn or told to the sheet.
    int m_bEndCommand = 0;

    void ShowBufferExceptList() { this->UpdateCtrlsExcept(-1, &m_List.m_Ctrl); }

    // "ﾃﾞｰﾀ数": the number of shown records, asked for over the button.
    void AskCount()
    {
        int count = m_Work.Count() - m_List.m_Param.m_nFirst;
        CTRL_CLASS* owner = nullptr;
        for (CTRL_BUTTON_ITEM& button : m_Buttons)
            if (button.m_nID == IDC_DB_COUNT) owner = &button.m_Ctrl;
        if (!InputNumber(this, this->m_lpWindowList, &count, 1, m_List.m_Param.m_nMaxCount, "データ数", owner, 0))
            return;
        m_List.m_Ctrl.SetCount(count);
        ShowBufferExceptList();
    }
};
