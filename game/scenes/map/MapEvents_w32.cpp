// The event thread: the interpreter's own message and frame loop, the
// game-loop thread's wait for it while it serves the thread's requests, and
// the database sound it sends to the window itself.
#include <windows.h>

#include <cstdlib>

#include "common/MainWindow.h"
#include "common/MciSound.h"
#include "common/Report.h"
#include "game/GameGlobals.h"
#include "game/GameLoop.h"
#include "game/GameWindow.h"
#include "game/Party.h"
#include "game/SceneManager.h"
#include "game/scenes/map/MapEvents.h"
#include "game/scenes/map/MapScene.h"
#include "model/Event.h"

namespace {

// How long the waiting thread still gives an event thread told to quit to
// end, so that two threads never draw at once: as long as the window gives
// it before killing it.
const DWORD kQuitGraceMs = 250;

}  // namespace

unsigned THREAD_CALL EventThreadProc(void* arg)
{
    std::srand(timeGetTime());
    cMapScene* scene = arg ? (cMapScene*)arg : MapScene();
    // Returning, rather than ending the thread from inside the loop, lets
    // its objects and the run time's per-thread data go.
    if (scene) scene->EventLoop();
    return 0;
}

void cMapScene::EventLoop()
{
    BeginEventPage();
    int index = 0;
    for (;;) {
        // A quit posted before this thread had its message queue is lost;
        // the flag told with it is not.
        MSG msg;
        const bool message = PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE) != 0;
        if ((message && msg.message == WM_QUIT) || g_EventThread.m_bQuitTold) {
            ECSP("thEvent WM_QUIT");
            return;
        }
        if (message) continue;
        PauseAtFrameBoundary(WORKER_EVENT);
        if (!g_bAppActive) {
            Sleep(1);
            continue;
        }
        if (IsIconic(g_hMainWnd)) {
            WaitWhileMinimised();
            continue;
        }
        ReadInput();
        INPUT_CLASS& input = g_Input.At(0);
        input.Repeat();
        input.Trigger(0xFF);
        if (StepEvent(&index)) return;
        PresentFrame();
    }
}

int cMapScene::RunEventPage()
{
    THREAD_CLASS& thread = g_EventThread;
    if (thread.m_bQuitTold) return -1;
    if (!thread.Start(EventThreadProc, this)) {
        if (thread.m_bQuitTold) return -1;
        WriteReport("Event : スレッドを開始できません");
        return 0;
    }
    const HANDLE handle = thread.CopyHandle();
    while (handle && WaitForSingleObject(handle, 0) == WAIT_TIMEOUT && !thread.m_bQuitTold) {
        PauseAtFrameBoundary(WORKER_GAME_LOOP);
        ServeEventRequests(&thread);
        Sleep(1);
    }
    if (thread.m_bQuitTold) {
        if (handle) {
            WaitForSingleObject(handle, kQuitGraceMs);
            CloseHandle(handle);
        }
        return -1;
    }
    // What the page's last frame asked for is still done.
    ServeEventRequests(&thread);
    if (handle) CloseHandle(handle);
    thread.CloseEnded();
    return 1;
}

void ServeEventRequests(THREAD_CLASS* thread)
{
    EVENT_REQUEST request;
    while (thread->TakeRequest(&request)) {
        switch (request.nKind) {
        case EVREQ_STAGE_BGM:
            // The scene manager leaves the same looping music playing.
            g_SceneManager.RequestBgm(g_Party.m_SceneBgm.At(BGM_KIND_STAGE), 1, BGM_KIND_STAGE);
            break;
        case EVREQ_SOUND:
            if (request.nValue >= 0 && request.nValue < g_SoundTable.Count())
                DS_Play(&g_SoundTable[request.nValue], 0);
            break;
        default:
            break;  // no code posts another kind
        }
    }
}

int cMapScene::ActPlaySound(cMapScene* scene)
{
    // Sent from the event thread itself, not through the request list.
    PlaySEData((short)scene->m_lpAct->m_Ints.At(0));
    return 1;
}
