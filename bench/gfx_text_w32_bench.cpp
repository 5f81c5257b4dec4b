// Text, fades and the fade without palette on a 640 x 480 game window: a
// 200-character Japanese text drawn in cells every frame (its first frame
// apart, which creates the glyphs), one Direct3D fade step, and one
// DirectDraw fade frame of the whole screen at 32 bits.
#include <windows.h>
#include <mmsystem.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "common/MesBox.h"
#include "common/Report.h"
#include "game/gfx/DDContext.h"
#include "game/gfx/FadeAngle.h"
#include "game/gfx/Font.h"
#include "game/gfx/FramePacing.h"

namespace {

// Caches the counter frequency in a static on the first call. Ticks × 1000 / frequency gives
// milliseconds.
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

LONGLONG Ticks()
{
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now.QuadPart;
}

HWND CreateGameWindow()
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "Q2TextBench";
    RegisterClassA(&wc);
    RECT rect = {0, 0, 640, 480};
    // The client area, not the whole window, is 640 x 480.
    AdjustWindowRect(&rect, WS_OVERLAPPEDWINDOW, FALSE);
    return CreateWindowA("Q2TextBench", "text bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, rect.right - rect.left,
                         rect.bottom - rect.top, nullptr, nullptr, wc.hInstance, nullptr);
}

// Times of one operation over many calls, printed as mean, median and 95th
// percentile.
class cTimes {
public:
    // Times each call alone and passes the call's index to the operation. Times add up across
    // Measure calls, so one Measure(1, ...) per loop pass still yields 100 entries for presented.
    template <class F>
    void Measure(int calls, F operation)
    {
        for (int i = 0; i < calls; ++i) {
            const LONGLONG start = Ticks();
            operation(i);
            m_Times.push_back(Milliseconds(Ticks() - start));
        }
    }
    // Sorts in place. With one call, the median and the 95th percentile are both index 0, so all
    // three figures are that single time. With 300 calls they are indexes 150 and 285.
    void Print(const char* what)
    {
        std::sort(m_Times.begin(), m_Times.end());
        double sum = 0;
        for (double t : m_Times) sum += t;
        std::printf("%s (%d calls): mean %.3f ms, median %.3f ms, 95th percentile %.3f ms\n", what,
                    (int)m_Times.size(), sum / m_Times.size(), m_Times[m_Times.size() / 2],
                    m_Times[m_Times.size() * 95 / 100]);
    }

private:
    std::vector<double> m_Times;
};

// 200 characters in five lines of 40.
std::string JapaneseText()
{
    const std::string line = "勇者アレンは仲間と共に魔王の城を目指して旅立った。森を抜け、山を越え、遠い国へと";
    std::string text;
    for (int n = 0; n < 5; ++n) {
        text += line;
        // Breaks go only between lines: four in all, none trailing.
        if (n < 4) text += "\n";
    }
    return text;
}

const int kSurfaces = 1;
SD g_Surfaces[kSurfaces];
IMAGE_INFO g_Images[kSurfaces] = {};

bool Direct3DFigures(HWND hwnd)
{
    // First argument 1 here and 0 in DirectDrawFigures. Each function ends with DDUnInit before
    // the next one starts.
    if (!DDInit(1, hwnd, 640, 480, 32, 0, 1, 1, 60, 0, g_Surfaces, g_Images, kSurfaces)) {
        std::printf("Direct3D could not start\n");
        return false;
    }
    DDSetTransmit(0, 0, 0);
    Font font;
    font.Create("ＭＳ ゴシック", 0, 16, 16, 16, 0xFFFAFAFA, nullptr, 1, 0xFFFAFAFA, nullptr, 0);
    const std::string text = JapaneseText();
    SD* back = &g_BackBufferSD;

    cTimes first;
    // Timed alone because it creates the glyphs; later draws reuse them.
    first.Measure(1, [&](int) { font.Draw(back, 0, 100, text.c_str()); });
    first.Print("200-character text, first frame (creates the glyphs)");
    DDFlip(0, 0, nullptr);
    cTimes text200;
    text200.Measure(300, [&](int) { font.Draw(back, 0, 100, text.c_str()); });
    text200.Print("200-character text in cells, later frames");
    // The same with a frame presented between the draws, as the game does.
    cTimes presented;
    for (int i = 0; i < 100; ++i) {
        // The back buffer is refilled before each timed draw, so every draw starts from the same
        // picture.
        DDFillRectRGB(back, 0, 0, 640, 480, 20, 40, 80);
        presented.Measure(1, [&](int) { font.Draw(back, 0, 100, text.c_str()); });
        DDFlip(0, 0, nullptr);
    }
    presented.Print("200-character text in cells, one frame each");

    cTimes fade;
    for (int i = 0; i < 300; ++i) {
        DDFillRectRGB(back, 0, 0, 640, 480, 200, 100, 50);
        fade.Measure(1, [&](int) { FadeOutStep(10); });
        // Presents after every tenth step (i = 9, 19, ...), which makes 30 presents over 300
        // steps.
        if (i % 10 == 9) DDFlip(0, 0, nullptr);
    }
    fade.Print("Direct3D fade step");
    g_FadeOutAngleD3D = FADE_ANGLE(true);
    font.Release();
    DDUnInit();
    return true;
}

bool DirectDrawFigures(HWND hwnd)
{
    if (!DDInit(0, hwnd, 640, 480, 32, 0, 1, 1, 60, 0, g_Surfaces, g_Images, kSurfaces)) {
        std::printf("DirectDraw could not start\n");
        return false;
    }
    // A solid colour in g_FadeSD serves as the fade's source.
    DDFillRectRGB(&g_FadeSD, 0, 0, 640, 480, 200, 100, 50);
    cTimes unpal;
    // (i*5)%257 stays within 0 to 256. It runs 0, 5, ... 255 for i up to 51, then wraps: i = 52
    // gives 3.
    unpal.Measure(100, [](int i) { DDFade_UnPal(&g_BackBufferSD, (i * 5) % 257, 0, 0, 0, &g_FadeSD); });
    unpal.Print("DDFade_UnPal of 640 x 480 at 32 bits");
    DDUnInit();
    return true;
}

}  // namespace

int main()
{
    SetMesBoxSink([](const MesBoxRecord&) { return 1; });
    InitReportFile("Report_Bench.txt");
    timeBeginPeriod(1);
    HWND hwnd = CreateGameWindow();
    SetFrameClock(nullptr);
    // The && skips the DirectDraw figures when Direct3D fails. Either failure makes the exit code
    // 1.
    const bool ok = Direct3DFigures(hwnd) && DirectDrawFigures(hwnd);
    timeEndPeriod(1);
    DestroyWindow(hwnd);
    return ok ? 0 : 1;
}
