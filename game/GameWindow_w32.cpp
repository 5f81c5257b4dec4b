#include "game/GameWindow.h"

#include <windows.h>

#include "common/MainWindow.h"
#include "common/MciSound.h"
#include "common/MesBox.h"
#include "common/Report.h"
#include "common/Utility.h"
#include "common/WindowList.h"
#include "game/GameGlobals.h"
#include "game/GameStart.h"
#include "game/Party.h"
#include "game/SceneBgm.h"
#include "game/SceneManager.h"
#include "game/WindowInfo.h"
#include "game/gfx/DDLayer.h"
#include "game/scenes/battle/BattleScene.h"
#include "game/scenes/map/MapScene.h"
#include "model/Database.h"
#include "model/PartyVariables.h"
#include "model/Globals.h"
#include "model/ProjectPaths.h"
#include "model/System.h"

VIEW_MAIN g_View;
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
        // A handle of our own: an event thread's is closed by the game loop
        // when the thread ends.
        const HANDLE handles[2] = {g_Pause.hPaused[n], thread->CopyHandle()};
        if (!handles[1]) continue;
        WaitAnsweringSent(2, handles);
        CloseHandle(handles[1]);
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

namespace {

void EndThisProgram(unsigned code) { TerminateProcess(GetCurrentProcess(), code); }

}  // namespace

void (*g_lpfnEndProgram)(unsigned code) = EndThisProgram;

bool EndWorkerThread(THREAD_CLASS* thread)
{
    // Told before anything else, so a thread waiting for this one lets go
    // and no new one starts.
    thread->TellQuit();
    // A thread cannot wait for its own end; it sees the quit at its next
    // check.
    if (thread->m_dwThreadID == GetCurrentThreadId()) return true;
    // The quit again at every poll, a worker blocked sending to this thread
    // answered meanwhile.
    if (thread->WaitForQuit()) return true;
    // A worker that never reaches its quit check cannot hold the close: the
    // program ends with it. Killing the worker alone is no way out, as
    // whatever it held locked (the heap, the display) stays locked and the
    // rest of the close waits on it for ever.
    WriteReport("a worker thread did not quit; the game ends at once");
    // The editor hears the end as from any close: once for the window and
    // once for the program.
    if (g_bTestPlayMode) {
        NotifyEditorEnd(1);
        NotifyEditorEnd(1);
    }
    g_lpfnEndProgram(0);
    return false;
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
    SCENE_BGM_STATE state;
    state.bEventThread = g_EventThread.m_hThread != nullptr;
    state.nPrevScene = g_SceneManager.m_nPrevScene;
    state.bOwnMidiOnTrack0 = !g_BgmPlay.m_bUseGgs && g_BgmPlay.m_TrackPlaying.At(0) == BGM_TRACK_MIDI;
    // The map scene asks for its music with the stage's loop flag.
    state.bStageLoop = g_SceneManager.m_bLastBgmLoop;
    const SCENE_BGM_PLAN plan = PlanSceneBgm(kind, state, g_System.m_Bgm, g_System.m_BgmLoop, g_Party.m_SceneBgm);
    switch (plan.nStep) {
    case SCENE_BGM_STOP:
        g_BgmPlay.Stop();
        break;
    case SCENE_BGM_PLAY:
        if (plan.nFile) SetSlotFromBgm(plan.nSlot, plan.nFile, plan.nVolumeOf);
        g_BgmPlay.Play(plan.nTrack, plan.nSlot, plan.bLoop, plan.bPause, plan.bForced);
        break;
    case SCENE_BGM_RESUME:
        g_BgmPlay.Restart(plan.nTrack, plan.nSlot, plan.bLoop, 1, 1, 1);
        break;
    default:
        break;
    }
}

// ---- the window ----

LRESULT CALLBACK VIEW_MAIN::StaticWndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (CallWndProcGuarded(&g_View, hWnd, msg, wParam, lParam)) return 0;
    return DefWindowProcA(hWnd, msg, wParam, lParam);
}

void VIEW_MAIN::SetWndProc(int id, HWND parent, cWindowList* windowList)
{
    SetCreateInfo(id, parent, windowList);
    m_lpfnWndProc = StaticWndProc;
}

void VIEW_MAIN::OnCreate(WPARAM wParam, LPARAM lParam) { VIEW_MAIN_BASE::OnCreate(wParam, lParam); }

void VIEW_MAIN::AddSizeMenu(HWND hWnd)
{
    m_bSizeMenuAdded = 1;
    HMENU menu = GetSystemMenu(hWnd, FALSE);
    if (!menu) return;
    const cRect area = ReadWorkArea(hWnd);
    InsertMenuA(menu, 0, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
    for (int n = WINDOW_SIZE_ENTRIES; n >= 1; --n)
        if (WindowSizeFits(n, area))
            InsertMenuA(menu, 0, MF_BYPOSITION | MF_STRING, (UINT_PTR)n, g_WindowSizeLabels[n - 1]);
}

void VIEW_MAIN::OnSysCommandSize(HWND hWnd, int n)
{
    RECT window = {}, client = {};
    ::GetWindowRect(hWnd, &window);
    ::GetClientRect(hWnd, &client);
    const cRect r = ResizedWindowRect(n, window.left, window.top, client.right, ReadWorkArea(hWnd));
    SetClientRect(r.left, r.top, r.right, r.bottom);
}

void VIEW_MAIN::OnClose(HWND hWnd)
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
    if (!EndWorkerThread(&g_EventThread) || !EndWorkerThread(&g_GameLoopThread)) return;
    DestroyWindow(hWnd);
}

