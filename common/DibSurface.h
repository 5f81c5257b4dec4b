// The editor's drawing surface: a GDI memory DC over a DIB section (the
// image), optionally a second DIB section of the same format (the mask) for
// transparent copies, a pen and a font. The free helpers at the top are pure
// and build everywhere; the surface itself exists only in the Windows build.
#pragma once

#include "common/PicturePixels.h"  // the key colour

// Characters before the first newline or the end of the text.
int GetLineLength(const char* text);

#ifdef _WIN32
#include <windows.h>

struct PICTURE_INFO;

class cDibSurface {
public:
    HDC m_hDC;                  // memory DC of the image, or a window DC a caller put here
    HBITMAP m_hBitmap;          // the image DIB section
    HGDIOBJ m_hOldBitmap;       // what m_hDC held before the image
    BITMAP m_Bitmap;            // the image as GetObject describes it
    unsigned char* m_pBits;     // first byte of the image pixels
    int m_nWidth;
    int m_nHeight;
    int m_nBitCount;            // 8, 24 or 32; 24 until Create
    HFONT m_hFont;              // text font, or null for the DC's own
    int m_bAlpha;               // the loaded PNG had an alpha channel
    HDC m_hMaskDC;              // memory DC of the mask, or null without one
    HBITMAP m_hMaskBitmap;
    HGDIOBJ m_hOldMaskBitmap;
    unsigned char* m_pMaskBits;
    HPEN m_hPen;                // current pen, or null
    HGDIOBJ m_hOldPen;          // the pen m_hPen replaced

    cDibSurface();
    ~cDibSurface();

    // Frees what the surface held before, so a surface can be loaded again.
    int Create(int width, int height, int bitCount, int withMask);
    void Release();

    // A source with a mask is copied through it (mask ANDed, image ORed)
    // unless noMask is set; otherwise the copy is plain.
    int Blt(int x, int y, int w, int h, cDibSurface* src, int sx, int sy, int noMask);
    int StretchBlt(int dx, int dy, int dw, int dh, cDibSurface* src, int sx, int sy, int sw, int sh, int noMask);

    HFONT CreateFont(const char* face, int width, int height);
    int SetPen(int style, int width, COLORREF colour);
    void DeletePen();
    int Line(int x1, int y1, int x2, int y2);
    int FrameRect(int x, int y, int w, int h);
    void DrawGrid(int x, int y, int w, int h, int cellWidth, int cellHeight, COLORREF colour);
    int FillRect(int left, int right, int rows, COLORREF colour);
    int Fill(COLORREF colour);
    int FillBgr(const unsigned char bgr[3]);
    // Lines step down a fixed 20 pixels, whatever the font.
    int TextOut(int x, int y, const char* text, COLORREF colour, int bkMode);
    void Printf(int x, int y, const char* format, ...);

    int LoadPicture(const PICTURE_INFO* info);
    int LoadPictureFile(const char* path, int bitCount, int withMask, int cellWidth, int cellHeight);
    int LoadPng(const char* path, const PICTURE_INFO* info, int reportMissing);
    int LoadBmp(const char* path, const PICTURE_INFO* info, int reportMissing);
};

// The surface's image pixels (or, given, its mask's) top row first, for
// direct work on the pixel buffer; an empty view without a picture.
PixelView GetSurfacePixels(cDibSurface& surface, unsigned char* bits);
inline PixelView GetSurfacePixels(cDibSurface& surface) { return GetSurfacePixels(surface, surface.m_pBits); }
#endif
