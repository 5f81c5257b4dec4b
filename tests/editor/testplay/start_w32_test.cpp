// Starting a test play from the main dialog with the stand-in game beside
// the project: what is saved first, what refuses the start, the show
// command the game gets, the double-start rule and the game's notices.
#include "tests/editor/EditorFixture.h"

#include <commctrl.h>

#include "editor/TestPlay.h"
#include "editor/resources/MainIds.h"
#include "model/ProjectPaths.h"
#include "model/TestPlay.h"
#include "tests/editor/testplay/TestPlayFixture.h"

namespace t_editor_testplay_start_w32_test {

// Current time of the fake clock. Tests move it forward by hand, so the time rules of a start
// depend only on these steps and not on how long the machine takes.
DWORD g_nNow = 0;
// Has the same signature as timeGetTime, so SetUp can put it in g_lpfnTestPlayClock and TearDown
// can put timeGetTime back.
DWORD WINAPI FakeClock() { return g_nNow; }

// These texts are compared exactly against the last box shown, so any change to the editor's
// wording must also be made here.
const char kNotFound[] = "ゲームプログラムが見つかりません！";
const char kNeverSaved[] = "ステージファイルのパスが無効です！\n1度はステージを保存しないと、テストプレイは実行できません！";
const char kNotWritten[] = "ステージファイルのパスが無効です！\n1度ステージを保存する必要があります！";
const char kCannotStart[] = "ゲームプログラムが呼び出せません！";
const char kDoubleStart[] =
    "二重起動はできません！\n二重起動でないのにこのエラーが出る場合はエディタープログラムとゲームプログラムのバージョンが合っていない可能性があります。";

class TestPlayStart : public EditorProject {
protected:
    void SetUp() override
    {
        EditorProject::SetUp();
        InstallTestPlayHooks();
        g_lpfnTestPlayClock = FakeClock;
        // Worked numbers: the double-start test adds 1000, then 1999, then 1001. That takes the
        // clock to 0xFFFFFBE8, then 951, then 1952. The expected gaps of 2999 ms and 4000 ms hold
        // only if the elapsed time is taken modulo 2^32.
        g_nNow = 0xFFFFF800u;  // the counter wraps 2048 ms after the first start
        // Reset because globals keep their values between tests. A leftover running flag or
        // inactive state would change what a start does.
        bTestPlay = 0;
        g_bAppActive = 1;
        g_TestPlay.SetDefaults();
        PutProgram(Q2_STAND_IN_GAME, "Game.exe");
    }
    void TearDown() override
    {
        CloseStandIns();
        WaitForGameEnd();
        g_lpfnTestPlayClock = timeGetTime;
        bTestPlay = 0;
        g_TestPlay.SetDefaults();
        EditorProject::TearDown();
    }
    // The game the editor started last has ended (its notices handled).
    bool WaitForGameEnd()
    {
        const HANDLE game = TestPlayProcess();
        // Polls at most 400 times, pumping 50 ms each time (about 20 s), so the editor's window
        // keeps receiving the game's notices while the test waits.
        for (int i = 0; game && i < 400; ++i) {
            if (WaitForSingleObject(game, 0) == WAIT_OBJECT_0) return true;
            PumpFor(50);
        }
        // True when no game was ever started, so TearDown and the refusal cases do not fail here.
        return game == nullptr;
    }
    // Gives an empty string when no box was shown, so comparisons against "" need no separate
    // emptiness check.
    std::string LastBox() { return BoxAnswers::Shown().empty() ? "" : BoxAnswers::Shown().back().text; }
    int Starts() { return CountLines(ReadAllText(kStandInLog), "show 5"); }
    bool UndoAvailable()
    {
        const HMENU menu = Main()->m_hMenu;
        const HWND bar = Main()->m_hToolBar;
        // History counts as available if either command is enabled in either the menu or the
        // toolbar. The clearing check below then needs all four to be off.
        return !(GetMenuState(menu, ID_UNDO, MF_BYCOMMAND) & MF_GRAYED) ||
               !(GetMenuState(menu, ID_REDO, MF_BYCOMMAND) & MF_GRAYED) ||
               (SendMessageA(bar, TB_GETSTATE, ID_UNDO, 0) & TBSTATE_ENABLED) ||
               (SendMessageA(bar, TB_GETSTATE, ID_REDO, 0) & TBSTATE_ENABLED);
    }
    void SaveStageAs(const char* path)
    {
        ASSERT_TRUE(g_Stage.Save(path));
        g_StageEditState.m_StagePath = path;
        // Opening after saving makes the saved file the editor's open stage with a path that can
        // be written, which a test play requires.
        OpenStage();
    }
};

TEST_F(TestPlayStart, RefusalsStartNoGame)
{
    // A file that exists but is not a program. The last refusal case points the game path at it.
    WriteAllBytes("notes.dat", {'n', 'o'});
    const struct Case {
        const char* what;
        int stageOpen;
        const char* stagePath;
        int autoFind;
        const char* gamePath;
        const char* box;
    } cases[] = {
        {"a configured game that is not there", 0, "", 0, "Missing.exe", kNotFound},
        {"a stage never saved", 1, "", 1, "", kNeverSaved},
        {"a stage file that cannot be written", 1, "nowhere\\Mine.stg2", 1, "", kNotWritten},
        {"a path to something that is not a program", 0, "", 0, "notes.dat", kCannotStart},
    };
    for (const Case& c : cases) {
        g_StageEditState.m_bStageOpen = c.stageOpen;
        g_StageEditState.m_StagePath = c.stagePath;
        Rebuild();
        g_TestPlay.m_bAutoFind = c.autoFind;
        g_TestPlay.m_GamePath = c.gamePath;
        // Clears the recorded boxes so LastBox belongs to this case only.
        BoxAnswers::Set({});
        Command(ID_TESTPLAY);
        EXPECT_EQ(c.box, LastBox()) << c.what;
        EXPECT_EQ("エラー", BoxAnswers::Shown().empty() ? "" : BoxAnswers::Shown().back().caption) << c.what;
        // Every refusal leaves test play off, the application active and no process handle.
        EXPECT_EQ(0, bTestPlay) << c.what;
        EXPECT_EQ(1, g_bAppActive) << c.what;
        EXPECT_TRUE(TestPlayProcess() == nullptr) << c.what;
    }
    PumpFor(500);
    EXPECT_FALSE(std::filesystem::exists(kStandInLog)) << ReadAllText(kStandInLog);
}

TEST_F(TestPlayStart, EveryCommandStartsTheGameWithShowCommandFive)
{
    const std::string folder = std::filesystem::current_path().string();
    int starts = 0;
    // 0 stands for pressing F5 on the main dialog instead of sending a command id.
    for (int id : {ID_TESTPLAY_BUTTON, ID_TESTPLAY, ID_TESTPLAY_KEY, 0}) {
        if (id)
            Command((unsigned short)id);
        else
            SendMessageA(Main()->m_hWnd, WM_KEYDOWN, VK_F5, 0);
        ++starts;
        // Both flags are already set when the command returns, before the game reports anything.
        EXPECT_EQ(1, bTestPlay) << id;
        EXPECT_EQ(0, g_bAppActive) << id;
        // The count argument waits for this round's notice, because the log keeps the lines of
        // earlier rounds.
        ASSERT_TRUE(WaitForLogLine("notice 1", starts)) << id << ReadAllText(kStandInLog);
        CloseStandIns();
        ASSERT_TRUE(WaitForLogLine("notice 0", starts)) << id;
        ASSERT_TRUE(WaitForGameEnd()) << id;
        EXPECT_EQ(0, bTestPlay) << id;
        // Restored by hand so every round starts from the active state SetUp set.
        g_bAppActive = 1;
    }
    const std::string log = ReadAllText(kStandInLog);
    EXPECT_EQ(starts, CountLines(log, "show 5")) << log;
    EXPECT_EQ(starts, CountLines(log, "arguments []")) << log;
    EXPECT_EQ(starts, CountLines(log, "folder " + folder)) << log;
    EXPECT_EQ(0, CountLines(log, "undelivered")) << log;
    // No stage was open: nothing was saved.
    EXPECT_TRUE(BoxAnswers::Shown().empty());
}

TEST_F(TestPlayStart, TheOpenStageAndThePaletteAreSavedAndTheHistoryCleared)
{
    SaveStageAs("data\\stg\\Mine.stg2");
    // The pending changes, the undo point and the deleted palette file are all there to show that
    // starting saved them and cleared the history.
    g_Stage.m_Name = "試験";
    Main()->PushUndo();
    Command(ID_UNDO);
    g_StageEditState.m_bStageChanged = 1;
    g_StageEditState.m_bEventPltChanged = 1;
    std::filesystem::remove(EVENT_PLT_FILE_PATH);
    // The precondition matters: without history, the check after the start would pass without
    // proving anything.
    ASSERT_TRUE(UndoAvailable());

    Command(ID_TESTPLAY);
    EXPECT_EQ(1, bTestPlay);
    ASSERT_TRUE(WaitForLogLine("notice 1"));
    cStage saved;
    ASSERT_TRUE(saved.Load("data\\stg\\Mine.stg2"));
    EXPECT_EQ("試験", std::string(saved.m_Name));
    EXPECT_TRUE(std::filesystem::exists(EVENT_PLT_FILE_PATH));
    EXPECT_EQ(0, g_StageEditState.m_bStageChanged);
    EXPECT_EQ(0, g_StageEditState.m_bEventPltChanged);
    EXPECT_FALSE(UndoAvailable());
    EXPECT_TRUE(BoxAnswers::Shown().empty());
}

TEST_F(TestPlayStart, AnUnwritablePaletteIsReportedAndStaysChanged)
{
    SaveStageAs("data\\stg\\Mine.stg2");
    g_StageEditState.m_bEventPltChanged = 1;
    std::filesystem::remove(EVENT_PLT_FILE_PATH);
    // The box tells the user of the failure, but the palette's changed flag stays set and the
    // start still goes ahead.
    std::filesystem::create_directories(EVENT_PLT_FILE_PATH);  // a folder in the file's place
    Command(ID_TESTPLAY);
    ASSERT_EQ(1u, BoxAnswers::Shown().size());
    EXPECT_EQ(std::string(EVENT_PLT_FILE_PATH) + " の保存に失敗しました！", LastBox());
    EXPECT_EQ(1, g_StageEditState.m_bEventPltChanged);
    EXPECT_EQ(1, bTestPlay);
    EXPECT_TRUE(WaitForLogLine("notice 1"));
}

TEST_F(TestPlayStart, ASecondRequestWaitsThreeSecondsThenIsRefused)
{
    Command(ID_TESTPLAY);
    ASSERT_TRUE(WaitForLogLine("notice 1"));
    // A key repeat or a double click: nothing.
    g_nNow += 1000;
    // 1000 ms and then 2999 ms after the start: both repeats are dropped without a box.
    Command(ID_TESTPLAY_KEY);
    g_nNow += 1999;
    Command(ID_TESTPLAY_KEY);
    EXPECT_TRUE(BoxAnswers::Shown().empty());
    // Later, while the game runs: refused with a message, still running.
    g_nNow += 1001;
    // 4000 ms after the start the request is answered with the double-start box, while the first
    // game keeps running.
    Command(ID_TESTPLAY_KEY);
    EXPECT_EQ(kDoubleStart, LastBox());
    EXPECT_EQ(1, bTestPlay);
    PumpFor(500);
    // Still exactly one launch after half a second.
    EXPECT_EQ(1, Starts());

    // The end notice allows the next start at once and brings the main
    // dialog to the front.
    const HWND other = CreateWindowA("STATIC", "other", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr,
                                     nullptr, nullptr);
    // Another window is made active so the test can see the end notice bring the main dialog
    // forward.
    SetActiveWindow(other);
    ASSERT_EQ(other, GetActiveWindow());
    CloseStandIns();
    ASSERT_TRUE(WaitForLogLine("notice 0"));
    EXPECT_EQ(0, bTestPlay);
    EXPECT_EQ(Main()->m_hWnd, GetActiveWindow());
    DestroyWindow(other);
    ASSERT_TRUE(WaitForGameEnd());
    // The clock is not advanced: once the end notice has arrived, the next start needs no waiting
    // time.
    Command(ID_TESTPLAY);
    EXPECT_TRUE(WaitForLogLine("notice 1", 2));
}

TEST_F(TestPlayStart, AGameThatEndedWithoutItsNoticeDoesNotBlock)
{
    Command(ID_TESTPLAY);
    ASSERT_TRUE(WaitForLogLine("notice 1"));
    const HANDLE first = TestPlayProcess();
    ASSERT_TRUE(first != nullptr);
    // A killed game never sends its end notice, so the flag stays on.
    ASSERT_TRUE(TerminateProcess(first, 3));
    ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(first, 10000));
    EXPECT_EQ(1, bTestPlay);
    // Only 1000 ms later, a gap the double-start test treats as a repeat. Here the start goes
    // ahead without a box, because the earlier process has ended.
    g_nNow += 1000;
    Command(ID_TESTPLAY);
    EXPECT_TRUE(BoxAnswers::Shown().empty());
    EXPECT_EQ(1, bTestPlay);
    EXPECT_TRUE(WaitForLogLine("notice 1", 2));
}

}  // namespace t_editor_testplay_start_w32_test
