// The pace of drag scrolling at the edges of a dialog's view. Pure.
#pragma once

// One counter per edge, shared by every dialog.
struct AUTOSCROLL_COUNTERS {
    int nLeft = 0;
    int nRight = 0;
    int nUp = 0;
    int nDown = 0;
};
extern AUTOSCROLL_COUNTERS g_AutoScrollCounters;

// The steps (-1, 0, +1 on each axis) that one call with the cursor at
// (px, py), relative to a view of width x height, scrolls. Near the edge the
// view moves every 8th call, more than 32 pixels outside it every call.
void AutoScrollSteps(AUTOSCROLL_COUNTERS& counters, int px, int py, int width, int height, int* dx, int* dy);
