// What the battle rules reach outside themselves: the map board, the game
// window's sounds, the battle screen's background picture and the frame
// rate. The map scene and the battle scene fill these entries when they are
// built in; an entry left null does nothing (the frame factor is then 1), so
// the rules run alone, as the tests run them.
#pragma once

class cBattleScene;
class cChara;

struct cBattleHooks {
    // cMapScene::ClearUnitFromGrid: every occupancy cell of the map that
    // points to the unit becomes empty.
    void (*lpfnClearUnitFromGrid)(cChara* unit);
    // 1 when the unit is an ally an event added to the stage that does not
    // join the party after it (a fallen one is not kept among the fallen).
    int (*lpfnIsLeavingGuest)(const cChara* unit);
    // PlaySE: system sound effect n, played by the game window.
    void (*lpfnPlaySE)(int n);
    // cBattleScene::LoadBackground: the battle background of the scene's
    // land into its picture slot.
    void (*lpfnLoadBackground)(cBattleScene* scene);
    // The frame rate / 60, by which durations in 1/60 s become frames.
    double (*lpfnFrameFactor)();
};

extern cBattleHooks g_BattleHooks;

// The entries, each doing nothing while it is null.
void RemoveUnitFromMap(cChara* unit);
int IsLeavingGuest(const cChara* unit);
void PlayBattleSE(int n);
double BattleFrameFactor();
