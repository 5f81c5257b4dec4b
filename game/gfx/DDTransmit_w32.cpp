// The transparent colour in each back-end's terms, and the DirectDraw way of
// loading a BMP file: Windows reads the file, CopyBitmap copies its pixels
// into the surface in the display's layout, mirroring cells when asked.
#include "game/gfx/DDContext.h"

#include <cstring>

#include "common/BitmapFile.h"
#include "common/MesBox.h"
#include "common/Path.h"
#include "common/Report.h"
#include "game/gfx/DDRules.h"

namespace {

// DirectDraw reads BMP files only, so a "name.*" of the image table is its
// BMP file.
void BitmapPath(const char* fileName, char (&path)[DD_PATH_SIZE])
{
    // Other names are copied as given, truncated to DD_PATH_SIZE.
    if (HasExtension(fileName, "*"))
        ChangeExtension(path, fileName, "bmp");
    else
        lstrcpynA(path, fileName, DD_PATH_SIZE);
}

bool SurfaceSize(SD* lpSD, int* width, int* height)
{
    DDSURFACEDESC2 desc = {};
    desc.dwSize = sizeof(desc);
    // A missing surface or a failed query reports no size. CopyBitmap then treats the size as a
    // mismatch.
    if (!lpSD->lpDDPart || !lpSD->lpDDPart->lpSurface || FAILED(lpSD->lpDDPart->lpSurface->GetSurfaceDesc(&desc)))
        return false;
    *width = (int)desc.dwWidth;
    *height = (int)desc.dwHeight;
    return true;
}

// One cell of the picture, mirrored along the axes that have a cell size.
void CopyCellWithGdi(HDC dst, HDC src, int x, int y, int w, int h, bool mirrorX, bool mirrorY)
{
    if (!mirrorX && !mirrorY) {
        BitBlt(dst, x, y, w, h, src, x, y, SRCCOPY);
        return;
    }
    // A negative extent makes GDI flip the cell. The destination starts at the far column or row,
    // so the mirror image lands inside the same cell.
    StretchBlt(dst, mirrorX ? x + w - 1 : x, mirrorY ? y + h - 1 : y, mirrorX ? -w : w, mirrorY ? -h : h, src, x, y,
               w, h, SRCCOPY);
}

// Whole cells mirrored; the columns and rows after the last whole cell
// unmirrored, as the pixel paths copy them.
void CopyBitmapWithGdi(HDC dst, HBITMAP bitmap, int width, int height, int mirrorWidth, int mirrorHeight)
{
    HDC src = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(src, bitmap);
    const bool mirrorX = mirrorWidth > 0, mirrorY = mirrorHeight > 0;
    // An axis without a cell size uses the whole picture as one cell, so only the other axis is
    // mirrored.
    const int cellW = mirrorX ? mirrorWidth : width, cellH = mirrorY ? mirrorHeight : height;
    // With a width of 100 and mirrorWidth 32, three whole cells cover 96 columns and the last 4
    // columns are copied plainly.
    const int coveredW = width / cellW * cellW, coveredH = height / cellH * cellH;
    for (int y = 0; y < coveredH; y += cellH)
        for (int x = 0; x < coveredW; x += cellW) CopyCellWithGdi(dst, src, x, y, cellW, cellH, mirrorX, mirrorY);
    // The right strip covers the full height, including the corner below the last cell row.
    if (coveredW < width) BitBlt(dst, coveredW, 0, width - coveredW, height, src, coveredW, 0, SRCCOPY);
    // The bottom strip stops at coveredW, so the corner that the right strip already copied is not
    // copied twice.
    if (coveredH < height) BitBlt(dst, 0, coveredH, coveredW, height - coveredH, src, 0, coveredH, SRCCOPY);
    SelectObject(src, old);
    DeleteDC(src);
}

// The pixel paths of 8- and 16-bit copies; false when GDI must copy.
bool CopyBitmapByPixels(SD* lpSD, const BITMAP& info, int copyDepth, int mirrorWidth, int mirrorHeight)
{
    BITMAP_PIXELS bitmap;
    bitmap.bits = (const uint8_t*)info.bmBits;
    bitmap.width = info.bmWidth;
    bitmap.height = info.bmHeight;
    bitmap.widthBytes = info.bmWidthBytes;
    bitmap.bitsPerPixel = info.bmBitsPixel;
    // Pixels are copied directly only for a DIB section (bits present) and a copy depth of 8, or
    // 16 from a 24- or 32-bit file. Every other case goes to GDI.
    const bool byPixels = bitmap.bits && (copyDepth == 8 || (copyDepth == 16 && (info.bmBitsPixel == 24 ||
                                                                                 info.bmBitsPixel == 32)));
    if (!byPixels) return false;
    SURFACE_LOCK lock;
    // A surface that cannot be locked keeps its black.
    if (!lock.Lock(lpSD, g_nDisplayBpp)) return true;
    PIXEL_VIEW view;
    view.bits = lock.m_lpBits;
    view.bytesPerPixel = copyDepth / 8;
    // The lock's pitch times its bytes per pixel is re-expressed as a count of copyDepth pixels.
    // For example, a pitch of 640 at 4 bytes with a 16-bit copy gives 1280.
    view.pitch = lock.m_nPitch * lock.m_nBytePerPixel / view.bytesPerPixel;
    view.width = info.bmWidth;
    view.height = info.bmHeight;
    CopyBitmapPixels(view, bitmap, copyDepth, lpDDCon ? lpDDCon->rgbTransmit : DD_RGB{0, 0, 0}, g_dwColorKey,
                     g_PixelFormat, mirrorWidth, mirrorHeight);
    return true;
}

}  // namespace

