#include "common/PictureDecode.h"

#include <png.h>

#include <climits>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/MesBox.h"
#include "common/PicturePixels.h"
#include "common/PlatformFile.h"

namespace {

const char kCannotOpen[] = "%s が読み込めません！";
const char kBroken[] = "%s が読み込めません！\nファイルが不正、もしくは対応していない形式です。";
const char kBadDepth[] =
    "%s (%dbit)の読み込みに失敗しました！\n8bit,24bit,32bit以外のカラーには対応していません。";

FILE* OpenPicture(const char* path, int reportMissing)
{
    FILE* fp = std::fopen(HostPath(path).c_str(), "rb");
    if (!fp && reportMissing) ErrorBoxF(kCannotOpen, path);
    return fp;
}

enum PngOutcome { PNG_DECODED, PNG_BROKEN, PNG_BAD_DEPTH };

// Everything libpng's error return must clean up lives here, in memory the
// caller owns, so that nothing is lost in a register across the longjmp.
struct PngRead {
    png_structp png;
    png_infop info;
    png_bytepp rows;
    unsigned char* pixels;
};

void FreePngRead(PngRead* r)
{
    if (r->png && r->rows) png_free(r->png, r->rows);
    r->rows = nullptr;
    if (r->png) png_destroy_read_struct(&r->png, r->info ? &r->info : nullptr, nullptr);
    r->png = nullptr;
    r->info = nullptr;
    std::free(r->pixels);
    r->pixels = nullptr;
}

// Holds no object with a destructor: libpng leaves it by longjmp.
PngOutcome DecodePngStream(FILE* fp, PngRead* r, DecodedPicture* out)
{
    r->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!r->png) return PNG_BROKEN;
    r->info = png_create_info_struct(r->png);
    if (!r->info) {
        FreePngRead(r);
        return PNG_BROKEN;
    }
    if (setjmp(png_jmpbuf(r->png))) {
        FreePngRead(r);
        return PNG_BROKEN;
    }
    png_init_io(r->png, fp);
    png_read_info(r->png, r->info);
    png_uint_32 width = 0, height = 0;
    int depth = 0, colorType = 0;
    png_get_IHDR(r->png, r->info, &width, &height, &depth, &colorType, nullptr, nullptr, nullptr);
    if (!PictureSidesFit(width, height)) png_error(r->png, "picture too large");

    png_set_strip_16(r->png);
    png_set_gray_to_rgb(r->png);
    png_set_expand(r->png);
    png_set_bgr(r->png);
    double fileGamma = 0;
    if (!png_get_gAMA(r->png, r->info, &fileGamma)) fileGamma = 0.45455;
    png_set_gamma(r->png, 2.2, fileGamma);
    png_set_interlace_handling(r->png);

    png_read_update_info(r->png, r->info);
    png_get_IHDR(r->png, r->info, &width, &height, &depth, &colorType, nullptr, nullptr, nullptr);
    const size_t rowBytes = png_get_rowbytes(r->png, r->info);
    const int bits = png_get_channels(r->png, r->info) * depth;
    if (bits != 24 && bits != 32) {
        FreePngRead(r);
        out->bitsPerPixel = bits;
        return PNG_BAD_DEPTH;
    }
    r->pixels = (unsigned char*)std::malloc(rowBytes * height);
    if (!r->pixels) png_error(r->png, "out of memory");
    r->rows = (png_bytepp)png_malloc(r->png, sizeof(png_bytep) * height);
    for (png_uint_32 y = 0; y < height; ++y) r->rows[y] = r->pixels + rowBytes * y;
    png_read_image(r->png, r->rows);
    png_read_end(r->png, nullptr);

    out->width = (int)width;
    out->height = (int)height;
    out->bitsPerPixel = bits;
    out->rowBytes = rowBytes;
    out->pixels = r->pixels;
    r->pixels = nullptr;
    FreePngRead(r);
    return PNG_DECODED;
}

uint32_t GetU16(const unsigned char* p) { return (uint32_t)p[0] | (uint32_t)p[1] << 8; }
uint32_t GetU32(const unsigned char* p) { return GetU16(p) | GetU16(p + 2) << 16; }

// Bytes from the start of the file to its end, or -1.
long FileSize(FILE* fp)
{
    long here = std::ftell(fp);
    if (here < 0 || std::fseek(fp, 0, SEEK_END) != 0) return -1;
    long size = std::ftell(fp);
    if (std::fseek(fp, here, SEEK_SET) != 0) return -1;
    return size;
}

bool ReadAt(FILE* fp, long offset, void* buffer, size_t size)
{
    return std::fseek(fp, offset, SEEK_SET) == 0 && std::fread(buffer, 1, size, fp) == size;
}

const uint32_t kBiRgb = 0;
const uint32_t kBiBitfields = 3;

