/*
 * Owns one object slot per scene kind. On a switch it deletes the other scenes unless
 * m_bKeepScenes is set, and makes the target through g_SceneFactory if the slot is empty.
 * g_lpMapScene follows the map scene's object from creation to deletion. RequestBgm drops repeats
 * of looping music before calling the request hook, and FPS_RING keeps the frame-time average.
 */
#include "game/SceneManager.h"

#include <new>

#include "common/MesBox.h"
#include "common/Platform.h"
#include "common/Report.h"

cSceneManager g_SceneManager;
cScene* g_lpMapScene = nullptr;
void (*g_lpfnSendBgmRequest)(int kind) = nullptr;
FPS_RING g_FpsRing;

cScene** cSceneManager::SceneSlot(int scene)
{
    switch (scene) {
    case SCENE_TITLE: return &m_lpTitle;
    case SCENE_READY: return &m_lpReady;
    case SCENE_WORLDMAP: return &m_lpWorldMap;
    case SCENE_MAP: return &m_lpMap;
    case SCENE_BATTLE: return &m_lpBattle;
    case SCENE_OPTION: return &m_lpOption;
    default: return nullptr;
    }
}

cScene* cSceneManager::CurrentScene()
{
    cScene** slot = SceneSlot(m_nScene);
    return slot ? *slot : nullptr;
}

void cSceneManager::DeleteScene(cScene** slot)
{
    cScene* scene = *slot;
    if (!scene) return;
    *slot = nullptr;
    // The pointer must not outlive the scene, whoever made it.
    if (g_lpMapScene == scene) g_lpMapScene = nullptr;
    delete scene;
}

void cSceneManager::ChangeScene(int scene)
{
    cScene** target = SceneSlot(scene);
    // The other scenes are deleted before the target is made, so at most one scene object exists
    // while keeping is off.
    if (!m_bKeepScenes) {
        for (int n = 0; n < SCENE_COUNT; ++n)
            if (n != scene) DeleteScene(SceneSlot(n));
    }
    // The one-shot flag is cleared even when the target number is out of range.
    if (m_bRecreate) {
        m_bRecreate = 0;
        if (!target) return;
        DeleteScene(target);
    }
    // An existing object is reused, and its Init does not run again because its m_nState is no
    // longer -1.
    if (!target || *target) return;
    SCENE_FACTORY make = g_SceneFactory[scene];
    if (!make) return;
    try {
        *target = make();
    } catch (const std::bad_alloc&) {
        *target = nullptr;
        OutOfMemoryClose();
        return;
    }
    if (scene == SCENE_MAP) g_lpMapScene = *target;
}

void cSceneManager::DeleteAll()
{
    for (int n = 0; n < SCENE_COUNT; ++n) DeleteScene(SceneSlot(n));
}

void cSceneManager::RequestBgm(int bgm, uint8_t loop, int kind)
{
    // The same looping music is playing already.
    if (bgm != 0 && loop != 0 && bgm == m_nLastBgm && m_bLastBgmLoop) return;
    m_nLastBgm = bgm;
    m_bLastBgmLoop = loop;
    // With no hook installed, the request is still recorded for the repeat check.
    if (g_lpfnSendBgmRequest) g_lpfnSendBgmRequest(kind);
}

void cSceneManager::SwitchAndRun()
{
    try {
        // A const char* thrown while making the scene is reported and closes the window; the frame
        // goes on.
        ChangeScene(m_nScene);
    } catch (const char* text) {
        // A scene whose constructor gave up closes the game.
        ECSP("%s", text);
        PostMainWindowClose();
    }
    // A scene whose object could not be made is not run.
    if (cScene* scene = CurrentScene()) scene->Run();
}

void FPS_RING::Add(int ms)
{
    nTimes[nIndex++] = ms;
    // The average is taken every 16th call: times that sum to 272 give 17.
    if (nIndex < 16) return;
    nIndex = 0;
    long long sum = 0;
    for (int t : nTimes) sum += t;
    nAverage = (int)(sum / 16);
}
