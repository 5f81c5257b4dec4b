// The title scene's set-up, frames and drawing.
#include <windows.h>

#include <algorithm>

#include "common/Platform.h"
#include "common/Utility.h"
#include "game/CharaTextures.h"
#include "game/GameFonts.h"
#include "game/GameGlobals.h"
#include "game/GameLoop.h"
#include "game/GameWindow.h"
#include "game/ImageTable.h"
#include "game/Party.h"
#include "game/SaveFile.h"
#include "game/SceneManager.h"
#include "game/ScreenPos.h"
#include "game/gfx/DDLayer.h"
#include "game/scenes/title/TitleScene.h"
#include "model/Globals.h"
#include "model/System.h"

namespace {

// Each command takes one 32-pixel row in the window, and in picture mode also in the strip sheet,
// where the source row is the command's number times 32.
const int kRow = 32;        // a title command's height
const int kListRow = 16;    // a save list line
const int kListLines = SAVE_LIST_LINES;

SD* Back() { return &g_BackBufferSD; }
// This is null until BuildCommandWindow has added the window surface; every drawing method returns
// early while it is missing.
SD* CommandWindow() { return g_SceneSurfaces.empty() ? nullptr : &g_SceneSurfaces[0]; }
const VECTOR_CLASS<cCmd>& TitleList() { return g_System.m_TitleCmd; }
bool PictureMode() { return g_System.m_bGameModeImage != 0; }

}  // namespace

cTitleScene::cTitleScene()
{
    // The phase table maps m_nState to a member; the lambdas capture nothing, so they convert to
    // plain function pointers.
    m_PhaseTable[TITLEPHASE_FADEIN] = [](cTitleScene* scene) { scene->FadeIn(); };
    m_PhaseTable[TITLEPHASE_MENU] = [](cTitleScene* scene) { scene->MenuPhase(); };
    m_PhaseTable[TITLEPHASE_LOAD] = [](cTitleScene* scene) { scene->LoadPhase(); };
    m_PhaseTable[TITLEPHASE_FADEOUT] = [](cTitleScene* scene) { scene->FadeOut(); };
    m_nMenuX = g_TitleMenuPos.x;
    // While the state is -1, Run skips the table and the frame runs no phase.
    m_nState = -1;
}

cTitleScene::~cTitleScene()
{
    for (int slot : g_TitleImageList) DDReleaseSurface(&g_Surfaces[slot]);
    ReleaseSceneSurfaces();
}

void cTitleScene::Run()
{
    BeginFrame(0x33);
    // Any state outside 0 to 3 runs no phase, only BeginFrame.
    if (m_nState >= 0 && m_nState < TITLEPHASE_COUNT) m_PhaseTable[m_nState](this);
}

void cTitleScene::Init()
{
    g_SceneManager.RequestBgm(g_System.m_Bgm.At(0), (uint8_t)g_System.m_BgmLoop.At(0), BGM_KIND_TITLE);
    // A failed picture load asks the main window to close, but Init still goes on.
    if (!DDLoadSurfaceSet(g_Surfaces, g_TitleImageList, 2)) PostMainWindowClose();
    g_Party.m_nWinHue = g_System.m_sWinColor;
    g_Party.m_nWinSat = g_System.m_sWinBright;
    g_Party.m_nWinVal = g_System.m_sWinAlpha;
    ApplyWindowColor(g_Party);
    // In picture mode the menu is centred on x 288; for example, a 192-pixel strip sheet puts it
    // at x 192.
    m_nMenuX = PictureMode() ? 288 - g_Surfaces[IMG_GAMEMODE].nWidth / 2 : g_TitleMenuPos.x;
    BuildCommandWindow();
    m_nSubState = 0;
    g_Cursor.Clear();
    // The cursor reopens on the row of the command chosen last, which MenuPhase stores in the
    // scene manager.
    g_Cursor.m_lpTop->nY = cCmd::GetCursorPos(g_SceneManager.m_nTitleCommand, TitleList());
}

