// What the play-through tests share: the sample game put into a game
// folder, and waits on what the game window shows and on files it writes.
#pragma once

#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/editor/WindowShot.h"
#include "tests/game/ProgramFixtures.h"

namespace playtest {

namespace fs = std::filesystem;
using gametest::GameRun;

// A loaded machine stretches the game's frames: a key is held long enough to
// be seen by a slow frame, and shorter than a held direction takes to
// repeat (18 frames).
const DWORD kKeyHold = 220;

#ifdef Q2_SAMPLE_DIR
// The sample game in a folder of its own, as a player has it: the program
// and its files with the sample's project and settings. (Programs without
// the sample use the rest on the fixture.)
inline void PutSampleProject(const GameRun& run)
{
    fs::remove_all(run.Path("data"));
    fs::copy(fs::path(Q2_SAMPLE_DIR) / "data", run.Path("data"), fs::copy_options::recursive);
    fs::remove(run.Path("System.ini"));
    fs::copy_file(fs::path(Q2_SAMPLE_DIR) / "System.ini", run.Path("System.ini"));
}
#endif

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

// A black screen: one scene has faded out and the next is still being
// made (a loaded machine can hold it for a second).
inline bool Black(const Picture& p)
{
    size_t black = 0;
    for (uint32_t c : p) black += (c & 0xF0F0F0) == 0;
    return black * 100 >= p.size() * 98;
}

// The picture without the frame-rate counter in its top left corner
// (System.ini's ShowFps, on in the shipped settings): the count changes
// every few frames, and a screen that holds still is seen still only
// without it.
inline Picture PictureButCounter(HWND window)
{
    const int counterWidth = 128, counterHeight = 24;
    RECT rc = {};
    GetClientRect(window, &rc);
    Picture pixels = ClientPicture(window);
    if (pixels.size() != (size_t)rc.right * rc.bottom) return pixels;
    for (int y = 0; y < counterHeight && y < rc.bottom; ++y)
        for (int x = 0; x < counterWidth && x < rc.right; ++x) pixels[(size_t)y * rc.right + x] = 0;
    return pixels;
}

// Waits until the picture is no longer the one before and then holds still
// for most of a second (a fade or a scroll has ended, and the scene reads
// keys again); false when nothing changed. A black screen between two
// scenes is not the new picture. A picture that never holds still
// (blinking marks) ends the wait at its time.
inline bool WaitForNewPicture(HWND window, const Picture& before, DWORD ms = 10000)
{
    const DWORD end = GetTickCount() + ms;
    Picture now = ClientPicture(window);
    while (now == before) {
        if ((int)(end - GetTickCount()) <= 0) return false;
        gametest::PumpFor(50);
        now = ClientPicture(window);
    }
    now = PictureButCounter(window);
    for (int still = 0; still < 4 && (int)(end - GetTickCount()) > 0;) {
        gametest::PumpFor(200);
        Picture next = PictureButCounter(window);
        still = next == now && !Black(next) ? still + 1 : 0;
        now.swap(next);
    }
    return true;
}

// Waits until the picture has not changed for the given time (an animation
// has ended); false when it kept changing until the end of the wait.
inline bool WaitForStill(HWND window, DWORD stillMs, DWORD ms = 20000)
{
    const DWORD end = GetTickCount() + ms;
    Picture now = PictureButCounter(window);
    DWORD since = GetTickCount();
    while ((int)(end - GetTickCount()) > 0) {
        gametest::PumpFor(100);
        Picture next = PictureButCounter(window);
        if (next != now) {
            now.swap(next);
            since = GetTickCount();
        } else if (GetTickCount() - since >= stillMs) {
            return true;
        }
    }
    return false;
}

// Pictures alike but for a few marks: nine tenths of the pixels equal.
inline bool MostlyAlike(const Picture& a, const Picture& b)
{
    if (a.size() != b.size() || a.empty()) return false;
    size_t same = 0;
    for (size_t i = 0; i < a.size(); ++i) same += a[i] == b[i];
    return same * 10 >= a.size() * 9;
}

// A key that changes what the game shows: typed, and the new picture waited
// for.
inline bool TypeAndSee(HWND window, WORD vk)
{
    const Picture before = ClientPicture(window);
    gametest::Type(vk, 50, kKeyHold);
    return WaitForNewPicture(window, before);
}

// A key that moves a cursor or opens a window: typed once (a second press
// could act twice), and the game's answer waited for; false when the
// picture did not change.
inline bool Step(HWND window, WORD vk)
{
    const Picture before = ClientPicture(window);
    gametest::Type(vk, 50, kKeyHold);
    const DWORD end = GetTickCount() + 5000;
    while ((int)(end - GetTickCount()) > 0) {
        if (ClientPicture(window) != before) {
            gametest::PumpFor(300);
            return true;
        }
        gametest::PumpFor(50);
    }
    return false;
}

// A menu of rows 16 pixels apart whose arrow stands somewhere in the
// client pixels [x, xTo] of its column (a centred menu's x depends on its
// text), from y down.
struct MenuPlace {
    int x;
    int xTo;
    int y;
    int rows;
};

// The row the menu's arrow stands on: the one row with a 16 x 16 block that
// holds the arrow's white square (the windows' own pixels are never that
// bright). -1 when no single row holds it.
inline int ArrowRow(HWND window, const MenuPlace& menu)
{
    RECT rc = {};
    GetClientRect(window, &rc);
    const Picture p = ClientPicture(window);
    const int width = rc.right;
    if (p.empty() || menu.xTo + 16 > width || menu.y + 16 * menu.rows > rc.bottom) return -1;
    auto bright = [&](int x, int y) {
        const uint32_t c = p[(size_t)y * width + x];
        return (c & 0xFF) >= 240 && ((c >> 8) & 0xFF) >= 240 && ((c >> 16) & 0xFF) >= 240;
    };
    int found = -1;
    for (int r = 0; r < menu.rows; ++r) {
        bool holds = false;
        for (int x = menu.x; x <= menu.xTo && !holds; x += 4) {
            int white = 0;
            for (int dy = 0; dy < 16; ++dy)
                for (int dx = 0; dx < 16; ++dx) white += bright(x + dx, menu.y + 16 * r + dy);
            holds = white >= 40;
        }
        if (!holds) continue;
        if (found >= 0) return -1;
        found = r;
    }
    return found;
}

// The arrow's row once it shows (within a second), else -1.
inline int WaitForArrow(HWND window, const MenuPlace& menu, int looks = 10)
{
    int row = ArrowRow(window, menu);
    for (int look = 1; look < looks && row < 0; ++look) {
        gametest::PumpFor(100);
        row = ArrowRow(window, menu);
    }
    return row;
}

// The title menu's arrow on its first row: white once the title has faded
// in and reads keys. Then the picture holds still a moment.
const MenuPlace kTitleArrow = {196, 200, 328, 1};

inline bool WaitForTitle(HWND window, DWORD ms = 30000)
{
    const DWORD end = GetTickCount() + ms;
    while (ArrowRow(window, kTitleArrow) != 0) {
        if ((int)(end - GetTickCount()) <= 0) return false;
        gametest::PumpFor(100);
    }
    WaitForStill(window, 500, 5000);
    return true;
}

// Moves a menu's arrow onto the row by single short presses, looking where
// it went after each; false when it cannot be found or does not get there.
inline bool MoveArrowTo(HWND window, const MenuPlace& menu, int target)
{
    for (int i = 0; i < 40; ++i) {
        const int row = WaitForArrow(window, menu);
        if (row < 0) {
            SaveWindowShot(window, "play_no_arrow");
            return false;
        }
        if (row == target) return true;
        gametest::Type(row < target ? VK_DOWN : VK_UP, 400, 100);
    }
    return false;
}

// A menu row chosen: the arrow moved there, and Z seen answered.
inline bool Choose(HWND window, const MenuPlace& menu, int row)
{
    return MoveArrowTo(window, menu, row) && Step(window, 'Z');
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
