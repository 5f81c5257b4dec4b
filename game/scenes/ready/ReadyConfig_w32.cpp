// The preparation scene's configuration phase and its window.
#include <windows.h>

#include <algorithm>
#include <string>

#include "common/Cursor.h"
#include "common/Utility.h"
#include "game/CharaTextures.h"
#include "game/GameFonts.h"
#include "game/GameGlobals.h"
#include "game/GameUtility.h"
#include "game/GameWindow.h"
#include "game/Party.h"
#include "game/gfx/DDLayer.h"
#include "game/gfx/SoundEffect.h"
#include "game/scenes/ready/ReadyConfig.h"
#include "game/scenes/ready/ReadyScene.h"
#include "model/Database.h"
#include "model/Globals.h"
#include "model/PartyVariables.h"
#include "model/PtVal.h"
#include "model/System.h"

namespace {

// Sub-state values kept in m_nSubState. CONFIG_START only resets the cursor and then runs
// CONFIG_MENU in the same frame.
enum { CONFIG_START = 0, CONFIG_MENU = 1, CONFIG_EDIT = 3 };
const int kMenuY = 320;

SD* Back() { return &g_BackBufferSD; }

const VECTOR_CLASS<cCmd>& ConfigMenu() { return g_System.m_ConfigCmd; }

// Counts the decimal digits of the magnitude; e.g. -255 gives 3 and 0 gives 1. The value is
// widened to long long before negating, so the most negative int still has a positive magnitude.
int Digits(int n)
{
    int digits = 1;
    for (long long v = n < 0 ? -(long long)n : n; v >= 10; v /= 10) ++digits;
    return digits;
}

// The difficulty is read through GetDifficulty. Other items read their party field, and an item
// with no value shows 0.
int ItemValue(int item)
{
    if (item == CONFIG_DIFFICULTY) return GetDifficulty();
    const CONFIG_VALUE value = ConfigValueOf(item, g_Party);
    return value.lpValue ? *value.lpValue : 0;
}

}  // namespace

void DrawConfigWindow(SD* surface, int x, int y)
{
    const VECTOR_CLASS<cCmd>& menu = ConfigMenu();
    int w = cCmd::GetMaxWidth(menu, 16);
    // Only the rows before CONFIG_BACK carry values, and a menu with fewer commands bounds both
    // loops.
    const int items = std::min(menu.Count(), (int)CONFIG_BACK);
    for (int i = 0; i < items; ++i) {
        if (!menu[i].m_bEnable) continue;
        const int chars = CountMessageChars(menu[i].m_strName.c_str());
        // The value is printed (chars + 1) cells in, after a space. A signed value such as -255
        // needs 4 more cells, so chars + 6. The hue never goes past 359, so chars + 5. The
        // difficulty reserves exactly its upper bound's digits; e.g. a 4-character name with an
        // upper bound of 99 gives 5*16 + 32 + 16 = 128.
        int width = (chars + 6) * 16;
        if (i == CONFIG_DIFFICULTY) {
            const int upper = g_Database.m_PtValList.At(g_System.m_nDifficultyVal).m_nMax;
            width = (chars + 1) * 16 + Digits(upper) * 16 + 16;
        } else if (i == CONFIG_HUE) {
            width = (chars + 5) * 16;
        }
        w = std::max(w, width);
    }
    // The height counts only the rows GetCmdCount reports, 16 px each.
    g_Fonts[FONT_TEXT].DrawWindow(surface, x, y, w, cCmd::GetCmdCount(menu) * 16);
    DrawCmdList(surface, x, y, menu, 0, 0, 0);
    for (int i = 0; i < items; ++i) {
        if (!menu[i].m_bEnable) continue;
        const int chars = CountMessageChars(menu[i].m_strName.c_str());
        // The y offset is the item's displayed row from GetCursorPos, not its index, so it lines
        // up with the command list drawn above.
        g_Fonts[FONT_TEXT].Printf(surface, x + (chars + 1) * 16, y + cCmd::GetCursorPos(i, menu) * 16, " %d",
                                  ItemValue(i));
    }
}

