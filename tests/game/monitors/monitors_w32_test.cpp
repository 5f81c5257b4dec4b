// The real game program on the fixture project on a real X screen of two
// monitors: its window comes back where the player left it, on either
// monitor, and on the nearest one when that monitor is gone; one as large
// as the screen comes back whole on it.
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

// The game started on the fixture project (a window the player can size)
// with a placement saved in its folder: the window as it comes back, and
// the placement the close saves for the start after.
struct Back {
    RECT window = {}, client = {};
    cWindowInfo saved;
};
void StartAndClose(const std::string& dir, POINT left, SIZE client, Back* back)
{
    GameRun run(dir);
    std::filesystem::create_directories(run.Path("user_data"));
    cWindowInfo placement;
    placement.Set(left.x, left.y, client.cx, client.cy, 0);
    ASSERT_TRUE(placement.Save(run.Path("user_data\\Window.dat").c_str()));
    ASSERT_TRUE(run.Start(SW_SHOWNORMAL));
    HWND game = run.WaitForWindow();
    ASSERT_NE(nullptr, game);
    back->window = WindowRect(game);
    GetClientRect(game, &back->client);
    SaveMonitorsShot(("monitors_game_" + dir).c_str());
    PostMessageA(game, WM_CLOSE, 0, 0);
    ASSERT_EQ(0, run.WaitForEnd());
    ASSERT_TRUE(back->saved.Load(run.Path("user_data\\Window.dat").c_str()));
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
        Layout(c.now);
        Back back;
        StartAndClose(std::string("game_") + Name(c.now) + "_" + std::to_string(c.left.x), c.left, {640, 480},
                      &back);
        if (HasFatalFailure()) return;
        EXPECT_EQ(c.back.x, back.window.left);
        EXPECT_EQ(c.back.y, back.window.top);
        // Kept as it was for the start after.
        EXPECT_EQ(c.back.x, back.saved.m_nX);
        EXPECT_EQ(c.back.y, back.saved.m_nY);
    }
}

// A window left as tall as its monitor, or larger than the screen, comes
// back whole on that monitor, the title bar and the left border on it: its
// client is made smaller by the frame, and the start after keeps that.
TEST_F(GameMonitors, AWindowAsLargeAsTheScreenComesBackWithItsTitleBarOnIt)
{
    const struct {
        const char* name;
        POINT left;
        SIZE client;
        SECOND now;
        RECT monitor;  // the one it comes back filling
    } cases[] = {
        {"as tall as the primary", {100, 100}, {kWidth, kHeight}, RIGHT, Expected(RIGHT)[0]},
        {"as tall as the second", {1500, 100}, {kWidth, kHeight}, RIGHT, Second(RIGHT)},
        {"larger than the screen", {500, 400}, {3000, 3000}, NONE, Expected(NONE)[0]},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Layout(c.now);
        Back back;
        StartAndClose(std::string("game_whole_") + Name(c.now) + "_" + std::to_string(c.left.x), c.left, c.client,
                      &back);
        if (HasFatalFailure()) return;
        EXPECT_TRUE(EqualRect(&back.window, &c.monitor))
            << "(" << back.window.left << "," << back.window.top << ")-(" << back.window.right << ","
            << back.window.bottom << ")";
        EXPECT_EQ(back.window.left, back.saved.m_nX);
        EXPECT_EQ(back.window.top, back.saved.m_nY);
        EXPECT_EQ(back.client.right, back.saved.m_nWidth);
        EXPECT_EQ(back.client.bottom, back.saved.m_nHeight);
        EXPECT_LT(back.client.bottom, kHeight);
    }
}

}  // namespace t_game_monitors_monitors_w32_test

#endif
