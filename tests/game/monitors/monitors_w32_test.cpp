// The real game program on the fixture project on a real X screen of two
// monitors: its window comes back where the player left it, on either
// monitor, and on the nearest one when that monitor is gone.
#ifdef Q2_GAME_EXE
#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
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
        POINT left;
        SECOND now;  // the monitors as the game starts
        POINT back;
    } cases[] = {
        {"on the primary", {100, 100}, RIGHT, {100, 100}},
        {"on the second, right", {1500, 120}, RIGHT, {1500, 120}},
        {"on the second, left", {-1000, 120}, LEFT, {-1000, 120}},
        {"on the second left, since unplugged", {-1000, 120}, NONE, {0, 120}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dir = std::string("game_") + Name(c.now) + "_" + std::to_string(c.left.x);
        GameRun run(dir);
        std::filesystem::create_directories(run.Path("user_data"));
        cWindowInfo left;
        left.Set(c.left.x, c.left.y, 640, 480, 0);
        ASSERT_TRUE(left.Save(run.Path("user_data\\Window.dat").c_str()));
        Layout(c.now);
        ASSERT_TRUE(run.Start(SW_SHOWNORMAL));
        HWND game = run.WaitForWindow();
        ASSERT_NE(nullptr, game);
        const RECT rc = WindowRect(game);
        EXPECT_EQ(c.back.x, rc.left);
        EXPECT_EQ(c.back.y, rc.top);
        SaveMonitorsShot(("monitors_game_" + dir).c_str());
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
