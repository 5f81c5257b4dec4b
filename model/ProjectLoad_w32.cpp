/*
 * Loads the editor's pictures into g_ImageSurfaces in g_ImageTable order, then builds surfaces 32
 * to 35 by setting the upper and lower halves of other surfaces side by side. LoadDatabase runs
 * LoadEditorImages after the project files when the editor passes it, so the world map's back
 * image name is already read here.
 */
#include "model/ProjectLoad.h"

#ifndef QV_GAME
#include "common/DibSurface.h"
#include "common/MesBox.h"
#include "common/Picture.h"
#include "model/Globals.h"
#include "model/WorldMap.h"

cDibSurface g_ImageSurfaces[IMAGE_SURFACE_COUNT];

namespace {

const int WORLD_BACK_IMAGE = 19;

// Puts the upper half of a source's columns at x and the lower half beside it.
void CopyHalves(cDibSurface* sheet, int x, int w, int h, cDibSurface* src, int sx)
{
    sheet->Blt(x, 0, w, h, src, sx, 0, 0);
    sheet->Blt(x + w, 0, w, h, src, sx, h, 0);
}

void ComposeSheets()
{
    cDibSurface* s = g_ImageSurfaces;
    s[32].Fill(0);
    // Each of surfaces 2 to 9 takes 96 columns: for k = 3, the upper 480 rows of surface 5 go to x
    // 288 and its lower 480 rows to x 336.
    for (int k = 0; k < 8; ++k) CopyHalves(&s[32], 96 * k, 48, 480, &s[2 + k], 0);
    s[33].Fill(0);
    for (int k = 0; k < 8; ++k) CopyHalves(&s[33], 128 * k, 64, 512, &s[23 + k], 0);
    s[34].Fill(0);
    CopyHalves(&s[34], 0, 256, 512, &s[0], 0);
    s[35].Fill(0);
    for (int k = 0; k < 16; ++k) CopyHalves(&s[35], 64 * k, 32, 512, &s[18], 64 * k);
}

}  // namespace

int LoadEditorImages()
{
    for (int i = 0; i < IMAGE_SURFACE_COUNT; ++i) {
        // The world back picture comes from the world map's setting; when that fails, the surface
        // is emptied and no message is shown.
        if (i == WORLD_BACK_IMAGE && !SetWorldBackPicture(g_WorldMap.m_BackImage.c_str())) {
            g_ImageSurfaces[i].Release();
            continue;
        }
        if (g_ImageSurfaces[i].LoadPicture(&g_ImageTable[i])) continue;
        // A failed table load of the world back image does not stop the load either; any other
        // failure returns before ComposeSheets runs.
        if (i == WORLD_BACK_IMAGE) continue;
        ErrorBoxF("%s が読み込めません！", g_ImageTable[i].szFileName);
        return 0;
    }
    ComposeSheets();
    return 1;
}
#endif
