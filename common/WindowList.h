// The editor's registry of modeless dialogs and modeless property sheets.
// The message loop hands it every message first, so each registered
// window's accelerators and dialog navigation work whichever of them has the
// focus, and a sheet the user has closed is destroyed and deleted. Dialogs
// and sheets that take over the editor hide the registered windows through
// it (holding them is cModalHold's).
#pragma once

#ifdef _WIN32
#include <windows.h>

#include <vector>

#include "common/Containers.h"
#include "common/Utility.h"

class WND_CLASS;

// What the registry needs of a modeless property sheet; the property-sheet
// class implements it.
class cModelessSheet {
public:
    virtual ~cModelessSheet() {}
    virtual HWND GetSheetWnd() = 0;  // null while the sheet has no window
    // Destroys the sheet's window, and with it its pages' windows.
    virtual int Destroy(int unused) = 0;
};

// A sheet deleted through DeleteAndNull while it is open destroys its
// window first, while its pages are whole to do their close work; otherwise
// they would be deleted under live windows and closed by their base classes
// alone.
inline void CloseBeforeDelete(cModelessSheet* sheet) { sheet->Destroy(0); }

// A registered sheet and the variable through which its owner holds it.
struct cSheetEntry {
    cModelessSheet* lpSheet;
    void* lpHolder;
    void (*lpfnDeleteHeld)(void* holder);  // deletes the held sheet, nulls the variable
};

class cWindowList {
public:
    LIST_CLASS<WND_CLASS*> m_WindowList;  // in registration order; the dialogs add and remove themselves
    LIST_CLASS<cSheetEntry> m_SheetList;

    template <class T>
    void AddSheet(T* sheet, T** holder)
    {
        m_SheetList.push_back({sheet, holder, [](void* h) { DeleteAndNull(static_cast<T**>(h)); }});
    }
    // 1 when the sheet was registered.
    int RemoveSheet(cModelessSheet* sheet);

    // 1 when the message was consumed; the loop translates and dispatches
    // it only on 0.
    int DispatchMessage(MSG* msg);
    // Destroys and deletes a sheet the user has closed; 1 when there was one.
    int DestroyClosedSheet();
    void ShowAll(int show);
    // The registered windows and sheets shown now, which ShowAll(0) would
    // hide. A window that takes their place notes them before it is made,
    // as it registers itself and makes its palettes, and hides them
    // (HideWindows) only once it is up itself: hiding the active window
    // hands the activation, and the keys, to the next window in the
    // z-order, which may be another program's.
    std::vector<HWND> ShownWindows();
    static void HideWindows(const std::vector<HWND>& windows);

private:
    // The sheets' own navigation (PSM_ISDIALOGMESSAGE); 1 when one took the
    // message.
    int OfferToSheets(MSG* msg);
};
#endif
