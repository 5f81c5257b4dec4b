/*
 * Paces drag scrolling at a view's edges. AutoScrollSteps checks each axis, and when the cursor is
 * past an edge it advances that edge's counter through Tick. Tick grants a step on the 8th call,
 * or on every call when the cursor is more than 32 pixels out.
 */
#include "editor/framework/AutoScroll.h"

AUTOSCROLL_COUNTERS g_AutoScrollCounters;

namespace {

int Tick(int& counter, int distance)
{
    ++counter;
    // A cursor 10 pixels past the right edge gets 0 on seven calls and 1 on the eighth. Only the
    // counter that fires is reset; the other edges' counters keep their counts.
    if (distance > 32 || counter >= 8) {
        counter = 0;
        return 1;
    }
    return 0;
}

}  // namespace

void AutoScrollSteps(AUTOSCROLL_COUNTERS& counters, int px, int py, int width, int height, int* dx, int* dy)
{
    *dx = 0;
    *dy = 0;
    if (px < 0) {
        if (Tick(counters.nLeft, -px)) *dx = -1;
    } else if (px >= width) {
        if (Tick(counters.nRight, px - width)) *dx = 1;
    }
    if (py < 0) {
        if (Tick(counters.nUp, -py)) *dy = -1;
    } else if (py >= height) {
        if (Tick(counters.nDown, py - height)) *dy = 1;
    }
}
