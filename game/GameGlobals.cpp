#include "game/GameGlobals.h"

int g_bWindowed = 0;
int g_nScreenBpp = 0;
int g_bGameLoopStarted = 0;

cSysIniData g_SysIni = {};
VECTOR_CLASS<INPUT_CLASS> g_Input(1);
KEY_CONFIG g_KeyConfig = {};
CURSOR_CLASS g_Cursor;

BGM_SLOT g_SceneBgmOgg[SCENE_BGM_SLOTS] = {
    {"bgm\\Title.ogg", 100}, {"bgm\\WorldMap.ogg", 100}, {"bgm\\Stage.ogg", 100},
    {"bgm\\Battle.ogg", 100}, {"bgm\\Option.ogg", 100},
};
BGM_SLOT g_SceneBgmMidi[SCENE_BGM_SLOTS] = {
    {"bgm\\Title.mid", 100}, {"bgm\\WorldMap.mid", 100}, {"bgm\\Stage.mid", 100},
    {"bgm\\Battle.mid", 100}, {"bgm\\Option.mid", 100},
};

VECTOR_CLASS<SE_INFO> g_SoundNames;

// Natively no thread runs; the event thread's request list is still where
// the event actions post to.
THREAD_CLASS g_GameLoopThread;
THREAD_CLASS g_EventThread;
