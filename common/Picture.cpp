/*
 * Loads the pictures that PICTURE_INFO records name into a cPictureTarget. LoadPictureInto empties
 * the target, then either creates a blank surface for "E" or picks a loader by the name's
 * extension. A loader reads the file, creates the image at the file's size and copies its rows top
 * first, and FinishPicture then mirrors cells, builds the mask and clears the key colour. A loader
 * that fails after creating the image releases it, so a failed load leaves the target empty. The
 * editor's table lists its 38 pictures in load order.
 */
#include "common/Picture.h"

#include <cstring>
#include <string>

#include "common/MesBox.h"
#include "common/PictureDecode.h"

#ifndef QV_GAME
// clang-format off
PICTURE_INFO g_ImageTable[IMAGE_TABLE_COUNT] = {
    // file                         bits mask cellW cellH  w     h   optional
    {"image\\MapChip.*",             24, 0,   0,    0,     0,    0,   0},
    {"image\\MapChara.*",            24, 1,   0,    0,     0,    0,   0},
    {"image\\Character1.*",          24, 0,   0,    0,     0,    0,   0},
    {"image\\Character2.*",          24, 0,   0,    0,     0,    0,   1},
    {"image\\Character3.*",          24, 0,   0,    0,     0,    0,   1},
    {"image\\Character4.*",          24, 0,   0,    0,     0,    0,   1},
    {"image\\Character5.*",          24, 0,   0,    0,     0,    0,   1},
    {"image\\Character6.*",          24, 0,   0,    0,     0,    0,   1},
    {"image\\Character7.*",          24, 0,   0,    0,     0,    0,   1},
    {"image\\Character8.*",          24, 0,   0,    0,     0,    0,   1},
    {"image\\Character1_color.*",    24, 0,   0,    0,     0,    0,   1},
    {"image\\Character2_color.*",    24, 0,   0,    0,     0,    0,   1},
    {"image\\Character3_color.*",    24, 0,   0,    0,     0,    0,   1},
    {"image\\Character4_color.*",    24, 0,   0,    0,     0,    0,   1},
    {"image\\Character5_color.*",    24, 0,   0,    0,     0,    0,   1},
    {"image\\Character6_color.*",    24, 0,   0,    0,     0,    0,   1},
    {"image\\Character7_color.*",    24, 0,   0,    0,     0,    0,   1},
    {"image\\Character8_color.*",    24, 0,   0,    0,     0,    0,   1},
    {"image\\Event.*",               24, 1,   0,    0,     0,    0,   0},
    {"image\\WorldBack.*",           24, 0,   0,    0,     0,    0,   0},
    {"image\\WorldMapChip.*",        24, 0,   0,    0,     0,    0,   0},
    {"image\\WorldEvent.*",          24, 1,   0,    0,     0,    0,   0},
    {"image\\Symbol.*",              24, 1,   0,    0,     0,    0,   0},
    {"image\\Effect1.*",             24, 0,   0,    0,     0,    0,   0},
    {"image\\Effect2.*",             24, 0,   0,    0,     0,    0,   0},
    {"image\\Effect3.*",             24, 0,   0,    0,     0,    0,   0},
    {"image\\Effect4.*",             24, 0,   0,    0,     0,    0,   0},
    {"image\\Effect5.*",             24, 0,   0,    0,     0,    0,   0},
    {"image\\Effect6.*",             24, 0,   0,    0,     0,    0,   0},
    {"image\\Effect7.*",             24, 0,   0,    0,     0,    0,   0},
    {"image\\Effect8.*",             24, 0,   0,    0,     0,    0,   0},
    {"image\\Accessory.*",           24, 1,   0,    0,     0,    0,   0},
    {"E",                            24, 1,   0,    0,   768,  480,   0},
    {"E",                            24, 1,   0,    0,  1024,  512,   0},
    {"E",                            24, 1,   0,    0,   512,  512,   0},
    {"E",                            24, 1,   0,    0,  2048,  512,   0},
    {"E",                            24, 1,   0,    0,   960,   48,   0},
    {"E",                            24, 1,   0,    0,  1024,   64,   0},
};
// clang-format on
#endif

