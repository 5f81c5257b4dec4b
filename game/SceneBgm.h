// What the game window does with a scene's music request: which music slot
// takes which file at which volume, and on which track it plays. The window
// carries the plan out through the music manager.
#pragma once

#include "common/Containers.h"

enum SCENE_BGM_STEP {
    SCENE_BGM_NOTHING = 0,
    SCENE_BGM_STOP = 1,    // stop the music
    SCENE_BGM_PLAY = 2,    // play the slot on the track
    SCENE_BGM_RESUME = 3,  // resume the slot on the track where it was paused
};

struct SCENE_BGM_PLAN {
    int nStep = SCENE_BGM_NOTHING;
    int nTrack = 0;
    int nSlot = 0;
    int nFile = 0;      // BGM entry whose file the slot takes first; 0 keeps the slot's file
    int nVolumeOf = 0;  // BGM entry whose volume it plays at
    int bLoop = 0;
    int bPause = 0;     // a MIDI player this stops pauses, keeping its place
    int bForced = 1;
};

// Where a stage music request comes from.
struct SCENE_BGM_STATE {
    int bEventThread = 0;      // a map event is running
    int nPrevScene = 0;        // the scene manager's previous scene
    int bOwnMidiOnTrack0 = 0;  // the program's own MIDI player plays track 0
    int bStageLoop = 0;        // the map scene's loop flag of the stage music
};

// kind: 0 title, 1 world map, 2 stage, 3 battle, 4 option. systemBgm and
// systemLoop are the system settings' scene music and loop flags, partyBgm
// the party's scene music.
SCENE_BGM_PLAN PlanSceneBgm(int kind, const SCENE_BGM_STATE& state, const VECTOR_CLASS<int>& systemBgm,
                            const VECTOR_CLASS<char>& systemLoop, const VECTOR_CLASS<int>& partyBgm);

// Starts or shuts down the music system to match the player's music option;
// after a change the next scene's music request plays whatever came before.
void ApplyBgmOption();
