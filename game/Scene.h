// The base of every game scene. The scene manager drives the current scene
// one frame at a time on the game-loop thread; a scene ends itself by naming
// the next scene and running its fade-out.
#pragma once

enum SCENE_NO {
    SCENE_TITLE = 0,
    SCENE_READY = 1,     // preparation between stages
    SCENE_WORLDMAP = 2,
    SCENE_MAP = 3,       // tactical map
    SCENE_BATTLE = 4,
    SCENE_OPTION = 5,
    SCENE_COUNT = 6,
};

class cScene {
public:
    int m_nState = -1;    // -1 until the set-up has run, then the current phase
    int m_nSubState = 0;  // the phase's own step

    virtual ~cScene() {}
    // One frame: the set-up on the first, then the current phase.
    virtual void Run() {}
    virtual void Init() {}
    virtual void FadeIn() {}
    virtual void FadeOut() {}
};
