// Picture files made by the tests themselves (PNG with stored deflate blocks,
// BMP byte by byte) and a picture target in plain memory that lays out its
// rows as the GDI surface does.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "common/MesBox.h"
#include "common/Picture.h"

namespace picture_fixtures {

inline uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0)
{
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

inline void PutU32BE(std::vector<uint8_t>& out, uint32_t v)
{
    for (int i = 3; i >= 0; --i) out.push_back((uint8_t)(v >> (8 * i)));
}

inline void PutU16(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back((uint8_t)v);
    out.push_back((uint8_t)(v >> 8));
}

inline void PutChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data)
{
    PutU32BE(out, (uint32_t)data.size());
    std::vector<uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    PutU32BE(out, Crc32(body.data(), body.size()));
}

// A zlib stream of stored (uncompressed) blocks.
inline std::vector<uint8_t> ZlibStored(const std::vector<uint8_t>& raw)
{
    std::vector<uint8_t> out = {0x78, 0x01};
    size_t pos = 0;
    do {
        const size_t n = std::min<size_t>(raw.size() - pos, 65535);
        out.push_back(pos + n == raw.size() ? 1 : 0);
        PutU16(out, (uint32_t)n);
        PutU16(out, (uint32_t)(~n & 0xFFFF));
        out.insert(out.end(), raw.begin() + pos, raw.begin() + pos + n);
        pos += n;
    } while (pos < raw.size());
    uint32_t a = 1, b = 0;
    for (uint8_t c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    PutU32BE(out, (b << 16) | a);
    return out;
}

enum { PNG_GREY = 0, PNG_RGB = 2, PNG_PALETTE = 3, PNG_GREY_ALPHA = 4, PNG_RGBA = 6 };

struct PngImage {
    int width = 0;
    int height = 0;
    int bitDepth = 8;
    int colorType = PNG_RGB;
    std::vector<std::vector<uint8_t>> rows;  // packed samples of each row, no filter byte
    std::vector<uint8_t> palette;            // red, green, blue per entry
    std::vector<uint8_t> trns;
};

inline std::vector<uint8_t> MakePng(const PngImage& image)
{
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    std::vector<uint8_t> ihdr;
    PutU32BE(ihdr, (uint32_t)image.width);
    PutU32BE(ihdr, (uint32_t)image.height);
    ihdr.insert(ihdr.end(), {(uint8_t)image.bitDepth, (uint8_t)image.colorType, 0, 0, 0});
    PutChunk(out, "IHDR", ihdr);
    if (!image.palette.empty()) PutChunk(out, "PLTE", image.palette);
    if (!image.trns.empty()) PutChunk(out, "tRNS", image.trns);
    std::vector<uint8_t> raw;
    for (const auto& row : image.rows) {
        raw.push_back(0);  // filter: none
        raw.insert(raw.end(), row.begin(), row.end());
    }
    PutChunk(out, "IDAT", ZlibStored(raw));
    PutChunk(out, "IEND", {});
    return out;
}

struct Bgr {
    uint8_t b, g, r;
};

// A bottom-up BMP file; rows are given top row first. 8-bit files take the
// colour table (blue, green, red, 0 per entry) and one index byte per pixel
// in pixels; 24- and 32-bit ones take blue, green, red (and a fourth byte).
inline std::vector<uint8_t> MakeBmp(int width, int height, int bitCount, const std::vector<uint8_t>& pixels,
                                    const std::vector<uint8_t>& table = {})
{
    const int stride = (width * bitCount + 31) / 32 * 4;
    const int bpp = bitCount / 8;
    const uint32_t offBits = 14 + 40 + (uint32_t)table.size();
    std::vector<uint8_t> out = {'B', 'M'};
    PutU32(out, offBits + (uint32_t)(stride * height));
    PutU32(out, 0);
    PutU32(out, offBits);
    PutU32(out, 40);
    PutU32(out, (uint32_t)width);
    PutU32(out, (uint32_t)height);
    PutU16(out, 1);
    PutU16(out, (uint32_t)bitCount);
    PutU32(out, 0);  // BI_RGB
    PutU32(out, (uint32_t)(stride * height));
    PutU32(out, 2835);
    PutU32(out, 2835);
    PutU32(out, (uint32_t)table.size() / 4);
    PutU32(out, 0);
    out.insert(out.end(), table.begin(), table.end());
    for (int y = height - 1; y >= 0; --y) {
        const uint8_t* row = pixels.data() + (size_t)y * width * bpp;
        out.insert(out.end(), row, row + width * bpp);
        out.insert(out.end(), (size_t)(stride - width * bpp), 0xEE);  // padding that must not show
    }
    return out;
}

inline void SetU32(std::vector<uint8_t>& bytes, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i) bytes[at + i] = (uint8_t)(v >> (8 * i));
}

