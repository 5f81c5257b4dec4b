// The window base class on real hidden windows: which handlers the common
// messages reach, in what order, and the state they leave.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "WindowFixtures.h"
#include "common/MainWindow.h"

namespace t_common_window_base_w32_test {

using wndtest::RecordingView;

const DWORD kStyle = WS_OVERLAPPEDWINDOW;

class WindowBaseTest : public testing::Test {
protected:
    RecordingView view;

    void SetUp() override
    {
        view.SetSizeInfo(200, 100, 50, 40, 400, 300, kStyle, 0, 0, 0, 0, 0);
        ASSERT_NE(nullptr, wndtest::CreateFor(&view, 120, 80));
    }
    void TearDown() override
    {
        if (view.m_hWnd) DestroyWindow(view.m_hWnd);
    }
    std::vector<std::string> Log() const { return view.m_Log; }
};

TEST_F(WindowBaseTest, CreationReachesOnCreateButCountsAsUnhandled)
{
    EXPECT_EQ((std::vector<std::string>{"create", "create-msg 0 0"}), Log());
    EXPECT_EQ(1, view.m_bInitialized);
    EXPECT_EQ(0, view.m_nKind);
    EXPECT_NE(nullptr, view.m_hWnd);
}

TEST_F(WindowBaseTest, MessagesReachTheirHandlersInOrder)
{
    view.m_Log.clear();
    const UINT msgs[] = {WM_MOUSEMOVE,  WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_LBUTTONDBLCLK,
                         WM_RBUTTONDBLCLK, WM_LBUTTONUP,  WM_RBUTTONUP,  WM_PAINT};
    for (UINT msg : msgs) SendMessageA(view.m_hWnd, msg, 0, 0);
    EXPECT_EQ((std::vector<std::string>{"mousemove", "lbuttondown", "rbuttondown", "lbuttondblclk",
                                        "rbuttondblclk", "lbuttonup", "rbuttonup", "paint"}),
              Log());
    for (UINT msg : msgs) EXPECT_EQ(1, view.DefWndProc(view.m_hWnd, msg, 0, 0)) << msg;
    EXPECT_EQ(1, view.DefWndProc(view.m_hWnd, WM_ACTIVATEAPP, 0, 0));
    EXPECT_EQ(0, view.DefWndProc(view.m_hWnd, WM_KEYDOWN, 0, 0));
    EXPECT_EQ(0, view.DefWndProc(view.m_hWnd, WM_CREATE, 0, 0));
}

// A command sent while another is handled is dropped with result 0.
TEST_F(WindowBaseTest, NestedCommandIsDropped)
{
    view.m_Log.clear();
    SendMessageA(view.m_hWnd, WM_COMMAND, 1, 0);
    EXPECT_EQ((std::vector<std::string>{"command 1", "nested 0"}), Log());
    EXPECT_EQ(0, view.m_bInCommand);
    SendMessageA(view.m_hWnd, WM_COMMAND, 3, 0);
    EXPECT_EQ("command 3", Log().back());
}

TEST_F(WindowBaseTest, MoveAndDestroyUpdateTheObject)
{
    SetWindowPos(view.m_hWnd, nullptr, 33, 44, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(33, view.m_nPosX);
    EXPECT_EQ(44, view.m_nPosY);
    int pos[2];
    view.GetWindowPos(pos);
    EXPECT_EQ(33, pos[0]);
    EXPECT_EQ(44, pos[1]);
    DestroyWindow(view.m_hWnd);
    EXPECT_EQ(nullptr, view.m_hWnd);
    cRect rc;
    rc.Set(1, 2, 3, 4);
    view.GetClientRect(&rc);  // no window: left as it was
    EXPECT_EQ(3, rc.right);
}

TEST_F(WindowBaseTest, TrackSizesComeFromTheDeclaredLimits)
{
    MINMAXINFO info = {};
    SendMessageA(view.m_hWnd, WM_GETMINMAXINFO, 0, (LPARAM)&info);
    EXPECT_EQ(50 + view.m_nFrameW, info.ptMinTrackSize.x);
    EXPECT_EQ(40 + view.m_nFrameH, info.ptMinTrackSize.y);
    EXPECT_EQ(400 + view.m_nFrameW, info.ptMaxTrackSize.x);
    EXPECT_EQ(300 + view.m_nFrameH, info.ptMaxTrackSize.y);
}

// The handlers see the cursor in drawing-area coordinates; a message while
// the cursor is outside the area leaves the record alone.
TEST_F(WindowBaseTest, MousePositionOnlyInsideTheDrawingArea)
{
    POINT origin = {0, 0};
    ClientToScreen(view.m_hWnd, &origin);
    ASSERT_TRUE(SetCursorPos(origin.x + 10, origin.y + 20));
    SendMessageA(view.m_hWnd, WM_MOUSEMOVE, 0, 0);
    EXPECT_EQ(10, view.m_Mouse.x);
    EXPECT_EQ(20, view.m_Mouse.y);

    ASSERT_TRUE(SetCursorPos(origin.x + 250, origin.y + 5));
    SendMessageA(view.m_hWnd, WM_LBUTTONDOWN, 0, 0);
    EXPECT_EQ(10, view.m_Mouse.x);
    EXPECT_EQ(20, view.m_Mouse.y);
    EXPECT_EQ(0, view.UpdateMouse(0, 7));

    EXPECT_EQ(1, view.UpdateMouseAll());
    EXPECT_EQ(250, view.m_Mouse.x);
    RECT rc;
    GetWindowRect(view.m_hWnd, &rc);
    EXPECT_EQ(rc.left + 250, view.m_ptPopup.x);
    EXPECT_EQ(rc.top + view.m_nFrameTop + 5, view.m_ptPopup.y);
}

TEST_F(WindowBaseTest, RightClickOncePerPressAfterArming)
{
    ShowWindow(view.m_hWnd, SW_SHOW);
    SetForegroundWindow(view.m_hWnd);
    SetActiveWindow(view.m_hWnd);
    ASSERT_EQ(view.m_hWnd, GetActiveWindow());
    cMouseState& m = view.m_Mouse;

    view.m_bInitialized = 0;
    EXPECT_EQ(0, view.CheckRightClick());
    view.m_bInitialized = 1;
    // a button still down from before creation does not arm
    m.rHeld = 1;
    EXPECT_EQ(0, view.CheckRightClick());
    EXPECT_EQ(0, view.m_bRightArmed);
    m.rHeld = 0;
    m.rReleased = 1;
    EXPECT_EQ(0, view.CheckRightClick());  // this call only arms
    EXPECT_EQ(1, view.m_bRightArmed);
    m.lHeld = 1;
    EXPECT_EQ(0, view.CheckRightClick());  // not with the left button held
    m.lHeld = 0;
    EXPECT_EQ(1, view.CheckRightClick());
    EXPECT_EQ(0, view.CheckRightClick());  // disarmed until seen up again
    EXPECT_EQ(1, view.CheckRightClick());

    // a page counts only while its sheet is active and shows it
    view.m_nKind = 2;
    view.m_hSheetWnd = nullptr;
    view.m_bRightArmed = 1;
    EXPECT_EQ(0, view.CheckRightClick());
}

TEST_F(WindowBaseTest, ThrowingHandlerIsStoppedAtTheProcedure)
{
    view.m_nThrowOn = WM_USER + 7;
    EXPECT_EQ(0, SendMessageA(view.m_hWnd, WM_USER + 7, 0, 0));
    std::ifstream in("Report_Test.txt", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(std::string::npos, text.str().find("例外 : handler failed (1031)"));
    view.m_nThrowOn = -1;
    SendMessageA(view.m_hWnd, WM_COMMAND, 4, 0);
    EXPECT_EQ("command 4", Log().back());
}

TEST_F(WindowBaseTest, InstanceComesFromTheMainWindow)
{
    EXPECT_EQ(nullptr, view.SetCreateInfo(7, nullptr, nullptr));
    g_hMainWnd = view.m_hWnd;
    HWND parent = (HWND)0x1234;
    EXPECT_EQ(GetModuleHandleA(nullptr), view.SetCreateInfo(8, parent, nullptr));
    g_hMainWnd = nullptr;
    EXPECT_EQ(8, view.m_nCreateId);
    EXPECT_EQ(parent, view.m_hParentWnd);
}

TEST_F(WindowBaseTest, AcceleratorEntryKeptEvenWhenTheTableIsMissing)
{
    view.LoadAccelerator(view.m_hWnd, 999);
    ASSERT_EQ(1u, view.m_AccelList.size());
    EXPECT_EQ(nullptr, view.m_AccelList[0].hAccel);
    EXPECT_EQ(view.m_hWnd, view.m_AccelList[0].hTarget);
    view.Init();
    EXPECT_TRUE(view.m_AccelList.empty());
    EXPECT_EQ(NO_SAVED_POS, view.m_nSavePosX);
    EXPECT_EQ(0, view.m_nKind);
}

TEST_F(WindowBaseTest, WindowTextAndVisibility)
{
    view.SetWindowText("テスト");
    char text[32] = {};
    GetWindowTextA(view.m_hWnd, text, sizeof(text));
    EXPECT_STREQ("テスト", text);
    view.Show(1);
    EXPECT_TRUE(IsWindowVisible(view.m_hWnd));
    view.Show(0);
    EXPECT_FALSE(IsWindowVisible(view.m_hWnd));
}

// The frame deletes the dialogs it still holds, the owned one first.
TEST(ViewMainTest, DeletesHeldDialogs)
{
    static std::vector<int> deleted;
    struct Held : WND_CLASS {
        int id;
        explicit Held(int i) : id(i) {}
        ~Held() override { deleted.push_back(id); }
    };
    deleted.clear();
    {
        VIEW_MAIN_BASE view;
        EXPECT_EQ(0, view.m_bFirstMessage);
        EXPECT_EQ(nullptr, view.m_lpDlgMain);
        // dialogs are WND_CLASS objects at the same address
        view.m_lpDlgMain = reinterpret_cast<DLG_CLASS*>(static_cast<WND_CLASS*>(new Held(1)));
        view.m_lpOwnedDlg = reinterpret_cast<DLG_CLASS*>(static_cast<WND_CLASS*>(new Held(2)));
    }
    EXPECT_EQ((std::vector<int>{2, 1}), deleted);
    { VIEW_MAIN_BASE empty; }
    EXPECT_EQ(2u, deleted.size());
}

// Every window frame draws its caption buttons as Marlett glyphs: where no
// font of that name is installed, a stand-in draws them as the letters
// "0 1 r". The test prefix is set up as a user's is.
TEST(WindowFrameFonts, TheCaptionButtonsFontIsInstalled)
{
    struct Found {
        static int CALLBACK Face(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM found)
        {
            if (strcmp(font->lfFaceName, "Marlett") == 0) *reinterpret_cast<bool*>(found) = true;
            return 1;
        }
    };
    LOGFONTA wanted = {};
    wanted.lfCharSet = DEFAULT_CHARSET;
    strcpy(wanted.lfFaceName, "Marlett");
    bool found = false;
    HDC dc = GetDC(nullptr);
    EnumFontFamiliesExA(dc, &wanted, Found::Face, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, dc);
    EXPECT_TRUE(found);
}

}  // namespace t_common_window_base_w32_test
