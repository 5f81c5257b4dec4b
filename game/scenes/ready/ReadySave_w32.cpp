// The preparation scene's save phase: a slot list, a confirmation, and the
// game written to the slot.
#include <windows.h>
// The common dialogs' name for their save dialog would hide the slot's
// file name.
#undef GetSaveFileName

#include <algorithm>
#include <string>

#include "common/Cursor.h"
#include "common/Platform.h"
#include "game/GameFonts.h"
#include "game/GameGlobals.h"
#include "game/GameLoop.h"
#include "game/GameUtility.h"
#include "game/GameWindow.h"
#include "game/Party.h"
#include "game/SaveFile.h"
#include "game/ScreenPos.h"
#include "game/gfx/DDLayer.h"
#include "game/gfx/SoundEffect.h"
#include "game/scenes/ready/ReadyScene.h"
#include "model/System.h"

namespace {

// The save phase's substates, kept in m_nSubState, which starts at 0 when the phase opens.
enum { SAVE_START, SAVE_LIST, SAVE_CONFIRM, SAVE_FAILED };
const int kSavedSound = 12;
const int kListX = g_ReadySavePos.x;
const int kListY = g_ReadySavePos.y;

SD* Back() { return &g_BackBufferSD; }

}  // namespace

void cReadyScene::SavePhase()
{
    const INPUT_CLASS& input = g_Input.At(0);
    switch (m_nSubState) {
    case SAVE_START: {
        ShowLoadingScreen();
        // The slot comes from a save file: a number outside the slots
        // starts the list on the first.
        int& last = g_Party.m_nLastSaveSlot;
        if (last < 0 || last >= SAVE_SLOT_COUNT) last = 0;
        *g_Cursor.m_lpTop = CURSOR_MEMORY();
        // The top cursor record is reset and put on the remembered slot's row.
        g_Cursor.m_lpTop->nY = last;
        m_nSubState = SAVE_LIST;
        RefreshSaveFileList(g_SaveFileInfo);
        // At most 20 rows show at once, and the list starts scrolled so that the remembered slot
        // is the first visible row.
        m_nVisibleRows = std::min(SAVE_SLOT_COUNT, 20);
        m_nFirstRow = last;
        return;
    }
    case SAVE_LIST:
        g_Cursor.MoveList(&input.m_wDir, 1, &m_nFirstRow, kListY + 16, 16, kListX, m_nVisibleRows, SAVE_SLOT_COUNT, 1,
                          nullptr);
        PlayCursorSE(&input.m_wDir, 3, 0);
        if (input.m_wButton & BUTTON_DECIDE) {
            PlaySE(SE_DECIDE);
            // A new cursor record opens for the yes/no box on its second row, while the list row
            // stays one record below for the confirmation to read.
            g_Cursor.Push(0);
            g_Cursor.m_lpTop->nY = 1;
            m_nSubState = SAVE_CONFIRM;
            return;
        }
        if (input.m_wButton & BUTTON_CANCEL) {
            PlaySE(SE_CANCEL);
            ReturnToMainMenu();
            return;
        }
        DrawMenuScreen(0, 1);
        DrawSaveFileList(Back(), kListX, kListY, g_SaveFileInfo, m_nFirstRow, m_nVisibleRows);
        DrawReadyIconAt(64, g_Cursor.m_lpTop);
        return;
    case SAVE_CONFIRM: {
        g_Cursor.MoveGrid(&input.m_wDir, 272, 400, 0, 16, 1, 2);
        PlayCursorSE(&input.m_wDir, 2, 0);
        // The list row under the confirmation record names the slot; without that record, Decide
        // falls through to the ordinary close below.
        const CURSOR_MEMORY* slotRow = g_Cursor.GetMemory(1);
        if ((input.m_wButton & BUTTON_DECIDE) && g_Cursor.m_lpTop->nY == 0 && slotRow) {
            const int slot = slotRow->nY;
            const int before = g_Party.m_nLastSaveSlot;
            // The slot is set before SaveGame runs and is put back if nothing was written.
            g_Party.m_nLastSaveSlot = slot;
            // The confirmation record closes before saving, so both success and failure return to
            // the list cursor.
            g_Cursor.Pop(1);
            m_nSubState = SAVE_LIST;
            if (SaveGame(slot)) {
                PlaySE(kSavedSound);
                return;
            }
            // Nothing was saved: the party keeps the slot it was saved to.
            g_Party.m_nLastSaveSlot = before;
            char path[MAX_PATH];
            GetSaveFileName(path, slot);
            // The text names the slot's file path and is kept in m_MessageText for SAVE_FAILED to
            // draw on each frame.
            m_MessageText = TellUnwrittenFile(path).c_str();
            m_nSubState = SAVE_FAILED;
            return;
        }
        // Decide on the second row and Cancel both just close the box.
        if (input.m_wButton & (BUTTON_DECIDE | BUTTON_CANCEL)) {
            PlaySE((input.m_wButton & BUTTON_DECIDE) ? SE_DECIDE : SE_CANCEL);
            g_Cursor.Pop(1);
            m_nSubState = SAVE_LIST;
            return;
        }
        DrawMenuScreen(0, 1);
        DrawSaveFileList(Back(), kListX, kListY, g_SaveFileInfo, m_nFirstRow, m_nVisibleRows);
        std::string text;
        FormatString(text, "%s\n%s", g_System.m_Text.At(17).c_str(), g_System.m_Text.At(18).c_str());
        g_Fonts[FONT_TEXT].DrawTextWindowRect(Back(), 272, 400, 0, 0, text.c_str(), 16);
        // The held mark stays on the chosen slot row while the arrow moves over the box.
        DrawReadyIconAt(80, slotRow);
        DrawReadyIconAt(64, g_Cursor.m_lpTop);
        return;
    }
    case SAVE_FAILED:
        // The failure message stays until its own close check passes, and then the list comes
        // back.
        if (UnwrittenFileMessageClosed(input.m_wButton)) {
            m_nSubState = SAVE_LIST;
            return;
        }
        DrawMenuScreen(0, 1);
        DrawUnwrittenFileMessage(Back(), m_MessageText.c_str());
        return;
    default: return;
    }
}