// A 24-bit BMP whose header claims a size that the one row of a pixel after
// it does not hold.
inline std::vector<uint8_t> BmpClaiming(int width, int height)
{
    std::vector<uint8_t> bytes = MakeBmp(1, 1, 24, {0, 0, 0});
    SetU32(bytes, 18, (uint32_t)width);
    SetU32(bytes, 22, (uint32_t)height);
    return bytes;
}

// An 8-bit run-length BMP one pixel wide: on each row a run of one pixel
// and the end of the line, then the end of the picture.
inline std::vector<uint8_t> Rle8Bmp(int height)
{
    std::vector<uint8_t> bytes = MakeBmp(1, 1, 8, {0}, std::vector<uint8_t>(256 * 4, 0));
    bytes.resize(bytes.size() - 4);
    for (int y = 0; y < height; ++y) bytes.insert(bytes.end(), {1, (uint8_t)y, 0, 0});
    bytes.insert(bytes.end(), {0, 1});  // end of picture
    SetU32(bytes, 2, (uint32_t)bytes.size());
    SetU32(bytes, 22, (uint32_t)height);
    SetU32(bytes, 30, 1);  // BI_RLE8
    SetU32(bytes, 34, (uint32_t)height * 4 + 2);
    return bytes;
}

// An 8-bit run-length BMP of a few bytes whose runs end the picture at once:
// whole, as Windows reads it, and expanded to the size its header claims.
inline std::vector<uint8_t> Rle8Claiming(int width, int height)
{
    std::vector<uint8_t> bytes = Rle8Bmp(0);
    SetU32(bytes, 18, (uint32_t)width);
    SetU32(bytes, 22, (uint32_t)height);
    return bytes;
}

// A grey 32-bit BMP whose channel masks follow its info header.
inline std::vector<uint8_t> BitFieldsBmp(int width, int height)
{
    std::vector<uint8_t> bytes = MakeBmp(width, height, 32, std::vector<uint8_t>((size_t)width * height * 4, 0x80));
    std::vector<uint8_t> masks;
    for (uint32_t mask : {0xFF0000u, 0xFF00u, 0xFFu}) PutU32(masks, mask);
    bytes.insert(bytes.begin() + 54, masks.begin(), masks.end());
    SetU32(bytes, 2, (uint32_t)bytes.size());
    SetU32(bytes, 10, 54 + 12);
    SetU32(bytes, 30, 3);  // BI_BITFIELDS
    return bytes;
}

// A grey 24-bit BMP with the 12-byte info header of the oldest files.
inline std::vector<uint8_t> CoreBmp(int width, int height)
{
    const uint32_t size = 26 + (uint32_t)((width * 24 + 31) / 32 * 4 * height);
    std::vector<uint8_t> bytes = {'B', 'M'};
    PutU32(bytes, size);
    PutU32(bytes, 0);
    PutU32(bytes, 26);
    PutU32(bytes, 12);
    PutU16(bytes, (uint32_t)width);
    PutU16(bytes, (uint32_t)height);
    PutU16(bytes, 1);
    PutU16(bytes, 24);
    bytes.resize(size, 0x80);
    return bytes;
}

// The first size bytes of a file.
inline std::vector<uint8_t> Cut(std::vector<uint8_t> bytes, size_t size)
{
    bytes.resize(size);
    return bytes;
}

// BMP files that do not hold the pixels their headers claim, one of each kind
// whose missing bytes Windows reads all the same: asked for any of them as
// the game asks, Wine's loader reads on past the end of the file and faults
// (for pixels inside the file header, the 64-bit one reads far outside it);
// runs whose size the header does not state it reads until they end,
// wherever that is.
struct ShortBmp {
    const char* path;
    std::vector<uint8_t> bytes;
};
inline std::vector<ShortBmp> ShortBmps()
{
    const int side = 256;
    const std::vector<uint8_t> grey(side * side * 3, 0x80);
    std::vector<uint8_t> pastTheEnd = MakeBmp(16, 16, 24, grey), inTheFileHeader = pastTheEnd;
    SetU32(pastTheEnd, 10, 4096);
    SetU32(inTheFileHeader, 10, 5);
    std::vector<uint8_t> runsUnsized = Rle8Bmp(4096);
    SetU32(runsUnsized, 34, 0);  // no size of the runs stated
    return {
        {"image\\rowscut.bmp", Cut(MakeBmp(side, side, 24, grey), 54 + 300)},
        {"image\\tablecut.bmp", Cut(MakeBmp(side, side, 8, grey, std::vector<uint8_t>(256 * 4, 0)), 54 + 512)},
        {"image\\maskedcut.bmp", Cut(BitFieldsBmp(side, side), 66 + 300)},
        {"image\\corecut.bmp", Cut(CoreBmp(side, side), 26 + 300)},
        {"image\\runscut.bmp", Cut(Rle8Bmp(4096), 54 + 1024 + 400)},
        {"image\\runsunsized.bmp", Cut(runsUnsized, 54 + 1024 + 400)},
        {"image\\pastend.bmp", pastTheEnd},
        {"image\\inheader.bmp", inTheFileHeader},
    };
}

