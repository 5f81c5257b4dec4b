/*
 * Finds each graphic's cell on the editor's sheets from its number and blits it. The Make
 * functions fill a work surface from one sheet row and recolour it, and the DrawColored functions
 * copy frames out of that surface afterwards. A Make call must therefore come first, and its
 * result serves every draw until the next one.
 */
#include "editor/GraphicDraw.h"

#include "common/DibSurface.h"
#include "editor/EditorImages.h"
#include "editor/GraphicCells.h"

void DrawCharaGraphic(cDibSurface* target, int x, int y, int n, int frame)
{
    if (!IsDrawnGraphic(n, CHARA_GRAPHIC_COUNT)) return;
    // Twenty characters per sheet, one 48-pixel row each, with frames side by side: n = 45 and
    // frame 3 read sheet 2 from (144, 240).
    target->Blt(x, y, 48, 48, &g_ImageSurfaces[CHARACTER_IMAGE + n / 20], 48 * frame, (n % 20) * 48, 0);
}

void DrawEffectGraphic(cDibSurface* target, int x, int y, int n, int frame)
{
    if (!IsDrawnGraphic(n, EFFECT_GRAPHIC_COUNT)) return;
    // Sixteen effects per sheet in 64-pixel rows: n = 17 reads sheet 1 at row y 64.
    target->Blt(x, y, 64, 64, &g_ImageSurfaces[EFFECT_IMAGE + n / 16], 64 * frame, (n % 16) * 64, 0);
}

void DrawEventGraphic(cDibSurface* target, int x, int y, int n, int halfSize)
{
    if (!IsDrawnGraphic(n, EVENT_GRAPHIC_COUNT)) return;
    cDibSurface* events = &g_ImageSurfaces[EVENT_IMAGE];
    // One sheet holds columns of 32 graphics, each column 64 pixels wide: n = 70 gives (128, 192).
    const int sx = 64 * (n / 32), sy = 32 * (n % 32);
    if (halfSize)
        target->StretchBlt(x, y, 16, 16, events, sx, sy, 32, 32, 1);
    else
        target->Blt(x, y, 32, 32, events, sx, sy, 0);
}

// With a colour mask only what the mask paints takes the shifted colours of
// the mask; the rest of the band keeps the sheet's own pixels.
void MakeColoredChara(cDibSurface* dest, int n, short hue, short saturation, short value)
{
    if (!IsDrawnGraphic(n, CHARA_GRAPHIC_COUNT)) return;
    cDibSurface& sheet = g_ImageSurfaces[CHARACTER_IMAGE + n / 20];
    cDibSurface& mask = g_ImageSurfaces[CHARACTER_COLOR_IMAGE + n / 20];
    cDibSurface& source = mask.m_hDC ? mask : sheet;
    const int y0 = (n % 20) * 48;
    dest->FillBgr(GetTransparentColor());
    // The sheet row is copied before the recolour, so the recolour written over it leaves the
    // unmasked pixels as the sheet has them.
    if (sheet.m_hDC) dest->Blt(0, 0, sheet.m_nWidth, 48, &sheet, 0, y0, 0);
    RecolorBand(GetSurfacePixels(source), y0, 48, GetSurfacePixels(*dest), hue, saturation, value,
                GetTransparentColor());
}

// No band copy and no mask: the sheet's transparent pixels stay transparent.
void MakeColoredEffect(cDibSurface* dest, int n, short hue, short saturation, short value)
{
    if (!IsDrawnGraphic(n, EFFECT_GRAPHIC_COUNT)) return;
    cDibSurface& sheet = g_ImageSurfaces[EFFECT_IMAGE + n / 16];
    dest->FillBgr(GetTransparentColor());
    RecolorBand(GetSurfacePixels(sheet), (n % 16) * 64, 64, GetSurfacePixels(*dest), hue, saturation, value,
                GetTransparentColor());
}

void DrawColoredChara(cDibSurface* target, int x, int y, int firstFrame, int frames)
{
    target->Blt(x, y, 48 * frames, 48, &g_ImageSurfaces[CHARACTER_WORK_IMAGE], 48 * firstFrame, 0, 0);
}

void DrawColoredEffect(cDibSurface* target, int x, int y, int frame)
{
    target->Blt(x, y, 64, 64, &g_ImageSurfaces[EFFECT_WORK_IMAGE], 64 * frame, 0, 0);
}
