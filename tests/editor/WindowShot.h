// A picture of what the screen shows of a window, written as a 24-bit BMP
// into the folder that Q2_SHOT_DIR names (a Windows path); nothing without
// it. People look at these; no test reads them.
#pragma once

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

// What the screen shows of a rectangle in screen coordinates, which may
// reach over every monitor.
inline void SaveScreenShot(const RECT& rc, const char* name)
{
    const char* dir = std::getenv("Q2_SHOT_DIR");
    if (!dir || !*dir) return;
    const int w = rc.right - rc.left, h = rc.bottom - rc.top;
    if (w <= 0 || h <= 0) return;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = h;  // bottom-up, as BMP files keep rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, w, h, screen, rc.left, rc.top, SRCCOPY);
    GdiFlush();
    const DWORD stride = ((DWORD)w * 3 + 3) & ~3u;
    BITMAPFILEHEADER file = {};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    file.bfSize = file.bfOffBits + stride * (DWORD)h;
    const std::string path = std::string(dir) + "\\" + name + ".bmp";
    if (FILE* out = std::fopen(path.c_str(), "wb")) {
        std::fwrite(&file, sizeof(file), 1, out);
        std::fwrite(&info.bmiHeader, sizeof(BITMAPINFOHEADER), 1, out);
        std::fwrite(bits, stride, (size_t)h, out);
        std::fclose(out);
    }
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
}

inline void SaveWindowShot(HWND window, const char* name)
{
    RECT rc = {};
    if (window && GetWindowRect(window, &rc)) SaveScreenShot(rc, name);
}

// What every monitor shows, as they lie side by side.
inline void SaveMonitorsShot(const char* name)
{
    const int x = GetSystemMetrics(SM_XVIRTUALSCREEN), y = GetSystemMetrics(SM_YVIRTUALSCREEN);
    const RECT all = {x, y, x + GetSystemMetrics(SM_CXVIRTUALSCREEN), y + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
    SaveScreenShot(all, name);
}

// The window brought to the front and held there, still answering, for as
// many milliseconds as Q2_SHOT_PAUSE_MS says (none when unset), so that a
// person can take a picture of the screen meanwhile.
inline void HoldForScreenshot(HWND window, const std::function<void()>& pump)
{
    const char* pause = std::getenv("Q2_SHOT_PAUSE_MS");
    if (!pause) return;
    ShowWindow(window, SW_SHOWNORMAL);
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    const DWORD end = GetTickCount() + (DWORD)std::atoi(pause);
    while ((int)(end - GetTickCount()) > 0) pump();
}
