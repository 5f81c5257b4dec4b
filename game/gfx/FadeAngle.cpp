/*
 * Moves the four fade angles one frame at a time. It turns an angle into an overlay alpha and a
 * picture share through the sine in degrees.
 */
#include "game/gfx/FadeAngle.h"

#include <cmath>

namespace {
const double kPi = 3.14159265358979323846;
double Sine(double degrees) { return std::sin(degrees * kPi / 180.0); }
}  // namespace

bool FADE_ANGLE::Step(double speed)
{
    if (bOut) {
        // With speed 30, a fade-out goes 90, 60, 30, 0. The next call then returns true and puts
        // the angle back at 90.
        if (dAngle <= 0.0) {
            dAngle = 90.0;
            return true;
        }
        dAngle -= speed;
        if (dAngle < 0.0) dAngle = 0.0;
        return false;
    }
    if (dAngle >= 90.0) {
        dAngle = 0.0;
        return true;
    }
    dAngle += speed;
    if (dAngle > 90.0) dAngle = 90.0;
    return false;
}

// An angle of 90 gives alpha 0 and an angle of 0 gives 255.
int FadeOverlayAlpha(double angle) { return 255 - (int)(Sine(angle) * 255.0); }

// An angle of 90 gives 256, the whole picture.
int FadeLevel(double angle) { return (int)(Sine(angle) * 256.0); }

FADE_ANGLE g_FadeOutAngleD3D(true);
FADE_ANGLE g_FadeInAngleD3D(false);
FADE_ANGLE g_FadeOutAngleDD(true);
FADE_ANGLE g_FadeInAngleDD(false);
