// The mouse record every window object keeps: the cursor in drawing-area
// coordinates and the buttons, with one-shot pressed and released flags.
#pragma once

// A press is new only to the first record updated after it: one latch per
// button for the whole process.
extern int g_bLButtonLatch;
extern int g_bRButtonLatch;

enum {
    MOUSE_UPDATE_HELD = 1,      // read whether the buttons are down
    MOUSE_UPDATE_PRESSED = 2,   // the pressed flags
    MOUSE_UPDATE_RELEASED = 4,  // the released flags
};

struct cMouseState {
    int x = 0;
    int y = 0;
    int mask = 7;  // not read by the library; kept for derived windows
    int lHeld = 0;
    int rHeld = 0;
    int lPressed = 0;
    int rPressed = 0;
    int lReleased = 0;
    int rReleased = 0;

    // Reads the buttons as they are now (Windows build only).
    int Update(int updateMask);
    // The same from given button states; this is the whole rule.
    int UpdateButtons(int updateMask, int lDown, int rDown);
};
