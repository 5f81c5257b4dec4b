// What recolouring makes of one pixel, computed the way the layer does it.
#pragma once

#include <cstdint>

#include "common/Utility.h"
#include "game/gfx/PixelWork.h"

namespace recolour_fixtures {

// The ARGB pixel with its hue, saturation and value shifted, and the alpha
// given.
inline uint32_t Recoloured(uint32_t argb, const HSV_SHIFT& shift, uint32_t alpha)
{
    short h = 0, s = 0, v = 0;
    RgbToHsv((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF, &h, &s, &v);
    ShiftHsv(&h, &s, &v, shift);
    unsigned char r = 0, g = 0, b = 0;
    HsvToRgb(h, s, (unsigned char)v, &r, &g, &b);
    return alpha << 24 | (uint32_t)r << 16 | (uint32_t)g << 8 | b;
}

}  // namespace recolour_fixtures
