// The editor's thread keyboard hook. Each dialog binds a cHook record to its
// window; while a bound window is active its keys are reposted to it, so its
// shortcuts work whichever child control has the focus. Escape is discarded
// for unbound windows (property sheets must not close on it), and keys an
// input method is composing are left to it. Keys that open a menu (Alt with
// its mnemonic) and keys typed while a menu is open belong to the menu
// alone: a copy reposted to the window would reach the menu's loop again.
#pragma once

#include "common/Win32Types.h"

// Private message: a pass-through key pressed in a bound window (wParam and
// lParam of the key message). Dialogs take it as their own WM_KEYDOWN.
const UINT WM_HOOKKEY = 2024;

class cHook {
public:
    HWND m_hWnd = nullptr;  // the bound window
    int m_bCtrlFilter = 0;  // 1: no reposting while Ctrl is held
    int m_bEatEscape = 0;   // 1: Escape is swallowed while nothing is composed

    cHook() {}
    virtual ~cHook();

    // Binds the record to the window (window property "cHook"; the record
    // must outlive the window) and installs the hook once per process.
    // 0 when the hook could not be installed.
    int Install(HWND hWnd, int ctrlFilter, int eatEscape);

    // Keys delivered as WM_HOOKKEY: space, the arrows, Delete, F1 to F8.
    static int IsPassThroughKey(unsigned int key);
};

// Set while Ctrl is down in the active bound window; the dialog framework
// passes it to its controls.
extern int g_bCtrlDown;

// Removes the hook; 1 when done or none was installed.
int UninstallKeyboardHook();

// What the hook does with one keyboard event, decided from what it saw.
struct cHookEvent {
    int nCode = 0;            // hook code
    unsigned int nKey = 0;    // virtual key
    unsigned int nFlags = 0;  // key flags; bit 31 set on key-up
    const cHook* lpBinding = nullptr;  // the active window's record, or null
    int bBoundWindow = 0;     // the active window is the record's window
    int bHasImeContext = 0;   // the active window has an input context
    int bComposing = 0;       // ... holding a non-empty composition
    int bMenuOpen = 0;        // a menu of the thread is open (its own loop reads the keys)
    int bHeld = 0;            // a wait holds the active window (cModalHold)
};

enum HOOK_POST {
    HOOKPOST_NONE,
    HOOKPOST_KEYDOWN,
    HOOKPOST_KEYUP,
    HOOKPOST_HOOKKEY,
};

struct cHookAction {
    int bSwallow = 0;  // return 1 without passing the key on
    HOOK_POST ePost = HOOKPOST_NONE;  // what to post to the active window
};

// The hook's rule; updates g_bCtrlDown.
cHookAction DecideHookKey(const cHookEvent& ev);

#ifdef _WIN32
#include <windows.h>

extern HHOOK g_hKeyboardHook;
LRESULT CALLBACK KeyboardHookProc(int code, WPARAM wParam, LPARAM lParam);
// Whether the window has an input context and a composition is open in it.
void ReadImeComposition(HWND hWnd, int* hasContext, int* composing);
#endif
