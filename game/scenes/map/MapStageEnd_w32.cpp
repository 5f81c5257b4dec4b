// The two ends of a stage on screen: the clear with its word, sound and
// reward line, and the game over with its word.
#include <windows.h>

#include "common/MainWindow.h"
#include "game/GameFonts.h"
#include "game/GameGlobals.h"
#include "game/GameWindow.h"
#include "game/ImageTable.h"
#include "game/Party.h"
#include "game/SceneManager.h"
#include "game/gfx/DDLayer.h"
#include "game/scenes/map/MapEvents.h"
#include "game/scenes/map/MapScene.h"
#include "model/PartyVariables.h"
#include "model/Stage.h"
#include "model/WorldEvent.h"

namespace {

// The words on the word image, and where they are drawn.
const int kWordW = 320;
const int kWordH = 128;
const int kClearWordY = 0;
const int kGameOverWordY = 128;
const int kWordX = 160;
const int kWordScreenY = 176;
const int kStripHeight = 8;
const int kWordWaves = 5;
const int kRewardY = 320;
const int kCentred = 10000;

const int kClearTimer = 240;
const int kGameOverTimer = 200;
const int kSoundClear = 17;
const int kSoundConfirm = 1;

// What a world event's page does once its stage is cleared.
enum { AFTER_CLEAR_NEXT_ROUND = 1, AFTER_CLEAR_END_GAME = 2 };

bool ZPressed() { return (g_Input.At(0).m_wButton & BTN_Z) != 0; }

void DrawWordStill(int wordY)
{
    DDBlt(&g_BackBufferSD, kWordX, kWordScreenY, kWordW, kWordH, &g_Surfaces[IMG_WORD], 0, wordY, 1);
}

}  // namespace

void cMapScene::StageClearPhase()
{
    // One frame may pass through several steps: with the word off the clear
    // reaches the world map in the frame that pays the reward.
    if (m_nSubState == 0) {
        RunTrigger(nullptr, TRIGGER_STAGE_CLEAR);
        // RunTrigger has chosen the game over or the world map already.
        if (m_nEndRequest == END_GAME_OVER || m_nEndRequest == END_TURN_BACK) return;
        if (g_Stage.m_bShowClear) PlaySE(kSoundClear);
        m_nEndTimer = kClearTimer;
        PayStageClear();
        m_nSubState = 1;
        if (!g_Stage.m_bShowClear) {
            m_nEndTimer = 0;
            m_nSubState = 2;
        }
    }
    if (m_nSubState == 1) {
        if (!ZPressed() && m_nEndTimer > 0) {
            m_nEndTimer = StepEndTimer(m_nEndTimer, g_SceneManager.m_dTimeScale);
            DrawMapFrame();
            DDBltStripe(&g_BackBufferSD, kWordX, kWordScreenY, kWordW, kWordH, kStripHeight, m_nEndTimer,
                        &g_Surfaces[IMG_WORD], 0, kClearWordY, 1, 0);
            return;
        }
        m_nSubState = 2;
    }
    if (!ZPressed() && g_Stage.m_bShowClear) {
        DrawMapFrame();
        DrawWordStill(kClearWordY);
        if (m_nReward > 0)
            g_Fonts[FONT_TEXT].PrintfWindow(&g_BackBufferSD, kCentred, kRewardY, 0, 0, "%s + %d",
                                            GetPartyVariableName(g_Stage.m_nRewardVal), m_nReward);
        return;
    }
    PlaySE(kSoundConfirm);
    g_Party.m_ClearFlag.At(g_Party.m_nStageNo) = 1;
    const int afterClear = g_Party.m_lpStagePage ? g_Party.m_lpStagePage->m_eGameClear : 0;
    if (afterClear == AFTER_CLEAR_NEXT_ROUND) g_Party.StartNextRound();
    if (afterClear == AFTER_CLEAR_END_GAME) PostMessageA(g_hMainWnd, WM_CLOSE, 0, 0);
    g_Party.ResetTextVariables();
    g_SceneManager.m_nNextScene = SCENE_WORLDMAP;
    m_nState = MAPPHASE_FADEOUT;
    m_nSubState = 0;
}

void cMapScene::GameOverPhase()
{
    if (m_nSubState == 0) {
        m_nSubState = 1;
        m_nEndTimer = kGameOverTimer;
        if (!g_Stage.m_bShowGameOver) {
            m_nEndTimer = 0;
            m_nSubState = 2;
        }
        return;
    }
    if (m_nSubState == 1) {
        if (!ZPressed() && m_nEndTimer > 0) {
            m_nEndTimer = StepEndTimer(m_nEndTimer, g_SceneManager.m_dTimeScale);
            DrawMapFrame();
            DDBltWave(&g_BackBufferSD, kWordX, kWordScreenY, kWordW, kWordH, kWordWaves, m_nEndTimer, 0, 1,
                      &g_Surfaces[IMG_WORD], 0, kGameOverWordY, 1, 0);
            return;
        }
        m_nSubState = 2;
    }
    if (!ZPressed() && g_Stage.m_bShowGameOver) {
        DrawMapFrame();
        DrawWordStill(kGameOverWordY);
        return;
    }
    g_Party.ResetTextVariables();
    g_SceneManager.m_nNextScene = SCENE_TITLE;
    m_nState = MAPPHASE_FADEOUT;
    m_nSubState = 0;
}
