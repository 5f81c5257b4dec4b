/*
 * Reshapes and masks the pixels of 24- and 32-bit pictures in place, through PixelView rows, so
 * the same code serves any row layout the caller describes. MirrorCells splits a picture into
 * cells and turns or flips each whole cell. BuildMask and ClearKey turn the key colour, black or
 * alpha 0 into a white-on-black mask and blacken those pixels in the picture. CopyPngRow narrows a
 * decoded PNG row to 24 bits. The one piece of shared state is the key colour, which
 * SetTransparentColor writes and GetTransparentColor hands out.
 */
#include "common/PicturePixels.h"

#include <algorithm>
#include <cstring>

namespace {

// All four bytes are copied in and handed out as they are; only the first three are ever compared
// as a key.
unsigned char g_TransparentColor[4] = {0, 0, 0, 0};

// 3 or 4 for the depths that callers let through; any other depth is refused before this is used.
int BytesPerPixel(const PixelView& v) { return v.bitCount / 8; }

void SwapPixels(unsigned char* a, unsigned char* b, int bytes)
{
    for (int i = 0; i < bytes; ++i) std::swap(a[i], b[i]);
}

// Mirrors the pixels [x0, x0 + w) of row y left-right.
void MirrorRowSpan(const PixelView& v, int y, int x0, int w)
{
    const int bpp = BytesPerPixel(v);
    unsigned char* row = v.Row(y);
    // Only w / 2 pairs are swapped, so the middle pixel of an odd span stays put: for w = 5,
    // pixels 0↔4 and 1↔3 swap and 2 is left.
    for (int i = 0; i < w / 2; ++i) SwapPixels(row + (x0 + i) * bpp, row + (x0 + w - 1 - i) * bpp, bpp);
}

// Swaps the spans [x0, x0 + w) of rows a and b, reversing them when turn is set.
void SwapRowSpans(const PixelView& v, int a, int b, int x0, int w, bool turn)
{
    const int bpp = BytesPerPixel(v);
    unsigned char* ra = v.Row(a) + x0 * bpp;
    unsigned char* rb = v.Row(b) + x0 * bpp;
    // With turn, pixel i of row a meets pixel w - 1 - i of row b, so swapping the outer pairs of
    // rows turns the span by 180 degrees; without it, the rows are only exchanged.
    for (int i = 0; i < w; ++i) SwapPixels(ra + i * bpp, rb + (turn ? w - 1 - i : i) * bpp, bpp);
}

bool IsKey(const unsigned char* p, const unsigned char key[3])
{
    return p[0] == key[0] && p[1] == key[1] && p[2] == key[2];
}

}  // namespace

void SetTransparentColor(const unsigned char bgr[4]) { std::memcpy(g_TransparentColor, bgr, 4); }

const unsigned char* GetTransparentColor() { return g_TransparentColor; }

void MirrorCells(const PixelView& image, int cellWidth, int cellHeight)
{
    // A view with no pixels, or of another depth, is left untouched.
    if (!image.top || (image.bitCount != 24 && image.bitCount != 32)) return;
    if (cellWidth > 0 && cellHeight > 0) {
        // Integer division drops partial cells: a width of 100 with cellWidth 32 gives 3 cells,
        // and the last 4 columns stay as they were.
        for (int cy = 0; cy < image.height / cellHeight; ++cy) {
            for (int cx = 0; cx < image.width / cellWidth; ++cx) {
                const int x0 = cx * cellWidth, y0 = cy * cellHeight;
                for (int i = 0; i < cellHeight / 2; ++i)
                    SwapRowSpans(image, y0 + i, y0 + cellHeight - 1 - i, x0, cellWidth, true);
                // An odd cell height leaves a middle row that no pair reaches; mirroring it alone
                // completes the turn.
                if (cellHeight % 2) MirrorRowSpan(image, y0 + cellHeight / 2, x0, cellWidth);
            }
        }
    } else if (cellWidth > 0) {
        for (int cx = 0; cx < image.width / cellWidth; ++cx)
            for (int y = 0; y < image.height; ++y) MirrorRowSpan(image, y, cx * cellWidth, cellWidth);
    } else if (cellHeight > 0) {
        for (int cy = 0; cy < image.height / cellHeight; ++cy) {
            const int y0 = cy * cellHeight;
            for (int i = 0; i < cellHeight / 2; ++i)
                SwapRowSpans(image, y0 + i, y0 + cellHeight - 1 - i, 0, image.width, false);
        }
    }
}

// The mask must have the image's width, height and depth, since its row pointer advances by the
// image's bytes per pixel.
int BuildMask(const PixelView& image, const PixelView& mask, int alpha, const unsigned char key[3])
{
    if (image.bitCount != 24 && image.bitCount != 32) return 0;
    static const unsigned char black[3] = {0, 0, 0};
    const int bpp = BytesPerPixel(image);
    for (int y = 0; y < image.height; ++y) {
        const unsigned char* src = image.Row(y);
        unsigned char* dst = mask.Row(y);
        for (int x = 0; x < image.width; ++x, src += bpp, dst += bpp) {
            bool clear;
            // With alpha, a 32-bit pixel is tested by its alpha byte alone, and a 24-bit one by
            // being black; the key is used only without alpha.
            if (bpp == 4 && alpha) clear = src[3] == 0;
            else clear = IsKey(src, alpha ? black : key);
            std::memset(dst, clear ? 255 : 0, 3);
            if (bpp == 4) dst[3] = 255;
        }
    }
    return 1;
}

// For 24 bits, nothing is blackened with alpha or without a mask. For 32 bits, every alpha-0 pixel
// becomes opaque black, whatever alpha, hasMask or key say.
int ClearKey(const PixelView& image, int alpha, int hasMask, const unsigned char key[3])
{
    if (image.bitCount == 24) {
        if (alpha || !hasMask) return 1;
        for (int y = 0; y < image.height; ++y) {
            unsigned char* p = image.Row(y);
            for (int x = 0; x < image.width; ++x, p += 3)
                if (IsKey(p, key)) std::memset(p, 0, 3);
        }
        return 1;
    }
    if (image.bitCount == 32) {
        for (int y = 0; y < image.height; ++y) {
            unsigned char* p = image.Row(y);
            for (int x = 0; x < image.width; ++x, p += 4) {
                if (p[3] == 0) {
                    std::memset(p, 0, 3);
                    p[3] = 255;
                }
            }
        }
        return 1;
    }
    return 0;
}

void CopyPngRow(unsigned char* dst, const unsigned char* src, int width, int srcBits)
{
    if (srcBits == 24) {
        std::memcpy(dst, src, (size_t)width * 3);
        return;
    }
    // Any srcBits other than 24 is read as 4-byte pixels. A partly transparent pixel keeps its
    // colour unchanged.
    for (int x = 0; x < width; ++x, src += 4, dst += 3) {
        if (src[3] == 0) {
            dst[0] = dst[1] = dst[2] = 0;
        } else if (src[0] == 0 && src[1] == 0 && src[2] == 0) {
            dst[0] = 1;
            dst[1] = dst[2] = 0;
        } else {
            dst[0] = src[0];
            dst[1] = src[1];
            dst[2] = src[2];
        }
    }
}
