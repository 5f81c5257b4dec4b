/*
 * Releases the scene work surfaces through the layer's vector release, then empties both lists.
 */
#include "game/ImageTable.h"

#include <windows.h>

#include "game/gfx/DDLayer.h"

void ReleaseSceneSurfaces()
{
    DDReleaseSurfaceVector(g_SceneSurfaces);
    g_SceneSurfaces.clear();
    g_SceneImages.clear();
}