// Whether the rows of an uncompressed picture, from offset start, lie in a
// file of fileSize bytes, as Windows' loader reads them: the padding after
// the last pixel may be missing, which it never takes (it loads such a file
// safely, even when it ends at the end of a page).
bool RowsInFile(uint64_t start, int64_t width, int64_t height, int bitCount, uint64_t fileSize)
{
    const uint64_t lastRow = ((uint64_t)width * (uint64_t)bitCount + 7) / 8;
    const uint64_t bytes = (uint64_t)DibStride((int)width, bitCount) * (uint64_t)(height - 1) + lastRow;
    return start <= fileSize && bytes <= fileSize - start;
}

// The BMP body after the headers have been checked: colour table and rows,
// every byte of which must lie in the file.
bool DecodeBmpBody(FILE* fp, const unsigned char* fileHeader, const unsigned char* infoHeader,
                   DecodedPicture* out)
{
    const uint32_t offBits = GetU32(fileHeader + 10);
    const uint32_t infoSize = GetU32(infoHeader);
    const int32_t width = (int32_t)GetU32(infoHeader + 4);
    const int32_t height = (int32_t)GetU32(infoHeader + 8);
    const int bitCount = (int)GetU16(infoHeader + 14);
    const uint32_t compression = GetU32(infoHeader + 16);
    const uint32_t clrUsed = GetU32(infoHeader + 32);

    // Compressed and top-down files are not read; 32-bit files that state
    // their channel masks are read as blue, green, red and a dropped byte.
    if (infoSize < 40 || !PictureSidesFit(width, height)) return false;
    if (compression != kBiRgb && !(compression == kBiBitfields && bitCount == 32)) return false;

    // Rows are read whole, the last one's padding too.
    const uint64_t stride = (uint64_t)DibStride(width, bitCount);
    const uint64_t dataBytes = stride * (uint64_t)height;
    const long fileSize = FileSize(fp);
    if (fileSize < 0 || offBits > (uint64_t)fileSize || dataBytes > (uint64_t)fileSize - offBits) return false;

    unsigned char table[256][4];
    std::memset(table, 0, sizeof(table));
    if (bitCount == 8) {
        const uint32_t entries = (clrUsed == 0 || clrUsed > 256) ? 256 : clrUsed;
        // The colour table follows the info header, whatever its size.
        if ((uint64_t)14 + infoSize > (uint64_t)LONG_MAX) return false;
        if (!ReadAt(fp, (long)(14 + infoSize), table, entries * 4)) return false;
    }

    unsigned char* data = (unsigned char*)std::malloc((size_t)dataBytes);
    out->rowBytes = (size_t)width * 3;
    out->pixels = (unsigned char*)std::malloc(out->rowBytes * (size_t)height);
    bool ok = data && out->pixels && ReadAt(fp, (long)offBits, data, (size_t)dataBytes);
    if (ok) {
        for (int y = 0; y < height; ++y) {
            const unsigned char* src = data + stride * (uint64_t)(height - 1 - y);
            unsigned char* dst = out->pixels + out->rowBytes * (size_t)y;
            for (int x = 0; x < width; ++x, dst += 3) {
                if (bitCount == 8) {
                    std::memcpy(dst, table[src[x]], 3);
                } else {
                    std::memcpy(dst, src + x * (bitCount / 8), 3);
                }
            }
        }
        out->width = width;
        out->height = height;
        out->bitsPerPixel = 24;
    }
    std::free(data);
    return ok;
}

const uint32_t kCoreHeaderSize = 12;

// A BMP file's first bytes (the file header and up to 40 of the info
// header) and its size.
struct BmpHead {
    unsigned char bytes[14 + 40];
    uint64_t fileSize;
};

BmpSidesRead ReadBmpHead(const char* path, BmpHead* head, int* width, int* height)
{
    FILE* fp = OpenPicture(path, 0);
    if (!fp) return BMP_SIDES_CANNOT_OPEN;
    const size_t got = std::fread(head->bytes, 1, sizeof(head->bytes), fp);
    const long fileSize = FileSize(fp);
    std::fclose(fp);
    if (got < 14 || GetU16(head->bytes) != 0x4D42) return BMP_SIDES_NOT_BMP;
    head->fileSize = fileSize < 0 ? 0 : (uint64_t)fileSize;
    const unsigned char* info = head->bytes + 14;
    if (got >= 14 + kCoreHeaderSize && GetU32(info) == kCoreHeaderSize) {
        *width = (int)GetU16(info + 4);
        *height = (int)GetU16(info + 6);
        return BMP_SIDES_READ;
    }
    if (got < sizeof(head->bytes)) return BMP_SIDES_SHORT;
    const int32_t h = (int32_t)GetU32(info + 8);
    *width = (int32_t)GetU32(info + 4);
    *height = h < 0 && h != INT32_MIN ? -h : h;
    return BMP_SIDES_READ;
}

