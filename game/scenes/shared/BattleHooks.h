// What the battle rules reach outside themselves: the map board, the game
// window's sounds and the battle screen's background picture. The map scene
// and the battle scene fill these entries when they are built in. The rules
// themselves never hang on an entry: an entry only carries out what the
// board, the display or the sound device does. Without its entry the rules
// run alone, as the tests run them; the Windows build, where every entry has
// a scene to fill it, reports an entry still missing when it is used.
#pragma once

class cBattleScene;
class cChara;

struct cBattleHooks {
    // cMapScene::ClearUnitFromGrid: every occupancy cell of the map that
    // points to the unit becomes empty.
    void (*lpfnClearUnitFromGrid)(cChara* unit);
    // PlaySE: system sound effect n, played by the game window.
    void (*lpfnPlaySE)(int n);
    // cBattleScene::LoadBackground: the battle background of the scene's
    // land into its picture slot.
    void (*lpfnLoadBackground)(cBattleScene* scene);
};

extern cBattleHooks g_BattleHooks;

// The entries.
void RemoveUnitFromMap(cChara* unit);
void PlayBattleSE(int n);
void LoadBattleScreenBackground(cBattleScene* scene);
// 1 when the unit is an ally an event added to the stage that does not join
// the party after it: a fallen one is not kept among the fallen.
int IsLeavingGuest(const cChara* unit);
// The frame rate / 60, by which durations in 1/60 s become frames.
double BattleFrameFactor();
