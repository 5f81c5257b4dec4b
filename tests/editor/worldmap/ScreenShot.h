// The whole screen as a 24-bit BMP file, for a person to look at what a
// test drove. Not compared by any test.
#pragma once

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

inline bool SaveScreenShot(const std::string& path)
{
    HDC screen = GetDC(nullptr);
    const int w = GetSystemMetrics(SM_CXSCREEN);
    const int h = GetSystemMetrics(SM_CYSCREEN);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, w, h);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, w, h, screen, 0, 0, SRCCOPY);
    // The bitmap is taken back out of the memory DC first, because GetDIBits requires that the
    // bitmap not be selected into a device context.
    SelectObject(memory, old);
    BITMAPINFOHEADER info = {};
    info.biSize = sizeof(info);
    info.biWidth = w;
    info.biHeight = h;
    // A positive height makes GetDIBits store the rows bottom-up, the order a BMP file expects.
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    // Each row is padded to a multiple of 4 bytes. For example, w = 1366 gives 4098, rounded up to
    // 4100.
    const int stride = (w * 3 + 3) & ~3;
    std::vector<unsigned char> pixels((size_t)stride * h);
    GetDIBits(memory, bitmap, 0, h, pixels.data(), (BITMAPINFO*)&info, DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    BITMAPFILEHEADER file = {};
    // The "BM" signature, stored little-endian.
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof(file) + sizeof(info);
    file.bfSize = file.bfOffBits + (DWORD)pixels.size();
    FILE* fp = std::fopen(path.c_str(), "wb");
    if (!fp) return false;
    const bool written = std::fwrite(&file, sizeof(file), 1, fp) == 1 && std::fwrite(&info, sizeof(info), 1, fp) == 1 &&
                         std::fwrite(pixels.data(), 1, pixels.size(), fp) == pixels.size();
    // The result of fclose also counts, so a failed final flush reports false.
    return std::fclose(fp) == 0 && written;
}
