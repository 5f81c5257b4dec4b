// The native build has no display: the map's set-up is its board alone and
// its fades do nothing.
#ifndef _WIN32
#include "game/scenes/MapScene.h"

void cMapScene::Init() { PrepareBoard(); }
void cMapScene::FadeIn() {}
void cMapScene::FadeOut() {}
void ReleaseMapSurfaces() {}

void ReleaseEventPictures()
{
    g_PictureSurfaces.clear();
    g_PictureImages.clear();
}
#endif
