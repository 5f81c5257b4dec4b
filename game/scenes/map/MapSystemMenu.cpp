// The system menu of the map (F in the friend turn): retry, clear, turn
// skip, the common-variable editor and game end; outside a test play only
// retry and game end.
#include "game/GameUtility.h"
#include "game/Party.h"
#include "game/SceneManager.h"
#include "game/ScreenPos.h"
#include "game/scenes/map/MapPhases.h"
#include "model/Chara.h"
#include "model/PartyVariables.h"
#include "model/TestPlay.h"

namespace {

// Menu rows by index. Outside a test play only the retry row and the game end row stay enabled.
enum { CMD_RETRY = 0, CMD_GAME_END = 4 };
// A command index maps to the phase MAPPHASE_RETRY + command, so this is the highest index that is
// accepted.
const int kLastSystemCommand = MAPPHASE_GAME_END - MAPPHASE_RETRY;
const int kMaxTurn = 999;
const int kValueLimit = 999999;
// The width of this text term sets where the turn skip cursor stands.
const int kTurnPromptTerm = 57;
const int kVariableRowsShown = 20;
const int kVariableListTop = 64;

// The turn skip: the turn at entry, its lower bound and the value restored.
int g_nEntryTurn = 1;
// The common-variable editor: every value at entry, the value edited and
// what it held before.
VECTOR_CLASS<int> g_VariableSnapshot;
// Points into g_Party.m_CommonVal at the row chosen for editing; set when Z is pressed on a row.
int* g_lpEditedValue = nullptr;
int g_nValueBefore = 0;

// Up +1, down -1, left -10, right +10: the first direction held only.
int DirectionStep(unsigned short dir)
{
    // With up and right held, only up counts, giving +1.
    if (dir & DIR_UP) return 1;
    if (dir & DIR_DOWN) return -1;
    if (dir & DIR_LEFT) return -10;
    if (dir & DIR_RIGHT) return 10;
    return 0;
}

// The turn is written into its text variable so that the shown text follows each step.
void SetTurnText(int turn) { FormatString(g_Party.m_TextVal.At(TEXTVAL_TURN), "%d", turn); }

}  // namespace

void cMapScene::SystemMenu()
{
    if (m_nSubState == 0) {
        // The menu is copied afresh from the system's test commands on each entry, so the rows
        // disabled below never persist.
        m_SystemMenu = g_System.m_TestCmd;
        if (!g_bTestPlayMode)
            for (int i = 0; i < m_SystemMenu.Count(); ++i)
                if (i != CMD_RETRY && i != CMD_GAME_END) m_SystemMenu[(size_t)i].m_bEnable = 0;
        m_nSubState = 1;
    }
    INPUT_CLASS& input = MapInput();
    g_Cursor.MoveGrid(&input.m_wDir, g_MapMenuPos.x, g_MapMenuPos.y, 0, 16, 1, cCmd::GetCmdCount(m_SystemMenu));
    PlayMapCursorSE(AXIS_VERTICAL);
    if (MapPressed(BTN_Z)) {
        const int command = cCmd::GetCmdNum(g_Cursor.m_lpTop->nY, m_SystemMenu);
        if (!AcceptMenuCommand(command, kLastSystemCommand)) return;
        // The cursor pushed here is popped when the chosen phase returns to the menu.
        m_nState = MAPPHASE_RETRY + command;
        m_nSubState = 0;
        g_Cursor.Push(0);
        return;
    }
    if (CancelToPhase(*this, MAPPHASE_PLAYER)) return;
    DrawSystemMenuScreen();
}

// Returns -1 while undecided and 0 for the first choice, on which each caller goes ahead. It
// returns 1 for the second choice, which pops the cursor and goes back to the menu. The choice
// texts are firstTerm and firstTerm + 1.
int cMapScene::SystemConfirmation(int firstTerm)
{
    if (m_nSubState == 0) {
        OpenTwoChoice();
        m_nSubState = 2;
    }
    const int choice = TwoChoice(firstTerm, firstTerm + 1);
    if (choice < 0) return -1;
    m_nSubState = 0;
    if (choice == 0) return 0;
    g_Cursor.Pop(1);
    m_nState = MAPPHASE_SYSTEM_MENU;
    return 1;
}

void cMapScene::RetryPhase()
{
    if (SystemConfirmation(53) != 0) return;
    g_Cursor.ClearKeepPos();
    // FadeOut turns a move to SCENE_MAP into a recreated map, which is the retry.
    g_SceneManager.m_nNextScene = SCENE_MAP;
    m_nState = MAPPHASE_FADEOUT;
}

void cMapScene::ClearPhase()
{
    if (SystemConfirmation(55) != 0) return;
    g_Cursor.ClearKeepPos();
    // The confirmation has already reset the sub-state to 0, so the clear starts at its first
    // step.
    m_nState = MAPPHASE_STAGE_CLEAR;
}

void cMapScene::GameEndPhase()
{
    if (SystemConfirmation(58) != 0) return;
    g_SceneManager.m_nNextScene = SCENE_TITLE;
    m_nState = MAPPHASE_FADEOUT;
}

