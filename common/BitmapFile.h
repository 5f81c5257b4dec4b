// BMP files that Windows loads itself (the game's DirectDraw pictures, the
// editor's toolbar images), refused first from their headers: the system
// sets aside the whole picture a header claims before it reads a row, and
// reads the rows it claims whether or not the file holds them.
#pragma once

#include <windows.h>

// LoadImageA of the file as a bitmap (width and height as LoadImageA takes
// them; LR_LOADFROMFILE is added to flags); null, as for a file Windows
// cannot load, when BmpFileLoadable refuses it.
HBITMAP LoadBitmapFile(const char* path, int width, int height, UINT flags);

// The system's loader, which the tests watch.
extern HANDLE(WINAPI* g_lpfnLoadImage)(HINSTANCE, LPCSTR, UINT, int, int, UINT);
