#include "game/gfx/FramePacing.h"

#include "common/Platform.h"

// The system's clock; the Windows side has its own with the device's Present.
cFrameClock* SystemFrameClock();

namespace {
cFrameClock* g_lpFrameClock = nullptr;
}  // namespace

cFrameClock* SetFrameClock(cFrameClock* clock)
{
    cFrameClock* previous = &FrameClock();
    g_lpFrameClock = clock;
    return previous;
}

cFrameClock& FrameClock() { return g_lpFrameClock ? *g_lpFrameClock : *SystemFrameClock(); }

#ifndef _WIN32
namespace {
// Natively there is no device and no need to wait.
class cNativeFrameClock : public cFrameClock {
public:
    unsigned Now() override { return SystemTimeMs(); }
    void Sleep(unsigned) override {}
    long Present() override { return 0; }
};
}  // namespace

cFrameClock* SystemFrameClock()
{
    static cNativeFrameClock clock;
    return &clock;
}
#endif

FRAME_WAIT g_FrameWait;
FPS_OVERLAY g_FpsOverlay;
FRAME_TIMER g_FrameTimer;

bool FRAME_WAIT::Due(int fps, unsigned now)
{
    if (fps <= 0) return true;
    if (!bStarted) {
        bStarted = true;
        nWindowStart = now;
    }
    // A signed distance, so the clock's wrap after 49 days does not stop the
    // pacing; compared in whole numbers, so a frame due on a millisecond is
    // not held to the next by rounding (since < nFrames x 1000 / fps).
    const int64_t since = (int32_t)(now - nWindowStart);
    if (since * fps < (int64_t)nFrames * 1000) return false;
    if (nFrames >= fps) {
        nFrames = 0;
        nWindowStart = now;
    }
    ++nFrames;
    return true;
}

unsigned FRAME_WAIT::WaitMs(int fps, unsigned now) const
{
    if (fps <= 0 || !bStarted) return 0;
    const int64_t since = (int32_t)(now - nWindowStart);
    // The first whole millisecond at which Due lets the frame through.
    const int64_t due = ((int64_t)nFrames * 1000 + fps - 1) / fps;
    return due > since ? (unsigned)(due - since) : 0;
}

namespace {

unsigned Put(unsigned* ring, int* pos, unsigned value, unsigned mean)
{
    ring[(*pos)++] = value;
    if (*pos < FPS_SAMPLES) return mean;
    *pos = 0;
    unsigned sum = 0;
    for (int i = 0; i < FPS_SAMPLES; ++i) sum += ring[i];
    return sum / FPS_SAMPLES;
}

}  // namespace

void FPS_OVERLAY::Sample(unsigned work, unsigned fps)
{
    bReady = 0;
    nMeanWork = Put(WorkRing, &nWorkPos, work, nMeanWork);
    nMeanFps = Put(FpsRing, &nFpsPos, fps, nMeanFps);
}

int GetFrameTime()
{
    g_FrameTimer.nStart = FrameClock().Now();
    return (int)g_FrameTimer.nStart;
}

int GetFrameElapsed(int measure)
{
    if (measure) g_FrameTimer.nElapsed = FrameClock().Now() - g_FrameTimer.nStart;
    return (int)g_FrameTimer.nElapsed;
}
