// The game's globals that own system objects.
#include "game/GameGlobals.h"

cBgmPlay g_BgmPlay;
THREAD_CLASS g_GameLoopThread;
THREAD_CLASS g_EventThread;
