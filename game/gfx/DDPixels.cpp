/*
 * Processor-side pixel helpers for the drawing layer. Channels of 0-255 are scaled into a layout
 * by each channel's maximum and shift, and read back the same way. Format tests on D3DFORMAT
 * values pick how SoftwareStretchCopy converts. The stretch copy and the fill test every pixel
 * against the views' bounds with Contains. The bitmap copy reads bottom-up rows through the cell
 * mapping. Pixel reads and writes go through memcpy, so no alignment of the locked memory is
 * assumed.
 */
#include "game/gfx/DDPixels.h"

#include <cstring>

#include "game/gfx/DDRules.h"

namespace {

// A maximum of 0 means the layout has no such channel, so it packs to 0. Example: value 200,
// maximum 31 and shift 11 give 200 * 31 / 255 = 24, placed at 24 << 11.
uint32_t ScaleChannel(int value, int shift, int max)
{
    if (max <= 0) return 0;
    return (uint32_t)(value * max / 255) << shift;
}

bool Is32BitFormat(int format) { return format == DDFMT_A8R8G8B8 || format == DDFMT_X8R8G8B8; }

uint32_t Read32(const uint8_t* p)
{
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

void Write32(uint8_t* p, uint32_t v) { std::memcpy(p, &v, 4); }

void Write16(uint8_t* p, uint16_t v) { std::memcpy(p, &v, 2); }

// A 32-to-16 copy writes 2 converted bytes; every other kind writes the 4 source bytes unchanged.
void CopyPixel(uint8_t* to, uint32_t from, SOFT_COPY_KIND kind, const PIXEL_FORMAT& format16)
{
    if (kind == SOFT_COPY_32_TO_16)
        Write16(to, ConvertPixel32To16(from, format16));
    else
        Write32(to, from);
}

// The source column of destination column j of a scaled copy, or false when
// the column takes nothing.
bool ScaledSourceColumn(const BLIT_RECT& r, int j, int* column)
{
    // The division truncates toward zero. Example: with sw 4 and w 8, column 5 gives 2.5, so t is
    // 2 and the column is sx + 2.
    const int t = (int)((double)j * r.sw / r.w);
    if (r.sw > 0) {
        if (t < 0 || t >= r.sw) return false;
        *column = r.sx + t;
        return true;
    }
    // Mirrored case, with sw 4 negated to -4 and w 8: column 0 gives t 0 and reads sx - 1, while
    // column 7 gives -3.5, so t is -3 and it reads sx - 4. An sw of 0 fails this test for every
    // column, so nothing is copied.
    if (t <= r.sw || t > 0) return false;
    *column = r.sx + t - 1;
    return true;
}

}  // namespace

uint32_t PackPixel(int red, int green, int blue, int alpha, const PIXEL_FORMAT& f)
{
    return ScaleChannel(red, f.nShift[PF_RED], f.nMax[PF_RED]) |
           ScaleChannel(green, f.nShift[PF_GREEN], f.nMax[PF_GREEN]) |
           ScaleChannel(blue, f.nShift[PF_BLUE], f.nMax[PF_BLUE]) |
           ScaleChannel(alpha, f.nShift[PF_ALPHA], f.nMax[PF_ALPHA]);
}

uint16_t ConvertPixel32To16(uint32_t argb, const PIXEL_FORMAT& format)
{
    // Alpha comes from the top byte. The packed value is cut to 16 bits.
    return (uint16_t)PackPixel((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF, argb >> 24, format);
}

uint32_t MakeKeyColor(int red, int green, int blue)
{
    return 0xFF000000u | (uint32_t)red << 16 | (uint32_t)green << 8 | (uint32_t)blue;
}

bool MakeDisplayColor(int red, int green, int blue, int bpp, const PIXEL_FORMAT& format, uint32_t* value)
{
    // Alpha is packed as 0, because the display layout carries no alpha here.
    if (bpp != 16 && bpp != 32) return false;
    *value = PackPixel(red, green, blue, 0, format);
    return true;
}

void UnpackColorKey(uint32_t value, const PIXEL_FORMAT& f, int* red, int* green, int* blue)
{
    int* out[3] = {red, green, blue};
    // Indexing out[] by c needs PF_RED, PF_GREEN and PF_BLUE to be 0, 1 and 2. Example: a channel
    // of 24 with maximum 31 reads back as 24 * 255 / 31 = 197, so 200 does not survive a round
    // trip.
    for (int c = PF_RED; c <= PF_BLUE; ++c) {
        const int max = f.nMax[c];
        *out[c] = max > 0 ? (int)((value >> f.nShift[c]) & (uint32_t)max) * 255 / max : 0;
    }
}

int IsCopy32To16Format(int dstFormat, int srcFormat) { return Is16BitFormat(dstFormat) && Is32BitFormat(srcFormat); }
int IsCopy32To32Format(int dstFormat, int srcFormat) { return Is32BitFormat(dstFormat) && Is32BitFormat(srcFormat); }
int Is16BitFormat(int format) { return format == DDFMT_R5G6B5 || format == DDFMT_A1R5G5B5; }
int IsA8R8G8B8Format(int format) { return format == DDFMT_A8R8G8B8; }

SOFT_COPY_KIND SoftCopyKind(int dstFormat, int srcFormat)
{
    // Any other pairing, such as 16 to 16, gives SOFT_COPY_NONE, and the stretch copy then draws
    // nothing.
    if (IsCopy32To16Format(dstFormat, srcFormat)) return SOFT_COPY_32_TO_16;
    if (IsCopy32To32Format(dstFormat, srcFormat)) return SOFT_COPY_32_TO_32;
    return SOFT_COPY_NONE;
}

void SoftwareStretchCopy(const PIXEL_VIEW& dst, const PIXEL_VIEW& src, const BLIT_RECT& r, int transparent,
                         SOFT_COPY_KIND kind, const PIXEL_FORMAT& format16)
{
    if (kind == SOFT_COPY_NONE || r.w <= 0 || r.h <= 0 || src.bytesPerPixel != 4) return;
    // At equal sizes each source pixel is taken directly, without the scaled mapping.
    const bool sameSize = r.sw == r.w && r.sh == r.h;
    for (int i = 0; i < r.h; ++i) {
        // Rows are picked by truncation. Example: with sh 3 and h 6, row 5 reads sy + 2.
        const int row = sameSize ? r.sy + i : r.sy + (int)((double)i * r.sh / r.h);
        for (int j = 0; j < r.w; ++j) {
            int column = r.sx + j;
            if (!sameSize && !ScaledSourceColumn(r, j, &column)) continue;
            if (!dst.Contains(r.x + j, r.y + i) || !src.Contains(column, row)) continue;
            const uint32_t pixel = Read32(src.At(column, row));
            // Only pixels whose top byte is 0 are skipped.
            if (transparent && (pixel >> 24) == 0) continue;
            CopyPixel(dst.At(r.x + j, r.y + i), pixel, kind, format16);
        }
    }
}

void SoftwareFill(const PIXEL_VIEW& dst, int x, int y, int w, int h, uint32_t color)
{
    // Only 32-bit views are filled. The colour is written raw, with no conversion to the layout.
    if (dst.bytesPerPixel != 4) return;
    for (int i = 0; i < h; ++i)
        for (int j = 0; j < w; ++j)
            if (dst.Contains(x + j, y + i)) Write32(dst.At(x + j, y + i), color);
}

bool CopyBitmapPixels(const PIXEL_VIEW& dst, const BITMAP_PIXELS& bmp, int copyDepth, DD_RGB transmit,
                      uint32_t keyValue, const PIXEL_FORMAT& format, int mirrorWidth, int mirrorHeight)
{
    // 24-bit bitmaps step 3 bytes per pixel and 32-bit ones 4. Each pixel's first three bytes are
    // blue, green and red.
    const int srcBytes = bmp.bitsPerPixel / 8;
    const bool deep = copyDepth == 16 && (bmp.bitsPerPixel == 24 || bmp.bitsPerPixel == 32);
    if (copyDepth != 8 && !deep) return false;
    for (int i = 0; i < bmp.height && i < dst.height; ++i) {
        const int from = MirrorCellIndex(i, mirrorHeight, bmp.height);
        // Rows are stored bottom-up. Example: with height 10, mapped row 0 is the stored row 9.
        const uint8_t* row = bmp.bits + (intptr_t)(bmp.height - 1 - from) * bmp.widthBytes;
        for (int j = 0; j < bmp.width && j < dst.width; ++j) {
            const int column = MirrorCellIndex(j, mirrorWidth, bmp.width);
            if (copyDepth == 8) {
                // At depth 8 the byte at the mapped column is copied as it is, but only when that
                // column lies inside the row's widthBytes.
                if (column < bmp.widthBytes) *dst.At(j, i) = row[column];
                continue;
            }
            const uint8_t* p = row + column * srcBytes;
            // A pixel matching the transparent colour gets keyValue, cut to 16 bits. Every other
            // pixel is packed with alpha 0, and 2 bytes are written either way.
            const bool key = p[0] == transmit.rgbtBlue && p[1] == transmit.rgbtGreen && p[2] == transmit.rgbtRed;
            Write16(dst.At(j, i), (uint16_t)(key ? keyValue : PackPixel(p[2], p[1], p[0], 0, format)));
        }
    }
    // When the sizes differ, only the overlap of the bitmap and the view is copied, and the result
    // is still true.
    return true;
}
