/*
 * Builds cDibSurface on GDI. Create makes the image, and optionally a mask, as DIB sections, each
 * selected into its own memory DC through CreateDib. Release undoes both through ReleaseDib.
 * Drawing goes through m_hDC. SetPen selects a pen whose old pen DeletePen must put back, and
 * DrawGrid and FillRect use that pair around their lines. GetSurfacePixels flushes GDI before
 * exposing the bits, so direct pixel work sees finished drawing. Its negative stride hides that
 * 32-bit images are bottom-up while the other depths are top-down.
 */
#include "common/DibSurface.h"

#include <cstdarg>
#include <cstring>

#include "common/Format.h"

namespace {

// The header of each depth: 32 bits carry their channel masks (and so are
// bottom-up), 8 bits a colour table of black with white at the top.
struct DibHeader {
    // One storage holds whichever header the depth needs; only the matching member is filled.
    union {
        BITMAPINFOHEADER plain;
        BITMAPV5HEADER v5;
        struct {
            BITMAPINFOHEADER header;
            RGBQUAD colors[256];
        } palette;
    };
};

const BITMAPINFO* MakeHeader(DibHeader* h, int width, int height, int bitCount)
{
    // Zeroing the whole union leaves every 8-bit palette entry black except the one set below.
    std::memset(h, 0, sizeof(*h));
    if (bitCount == 32) {
        BITMAPV5HEADER& v5 = h->v5;
        v5.bV5Size = sizeof(BITMAPV5HEADER);
        v5.bV5Width = width;
        // A positive height makes the 32-bit section bottom-up.
        v5.bV5Height = height;
        v5.bV5Planes = 1;
        v5.bV5BitCount = 32;
        // The masks fix the pixel layout in memory: blue in the lowest byte, alpha in the highest.
        v5.bV5Compression = BI_BITFIELDS;
        v5.bV5RedMask = 0x00FF0000;
        v5.bV5GreenMask = 0x0000FF00;
        v5.bV5BlueMask = 0x000000FF;
        v5.bV5AlphaMask = 0xFF000000;
        return reinterpret_cast<const BITMAPINFO*>(&v5);
    }
    BITMAPINFOHEADER& info = h->plain;
    info.biSize = sizeof(BITMAPINFOHEADER);
    info.biWidth = width;
    // A negative height asks for a top-down section, so row 0 comes first in memory.
    info.biHeight = -height;
    info.biPlanes = 1;
    info.biBitCount = (WORD)bitCount;
    info.biCompression = BI_RGB;
    if (bitCount == 8) {
        // With 256 colours in use, GDI reads a full table straight after the header, which is
        // where the palette member puts it.
        info.biClrUsed = 256;
        RGBQUAD& white = h->palette.colors[255];
        white.rgbBlue = white.rgbGreen = white.rgbRed = 255;
    }
    return reinterpret_cast<const BITMAPINFO*>(&info);
}

// One DIB section selected into a new memory DC; 0 when the section cannot
// be made.
int CreateDib(const BITMAPINFO* info, HDC* dc, HBITMAP* bitmap, HGDIOBJ* old, unsigned char** bits)
{
    void* pixels = nullptr;
    *bitmap = CreateDIBSection(nullptr, info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    if (!*bitmap) return 0;
    *bits = static_cast<unsigned char*>(pixels);
    *dc = CreateCompatibleDC(nullptr);
    // The section is deleted when the DC fails, so a failed call leaves nothing behind and every
    // output null.
    if (!*dc) {
        DeleteObject(*bitmap);
        *bitmap = nullptr;
        *bits = nullptr;
        return 0;
    }
    *old = SelectObject(*dc, *bitmap);
    return 1;
}

void ReleaseDib(HDC* dc, HBITMAP* bitmap, HGDIOBJ old, unsigned char** bits)
{
    // A null DC means nothing is held, so releasing twice or releasing an empty surface does
    // nothing.
    if (!*dc) return;
    // The old bitmap goes back in first, because GDI will not delete a bitmap still selected into
    // a DC.
    SelectObject(*dc, old);
    DeleteObject(*bitmap);
    DeleteDC(*dc);
    *dc = nullptr;
    *bitmap = nullptr;
    *bits = nullptr;
}

}  // namespace

cDibSurface::cDibSurface()
    : m_hDC(nullptr), m_hBitmap(nullptr), m_hOldBitmap(nullptr), m_pBits(nullptr), m_nWidth(0),
      m_nHeight(0), m_nBitCount(24), m_hFont(nullptr), m_bAlpha(0), m_hMaskDC(nullptr),
      m_hMaskBitmap(nullptr), m_hOldMaskBitmap(nullptr), m_pMaskBits(nullptr), m_hPen(nullptr),
      m_hOldPen(nullptr)
{
    std::memset(&m_Bitmap, 0, sizeof(m_Bitmap));
}

cDibSurface::~cDibSurface()
{
    // DeletePen selects into m_hDC, so it has to run while Release has not yet deleted that DC.
    DeletePen();
    Release();
    if (m_hFont) DeleteObject(m_hFont);
    m_hFont = nullptr;
}

int cDibSurface::Create(int width, int height, int bitCount, int withMask)
{
    // The editor loads every picture again into the same surfaces; sections
    // left behind would fill the address space within some twenty loads.
    Release();
    DibHeader header;
    const BITMAPINFO* info = MakeHeader(&header, width, height, bitCount);
    if (!CreateDib(info, &m_hDC, &m_hBitmap, &m_hOldBitmap, &m_pBits)) return 0;
    if (withMask && !CreateDib(info, &m_hMaskDC, &m_hMaskBitmap, &m_hOldMaskBitmap, &m_pMaskBits)) return 0;
    ::BitBlt(m_hDC, 0, 0, width, height, nullptr, 0, 0, WHITENESS);
    // Finishes the fill before anyone touches m_pBits directly.
    GdiFlush();
    m_nWidth = width;
    m_nHeight = height;
    m_nBitCount = bitCount;
    // Fills m_Bitmap with the section's size, stride and bit pointer.
    GetObjectA(m_hBitmap, sizeof(m_Bitmap), &m_Bitmap);
    return 1;
}

void cDibSurface::Release()
{
    ReleaseDib(&m_hDC, &m_hBitmap, m_hOldBitmap, &m_pBits);
    ReleaseDib(&m_hMaskDC, &m_hMaskBitmap, m_hOldMaskBitmap, &m_pMaskBits);
}

int cDibSurface::Blt(int x, int y, int w, int h, cDibSurface* src, int sx, int sy, int noMask)
{
    // ANDing the mask clears the destination wherever the mask is black and keeps it where the
    // mask is white. ORing the image then paints into the cleared places, so an image that is
    // black where the mask is white shows the background there.
    if (src->m_hMaskDC && !noMask) {
        ::BitBlt(m_hDC, x, y, w, h, src->m_hMaskDC, sx, sy, SRCAND);
        // Only the second copy's result is returned.
        return ::BitBlt(m_hDC, x, y, w, h, src->m_hDC, sx, sy, SRCPAINT);
    }
    return ::BitBlt(m_hDC, x, y, w, h, src->m_hDC, sx, sy, SRCCOPY);
}

int cDibSurface::StretchBlt(int dx, int dy, int dw, int dh, cDibSurface* src, int sx, int sy, int sw, int sh,
                            int noMask)
{
    if (src->m_hMaskDC && !noMask) {
        ::StretchBlt(m_hDC, dx, dy, dw, dh, src->m_hMaskDC, sx, sy, sw, sh, SRCAND);
        return ::StretchBlt(m_hDC, dx, dy, dw, dh, src->m_hDC, sx, sy, sw, sh, SRCPAINT);
    }
    return ::StretchBlt(m_hDC, dx, dy, dw, dh, src->m_hDC, sx, sy, sw, sh, SRCCOPY);
}

HFONT cDibSurface::CreateFont(const char* face, int width, int height)
{
    if (m_hFont) DeleteObject(m_hFont);
    // The font is asked for in the Shift-JIS character set. CreateFontA takes the height before
    // the width.
    m_hFont = ::CreateFontA(height, width, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                            OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, 0, face);
    return m_hFont;
}

int cDibSurface::SetPen(int style, int width, COLORREF colour)
{
    // The previous pen is taken out first, so m_hOldPen still holds the DC's own pen.
    if (m_hPen) DeletePen();
    m_hPen = CreatePen(style, width, colour);
    if (!m_hPen) return 0;
    m_hOldPen = SelectObject(m_hDC, m_hPen);
    // A transparent background lets the dots' gaps show what lies beneath.
    if (style == PS_DOT) SetBkMode(m_hDC, TRANSPARENT);
    return 1;
}

void cDibSurface::DeletePen()
{
    if (!m_hPen) return;
    SelectObject(m_hDC, m_hOldPen);
    DeleteObject(m_hPen);
    m_hPen = nullptr;
}

int cDibSurface::Line(int x1, int y1, int x2, int y2)
{
    MoveToEx(m_hDC, x1, y1, nullptr);
    return LineTo(m_hDC, x2, y2);
}

int cDibSurface::FrameRect(int x, int y, int w, int h)
{
    MoveToEx(m_hDC, x, y, nullptr);
    // Each segment starts where the last one ended, so every corner is drawn. The frame spans w+1
    // columns: x 0 and w 10 cover columns 0 through 10.
    LineTo(m_hDC, x + w, y);
    LineTo(m_hDC, x + w, y + h);
    LineTo(m_hDC, x, y + h);
    return LineTo(m_hDC, x, y);
}

void cDibSurface::DrawGrid(int x, int y, int w, int h, int cellWidth, int cellHeight, COLORREF colour)
{
    // A zero cell size would divide by zero below.
    if (cellWidth == 0 || cellHeight == 0) return;
    SetPen(PS_SOLID, 1, colour);
    // With w 100 and cells of 32, lines go at x+0, 32, 64 and 96; the next line adds the edge at
    // x+99. When w is a multiple of the cell, the last loop line lies at x+w, just past the area.
    for (int k = 0; k <= w / cellWidth; ++k) Line(x + k * cellWidth, y, x + k * cellWidth, y + h);
    Line(x + w - 1, y, x + w - 1, y + h);
    for (int k = 0; k <= h / cellHeight; ++k) Line(x, y + k * cellHeight, x + w, y + k * cellHeight);
    Line(x, y + h - 1, x + w, y + h - 1);
    DeletePen();
}

int cDibSurface::FillRect(int left, int right, int rows, COLORREF colour)
{
    int result = SetPen(PS_SOLID, 1, colour);
    // LineTo leaves out its end point, so each row covers left through right-1. Rows run from 0
    // down, with no y offset.
    for (int i = 0; i < rows; ++i) result = Line(left, i, right, i);
    return result;
}

int cDibSurface::Fill(COLORREF colour) { return FillRect(0, m_nWidth, m_nHeight, colour); }

// The bytes come in blue, green, red order, while RGB takes red first.
int cDibSurface::FillBgr(const unsigned char bgr[3]) { return Fill(RGB(bgr[2], bgr[1], bgr[0])); }

int cDibSurface::TextOut(int x, int y, const char* text, COLORREF colour, int bkMode)
{
    SetTextColor(m_hDC, colour);
    SetBkMode(m_hDC, bkMode);
    // The surface font is selected only while drawing and put back afterwards.
    HGDIOBJ oldFont = m_hFont ? SelectObject(m_hDC, m_hFont) : nullptr;
    int result = 1;
    for (;;) {
        const int length = GetLineLength(text);
        if (!::TextOutA(m_hDC, x, y, text, length)) result = 0;
        // A text ending in a newline draws one more, empty, line before it stops.
        if (text[length] == '\0') break;
        text += length + 1;
        y += 20;
    }
    if (m_hFont) SelectObject(m_hDC, oldFont);
    return result;
}

void cDibSurface::Printf(int x, int y, const char* format, ...)
{
    // The text is cut to fit this buffer and drawn in white on a transparent background.
    char buffer[1024];
    va_list args;
    va_start(args, format);
    FormatBounded(buffer, format, args);
    va_end(args);
    TextOut(x, y, buffer, RGB(255, 255, 255), TRANSPARENT);
}

PixelView GetSurfacePixels(cDibSurface& surface, unsigned char* bits)
{
    PixelView view;
    if (!bits) return view;
    GdiFlush();  // GDI may still be drawing into the section
    const int height = surface.m_nHeight;
    view.stride = DibStride(surface.m_nWidth, surface.m_nBitCount);
    view.top = bits;
    view.width = surface.m_nWidth;
    view.height = height;
    view.bitCount = surface.m_nBitCount;
    if (surface.m_nBitCount == 32 && height > 0) {  // bottom-up
        // With height 4 and a stride of 400, top is bits+1200 and the stride becomes -400, so row
        // r starts at top + r*stride.
        view.top = bits + view.stride * (height - 1);
        view.stride = -view.stride;
    }
    return view;
}
