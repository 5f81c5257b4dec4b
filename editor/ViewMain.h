// The editor's frame window: an invisible top-level window created off
// screen that owns the main dialog, gives the editor its taskbar entry,
// hears the game's test-play notices, hides and restores the editor's
// windows with the application, and rebuilds the main dialog whenever a
// stage is created, opened or closed.
#pragma once

#include <windows.h>

#include "common/View.h"
#include "common/WindowList.h"

class DLG_MAIN;

// Private message of the frame: wParam 1 rebuilds the main dialog, any
// other value removes it.
const UINT WM_REBUILD_MAIN = WM_USER;

class VIEW_MAIN : public VIEW_MAIN_BASE {
public:
    // Which editor is in front: the stage editor or the world-map editor.
    enum { FRONT_STAGE = 0, FRONT_WORLDMAP = 2 };
    int m_nFrontEditor = FRONT_STAGE;
    int m_bClosePending = 0;  // a close came while a question held the frame
    int m_nKeptRebuild = 0;   // the mode + 1 of a rebuild asked for meanwhile; 0 none
    int m_bClosing = 0;       // a close asks its questions
    int m_bNamesSettled = 0;  // a close wrote the variable names, or the author went without them

    // The window class's procedure: every message, from the first one on,
    // goes to g_ViewMain.
    static LRESULT CALLBACK StaticWndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);
    // Stores the creation information; the window itself is made by start-up.
    void Create(int id, HWND parent, cWindowList* windowList);
    int WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;

    void RestoreWindows();
    void OnCopyData(WPARAM wParam, const COPYDATASTRUCT* data);
    void CreateMainDialog();
    void RebuildMainDialog(int mode);

    DLG_MAIN* GetDlgMain() const;
    // The questions and saves of every close once the editor is to end: the
    // database's, those of the main dialog given, then the variable names'
    // write, whose failure asks whether to end without them. 0 when the
    // editor stays open.
    int ConfirmSaves(DLG_MAIN* dlg);

private:
    void OnClose(HWND hWnd);
    void OnRebuildRequest(HWND hWnd, int mode);
    void TakeUpKeptRequests(HWND hWnd);
    int ConfirmEnd(HWND hWnd);
    int ConfirmNamesSaved(HWND owner);
    void OnActivateApp(WPARAM wParam, LPARAM lParam);
    int MainDialogShown();
    int* WorldMapMinimized();
    void ShowWorldMap(int show);
};

extern VIEW_MAIN g_ViewMain;
extern cWindowList g_WindowList;
// A test play is running (set when the game is started, cleared by its end
// notice).
extern int bTestPlay;
