// The quarter sine wave a fade follows: an angle that runs between 0 and 90
// degrees by a number of degrees a frame, the picture's brightness the sine
// of it. Each fade keeps its angle for the whole run and sets it back to its
// start when it completes, so one fade can follow another.
#pragma once

struct FADE_ANGLE {
    double dAngle;
    bool bOut;  // out: from 90 down to 0; in: from 0 up to 90

    explicit FADE_ANGLE(bool out) : dAngle(out ? 90.0 : 0.0), bOut(out) {}

    double StartAngle() const { return bOut ? 90.0 : 0.0; }
    // The first frame of a fade: the angle has not moved yet.
    bool AtStart() const { return dAngle == StartAngle(); }
    // Jumps to the fully faded end.
    void Finish() { dAngle = bOut ? 0.0 : 90.0; }
    // After the frame drawn at the current angle: true when that frame was
    // the last one (the angle is then back at its start); else the angle
    // moves by speed, clamped at the end.
    bool Step(double speed);
};

// The Direct3D overlay's alpha at an angle: 255 - trunc(sin x 255).
int FadeOverlayAlpha(double angle);
// The share of the picture at an angle, 0..256: trunc(sin x 256).
int FadeLevel(double angle);

// The layer's four fade angles, one for each direction and back-end.
extern FADE_ANGLE g_FadeOutAngleD3D;
extern FADE_ANGLE g_FadeInAngleD3D;
extern FADE_ANGLE g_FadeOutAngleDD;
extern FADE_ANGLE g_FadeInAngleDD;
