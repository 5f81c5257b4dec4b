// A map-like frame drawn for ten seconds on a 640 x 480 game window: 20 x 15
// tiles and 60 sprites of three textures in a sorted batch, 30 fill
// rectangles in a fill batch and 200 glyphs of bitmap text, presented and
// paced by the timer at 60 frames a second. Prints the layer's own work per
// frame (from the first draw call to the call of Present) and the frame rate.
#include <windows.h>
#include <mmsystem.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "common/MesBox.h"
#include "common/Report.h"
#include "game/gfx/DDContext.h"
#include "game/gfx/FramePacing.h"

namespace {

// Converts a difference of two counter readings to milliseconds. The frequency is read on the
// first call only and kept in the static, because it stays fixed while the system runs. Example:
// at 10,000,000 ticks a second, 25,000 ticks give 2.5 ms.
double Milliseconds(LONGLONG ticks)
{
    static LONGLONG frequency = 0;
    if (!frequency) {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        frequency = f.QuadPart;
    }
    return ticks * 1000.0 / (double)frequency;
}

// Raw counter value. Only the difference of two readings means anything, and Milliseconds turns it
// into time.
LONGLONG Ticks()
{
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now.QuadPart;
}

// The system clock, noting when Present is called.
class cBenchClock : public cFrameClock {
public:
    // Stamped just before the device presents. main subtracts the frame's first Ticks() from it,
    // so the present itself and any wait inside it fall outside the measured work.
    LONGLONG nPresentCalled = 0;
    // Reads the timer whose resolution main sets to 1 ms with timeBeginPeriod.
    unsigned Now() override { return timeGetTime(); }
    void Sleep(unsigned ms) override { ::Sleep(ms); }
    long Present() override
    {
        nPresentCalled = Ticks();
        // Passes the device's result back unchanged, so the layer sees the same outcome as without
        // the bench clock.
        return lpDevice->Present(nullptr, nullptr, nullptr, nullptr);
    }
};

// A 24-bit bottom-up BMP file of colour(x, y) (0xRRGGBB).
template <class F>
bool WriteBmp(const char* path, int width, int height, F colour)
{
    // BMP rows are padded to a multiple of four bytes. Width 128 gives 384 bytes and width 96
    // gives 288, both already multiples. Width 5 would give 15, rounded up to 16.
    const int stride = (width * 3 + 3) / 4 * 4;
    BITMAPFILEHEADER file = {};
    BITMAPINFOHEADER info = {};
    file.bfType = 0x4D42;
    // At 24 bits there is no palette, so the pixels start right after the two headers.
    file.bfOffBits = sizeof(file) + sizeof(info);
    file.bfSize = file.bfOffBits + (DWORD)(stride * height);
    info.biSize = sizeof(info);
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    // Zero-filled so that the padding bytes at each row's end are written as zeros.
    std::vector<uint8_t> rows((size_t)stride * height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint32_t c = colour(x, y);
            // Bottom-up storage: image row y goes to file row height-1-y. With height 32, y = 0 is
            // the last row in the file.
            uint8_t* p = &rows[(size_t)(height - 1 - y) * stride + x * 3];
            // Pixels are stored blue, green, red, so the low byte of 0xRRGGBB comes first.
            p[0] = (uint8_t)c;
            p[1] = (uint8_t)(c >> 8);
            p[2] = (uint8_t)(c >> 16);
        }
    FILE* fp = std::fopen(path, "wb");
    // False only when the file cannot be opened; the writes themselves are not checked.
    if (!fp) return false;
    std::fwrite(&file, sizeof(file), 1, fp);
    std::fwrite(&info, sizeof(info), 1, fp);
    std::fwrite(rows.data(), 1, rows.size(), fp);
    std::fclose(fp);
    return true;
}

HWND CreateGameWindow()
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "Q2GfxBench";
    RegisterClassA(&wc);
    RECT rect = {0, 0, 640, 480};
    // Grows the rectangle by the frame and caption, so that the client area, not the whole window,
    // is 640 x 480.
    AdjustWindowRect(&rect, WS_OVERLAPPEDWINDOW, FALSE);
    HWND hwnd = CreateWindowA("Q2GfxBench", "gfx bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                              rect.right - rect.left, rect.bottom - rect.top, nullptr, nullptr, wc.hInstance, nullptr);
    return hwnd;
}

// The order is tiles, three sprite sheets and the glyph sheet, matching files[] in main. DDInit
// receives these arrays.
const int kSurfaces = 5;
SD g_Surfaces[kSurfaces];
IMAGE_INFO g_Images[kSurfaces] = {};

// 20 x 15 tiles of 32 px cover 640 x 480. (row+col)%4 picks one of the four 32-wide cells of the
// 128-wide tile image. Sprite k uses sheet 1+k%3 and cell k%3, laid 12 to a row over five rows.
// The fills and the text are drawn after the batch, on top of it.
void DrawFrame(const std::string& text)
{
    SD* back = &g_BackBufferSD;
    SD* tiles = &g_Surfaces[0];
    DDBatchBegin(1);
    for (int row = 0; row < 15; ++row)
        for (int col = 0; col < 20; ++col) DDBlt(back, col * 32, row * 32, 32, 32, tiles, ((row + col) % 4) * 32, 0, 0);
    for (int k = 0; k < 60; ++k) {
        SD* sprite = &g_Surfaces[1 + k % 3];
        DDBlt(back, 20 + (k % 12) * 50, 40 + (k / 12) * 60, 32, 32, sprite, (k % 3) * 32, 0, 1);
    }
    DDBatchEnd();
    DDFillBatchBegin();
    // Three rows of ten rectangles, at y = 340, 380 and 420.
    for (int k = 0; k < 30; ++k) DDFillRect(back, 10 + (k % 10) * 62, 340 + (k / 10) * 40, 56, 30, 0xC0202040);
    DDFillBatchEnd();
    // 8 x 16 cells from the glyph sheet, starting at y = 440. The line breaks inserted in main
    // continue the text onto further lines.
    DDPrintBitmapText(back, 8, 440, 8, 16, &g_Surfaces[4], text.c_str());
}

}  // namespace

