// The option scene's set-up, frames, sounds and drawing.
#include <windows.h>

#include "common/MciSound.h"
#include "common/Platform.h"
#include "common/Utility.h"
#include "game/CharaTextures.h"
#include "game/GameFonts.h"
#include "game/GameGlobals.h"
#include "game/GameUtility.h"
#include "game/GameWindow.h"
#include "game/ImageTable.h"
#include "game/Option.h"
#include "game/Party.h"
#include "game/SceneBgm.h"
#include "game/SceneManager.h"
#include "game/gfx/DDLayer.h"
#include "game/scenes/option/OptionScene.h"
#include "model/Globals.h"
#include "model/ProjectPaths.h"
#include "model/System.h"

namespace {

const int kRowX = 64;
const int kValueX = 208;
const int kIconX = 48;
const int kEditIconX = 192;
const int kFirstRowY = 96;
// Row height in pixels: row i sits at kFirstRowY + kRow * i, so the third row (i = 2) is at 96 +
// 32 = 128.
const int kRow = 16;
// The menu phase's step that shows an options file that could not be written.
const int kUnwrittenMessage = 3;

SD* Back() { return &g_BackBufferSD; }
// Null until Init has added the scene surface, or when adding it failed; each drawing method then
// returns without drawing.
SD* WorkSurface() { return g_SceneSurfaces.empty() ? nullptr : &g_SceneSurfaces[0]; }

// sx is the icon's horizontal offset within the accessory image, and each icon is 16 by 16 pixels.
void DrawIcon(int sx, int x, int y) { DDBlt(Back(), x, y, 16, 16, &g_Surfaces[IMG_ACCESSORY], sx, 0, 1); }

}  // namespace

cOptionScene::~cOptionScene() { ReleaseSceneSurfaces(); }

void cOptionScene::Init()
{
    g_SceneManager.RequestBgm(g_System.m_Bgm.At(4), (uint8_t)g_System.m_BgmLoop.At(4), BGM_KIND_OPTION);
    g_Cursor.Clear();
    FillRows();
    g_Party.m_nWinHue = g_System.m_sWinColor;
    g_Party.m_nWinSat = g_System.m_sWinBright;
    g_Party.m_nWinVal = 255;
    ApplyWindowColor(g_Party);
    // Surfaces left from before are released before one 640x480 surface is added; if adding fails,
    // the main window is asked to close instead of drawing.
    ReleaseSceneSurfaces();
    if (!DDAddSurface(g_SceneSurfaces, g_SceneImages, 640, 480, 0, 0, 0, 0))
        PostMainWindowClose();
    else
        DrawOptionWindow();
    // Sub-state 0 makes the first menu frame reset the cursor memory before rows can be chosen.
    m_nSubState = 0;
}

void cOptionScene::DrawOptionWindow()
{
    SD* work = WorkSurface();
    if (!work) return;
    Font& large = g_Fonts[FONT_LARGE];
    Font& text = g_Fonts[FONT_TEXT];
    large.DrawWindow(work, 1, 1, 638, 478);
    const STRING_CLASS& caption = g_System.m_TitleCmd.At(2).m_strName;
    // Shifts the caption 16 pixels left of the screen centre for each counted character, so a
    // 5-character caption starts at x 240.
    large.Printf(work, 320 - 16 * CountMessageChars(caption.c_str()), 32, "%s", caption.c_str());
    for (int i = 0; i < m_nRows; ++i) {
        const int y = kFirstRowY + kRow * i;
        const int command = m_RowCmd[i];
        text.Draw(work, kRowX, y, g_System.m_OptionCmd.At(command).m_strName.c_str());
        if (command == OPTIONCMD_BGM)
            text.Draw(work, kValueX, y, g_Option.m_bBgm ? "ON" : "OFF");
        else if (command == OPTIONCMD_SE)
            text.Printf(work, kValueX, y, "%d", g_Option.m_nSeLevel);
    }
}

void cOptionScene::DrawOptionScreen()
{
    SD* work = WorkSurface();
    if (!work) return;
    // A surface whose contents were lost is redrawn from the current rows and values before it is
    // copied to the back buffer.
    if (work->bContentsLost) {
        DrawOptionWindow();
        work->bContentsLost = 0;
    }
    DDBlt(Back(), 0, 0, 640, 480, work, 0, 0, 0);
}

void cOptionScene::ApplyEdit()
{
    // Only the sound-effect level is applied at once; the music switch waits for ApplyBgmOption in
    // FadeOut.
    if (m_nEditCmd != OPTIONCMD_SE) return;
    const int volume = g_Option.GetVolumeDb();
    for (DS_SOUND& sound : g_SoundTable) DS_SetVolume(&sound, 0, volume, false);
}

