// The user inside a modal loop: steps a thread timer plays in turn while a
// dialog runs, each waiting until its window is up and then acting on it,
// and the few messages a user's clicks and choices send.
#pragma once

#include <windows.h>

#include <deque>
#include <functional>
#include <string>

#include "editor/framework/Dialog.h"
#include "tests/ComeUp.h"

// A step that never finds its window closes the active one, so a test fails
// instead of hanging.
struct Step {
    std::function<HWND()> find;
    std::function<void(HWND)> act;
};

inline std::deque<Step>& ModalSteps()
{
    static std::deque<Step> steps;
    return steps;
}

// When the step in front began to wait for its window.
inline DWORD& ModalWaitSince()
{
    static DWORD since = 0;
    return since;
}

inline void CALLBACK PlayModalSteps(HWND, UINT, UINT_PTR, DWORD)
{
    std::deque<Step>& steps = ModalSteps();
    if (steps.empty()) return;
    HWND window = steps.front().find();
    if (!window || !IsWindowVisible(window)) {
        if (GetTickCount() - ModalWaitSince() > kComeUpMs) {
            steps.clear();
            PostMessageA(GetActiveWindow(), WM_CLOSE, 0, 0);
        }
        return;
    }
    ModalWaitSince() = GetTickCount();
    Step step = steps.front();
    steps.pop_front();
    step.act(window);
}

class Player {
public:
    explicit Player(std::initializer_list<Step> steps)
    {
        ModalSteps().assign(steps);
        ModalWaitSince() = GetTickCount();
        m_Timer = SetTimer(nullptr, 0, 50, PlayModalSteps);
    }
    ~Player() { KillTimer(nullptr, m_Timer); }
    bool Done() const { return ModalSteps().empty(); }

private:
    UINT_PTR m_Timer;
};

// The window of a dialog class's live object once it is set up.
template <class D> HWND Shown()
{
    DLG_BASE<D>* dlg = DLG_BASE<D>::s_lpInstance;
    return dlg && dlg->m_bInitialized ? dlg->m_hWnd : nullptr;
}

// A click that the dialog handles once the step has returned (OK, Cancel
// and buttons that open a dialog of their own), and one handled at once.
inline void Click(HWND dialog, int id)
{
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)GetDlgItem(dialog, id));
}

inline void ClickNow(HWND dialog, int id)
{
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)GetDlgItem(dialog, id));
}

inline void ChooseCombo(HWND dialog, int id, int index)
{
    HWND combo = GetDlgItem(dialog, id);
    SendMessageA(combo, CB_SETCURSEL, index, 0);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), (LPARAM)combo);
}

inline std::string ItemText(HWND dialog, int id)
{
    char text[1024] = "";
    GetDlgItemTextA(dialog, id, text, sizeof(text));
    return text;
}
