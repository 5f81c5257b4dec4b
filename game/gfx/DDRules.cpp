/*
 * Pure size and index arithmetic for the drawing layer. None of it calls a device: texture sizes
 * are rounded up, mirrored cells are mapped to source columns, and version text is turned into a
 * number.
 */
#include "game/gfx/DDRules.h"

#include "common/PictureDecode.h"

int NextPow2(int n)
{
    // For example, 5 goes 1, 2, 4, 8 and returns 8.
    if (n <= 0 || (n & (n - 1)) == 0) return n;
    // Above 2^30 the next power of two would overflow int, so n is returned unchanged.
    if (n > (1 << 30)) return n;
    int p = 1;
    while (p < n) p <<= 1;
    return p;
}

void RoundTextureSize(int* width, int* height, int pow2, int square)
{
    if (pow2) {
        *width = NextPow2(*width);
        *height = NextPow2(*height);
    }
    if (square) {
        const int side = *width > *height ? *width : *height;
        *width = side;
        *height = side;
    }
}

bool IsLoadableImageSize(int width, int height)
{
    return PictureSidesFit(width, height);
}

int MirrorCellIndex(int j, int cellSize, int extent)
{
    if (cellSize <= 0) return j;
    const int cellStart = j / cellSize * cellSize;
    if (cellStart + cellSize > extent) return j;
    // With j=5, cellSize=4 and extent=10, the cell starts at 4 and 4+4 fits in 10, so the result
    // is 4+4-1-1=6. With j=9 the cell would end at 12, past 10, so 9 is kept.
    return cellStart + cellSize - (j % cellSize) - 1;
}

int ParseDDIVersion(const char* text)
{
    if (!text) return kUnknownDDIVersion;
    long value = 0;
    for (const char* p = text; *p >= '0' && *p <= '9'; ++p) {
        value = value * 10 + (*p - '0');
        // Digits stop at the first non-digit. A run that grows past the unknown value is treated
        // as unknown, and this also keeps the long from overflowing.
        if (value > kUnknownDDIVersion) return kUnknownDDIVersion;
    }
    return value == 0 ? kUnknownDDIVersion : (int)value;
}
