// While a question, a box or a modal dialog waits for its answer, no other
// window of the program takes input. A hold disables every top-level window
// of the calling thread that is enabled and, when it ends, enables exactly
// those again. Holds nest: an inner one finds the windows of an outer one
// already disabled, leaves them alone, and so gives back only its own. The
// editor's long takeovers (the world-map editor, the database and skill
// sheets) hold the same way for as long as they are open, all but the
// program's main window: a held main window tells that a question waits.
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
    // (g_hMainWnd), whose close stays open to the taskbar.
    void TakeOver();
    // Enables the windows this hold disabled that still exist; nothing
    // when it holds none. An owner that was disabled when the hold was
    // taken (held further out) is disabled again: the ending dialog box
    // enabled it whatever it was before, and the window that was active
    // then is active again.
    void Release();
    bool IsTaken() const { return m_bTaken; }
    const std::vector<HWND>& Held() const { return m_Held; }

private:
    void HoldAllBut(HWND root, HWND alsoLeft);

    std::vector<HWND> m_Held;
    HWND m_hHeldOwner = nullptr;  // the owner, when something further out held it
    HWND m_hActiveBefore = nullptr;
    bool m_bTaken = false;
};
#endif
