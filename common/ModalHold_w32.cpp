#include "common/ModalHold.h"

namespace {

struct HoldWalk {
    HWND leftToOwner;
    std::vector<HWND>* held;
};

BOOL CALLBACK HoldWindow(HWND window, LPARAM param)
{
    HoldWalk* walk = reinterpret_cast<HoldWalk*>(param);
    if (window == walk->leftToOwner || !IsWindowEnabled(window)) return TRUE;
    EnableWindow(window, FALSE);
    walk->held->push_back(window);
    return TRUE;
}

}  // namespace

void cModalHold::Take(HWND owner)
{
    Release();
    HoldWalk walk = {owner ? GetAncestor(owner, GA_ROOT) : nullptr, &m_Held};
    EnumThreadWindows(GetCurrentThreadId(), HoldWindow, reinterpret_cast<LPARAM>(&walk));
    m_bTaken = true;
}

void cModalHold::Release()
{
    // Emptied first: enabling a window sends it messages, whose handlers may
    // end this hold again.
    std::vector<HWND> held;
    held.swap(m_Held);
    m_bTaken = false;
    for (HWND window : held)
        if (IsWindow(window)) EnableWindow(window, TRUE);
}
