// Sizing and placement on real windows: the declared client size is what
// Windows gives, bars grow the client, placement stays in the work area.
#include <gtest/gtest.h>

#include <algorithm>

#include "BitmapLoadProbe.h"
#include "PictureFixtures.h"
#include "WindowFixtures.h"
#include "common/PictureDecode.h"

namespace t_common_window_size_w32_test {

using wndtest::RecordingView;

RECT WorkArea()
{
    RECT work = {};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    return work;
}

RECT ClientOf(HWND hWnd)
{
    RECT rc = {};
    GetClientRect(hWnd, &rc);
    return rc;
}

RECT WindowOf(HWND hWnd)
{
    RECT rc = {};
    GetWindowRect(hWnd, &rc);
    return rc;
}

// The frame arithmetic agrees with the system's own frames.
TEST(WindowSizeW32Test, DeclaredClientSizeIsTheRealOne)
{
    for (DWORD style : {(DWORD)WS_OVERLAPPEDWINDOW, (DWORD)(WS_POPUP | WS_CAPTION | WS_SYSMENU),
                        (DWORD)(WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL)}) {
        SCOPED_TRACE(style);
        RecordingView view;
        view.SetSizeInfo(320, 200, 0, 0, 2000, 2000, style, 0, 0, 0, 0, 0);
        ASSERT_NE(nullptr, wndtest::CreateFor(&view, 10, 10));
        RECT rc = ClientOf(view.m_hWnd);
        EXPECT_EQ(320, rc.right);
        EXPECT_EQ(200, rc.bottom);
        view.SetClientSize(250, 150);
        rc = ClientOf(view.m_hWnd);
        EXPECT_EQ(250, rc.right);
        EXPECT_EQ(150, rc.bottom);
        EXPECT_EQ(250, view.m_nAreaW);
        EXPECT_EQ(10, WindowOf(view.m_hWnd).left);
        DestroyWindow(view.m_hWnd);
    }
}

TEST(WindowSizeW32Test, StyleChangesAreReadBack)
{
    RecordingView view;
    view.SetSizeInfo(100, 100, 0, 0, 2000, 2000, WS_OVERLAPPEDWINDOW, 0, 0, 0, 0, 0);
    ASSERT_NE(nullptr, wndtest::CreateFor(&view, 0, 0));
    view.Enable(0);
    EXPECT_FALSE(IsWindowEnabled(view.m_hWnd));
    EXPECT_TRUE(view.m_dwStyle & WS_DISABLED);
    view.Enable(1);
    EXPECT_TRUE(IsWindowEnabled(view.m_hWnd));
    EXPECT_FALSE(view.m_dwStyle & WS_DISABLED);
    view.AddStyle(WS_VSCROLL);
    EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL) + 2 * GetSystemMetrics(SM_CXFRAME), view.m_nFrameW);
    view.RemoveStyle(WS_VSCROLL);
    EXPECT_EQ(2 * GetSystemMetrics(SM_CXFRAME), view.m_nFrameW);
    EXPECT_EQ(1, view.IsOverlapped());
    DestroyWindow(view.m_hWnd);
}

// The window is kept on the work area; the saved place stays as it was
// left, for a window placed again once it has its own size.
TEST(WindowSizeW32Test, SavedPositionIsClampedWhereTheWindowGoesAndKept)
{
    const RECT work = WorkArea();
    RecordingView view;
    view.SetSizeInfo(200, 100, 0, 0, 2000, 2000, WS_OVERLAPPEDWINDOW, 0, 0, 0, 0, 0);
    ASSERT_NE(nullptr, wndtest::CreateFor(&view, 70, 60));

    view.m_nSavePosX = NO_SAVED_POS;  // none: the window stays where it was created
    view.m_nSavePosY = 50;
    view.PlaceWindow();
    EXPECT_EQ(70, WindowOf(view.m_hWnd).left);
    EXPECT_EQ(60, WindowOf(view.m_hWnd).top);

    // A place on a monitor left of this one, which is gone: on the nearest.
    view.m_nSavePosX = -1000;
    view.PlaceWindow();
    EXPECT_EQ(work.left, WindowOf(view.m_hWnd).left);
    EXPECT_EQ(50, WindowOf(view.m_hWnd).top);

    view.m_nSavePosX = -20;
    view.m_nSavePosY = 9000;
    view.PlaceWindow();
    const int wantY = work.bottom - view.m_rcWindow.bottom;
    EXPECT_EQ(-20, view.m_nSavePosX);
    EXPECT_EQ(9000, view.m_nSavePosY);
    EXPECT_EQ(0, WindowOf(view.m_hWnd).left);
    EXPECT_EQ(wantY, WindowOf(view.m_hWnd).top);
    EXPECT_EQ(0, view.m_nPosX);
    EXPECT_EQ(wantY, view.m_nPosY);
    DestroyWindow(view.m_hWnd);
}

