/*
 * Cuts a region into same-size blit rectangles for two distortion effects. WavePieces and
 * StripePieces both step along one axis and build each rectangle with Piece, which offsets along
 * that axis and displaces across it. The caller blits the returned pieces in order.
 */
#include "game/gfx/DistortBlit.h"

#include <cmath>

namespace {

const double kPi = 3.14159265358979323846;

// A piece along the cut axis: offset and length on it, displacement across.
BLIT_PIECE Piece(int x, int y, int w, int h, int sx, int sy, int columns, int offset, int length, int shift)
{
    // Each column keeps the full height h and only its landing y moves, so the whole column shifts
    // vertically.
    if (columns) return {x + offset, y + shift, length, h, sx + offset, sy};
    return {x + shift, y + offset, w, length, sx, sy + offset};
}

}  // namespace

std::vector<BLIT_PIECE> WavePieces(int x, int y, int w, int h, int waves, double amplitude, int phase, int strip,
                                   int sx, int sy, int columns)
{
    std::vector<BLIT_PIECE> pieces;
    const int extent = columns ? w : h;
    if (strip <= 0 || extent <= 0 || (columns ? h : w) <= 0) return pieces;
    const double k = waves * kPi / 180.0;
    // With extent 640 and strip 8, step is 4.5 degrees, so one pass over the region covers 360
    // degrees before the waves factor multiplies it.
    const double step = 360.0 / extent * strip;
    double t = 0.0;
    for (int offset = 0; offset < extent; offset += strip) {
        // t advances before the first piece, so that piece is at step + phase, not at phase.
        t += step;
        const int shift = (int)(amplitude * std::sin((t + phase) * k));
        // With extent 100 and strip 30, the lengths are 30, 30, 30 and 10.
        const int length = offset + strip > extent ? extent - offset : strip;
        pieces.push_back(Piece(x, y, w, h, sx, sy, columns, offset, length, shift));
    }
    return pieces;
}

std::vector<BLIT_PIECE> StripePieces(int x, int y, int w, int h, int strip, int offset, int sx, int sy, int columns)
{
    std::vector<BLIT_PIECE> pieces;
    if (strip <= 0) return pieces;
    // With width 100 and strip 30, n is 3: strip 1 is drawn first with -offset, then strips 0 and
    // 2 with +offset.
    const int n = (columns ? w : h) / strip;
    for (int parity : {1, 0})
        for (int k = parity; k < n; k += 2)
            pieces.push_back(Piece(x, y, w, h, sx, sy, columns, k * strip, strip, parity ? -offset : offset));
    return pieces;
}
