// The native build has no display: the world map's set-up is its walking
// state alone, and its frames draw nothing.
#ifndef _WIN32
#include "game/scenes/worldmap/WorldMapScene.h"

cWorldMapScene::~cWorldMapScene() {}
void cWorldMapScene::Init() { PlaceParty(); }
void cWorldMapScene::FadeIn() {}
void cWorldMapScene::FadeOut() {}
void cWorldMapScene::MapPhase() {}
void cWorldMapScene::StageEntryPhase() {}
void cWorldMapScene::DrawWorldMap() {}
void cWorldMapScene::DrawWorldMapScreen() {}
#endif
