// Pixel work shared by the picture loader and the surfaces: cell mirroring,
// the transparency mask and the key colour, on rows of plain memory.
#pragma once

#include <cstddef>

// Rows of a 24- or 32-bit picture, top row first. A bottom-up bitmap is seen
// through a negative stride from its last row in memory.
struct PixelView {
    unsigned char* top = nullptr;
    ptrdiff_t stride = 0;
    int width = 0;
    int height = 0;
    int bitCount = 0;

    unsigned char* Row(int y) const { return top + (ptrdiff_t)y * stride; }
};

// The library-wide key colour (blue, green, red, 0), black until set; the
// picture loader makes the pixels of this colour transparent.
void SetTransparentColor(const unsigned char bgr[4]);
const unsigned char* GetTransparentColor();

// Bytes of a row padded to a multiple of 4, as DIBs and BMP files keep them.
inline ptrdiff_t DibStride(int width, int bitCount)
{
    return (ptrdiff_t)(((long long)width * bitCount + 31) / 32 * 4);
}

// With both sizes, every whole cell is turned by 180 degrees; with one, every
// whole column (or row) of cells is mirrored. Partial cells stay as they are.
void MirrorCells(const PixelView& image, int cellWidth, int cellHeight);

// The mask is white where the picture is transparent and black elsewhere:
// with alpha, where the image is black (24 bits) or has alpha 0 (32 bits);
// without, where it has the key colour. 0 for a depth other than 24 or 32.
int BuildMask(const PixelView& image, const PixelView& mask, int alpha, const unsigned char key[3]);

// Blackens the transparent pixels so the OR pass of a masked copy adds
// nothing there. 0 for a depth other than 24 or 32.
int ClearKey(const PixelView& image, int alpha, int hasMask, const unsigned char key[3]);

// One decoded PNG row (blue, green, red[, alpha]) into a 24-bit row: a
// transparent pixel becomes black and an opaque black one blue 1, so black
// stays the one colour that means transparent.
void CopyPngRow(unsigned char* dst, const unsigned char* src, int width, int srcBits);
