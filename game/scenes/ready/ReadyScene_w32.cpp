// The preparation scene's set-up, frames and drawing.
#include <windows.h>

#include <string>

#include "common/Platform.h"
#include "game/GameFonts.h"
#include "game/GameGlobals.h"
#include "game/GameUtility.h"
#include "game/GameWindow.h"
#include "game/ImageTable.h"
#include "game/Party.h"
#include "game/SceneManager.h"
#include "game/ScreenPos.h"
#include "game/gfx/DDLayer.h"
#include "game/scenes/ready/ReadyScene.h"
#include "model/Database.h"
#include "model/Globals.h"
#include "model/System.h"

namespace {

// Commands map to phases by adding 2, so the quit phase's command, 12, is the last one that has a
// phase.
const int kLastCommand = READYPHASE_QUIT - 2;  // the command of the last phase

SD* Back() { return &g_BackBufferSD; }

void DrawArrow(int x, int y) { DrawReadyIcon(64, x, y); }

const cEdBack& ReadyBackground() { return g_Database.m_BackList.At(g_System.m_nFormBack); }

}  // namespace

cReadyScene::cReadyScene()
{
    // Every slot first gets a return to the main menu, so an index left unset still leads
    // somewhere; captureless lambdas convert to the plain PHASE_FUNC pointer.
    for (PHASE_FUNC& phase : m_PhaseTable) phase = [](cReadyScene* scene) { scene->ReturnToMainMenu(); };
    m_PhaseTable[READYPHASE_FADEIN] = [](cReadyScene* scene) { scene->FadeIn(); };
    m_PhaseTable[READYPHASE_MAIN_MENU] = [](cReadyScene* scene) { scene->MainMenuPhase(); };
    m_PhaseTable[READYPHASE_STATUS] = [](cReadyScene* scene) { scene->StatusPhase(); };
    m_PhaseTable[READYPHASE_STOCK] = [](cReadyScene* scene) { scene->StockPhase(); };
    m_PhaseTable[READYPHASE_LEADER] = [](cReadyScene* scene) { scene->LeaderPhase(); };
    m_PhaseTable[READYPHASE_SCOUT] = [](cReadyScene* scene) { scene->ScoutPhase(); };
    m_PhaseTable[READYPHASE_REVIVE] = [](cReadyScene* scene) { scene->RevivePhase(); };
    m_PhaseTable[READYPHASE_RELEASE] = [](cReadyScene* scene) { scene->ReleasePhase(); };
    m_PhaseTable[READYPHASE_SHOP] = [](cReadyScene* scene) { scene->ShopPhase(); };
    m_PhaseTable[READYPHASE_SAVE] = [](cReadyScene* scene) { scene->SavePhase(); };
    m_PhaseTable[READYPHASE_TRAINING] = [](cReadyScene* scene) { scene->TrainingPhase(); };
    m_PhaseTable[READYPHASE_CONFIG] = [](cReadyScene* scene) { scene->ConfigPhase(); };
    m_PhaseTable[READYPHASE_HELP] = [](cReadyScene* scene) { scene->HelpPhase(); };
    m_PhaseTable[READYPHASE_WORLDMAP] = [](cReadyScene* scene) { scene->LeaveToWorldMap(); };
    m_PhaseTable[READYPHASE_QUIT] = [](cReadyScene* scene) { scene->QuitPhase(); };
    m_PhaseTable[READYPHASE_FADEOUT] = [](cReadyScene* scene) { scene->FadeOut(); };
    m_lpSelected = nullptr;
    m_nSubState = 0;
    // State -1 makes Run dispatch nothing until a phase is set.
    m_nState = -1;
}

cReadyScene::~cReadyScene()
{
    DDReleaseSurface(&g_Surfaces[IMG_MAPCHIP]);
    DDReleaseSurface(&g_Surfaces[IMG_BACK_WORLDMAPMENU]);
}

void cReadyScene::Run()
{
    BeginFrame(0xFF);
    // States outside the table, including -1 after a fade-out, run no phase that frame.
    if (m_nState >= 0 && m_nState < READYPHASE_COUNT) m_PhaseTable[m_nState](this);
}

