// Decoding of picture files into plain rows: PNG through libpng, BMP by
// hand. Each reader shows its own message when it fails.
#pragma once

#include <cstddef>
#include <cstdint>

// The widest and highest picture either program reads. A header states the
// size before any pixel, and a few bytes may claim far more rows than
// follow: it is refused before anything is set aside for them.
const int kMaxPictureSide = 16384;

// Whether both sides lie from 1 to kMaxPictureSide.
bool PictureSidesFit(int64_t width, int64_t height);

// A decoded picture, top row first: PNG rows as libpng gives them (blue,
// green, red and, for 32 bits, alpha); BMP rows always blue, green, red.
struct DecodedPicture {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    size_t rowBytes = 0;
    unsigned char* pixels = nullptr;

    DecodedPicture() = default;
    DecodedPicture(const DecodedPicture&) = delete;
    DecodedPicture& operator=(const DecodedPicture&) = delete;
    ~DecodedPicture();

    const unsigned char* Row(int y) const { return pixels + (size_t)y * rowBytes; }
};

// 1 on success. A file that cannot be opened is reported only with
// reportMissing; a file of another kind, a damaged file, one wider or higher
// than kMaxPictureSide and an unsupported depth always are.
int ReadPngFile(const char* path, int reportMissing, DecodedPicture* out);
int ReadBmpFile(const char* path, int reportMissing, DecodedPicture* out);

// The sides a BMP file's headers state, from its first bytes alone and as
// Windows reads them (a top-down file's height by its magnitude, a core
// header's 16-bit sides), so that a file Windows would load itself can be
// refused before Windows sets aside the whole picture. Reports nothing.
enum BmpSidesRead { BMP_SIDES_READ, BMP_SIDES_CANNOT_OPEN, BMP_SIDES_NOT_BMP, BMP_SIDES_SHORT };
BmpSidesRead ReadBmpSides(const char* path, int* width, int* height);

// Whether a BMP file may be given to a loader that trusts its headers, as
// Windows' own does: its sides fit, and it holds every byte its headers send
// the loader to (headers, colour table and rows, or the runs for as many
// bytes as stated), the padding after the last pixel aside. Reports nothing.
bool BmpFileLoadable(const char* path);
