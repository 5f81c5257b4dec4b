// The game core's global state: the start mode, the display settings, the
// input, the music and sound tables, and the worker threads.
#pragma once

#include "common/BgmPlay.h"
#include "common/Cursor.h"
#include "game/gfx/Input.h"
#include "game/gfx/SoundEffect.h"
#include "model/SystemIni.h"
#include "model/TestPlay.h"

// g_bTestPlayMode (started by the editor for a test play) is the model's.
// "WindowMode" is not 0.
extern int g_bWindowed;
// The colour depth the display runs at.
extern int g_nScreenBpp;
// Set just before the game-loop thread starts; the window placement is
// saved at close only from then on.
extern int g_bGameLoopStarted;

extern cSysIniData g_SysIni;
// Element 0 is the game's input record.
extern VECTOR_CLASS<INPUT_CLASS> g_Input;
extern KEY_CONFIG g_KeyConfig;
// The menus' cursor stack.
extern CURSOR_CLASS g_Cursor;

// The music manager and its slots, one per scene music kind.
const int SCENE_BGM_SLOTS = 5;
extern cBgmPlay g_BgmPlay;
extern BGM_SLOT g_SceneBgmOgg[SCENE_BGM_SLOTS];
extern BGM_SLOT g_SceneBgmMidi[SCENE_BGM_SLOTS];

// The sound table's files: the 18 system sounds, then the database sounds.
const int SYSTEM_SOUND_COUNT = 18;
extern VECTOR_CLASS<SE_INFO> g_SoundNames;

#include "game/gfx/Thread.h"
// The game-loop thread, and the thread of a running map event.
extern THREAD_CLASS g_GameLoopThread;
extern THREAD_CLASS g_EventThread;
