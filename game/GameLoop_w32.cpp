/*
 * Runs the game-loop thread and each frame. A frame restores lost surfaces, remakes the derived
 * pictures, reads input, runs the current scene, draws the frame-rate text and presents. There are
 * two display paths. When lpDTCon is set, DDFlip paces and presents the frame, and a failure asks
 * the window thread to restore the device. Otherwise the DirectDraw surfaces are restored here,
 * and the frame is shown by a flip or a copy after waiting for its time. The loop ends on a quit
 * message or flag, or when a frame fails, which posts WM_CLOSE.
 */
#include "game/GameLoop.h"

#include <windows.h>

#include <cstdlib>

#include "common/DisplayState.h"
#include "common/MainWindow.h"
#include "common/Report.h"
#include "common/Utility.h"
#include "game/CharaTextures.h"
#include "game/GameFonts.h"
#include "game/GameGlobals.h"
#include "game/GameWindow.h"
#include "game/ImageTable.h"
#include "game/Party.h"
#include "game/SceneManager.h"
#include "game/WindowInfo.h"
#include "game/gfx/DDContext.h"
#include "game/gfx/FramePacing.h"
#include "game/scenes/battle/BattleScene.h"
#include "game/scenes/map/MapScene.h"
#include "game/scenes/option/OptionScene.h"
#include "game/scenes/ready/ReadyScene.h"
#include "game/scenes/title/TitleScene.h"
#include "game/scenes/worldmap/WorldMapScene.h"

namespace {

cScene* MakeTitleScene() { return new cTitleScene; }
cScene* MakeReadyScene() { return new cReadyScene; }
cScene* MakeWorldMapScene() { return new cWorldMapScene; }
cScene* MakeMapScene() { return new cMapScene; }
cScene* MakeOptionScene() { return new cOptionScene; }
cScene* MakeBattleScene() { return new cBattleScene; }

// After the display lost its surfaces the derived pictures are made again.
void RepairLostPictures()
{
    SD& skin = g_Surfaces[IMG_WINDOW];
    // The skin is recoloured only when lost, then marked intact so later frames skip it.
    if (skin.bContentsLost) {
        ApplyWindowColor(g_Party);
        skin.bContentsLost = 0;
    }
    RebuildLostCharaTextures();
}

// DirectDraw gives the picture back to the game: the frame waits for its
// time and then shows the back buffer itself, by a flip in full screen, in
// a window by a copy into the window's part of the screen.
void PresentDirectDrawFrame()
{
    IDirectDrawSurface7* primary = DDSurfaceOf(&g_PrimarySD);
    IDirectDrawSurface7* back = DDSurfaceOf(&g_BackBufferSD);
    if (!primary || !back) return;
    while (!CheckFrameTime((unsigned)g_SceneManager.m_nFrameRate)) Sleep(1);
    if (!g_bDDWindowed) {
        primary->Flip(nullptr, DDFLIP_WAIT);
        return;
    }
    // In a window, the whole back buffer is copied into the client rectangle of the primary
    // surface.
    RECT client = {g_rcClient.left, g_rcClient.top, g_rcClient.right, g_rcClient.bottom};
    primary->Blt(&client, back, nullptr, DDBLT_WAIT, nullptr);
}

void DrawFrameRate(int fps)
{
    if (!g_SysIni.ShowFps) return;
    // The ring averages frame times. ShowFps 2 picks the small font, and any other nonzero value
    // picks the text font.
    g_FpsRing.Add(GetFrameElapsed(1));
    Font& font = g_Fonts[g_SysIni.ShowFps == 2 ? FONT_SMALL : FONT_TEXT];
    font.PrintfWindow(&g_BackBufferSD, 1, 1, 0, 0, "FPS%2d(%2d)", fps, g_FpsRing.nAverage);
}

}  // namespace

void ReadInput()
{
    INPUT_CLASS& input = g_Input.At(0);
    // When the key table is in use, keys are read through it; otherwise the raw read is used.
    if (g_KeyConfig.bUse)
        input.ReadMapped(60);
    else
        input.Read(0, 3, 60);
}

// Each entry creates the scene for its index. Battle comes before option here, and this table's
// order, not the makers' order above, decides which scene an index gets.
SCENE_FACTORY g_SceneFactory[SCENE_COUNT] = {
    MakeTitleScene, MakeReadyScene, MakeWorldMapScene, MakeMapScene, MakeBattleScene, MakeOptionScene,
};

int cSceneManager::Frame()
{
    GetFrameTime();
    // On the DirectDraw path a failed restore returns 0, which makes the loop close the main
    // window.
    if (!lpDTCon && !DDRestore()) return 0;
    // Repair runs after the restore and before the scene draws, so a scene never draws a lost skin
    // or strip.
    RepairLostPictures();
    ReadInput();
    SwitchAndRun();
    const int fps = CountFps(1);
    DrawFrameRate(fps);
    PresentFrame();
    return 1;
}

void PresentFrame()
{
    if (!lpDTCon) {
        PresentDirectDrawFrame();
        return;
    }
    // SendMessageA waits until the window thread has handled the restore request.
    if (!DDFlip(g_SceneManager.m_nFrameRate, 0, nullptr)) SendMessageA(g_hMainWnd, WM_GAME_RESTORE, 0, 0);
}

void ShowLoadingScreen()
{
    SD& picture = g_Surfaces[IMG_LOADING];
    // Without a loaded loading picture, nothing is drawn or presented.
    if (!HasPicture(picture)) return;
    DDBlt(&g_BackBufferSD, 0, 0, GAME_WIDTH, GAME_HEIGHT, &picture, 0, 0, 1);
    PresentFrame();
}

void WaitWhileMinimised() { MsgWaitForMultipleObjects(0, nullptr, FALSE, 16, QS_ALLINPUT); }

unsigned THREAD_CALL GameLoop(void*)
{
    std::srand(timeGetTime());
    for (;;) {
        // A quit posted before this thread had its message queue is lost;
        // the flag told with it is not.
        MSG msg;
        const bool message = PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE) != 0;
        // This check runs first on every pass, so a quit is seen even while the game is inactive
        // or minimised.
        if ((message && msg.message == WM_QUIT) || g_GameLoopThread.m_bQuitTold) {
            ECSP("GameLoop WM_QUIT!");
            return 0;
        }
        // Each message takes its own pass, so queued messages are drained before a frame runs.
        if (message) continue;
        PauseAtFrameBoundary(WORKER_GAME_LOOP);
        // While the application is inactive, the loop idles in 1 ms sleeps.
        if (!g_bAppActive) {
            Sleep(1);
            continue;
        }
        if (IsIconic(g_hMainWnd)) {
            WaitWhileMinimised();
            continue;
        }
        // A failed frame closes the main window and ends this thread.
        if (!g_SceneManager.Frame()) {
            PostMessageA(g_hMainWnd, WM_CLOSE, 0, 0);
            return 0;
        }
    }
}
