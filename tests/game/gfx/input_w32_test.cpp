// The input read from the system: real key presses typed into a focused
// window, and the joystick poll that fails under Wine (none plugged in).
#include <gtest/gtest.h>

#include <windows.h>
#include <mmsystem.h>

#include "game/gfx/Input.h"
#include "tests/game/gfx/GameW32Fixtures.h"

namespace t_game_gfx_input_w32_test {

void SendKey(WORD vk, bool up)
{
    INPUT in = {};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.wScan = (WORD)MapVirtualKeyA(vk, MAPVK_VK_TO_VSC);
    in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    if (vk >= VK_LEFT && vk <= VK_DOWN) in.ki.dwFlags |= KEYEVENTF_EXTENDEDKEY;
    SendInput(1, &in, sizeof(in));
}

// Reads a frame after the typed keys have reached the window.
void ReadFrame(INPUT_CLASS* input)
{
    for (int i = 0; i < 5; ++i) {
        gametest::Pump();
        Sleep(10);
    }
    ASSERT_EQ(1, input->Read(0, 3, 60));
}

// The system's answers, with the joystick polls counted.
class CountingSource : public INPUT_SOURCE {
public:
    int polls = 0;
    bool KeyDown(int vk) override { return SystemInputSource()->KeyDown(vk); }
    bool PollJoystick(int id, JOY_STATE* state) override
    {
        ++polls;
        return SystemInputSource()->PollJoystick(id, state);
    }
};

TEST(InputSystem, TypedKeysAreReadInAFocusedWindow)
{
    HWND hwnd = gametest::PlainWindow(true);
    ASSERT_NE(nullptr, hwnd);
    SetForegroundWindow(hwnd);
    SetFocus(hwnd);
    gametest::Pump();

    INPUT_CLASS input;
    input.InitButtonMasks();
    const struct {
        WORD keys[2];
        int dirKey;
        unsigned short dir, button;
    } cases[] = {
        {{VK_UP, VK_LEFT}, 1, DIR_UP | DIR_LEFT, 0},
        {{VK_DOWN, 'X'}, 8, DIR_DOWN, 2},
        {{'Z', 'F'}, 5, 0, 1 | 128},
    };
    for (const auto& c : cases) {
        for (WORD k : c.keys) SendKey(k, false);
        ReadFrame(&input);
        EXPECT_EQ(c.dirKey, input.m_nDirKey) << c.keys[0];
        EXPECT_EQ(c.dir, input.m_wDir) << c.keys[0];
        EXPECT_EQ(c.button, input.m_wButton) << c.keys[0];
        for (WORD k : c.keys) SendKey(k, true);
        ReadFrame(&input);
        EXPECT_EQ(5, input.m_nDirKey) << c.keys[0];
        EXPECT_EQ(0, input.m_wButton) << c.keys[0];
    }
    DestroyWindow(hwnd);
}

// Down and up between two reads: the first read sees the button, the
// next one no longer does.
TEST(InputSystem, ATapBetweenReadsIsReadOnce)
{
    HWND hwnd = gametest::PlainWindow(true);
    ASSERT_NE(nullptr, hwnd);
    SetForegroundWindow(hwnd);
    SetFocus(hwnd);
    INPUT_CLASS input;
    input.InitButtonMasks();
    ReadFrame(&input);
    for (WORD k : {(WORD)VK_DOWN, (WORD)'Z'}) {
        SendKey(k, false);
        SendKey(k, true);
    }
    ReadFrame(&input);
    EXPECT_EQ(DIR_DOWN, input.m_wDir);
    EXPECT_EQ(1, input.m_wButton);
    ReadFrame(&input);
    EXPECT_EQ(0, input.m_wDir);
    EXPECT_EQ(0, input.m_wButton);
    DestroyWindow(hwnd);
}

TEST(InputSystem, MissingJoystickIsPolledAgainAfterTheWait)
{
    JOYINFOEX info = {};
    info.dwSize = sizeof(info);
    info.dwFlags = JOY_RETURNX | JOY_RETURNY | JOY_RETURNBUTTONS;
    if (joyGetPosEx(0, &info) == JOYERR_NOERROR) GTEST_SKIP() << "a joystick is plugged in";

    CountingSource source;
    INPUT_CLASS input;
    input.m_lpSource = &source;
    input.Read(0, 3, 60);
    EXPECT_EQ(1, source.polls);
    EXPECT_EQ(0, input.m_bJoyOK);
    for (int frame = 1; frame <= 120; ++frame) input.Read(0, 3, 60);
    EXPECT_EQ(1, source.polls);
    input.Read(0, 3, 60);
    EXPECT_EQ(2, source.polls);
}

}  // namespace t_game_gfx_input_w32_test