void cReadyScene::Init()
{
    g_SceneManager.RequestBgm(g_Party.m_SceneBgm.At(1), (uint8_t)g_System.m_BgmLoop.At(1), BGM_KIND_WORLDMAP);
    // A failed image load asks the main window to close.
    if (!DDLoadSurfaceSet(g_Surfaces, g_ReadyImageList, 1)) PostMainWindowClose();
    LoadBackSurface(IMG_BACK_WORLDMAPMENU, ReadyBackground());
    // The menu is rebuilt from the system list on every Init, which picks up the test-play
    // training switch.
    m_CmdList = ReadyCommandList();
    for (cFriend& member : g_Roster) member.ClearBattleMarks();
    g_Cursor.Clear();
}

void cReadyScene::FadeIn()
{
    DrawMenuScreen(1, 1);
    DrawArrow(g_ReadyMenuPos.x, g_ReadyMenuPos.y);
    // The menu is drawn under the fade on each frame; once the fade finishes, the main menu takes
    // over.
    if (FadeInStep(g_SceneManager.FadeSpeed())) m_nState = READYPHASE_MAIN_MENU;
}

void cReadyScene::FadeOut()
{
    DrawMenuScreen(1, 1);
    // Until the fade completes, only the screen is drawn. Then the back buffer goes black, the
    // manager switches to the chosen next scene with this one as previous, and the state drops to
    // -1.
    if (!FadeOutStep(g_SceneManager.FadeSpeed())) return;
    DDFillSurface(Back(), 0xFF000000);
    g_SceneManager.m_nScene = g_SceneManager.m_nNextScene;
    g_SceneManager.m_nPrevScene = SCENE_READY;
    m_nState = -1;
}

void cReadyScene::MainMenuPhase()
{
    const INPUT_CLASS& input = g_Input.At(0);
    const int rows = cCmd::GetCmdCount(m_CmdList);
    g_Cursor.MoveGrid(&input.m_wDir, g_ReadyMenuPos.x, g_ReadyMenuPos.y, 0, 16, 1, rows);
    PlayCursorSE(&input.m_wDir, 2, 0);
    if (input.m_wButton & BUTTON_DECIDE) {
        const int command = cCmd::GetCmdNum(g_Cursor.m_lpTop->nY, m_CmdList);
        // A list longer than the menu's phases (from a damaged file) has no
        // phase for its extra commands.
        if (IsReadyCommandRefused(command) || command > kLastCommand) {
            PlaySE(SE_REFUSE);
            return;
        }
        PlaySE(SE_DECIDE);
        // Command n opens phase n + 2, so command 7 opens READYPHASE_SAVE (9); the record pushed
        // here is the one ReturnToMainMenu pops.
        m_nState = command + 2;
        g_Cursor.Push(0);
        return;
    }
    if (input.m_wButton & BUTTON_CANCEL) {
        PlaySE(SE_CANCEL);
        // Cancel leaves for the world map, the same as choosing that command.
        m_nState = READYPHASE_WORLDMAP;
        return;
    }
    DrawMenuScreen(1, 1);
    DrawArrow(g_Cursor.m_lpTop->nPixelX, g_Cursor.m_lpTop->nPixelY);
}

void cReadyScene::ReturnToMainMenu()
{
    // Pops the record the main menu pushed when the phase opened and restarts the substate at 0.
    g_Cursor.Pop(1);
    m_nState = READYPHASE_MAIN_MENU;
    m_nSubState = 0;
}

void cReadyScene::LeaveToWorldMap()
{
    m_nSubState = 0;
    m_nState = READYPHASE_FADEOUT;
    // Only the next scene is set here; FadeOut makes the switch once the fade ends.
    g_SceneManager.m_nNextScene = SCENE_WORLDMAP;
}

