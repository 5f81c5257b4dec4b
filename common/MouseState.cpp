/*
 * Turns button states into a record's held, pressed and released flags; the process-wide latches
 * make a press new only for the first record updated while the button stays down.
 */
#include "common/MouseState.h"

int g_bLButtonLatch = 0;
int g_bRButtonLatch = 0;

namespace {

void UpdatePressed(int down, int* latch, int* pressed)
{
    if (down) {
        *pressed = *latch ? 0 : 1;
        *latch = 1;
    } else {
        *latch = 0;
        *pressed = 0;
    }
}

}  // namespace

int cMouseState::UpdateButtons(int updateMask, int lDown, int rDown)
{
    const int lWasHeld = lHeld;
    const int rWasHeld = rHeld;
    if (updateMask & MOUSE_UPDATE_HELD) {
        lHeld = lDown ? 1 : 0;
        rHeld = rDown ? 1 : 0;
    }
    if (updateMask & MOUSE_UPDATE_PRESSED) {
        UpdatePressed(lDown, &g_bLButtonLatch, &lPressed);
        UpdatePressed(rDown, &g_bRButtonLatch, &rPressed);
    }
    if (updateMask & MOUSE_UPDATE_RELEASED) {
        // Released needs the held step in the same call: without MOUSE_UPDATE_HELD the held flags
        // do not change, so no release is seen.
        lReleased = lWasHeld == 1 && lHeld == 0;
        rReleased = rWasHeld == 1 && rHeld == 0;
    }
    return 1;
}
