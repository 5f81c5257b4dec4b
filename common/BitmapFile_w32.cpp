/*
 * Loads a BMP file as a bitmap through the replaceable loader pointer, and only after its header
 * passes BmpFileLoadable.
 */
#include "common/BitmapFile.h"

#include "common/PictureDecode.h"

HANDLE(WINAPI* g_lpfnLoadImage)(HINSTANCE, LPCSTR, UINT, int, int, UINT) = LoadImageA;

HBITMAP LoadBitmapFile(const char* path, int width, int height, UINT flags)
{
    if (!BmpFileLoadable(path)) return nullptr;
    return (HBITMAP)g_lpfnLoadImage(nullptr, path, IMAGE_BITMAP, width, height, flags | LR_LOADFROMFILE);
}
