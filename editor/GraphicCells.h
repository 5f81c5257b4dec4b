// The arithmetic behind the graphic picker, the drawing of single graphics
// and the recoloured previews: the overviews' cell formulas of the four
// kinds, the valid graphic numbers, and the hue, saturation and value shift
// of a band of 24- or 32-bit pixels. Pure; the Windows side draws with it
// (GraphicDraw.h, SelectGraphic.h).
#pragma once

#include "common/PicturePixels.h"

// The kinds of graphics the picker shows, in its overviews' order.
enum GRAPHIC_KIND {
    GRAPHIC_CHARA = 0,    // 48 x 48 cells, 10 a column
    GRAPHIC_EFFECT = 1,   // 64 x 64 cells, 8 a column
    GRAPHIC_MAPCHIP = 2,  // 32 x 32 cells, chips 128 on in the right half
    GRAPHIC_EVENT = 3,    // 32 x 32 cells, 16 a column
};

// The picker's client size for a kind; 0 x 0 for any other value.
void SelectGraphicSize(int kind, int* w, int* h);
// The index of the cell under the client point (x, y); the index unchanged
// for a kind outside the four.
int SelectGraphicIndex(int kind, int x, int y, int index);
// The outline of the cursor cell: kinds 0, 1 and 3 from the index, map
// chips from the mouse cell. 0 (and an empty rectangle) for another kind.
int SelectGraphicFrame(int kind, int index, int mouseX, int mouseY, int* x, int* y, int* w, int* h);

// Graphic numbers a drawing function draws: 1 to the last of the kind's
// sheets (0 is "none"; anything else lies past the editor's surfaces).
enum { CHARA_GRAPHIC_COUNT = 160, EFFECT_GRAPHIC_COUNT = 128, EVENT_GRAPHIC_COUNT = 512 };
inline bool IsDrawnGraphic(int n, int count) { return n > 0 && n < count; }

// Hue turned by dh degrees, wrapping round the circle once; saturation and
// value moved by ds and dv, each kept in 0-255.
void ShiftHsv(short* h, short* s, short* v, int dh, int ds, int dv);
// One pixel's hue turned by dh degrees (wrapping round the circle) and its
// saturation and value moved by ds and dv, each kept in 0-255; bgr holds
// blue, green and red.
void RecolorPixel(unsigned char* bgr, int dh, int ds, int dv);

// Row by row from the top of src's band at y0 (at most rows rows, within
// src), each pixel that is not the key colour is recoloured and written to
// the same column of dst's row i (columns within both widths). Pixels of the
// key colour are left alone in dst.
void RecolorBand(const PixelView& src, int y0, int rows, const PixelView& dst, int dh, int ds, int dv,
                 const unsigned char key[3]);
