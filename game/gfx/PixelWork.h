// Pixel work the processor does on whole pictures: recolouring by hue,
// saturation and value, and the mix of a picture with a colour that the
// fade without palette draws.
#pragma once

#include <cstdint>

#include "game/gfx/DDPixels.h"

// Shifts added to a pixel's hue, saturation and value, and the alpha scale
// (255: alpha as it is).
struct HSV_SHIFT {
    short nHue;
    short nSat;
    short nVal;
    uint8_t byAlpha;
};

// What a recolouring does with alpha and with transparent pixels.
enum RECOLOUR_MODE {
    RECOLOUR_SHIFT,   // in place; alpha 0 pixels untouched, alpha kept
    RECOLOUR_ADJUST,  // in place; alpha 0 pixels untouched, alpha scaled
    RECOLOUR_COPY,    // into another picture; every pixel, alpha scaled
};

// One hue wrap (a hue shift outside -359..359 is not brought back into the
// circle), saturation and value clamped to 0..255; 16-bit arithmetic.
void ShiftHsv(short* hue, short* sat, short* val, const HSV_SHIFT& shift);
// alpha / 255 x old alpha, truncated.
uint8_t ScaleAlpha(uint8_t alpha, uint8_t scale);

// Recolours the rectangle of 32-bit pixels (blue, green, red, alpha in
// memory order) from src into dst; dst and src are the same view for the
// in-place modes. Rows and columns outside the source are skipped, and for a
// copy those outside the destination too.
void RecolourRect(const PIXEL_VIEW& dst, const PIXEL_VIEW& src, int x, int y, int w, int h, const HSV_SHIFT& shift,
                  RECOLOUR_MODE mode);

// Every pixel of dst becomes the same pixel of src mixed with the colour:
// level (0..256) parts the picture, 256 - level parts the colour. 32-bit
// pixels mix their red, green and blue bytes (alpha stays); 16-bit pixels
// are split by the layout, widened to 0..255, mixed and narrowed again.
// Only pixels inside both views are touched; other depths write nothing.
void FadeMixPixels(const PIXEL_VIEW& dst, const PIXEL_VIEW& src, int level, int red, int green, int blue, int bpp,
                   const PIXEL_FORMAT& format);
