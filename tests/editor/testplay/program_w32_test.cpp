// The real editor in a project folder with the stand-in game beside it: F5
// starts the game, whose started and ended notices reach the editor.
#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <string>

#include "editor/resources/FrameworkIds.h"
#include "tests/editor/EditorProgram.h"
#include "tests/editor/testplay/TestPlayFixture.h"
#include "tests/model/WorkFolder.h"

namespace fs = std::filesystem;

// The log is appended across runs, so the run-th F5 must raise the count of "notice 1" to run.
// After two runs, each start must log show 5, no arguments, this folder as its working folder, and
// no undelivered notice.
TEST(TestPlayProgram, F5StartsTheGameWhichReportsStartAndEnd)
{
    ScopedWorkFolder folder("testplay_program");
    for (const char* item : {"Quorvel2.exe", "Vox.dll", "GuruGuruSMF4.dll", "System.ini", "default", "image",
                             "e_image", "wave", "bgm"})
        fs::copy(std::string(Q2_DIST_DIR) + "/" + item, item, fs::copy_options::recursive);
    PutProgram(Q2_STAND_IN_GAME, "Game.exe");
    const std::string here = fs::current_path().string();

    EditorRun editor;
    ASSERT_TRUE(editor.Start());
    ASSERT_TRUE(editor.Answer("デフォルトデータ作成の確認", "デフォルトデータを作成しますか？", IDYES));
    const HWND battle = editor.WaitForWindow("#32770", "戦闘モードの選択");
    ASSERT_TRUE(battle != nullptr);
    PostMessageA(battle, WM_COMMAND, MAKEWPARAM(IDC_OK, BN_CLICKED), 0);
    const HWND main = editor.WaitForWindow("#32770", "Halvatorn2");
    ASSERT_TRUE(main != nullptr);
    const HWND frame = editor.WaitForWindow("Halvatorn2_Editor", "Halvatorn2");
    ASSERT_TRUE(frame != nullptr);

    for (int run = 1; run <= 2; ++run) {
        PostMessageA(main, WM_KEYDOWN, VK_F5, 0);
        ASSERT_TRUE(WaitForLogLine("notice 1", run)) << ReadAllText(kStandInLog);
        if (run == 1) SaveScreenBmp("EditorDuringTestPlay.bmp");
        CloseStandIns();
        ASSERT_TRUE(WaitForLogLine("notice 0", run)) << ReadAllText(kStandInLog);
    }
    const std::string log = ReadAllText(kStandInLog);
    EXPECT_EQ(2, CountLines(log, "show 5")) << log;
    EXPECT_EQ(2, CountLines(log, "arguments []")) << log;
    EXPECT_EQ(2, CountLines(log, "folder " + here)) << log;
    EXPECT_EQ(0, CountLines(log, "undelivered")) << log;

    // The editor must exit with code 0.
    EXPECT_EQ(0, editor.Quit());
}
