/*
 * Draws the preparation scene's cursors and marks as cells of the accessory image, and wraps the
 * back buffer, the player's input and the party-grid cursor that the phases share. Each mark is a
 * fixed cell: 16-pixel marks from the top row at x 64 and 80, and 32-pixel cursors at (0,0),
 * (0,32) and (32,32).
 */
#include "game/scenes/ready/ReadyMarks.h"

#include "common/Cursor.h"
#include "game/GameFonts.h"
#include "game/GameGlobals.h"
#include "game/GameUtility.h"
#include "game/GameWindow.h"
#include "game/ImageTable.h"
#include "game/Scene.h"
#include "game/ScreenPos.h"
#include "game/gfx/DDLayer.h"
#include "game/gfx/Input.h"
#include "game/gfx/SoundEffect.h"

namespace {

void DrawAccessoryCell(const CURSOR_MEMORY* at, int size, int sx, int sy)
{
    if (!at) return;
    DDBlt(ReadyBackBuffer(), at->nPixelX, at->nPixelY, size, size, &g_Surfaces[IMG_ACCESSORY], sx, sy, 1);
}

}  // namespace

SD* ReadyBackBuffer() { return &g_BackBufferSD; }

const INPUT_CLASS& ReadyInput() { return g_Input.At(0); }

void DrawReadyArrow(const CURSOR_MEMORY* at) { DrawAccessoryCell(at, 16, 64, 0); }
void DrawHeldMark(const CURSOR_MEMORY* at) { DrawAccessoryCell(at, 16, 80, 0); }
void DrawGridCursor(const CURSOR_MEMORY* at) { DrawAccessoryCell(at, 32, 0, 32); }
void DrawHeldGridMark(const CURSOR_MEMORY* at) { DrawAccessoryCell(at, 32, 32, 32); }
void DrawListCursor(const CURSOR_MEMORY* at) { DrawAccessoryCell(at, 32, 0, 0); }

int MoveOverPartyGrid()
{
    const unsigned short* dir = &ReadyInput().m_wDir;
    g_Cursor.MoveGrid(dir, g_ReadyPartyPos.x, g_ReadyPartyPos.y, 32, 32, 8, 8);
    PlayCursorSE(dir, 3, 0);
    // An 8 by 8 grid of 32-pixel cells; GridIndex turns the top cursor record into the roster
    // index.
    return GridIndex(*g_Cursor.m_lpTop);
}

void Refuse() { PlaySE(SE_REFUSE); }

void DrawCentredMessage(const char* text)
{
    g_Fonts[FONT_TEXT].DrawTextWindowRect(ReadyBackBuffer(), SCREEN_CENTER, SCREEN_CENTER, 0, 0, text, 16);
}
