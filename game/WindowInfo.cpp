/*
 * Keeps the game window's position, client size and maximized flag in one global record, read and
 * written by a serial walk over those five fields. It also decides which of the five window sizes
 * fit a monitor's work area, and where a resized window goes.
 */
#include "game/WindowInfo.h"

#include "common/WindowSize.h"

cWindowInfo g_WindowInfo;

int cWindowInfo::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cWindowInfo> w(this, mode, other, file, version);
    w.Value(&cWindowInfo::m_nX);
    w.Value(&cWindowInfo::m_nY);
    w.Value(&cWindowInfo::m_nWidth);
    w.Value(&cWindowInfo::m_nHeight);
    w.Value(&cWindowInfo::m_bMaximized);
    return w.Result();
}

void cWindowInfo::Set(int x, int y, int width, int height, int maximized)
{
    m_nX = x;
    m_nY = y;
    m_nWidth = width;
    m_nHeight = height;
    m_bMaximized = maximized;
}

const char* const g_WindowSizeLabels[WINDOW_SIZE_ENTRIES] = {
    "100% (640*480)", "200% (1280*960)", "300% (1920*1440)", "400% (2560*1920)", "500% (3200*2400)",
};

bool WindowSizeFits(int n, const cRect& workArea)
{
    // The client area alone has to fit: a 1366 x 768 laptop still gets
    // 100 %, and 1920 x 1080 gets 200 %, its frame pulled back to the work
    // area's edge when chosen.
    return workArea.right - workArea.left >= n * GAME_WIDTH && workArea.bottom - workArea.top >= n * GAME_HEIGHT;
}

cRect ResizedWindowRect(int n, int left, int top, int clientWidth, const cRect& workArea)
{
    const int width = n * GAME_WIDTH;
    const int height = n * GAME_HEIGHT;
    // The old horizontal centre is kept, so x can go negative before the clamp. Example: left 100,
    // clientWidth 640, n 2 gives width 1280 and x = 100 + 320 - 640 = -220.
    int x = left + clientWidth / 2 - width / 2;
    int y = top;
    ClampToWorkArea(&x, &y, width, height, workArea);
    cRect rect;
    rect.Set(x, y, width, height);
    return rect;
}