inline void WriteImage(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::filesystem::create_directories("image");
    WriteAllBytes(path, bytes);
}

inline void RemoveImage(const std::string& path) { std::filesystem::remove(HostPath(path.c_str())); }

// Blue in the low byte, as the pixel bytes are stored.
inline uint32_t PixelValue(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16; }
inline uint32_t BgrValue(int r, int g, int b) { return (uint32_t)(b | g << 8 | r << 16); }

// A picture in memory with the surface's layout: 24 and 8 bits top-down,
// 32 bits bottom-up, rows padded to 4 bytes, the image white after creation.
class cMemoryPicture : public cPictureTarget {
public:
    int CreateImage(int width, int height, int bitCount, int withMask) override
    {
        ++m_nCreates;
        if (m_bFailCreate || width <= 0 || height <= 0) return 0;
        m_nWidth = width;
        m_nHeight = height;
        m_nBitCount = bitCount;
        m_Image.assign((size_t)DibStride(width, bitCount) * height, 0xFF);
        m_Mask.assign(withMask ? m_Image.size() : 0, 0);
        return 1;
    }
    void ReleaseImage() override
    {
        m_Image.clear();
        m_Mask.clear();
        m_nWidth = m_nHeight = 0;
    }
    PixelView ImageView() override { return View(m_Image); }
    PixelView MaskView() override { return View(m_Mask); }
    void SetAlpha(int alpha) override { m_bAlpha = alpha; }
    int Alpha() const override { return m_bAlpha; }

    uint32_t Pixel(int x, int y) { return PixelValue(ImageView().Row(y) + x * (m_nBitCount / 8)); }
    uint32_t MaskPixel(int x, int y) { return PixelValue(MaskView().Row(y) + x * (m_nBitCount / 8)); }

    std::vector<uint8_t> m_Image, m_Mask;
    int m_nWidth = 0, m_nHeight = 0, m_nBitCount = 0, m_bAlpha = 0;
    int m_nCreates = 0;
    bool m_bFailCreate = false;

private:
    PixelView View(std::vector<uint8_t>& bytes)
    {
        PixelView v;
        if (bytes.empty()) return v;
        v.width = m_nWidth;
        v.height = m_nHeight;
        v.bitCount = m_nBitCount;
        v.stride = DibStride(m_nWidth, m_nBitCount);
        v.top = bytes.data();
        if (m_nBitCount == 32) {
            v.top += v.stride * (m_nHeight - 1);
            v.stride = -v.stride;
        }
        return v;
    }
};

inline int AcceptBox(const MesBoxRecord&) { return 1; }

// Boxes are recorded, never shown, and counted from the start of each test.
class PictureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_PreviousSink = SetMesBoxSink(AcceptBox);
        m_nBoxesBefore = MesBoxCount();
        const unsigned char black[4] = {0, 0, 0, 0};
        SetTransparentColor(black);
    }
    // The sink goes back as it was: cleared, a later test's box would be a
    // real one that nothing answers.
    void TearDown() override { SetMesBoxSink(m_PreviousSink); }
    int Boxes() const { return MesBoxCount() - m_nBoxesBefore; }

    static PICTURE_INFO Info(const char* name, int mask = 0, int cellWidth = 0, int cellHeight = 0)
    {
        PICTURE_INFO info = {};
        std::snprintf(info.szFileName, sizeof(info.szFileName), "%s", name);
        info.nBitCount = 24;
        info.bMask = mask;
        info.nCellWidth = cellWidth;
        info.nCellHeight = cellHeight;
        return info;
    }

    int m_nBoxesBefore = 0;
    MesBoxSinkFn m_PreviousSink = nullptr;
};

}  // namespace picture_fixtures
