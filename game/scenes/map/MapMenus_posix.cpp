// The native build has no display: the player's phases draw nothing and
// play no cursor sound.
#ifndef _WIN32
#include "game/scenes/map/MapPhases.h"

// Without a display, every player-phase draw and the cursor sound is empty, so the phases' logic
// runs unchanged with nothing shown or heard.
void PlayMapCursorSE(int) {}
void cMapScene::DrawPreStageScreen(int) {}
void cMapScene::DrawCursorScreen(const VECTOR_CLASS<cPoint>*, const CURSOR_MEMORY*) {}
void cMapScene::DrawUnitSkillScreen(int, const VECTOR_CLASS<cPoint>*, int, int) {}
void cMapScene::DrawUnitStockScreen(int) {}
void cMapScene::DrawHealTargetScreen() {}
void cMapScene::DrawTwoChoiceScreen(int, const char*) {}
void cMapScene::DrawMessageScreen(const char*) {}
void cMapScene::DrawRulesScreen() {}
void cMapScene::DrawReachScreen() {}
void cMapScene::DrawUnitCommandScreen() {}
void cMapScene::DrawBattleTargetScreen() {}
// The turn-end pause is empty as well, so nothing waits for the second the window build sleeps.
void cMapScene::ShowTurnEndPause() {}
void cMapScene::DrawMapMenuScreen() {}
void cMapScene::DrawPartyStockScreen(int) {}
void cMapScene::DrawSystemMenuScreen() {}
void cMapScene::DrawTurnSkipScreen() {}
void cMapScene::DrawCommonVariableScreen(int) {}
#endif
