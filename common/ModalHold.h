// While a question, a box or a modal dialog waits for its answer, no other
// window of the program takes input. A hold disables every top-level window
// of the calling thread that is enabled and, when it ends, enables exactly
// those again. Holds nest: an inner one finds the windows of an outer one
// already disabled, leaves them alone, and so gives back only its own. The
// editor's long takeovers (the world-map editor, the database and skill
// sheets) hold the same way for as long as they are open, all but the
// program's main window: a held main window tells that a question waits.
//
// A held window takes no input of any kind, the program's own included.
// The system gives a disabled window no click and no key, but it does let
// code activate or focus it and post to it. So, once a thread has taken a
// hold, a hook of that thread refuses every activation and focus change to
// a held window, whoever asks for it; the windows' procedures drop the key
// messages a held window gets (RefusesKey), and the keyboard hook reposts
// none to it. Code that wants a window in front asks through Activate,
// which waits for the hold to end. When a hold ends, the window the author
// worked in as it was taken is active again: the active one, or, when
// another program was in front, this program's window that was active last.
#pragma once

#ifdef _WIN32
#include <windows.h>

#include <vector>

class cModalHold {
public:
    cModalHold() {}
    // Takes the hold at once (see Take).
    explicit cModalHold(HWND owner) { Take(owner); }
    ~cModalHold() { Release(); }
    cModalHold(const cModalHold&) = delete;
    cModalHold& operator=(const cModalHold&) = delete;

    // Disables every enabled top-level window of this thread but the
    // top-level window of `owner`: a system dialog about to open with that
    // owner disables it and enables it again itself, so that the owner is
    // the window activated when the dialog closes. Null holds every window.
    // A hold already taken is released first.
    void Take(HWND owner);
    // For a window that takes over the program while it is open: every
    // enabled top-level window of this thread but the program's main window
    // (g_hMainWnd), whose close stays open to the taskbar. The window it was
    // opened over (the top-level window of `openedOver`) is the one active
    // again when it closes.
    void TakeOver(HWND openedOver);
    // Enables the windows this hold disabled that still exist; nothing
    // when it holds none. An owner that was disabled when the hold was
    // taken (held further out) is disabled again: the ending dialog box
    // enabled it whatever it was before. Then the window the author worked
    // in when the hold was taken is active again, when it is still shown
    // and no other hold holds it, and last a window Activate asked for and
    // no hold holds any more.
    void Release();
    bool IsTaken() const { return m_bTaken; }
    const std::vector<HWND>& Held() const { return m_Held; }

    // Whether the window is held: its top-level window is disabled. Only a
    // hold, or the system dialog a hold was taken for, disables a top-level
    // window of this program.
    static bool Holds(HWND window);
    // A key message (the keyboard's, or the hook's WM_HOOKKEY) that the
    // window must not act on, because it is held.
    static bool RefusesKey(HWND window, UINT msg);
    // Activates the window now, or, while it is held, once the hold that
    // holds it has ended (only the latest such request is kept).
    static void Activate(HWND window);

private:
    void HoldAllBut(HWND root, HWND alsoLeft, HWND comeBack);

    std::vector<HWND> m_Held;
    HWND m_hHeldOwner = nullptr;  // the owner, when something further out held it
    HWND m_hActiveBefore = nullptr;
    bool m_bTaken = false;
};
#endif
