#include "game/gfx/Input.h"

#include <windows.h>
#include <mmsystem.h>

namespace {

class SystemSource : public INPUT_SOURCE {
public:
    bool KeyDown(int vk) override { return (GetAsyncKeyState(vk) & 0x8000) != 0; }
    // The system keeps the press for the next caller (the low bit).
    bool TakePress(int vk) override { return (GetAsyncKeyState(vk) & 1) != 0; }
    // One call for both bits: under Wine each call also reads the display's
    // pending events, a dozen keys a frame.
    bool TakeHeldOrPressed(int vk) override { return (GetAsyncKeyState(vk) & 0x8001) != 0; }
    bool PollJoystick(int id, JOY_STATE* state) override
    {
        JOYINFOEX info = {};
        info.dwSize = sizeof(info);
        info.dwFlags = JOY_RETURNX | JOY_RETURNY | JOY_RETURNBUTTONS;
        if (joyGetPosEx((UINT)id, &info) != JOYERR_NOERROR) return false;
        state->dwXpos = info.dwXpos;
        state->dwYpos = info.dwYpos;
        state->dwButtons = info.dwButtons;
        return true;
    }
};

}  // namespace

void ForgetKeyPresses()
{
    for (int vk = 1; vk < 256; ++vk) GetAsyncKeyState(vk);
}

INPUT_SOURCE* SystemInputSource()
{
    static SystemSource s_source;
    return &s_source;
}
