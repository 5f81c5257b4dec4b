// Plain (non-dialog) top-level windows. VIEW_MAIN is each program's one
// top-level window object: the editor's hidden frame window that owns the
// main dialog, the game's window. Each program defines its own VIEW_MAIN on
// VIEW_MAIN_BASE (its WndProc and OnCreate); the shared part lives here.
#pragma once

#include "common/Window.h"

#ifdef _WIN32
class DLG_CLASS;

class VIEW_CLASS : public WND_CLASS {
public:
    int m_bFirstMessage = 0;  // the program's handler runs its start work at the first message

    VIEW_CLASS() {}
    ~VIEW_CLASS() override {}

    HINSTANCE SetCreateInfo(int createId, HWND parent, cWindowList* windowList)
    {
        return WND_CLASS::SetCreateInfo(createId, parent, windowList);
    }
    // WND_CLASS's handling, then OnCreate at WM_CREATE; the result is
    // WND_CLASS's, so WM_CREATE itself counts as not handled.
    int DefWndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    virtual void OnCreate(WPARAM wParam, LPARAM lParam) {}
};

class VIEW_MAIN_BASE : public VIEW_CLASS {
public:
    DLG_CLASS* m_lpOwnedDlg = nullptr;
    DLG_CLASS* m_lpDlgMain = nullptr;  // the editor's main dialog

    VIEW_MAIN_BASE() { m_nKind = WNDKIND_PLAIN; }
    // Deletes the dialogs it still holds.
    ~VIEW_MAIN_BASE() override;

    // Both programs mark the window created here; a program's handler that
    // overrides it calls this first.
    void OnCreate(WPARAM wParam, LPARAM lParam) override;
};
#endif
