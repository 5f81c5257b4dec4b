// The base of every control object of the editor's dialogs. An object is
// bound to one dialog control by its id and, for the value controls, to one
// field of the record being edited; the dialog routes notifications to it
// and moves data through it. Dialogs keep their controls in vectors of
// items (the control first, then its parameter record) and find them by id.
#pragma once

#include <windows.h>

#include <string>

#include "editor/framework/CtrlType.h"
#include "common/Containers.h"

class DLG_CLASS;

class CTRL_CLASS {
public:
    HWND m_hWnd;               // from GetDlgItem at attach; null before
    WNDPROC m_lpOrgWndProc;    // the window's procedure before subclassing; 0 = not subclassed
    DLG_CLASS* m_lpParentDlg;
    HWND m_hParentWnd;
    int m_nCtrlType;           // CTRLTYPE
    unsigned short m_nCtrlID;
    HMENU m_hPopupMenu;        // shown by the dialog on a right click
    int m_nScreenX;            // window rectangle's top-left on the screen
    int m_nScreenY;
    int m_nPosX;               // top-left inside the parent's client area
    int m_nPosY;
    int m_bBusy;               // the edits' change handlers are rewriting the text

    CTRL_CLASS();
    virtual ~CTRL_CLASS() {}
    virtual int Enable(int enable);
    virtual void DataToCtrl() {}
    // Every override returns at once while the dialog's m_bLoading is set.
    virtual void CtrlToData() {}
    virtual void OnChange() {}
    virtual int OnNotify(WPARAM wParam, LPARAM lParam) { return 0; }
    virtual int OnScroll(WPARAM wParam, LPARAM lParam) { return 0; }
    virtual void Reserved() {}
    virtual void Redraw() {}
    virtual void OnKillFocus() {}
    virtual void OnRedrawOff() {}
    virtual void OnKeyDown(WPARAM key, LPARAM lParam, int ctrlHeld) {}

    void Attach(DLG_CLASS* dlg, unsigned short id);
    void UpdatePos();
    void Move(int x, int y);
    void SetSize(int width, int height);
    int HitTest(POINT screenPoint);
    void Show(int show);
    void RemoveStyle(DWORD bits);
    void SetText(const std::string& text);

    // Gives a subclassed window its own procedure back and removes the
    // property that led to the control object (at WM_DESTROY of the window).
    static void Unsubclass(HWND hWnd, const char* prop);

protected:
    // Whether the dialog is loading data into its controls (nothing is
    // stored back meanwhile).
    int ParentLoading() const;
    // Puts proc in front of the control window's procedure, once per
    // window; the window property prop leads proc to this object.
    void Subclass(const char* prop, WNDPROC proc);
    // For a destructor: a window that outlives its control object (the
    // dialog closes after the controls it owns are gone) must not lead to
    // the object any more.
    void ReleaseSubclass(const char* prop);
};

// The common base of the number and text edits.
class CTRL_EDIT_CLASS : public CTRL_CLASS {};

class CTRL_LABEL_CLASS : public CTRL_CLASS {
public:
    CTRL_LABEL_CLASS() { m_nCtrlType = CTRLTYPE_LABEL; }
};

class CTRL_BUTTON_CLASS : public CTRL_CLASS {
public:
    CTRL_BUTTON_CLASS() { m_nCtrlType = CTRLTYPE_BUTTON; }
};

struct CTRL_BUTTON_ITEM {
    CTRL_BUTTON_CLASS m_Ctrl;
    unsigned short m_nID = 0;
};

// Reports a control id that no item of the dialog has. The id is a fault of
// the dialog's code, not of the author's data: it goes to the report file
// and the caller gets null, so the editor and the author's unsaved work live on.
void ReportMissingCtrl(unsigned id);

// The control of the first item whose control has the id, or null.
template <class ITEM> auto FindCtrl(VECTOR_CLASS<ITEM>& items, unsigned short id) -> decltype(&items[0].m_Ctrl)
{
    for (ITEM& item : items)
        if (item.m_Ctrl.m_nCtrlID == id) return &item.m_Ctrl;
    ReportMissingCtrl(id);
    return nullptr;
}

template <class ITEM> void EnableCtrl(VECTOR_CLASS<ITEM>& items, unsigned short id, int enable)
{
    if (auto* ctrl = FindCtrl(items, id)) ctrl->Enable(enable);
}

template <class ITEM> void ShowCtrl(VECTOR_CLASS<ITEM>& items, unsigned short id, int show)
{
    if (auto* ctrl = FindCtrl(items, id)) ctrl->Show(show);
}
