// Modal dialogs answered from a timer while they run: once the dialog's
// window is shown, the step sees it (and may type into it, or open and
// answer a dialog of its own), then the button ends it.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

#include "editor/resources/FrameworkIds.h"

struct cModalAnswer {
    UINT_PTR timer = 0;
    std::function<HWND()> window;
    std::function<void(HWND)> step;
    int button = IDC_OK;
    int answered = 0;
};

// The answers waiting, the innermost last.
inline std::vector<cModalAnswer*> g_ModalAnswers;

inline void CALLBACK AnswerModal(HWND, UINT, UINT_PTR id, DWORD)
{
    for (cModalAnswer* answer : g_ModalAnswers) {
        if (answer->timer != id) continue;
        HWND dialog = answer->window();
        if (!dialog || !IsWindowVisible(dialog)) return;
        KillTimer(nullptr, id);
        if (answer->step) answer->step(dialog);
        answer->answered = 1;
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(answer->button, BN_CLICKED), 0);
        return;
    }
}

// Runs the action that opens the dialog and answers it; whether it was met.
inline int Answer(std::function<HWND()> window, std::function<void(HWND)> step, int button,
                  std::function<void()> action)
{
    cModalAnswer answer;
    answer.window = window;
    answer.step = step;
    answer.button = button;
    g_ModalAnswers.push_back(&answer);
    answer.timer = SetTimer(nullptr, 0, 50, AnswerModal);
    action();
    KillTimer(nullptr, answer.timer);
    g_ModalAnswers.pop_back();
    return answer.answered;
}

template <class D> HWND Instance() { return D::s_lpInstance ? D::s_lpInstance->m_hWnd : nullptr; }
