// The pieces of the two distortion blits of the map's screen transitions: a
// region cut into columns (or rows) moved along a sine wave, or into stripes
// moved alternately one way and the other. Each piece is one same-size blit.
#pragma once

#include <vector>

struct BLIT_PIECE {
    int x, y, w, h;  // where it lands
    int sx, sy;      // where it is taken from
};

// Columns (columns non-zero) moved up and down, or rows moved left and
// right, strip pixels wide, the n-th displaced by trunc(amplitude x
// sin((t + phase) x waves x pi / 180)) with t advancing 360 / extent x strip
// degrees before each piece. Nothing for strip <= 0 or an empty region.
std::vector<BLIT_PIECE> WavePieces(int x, int y, int w, int h, int waves, double amplitude, int phase, int strip,
                                   int sx, int sy, int columns);

// Strips of strip pixels, in the order they are drawn: the odd ones moved by
// -offset, then the even ones by +offset. The columns (or rows) after the
// last whole strip are not drawn. Nothing for strip <= 0.
std::vector<BLIT_PIECE> StripePieces(int x, int y, int w, int h, int strip, int offset, int sx, int sy, int columns);
