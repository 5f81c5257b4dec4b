/*
 * Recolours 32-bit pixels through hue, saturation and value, and mixes 16- or 32-bit pixels with
 * one solid colour. RecolourRect walks the rectangle and gives each pixel to RecolourPixel, which
 * converts it to HSV, applies ShiftHsv, converts back and picks alpha by mode. FadeMixPixels mixes
 * each channel with Mix. 16-bit channels are first cut out and widened by WideChannel using the
 * PIXEL_FORMAT's shifts and maxima, then narrowed back into place.
 */
#include "game/gfx/PixelWork.h"

#include <cstring>

#include "common/Utility.h"

namespace {

short ClampByte(short value) { return value < 0 ? (short)0 : value > 255 ? (short)255 : value; }

void RecolourPixel(const uint8_t* from, uint8_t* to, const HSV_SHIFT& shift, RECOLOUR_MODE mode)
{
    short hue = 0, sat = 0, val = 0;
    // Memory order is blue, green, red, alpha, so from[2] is red.
    RgbToHsv(from[2], from[1], from[0], &hue, &sat, &val);
    ShiftHsv(&hue, &sat, &val, shift);
    unsigned char red = 0, green = 0, blue = 0;
    // val already lies in 0..255 after ShiftHsv's clamp, so the cast keeps it.
    HsvToRgb(hue, sat, (unsigned char)val, &red, &green, &blue);
    const uint8_t alpha = from[3];
    to[0] = blue;
    to[1] = green;
    to[2] = red;
    // Shift mode keeps alpha, adjust mode scales it only when byAlpha is not 255, and copy mode
    // always scales it.
    if (mode == RECOLOUR_COPY || (mode == RECOLOUR_ADJUST && shift.byAlpha != 255))
        to[3] = ScaleAlpha(alpha, shift.byAlpha);
    else
        to[3] = alpha;
}

// The 16-bit pixel's channel c widened to 0..255.
int WideChannel(uint32_t pixel, const PIXEL_FORMAT& f, int c)
{
    const int max = f.nMax[c];
    // A 5-bit red (max 31) holding 16 widens to 16 * 255 / 31 = 131.
    return max > 0 ? (int)((pixel >> f.nShift[c]) & (uint32_t)max) * 255 / max : 0;
}

// Level 256 gives the picture and 0 the colour. Picture 200 with colour 0 at level 128 gives 25600
// >> 8 = 100.
int Mix(int picture, int colour, int level) { return (picture * level + colour * (256 - level)) >> 8; }

}  // namespace

void ShiftHsv(short* hue, short* sat, short* val, const HSV_SHIFT& shift)
{
    short h = (short)(*hue + shift.nHue);
    // Hue 350 shifted by 20 gives 370 and wraps to 10.
    if (h < 0) h = (short)(h + 360);
    if (h >= 360) h = (short)(h - 360);
    *hue = h;
    *sat = ClampByte((short)(*sat + shift.nSat));
    *val = ClampByte((short)(*val + shift.nVal));
}

// Scale 128 on alpha 200 gives 128 / 255 * 200 = 100.39, truncated to 100.
uint8_t ScaleAlpha(uint8_t alpha, uint8_t scale) { return (uint8_t)(int)(scale / 255.0 * alpha); }

void RecolourRect(const PIXEL_VIEW& dst, const PIXEL_VIEW& src, int x, int y, int w, int h, const HSV_SHIFT& shift,
                  RECOLOUR_MODE mode)
{
    if (dst.bytesPerPixel != 4 || src.bytesPerPixel != 4 || !dst.bits || !src.bits) return;
    for (int row = y; row < y + h && row < src.height; ++row) {
        // Negative rows and columns are skipped one by one, and the upper bounds are the source's
        // size only.
        if (row < 0) continue;
        for (int column = x; column < x + w && column < src.width; ++column) {
            if (column < 0) continue;
            const uint8_t* from = src.At(column, row);
            // Transparent pixels are left as they are in the two in-place modes.
            if (mode != RECOLOUR_COPY && from[3] == 0) continue;
            // Only a copy checks the destination's bounds; the in-place modes pass the same view
            // as dst and src.
            if (mode == RECOLOUR_COPY && !dst.Contains(column, row)) continue;
            uint8_t pixel[4];
            RecolourPixel(from, pixel, shift, mode);
            std::memcpy(dst.At(column, row), pixel, 4);
        }
    }
}

void FadeMixPixels(const PIXEL_VIEW& dst, const PIXEL_VIEW& src, int level, int red, int green, int blue, int bpp,
                   const PIXEL_FORMAT& format)
{
    if (!dst.bits || !src.bits || (bpp != 16 && bpp != 32)) return;
    const int bytes = bpp / 8;
    if (dst.bytesPerPixel != bytes || src.bytesPerPixel != bytes) return;
    // Only the area the two views share is mixed.
    const int width = dst.width < src.width ? dst.width : src.width;
    const int height = dst.height < src.height ? dst.height : src.height;
    const int colour[3] = {red, green, blue};
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const uint8_t* from = src.At(column, row);
            uint8_t* to = dst.At(column, row);
            // The alpha byte to[3] is not written in the 32-bit branch.
            if (bpp == 32) {
                // Memory order blue, green, red.
                to[2] = (uint8_t)Mix(from[2], red, level);
                to[1] = (uint8_t)Mix(from[1], green, level);
                to[0] = (uint8_t)Mix(from[0], blue, level);
                continue;
            }
            uint16_t pixel16;
            std::memcpy(&pixel16, from, 2);
            uint32_t mixed = 0;
            for (int c = PF_RED; c <= PF_BLUE; ++c) {
                const int max = format.nMax[c];
                if (max <= 0) continue;
                const int value = Mix(WideChannel(pixel16, format, c), colour[c], level);
                // Narrowing scales back by max / 255: 131 * 31 / 255 = 15, then the value is
                // shifted into the channel's position.
                mixed |= (uint32_t)(value * max / 255) << format.nShift[c];
            }
            const uint16_t out = (uint16_t)mixed;
            std::memcpy(to, &out, 2);
        }
    }
}