void DDSetTransmit(unsigned char cbRed, unsigned char cbGreen, unsigned char cbBlue)
{
    if (lpDTCon) {
        // The colour is stored in blue, green, red order, the same for both back-ends.
        lpDTCon->rgbTransmit = {cbBlue, cbGreen, cbRed};
        ECSP("SetTrans lpDTCon->rgbTransmit.rgbtRed = %d,lpDTCon->rgbTransmit.rgbtGreen = "
             "%d,lpDTCon->rgbTransmit.rgbtBlue = %d",
             cbRed, cbGreen, cbBlue);
        // The Direct3D key colour only changes at 16 or 32 bits; at other depths only rgbTransmit
        // is updated.
        if (g_nDisplayBpp == 16 || g_nDisplayBpp == 32) {
            lpDTCon->dwClearTransparent = 0;
            lpDTCon->dwKeyColor = MakeKeyColor(cbRed, cbGreen, cbBlue);
        }
        return;
    }
    if (lpDDCon) lpDDCon->rgbTransmit = {cbBlue, cbGreen, cbRed};
    uint32_t key = 0;
    // If the colour cannot be expressed in the display's format, the colour key stays as it was.
    if (!MakeDisplayColor(cbRed, cbGreen, cbBlue, g_nDisplayBpp, g_PixelFormat, &key)) return;
    g_dwColorKey = key;
    if (g_nDisplayBpp != 16) return;
    int red = 0, green = 0, blue = 0;
    UnpackColorKey(key, g_PixelFormat, &red, &green, &blue);
    ECSP("※16bit色で　DDSetTransmit(BYTE cbRed,BYTE cbGreen,BYTE cbBlue)　は未対応！");
    ECMSP("Tr %d RGB32(%d,%d,%d) -> RGB16(%d,%d,%d)", (int)key, cbRed, cbGreen, cbBlue, red, green, blue);
}

int DDCreateSurfaceFromBitmap(SD* lpSD, const char* fileName, int transparent, int copyDepth, int ddMemory,
                              int pixelInfo, int mirrorWidth, int mirrorHeight)
{
    char path[DD_PATH_SIZE];
    BitmapPath(fileName ? fileName : "", path);
    // The file is loaded once just to learn its size and released. CopyBitmap then loads it again
    // to fill the surface.
    HBITMAP bitmap = LoadBitmapFile(path, 0, 0, LR_CREATEDIBSECTION);
    if (!bitmap) {
        WriteReportEC("LoadImage Err %s", path);
        return DDSURFACE_LOADIMAGE_ERR;
    }
    BITMAP info = {};
    GetObjectA(bitmap, sizeof(info), &info);
    DeleteObject(bitmap);
    const int width = info.bmWidth, height = info.bmHeight;
    // This is only reached from DDCreateSurfaceFromFile when Direct3D is off, so DDCreateSurface
    // makes a DirectDraw surface here.
    if (!DDCreateSurface(lpSD, width, height, transparent, ddMemory, 0, 0, 0)) return DDSURFACE_CREATE_ERR;
    if (!CopyBitmap(lpSD, fileName, copyDepth, pixelInfo, mirrorWidth, mirrorHeight)) return DDSURFACE_LOADIMAGE_ERR;
    lpSD->nWidth = lpSD->nTexWidth = width;
    lpSD->nHeight = lpSD->nTexHeight = height;
    lpSD->nMirrorWidth = mirrorWidth;
    lpSD->nMirrorHeight = mirrorHeight;
    lstrcpynA(lpSD->szFileName, fileName, DD_PATH_SIZE);
    return DDSURFACE_OK;
}

