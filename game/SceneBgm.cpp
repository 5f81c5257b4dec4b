#include "game/SceneBgm.h"

namespace {

const int kSceneWorldMap = 2;
const int kSceneBattle = 4;

SCENE_BGM_PLAN Stop()
{
    SCENE_BGM_PLAN plan;
    plan.nStep = SCENE_BGM_STOP;
    return plan;
}

SCENE_BGM_PLAN Play(int track, int slot, int file, int volumeOf, int loop, int pause)
{
    SCENE_BGM_PLAN plan;
    plan.nStep = SCENE_BGM_PLAY;
    plan.nTrack = track;
    plan.nSlot = slot;
    plan.nFile = file;
    plan.nVolumeOf = volumeOf;
    plan.bLoop = loop;
    plan.bPause = pause;
    return plan;
}

}  // namespace

SCENE_BGM_PLAN PlanSceneBgm(int kind, const SCENE_BGM_STATE& state, const VECTOR_CLASS<int>& systemBgm,
                            const VECTOR_CLASS<char>& systemLoop, const VECTOR_CLASS<int>& partyBgm)
{
    switch (kind) {
    case 0:
    case 4: {
        const int bgm = systemBgm.At(kind);
        if (bgm == 0) return Stop();
        return Play(0, kind, bgm, bgm, systemLoop.At(kind), 0);
    }
    case 1:
    case 3: {
        // Party music at the volume of the system's music of the kind; the
        // battle plays beside the stage music, on the second track.
        const int bgm = partyBgm.At(kind);
        if (bgm == 0) return Stop();
        return Play(kind == 3 ? 1 : 0, kind, bgm, systemBgm.At(kind), systemLoop.At(kind), 0);
    }
    case 2: {
        const bool fresh = state.bEventThread || state.nPrevScene == kSceneWorldMap;
        if (!fresh && state.nPrevScene != kSceneBattle) return SCENE_BGM_PLAN();
        const int bgm = partyBgm.At(2);
        if (bgm == 0) return Stop();
        if (fresh) return Play(0, 2, bgm, systemBgm.At(2), state.bStageLoop, 1);
        // Back from a battle: the stage music goes on where it paused. The
        // program's own MIDI player cannot resume and starts it again.
        SCENE_BGM_PLAN plan = Play(0, 2, 0, systemBgm.At(2), state.bStageLoop, 1);
        if (!state.bOwnMidiOnTrack0) plan.nStep = SCENE_BGM_RESUME;
        return plan;
    }
    default: return SCENE_BGM_PLAN();
    }
}