void cTitleScene::BuildCommandWindow()
{
    // Earlier scene surfaces are released before the window is added; CommandWindow reads the
    // window as entry 0 of that list.
    ReleaseSceneSurfaces();
    const int count = cCmd::GetCmdCount(TitleList());
    int widest = 0;
    for (const cCmd& cmd : TitleList())
        if (cmd.m_bEnable) widest = std::max(widest, CountMessageChars(cmd.m_strName.c_str()));
    // In picture mode the width is the strip width plus 32 for the cursor column. Otherwise it is
    // 32 per character of the widest enabled name plus 34, so 6 characters give 226. The height is
    // 32 per command plus 2.
    const int width = PictureMode() ? g_Surfaces[IMG_GAMEMODE].nWidth + 32 : widest * 32 + 34;
    const int height = count * kRow + 2;
    // If the surface cannot be made, the main window is asked to close and nothing is drawn.
    if (!DDAddSurface(g_SceneSurfaces, g_SceneImages, width, height, 1, 0, 0, 0)) {
        PostMainWindowClose();
        return;
    }
    DrawCommandWindow();
}

void cTitleScene::DrawCommandWindow()
{
    SD* window = CommandWindow();
    if (!window) return;
    const int count = cCmd::GetCmdCount(TitleList());
    if (PictureMode()) {
        SD* strips = &g_Surfaces[IMG_GAMEMODE];
        // The window is drawn transparent: filled with the project's
        // transparent colour, the title shows beside the strips, where the
        // cursor stands. A fixed colour showed as a block whenever the
        // project's transparent colour was another.
        const unsigned char* key = g_System.m_byColorKey;
        DDFillRectRGB(window, 0, 0, window->nWidth, window->nHeight, key[0], key[1], key[2]);
        // Row i shows the strip at source row GetCmdNum(i) times 32, placed 32 pixels in to leave
        // room for the cursor.
        for (int i = 0; i < count; ++i)
            DDBlt(window, 32, i * kRow, strips->nWidth, kRow, strips, 0, cCmd::GetCmdNum(i, TitleList()) * kRow, 0);
        return;
    }
    DrawWindowFrame(window, 1, 1, window->nWidth - 2, window->nHeight - 2, &g_Surfaces[IMG_WINDOW], 1, 0xFFFAFAFA);
    for (int i = 0; i < count; ++i) {
        const STRING_CLASS& name = TitleList().At(cCmd::GetCmdNum(i, TitleList())).m_strName;
        // Commands with an empty name leave their row blank.
        if (!name.empty()) g_Fonts[FONT_LARGE].Draw(window, 32, i * kRow, name.c_str());
    }
}

void cTitleScene::DrawTitleScreen()
{
    DDBlt(Back(), 0, 0, 640, 480, &g_Surfaces[IMG_TITLE], 0, 0, 0);
    SD* window = CommandWindow();
    if (!window) return;
    // A surface whose contents were lost is drawn again before use, and then its flag is cleared.
    if (window->bContentsLost) {
        DrawCommandWindow();
        window->bContentsLost = 0;
    }
    DDBlt(Back(), m_nMenuX, g_TitleMenuPos.y, window->nWidth, window->nHeight, window, 0, 0, 1);
}

void cTitleScene::MenuPhase()
{
    const INPUT_CLASS& input = g_Input.At(0);
    const int count = cCmd::GetCmdCount(TitleList());
    // The cursor moves on a grid of one column and count rows, 32 pixels apart, starting at the
    // menu's position.
    g_Cursor.MoveGrid(&input.m_wDir, m_nMenuX, g_TitleMenuPos.y, 0, kRow, 1, count);
    PlayCursorSE(&input.m_wDir, 2, 0);
    // Without decide the frame only draws the title, the window and the 32x32 cursor picture at
    // the cursor's pixel spot.
    if (!(input.m_wButton & BUTTON_DECIDE)) {
        DrawTitleScreen();
        DDBlt(Back(), g_Cursor.m_lpTop->nPixelX, g_Cursor.m_lpTop->nPixelY, 32, 32, &g_Surfaces[IMG_ACCESSORY], 0, 0,
              1);
        return;
    }
    PlaySE(SE_DECIDE);
    // The cursor row becomes a command number through the command list; it is stored so that Init
    // reopens on it.
    const int command = cCmd::GetCmdNum(g_Cursor.m_lpTop->nY, TitleList());
    g_SceneManager.m_nTitleCommand = command;
    switch (command) {
    case TITLECMD_NEW:
        StartNewGame();
        // This follows StartNewGame because the new game resets the party's window colour from the
        // system data.
        ApplyWindowColor(g_Party);
        g_SceneManager.m_nNextScene = SCENE_READY;
        m_nState = TITLEPHASE_FADEOUT;
        return;
    case TITLECMD_CONTINUE:
        // A cursor level is pushed for the save list; cancel in LoadPhase pops it, which returns
        // to the menu row.
        g_Cursor.Push(0);
        m_nState = TITLEPHASE_LOAD;
        m_nSubState = 0;
        return;
    case TITLECMD_OPTION:
        g_SceneManager.m_nNextScene = SCENE_OPTION;
        m_nState = TITLEPHASE_FADEOUT;
        return;
    case TITLECMD_QUIT:
        // Quit only posts the close message; the state stays on the menu.
        PostMainWindowClose();
        return;
    default:
        return;
    }
}