void cReadyScene::QuitPhase()
{
    const INPUT_CLASS& input = g_Input.At(0);
    CURSOR_MEMORY& cursor = *g_Cursor.m_lpTop;
    if (m_nSubState == 0) {
        // The first frame puts the top record on the box's second row and draws nothing.
        cursor = CURSOR_MEMORY();
        cursor.nY = 1;
        m_nSubState = 1;
        return;
    }
    if (m_nSubState != 1) return;
    g_Cursor.MoveGrid(&input.m_wDir, 240, 224, 0, 16, 1, 2);
    PlayCursorSE(&input.m_wDir, 2, 0);
    if (input.m_wButton & BUTTON_DECIDE) {
        PlaySE(SE_DECIDE);
        // Row 0 fades out to the title; any other row returns to the menu.
        if (g_Cursor.m_lpTop->nY == 0) {
            g_SceneManager.m_nNextScene = SCENE_TITLE;
            m_nState = READYPHASE_FADEOUT;
            m_nSubState = 0;
        } else {
            ReturnToMainMenu();
        }
        return;
    }
    if (input.m_wButton & BUTTON_CANCEL) {
        PlaySE(SE_CANCEL);
        ReturnToMainMenu();
        return;
    }
    DrawMenuScreen(0, 0);
    std::string text;
    FormatString(text, "%s\n%s", g_System.m_Text.At(19).c_str(), g_System.m_Text.At(20).c_str());
    g_Fonts[FONT_TEXT].DrawTextWindowRect(Back(), 240, SCREEN_CENTER, 0, 0, text.c_str(), 16);
    DrawArrow(g_Cursor.m_lpTop->nPixelX, g_Cursor.m_lpTop->nPixelY);
}

void cReadyScene::DrawMenuScreen(int partyGrid, int partyValues)
{
    // The screen is cleared to grey under the scrolling background. partyGrid adds the menu and
    // the roster grid, and partyValues adds the values line.
    DDFillRect(Back(), 0, 0, 640, 480, 0xFF505050);
    m_BackScroll.DrawBack(Back(), &g_Surfaces[IMG_BACK_WORLDMAPMENU], ReadyBackground());
    if (partyGrid) {
        DrawMainMenu();
        DrawPartyGrid(Back(), g_ReadyPartyPos.x, g_ReadyPartyPos.y, 0);
    }
    if (partyValues) DrawPartyValues(Back(), g_ReadyValuesPos.x, g_ReadyValuesPos.y);
}

void cReadyScene::DrawMainMenu() { DrawCmdList(Back(), g_ReadyMenuPos.x, g_ReadyMenuPos.y, m_CmdList, 1, 0, 0); }

void DrawPartyGrid(SD* surface, int x, int y, int mode)
{
    DrawWindowFrame(surface, x, y, 256, 256, &g_Surfaces[IMG_WINDOW], 1, 0xFFFAFAFA);
    // Drawing the grid also reads the S button: with compatibility marks enabled, it toggles
    // whether marks show on any frame that draws the grid.
    if (g_System.m_bShowCompatiMark && (g_Input.At(0).m_wButton & BUTTON_S)) {
        PlaySE(SE_SWITCH);
        g_Party.m_bShowMarks = !g_Party.m_bShowMarks;
    }
    // The surfaces the characters use, four accessory cells among them, are grouped in one batch
    // before any character is drawn.
    DDBatchBegin(1);
    DDAddBatchGroup(&g_Surfaces[IMG_MAPCHARA_ACTED]);
    DDAddBatchGroup(&g_Surfaces[IMG_MAPCHARA]);
    DDAddBatchGroup(&g_Surfaces[IMG_SYMBOL]);
    for (int sy : {16, 96, 97, 98}) DDAddBatchGroupAt(&g_Surfaces[IMG_ACCESSORY], 64, sy);
    for (int i = 0; i < g_Roster.Count(); ++i) {
        const cFriend& entry = g_Roster[(size_t)i];
        if (entry.m_nClass == 0) continue;
        // Eight 32-pixel cells make a row, so index 10 draws at (x + 64, y + 32); free entries
        // leave their cell empty.
        entry.DrawMapChara(surface, x + (i % 8) * 32, y + (i / 8) * 32, mode);
    }
    DDBatchEnd();
}

void DrawReadyIcon(int sx, int x, int y) { DDBlt(Back(), x, y, 16, 16, &g_Surfaces[IMG_ACCESSORY], sx, 0, 1); }

void DrawReadyIconAt(int sx, const CURSOR_MEMORY* cursor)
{
    if (cursor) DrawReadyIcon(sx, cursor->nPixelX, cursor->nPixelY);
}

void DrawPartyValues(SD* surface, int x, int y)
{
    const std::string text = PartyValuesText();
    g_Fonts[FONT_TEXT].DrawTextWindowAuto(surface, x, y, text.c_str());
}