// ---- the test-play debug keys ----

namespace {

const char DEBUG_CAPTION[] = "テストコマンド";

// The levels the experience of 100 gives; current HP and SP rise with their
// maxima.
void LevelUpMember(cFriend* member)
{
    cParam& hp = member->m_Param[0];
    cParam& sp = member->m_Param[1];
    const int hpMax = hp.m_nValue;
    const int spMax = sp.m_nValue;
    member->m_nExp = 100;
    member->LevelUp(0);
    hp.m_nNow += hp.m_nValue - hpMax;
    sp.m_nNow += sp.m_nValue - spMax;
}

void StockAndLearnAllSkills()
{
    const cScene* ready = g_SceneManager.m_lpReady;
    if (!ready || ready->m_nState != 1) {
        MesBox("テストプレイ用のF8キー（全てのスキルを入手＆習得）は、編成メニューでメインメニュー選択前の状態からのみ実行できます。",
               DEBUG_CAPTION, MB_OK);
        return;
    }
    if (MesBox("全てのスキルを１つずつ入手し、なおかつ味方全員に全てのスキルを習得させますか？", DEBUG_CAPTION,
               MB_YESNO) != IDYES)
        return;
    g_Party.StockAllSkills();
    for (cFriend& member : g_Roster)
        if (member.m_nClass != 0) member.LearnAllSkills();
}

void LetFriendsActAgain()
{
    cMapScene* map = MapScene();
    if (g_SceneManager.m_nScene != SCENE_MAP || !map) return;
    for (cChara* unit : map->m_FriendUnits)
        if (unit->m_nClass != 0) unit->Acted() = 0;
}

// F6 and F7: the first battler while a battle exists, else after a question
// every friend unit of the map.
void RecoverOrWound(bool recover)
{
    if (cBattleScene* battle = g_lpBattleScene) {
        if (recover)
            battle->m_First.RecoverHpSp();
        else
            battle->m_First.m_Param[0].m_nNow = 1;
        return;
    }
    cMapScene* map = MapScene();
    if (g_SceneManager.m_nScene != SCENE_MAP || !map) return;
    const char* question = recover ? "味方全員を全回復させますか？" : "味方全員のHPを1にしますか？";
    if (MesBox(question, DEBUG_CAPTION, MB_YESNO) != IDYES) return;
    for (cChara* unit : map->m_FriendUnits) {
        if (unit->m_nClass == 0) continue;
        if (recover)
            unit->RestoreAll();
        else
            unit->m_Param[0].m_nNow = 1;
    }
}

void RunDebugKey(WPARAM key)
{
    switch (key) {
    case VK_F1:
        if (g_Roster.At(0).m_nClass != 0) LevelUpMember(&g_Roster.At(0));
        break;
    case VK_F2:
        for (cFriend& member : g_Roster)
            if (member.m_nClass != 0) LevelUpMember(&member);
        break;
    case VK_F3:
        AddMoney(100);
        break;
    case VK_F4:
        AddExtraVariable(10);
        break;
    case VK_F5:
        LetFriendsActAgain();
        break;
    case VK_F6:
        RecoverOrWound(true);
        break;
    case VK_F7:
        RecoverOrWound(false);
        break;
    case VK_F8:
        StockAndLearnAllSkills();
        break;
    }
}

bool IsDebugKey(WPARAM key)
{
    return key == VK_F1 || key == VK_F2 || key == VK_F3 || key == VK_F4 || key == VK_F5 || key == VK_F6 ||
           key == VK_F7 || key == VK_F8;
}

}  // namespace

void VIEW_MAIN::OnKeyDown(HWND hWnd, WPARAM key)
{
    if (g_bTestPlayMode && g_SceneManager.m_nScene != SCENE_TITLE && IsDebugKey(key)) {
        SuspendGameThread();
        RunDebugKey(key);
        ResumeGameThread();
    }
    if (key == VK_ESCAPE) PostMessageA(hWnd, WM_CLOSE, 0, 0);
}

void VIEW_MAIN::OnKeyUp(WPARAM key)
{
    if (!g_bTestPlayMode || g_SceneManager.m_nScene == SCENE_TITLE || key != VK_F4) return;
    SuspendGameThread();
    g_Party.RefreshScoutList();
    ResumeGameThread();
}

int VIEW_MAIN::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCDESTROY) {
        m_hWnd = nullptr;
        return 0;
    }
    m_hWnd = hWnd;
    UpdateMouse(0, 7);
    if (!m_bSizeMenuAdded && m_bPlaced && lpDTCon && g_bWindowed) AddSizeMenu(hWnd);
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
        // Keys typed into another program are not the game's.
        if (wParam) ForgetKeyPresses();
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
