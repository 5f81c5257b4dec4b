/*
 * Brings the music player in line with the music option and acts only when the two differ.
 * Afterwards it clears the manager's last request, so that RequestBgm does not skip the next
 * scene's music.
 */
#include "game/SceneBgm.h"

#include <windows.h>

#include "game/GameGlobals.h"
#include "game/Option.h"
#include "game/SceneManager.h"

void ApplyBgmOption()
{
    const bool running = g_BgmPlay.m_bInit != 0;
    const bool wanted = g_Option.m_bBgm != 0;
    if (running == wanted) return;
    g_BgmPlay.Uninit();
    if (wanted) g_BgmPlay.Init(2, g_SceneBgmOgg, g_SceneBgmMidi, SCENE_BGM_SLOTS, g_SysIni.Midi_DirectMusic);
    g_SceneManager.m_nLastBgm = 0;
    g_SceneManager.m_bLastBgmLoop = 0;
}
