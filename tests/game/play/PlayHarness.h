// What the play-through tests share: the sample game put into a game
// folder, and waits on what the game window shows and on files it writes.
#pragma once

#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/game/ProgramFixtures.h"

namespace playtest {

namespace fs = std::filesystem;
using gametest::GameRun;

// The sample game in a folder of its own, as a player has it: the program
// and its files with the sample's project and settings.
inline void PutSampleProject(const GameRun& run)
{
    fs::remove_all(run.Path("data"));
    fs::copy(fs::path(Q2_SAMPLE_DIR) / "data", run.Path("data"), fs::copy_options::recursive);
    fs::copy_file(fs::path(Q2_SAMPLE_DIR) / "System.ini", run.Path("System.ini"),
                  fs::copy_options::overwrite_existing);
}

// What the screen shows of the window's client area, one word a pixel.
typedef std::vector<uint32_t> Picture;

inline Picture ClientPicture(HWND window)
{
    RECT rc = {};
    GetClientRect(window, &rc);
    POINT origin = {0, 0};
    ClientToScreen(window, &origin);
    const int w = rc.right, h = rc.bottom;
    Picture pixels;
    if (w <= 0 || h <= 0) return pixels;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, w, h, screen, origin.x, origin.y, SRCCOPY);
    GdiFlush();
    if (bits) pixels.assign((const uint32_t*)bits, (const uint32_t*)bits + (size_t)w * h);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
}

// Waits until the picture is no longer the one before and then holds still
// for a moment (a fade or a scroll has ended); false when nothing changed.
inline bool WaitForNewPicture(HWND window, const Picture& before, DWORD ms = 8000)
{
    const DWORD end = GetTickCount() + ms;
    Picture now = ClientPicture(window);
    while (now == before) {
        if ((int)(end - GetTickCount()) <= 0) return false;
        gametest::PumpFor(50);
        now = ClientPicture(window);
    }
    for (int still = 0; still < 3 && (int)(end - GetTickCount()) > 0;) {
        gametest::PumpFor(150);
        Picture next = ClientPicture(window);
        still = next == now ? still + 1 : 0;
        now.swap(next);
    }
    return true;
}

// A key that changes what the game shows: typed, and the new picture waited
// for.
inline bool TypeAndSee(HWND window, WORD vk)
{
    const Picture before = ClientPicture(window);
    gametest::Type(vk, 50);
    return WaitForNewPicture(window, before);
}

inline bool WaitForFile(const std::string& path, DWORD ms = 10000)
{
    const DWORD end = GetTickCount() + ms;
    while (!fs::exists(path)) {
        if ((int)(end - GetTickCount()) <= 0) return false;
        gametest::PumpFor(50);
    }
    gametest::PumpFor(200);
    return true;
}

}  // namespace playtest
