// What start-up derives from "System.ini" and the options: the frame rate
// and the values that scale with it, the colour depth the display opens
// with, and the sound-effect volume of an option level.
#pragma once

#include "model/SystemIni.h"

const int MIN_FRAME_RATE = 20;
const int MAX_FRAME_RATE = 60;

struct FRAME_RATE_INFO {
    int nFrameRate = 60;
    double dFrameRatio = 1.0;   // frame rate / 60
    double dTimeScale = 1.0;    // 60 / frame rate
    int nFadeFrames = 10;       // frames of a scene's fade
    int nRepeatDelay = 18;      // frames before a held direction repeats
    int nRepeatInterval = 6;    // frames between repeats
};

// Normalises "VSync" (2 or more means 1) and, unless vertical sync in
// Direct3D mode fixes the rate at 60, clamps "FrameRate" to 20..60.
FRAME_RATE_INFO DeriveFrameRate(cSysIniData* ini);

enum SCREEN_MODE_ERROR {
    SCREEN_MODE_OK = 0,
    SCREEN_MODE_WINDOW_DEPTH = 1,  // a windowed depth other than the desktop's
    SCREEN_MODE_BAD_DEPTH = 2,     // a depth the game never runs at
};
// The colour depth to open the display with: "Color" when set, else 32 in
// full screen and the desktop's depth in a window. *error says why the
// depth cannot be used.
int ChooseScreenBpp(const cSysIniData& ini, int desktopBpp, SCREEN_MODE_ERROR* error);
extern const char* const g_ScreenModeErrorText[3];

// Sound-effect volume by option level 0..10, in hundredths of a decibel.
const int SE_VOLUME_LEVELS = 11;
extern const int SE_VOLUME_DB[SE_VOLUME_LEVELS];
// A level outside 0..10 counts as the nearest end.
int ClampSeLevel(int level);
