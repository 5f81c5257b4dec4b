// The drawing layer on a real 640 x 480 game window: start-up in either
// back-end, the report and trace it writes, picture files the tests make,
// and pixels read back through the layer's own lock.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "common/DisplayState.h"
#include "common/MesBox.h"
#include "common/PictureFixtures.h"
#include "common/Report.h"
#include "game/gfx/DDContext.h"
#include "game/gfx/FramePacing.h"

namespace gfxtest {

using picture_fixtures::MakeBmp;
using picture_fixtures::MakePng;
using picture_fixtures::PngImage;
using picture_fixtures::WriteImage;

inline const char* WindowClass()
{
    static bool registered = false;
    if (!registered) {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.hCursor = LoadCursorA(nullptr, (LPCSTR)IDC_ARROW);
        wc.hbrBackground = (HBRUSH)GetStockObject(BLACK_BRUSH);
        wc.lpszClassName = "Q2GfxTestWindow";
        RegisterClassA(&wc);
        registered = true;
    }
    return "Q2GfxTestWindow";
}

// A shown window whose client area is 640 x 480, as the game's. One for the
// whole program: without a window manager, Wine waits up to two seconds for
// a shown window to go when it is destroyed.
inline HWND GameWindow()
{
    static HWND s_hWnd = nullptr;
    if (s_hWnd) return s_hWnd;
    RECT rect = {0, 0, 640, 480};
    AdjustWindowRect(&rect, WS_OVERLAPPEDWINDOW, FALSE);
    HWND hwnd = CreateWindowExA(0, WindowClass(), "gfx test", WS_OVERLAPPEDWINDOW, 0, 0, rect.right - rect.left,
                                rect.bottom - rect.top, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ShowWindow(hwnd, SW_SHOWNOACTIVATE);
    UpdateWindow(hwnd);
    s_hWnd = hwnd;
    return hwnd;
}

inline void Pump()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

inline int AcceptBox(const MesBoxRecord&) { return IDOK; }

inline std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        if (c == '\r') continue;
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

inline bool HasLine(const std::vector<std::string>& lines, const std::string& wanted)
{
    for (const std::string& l : lines)
        if (l == wanted) return true;
    return false;
}

inline bool HasLineStarting(const std::vector<std::string>& lines, const std::string& prefix)
{
    for (const std::string& l : lines)
        if (l.compare(0, prefix.size(), prefix) == 0) return true;
    return false;
}

// ARGB of the pixel (x, y) of a 32-bit SD, read through the layer's lock
// (for a render target: back from the card).
inline uint32_t PixelAt(SD* sd, int x, int y)
{
    SURFACE_LOCK lock;
    if (!lock.Lock(sd, 32)) return 0xDEADBEEF;
    uint32_t value = 0;
    CopyMemory(&value, lock.m_lpBits + ((size_t)y * lock.m_nPitch + x) * 4, 4);
    return value;
}

inline uint32_t Rgb(SD* sd, int x, int y) { return PixelAt(sd, x, y) & 0xFFFFFF; }

// The ARGB pixels of a rectangle, row by row, read with one lock.
inline std::vector<uint32_t> PixelsOf(SD* sd, int x, int y, int w, int h)
{
    std::vector<uint32_t> pixels;
    SURFACE_LOCK lock;
    if (!lock.Lock(sd, 32)) return pixels;
    pixels.resize((size_t)w * h);
    for (int i = 0; i < h; ++i)
        CopyMemory(&pixels[(size_t)i * w], lock.m_lpBits + ((size_t)(y + i) * lock.m_nPitch + x) * 4, (size_t)w * 4);
    return pixels;
}

// An RGB PNG whose pixel (x, y) is colour(x, y) (0xRRGGBB).
template <class F>
std::vector<uint8_t> RgbPng(int width, int height, F colour)
{
    PngImage image;
    image.width = width;
    image.height = height;
    image.colorType = picture_fixtures::PNG_RGB;
    for (int y = 0; y < height; ++y) {
        std::vector<uint8_t> row;
        for (int x = 0; x < width; ++x) {
            const uint32_t c = colour(x, y);
            row.push_back((uint8_t)(c >> 16));
            row.push_back((uint8_t)(c >> 8));
            row.push_back((uint8_t)c);
        }
        image.rows.push_back(row);
    }
    return MakePng(image);
}

// A 24-bit BMP whose pixel (x, y) is colour(x, y) (0xRRGGBB).
template <class F>
std::vector<uint8_t> RgbBmp(int width, int height, F colour)
{
    std::vector<uint8_t> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint32_t c = colour(x, y);
            pixels.push_back((uint8_t)c);
            pixels.push_back((uint8_t)(c >> 8));
            pixels.push_back((uint8_t)(c >> 16));
        }
    return MakeBmp(width, height, 24, pixels);
}

// Columns told apart by their colour: column x is 0x0000xx00 + x.
inline uint32_t ColumnColour(int x, int) { return 0x001000u + (uint32_t)x; }

inline void SolidImage(const char* path, int width, int height, uint32_t rgb)
{
    WriteImage(path, RgbBmp(width, height, [rgb](int, int) { return rgb; }));
}

// A clock the test moves: sleeping moves it, and every Present is recorded
// with the time it happened and answers what the test says.
class FakeFrameClock : public cFrameClock {
public:
    unsigned now = 0;
    int sleeps = 0;
    long presentResult = 0;
    std::vector<unsigned> presents;

    unsigned Now() override { return now; }
    void Sleep(unsigned ms) override
    {
        ++sleeps;
        now += ms;
    }
    long Present() override
    {
        presents.push_back(now);
        return presentResult;
    }
};

class LayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_hWnd = GameWindow();
        m_PreviousSink = SetMesBoxSink(AcceptBox);
        m_nBoxesBefore = MesBoxCount();
        ResetReport();
        for (IMAGE_INFO& info : m_Images) info = IMAGE_INFO{};
    }
    void TearDown() override
    {
        for (SD& sd : m_Surfaces) DDReleaseSurface(&sd);
        DDUnInit();
        Pump();
        ECInit(0, "EC_Test.txt");
        SetMesBoxSink(m_PreviousSink);
    }

    bool Start(int useD3D, int bpp, int vsync = 0, int windowMode = 1)
    {
        return DDInit(useD3D, m_hWnd, 640, 480, bpp, vsync, windowMode, 1, 60, vsync, m_Surfaces, m_Images, kCount);
    }
    bool StartD3D() { return Start(1, 32); }
    bool StartDirectDraw() { return Start(0, 32); }

    static void ResetReport() { InitReportFile("Report_Test.txt"); }
    static std::vector<std::string> ReportLines() { return Lines(ReadAllText("Report_Test.txt")); }
    // The trace, switched on from here.
    static void TraceOn()
    {
        std::remove("EC_Test.txt");
        g_bECFileCreated = 0;
        ECInit(1, "EC_Test.txt");
    }
    static std::vector<std::string> TraceLines() { return Lines(ReadAllText("EC_Test.txt")); }
    int Boxes() const { return MesBoxCount() - m_nBoxesBefore; }

    static void SetImage(IMAGE_INFO* info, const char* name, int optional = 0)
    {
        *info = IMAGE_INFO{};
        lstrcpynA(info->szFileName, name, DD_PATH_SIZE);
        info->bOptional = optional;
    }

    static const int kCount = 4;
    HWND m_hWnd = nullptr;
    SD m_Surfaces[kCount];
    IMAGE_INFO m_Images[kCount] = {};
    MesBoxSinkFn m_PreviousSink = nullptr;
    int m_nBoxesBefore = 0;
};

}  // namespace gfxtest