namespace {

// Shown with the path filled in, for a depth other than 24 bits and for a failed mask or key step.
const char kNotDib24[] = "24bitDIB以外には未対応！ %s";

// The text after the last dot, or the empty text when there is no dot.
std::string Extension(const std::string& name)
{
    const size_t dot = name.rfind('.');
    // For "image\MapChip.*" this gives "*"; with no dot it gives the empty text, which the caller
    // reads as BMP.
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

std::string WithExtension(const std::string& name, const char* extension)
{
    // Called only for names with a dot: "image\MapChip.*" and "png" give "image\MapChip.png".
    return name.substr(0, name.rfind('.') + 1) + extension;
}

// Mirroring, mask and key clearing once the image holds the picture.
int FinishPicture(cPictureTarget& target, const PICTURE_INFO* info, const char* path)
{
    const PixelView image = target.ImageView();
    MirrorCells(image, info->nCellWidth, info->nCellHeight);
    const unsigned char* key = GetTransparentColor();
    const PixelView mask = target.MaskView();
    if (info->bMask && mask.top && !BuildMask(image, mask, target.Alpha(), key)) ErrorBoxF(kNotDib24, path);
    // A failed mask or key step is reported with the path but does not fail the load: the function
    // still returns 1. The mask is built only when the record asks for one and the target has a
    // mask surface.
    if (!ClearKey(image, target.Alpha(), mask.top != nullptr, key)) ErrorBoxF(kNotDib24, path);
    return 1;
}

}  // namespace

int LoadPngInto(cPictureTarget& target, const char* path, const PICTURE_INFO* info, int reportMissing)
{
    DecodedPicture picture;
    if (!ReadPngFile(path, reportMissing, &picture)) return 0;
    // Set before the image is created: a 32-bit PNG marks the target as having alpha, and the row
    // copy below is given the picture's own depth.
    target.SetAlpha(picture.bitsPerPixel == 32);
    // The image takes the file's size but the record's depth and mask choice.
    if (!target.CreateImage(picture.width, picture.height, info->nBitCount, info->bMask)) {
        ErrorBoxF("%s の作成に失敗しました！", path);
        target.ReleaseImage();
        return 0;
    }
    // Checked after creation, so the surface just created is released again when the record asks
    // for another depth.
    if (info->nBitCount != 24) {
        ECMSP("24bitDIB以外は未対応");
        target.ReleaseImage();
        return 0;
    }
    const PixelView image = target.ImageView();
    for (int y = 0; y < picture.height; ++y) CopyPngRow(image.Row(y), picture.Row(y), picture.width, picture.bitsPerPixel);
    return 1;
}

int LoadBmpInto(cPictureTarget& target, const char* path, const PICTURE_INFO* info, int reportMissing)
{
    DecodedPicture picture;
    // Unlike the PNG loader it sets no alpha, and its rows are copied as 24 bits per pixel.
    if (!ReadBmpFile(path, reportMissing, &picture)) return 0;
    if (!target.CreateImage(picture.width, picture.height, info->nBitCount, info->bMask)) {
        ErrorBoxF("%s が読み込めません！", path);
        target.ReleaseImage();
        return 0;
    }
    // A surface of another depth could only stay white: that is a failure.
    if (info->nBitCount != 24) {
        ErrorBoxF(kNotDib24, path);
        target.ReleaseImage();
        return 0;
    }
    const PixelView image = target.ImageView();
    for (int y = 0; y < picture.height; ++y) CopyPngRow(image.Row(y), picture.Row(y), picture.width, 24);
    return 1;
}

int LoadPictureInto(cPictureTarget& target, const PICTURE_INFO* info)
{
    // A picture missing now must not leave the one of an earlier load shown.
    target.ReleaseImage();
    // The record's name is used as a C string; a name that fills the buffer
    // is cut at its last byte rather than read past it.
    const std::string name(info->szFileName, strnlen(info->szFileName, sizeof(info->szFileName)));
    // An empty surface at the record's size, such as 768 by 480 with a mask for the table's first
    // "E"; it gets no mirroring, mask building or key clearing.
    if (name == "E") {
        if (!target.CreateImage(info->nWidth, info->nHeight, info->nBitCount, info->bMask)) {
            ErrorBoxF("%s が読み込めません！", name.c_str());
            return 0;
        }
        return 1;
    }
    const std::string extension = Extension(name);
    std::string path = name;
    // "*" tries the PNG, then the BMP, both without a missing-file message, so a picture found in
    // neither is reported just once below.
    if (extension == "*") {
        path = WithExtension(name, "png");
        if (!LoadPngInto(target, path.c_str(), info, 0)) {
            path = WithExtension(name, "bmp");
            if (!LoadBmpInto(target, path.c_str(), info, 0)) {
                // An optional picture ends here with the target empty, since each failed loader
                // left no image behind.
                if (info->bOptional) return 1;
                ErrorBoxF("%s が見つかりません！", WithExtension(name, "png(または.bmp)").c_str());
                return 0;
            }
        }
    } else if (extension == "png") {
        // An explicit extension picks one loader that reports a missing file itself; any extension
        // but "png", including none, is read as BMP.
        if (!LoadPngInto(target, path.c_str(), info, 1)) return 0;
    } else {
        if (!LoadBmpInto(target, path.c_str(), info, 1)) return 0;
    }
    // path is the file actually read, so later messages name it.
    return FinishPicture(target, info, path.c_str());
}