void cTitleScene::LoadPhase()
{
    const INPUT_CLASS& input = g_Input.At(0);
    if (m_nSubState == 0) {
        // Substate 0 runs once per visit. It resets the pushed cursor, reads the save list and
        // places the cursor on the newest save.
        ShowLoadingScreen();
        *g_Cursor.m_lpTop = CURSOR_MEMORY();
        m_nFirstLine = 0;
        RefreshSaveFileList(g_SaveFileInfo);
        const int newest = FindNewestSaveSlot(g_SaveFileInfo);
        g_Cursor.m_lpTop->nY = newest;
        m_nFirstLine = SaveListFirstLine(newest);
        m_nSubState = 1;
    }
    if (m_nSubState != 1) return;
    const int slots = g_SaveFileInfo.Count();
    // At most 20 lines show, or fewer when there are fewer slots.
    m_nVisibleLines = std::min(slots, kListLines);
    g_Cursor.MoveList(&input.m_wDir, 1, &m_nFirstLine, g_TitleLoadPos.y + kListRow, kListRow, g_TitleLoadPos.x,
                      kListLines, slots, 1, nullptr);
    PlayCursorSE(&input.m_wDir, 3, 0);
    if (input.m_wButton & BUTTON_DECIDE) {
        const int slot = g_Cursor.m_lpTop->nY;
        // A slot that cannot be read leaves the running party as it was.
        if (slot < 0 || slot >= slots || !g_SaveFileInfo[(size_t)slot].m_bExists || !LoadGame(slot)) {
            PlaySE(SE_REFUSE);
            return;
        }
        PlaySE(SE_DECIDE);
        // The loaded slot is stored as the party's last save slot.
        g_Party.m_nLastSaveSlot = slot;
        ApplyWindowColor(g_Party);
        g_SceneManager.m_nNextScene = SCENE_READY;
        m_nState = TITLEPHASE_FADEOUT;
        return;
    }
    if (input.m_wButton & BUTTON_CANCEL) {
        PlaySE(SE_CANCEL);
        // Popping the cursor level brings back the menu cursor that was saved when the list
        // opened.
        g_Cursor.Pop(1);
        m_nState = TITLEPHASE_MENU;
        m_nSubState = 0;
        return;
    }
    DrawTitleScreen();
    DrawSaveFileList(Back(), g_TitleLoadPos.x, g_TitleLoadPos.y, g_SaveFileInfo, m_nFirstLine, m_nVisibleLines);
    // The 16x16 arrow comes from x 64 of the accessory sheet.
    DDBlt(Back(), g_Cursor.m_lpTop->nPixelX, g_Cursor.m_lpTop->nPixelY, 16, 16, &g_Surfaces[IMG_ACCESSORY], 64, 0, 1);
}

void cTitleScene::FadeIn()
{
    DrawTitleScreen();
    // Input reaches the menu only after FadeInStep reports that the fade is complete.
    if (FadeInStep(g_SceneManager.FadeSpeed())) m_nState = TITLEPHASE_MENU;
}

void cTitleScene::FadeOut()
{
    DrawTitleScreen();
    if (!FadeOutStep(g_SceneManager.FadeSpeed())) return;
    // Once the fade ends, the back buffer is filled black and the cursor stack is cleared. The
    // scene manager then switches to the chosen next scene, with the title as the previous one.
    DDFillSurface(Back(), 0xFF000000);
    g_Cursor.Clear();
    g_SceneManager.m_nScene = g_SceneManager.m_nNextScene;
    g_SceneManager.m_nPrevScene = SCENE_TITLE;
}
