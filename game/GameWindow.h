// The game window: the one top-level window, its procedure on the window
// thread, the private messages through which the worker threads have music,
// sound effects and the device restore done there, and the pause of the
// worker threads around the window thread's own work on game state.
#pragma once

#include "common/Win32Types.h"

// Sent (never posted) by the worker threads; wParam as named.
const unsigned WM_GAME_BGM = 0x400 + 2;      // a BGM_KIND
const unsigned WM_GAME_SE = 0x400 + 4;       // an entry of g_SoundTable
const unsigned WM_GAME_RESTORE = 0x400 + 100;

enum BGM_KIND {
    BGM_KIND_TITLE = 0,
    BGM_KIND_WORLDMAP = 1,
    BGM_KIND_STAGE = 2,
    BGM_KIND_BATTLE = 3,
    BGM_KIND_OPTION = 4,
};

// The wParam of the last WM_ACTIVATEAPP: frames run only while it is set.
extern int g_bAppActive;

// Pause both worker threads at their next frame boundary (the window thread
// keeps answering messages they send while it waits), and let them go on.
// Pairs nest.
void SuspendGameThread();
void ResumeGameThread();

// The worker threads that pause: each calls PauseAtFrameBoundary with its
// own number between two frames.
enum { WORKER_EVENT = 0, WORKER_GAME_LOOP = 1, WORKER_COUNT = 2 };
void PauseAtFrameBoundary(int worker);

// System sound effect n, and database sound n (none for 0).
void PlaySE(int n);
void PlaySEData(short n);

#ifdef _WIN32
#include "common/View.h"

class VIEW_MAIN : public VIEW_MAIN_BASE {
public:
    int m_bSizeMenuAdded = 0;
    // The window stands where it opens: its size entries are judged on the
    // monitor it came back on, not the one it was made on.
    int m_bPlaced = 0;

    static LRESULT CALLBACK StaticWndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);
    // Stores the create information; the class's procedure is StaticWndProc.
    void SetWndProc(int id, HWND parent, cWindowList* windowList);
    // 1 when the message was handled here; the rest goes to DefWindowProc.
    int WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnCreate(WPARAM wParam, LPARAM lParam) override;

private:
    void AddSizeMenu(HWND hWnd);
    void OnClose(HWND hWnd);
    void OnSysCommandSize(HWND hWnd, int n);
    void OnKeyDown(HWND hWnd, WPARAM key);
    void OnKeyUp(WPARAM key);
};

extern VIEW_MAIN g_View;
extern cWindowList g_WindowList;

// Plays the scene music of a BGM_KIND on the window thread.
void PlaySceneBgm(int kind);
// Tells a worker thread to quit and waits for it, answering what it sends
// meanwhile, then closes its handle. When it still runs after 200 polls of
// 1 ms the whole program is ended by force, and the answer is false.
bool EndWorkerThread(class THREAD_CLASS* thread);
// Ends the program at once with the exit code, releasing nothing.
extern void (*g_lpfnEndProgram)(unsigned code);
#endif