void cReadyScene::ConfigPhase()
{
    const INPUT_CLASS& input = g_Input.At(0);
    const VECTOR_CLASS<cCmd>& menu = ConfigMenu();
    const int rows = cCmd::GetCmdCount(menu);
    const int x = GetCmdListLeft(320, menu);
    CONFIG_STATE& state = g_ConfigState;
    if (m_nSubState == CONFIG_START) {
        *g_Cursor.m_lpTop = CURSOR_MEMORY();
        m_nSubState = CONFIG_MENU;
    }
    if (m_nSubState == CONFIG_MENU) {
        g_Cursor.MoveGrid(&input.m_wDir, x, kMenuY, 0, 16, 1, rows);
        PlayCursorSE(&input.m_wDir, 2, 0);
        if (input.m_wButton & BUTTON_DECIDE) {
            // The cursor row is turned back into a command number, and that number is compared
            // against the CONFIG_ITEM values.
            const int item = cCmd::GetCmdNum(g_Cursor.m_lpTop->nY, menu);
            if (item == CONFIG_BACK) {
                PlaySE(SE_DECIDE);
                ReturnToMainMenu();
                return;
            }
            const CONFIG_VALUE value = ConfigValueOf(item, g_Party);
            if (!value.lpValue) {
                PlaySE(SE_REFUSE);
                return;
            }
            PlaySE(SE_DECIDE);
            state.nItem = item;
            state.value = value;
            // nBefore is saved here so that a cancel in CONFIG_EDIT can write it back.
            state.nBefore = *value.lpValue;
            // The menu's record stays one level down, so it can still be read with GetMemory(1)
            // while the value is edited.
            g_Cursor.Push(0);
            m_nSubState = CONFIG_EDIT;
            return;
        }
        if (input.m_wButton & BUTTON_CANCEL) {
            PlaySE(SE_CANCEL);
            ReturnToMainMenu();
            return;
        }
        DrawMenuScreen(0, 0);
        DrawConfigWindow(Back(), x, kMenuY);
        DrawReadyIconAt(64, g_Cursor.m_lpTop);
        return;
    }
    if (m_nSubState != CONFIG_EDIT) return;
    // The party field changes directly, every frame a direction is held.
    const bool moved = StepConfigValue(state.value, input.m_wDir);
    // Only the rows the configuration window shows need the new colour now.
    if (moved && state.nItem != CONFIG_DIFFICULTY) RecolorWindowImage(g_Party, rows * 16);
    PlayCursorSE(&input.m_wDir, 3, 0);
    // Confirm and cancel both end the edit. A cancel first restores nBefore, and in both cases
    // ApplyWindowColor applies the final value before the cursor returns to the menu.
    if (input.m_wButton & (BUTTON_DECIDE | BUTTON_CANCEL)) {
        if (input.m_wButton & BUTTON_DECIDE) {
            PlaySE(SE_DECIDE);
        } else {
            PlaySE(SE_CANCEL);
            *state.value.lpValue = state.nBefore;
        }
        ApplyWindowColor(g_Party);
        g_Cursor.Pop(1);
        m_nSubState = CONFIG_MENU;
        return;
    }
    DrawMenuScreen(0, 0);
    DrawConfigWindow(Back(), x, kMenuY);
    // The menu record is under the edit record. The second icon goes just past the item's name,
    // where its value is printed.
    const CURSOR_MEMORY* item = g_Cursor.GetMemory(1);
    DrawReadyIconAt(80, item);
    if (item) {
        const int chars = CountMessageCharsStr(menu.At(state.nItem).m_strName);
        DrawReadyIcon(64, item->nPixelX + (chars + 1) * 16, item->nPixelY);
    }
}