void cMapScene::TurnSkipPhase()
{
    if (m_nSubState == 0) {
        // At the turn cap there is nothing to skip to, so the phase goes straight back to the
        // menu.
        if (m_nTurn >= kMaxTurn) {
            g_Cursor.Pop(1);
            m_nState = MAPPHASE_SYSTEM_MENU;
            return;
        }
        *g_Cursor.m_lpTop = CURSOR_MEMORY();
        g_nEntryTurn = m_nTurn;
        m_nSubState = 1;
    }
    INPUT_CLASS& input = MapInput();
    const int chars = CountMaxLineChars(g_System.m_Text.At(kTurnPromptTerm));
    // The cursor stands past the prompt, 16 pixels per character plus 256; a 10-character prompt
    // gives 416.
    g_Cursor.MoveGrid(&input.m_wDir, 16 * chars + 256, 232, 0, 0, 1, 1);
    PlayMapCursorSE(AXIS_BOTH);
    // The turn can only move forward from the turn at entry: with an entry turn of 5, left stays
    // at 5 and right gives 15, up to 999.
    AddClamp(&m_nTurn, DirectionStep(input.m_wDir), g_nEntryTurn, kMaxTurn);
    SetTurnText(m_nTurn);
    if (MapPressed(BTN_Z) || MapPressed(BTN_X)) {
        PlayMapSE(MapPressed(BTN_Z) ? SE_DECIDE : SE_CANCEL);
        // A cancel restores the turn at entry and its text.
        if (!MapPressed(BTN_Z)) {
            m_nTurn = g_nEntryTurn;
            SetTurnText(m_nTurn);
        }
        g_Cursor.Pop(1);
        m_nState = MAPPHASE_SYSTEM_MENU;
        m_nSubState = 0;
        return;
    }
    DrawTurnSkipScreen();
}

void cMapScene::CommonVariablePhase()
{
    INPUT_CLASS& input = MapInput();
    VECTOR_CLASS<int>& values = g_Party.m_CommonVal;
    if (m_nSubState == 0) {
        g_VariableSnapshot = values;
        *g_Cursor.m_lpTop = CURSOR_MEMORY();
        // The list starts at its top whatever list was shown before.
        m_ListRows.nFirst = 0;
        m_nSubState = 1;
    }
    if (m_nSubState == 2) {
        const CURSOR_MEMORY* row = g_Cursor.m_lpPrev;
        // The edit cursor takes the pixel row of the list cursor beneath it, or 0 if there is
        // none.
        g_Cursor.MoveGrid(&input.m_wDir, g_MapCommonValPos.x + 256, row ? row->nPixelY : 0, 0, 0, 1, 1);
        PlayMapCursorSE(AXIS_BOTH);
        // The edited value steps within -999999 to 999999.
        AddClamp(g_lpEditedValue, DirectionStep(input.m_wDir), -kValueLimit, kValueLimit);
        if (MapPressed(BTN_Z) || MapPressed(BTN_X)) {
            PlayMapSE(MapPressed(BTN_Z) ? SE_DECIDE : SE_CANCEL);
            // A cancel puts back the value that was held before this edit.
            if (!MapPressed(BTN_Z)) *g_lpEditedValue = g_nValueBefore;
            g_Cursor.Pop(1);
            m_nSubState = 1;
            return;
        }
        DrawCommonVariableScreen(1);
        return;
    }
    // Element 0 is never listed, so list row k edits element k + 1; with 5 values there are 4
    // rows, and row 0 edits values[1].
    const int rows = values.Count() - 1;
    m_ListRows.nVisible = rows < kVariableRowsShown ? rows : kVariableRowsShown;
    if (rows > 0) {
        g_Cursor.MoveList(&input.m_wDir, 1, &m_ListRows.nFirst, kVariableListTop, 16, g_MapCommonValPos.x,
                          m_ListRows.nVisible, rows, 1, nullptr);
        PlayMapCursorSE(AXIS_BOTH);
    }
    if (MapPressed(BTN_Z) && rows > 0) {
        PlayMapSE(SE_DECIDE);
        g_lpEditedValue = &values.At(g_Cursor.m_lpTop->nY + 1);
        g_nValueBefore = *g_lpEditedValue;
        g_Cursor.Push(0);
        m_nSubState = 2;
        return;
    }
    if (MapPressed(BTN_X) || MapPressed(BTN_C)) {
        PlayMapSE(SE_CANCEL);
        // X keeps the edits and clamps every party variable. C restores the values from entry, up
        // to the shorter of the two lengths.
        if (MapPressed(BTN_X))
            ClampAllPartyVariables();
        else
            // Element by element: the party variables point into the values.
            for (int i = 0; i < values.Count() && i < g_VariableSnapshot.Count(); ++i)
                values[(size_t)i] = g_VariableSnapshot[(size_t)i];
        g_Cursor.Pop(1);
        m_nState = MAPPHASE_SYSTEM_MENU;
        m_nSubState = 0;
        return;
    }
    DrawCommonVariableScreen(0);
}
