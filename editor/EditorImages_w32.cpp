#include "editor/EditorImages.h"

#include "common/DibSurface.h"
#include "common/MesBox.h"
#include "model/Globals.h"
#include "model/WorldMap.h"

namespace {

// Puts the upper half of a source's columns at x and the lower half beside it.
void CopyHalves(int overview, int x, int w, int h, int source, int sx)
{
    cDibSurface& sheet = g_ImageSurfaces[overview];
    sheet.Blt(x, 0, w, h, &g_ImageSurfaces[source], sx, 0, 0);
    sheet.Blt(x + w, 0, w, h, &g_ImageSurfaces[source], sx, h, 0);
}

void ComposeOverviews()
{
    for (int overview = CHARACTER_OVERVIEW_IMAGE; overview <= EVENT_OVERVIEW_IMAGE; ++overview)
        g_ImageSurfaces[overview].Fill(0);
    // 20 characters of 48 pixels a sheet, 10 to a column.
    for (int k = 0; k < CHARACTER_SHEET_COUNT; ++k)
        CopyHalves(CHARACTER_OVERVIEW_IMAGE, 96 * k, 48, 480, CHARACTER_IMAGE + k, 0);
    // 16 effects of 64 pixels a sheet, 8 to a column.
    for (int k = 0; k < EFFECT_SHEET_COUNT; ++k)
        CopyHalves(EFFECT_OVERVIEW_IMAGE, 128 * k, 64, 512, EFFECT_IMAGE + k, 0);
    // Chips 0-127 on the left, 128-255 on the right.
    CopyHalves(MAPCHIP_OVERVIEW_IMAGE, 0, 256, 512, MAPCHIP_IMAGE, 0);
    // 16 event columns of 32 graphics; the left 32 pixels are the first frame.
    for (int k = 0; k < 16; ++k) CopyHalves(EVENT_OVERVIEW_IMAGE, 64 * k, 32, 512, EVENT_IMAGE, 64 * k);
}

}  // namespace

int LoadEditorImages()
{
    for (int i = 0; i < IMAGE_TABLE_COUNT; ++i) {
        if (i == WORLD_BACK_IMAGE && !SetWorldBackPicture(g_WorldMap.m_BackImage.c_str())) {
            g_ImageSurfaces[i].Release();
            continue;
        }
        if (g_ImageSurfaces[i].LoadPicture(&g_ImageTable[i])) continue;
        if (i == WORLD_BACK_IMAGE) continue;
        ErrorBoxF("%s が読み込めません！", g_ImageTable[i].szFileName);
        return 0;
    }
    ComposeOverviews();
    return 1;
}
