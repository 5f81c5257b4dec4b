// Where a blit lands: clipping to the two surfaces, the cells of a mirrored
// alias, and the glyph cells of bitmap text.
#pragma once

#include "game/gfx/DDPixels.h"
#include "game/gfx/DDTypes.h"

// Clips a blit in place; false when nothing is left to draw. A same-size
// blit is cut to both surfaces; a scaled one keeps the fraction of the source
// that lies inside it, and only DirectDraw also cuts it to the destination
// (the card clips its quads). A negative source width or height (Direct3D
// only) takes the source rectangle that ends at sx or sy, mirrored.
bool ClipBlitRect(BLIT_RECT* r, int dstWidth, int dstHeight, int srcWidth, int srcHeight, int direct3D);
bool DDClipBlt(SD* lpDst, int* x, int* y, int* w, int* h, SD* lpSrc, int* sx, int* sy, int* sw, int* sh);

// The source rectangle of an alias SD in its mirrored cells: a rectangle of
// one whole cell, or of part of one, is taken mirrored from the same place of
// the aliased picture; a wider one stays as it is.
void DDMirrorSource(const SD* lpAlias, int* sx, int* sy, int* sw, int* sh);

// The glyph sheet row of a byte: its high four bits, except half-width
// katakana, which sit in rows 0-1 (0xA6-0xBF) and 8-9 (0xC0-0xDD).
int BitmapGlyphRow(unsigned char c);
int BitmapGlyphColumn(unsigned char c);
