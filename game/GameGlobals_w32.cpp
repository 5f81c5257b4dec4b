// The game's globals that own system objects.
#include "game/GameGlobals.h"

cBgmPlay g_BgmPlay;
THREAD_CLASS g_GameLoopThread;
THREAD_CLASS g_EventThread;

#include "game/GameFonts.h"

Font g_Fonts[GAME_FONT_COUNT];