int main()
{
    // Every message box goes to this sink, which returns 1 at once.
    SetMesBoxSink([](const MesBoxRecord&) { return 1; });
    InitReportFile("Report_Bench.txt");
    // Sets a 1 ms timer resolution for timeGetTime and Sleep, which the pacing uses. timeEndPeriod
    // undoes it at the end.
    timeBeginPeriod(1);
    HWND hwnd = CreateGameWindow();
    if (!DDInit(1, hwnd, 640, 480, 32, 0, 1, 1, 60, 0, g_Surfaces, g_Images, kSurfaces)) {
        std::printf("Direct3D could not start\n");
        return 1;
    }
    // (255, 0, 255) is the colour the sprite and glyph images written below use around their
    // shapes.
    DDSetTransmit(255, 0, 255);
    CreateDirectoryA("image", nullptr);
    // A checkerboard of 4 px squares over 128 x 32, which makes four 32 x 32 tile cells.
    WriteBmp("image\\tiles.bmp", 128, 32, [](int x, int y) { return ((x / 4 + y / 4) % 2) ? 0x308040u : 0x205030u; });
    const uint32_t bodies[3] = {0xD02020, 0x2040D0, 0xD0D020};
    for (int i = 0; i < 3; ++i) {
        const std::string name = "image\\sprite" + std::to_string(i) + ".bmp";
        const uint32_t body = bodies[i];
        WriteBmp(name.c_str(), 96, 32,
                 [body](int x, int y) { return (x % 32 > 6 && x % 32 < 26 && y > 4) ? body : 0xFF00FFu; });
    }
    // 16 x 16 cells of 8 x 16 px. Each cell is white except its first two columns and first four
    // rows.
    WriteBmp("image\\glyphs.bmp", 128, 256, [](int x, int y) { return (x % 8 > 1 && y % 16 > 3) ? 0xFFFFFFu : 0xFF00FFu; });
    const char* files[kSurfaces] = {"image\\tiles.bmp", "image\\sprite0.bmp", "image\\sprite1.bmp",
                                    "image\\sprite2.bmp", "image\\glyphs.bmp"};
    for (int i = 0; i < kSurfaces; ++i)
        if (DDCreateSurfaceFromFile(&g_Surfaces[i], files[i], i > 0, 32, 0, 0, 0, 0, 0, 0, 0) != 0) {
            std::printf("%s could not be loaded\n", files[i]);
            return 1;
        }
    std::string text;
    for (int i = 0; i < 200; ++i) text += (char)('A' + i % 26);
    // Each break is inserted before the next 80 letters. Index 161 falls after 80 letters, the
    // first break and 80 more letters, so the lines hold 80, 80 and 40 letters.
    text.insert(80, "\n");
    text.insert(161, "\n");

    cBenchClock clock;
    // From here on, the layer's presents go through cBenchClock::Present, which stamps
    // nPresentCalled. The clock is removed before the surfaces are released.
    SetFrameClock(&clock);
    // The layer's own work, on frames that are not paced (pacing waits
    // before Present).
    std::vector<double> work;
    for (int i = 0; i < 300; ++i) {
        const LONGLONG first = Ticks();
        DrawFrame(text);
        DDFlip(0, 0, nullptr);
        // Relies on DDFlip calling the clock's Present. Otherwise nPresentCalled keeps the stamp
        // from an earlier frame.
        work.push_back(Milliseconds(clock.nPresentCalled - first));
    }
    // Sorted for the percentiles: with 300 frames the median is index 150 and the 95th percentile
    // is index 285.
    std::sort(work.begin(), work.end());
    double sum = 0;
    for (double w : work) sum += w;
    std::printf("layer work per frame (first draw call to Present, %d frames): mean %.3f ms, median %.3f ms, "
                "95th percentile %.3f ms\n",
                (int)work.size(), sum / work.size(), work[work.size() / 2], work[work.size() * 95 / 100]);

    // The same frames paced by the timer for ten seconds.
    const DWORD start = timeGetTime();
    int frames = 0;
    while (timeGetTime() - start < 10000) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
        DrawFrame(text);
        DDFlip(60, 0, nullptr);
        ++frames;
    }
    // Divides by the real elapsed time, which can pass 10 s. Example: 600 frames over 10.01 s
    // gives 59.94 a second.
    const double seconds = (timeGetTime() - start) / 1000.0;
    std::printf("frames over %.2f s with the timer at 60: %d, %.2f a second\n", seconds, frames, frames / seconds);
    SetFrameClock(nullptr);
    // The surfaces are released while the layer is still up, before DDUnInit.
    for (SD& sd : g_Surfaces) DDReleaseSurface(&sd);
    DDUnInit();
    timeEndPeriod(1);
    DestroyWindow(hwnd);
    return 0;
}
