#include "game/Pending.h"
#include "game/GameWindow.h"

#include <windows.h>

#include "common/MainWindow.h"
#include "common/MciSound.h"
#include "common/Report.h"
#include "common/Utility.h"
#include "common/WindowList.h"
#include "game/GameGlobals.h"
#include "game/GameStart.h"
#include "game/SceneManager.h"
#include "game/WindowInfo.h"
#include "game/gfx/DDLayer.h"
#include "model/Database.h"
#include "model/Globals.h"
#include "model/ProjectPaths.h"
#include "model/System.h"

GAME_VIEW g_View;
cWindowList g_WindowList;
int g_bAppActive = 0;

// ---- pausing the worker threads ----

namespace {

struct PAUSE_STATE {
    volatile LONG bRequested = 0;
    int nDepth = 0;  // the window thread's nesting of SuspendGameThread
    HANDLE hPaused[WORKER_COUNT] = {};
    HANDLE hResume = nullptr;
};
PAUSE_STATE g_Pause;

THREAD_CLASS* Worker(int n) { return n == WORKER_EVENT ? &g_EventThread : &g_GameLoopThread; }

// Waits for one of the handles; messages other threads send to this one are
// answered meanwhile, so a worker blocked in SendMessage cannot deadlock it.
void WaitAnsweringSent(DWORD count, const HANDLE* handles)
{
    for (;;) {
        const DWORD r = MsgWaitForMultipleObjects(count, handles, FALSE, INFINITE, QS_SENDMESSAGE);
        if (r != WAIT_OBJECT_0 + count) return;
        MSG msg;
        PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
}

bool IsRunning(const THREAD_CLASS* thread)
{
    return thread->m_hThread && thread->m_dwThreadID != GetCurrentThreadId() &&
           WaitForSingleObject(thread->m_hThread, 0) == WAIT_TIMEOUT;
}

}  // namespace

void SuspendGameThread()
{
    if (g_Pause.nDepth++ > 0) return;
    if (!g_Pause.hResume) {
        g_Pause.hResume = CreateEventA(nullptr, TRUE, FALSE, nullptr);
        for (HANDLE& h : g_Pause.hPaused) h = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    }
    ResetEvent(g_Pause.hResume);
    for (HANDLE h : g_Pause.hPaused) ResetEvent(h);
    InterlockedExchange(&g_Pause.bRequested, 1);
    for (int n = 0; n < WORKER_COUNT; ++n) {
        THREAD_CLASS* thread = Worker(n);
        if (!IsRunning(thread)) continue;
        const HANDLE handles[2] = {g_Pause.hPaused[n], thread->m_hThread};
        WaitAnsweringSent(2, handles);
    }
}

void ResumeGameThread()
{
    if (g_Pause.nDepth == 0 || --g_Pause.nDepth > 0) return;
    InterlockedExchange(&g_Pause.bRequested, 0);
    SetEvent(g_Pause.hResume);
}

void PauseAtFrameBoundary(int worker)
{
    if (!g_Pause.bRequested) return;
    SetEvent(g_Pause.hPaused[worker]);
    WaitForSingleObject(g_Pause.hResume, INFINITE);
}

void EndWorkerThread(THREAD_CLASS* thread)
{
    if (!thread->m_hThread) return;
    if (IsRunning(thread)) {
        PostThreadMessageA(thread->m_dwThreadID, WM_QUIT, 0, 0);
        const HANDLE handle = thread->m_hThread;
        WaitAnsweringSent(1, &handle);
    }
    // The thread has ended: this only closes its handle.
    thread->Terminate();
}

// ---- sounds and music ----

void PlaySE(int n) { SendMessageA(g_hMainWnd, WM_GAME_SE, (WPARAM)n, 0); }

void PlaySEData(short n)
{
    if (n == 0) return;
    SendMessageA(g_hMainWnd, WM_GAME_SE, (WPARAM)(n + SYSTEM_SOUND_COUNT - 1), 0);
}

namespace {

void SetSlotFromBgm(int slot, int bgm, int volumeOf)
{
    const cEdBgm& file = g_Database.m_BgmList.At(bgm);
    g_BgmPlay.SetFile(slot, file.m_sPath.c_str(), g_Database.m_BgmList.At(volumeOf).m_nVolume);
}

}  // namespace

void PlaySceneBgm(int kind)
{
    if (!g_BgmPlay.m_bInit) return;
    if (kind != BGM_KIND_TITLE && kind != BGM_KIND_OPTION) return;
    const int bgm = g_System.m_Bgm.At(kind);
    if (bgm == 0) {
        g_BgmPlay.Stop();
        return;
    }
    SetSlotFromBgm(kind, bgm, bgm);
    g_BgmPlay.Play(0, kind, g_System.m_BgmLoop.At(kind), 0, 1);
}

// ---- the window ----

LRESULT CALLBACK GAME_VIEW::StaticWndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (CallWndProcGuarded(&g_View, hWnd, msg, wParam, lParam)) return 0;
    return DefWindowProcA(hWnd, msg, wParam, lParam);
}

