/*
 * Reads both buttons with GetAsyncKeyState, whose top bit means down now, and applies
 * UpdateButtons.
 */
#include <windows.h>

#include "common/MouseState.h"

int cMouseState::Update(int updateMask)
{
    const int lDown = (GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0;
    const int rDown = (GetAsyncKeyState(VK_RBUTTON) & 0x8000) != 0;
    return UpdateButtons(updateMask, lDown, rDown);
}
