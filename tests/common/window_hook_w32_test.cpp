// The keyboard hook with real key input: a bound window gets its keys
// reposted, pass-through keys as WM_HOOKKEY; unbound windows lose Escape.
#include <gtest/gtest.h>

#include <algorithm>

#include "WindowFixtures.h"

using wndtest::RecordingView;

namespace {

void PumpAWhile()
{
    for (int i = 0; i < 20; ++i) {
        Sleep(10);
        wndtest::Pump();
    }
}

void Press(WORD vk)
{
    INPUT in[2] = {};
    in[0].type = in[1].type = INPUT_KEYBOARD;
    in[0].ki.wVk = in[1].ki.wVk = vk;
    in[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, in, sizeof(INPUT));
    PumpAWhile();
}

// One key-down or key-up alone, for keys held across other steps.
void SendKey(WORD vk, bool up)
{
    INPUT in = {};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &in, sizeof(INPUT));
    PumpAWhile();
}

void Activate(HWND hWnd)
{
    SetForegroundWindow(hWnd);
    SetActiveWindow(hWnd);
    SetFocus(hWnd);
    wndtest::Pump();
}

int CountOf(const std::vector<std::string>& log, const std::string& entry)
{
    return (int)std::count(log.begin(), log.end(), entry);
}

class HookTest : public testing::Test {
protected:
    RecordingView view;
    cHook hook;

    void SetUp() override
    {
        view.SetSizeInfo(200, 100, 0, 0, 2000, 2000, WS_OVERLAPPEDWINDOW, 0, 0, 0, 0, 0);
        ASSERT_NE(nullptr, wndtest::CreateFor(&view, 10, 10));
        ShowWindow(view.m_hWnd, SW_SHOW);
        SetForegroundWindow(view.m_hWnd);
        SetActiveWindow(view.m_hWnd);
        SetFocus(view.m_hWnd);
        wndtest::Pump();
        view.m_Log.clear();
    }
    void TearDown() override
    {
        DestroyWindow(view.m_hWnd);
        UninstallKeyboardHook();
        g_bCtrlDown = 0;
    }
};

TEST_F(HookTest, InstallBindsTheWindowAndHooksOnce)
{
    ASSERT_EQ(1, hook.Install(view.m_hWnd, 1, 0));
    EXPECT_EQ(&hook, (cHook*)GetPropA(view.m_hWnd, "cHook"));
    EXPECT_EQ(view.m_hWnd, hook.m_hWnd);
    EXPECT_EQ(1, hook.m_bCtrlFilter);
    const HHOOK first = g_hKeyboardHook;
    ASSERT_NE(nullptr, first);
    cHook second;
    EXPECT_EQ(1, second.Install(view.m_hWnd, 0, 1));  // rebinding replaces the record, not the hook
    EXPECT_EQ(&second, (cHook*)GetPropA(view.m_hWnd, "cHook"));
    EXPECT_EQ(first, g_hKeyboardHook);
    EXPECT_EQ(1, UninstallKeyboardHook());
    EXPECT_EQ(nullptr, g_hKeyboardHook);
    EXPECT_EQ(1, UninstallKeyboardHook());
}

// F5 in a bound window: WM_HOOKKEY to the window, the key itself still
// reaches the focus, and its key-up is reposted.
TEST_F(HookTest, PassThroughKeyDeliveredAsHookKey)
{
    ASSERT_EQ(view.m_hWnd, GetActiveWindow());
    ASSERT_EQ(1, hook.Install(view.m_hWnd, 0, 0));
    Press(VK_F5);
    const std::vector<std::string>& log = view.m_Log;
    EXPECT_EQ(1, CountOf(log, "hookkey 0 116")) << testing::PrintToString(log);
    EXPECT_EQ(1, CountOf(log, "keydown 0 116"));  // the focused window's own key-down only
    EXPECT_EQ(2, CountOf(log, "keyup 0 116"));    // its own and the reposted one
}

TEST_F(HookTest, OtherKeysAreRepostedAsKeyDown)
{
    ASSERT_EQ(1, hook.Install(view.m_hWnd, 0, 0));
    Press('S');
    EXPECT_EQ(2, CountOf(view.m_Log, "keydown 0 83")) << testing::PrintToString(view.m_Log);
    EXPECT_EQ(0, CountOf(view.m_Log, "hookkey 0 83"));
}

// The window is unbound (as a property sheet is): Escape never reaches it.
TEST_F(HookTest, EscapeIsDiscardedForUnboundWindows)
{
    RecordingView other;
    other.SetSizeInfo(50, 50, 0, 0, 2000, 2000, WS_OVERLAPPEDWINDOW, 0, 0, 0, 0, 0);
    ASSERT_NE(nullptr, wndtest::CreateFor(&other, 300, 10));
    ASSERT_EQ(1, hook.Install(other.m_hWnd, 0, 0));  // the hook exists, bound elsewhere
    Press(VK_ESCAPE);
    EXPECT_EQ(0, CountOf(view.m_Log, "keydown 0 27")) << testing::PrintToString(view.m_Log);
    EXPECT_EQ(0, CountOf(view.m_Log, "keyup 0 27"));
    Press('S');  // other keys pass untouched, not reposted
    EXPECT_EQ(1, CountOf(view.m_Log, "keydown 0 83"));
    DestroyWindow(other.m_hWnd);
}

// Ctrl pressed in a dialog that holds keys back while Ctrl is down, and let
// go over an unbound window (as a property sheet is): the dialog gets its
// keys again.
TEST_F(HookTest, CtrlLetGoOverAnUnboundWindowIsLetGo)
{
    RecordingView sheet;
    sheet.SetSizeInfo(200, 100, 0, 0, 2000, 2000, WS_OVERLAPPEDWINDOW, 0, 0, 0, 0, 0);
    ASSERT_NE(nullptr, wndtest::CreateFor(&sheet, 300, 10));
    ShowWindow(sheet.m_hWnd, SW_SHOWNOACTIVATE);
    ASSERT_EQ(1, hook.Install(view.m_hWnd, 1, 0));
    ASSERT_EQ(view.m_hWnd, GetActiveWindow());
    SendKey(VK_CONTROL, false);
    EXPECT_EQ(1, g_bCtrlDown);
    Activate(sheet.m_hWnd);
    ASSERT_EQ(sheet.m_hWnd, GetActiveWindow());
    SendKey(VK_CONTROL, true);
    EXPECT_EQ(0, g_bCtrlDown);

    Activate(view.m_hWnd);
    ASSERT_EQ(view.m_hWnd, GetActiveWindow());
    view.m_Log.clear();
    Press('S');
    EXPECT_EQ(2, CountOf(view.m_Log, "keydown 0 83")) << testing::PrintToString(view.m_Log);
    DestroyWindow(sheet.m_hWnd);
}

}  // namespace
