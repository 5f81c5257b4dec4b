#include "common/BitmapFile.h"

#include "common/PictureDecode.h"

HANDLE(WINAPI* g_lpfnLoadImage)(HINSTANCE, LPCSTR, UINT, int, int, UINT) = LoadImageA;

HBITMAP LoadBitmapFile(const char* path, int width, int height, UINT flags)
{
    int fileWidth = 0, fileHeight = 0;
    if (ReadBmpSides(path, &fileWidth, &fileHeight) != BMP_SIDES_READ || !PictureSidesFit(fileWidth, fileHeight))
        return nullptr;
    return (HBITMAP)g_lpfnLoadImage(nullptr, path, IMAGE_BITMAP, width, height, flags | LR_LOADFROMFILE);
}
