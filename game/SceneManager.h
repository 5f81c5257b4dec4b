// The scene manager: one object per scene kind, made when its number becomes
// current and deleted when another scene takes over (unless kept), and the
// frame-rate values every scene scales its speeds with.
#pragma once

#include <cstdint>

#include "game/Scene.h"

typedef cScene* (*SCENE_FACTORY)();

class cSceneManager {
public:
    cScene* m_lpTitle = nullptr;
    cScene* m_lpReady = nullptr;
    cScene* m_lpMap = nullptr;
    cScene* m_lpBattle = nullptr;
    cScene* m_lpWorldMap = nullptr;
    cScene* m_lpOption = nullptr;
    int m_nScene = 0;         // the current scene (the game opens on the title)
    int m_nNextScene = 0;     // chosen by the current scene before its fade-out
    int m_nPrevScene = 0;     // current before the last switch
    int m_nTitleCommand = 0;  // the title menu's last command
    int m_bKeepScenes = 0;    // while set, switching deletes no scene
    int m_bRecreate = 0;      // one-shot: the next switch makes its target anew
    double m_dFrameRatio = 0;
    double m_dTimeScale = 0;
    int m_nFrameRate = 0;
    int m_nFadeFrames = 0;
    int m_nLastBgm = 0;       // the last music request
    int m_bLastBgmLoop = 0;

    // One frame; 0 ends the game.
    int Frame();
    // The degrees a fade step moves, so a fade takes m_nFadeFrames frames.
    double FadeSpeed() const { return m_nFrameRate > 0 ? 600 / m_nFrameRate : 10; }
    void ChangeScene(int scene);
    void DeleteAll();
    void RequestBgm(int bgm, uint8_t loop, int kind);

    // The member that holds scene n; null outside 0..5.
    cScene** SceneSlot(int scene);
    // The current scene's object, null while it has none.
    cScene* CurrentScene();
    // The switch and the current scene's frame (Frame's middle steps).
    void SwitchAndRun();

private:
    void DeleteScene(cScene** slot);
};

extern cSceneManager g_SceneManager;
// The map scene while it exists.
extern cScene* g_lpMapScene;

// How each scene kind is made. Scenes not built yet get a stand-in that shows
// the loading picture; tests put their own in.
extern SCENE_FACTORY g_SceneFactory[SCENE_COUNT];

// Where music requests go: the game window plays them on its own thread.
extern void (*g_lpfnSendBgmRequest)(int kind);

// The frame-time average shown beside the frame rate: 16 frame times, the
// average taken each time the ring is full.
struct FPS_RING {
    int nTimes[16] = {};
    int nIndex = 0;
    int nAverage = 0;

    void Add(int ms);
};
extern FPS_RING g_FpsRing;
