#include "common/View.h"

#include "common/Utility.h"

int VIEW_CLASS::DefWndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const int result = WND_CLASS::DefWndProc(hWnd, msg, wParam, lParam);
    if (msg == WM_CREATE) OnCreate(wParam, lParam);
    return result;
}

namespace {

// Deleted as every window is, through DeleteAndNull, which lets the whole
// dialog close first. DLG_CLASS derives from WND_CLASS alone, so both
// pointers are the same address and the dialog class need not be complete
// here.
void DeleteHeldDialog(DLG_CLASS** held)
{
    WND_CLASS* wnd = reinterpret_cast<WND_CLASS*>(*held);
    DeleteAndNull(&wnd);
    *held = nullptr;
}

}  // namespace

VIEW_MAIN_BASE::~VIEW_MAIN_BASE()
{
    DeleteHeldDialog(&m_lpOwnedDlg);
    DeleteHeldDialog(&m_lpDlgMain);
}

void VIEW_MAIN_BASE::OnCreate(WPARAM wParam, LPARAM lParam)
{
    VIEW_CLASS::OnCreate(wParam, lParam);
    m_bInitialized = 1;
}
