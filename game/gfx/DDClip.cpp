#include "game/gfx/DDClip.h"

namespace {

// One axis of a same-size blit: the source is cut to itself, then the copy to
// both edges of the destination, the destination moving only at its start.
bool ClipSameSizeAxis(int* x, int* w, int* sx, int* sw, int dstSize, int srcSize)
{
    int left = *sx, right = *sx + *sw;
    if (left < 0) left = 0;
    if (right > srcSize) right = srcSize;
    if (*x < 0) {
        left -= *x;
        *x = 0;
    }
    if (right - left > dstSize - *x) right = left + (dstSize - *x);
    *sx = left;
    *w = *sw = right - left;
    return *w > 0;
}

// One axis of a scaled blit.
bool ClipScaledAxis(int* x, int* w, int* sx, int* sw, int dstSize, int srcSize, bool direct3D)
{
    const bool mirrored = direct3D && *sw < 0;
    const int left = mirrored ? *sx + *sw : *sx, right = mirrored ? *sx : *sx + *sw;
    const int whole = right - left;
    if (whole <= 0) return false;
    const int keptLeft = left < 0 ? 0 : left, keptRight = right > srcSize ? srcSize : right;
    if (keptRight <= keptLeft) return false;
    const double kept = (double)(keptRight - keptLeft) / whole;
    *sx = mirrored ? keptRight : keptLeft;
    *sw = mirrored ? -(keptRight - keptLeft) : keptRight - keptLeft;
    *w = (int)(*w * kept);
    if (!direct3D) {
        // The blitter does not clip: the destination is cut, and the source
        // by the same proportion. A width scaled to nothing, or wholly left
        // of the edge, leaves nothing to cut the source by.
        if (*w <= 0) return false;
        if (*x < 0) {
            if (*x <= -*w) return false;
            const int hidden = -*x;
            const int cut = (int)((double)hidden * *sw / *w);
            *sx += cut;
            *sw -= cut;
            *w -= hidden;
            *x = 0;
        }
        if (*x >= dstSize) return false;
        if (*w > dstSize - *x) {
            const int over = *x + *w - dstSize;
            *sw -= (int)((double)over * *sw / *w);
            *w -= over;
        }
    }
    return *w > 0 && *sw != 0;
}

}  // namespace

bool ClipBlitRect(BLIT_RECT* r, int dstWidth, int dstHeight, int srcWidth, int srcHeight, int direct3D)
{
    if (r->w <= 0 || r->h <= 0 || r->sw == 0 || r->sh == 0) return false;
    if (r->sw == r->w && r->sh == r->h)
        return ClipSameSizeAxis(&r->x, &r->w, &r->sx, &r->sw, dstWidth, srcWidth) &&
               ClipSameSizeAxis(&r->y, &r->h, &r->sy, &r->sh, dstHeight, srcHeight);
    return ClipScaledAxis(&r->x, &r->w, &r->sx, &r->sw, dstWidth, srcWidth, direct3D != 0) &&
           ClipScaledAxis(&r->y, &r->h, &r->sy, &r->sh, dstHeight, srcHeight, direct3D != 0);
}

bool DDClipBlt(SD* lpDst, int* x, int* y, int* w, int* h, SD* lpSrc, int* sx, int* sy, int* sw, int* sh)
{
    BLIT_RECT r = {*x, *y, *w, *h, *sx, *sy, *sw, *sh};
    const bool left = ClipBlitRect(&r, lpDst->nWidth, lpDst->nHeight, lpSrc->nWidth, lpSrc->nHeight, lpDTCon != nullptr);
    *x = r.x;
    *y = r.y;
    *w = r.w;
    *h = r.h;
    *sx = r.sx;
    *sy = r.sy;
    *sw = r.sw;
    *sh = r.sh;
    return left;
}

namespace {

void MirrorAxis(int cell, int* s, int* size)
{
    if (cell <= 0) return;
    if (*size == cell) {
        *s += cell;
        *size = -*size;
    } else if (*size > 0 && *size < cell) {
        *s = *s + cell - 2 * (*s % cell);
        *size = -*size;
    }
}

}  // namespace

void DDMirrorSource(const SD* lpAlias, int* sx, int* sy, int* sw, int* sh)
{
    MirrorAxis(lpAlias->nMirrorWidth, sx, sw);
    MirrorAxis(lpAlias->nMirrorHeight, sy, sh);
}

int BitmapGlyphRow(unsigned char c)
{
    if (c >= 0xA6 && c <= 0xBF) return (c >> 4) - 10;
    if (c >= 0xC0 && c <= 0xDD) return (c >> 4) - 4;
    return c >> 4;
}

int BitmapGlyphColumn(unsigned char c) { return c & 0x0F; }