bool CopyBitmap(SD* lpSD, const char* fileName, int copyDepth, int pixelInfo, int mirrorWidth, int mirrorHeight)
{
    // There is nothing to copy under Direct3D or without a file name, and that counts as success.
    if (lpDTCon || !fileName || !fileName[0]) return true;
    char path[DD_PATH_SIZE];
    BitmapPath(fileName, path);
    HBITMAP bitmap = LoadBitmapFile(path, 0, 0, LR_CREATEDIBSECTION);
    if (!bitmap) return false;
    BITMAP info = {};
    GetObjectA(bitmap, sizeof(info), &info);
    int surfaceWidth = 0, surfaceHeight = 0;
    // The surface must match the bitmap exactly. A surface that fell back to another size or was
    // restored at a different size is refused and not scaled.
    if (!SurfaceSize(lpSD, &surfaceWidth, &surfaceHeight) || surfaceWidth != info.bmWidth ||
        surfaceHeight != info.bmHeight) {
        ECSP("CopyBitmap Err %s Surface(%d,%d) Bmp(%d,%d)", fileName, surfaceWidth, surfaceHeight, (int)info.bmWidth,
             (int)info.bmHeight);
        DeleteObject(bitmap);
        return false;
    }
    if (!CopyBitmapByPixels(lpSD, info, copyDepth, mirrorWidth, mirrorHeight)) {
        HDC dc = nullptr;
        if (SUCCEEDED(lpSD->lpDDPart->lpSurface->GetDC(&dc))) {
            CopyBitmapWithGdi(dc, bitmap, info.bmWidth, info.bmHeight, mirrorWidth, mirrorHeight);
            lpSD->lpDDPart->lpSurface->ReleaseDC(dc);
        }
    }
    DeleteObject(bitmap);
    lpSD->nWidth = info.bmWidth;
    lpSD->nHeight = info.bmHeight;
    lpSD->nMirrorWidth = mirrorWidth;
    lpSD->nMirrorHeight = mirrorHeight;
    // DDReloadBitmap passes the surface's own name, and copying a buffer onto itself is skipped.
    if (lpSD->szFileName != fileName) lstrcpynA(lpSD->szFileName, fileName, DD_PATH_SIZE);
    lpSD->lpDDPart->lpPixelInfo = nullptr;
    if (pixelInfo && g_nDisplayBpp != 8) DDCreatePixelInfo_PalNum(&lpSD->lpDDPart->lpPixelInfo, lpSD);
    return true;
}

bool DDReloadBitmap(SD* lpSD, int copyDepth)
{
    if (lpDTCon) return true;
    // This restores the picture with the mirroring it was created with. Pixel info is not rebuilt.
    return CopyBitmap(lpSD, lpSD->szFileName, copyDepth, 0, lpSD->nMirrorWidth, lpSD->nMirrorHeight);
}

int DDCreatePixelInfo_PalNum(void** info, SD* lpSD)
{
    ECSP("DDCreatePixelInfo_PalNumは非対応");
    *info = nullptr;
    return 1;
}

void DDCreatePixelInfo(PIXEL_FORMAT* format)
{
    if (lpDTCon || !g_PrimarySD.lpDDPart || !g_PrimarySD.lpDDPart->lpSurface) return;
    DDPIXELFORMAT pixel = {};
    pixel.dwSize = sizeof(pixel);
    if (FAILED(g_PrimarySD.lpDDPart->lpSurface->GetPixelFormat(&pixel))) return;
    const DWORD masks[3] = {pixel.dwRBitMask, pixel.dwGBitMask, pixel.dwBBitMask};
    // For each channel, the shift is its mask's lowest set bit and the maximum is the mask shifted
    // down by that amount. For example, a mask of 0xF800 gives shift 11 and maximum 31. Bits above
    // the pixel's bit count are not searched.
    for (int c = PF_RED; c <= PF_BLUE; ++c) {
        for (DWORD bit = 0; bit < pixel.dwRGBBitCount && bit < 32; ++bit) {
            if (masks[c] & (1u << bit)) {
                format->nShift[c] = (int)bit;
                format->nMax[c] = (int)(masks[c] >> bit);
                break;
            }
        }
    }
}
