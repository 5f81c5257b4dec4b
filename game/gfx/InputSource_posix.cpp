// The native build has no keyboard or joystick: nothing is ever held and
// every joystick poll fails, as with none plugged in.
#ifndef _WIN32
#include "game/gfx/Input.h"

namespace {

class NoInput : public INPUT_SOURCE {
public:
    bool KeyDown(int) override { return false; }
    bool PollJoystick(int, JOY_STATE*) override { return false; }
};

}  // namespace

void ForgetKeyPresses() {}

INPUT_SOURCE* SystemInputSource()
{
    static NoInput s_source;
    return &s_source;
}
#endif
