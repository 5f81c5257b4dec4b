// The five fonts of the game and the rows they are made from: 0 and 1 small
// (10 pixels), 2 and 3 the text fonts (16 pixels), 4 large; every font draws
// its windows with the recoloured window skin.
#pragma once

#include "game/gfx/Font.h"

const int GAME_FONT_COUNT = 5;
enum { FONT_SMALL = 0, FONT_SMALL_BLUE = 1, FONT_TEXT = 2, FONT_TEXT_BLUE = 3, FONT_LARGE = 4 };

// The face names are empty until start-up puts the system's font in.
extern FONT_ROW g_FontRows[GAME_FONT_COUNT];
extern Font g_Fonts[GAME_FONT_COUNT];

// Every row takes the face of the system settings' font number.
void SetFontFace(const char* face);