void cOptionScene::MenuPhase()
{
    const INPUT_CLASS& input = g_Input.At(0);
    // Sub-state 1 chooses a row, 2 edits that row's value, and kUnwrittenMessage shows the
    // unwritten-file message until it closes.
    switch (m_nSubState) {
    case 0:
        *g_Cursor.m_lpTop = CURSOR_MEMORY();
        m_nSubState = 1;
        return;
    case 1: {
        g_Cursor.MoveGrid(&input.m_wDir, kIconX, kFirstRowY, 0, kRow, 1, m_nRows);
        PlayCursorSE(&input.m_wDir, 2, 0);
        const int row = g_Cursor.m_lpTop->nY;
        if (input.m_wButton & BUTTON_DECIDE) {
            // A cursor row outside the filled rows is treated as the music command.
            const int command = row >= 0 && row < m_nRows ? m_RowCmd[row] : OPTIONCMD_BGM;
            if (command == OPTIONCMD_BACK) {
                Leave(SE_DECIDE);
                return;
            }
            PlaySE(SE_DECIDE);
            // The row cursor is pushed only for a command that has a value; the edit phase reads
            // it back through GetMemory(1) to place its icons.
            if (BeginEdit(command)) {
                g_Cursor.Push(0);
                m_nSubState = 2;
            }
            return;
        }
        if (input.m_wButton & BUTTON_CANCEL) {
            Leave(SE_CANCEL);
            return;
        }
        DrawOptionScreen();
        DrawIcon(64, kIconX, kFirstRowY + kRow * row);
        return;
    }
    case 2: {
        // A changed value is heard and redrawn on the same frame; decide keeps it as it stands.
        if (EditStep(input.m_wDir)) {
            ApplyEdit();
            DrawOptionWindow();
        }
        PlayCursorSE(&input.m_wDir, 2, 0);
        if (input.m_wButton & BUTTON_DECIDE) {
            PlaySE(SE_DECIDE);
            g_Cursor.Pop(1);
            m_nSubState = 1;
            return;
        }
        if (input.m_wButton & BUTTON_CANCEL) {
            PlaySE(SE_CANCEL);
            // Cancel restores the value recorded by BeginEdit and applies it again, so a level
            // tried during editing is not kept.
            CancelEdit();
            ApplyEdit();
            g_Cursor.Pop(1);
            m_nSubState = 1;
            DrawOptionWindow();
            return;
        }
        const CURSOR_MEMORY* rowCursor = g_Cursor.GetMemory(1);
        // Without a kept row cursor, the icons go on the first row.
        const int y = kFirstRowY + kRow * (rowCursor ? rowCursor->nY : 0);
        DrawOptionScreen();
        DrawIcon(80, kIconX, y);
        DrawIcon(64, kEditIconX, y);
        return;
    }
    case kUnwrittenMessage:
        // After the message closes, the scene fades out toward the title that Leave already set.
        if (UnwrittenFileMessageClosed(input.m_wButton)) {
            m_nSubState = 0;
            m_nState = OPTIONPHASE_FADEOUT;
            return;
        }
        DrawOptionScreen();
        DrawUnwrittenFileMessage(Back(), m_MessageText.c_str());
        return;
    default:
        return;
    }
}

void cOptionScene::Leave(int sound)
{
    // The title is set as the next scene before saving, so the saved path and the failed path both
    // end there.
    g_SceneManager.m_nNextScene = SCENE_TITLE;
    m_nSubState = 0;
    if (g_Option.Save(OPTION_FILE_PATH)) {
        PlaySE(sound);
        m_nState = OPTIONPHASE_FADEOUT;
        return;
    }
    // The options hold for the run all the same; the player learns that the
    // next start will not have them before the scene goes.
    m_MessageText = TellUnwrittenFile(OPTION_FILE_PATH);
    m_nSubState = kUnwrittenMessage;
}

void cOptionScene::FadeIn()
{
    // On an 8-bit display, the window picture is redrawn on each fade frame before it is copied.
    if (g_nDisplayBpp == 8) DrawOptionWindow();
    DrawOptionScreen();
    if (FadeInStep(g_SceneManager.FadeSpeed())) m_nState = OPTIONPHASE_MENU;
}

void cOptionScene::FadeOut()
{
    if (!FadeOutStep(g_SceneManager.FadeSpeed())) return;
    // Only once the fade has finished is the screen blacked out, the music switch applied and the
    // scene changed to the one Leave chose.
    DDFillSurface(Back(), 0xFF000000);
    ApplyBgmOption();
    g_Cursor.Clear();
    g_SceneManager.m_nScene = g_SceneManager.m_nNextScene;
    g_SceneManager.m_nPrevScene = SCENE_OPTION;
}
