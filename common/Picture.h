// Pictures: the record that says how one is loaded, the editor's image
// table, and the loader. The loader fills a cPictureTarget, which in the
// programs is a GDI surface (cDibSurface) and in the native tests plain
// memory, so every decision about pixels builds and runs without Windows.
#pragma once

#include "common/PicturePixels.h"

enum { PICTURE_PATH_SIZE = 260, IMAGE_TABLE_COUNT = 38 };

struct PICTURE_INFO {
    char szFileName[PICTURE_PATH_SIZE];  // "E": empty surface; extension "*": PNG, else BMP
    int nBitCount;                       // bit depth of the surface; the loaders take only 24
    int bMask;                           // build a mask surface
    int nCellWidth;                      // mirror every cell column of this width left-right
    int nCellHeight;                     // mirror every cell row of this height top-bottom
    int nWidth;                          // size of an empty surface ("E")
    int nHeight;
    int bOptional;                       // a missing "*" picture is no error
};

#ifndef QV_GAME
// The editor's pictures, loaded in index order into its 38 surfaces. Not
// const: an entry's name is replaced when the author picks another picture.
extern PICTURE_INFO g_ImageTable[IMAGE_TABLE_COUNT];
#endif

// What a picture is loaded into. Creating the image gives up what the target
// held before; a load that fails after creating the image releases it again.
class cPictureTarget {
public:
    virtual ~cPictureTarget() {}
    // Image white; the mask, when asked for, of the same format. 1 on success.
    virtual int CreateImage(int width, int height, int bitCount, int withMask) = 0;
    virtual void ReleaseImage() = 0;
    // Top row first; a view with a null top when there is no image or mask.
    virtual PixelView ImageView() = 0;
    virtual PixelView MaskView() = 0;
    virtual void SetAlpha(int alpha) = 0;
    virtual int Alpha() const = 0;
};

// 1 on success (also for a missing optional picture, which leaves the
// target empty), 0 after a message.
int LoadPictureInto(cPictureTarget& target, const PICTURE_INFO* info);
// One file of a known format. reportMissing decides only whether a file
// that cannot be opened is reported; every other failure always is.
int LoadPngInto(cPictureTarget& target, const char* path, const PICTURE_INFO* info, int reportMissing);
int LoadBmpInto(cPictureTarget& target, const char* path, const PICTURE_INFO* info, int reportMissing);
