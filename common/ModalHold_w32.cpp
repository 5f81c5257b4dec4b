#include "common/ModalHold.h"

#include "common/MainWindow.h"

namespace {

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

}  // namespace

void cModalHold::Take(HWND owner)
{
    Release();
    const HWND root = owner ? GetAncestor(owner, GA_ROOT) : nullptr;
    m_hHeldOwner = root && !IsWindowEnabled(root) ? root : nullptr;
    m_hActiveBefore = GetActiveWindow();
    HoldAllBut(root, nullptr);
}

void cModalHold::TakeOver()
{
    Release();
    HoldAllBut(nullptr, g_hMainWnd);
}

void cModalHold::HoldAllBut(HWND root, HWND alsoLeft)
{
    HoldWalk walk = {{root, alsoLeft}, &m_Held};
    EnumThreadWindows(GetCurrentThreadId(), HoldWindow, reinterpret_cast<LPARAM>(&walk));
    m_bTaken = true;
}

void cModalHold::Release()
{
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
    if (!heldOwner || !IsWindow(heldOwner) || !IsWindowEnabled(heldOwner)) return;
    EnableWindow(heldOwner, FALSE);
    if (activeBefore && IsWindow(activeBefore) && IsWindowEnabled(activeBefore)) SetActiveWindow(activeBefore);
}
