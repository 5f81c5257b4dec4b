/*
 * Reads a PNG's or BMP's width and height from the file's header alone and reports why it could
 * not. The PNG path opens the file, checks its eight signature bytes itself, then hands the stream
 * to libpng with those bytes marked as read, so libpng reads only the header chunks. libpng's
 * errors come back through a longjmp and a stage code that goes into the report. The BMP path
 * turns the status of ReadBmpSides into a report.
 */
#include "game/gfx/ImageHeader.h"

#include <png.h>

#include <climits>
#include <csetjmp>
#include <cstdio>

#include "common/PictureDecode.h"
#include "common/PlatformFile.h"
#include "common/Report.h"

namespace {

const char kCannotOpen[] = "%s が読み込めません！";
const char kBrokenPng[] = "%s が読み込めません！\nファイルが不正、もしくは対応していない形式です。 %d";

FILE* OpenImage(const char* path, int reportOpenFailure)
{
    FILE* fp = std::fopen(HostPath(path).c_str(), "rb");
    if (!fp && reportOpenFailure) WriteReportEC(kCannotOpen, path);
    return fp;
}

// libpng's own handlers would print to the console; the failure is reported
// by the caller instead.
void PngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void PngWarning(png_structp, png_const_charp) {}

// Holds no object with a destructor: libpng leaves it by longjmp. The stage
// tells an error before reading began (-2) from one while reading (-3).
int ReadPngHeader(FILE* fp, png_uint_32* width, png_uint_32* height)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
    // -1: no read struct was made, so there is nothing to destroy.
    if (!png) return -1;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return -2;
    }
    // volatile so that the value set just before png_read_info survives the longjmp back to
    // setjmp.
    volatile int stage = -2;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return stage;
    }
    png_init_io(png, fp);
    // The caller has already read and checked the signature, so libpng starts reading after its
    // eight bytes.
    png_set_sig_bytes(png, 8);
    stage = -3;
    png_read_info(png, info);
    *width = png_get_image_width(png, info);
    *height = png_get_image_height(png, info);
    png_destroy_read_struct(&png, &info, nullptr);
    return 0;
}

// A png_uint_32 can exceed INT_MAX; 0x80000000 reads as INT_MAX, not as a negative int.
int ClampToInt(png_uint_32 v) { return v > (png_uint_32)INT_MAX ? INT_MAX : (int)v; }

}  // namespace

int ReadPngSize(int* width, int* height, const char* path, int reportOpenFailure)
{
    FILE* fp = OpenImage(path, reportOpenFailure);
    if (!fp) return 0;
    unsigned char signature[8];
    if (std::fread(signature, 1, sizeof(signature), fp) != sizeof(signature) ||
        png_sig_cmp(signature, 0, sizeof(signature)) != 0) {
        std::fclose(fp);
        WriteReportEC("%s はpngファイルではありません！", path);
        return 0;
    }
    png_uint_32 w = 0, h = 0;
    const int result = ReadPngHeader(fp, &w, &h);
    std::fclose(fp);
    if (result != 0) {
        WriteReportEC(kBrokenPng, path, result);
        return 0;
    }
    *width = ClampToInt(w);
    *height = ClampToInt(h);
    return 1;
}

int ReadBmpSize(int* width, int* height, const char* path, int reportOpenFailure)
{
    switch (ReadBmpSides(path, width, height)) {
    case BMP_SIDES_READ:
        return 1;
    case BMP_SIDES_CANNOT_OPEN:
        if (reportOpenFailure) WriteReportEC(kCannotOpen, path);
        return 0;
    case BMP_SIDES_NOT_BMP:
        WriteReportEC("%s はビットマップファイルではありません！", path);
        return 0;
    // A short file is not reported here and gives 0.
    case BMP_SIDES_SHORT:
        break;
    }
    return 0;
}
