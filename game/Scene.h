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

// Buttons of the menus by their default keys.
enum MENU_BUTTON {
    BUTTON_DECIDE = 0x01,  // Z
    BUTTON_CANCEL = 0x02,  // X
    BUTTON_C = 0x04,
    BUTTON_V = 0x08,
    BUTTON_A = 0x10,
    BUTTON_S = 0x20,
    BUTTON_F = 0x80,
};

// System sound effects the menus play.
enum MENU_SOUND {
    SE_DECIDE = 1,
    SE_CANCEL = 2,
    SE_REFUSE = 3,
    SE_LEAVE_WORLDMAP = 4,
    SE_SWITCH = 5,
    SE_LEARN = 6,
    SE_EQUIP = 7,
    SE_TRADE = 8,  // money paid or received for a skill
    SE_HIRE = 9,
    SE_REVIVE = 10,
    SE_RELEASE = 11,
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

protected:
    // What every frame does before its phase: the input's auto-repeat and
    // one-shot buttons, and on the first frame the set-up. A set-up that
    // throws a text closes the game; the scene still goes on to phase 0.
    void BeginFrame(int oneShotMask);
};
