// The base of every window object of both programs: the editor's frame
// window and dialogs, and the game window. One object stands for one Win32
// window. A derived class reaches Windows through a static window or dialog
// procedure of its own that hands every message to WndProc (through
// CallWndProcGuarded, so nothing thrown reaches Windows); each WndProc
// override calls DefWndProc first and then handles its own messages.
#pragma once

#include "common/MessageName.h"
#include "common/MouseState.h"
#include "common/Rect.h"
#include "common/WindowSize.h"

#ifdef _WIN32
#include <windows.h>
#include <commctrl.h>

#include <climits>
#include <string>
#include <vector>

#include "common/DibSurface.h"

class cWindowList;
class CTRL_CLASS;

// An accelerator table and the window it serves: the window itself for
// window-wide shortcuts, or a control whose shortcuts apply only while it
// has the keyboard focus.
struct cAccelEntry {
    HACCEL hAccel;
    HWND hTarget;
};

// A toolbar button as the derived class fills it: the TBBUTTON fields, then
// the tooltip text.
struct cToolButton : TBBUTTON {
    const char* lpszToolTip;
};
void InitToolButton(cToolButton* button);

// Called by the dialog framework around its control and data transfers.
void NoOpEnter(int unused);
void NoOpLeave();

// A saved position that no window has: every int from -1000 on may be a
// place on a monitor left of or above the primary one.
const int NO_SAVED_POS = INT_MIN;

class WND_CLASS : public cWindowSize {
public:
    int m_nKind;          // WNDKIND
    HWND m_hWnd;          // stored again from every message; null after WM_DESTROY
    HINSTANCE m_hInstance;
    int m_nCreateId;      // dialog template id, or creation id
    HWND m_hParentWnd;
    HWND m_hSheetWnd;     // a page's property sheet
    WNDPROC m_lpfnWndProc;  // the concrete class's static procedure
    cWindowList* m_lpWindowList;
    cDibSurface m_Surface;
    cDibSurface m_BackSurface;  // drawn onto m_Surface by Present
    int m_nPosX;          // last screen position
    int m_nPosY;
    cMouseState m_Mouse;  // in drawing-area coordinates
    POINT m_ptPopup;      // screen position of the next popup menu
    cMouseState m_Mouse2;  // for derived classes
    int m_bRightArmed;
    HWND m_hToolBar;      // created by the derived class
    HWND m_hStatusBar;
    HMENU m_hMenu;
    std::vector<cAccelEntry> m_AccelList;  // in load order
    int m_bInitialized;   // the derived class's creation handler has finished
    int m_bSized;         // the one-time sizing at the first message is done
    int m_bInCommand;
    std::string m_strName;  // for the message log
    int m_bLogMessages;
    int m_nSavePosX;      // NO_SAVED_POS in either: no saved position
    int m_nSavePosY;
    CTRL_CLASS* m_lpOwnerCtrl;  // placed at or centred on it
    WND_CLASS* m_lpOwnerWnd;
    int m_bCenterOnOwner;

    WND_CLASS();
    WND_CLASS(CTRL_CLASS* ownerCtrl, int centerOnOwner);

