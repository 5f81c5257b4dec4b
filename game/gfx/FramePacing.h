// Frame pacing without the device: when the next frame is due, the running
// means of the frame-time overlay, and the frame timer. The clock, the sleep
// between tests and the device's Present reach the layer through one seam,
// so frames can run on a clock of the caller's.
#pragma once

#include <cstdint>

class cFrameClock {
public:
    virtual ~cFrameClock() {}
    // Milliseconds, wrapping at 2^32 (timeGetTime).
    virtual unsigned Now() = 0;
    virtual void Sleep(unsigned ms) = 0;
    // The device's Present of the whole back buffer; its HRESULT.
    virtual long Present() = 0;
};
// The clock the layer uses (the system's until another is set); returns the
// one it replaces. Null puts the system's back.
cFrameClock* SetFrameClock(cFrameClock* clock);
cFrameClock& FrameClock();

// The frames of one second spread evenly over it: frame n of a window is due
// at its start + n x 1000 / fps ms, and the frame due at the next second's
// start begins a new window at its real time, absorbing drift.
struct FRAME_WAIT {
    bool bStarted = false;
    unsigned nWindowStart = 0;
    int nFrames = 0;  // frames let through in the window

    // True when a frame may go now (and it is counted); always for fps 0.
    bool Due(int fps, unsigned now);
    // Milliseconds until the next frame is due; 0 when it is due now.
    unsigned WaitMs(int fps, unsigned now) const;
};

// The running means of the overlay: 16 samples each of the frame's work time
// and of the frame rate.
enum { FPS_SAMPLES = 16 };
struct FPS_OVERLAY {
    unsigned WorkRing[FPS_SAMPLES] = {};
    unsigned FpsRing[FPS_SAMPLES] = {};
    int nWorkPos = 0;
    int nFpsPos = 0;
    unsigned nMeanWork = 0;
    unsigned nMeanFps = 0;
    int bReady = 1;  // one sample a frame: cleared by a sample, set by the frame's drawing

    void Sample(unsigned work, unsigned fps);
};

// The start of the current frame and the last measured work time.
struct FRAME_TIMER {
    unsigned nStart = 0;
    unsigned nElapsed = 1;
};

extern FRAME_WAIT g_FrameWait;
extern FPS_OVERLAY g_FpsOverlay;
extern FRAME_TIMER g_FrameTimer;

// Remembers the clock as the frame's start and returns it.
int GetFrameTime();
// With measure non-zero, stores and returns the milliseconds since the
// frame's start; with 0 returns the stored value.
int GetFrameElapsed(int measure);