// Bytes from the start of the file to the end of what a reader takes before
// the pixels: the headers, the channel masks after a 40-byte info header,
// and the colour table (of as many entries as stated, up to 256).
uint64_t BmpHeadersEnd(const unsigned char* info)
{
    const uint32_t infoSize = GetU32(info);
    if (infoSize == kCoreHeaderSize) {
        const uint32_t bitCount = GetU16(info + 10);
        return 14 + kCoreHeaderSize + (bitCount <= 8 ? 3u << bitCount : 0);
    }
    const uint32_t bitCount = GetU16(info + 14);
    const uint32_t clrUsed = GetU32(info + 32);
    const uint64_t colours = clrUsed ? (clrUsed < 256 ? clrUsed : 256) : bitCount <= 8 ? 1u << bitCount : 0;
    const uint64_t masks = GetU32(info + 16) == kBiBitfields ? 12 : 0;
    return 14 + (infoSize > 40 + masks ? infoSize : 40 + masks) + 4 * colours;
}

// Whether the file holds every byte its headers send a reader to, for sides
// that fit: a loader that trusts them (Windows' own) reads on past the end
// of the file, and faults on the page after it.
bool BmpHoldsWhatItClaims(const BmpHead& head, int width, int height)
{
    const unsigned char* info = head.bytes + 14;
    const bool core = GetU32(info) == kCoreHeaderSize;
    const uint64_t headersEnd = BmpHeadersEnd(info);
    if (headersEnd > head.fileSize) return false;
    // A bfOffBits of 0, or 14, leaves the pixels right after the headers, as
    // Windows reads it; one inside the file header sends it outside the file.
    const uint32_t offBits = GetU32(head.bytes + 10);
    if (offBits > 0 && offBits < 14) return false;
    const uint64_t start = offBits <= 14 ? headersEnd : offBits;
    const uint32_t compression = core ? kBiRgb : GetU32(info + 16);
    if (compression != kBiRgb && compression != kBiBitfields) {
        // Runs are read for as many bytes as the header states; a file that
        // states none leaves Windows to read on until the runs end, wherever
        // that is.
        const uint32_t sizeImage = GetU32(info + 20);
        return sizeImage > 0 && start <= head.fileSize && sizeImage <= head.fileSize - start;
    }
    const int bitCount = (int)GetU16(info + (core ? 10 : 14));
    return RowsInFile(start, width, height, bitCount, head.fileSize);
}

}  // namespace

bool PictureSidesFit(int64_t width, int64_t height)
{
    return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide;
}

DecodedPicture::~DecodedPicture() { std::free(pixels); }

int ReadPngFile(const char* path, int reportMissing, DecodedPicture* out)
{
    FILE* fp = OpenPicture(path, reportMissing);
    if (!fp) return 0;
    unsigned char signature[8];
    if (std::fread(signature, 1, sizeof(signature), fp) != sizeof(signature) ||
        png_sig_cmp(signature, 0, sizeof(signature)) != 0) {
        std::fclose(fp);
        ErrorBoxF("%s はpngファイルではありません！", path);
        return 0;
    }
    std::rewind(fp);
    PngRead read = {nullptr, nullptr, nullptr, nullptr};
    const PngOutcome outcome = DecodePngStream(fp, &read, out);
    std::fclose(fp);
    if (outcome == PNG_BROKEN) {
        ErrorBoxF(kBroken, path);
        return 0;
    }
    if (outcome == PNG_BAD_DEPTH) {
        ErrorBoxF(kBadDepth, path, out->bitsPerPixel);
        return 0;
    }
    return 1;
}

int ReadBmpFile(const char* path, int reportMissing, DecodedPicture* out)
{
    FILE* fp = OpenPicture(path, reportMissing);
    if (!fp) return 0;
    unsigned char fileHeader[14];
    if (std::fread(fileHeader, 1, sizeof(fileHeader), fp) != sizeof(fileHeader) ||
        GetU16(fileHeader) != 0x4D42) {
        std::fclose(fp);
        ErrorBoxF("%s はビットマップファイルではありません！", path);
        return 0;
    }
    unsigned char infoHeader[40];
    if (std::fread(infoHeader, 1, sizeof(infoHeader), fp) != sizeof(infoHeader)) {
        std::fclose(fp);
        ErrorBoxF(kBroken, path);
        return 0;
    }
    const int bitCount = (int)GetU16(infoHeader + 14);
    if (bitCount != 8 && bitCount != 24 && bitCount != 32) {
        ErrorBoxF(kBadDepth, path, bitCount);
        std::fclose(fp);
        return 0;
    }
    const bool ok = DecodeBmpBody(fp, fileHeader, infoHeader, out);
    std::fclose(fp);
    if (!ok) {
        std::free(out->pixels);
        out->pixels = nullptr;
        ErrorBoxF(kBroken, path);
        return 0;
    }
    return 1;
}

BmpSidesRead ReadBmpSides(const char* path, int* width, int* height)
{
    BmpHead head;
    return ReadBmpHead(path, &head, width, height);
}

bool BmpFileLoadable(const char* path)
{
    BmpHead head;
    int width = 0, height = 0;
    return ReadBmpHead(path, &head, &width, &height) == BMP_SIDES_READ && PictureSidesFit(width, height) &&
           BmpHoldsWhatItClaims(head, width, height);
}