void GAME_VIEW::SetWndProc(int id, HWND parent, cWindowList* windowList)
{
    SetCreateInfo(id, parent, windowList);
    m_lpfnWndProc = StaticWndProc;
}

void GAME_VIEW::OnCreate(WPARAM wParam, LPARAM lParam) { VIEW_MAIN::OnCreate(wParam, lParam); }

void GAME_VIEW::AddSizeMenu(HWND hWnd)
{
    m_bSizeMenuAdded = 1;
    HMENU menu = GetSystemMenu(hWnd, FALSE);
    if (!menu) return;
    RECT work = {};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    cRect area;
    area.Set(work.left, work.top, work.right, work.bottom);
    InsertMenuA(menu, 0, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
    for (int n = WINDOW_SIZE_ENTRIES; n >= 1; --n)
        if (WindowSizeFits(n, area)) InsertMenuA(menu, 0, MF_BYPOSITION | MF_STRING, (UINT_PTR)n, g_WindowSizeLabels[n - 1]);
}

void GAME_VIEW::OnSysCommandSize(HWND hWnd, int n)
{
    RECT window = {}, client = {}, work = {};
    ::GetWindowRect(hWnd, &window);
    ::GetClientRect(hWnd, &client);
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    cRect area;
    area.Set(work.left, work.top, work.right, work.bottom);
    const cRect r = ResizedWindowRect(n, window.left, window.top, client.right, area);
    SetClientRect(r.left, r.top, r.right, r.bottom);
}

void GAME_VIEW::OnClose(HWND hWnd)
{
    if (!g_bTestPlayMode && g_bWindowed && g_SceneManager.m_nScene != SCENE_TITLE) {
        SuspendGameThread();
        const bool quit = ConfirmQuit(hWnd, g_SysIni.English);
        ResumeGameThread();
        if (!quit) return;
    }
    if (g_bWindowed && g_bGameLoopStarted && !IsIconic(hWnd)) {
        RECT window = {}, client = {};
        ::GetWindowRect(hWnd, &window);
        ::GetClientRect(hWnd, &client);
        g_WindowInfo.Set(window.left, window.top, client.right, client.bottom, IsZoomed(hWnd) ? 1 : 0);
        g_WindowInfo.Save(WINDOW_FILE_PATH);
    }
    g_BgmPlay.Stop();
    EndWorkerThread(&g_EventThread);
    EndWorkerThread(&g_GameLoopThread);
    DestroyWindow(hWnd);
}

void GAME_VIEW::OnKeyDown(HWND hWnd, WPARAM key)
{
    if (key == VK_ESCAPE) PostMessageA(hWnd, WM_CLOSE, 0, 0);
}

void GAME_VIEW::OnKeyUp(WPARAM key) {}

int GAME_VIEW::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCDESTROY) {
        m_hWnd = nullptr;
        return 0;
    }
    m_hWnd = hWnd;
    UpdateMouse(0, 7);
    if (!m_bSizeMenuAdded && lpDTCon && g_bWindowed) AddSizeMenu(hWnd);
    switch (msg) {
    case WM_CREATE:
        OnCreate(wParam, lParam);
        return 0;
    case WM_DESTROY:
        ECSP("WM_DESTROY");
        m_hWnd = nullptr;
        g_hMainWnd = nullptr;
        if (g_bTestPlayMode) NotifyEditorEnd(1);
        PostQuitMessage(0);
        return 1;
    case WM_MOVE: {
        RECT client = {};
        ::GetClientRect(hWnd, &client);
        POINT corner = {0, 0};
        ClientToScreen(hWnd, &corner);
        g_rcClient.Set(corner.x, corner.y, corner.x + client.right, corner.y + client.bottom);
        return 1;
    }
    case WM_SIZE:
        UpdateStyle();
        return 1;
    case WM_CLOSE:
        OnClose(hWnd);
        return 1;
    case WM_ACTIVATEAPP:
        g_bAppActive = (int)wParam;
        return 1;
    case WM_SYSCOMMAND: {
        const WPARAM command = wParam & 0xFFF0;
        if (command == SC_SCREENSAVE || command == SC_MONITORPOWER) return 1;
        if (wParam >= 1 && wParam <= (WPARAM)WINDOW_SIZE_ENTRIES) {
            OnSysCommandSize(hWnd, (int)wParam);
            return 1;
        }
        return 0;
    }
    case WM_KEYDOWN:
        OnKeyDown(hWnd, wParam);
        return 1;
    case WM_KEYUP:
        OnKeyUp(wParam);
        return 1;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_COMMAND:
        return 1;
    case WM_PALETTECHANGED:
        return (HWND)wParam == hWnd ? 1 : 0;
    case WM_GAME_BGM:
        PlaySceneBgm((int)wParam);
        return 1;
    case WM_GAME_SE:
        if (wParam < (WPARAM)g_SoundTable.size()) DS_Play(&g_SoundTable[wParam], 0);
        return 1;
    case WM_GAME_RESTORE:
        DDRestoreSurface();
        return 1;
    }
    return 0;
}
