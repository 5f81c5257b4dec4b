// The real game program on the fixture project on a real X screen of two
// monitors: its window comes back where the player left it, on either
// monitor, and on the nearest one when that monitor is gone. The player's
// move is made from outside, as a window manager makes it.
#ifdef Q2_GAME_EXE
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "game/WindowInfo.h"
#include "tests/common/ScreenLayout.h"
#include "tests/editor/WindowShot.h"
#include "tests/game/ProgramFixtures.h"

namespace t_game_monitors_monitors_w32_test {

using gametest::GameRun;
using namespace screenlayout;

class GameMonitors : public RealMonitorsTest {
protected:
    static void SetUpTestSuite() { gametest::ShotsIntoTheTestFolder(); }
};

RECT WindowRect(HWND window)
{
    RECT rc = {};
    GetWindowRect(window, &rc);
    return rc;
}

TEST_F(GameMonitors, TheWindowComesBackWhereItWasLeft)
{
    const struct {
        const char* name;
        SECOND before;
        POINT left;
        SECOND after;
        POINT back;
    } cases[] = {
        {"on the primary", RIGHT, {100, 100}, RIGHT, {100, 100}},
        {"on the second, right", RIGHT, {1500, 120}, RIGHT, {1500, 120}},
        {"on the second, left", LEFT, {-1000, 120}, LEFT, {-1000, 120}},
        {"on the second, since unplugged", LEFT, {-1000, 120}, NONE, {0, 120}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dir = std::string("game_") + Name(c.before) + "_" + Name(c.after) + "_" +
                                std::to_string(c.left.x);
        Layout(c.before);
        {
            GameRun run(dir);
            ASSERT_TRUE(run.Start(SW_SHOWNORMAL));
            HWND game = run.WaitForWindow();
            ASSERT_NE(nullptr, game);
            SetWindowPos(game, nullptr, c.left.x, c.left.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            PostMessageA(game, WM_CLOSE, 0, 0);
            ASSERT_EQ(0, run.WaitForEnd());
        }
        Layout(c.after);
        GameRun run(dir, GameRun::EARLIER_RUN);
        ASSERT_TRUE(run.Start(SW_SHOWNORMAL));
        HWND game = run.WaitForWindow();
        ASSERT_NE(nullptr, game);
        const RECT rc = WindowRect(game);
        EXPECT_EQ(c.back.x, rc.left);
        EXPECT_EQ(c.back.y, rc.top);
        SaveScreenShot({GetSystemMetrics(SM_XVIRTUALSCREEN), 0,
                        GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN), kHeight},
                       ("monitors_game_" + dir).c_str());
        PostMessageA(game, WM_CLOSE, 0, 0);
        ASSERT_EQ(0, run.WaitForEnd());
        // Kept as it was for the start after.
        cWindowInfo saved;
        ASSERT_TRUE(saved.Load(run.Path("user_data\\Window.dat").c_str()));
        EXPECT_EQ(c.back.x, saved.m_nX);
        EXPECT_EQ(c.back.y, saved.m_nY);
    }
}

}  // namespace t_game_monitors_monitors_w32_test

#endif
