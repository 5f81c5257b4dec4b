/*
 * Derives frame-rate timings from the system settings, chooses the screen colour depth and reports
 * a bad one, and maps sound-effect levels to volume values.
 */
#include "game/GameSettings.h"

FRAME_RATE_INFO DeriveFrameRate(cSysIniData* ini)
{
    // Any VSync value of 2 or more counts as on.
    if (ini->VSync >= 2) ini->VSync = 1;
    FRAME_RATE_INFO info;
    // Direct3D with VSync runs at the maximum rate. Otherwise the set rate is clamped into range
    // and written back to the settings.
    if (ini->Direct3DMode && ini->VSync == 1) {
        info.nFrameRate = MAX_FRAME_RATE;
    } else {
        if (ini->FrameRate < MIN_FRAME_RATE) ini->FrameRate = MIN_FRAME_RATE;
        if (ini->FrameRate > MAX_FRAME_RATE) ini->FrameRate = MAX_FRAME_RATE;
        info.nFrameRate = ini->FrameRate;
    }
    const double rate = info.nFrameRate;
    info.dFrameRatio = rate / 60.0;
    info.dTimeScale = 60.0 / rate;
    // Timings are scaled from 60 fps. At 30 fps, fades take 20 frames and key repeat waits 9
    // frames, then repeats every 3.
    info.nFadeFrames = (int)(60.0 / rate * 10.0);
    info.nRepeatDelay = (int)(rate / 60.0 * 18.0);
    info.nRepeatInterval = (int)(rate / 60.0 * 6.0);
    // A floor of 1 frame keeps key repeat working when a product truncates to 0.
    if (info.nRepeatDelay < 1) info.nRepeatDelay = 1;
    if (info.nRepeatInterval < 1) info.nRepeatInterval = 1;
    return info;
}

const char* const g_ScreenModeErrorText[3] = {
    "",
    "画面モードが不正です！\nウインドウモードではSystem.iniの設定と画面の色の設定を合わせて下さい！",
    "画面モードが不正です！\nSystem.iniと画面の設定を見直して下さい！",
};

int ChooseScreenBpp(const cSysIniData& ini, int desktopBpp, SCREEN_MODE_ERROR* error)
{
    const bool windowed = ini.WindowMode != 0;
    // Color 0 means the desktop depth in a window, and 32 in full screen.
    const int bpp = ini.Color ? ini.Color : (windowed ? desktopBpp : 32);
    *error = SCREEN_MODE_OK;
    if (bpp != 16 && bpp != 32)
        *error = SCREEN_MODE_BAD_DEPTH;
    else if (windowed && bpp != desktopBpp)
        *error = SCREEN_MODE_WINDOW_DEPTH;
    return bpp;
}

// Level 0 is the lowest value, -10000, and level 10 applies no attenuation.
const int SE_VOLUME_DB[SE_VOLUME_LEVELS] = {-10000, -3000, -2000, -1300, -800, -500, -300, -150, -80, -30, 0};

int ClampSeLevel(int level)
{
    if (level < 0) return 0;
    if (level >= SE_VOLUME_LEVELS) return SE_VOLUME_LEVELS - 1;
    return level;
}
