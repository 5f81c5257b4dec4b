// The native build has no display or sounds: the option scene's editing
// rules run alone.
#ifndef _WIN32
#include "game/scenes/option/OptionScene.h"

cOptionScene::~cOptionScene() {}
void cOptionScene::Init() { FillRows(); }
void cOptionScene::FadeIn() {}
void cOptionScene::FadeOut() {}
void cOptionScene::MenuPhase() {}
void cOptionScene::ApplyEdit() {}
void cOptionScene::DrawOptionWindow() {}
void cOptionScene::DrawOptionScreen() {}
#endif
