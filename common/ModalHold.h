// While a question, a box or a modal dialog waits for its answer, no other
// window of the program takes input. A hold disables every top-level window
// of the calling thread that is enabled and, when it ends, enables exactly
// those again. Holds nest: an inner one finds the windows of an outer one
// already disabled, leaves them alone, and so gives back only its own. The
// editor's long takeovers (the world-map editor, the database and skill
// sheets) hold the same way for as long as they are open.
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
    // Enables the windows this hold disabled that still exist; nothing
    // when it holds none.
    void Release();
    bool IsTaken() const { return m_bTaken; }
    const std::vector<HWND>& Held() const { return m_Held; }

private:
    std::vector<HWND> m_Held;
    bool m_bTaken = false;
};
#endif
