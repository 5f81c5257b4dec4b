#include "common/View.h"

int VIEW_CLASS::DefWndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const int result = WND_CLASS::DefWndProc(hWnd, msg, wParam, lParam);
    if (msg == WM_CREATE) OnCreate(wParam, lParam);
    return result;
}

VIEW_MAIN_BASE::~VIEW_MAIN_BASE()
{
    // Deleted through WND_CLASS's virtual destructor: DLG_CLASS derives
    // from WND_CLASS alone, so both pointers are the same address and the
    // dialog class need not be complete here.
    if (m_lpOwnedDlg) {
        delete reinterpret_cast<WND_CLASS*>(m_lpOwnedDlg);
        m_lpOwnedDlg = nullptr;
    }
    if (m_lpDlgMain) {
        delete reinterpret_cast<WND_CLASS*>(m_lpDlgMain);
        m_lpDlgMain = nullptr;
    }
}

void VIEW_MAIN_BASE::OnCreate(WPARAM wParam, LPARAM lParam)
{
    VIEW_CLASS::OnCreate(wParam, lParam);
    m_bInitialized = 1;
}
