// Recolouring a picture by hue, saturation and value on the processor, and
// the two distortion blits, whose many small pieces go to the card in one
// batch.
#include "game/gfx/DDContext.h"

#include <vector>

#include "game/gfx/DistortBlit.h"
#include "game/gfx/PixelWork.h"

namespace {

// Both in-place modes lock only lpDst and recolour it through one view used as source and target,
// so their callers pass the same SD twice. Any of these cases returns without touching pixels: no
// drawing context, a null surface, or a display depth other than 16 or 32.
void Recolour(SD* lpDst, SD* lpSrc, int x, int y, int w, int h, const HSV_SHIFT& shift, RECOLOUR_MODE mode)
{
    if (!lpDTCon || !lpDst || !lpSrc) return;
    if (g_nDisplayBpp != 16 && g_nDisplayBpp != 32) return;
    if (mode != RECOLOUR_COPY) {
        SURFACE_LOCK lock;
        if (!lock.Lock(lpDst, g_nDisplayBpp)) return;
        const PIXEL_VIEW view = DDLockView(lock);
        RecolourRect(view, view, x, y, w, h, shift, mode);
        return;
    }
    // The destination is locked first; the source is released first.
    SURFACE_LOCK dst, src;
    // The source is locked only when the destination lock succeeds. If the source lock then fails,
    // the destination is still unlocked on return by its destructor.
    if (!dst.Lock(lpDst, g_nDisplayBpp) || !src.Lock(lpSrc, g_nDisplayBpp)) return;
    RecolourRect(DDLockView(dst), DDLockView(src), x, y, w, h, shift, mode);
}

// Every piece goes into one unsorted batch, so the card gets a single draw. The result is
// DDBatchEnd's.
long DrawPieces(SD* lpDst, SD* lpSrc, const std::vector<BLIT_PIECE>& pieces, int flags)
{
    DDBatchBegin(0);
    for (const BLIT_PIECE& p : pieces) DDBlt(lpDst, p.x, p.y, p.w, p.h, lpSrc, p.sx, p.sy, flags);
    return DDBatchEnd();
}

}  // namespace

void DDShiftHSV(SD* lpSD, int x, int y, int w, int h, short hue, short sat, short val)
{
    Recolour(lpSD, lpSD, x, y, w, h, {hue, sat, val, 255}, RECOLOUR_SHIFT);
}

void DDAdjustHSV(SD* lpSD, int x, int y, int w, int h, short hue, short sat, short val, unsigned char alpha)
{
    Recolour(lpSD, lpSD, x, y, w, h, {hue, sat, val, alpha}, RECOLOUR_ADJUST);
}

void DDAdjustHSVCopy(SD* lpDst, int x, int y, int w, int h, SD* lpSrc, short hue, short sat, short val,
                     unsigned char alpha)
{
    Recolour(lpDst, lpSrc, x, y, w, h, {hue, sat, val, alpha}, RECOLOUR_COPY);
}

long DDBltWave(SD* lpDst, int x, int y, int w, int h, int waves, double amplitude, int phase, int strip, SD* lpSrc,
               int sx, int sy, int flags, int columns)
{
    // A strip width of zero or less draws nothing and returns 0 before any pieces are made.
    if (strip <= 0) return 0;
    return DrawPieces(lpDst, lpSrc, WavePieces(x, y, w, h, waves, amplitude, phase, strip, sx, sy, columns), flags);
}

long DDBltStripe(SD* lpDst, int x, int y, int w, int h, int strip, int offset, SD* lpSrc, int sx, int sy, int flags,
                 int columns)
{
    // Only a strip of exactly 0 takes the plain blit, whose result is returned as it is. A
    // negative strip still goes to StripePieces, unlike in DDBltWave.
    if (strip == 0) return DDBlt(lpDst, x, y, w, h, lpSrc, sx, sy, flags);
    return DrawPieces(lpDst, lpSrc, StripePieces(x, y, w, h, strip, offset, sx, sy, columns), flags);
}
