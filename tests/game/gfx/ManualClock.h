// A frame clock the test moves by hand: a sleep only advances it.
#pragma once

#include "game/gfx/FramePacing.h"

class ManualClock : public cFrameClock {
public:
    unsigned now = 0;
    unsigned Now() override { return now; }
    void Sleep(unsigned ms) override { now += ms; }
    long Present() override { return 0; }
};