TEST(WindowSizeW32Test, CentredOnAnOwnerAndPushedBackInside)
{
    RecordingView owner;
    owner.SetSizeInfo(600, 400, 0, 0, 2000, 2000, WS_OVERLAPPEDWINDOW, 0, 0, 0, 0, 0);
    ASSERT_NE(nullptr, wndtest::CreateFor(&owner, 100, 50));
    RecordingView view;
    view.SetSizeInfo(200, 100, 0, 0, 2000, 2000, WS_OVERLAPPEDWINDOW, 0, 0, 0, 0, 0);
    ASSERT_NE(nullptr, wndtest::CreateFor(&view, 0, 0));
    view.m_lpOwnerWnd = &owner;
    view.m_bCenterOnOwner = 1;
    view.PlaceWindow();
    EXPECT_EQ(100 + 300 - 100, WindowOf(view.m_hWnd).left);
    EXPECT_EQ(50 + 200 - 50, WindowOf(view.m_hWnd).top);
    EXPECT_EQ(NO_SAVED_POS, view.m_nSavePosX);  // a saved position is kept for later

    view.m_bCenterOnOwner = 0;
    view.PlaceWindow();
    EXPECT_EQ(100, WindowOf(view.m_hWnd).left);

    // an owner off the top-left corner: the window is pushed to 0, 0
    SetWindowPos(owner.m_hWnd, nullptr, -500, -400, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    view.m_bCenterOnOwner = 1;
    view.PlaceWindow();
    EXPECT_EQ(0, WindowOf(view.m_hWnd).left);
    EXPECT_EQ(0, WindowOf(view.m_hWnd).top);
    DestroyWindow(view.m_hWnd);
    DestroyWindow(owner.m_hWnd);
}

// A view that makes its toolbar and status bar when created, as the
// programs' windows do.
class BarView : public RecordingView {
public:
    void OnCreate(WPARAM wParam, LPARAM lParam) override
    {
        RecordingView::OnCreate(wParam, lParam);
        m_hToolBar = CreateWindowExA(0, TOOLBARCLASSNAMEA, nullptr, WS_CHILD | WS_VISIBLE | CCS_TOP, 0, 0, 0, 0,
                                     m_hWnd, nullptr, GetModuleHandleA(nullptr), nullptr);
        SendMessageA(m_hToolBar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
        m_hStatusBar = CreateWindowExA(0, STATUSCLASSNAMEA, nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, m_hWnd,
                                       nullptr, GetModuleHandleA(nullptr), nullptr);
    }
};

struct FoundTips {
    HWND owner;
    std::vector<std::string> texts;
};

// The text of each tooltip window the toolbar's window owns.
BOOL CALLBACK CollectToolTip(HWND hWnd, LPARAM lParam)
{
    FoundTips* found = (FoundTips*)lParam;
    char cls[64] = {};
    GetClassNameA(hWnd, cls, sizeof(cls));
    if (lstrcmpiA(cls, TOOLTIPS_CLASSA) || GetWindow(hWnd, GW_OWNER) != found->owner) return TRUE;
    TTTOOLINFOA info = {};
    char text[80] = {};
    info.cbSize = sizeof(info);
    info.lpszText = text;
    if (SendMessageA(hWnd, TTM_ENUMTOOLSA, 0, (LPARAM)&info)) found->texts.push_back(text);
    return TRUE;
}

class ToolBarTest : public testing::Test {
protected:
    BarView view;
    void SetUp() override
    {
        INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_BAR_CLASSES};
        InitCommonControlsEx(&icc);
        view.SetSizeInfo(300, 200, 0, 0, 2000, 2000, WS_OVERLAPPEDWINDOW, 0, 1, 1, 0, 0);
        ASSERT_NE(nullptr, wndtest::CreateFor(&view, 40, 30));
        SendMessageA(view.m_hWnd, WM_NULL, 0, 0);  // the first message after the bars exist sizes once
    }
    void TearDown() override { DestroyWindow(view.m_hWnd); }
};

// The declared client size becomes the drawing area; the bars add to it.
TEST_F(ToolBarTest, BarsGrowTheClientAroundTheDrawingArea)
{
    ASSERT_EQ(1, view.m_bSized);
    const int toolH = view.GetToolBarHeight();
    const int statusH = view.GetStatusBarHeight();
    ASSERT_GT(toolH, 0);
    ASSERT_GT(statusH, 0);
    EXPECT_EQ(0, view.m_nAreaX);
    EXPECT_EQ(toolH, view.m_nAreaY);
    EXPECT_EQ(300, view.m_nAreaW);
    EXPECT_EQ(200, view.m_nAreaH);
    const RECT rc = ClientOf(view.m_hWnd);
    EXPECT_EQ(300, rc.right);
    EXPECT_EQ(200 + toolH + statusH, rc.bottom);
    // the status bar sits at the bottom, as wide as the drawing area
    RECT status = WindowOf(view.m_hStatusBar);
    MapWindowPoints(nullptr, view.m_hWnd, (POINT*)&status, 2);
    EXPECT_EQ(rc.bottom - statusH, status.top);
    EXPECT_EQ(300, status.right - status.left);
}

TEST_F(ToolBarTest, ButtonsGetStandardImagesAndATooltipEach)
{
    static const char* kTips[] = {"開く", "", "保存"};
    cToolButton buttons[3];
    for (int i = 0; i < 3; ++i) {
        InitToolButton(&buttons[i]);
        buttons[i].iBitmap = i == 1 ? 0 : i == 2 ? STD_FILESAVE : STD_FILEOPEN;
        buttons[i].idCommand = 100 + i;
        buttons[i].fsState = TBSTATE_ENABLED;
        buttons[i].fsStyle = i == 1 ? BTNS_SEP : 6;
        buttons[i].lpszToolTip = kTips[i];
    }
    view.AddToolButtons(buttons, 3);
    ASSERT_EQ(3, SendMessageA(view.m_hToolBar, TB_BUTTONCOUNT, 0, 0));
    TBBUTTON got = {};
    SendMessageA(view.m_hToolBar, TB_GETBUTTON, 2, (LPARAM)&got);
    EXPECT_EQ(102, got.idCommand);
    EXPECT_EQ(buttons[2].iBitmap, got.iBitmap);
    EXPECT_EQ(STD_FILESAVE, got.iBitmap);  // the first bitmap of the toolbar starts at 0
    EXPECT_EQ(0, buttons[1].iBitmap);      // a separator's image is left alone

    // one tooltip window per button, each with its button's text
    FoundTips found = {view.m_hWnd, {}};
    EnumThreadWindows(GetCurrentThreadId(), CollectToolTip, (LPARAM)&found);
    std::sort(found.texts.begin(), found.texts.end());
    std::vector<std::string> want = {kTips[0], kTips[1], kTips[2]};
    std::sort(want.begin(), want.end());
    EXPECT_EQ(want, found.texts);
}

TEST_F(ToolBarTest, MissingBitmapFileAddsNothing)
{
    cToolButton button;
    InitToolButton(&button);
    button.lpszToolTip = "x";
    view.AddToolButtonsFromFile(&button, 1, "no_such_toolbar.bmp");
    EXPECT_EQ(0, SendMessageA(view.m_hToolBar, TB_BUTTONCOUNT, 0, 0));
}

// Windows sets aside the whole picture a header claims before it scales it
// to the buttons, and reads the rows it claims whether or not the file holds
// them: a longer one than the programs read, or a file short of its pixels,
// adds nothing, and Windows is never asked for it.
TEST_F(ToolBarTest, LongBitmapFileAddsNothingAndIsNeverLoaded)
{
    using namespace picture_fixtures;
    const int max = kMaxPictureSide;
    auto grey = [](int width, int height) {
        return MakeBmp(width, height, 24, std::vector<uint8_t>((size_t)width * height * 3, 0x80));
    };
    struct Case {
        const char* path;
        std::vector<uint8_t> bytes;
        bool added;
    };
    std::vector<Case> cases = {
        {"image\\maxwide.bmp", grey(max, 15), true},
        {"image\\nopadding.bmp", Cut(grey(15, 15), 54 + 48 * 15 - 3), true},
        {"image\\wider.bmp", grey(max + 1, 15), false},
        {"image\\higher.bmp", grey(16, max + 1), false},
        {"image\\claim.bmp", BmpClaiming(590080, 290), false},
        {"image\\runs.bmp", Rle8Claiming(max + 1, max + 1), false},
    };
    for (const ShortBmp& s : ShortBmps()) cases.push_back({s.path, s.bytes, false});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        WriteImage(c.path, c.bytes);
        cToolButton button;
        InitToolButton(&button);
        button.lpszToolTip = "x";
        const LRESULT before = SendMessageA(view.m_hToolBar, TB_BUTTONCOUNT, 0, 0);
        bitmap_probe::LoadImageProbe probe;
        view.AddToolButtonsFromFile(&button, 1, c.path);
        EXPECT_EQ(before + (c.added ? 1 : 0), SendMessageA(view.m_hToolBar, TB_BUTTONCOUNT, 0, 0));
        EXPECT_EQ(c.added ? 1 : 0, probe.Count(c.path)) << probe.Describe(c.path);
    }
}

}  // namespace t_common_window_size_w32_test
