#include "game/GameFonts.h"

#include <cstdio>

#include "game/ImageTable.h"

// Fields: face, character width, character height, cell width and height,
// text colour, window skin, frame width and colour, cursor, fast-font flag.
FONT_ROW g_FontRows[GAME_FONT_COUNT] = {
    {"", 0, 10, 10, 10, 0xFFFAFAFA, IMG_WINDOW, 1, 0xFFFAFAFA, IMG_SYMBOL, 0},
    {"", 0, 10, 10, 10, 0xFF5A5AA0, IMG_WINDOW, 1, 0xFFFAFAFA, IMG_SYMBOL, 0},
    {"", 0, 16, 16, 16, 0xFFFAFAFA, IMG_WINDOW, 1, 0xFFFAFAFA, IMG_SYMBOL, 0},
    {"", 0, 16, 16, 16, 0xFF5A5AA0, IMG_WINDOW, 1, 0xFFFAFAFA, IMG_SYMBOL, 0},
    {"", 0, 30, 32, 32, 0xFFFAFAFA, IMG_WINDOW, 1, 0xFFFAFAFA, IMG_SYMBOL, 0},
};

void SetFontFace(const char* face)
{
    for (FONT_ROW& row : g_FontRows) std::snprintf(row.szFaceName, sizeof(row.szFaceName), "%s", face);
}
