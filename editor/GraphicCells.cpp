/*
 * Pure arithmetic for the graphic picker: each kind's client size, cell-index and cursor formulas,
 * and a hue, saturation and value shift applied to pixels or bands.
 */
#include "editor/GraphicCells.h"

#include "common/Utility.h"

void SelectGraphicSize(int kind, int* w, int* h)
{
    // Characters: 8 sheets, each shown as two 48-pixel columns, give 8 × 96 = 768 wide and 10 rows
    // of 48 = 480 high.
    static const int sizes[4][2] = {{768, 480}, {1024, 512}, {512, 512}, {1024, 512}};
    *w = *h = 0;
    if (kind < 0 || kind > 3) return;
    *w = sizes[kind][0];
    *h = sizes[kind][1];
}

int SelectGraphicIndex(int kind, int x, int y, int index)
{
    switch (kind) {
    // x = 100, y = 60 is column 2 and row 1, so the index is 2 × 10 + 1 = 21.
    case GRAPHIC_CHARA: return (x / 48) * 10 + y / 48;
    case GRAPHIC_EFFECT: return (x / 64) * 8 + y / 64;
    // Each half is 8 chips wide: x = 300, y = 40 gives 300 / 32 % 8 = 1, plus row 1 × 8, plus 128
    // for the right half, which is 137.
    case GRAPHIC_MAPCHIP: return (x / 32) % 8 + (y / 32) * 8 + (x >= 256 ? 128 : 0);
    // x = 70, y = 40 gives 2 × 16 + 1 = 33.
    case GRAPHIC_EVENT: return (x / 32) * 16 + y / 32;
    }
    return index;
}

int SelectGraphicFrame(int kind, int index, int mouseX, int mouseY, int* x, int* y, int* w, int* h)
{
    *x = *y = *w = *h = 0;
    switch (kind) {
    case GRAPHIC_CHARA:
        *x = (index / 10) * 48, *y = (index % 10) * 48, *w = *h = 48;
        return 1;
    case GRAPHIC_EFFECT:
        *x = (index / 8) * 64, *y = (index % 8) * 64, *w = *h = 64;
        return 1;
    case GRAPHIC_MAPCHIP:
        *x = (mouseX / 32) * 32, *y = (mouseY / 32) * 32, *w = *h = 32;
        return 1;
    case GRAPHIC_EVENT:
        *x = (index / 16) * 32, *y = (index % 16) * 32, *w = *h = 32;
        return 1;
    }
    return 0;
}

void ShiftHsv(short* h, short* s, short* v, int dh, int ds, int dv)
{
    int hue = *h + dh;
    // One correction only: h = 350 with dh = 20 gives 370, then 10; dh beyond ±360 would stay out
    // of range.
    if (hue < 0) hue += 360;
    if (hue >= 360) hue -= 360;
    const int sat = *s + ds, val = *v + dv;
    *h = (short)hue;
    *s = (short)(sat < 0 ? 0 : (sat > 255 ? 255 : sat));
    *v = (short)(val < 0 ? 0 : (val > 255 ? 255 : val));
}

void RecolorPixel(unsigned char* bgr, int dh, int ds, int dv)
{
    short h = 0, s = 0, v = 0;
    // RgbToHsv takes red, green and blue, so the pixel's bytes are passed in reverse order.
    RgbToHsv(bgr[2], bgr[1], bgr[0], &h, &s, &v);
    ShiftHsv(&h, &s, &v, dh, ds, dv);
    HsvToRgb(h, s, (unsigned char)v, &bgr[2], &bgr[1], &bgr[0]);
}

void RecolorBand(const PixelView& src, int y0, int rows, const PixelView& dst, int dh, int ds, int dv,
                 const unsigned char key[3])
{
    if (!src.top || !dst.top || y0 < 0) return;
    // Bytes per pixel; 16-bit or smaller pixels give less than 3, and the band is left as it is.
    const int srcStep = src.bitCount / 8, dstStep = dst.bitCount / 8;
    if (srcStep < 3 || dstStep < 3) return;
    const int width = src.width < dst.width ? src.width : dst.width;
    // Stops at whichever ends first: rows, the bottom of src or the height of dst; y0 = 100, rows
    // = 50 and src.height = 120 give 20 rows.
    for (int i = 0; i < rows && y0 + i < src.height && i < dst.height; ++i) {
        const unsigned char* from = src.Row(y0 + i);
        unsigned char* to = dst.Row(i);
        for (int j = 0; j < width; ++j, from += srcStep, to += dstStep) {
            // The key is compared in the source's byte order: blue, green, red.
            if (from[0] == key[0] && from[1] == key[1] && from[2] == key[2]) continue;
            // Only three bytes are written, so in 32-bit pixels the fourth byte of dst keeps its
            // value.
            to[0] = from[0];
            to[1] = from[1];
            to[2] = from[2];
            RecolorPixel(to, dh, ds, dv);
        }
    }
}
