// Centring the game window and the trace-and-close end of a failed frame.
#include <gtest/gtest.h>

#include <windows.h>

#include "game/gfx/GameHelpers.h"
#include "tests/common/WindowFixtures.h"
#include "tests/game/gfx/GameW32Fixtures.h"

TEST(GameWindow, CenterOnDesktopMovesAndRemembersThePosition)
{
    RECT desktop;
    GetWindowRect(GetDesktopWindow(), &desktop);
    const struct {
        int x, y, w, h;
    } cases[] = {{5, 7, 300, 200}, {400, 300, 641, 481}};
    for (const auto& c : cases) {
        wndtest::RecordingView view;
        view.SetSizeInfo(c.w, c.h, 0, 0, 2000, 2000, WS_OVERLAPPEDWINDOW, 0, 0, 0, 0, 0);
        ASSERT_NE(nullptr, wndtest::CreateFor(&view, c.x, c.y));
        RECT before;
        GetWindowRect(view.m_hWnd, &before);
        view.CenterOnDesktop();
        RECT after;
        GetWindowRect(view.m_hWnd, &after);
        const int width = before.right - before.left, height = before.bottom - before.top;
        // The expected left is (desktop.right - width) / 2, written through before's edges; a
        // window 300 wide on a desktop 1024 wide lands at 362, whatever its start.
        EXPECT_EQ((before.left + desktop.right - before.right) / 2, after.left) << c.w;
        EXPECT_EQ((before.top + desktop.bottom - before.bottom) / 2, after.top) << c.w;
        EXPECT_EQ(width, after.right - after.left) << c.w;
        EXPECT_EQ(height, after.bottom - after.top) << c.w;
        // The view must also store the position it moved to, not the one it was created at.
        EXPECT_EQ(after.left, view.m_nPosX) << c.w;
        EXPECT_EQ(after.top, view.m_nPosY) << c.w;
        DestroyWindow(view.m_hWnd);
    }
}

TEST(GameWindow, ECSPAndCloseTracesOnlyWhileTheTraceIsOnButAlwaysCloses)
{
    HWND hwnd = gametest::PlainWindow(false);
    ASSERT_NE(nullptr, hwnd);
    MSG msg;
    {
        gametest::TraceOn trace("EC_close.txt");
        // The message is formatted printf-style and written with a CRLF appended.
        ECSPAndClose(hwnd, "frame failed: %s %d", "bad", 7);
        EXPECT_EQ("frame failed: bad 7\r\n", trace.Text());
        // WM_CLOSE is posted, not sent, so it waits in the queue for PeekMessageA.
        EXPECT_TRUE(PeekMessageA(&msg, hwnd, WM_CLOSE, WM_CLOSE, PM_REMOVE));
    }
    // Removing any old file first makes the check below show that the untraced call created none.
    DeleteFileA("EC_Test.txt");
    ECSPAndClose(hwnd, "frame failed: %s", "quietly");
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA("EC_Test.txt"));
    // Even with the trace off, the window is still asked to close.
    EXPECT_TRUE(PeekMessageA(&msg, hwnd, WM_CLOSE, WM_CLOSE, PM_REMOVE));
    DestroyWindow(hwnd);
}
