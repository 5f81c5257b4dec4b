// The game window's placement between runs ("user_data\Window.dat") and the
// window sizes offered in its system menu.
#pragma once

#include "common/Rect.h"
#include "common/Serial.h"

class cWindowInfo : public cSerial {
public:
    int m_nX = 0;           // screen position of the window's top-left corner
    int m_nY = 0;
    int m_nWidth = 0;       // client size
    int m_nHeight = 0;
    int m_bMaximized = 0;

    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;
    int ReadAside(HANDLE file) override { return ReadAsideCopy(this, file); }
    void Set(int x, int y, int width, int height, int maximized);
};

extern cWindowInfo g_WindowInfo;

// The system menu's size entries: n = 1..5 stands for n x 640 by n x 480.
const int WINDOW_SIZE_ENTRIES = 5;
const int GAME_WIDTH = 640;
const int GAME_HEIGHT = 480;
extern const char* const g_WindowSizeLabels[WINDOW_SIZE_ENTRIES];

// Whether the system menu offers size entry n on the work area of the
// monitor the window is on (which may lie right of, or left of and above,
// the primary one).
bool WindowSizeFits(int n, const cRect& workArea);
// The window's new place for size entry n: its client area n times the game
// screen, its horizontal centre kept, pulled back inside the work area.
// left and top are the window's corner, clientWidth its current client width;
// the result holds the new corner in left and top, the client size in right
// and bottom.
cRect ResizedWindowRect(int n, int left, int top, int clientWidth, const cRect& workArea);
