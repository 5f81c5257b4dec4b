// The game's globals that own system objects.
#include "game/GameGlobals.h"

cBgmPlay g_BgmPlay;

#include "game/GameFonts.h"

Font g_Fonts[GAME_FONT_COUNT];
