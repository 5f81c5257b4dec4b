#include "common/ModalHold.h"

#include "common/Hook.h"
#include "common/MainWindow.h"

namespace {

// Each thread's guard against moves into a held window, and the window an
// Activate could not activate yet.
thread_local HHOOK t_hGuard = nullptr;
thread_local HWND t_hActivateLater = nullptr;

LRESULT CALLBACK RefuseHeldWindows(int code, WPARAM wParam, LPARAM lParam)
{
    // Nonzero refuses the activation or the focus change.
    if ((code == HCBT_ACTIVATE || code == HCBT_SETFOCUS) && wParam && cModalHold::Holds((HWND)wParam)) return 1;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Installed with the thread's first hold and kept for the thread's life: a
// window is held only while a hold lasts, and between holds the guard lets
// everything through.
void GuardThread()
{
    if (!t_hGuard) t_hGuard = SetWindowsHookExA(WH_CBT, RefuseHeldWindows, nullptr, GetCurrentThreadId());
}

// The window activated again, when it is still there to work in.
void BringBack(HWND window)
{
    if (!window || !IsWindow(window) || !IsWindowVisible(window) || cModalHold::Holds(window)) return;
    if (GetActiveWindow() != window) SetActiveWindow(window);
}

struct HoldWalk {
    HWND left[2];
    std::vector<HWND>* held;
};

BOOL CALLBACK HoldWindow(HWND window, LPARAM param)
{
    HoldWalk* walk = reinterpret_cast<HoldWalk*>(param);
    if (window == walk->left[0] || window == walk->left[1] || !IsWindowEnabled(window)) return TRUE;
    EnableWindow(window, FALSE);
    walk->held->push_back(window);
    return TRUE;
}

// The window the author works in: the active one, or, while another
// program is in front (a close sent by a task list), the window of this
// program that was active last. The system keeps that one with the
// program's main window, which owns all the others.
HWND WindowWorkedIn()
{
    if (const HWND active = GetActiveWindow()) return active;
    return g_hMainWnd ? GetLastActivePopup(g_hMainWnd) : nullptr;
}

}  // namespace

void cModalHold::Take(HWND owner)
{
    Release();
    const HWND root = owner ? GetAncestor(owner, GA_ROOT) : nullptr;
    m_hHeldOwner = root && !IsWindowEnabled(root) ? root : nullptr;
    HoldAllBut(root, nullptr, WindowWorkedIn());
}

void cModalHold::TakeOver(HWND openedOver)
{
    Release();
    HoldAllBut(nullptr, g_hMainWnd, openedOver ? GetAncestor(openedOver, GA_ROOT) : WindowWorkedIn());
}

void cModalHold::HoldAllBut(HWND root, HWND alsoLeft, HWND comeBack)
{
    GuardThread();
    m_hActiveBefore = comeBack;
    HoldWalk walk = {{root, alsoLeft}, &m_Held};
    EnumThreadWindows(GetCurrentThreadId(), HoldWindow, reinterpret_cast<LPARAM>(&walk));
    m_bTaken = true;
}

void cModalHold::Release()
{
    if (!m_bTaken) return;
    // Emptied first: enabling a window sends it messages, whose handlers may
    // end this hold again.
    std::vector<HWND> held;
    held.swap(m_Held);
    const HWND heldOwner = m_hHeldOwner;
    const HWND activeBefore = m_hActiveBefore;
    m_hHeldOwner = nullptr;
    m_hActiveBefore = nullptr;
    m_bTaken = false;
    for (HWND window : held)
        if (IsWindow(window)) EnableWindow(window, TRUE);
    if (heldOwner && IsWindow(heldOwner) && IsWindowEnabled(heldOwner)) EnableWindow(heldOwner, FALSE);
    BringBack(activeBefore);
    const HWND later = t_hActivateLater;
    if (later && (!IsWindow(later) || !Holds(later))) {
        t_hActivateLater = nullptr;
        BringBack(later);
    }
}

bool cModalHold::Holds(HWND window)
{
    const HWND root = window ? GetAncestor(window, GA_ROOT) : nullptr;
    return root && !IsWindowEnabled(root);
}

bool cModalHold::RefusesKey(HWND window, UINT msg)
{
    const bool key = (msg >= WM_KEYFIRST && msg <= WM_KEYLAST) || msg == WM_HOOKKEY;
    return key && Holds(window);
}

void cModalHold::Activate(HWND window)
{
    if (!window || !IsWindow(window)) return;
    if (Holds(window)) {
        t_hActivateLater = window;
        return;
    }
    t_hActivateLater = nullptr;
    SetActiveWindow(window);
}
