// Real message boxes: a second thread finds the box this process shows,
// reads its caption and text, and answers it as a user would.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "common/MainWindow.h"
#include "common/MesBox.h"
#include "common/Utility.h"
#include "tests/ComeUp.h"

namespace t_common_MesBox_w32_test {

// What the answering thread read from the box. found stays false when no box came up in time.
struct SeenBox {
    bool found = false;
    std::string caption;
    std::string text;
};

// answer is the button id the thread posts to the box.
struct Watch {
    int answer;
    SeenBox seen;
    HANDLE thread = nullptr;
};

// Takes the first Static child with non-empty text as the box's message, and returns FALSE to stop
// the enumeration there.
BOOL CALLBACK FindStaticText(HWND child, LPARAM param)
{
    char cls[32] = "";
    GetClassNameA(child, cls, sizeof(cls));
    if (lstrcmpiA(cls, "Static") != 0) return TRUE;
    char text[1024] = "";
    GetWindowTextA(child, text, sizeof(text));
    if (!text[0]) return TRUE;
    *(std::string*)param = text;
    return FALSE;
}

struct FindBox {
    HWND box = nullptr;
};

// Stops at the first visible top-level window of the dialog class #32770 that belongs to this
// process.
BOOL CALLBACK FindOwnDialog(HWND wnd, LPARAM param)
{
    DWORD pid = 0;
    GetWindowThreadProcessId(wnd, &pid);
    char cls[32] = "";
    GetClassNameA(wnd, cls, sizeof(cls));
    if (pid != GetCurrentProcessId() || std::string(cls) != "#32770" || !IsWindowVisible(wnd)) return TRUE;
    ((FindBox*)param)->box = wnd;
    return FALSE;
}

DWORD WINAPI AnswerBox(LPVOID param)
{
    Watch* watch = (Watch*)param;
    FindBox find;
    const auto shown = [&] {
        EnumWindows(FindOwnDialog, (LPARAM)&find);
        return find.box != nullptr;
    };
    // Polls every 10 ms for up to kComeUpMs. If no box comes, it returns without answering and
    // found stays false.
    if (!WaitUntil(shown, kComeUpMs, 10)) return 0;
    char caption[256] = "";
    GetWindowTextA(find.box, caption, sizeof(caption));
    watch->seen.caption = caption;
    EnumChildWindows(find.box, FindStaticText, (LPARAM)&watch->seen.text);
    watch->seen.found = true;
    // Posting WM_COMMAND with a button id acts like a click on that button, and the box returns
    // that id.
    PostMessageA(find.box, WM_COMMAND, MAKEWPARAM(watch->answer, BN_CLICKED), 0);
    return 0;
}

// Must run before the box is shown, because showing it blocks this thread until the box is
// answered.
void StartWatch(Watch* watch, int answer)
{
    watch->answer = answer;
    watch->thread = CreateThread(nullptr, 0, AnswerBox, watch, 0, nullptr);
}

void EndWatch(Watch* watch)
{
    // Waits up to kComeUpMs plus ten seconds for the thread to end.
    WaitForSingleObject(watch->thread, kComeUpMs + 10000);
    CloseHandle(watch->thread);
}

// Without a line end: the static control may keep or drop a final newline.
std::string Trimmed(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

// These tests want the real box, not the sink the test programs install.
class MesBoxW32 : public ::testing::Test {
protected:
    MesBoxSinkFn previousSink = nullptr;
    // A null sink makes MesBox show the real box. The previous sink is restored in TearDown.
    void SetUp() override { previousSink = SetMesBoxSink(nullptr); }
    void TearDown() override { SetMesBoxSink(previousSink); }
};

TEST_F(MesBoxW32, ShowsTheTextAndReturnsTheUsersAnswer)
{
    Watch watch;
    StartWatch(&watch, IDNO);
    int answer = MesBox("保存しますか？", "確認", MB_YESNO);
    EndWatch(&watch);
    ASSERT_TRUE(watch.seen.found);
    EXPECT_EQ(IDNO, answer);
    EXPECT_EQ("確認", watch.seen.caption);
    EXPECT_EQ("保存しますか？", watch.seen.text);
}

TEST_F(MesBoxW32, ErrorBoxFShowsTheFormattedTextUnderTheErrorCaption)
{
    Watch watch;
    StartWatch(&watch, IDOK);
    int answer = ErrorBoxF("%s の読み込みに失敗しました！", "data\\表.dat");
    EndWatch(&watch);
    ASSERT_TRUE(watch.seen.found);
    EXPECT_EQ(IDOK, answer);
    EXPECT_EQ("エラー", watch.seen.caption);
    EXPECT_EQ("data\\表.dat の読み込みに失敗しました！", watch.seen.text);
}

TEST_F(MesBoxW32, OutOfMemoryShowsTheBoxBeforeTheMainWindowIsAskedToClose)
{
    HWND main = CreateWindowA("STATIC", "main", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, main);
    // OutOfMemoryClose asks g_hMainWnd to close, so a window of this thread stands in as the main
    // window.
    g_hMainWnd = main;
    Watch watch;
    StartWatch(&watch, IDOK);
    EXPECT_NE(0, OutOfMemoryClose());
    EndWatch(&watch);
    g_hMainWnd = nullptr;
    ASSERT_TRUE(watch.seen.found);
    EXPECT_EQ("エラー", watch.seen.caption);
    EXPECT_EQ("メモリが不足しています！", watch.seen.text);
    // Had WM_CLOSE come first, the box's message loop would have closed the window.
    EXPECT_TRUE(IsWindow(main));
    MSG msg;
    EXPECT_TRUE(PeekMessageA(&msg, main, WM_CLOSE, WM_CLOSE, PM_REMOVE));
    DestroyWindow(main);

    // Without a main window nothing is posted, not even to this thread.
    StartWatch(&watch, IDOK);
    // Returns 0 when there is no main window to ask.
    EXPECT_EQ(0, OutOfMemoryClose());
    EndWatch(&watch);
    // A window handle of -1 makes PeekMessage look only at messages posted with no window, so this
    // checks that none went to the thread.
    EXPECT_FALSE(PeekMessageA(&msg, (HWND)-1, WM_CLOSE, WM_CLOSE, PM_REMOVE));
}

TEST_F(MesBoxW32, ConfirmQuitAsksInEitherLanguage)
{
    struct Case {
        int english;
        int answer;
        bool quit;
        const char* caption;
        const char* text;
    } cases[] = {
        {0, IDYES, true, "終了確認", "終了しますか？"},
        {1, IDNO, false, "End confirmation", "Would you like to quit?"},
    };
    for (const Case& c : cases) {
        Watch watch;
        StartWatch(&watch, c.answer);
        // english picks the language; the box's Yes means quit and No means stay.
        EXPECT_EQ(c.quit, ConfirmQuit(nullptr, c.english));
        EndWatch(&watch);
        ASSERT_TRUE(watch.seen.found);
        EXPECT_EQ(c.caption, watch.seen.caption);
        EXPECT_EQ(c.text, Trimmed(watch.seen.text));
    }
}

}  // namespace t_common_MesBox_w32_test