    virtual ~WND_CLASS();
    // The close work a window object does while it is still whole, just
    // before DeleteAndNull deletes it; nothing for a plain window.
    virtual void CloseForDelete() {}
    virtual void OnIdle() {}
    virtual void OnCommand(WPARAM wParam, LPARAM lParam) {}
    virtual void OnMouseMove(WPARAM wParam, LPARAM lParam) {}
    virtual void OnLButtonDown(WPARAM wParam, LPARAM lParam) {}
    virtual void OnRButtonDown(WPARAM wParam, LPARAM lParam) {}
    virtual void OnLButtonDblClk(WPARAM wParam, LPARAM lParam) {}
    virtual void OnRButtonDblClk(WPARAM wParam, LPARAM lParam) {}
    virtual void OnLButtonUp(WPARAM wParam, LPARAM lParam) {}
    virtual void OnRButtonUp(WPARAM wParam, LPARAM lParam) {}
    virtual int WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) { return 0; }
    // 1 when the message was handled here.
    virtual int DefWndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);
    virtual void RedrawList() {}
    // Between BeginPaint and EndPaint.
    virtual void OnPaint() {}

    void Init();
    HINSTANCE SetCreateInfo(int createId, HWND parent, cWindowList* windowList);
    static const char* GetMessageName(UINT msg) { return ::GetMessageName(msg); }

    // The record from the cursor as it is now; the buttons from a mouse
    // message's key flags when given (buttons >= 0), else as they are now.
    int UpdateMouse(int acceptOutside, int updateMask, int buttons = -1);
    int UpdateMouseAll() { return UpdateMouse(1, 7); }
    // 1 once per completed right click while this window is the active one.
    int CheckRightClick();
    BOOL PopupMenu(HMENU menu);
    // The command chosen from the menu, 0 when it was closed without one.
    int PopupMenuCommand(HMENU menu);
    int CheckCommand(WPARAM wParam) { return 1; }
    void EndCommand() { m_bInCommand = 0; }
    void Present();
    void LoadAccelerator(HWND target, int id);
    void SetWindowText(const char* text);

    // Geometry (the arithmetic is cWindowSize's).
    void SetSizeInfo(int clientW, int clientH, int minW, int minH, int maxW, int maxH, DWORD style, int menu,
                     int toolBar, int statusBar, int reserved, int ownScrollBars);
    void CalcFrameMetrics();
    void UpdateStyle();
    void AddStyle(DWORD bits);
    void RemoveStyle(DWORD bits);
    void Enable(int enable);
    void MoveWindow(int x, int y);
    void SetClientRect(int x, int y, int w, int h);
    void SetClientSize(int w, int h);
    // At (or centred on) its owner, else at its saved place, kept inside
    // the work areas at the size it has now; the saved place stays as it was.
    void PlaceWindow();
    int HasSavedPlace() const { return m_nSavePosX != NO_SAVED_POS && m_nSavePosY != NO_SAVED_POS; }
    // The window whose monitor this one is kept on: the one it opens at (its
    // owner window or control, or the owner the system gives it when the
    // author sees that one), else itself at a place of its own.
    HWND MonitorWindow();
    void GetWindowPos(int pos[2]);
    void GetClientRect(cRect* rect);
    int Show(int show);
    int GetToolBarHeight();
    int GetStatusBarHeight();
    // A status bar at the bottom, in simple mode so the text set to its
    // simple part (index 255) shows, with a size grip where the window can
    // be resized; an empty toolbar of 16 x 15 buttons.
    void CreateSimpleStatusBar(int id, int sizeGrip);
    void CreateEmptyToolBar(int id);
    void AddToolButtons(cToolButton* buttons, int count);
    void AddToolButtonsFromFile(cToolButton* buttons, int count, const char* path);
    void AddToolTip(cToolButton* button, int index);
#ifdef QV_GAME
    // Defined with the game's helpers.
    void CenterOnDesktop();
#endif

private:
    void Construct();
    void SizeOnce();
    void OnSize(WPARAM wParam, LPARAM lParam);
    void OnGetMinMaxInfo(MINMAXINFO* info);
};

// Every window object is deleted through DeleteAndNull, which lets it close
// first.
inline void CloseBeforeDelete(WND_CLASS* wnd) { wnd->CloseForDelete(); }

// The window of a control of the dialog framework, which places windows at
// their calling control; the framework sets it. Until then no control has a
// window.
extern HWND (*g_lpfnCtrlWindow)(CTRL_CLASS* ctrl);

// Runs the object's WndProc for one message with nothing thrown getting past
// it (a Win32 callback must not unwind into Windows); a throw is reported and
// counts as 0.
int CallWndProcGuarded(WND_CLASS* wnd, HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);

// The system metrics the frame arithmetic reads.
cSysMetrics ReadSysMetrics();
// The work areas of the monitors, the primary one's first.
std::vector<cRect> ReadWorkAreas();
// Replaces the system's monitors with the tests' own; null, as it must be
// left: the system's.
extern std::vector<cRect> (*g_lpfnWorkAreasOverride)();
// The work area of the monitor a window is on: the one that holds most of
// it, the nearest one when it lies on none; the primary one's for no window.
cRect ReadWorkArea(HWND wnd);
// The window whose monitor a window opened at its owner belongs on: the
// owner, when the author sees it (shown, not minimised, on a monitor; the
// editor's frame far off screen is none); else the window itself when it
// lies on a monitor; else none, the primary monitor.
HWND SeenOwnerOr(HWND wnd);
// Moves a top-level window so that it lies inside the work area of the
// monitor that the window `on` lies on (ReadWorkArea; the area's left and
// top edges win when the window is larger). A window kept on its own
// monitor (on == wnd) that lies within the monitors' work areas, across two
// side by side, stays.
void KeepInWorkArea(HWND wnd, HWND on);
#endif
