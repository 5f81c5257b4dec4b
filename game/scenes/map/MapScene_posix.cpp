// The native build has no display: the map's set-up is its board alone, its
// fades, its frame and the stage-end phases (words and sounds) do nothing,
// and an event page runs to its end at once on the calling thread.
#ifndef _WIN32
#include "game/scenes/map/MapScene.h"

void cMapScene::Init() { PrepareBoard(); }
void cMapScene::FadeIn() {}
void cMapScene::FadeOut() {}
void ReleaseMapSurfaces() {}
void cMapScene::DrawMap(int, int, const VECTOR_CLASS<cPoint>*, int) {}
void cMapScene::StageClearPhase() {}
void cMapScene::GameOverPhase() {}
int cMapScene::ActPlaySound(cMapScene*) { return 1; }

int cMapScene::RunEventPage()
{
    // Frames a page may take before it counts as hanging: natively no input
    // ever ends a wait for a button.
    const int kMaxFrames = 1000000;
    BeginEventPage();
    int index = 0;
    for (int frame = 0; frame < kMaxFrames; ++frame)
        if (StepEvent(&index)) break;
    return 1;
}

void ReleaseEventPictures()
{
    g_PictureSurfaces.clear();
    g_PictureImages.clear();
}
#endif
