// Pixel work the processor does for the drawing layer, on locked memory:
// packing colours into a display layout, the transparent colour's values,
// the software stretch copy and fill, and the copy of a bitmap's pixels into
// a DirectDraw surface.
#pragma once

#include <cstdint>

#include "game/gfx/DDTypes.h"

// Locked pixels: pitch counted in pixels; width and height bound what may be
// touched (the SD's nWidth and nHeight, or the locked surface's size).
struct PIXEL_VIEW {
    uint8_t* bits = nullptr;
    int pitch = 0;
    int width = 0;
    int height = 0;
    int bytesPerPixel = 4;

    uint8_t* At(int x, int y) const { return bits + ((intptr_t)y * pitch + x) * bytesPerPixel; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

// Each channel scaled to the layout's maximum (channel x maximum / 255) and
// put at its shift.
uint32_t PackPixel(int red, int green, int blue, int alpha, const PIXEL_FORMAT& format);
// An A8R8G8B8 pixel in a 16-bit layout, alpha included.
uint16_t ConvertPixel32To16(uint32_t argb, const PIXEL_FORMAT& format);

// The Direct3D key colour: the transparent colour, opaque.
uint32_t MakeKeyColor(int red, int green, int blue);
// A colour in the DirectDraw display's layout (no alpha), as the colour-key
// value and colour fills need it; false at depths other than 16 and 32.
bool MakeDisplayColor(int red, int green, int blue, int bpp, const PIXEL_FORMAT& format, uint32_t* value);
// A colour-key value read back into 0-255 channels (channel x 255 / maximum).
void UnpackColorKey(uint32_t value, const PIXEL_FORMAT& format, int* red, int* green, int* blue);

// How the software stretch copy converts pixels.
enum SOFT_COPY_KIND { SOFT_COPY_NONE, SOFT_COPY_32_TO_16, SOFT_COPY_32_TO_32 };
SOFT_COPY_KIND SoftCopyKind(int dstFormat, int srcFormat);
// The format tests of the software paths, on D3DFORMAT values.
int IsCopy32To16Format(int dstFormat, int srcFormat);
int IsCopy32To32Format(int dstFormat, int srcFormat);
int Is16BitFormat(int format);
int IsA8R8G8B8Format(int format);

struct BLIT_RECT {
    int x, y, w, h;
    int sx, sy, sw, sh;
};
// Copies the source rectangle onto the destination one, scaled by whole
// pixels: a negative source width takes its columns mirrored, ending left of
// sx. Pixels outside either view are skipped, and with transparent set so is
// a source pixel of alpha 0. No blending.
void SoftwareStretchCopy(const PIXEL_VIEW& dst, const PIXEL_VIEW& src, const BLIT_RECT& r, int transparent,
                         SOFT_COPY_KIND kind, const PIXEL_FORMAT& format16);
// Writes the colour unchanged into every 32-bit pixel of the rectangle that
// lies inside the view.
void SoftwareFill(const PIXEL_VIEW& dst, int x, int y, int w, int h, uint32_t color);

// A bitmap's rows as Windows keeps them: bottom-up, widthBytes apart.
struct BITMAP_PIXELS {
    const uint8_t* bits = nullptr;
    int width = 0;
    int height = 0;
    int widthBytes = 0;
    int bitsPerPixel = 0;
};
// Copies the bitmap into a locked surface of its size through the cell
// mapping: at copy depth 8 the bytes as they are; at copy depth 16 from 24-
// and 32-bit bitmaps, converting each pixel to the layout and the
// transparent colour to the colour-key value. False when neither applies
// (the caller copies with GDI then).
bool CopyBitmapPixels(const PIXEL_VIEW& dst, const BITMAP_PIXELS& bmp, int copyDepth, DD_RGB transmit,
                      uint32_t keyValue, const PIXEL_FORMAT& format, int mirrorWidth, int mirrorHeight);
