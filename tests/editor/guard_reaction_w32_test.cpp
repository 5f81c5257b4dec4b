// What a bad index does to the editor's main window: as the test's own
// access and one of the platform library show it, and in the real editor,
// where the preview of a damaged animation sends the library's player to an
// animation it does not hold.
#include <gtest/gtest.h>

#include <windows.h>

#include <prsht.h>

#include <string>

#include "common/AnimPlayer.h"
#include "editor/EditorApp.h"
#include "editor/resources/DatabaseAnimIds.h"
#include "editor/resources/MainIds.h"
#include "model/Database.h"
#include "tests/TestFiles.h"
#include "tests/common/GuardReaction.h"
#include "tests/editor/EditorProgram.h"
#include "tests/editor/WindowShot.h"
#include "tests/model/WorkFolder.h"

namespace t_editor_guard_reaction_w32_test {

// The editor's own code destroys its main window at once; the platform
// library posts WM_CLOSE, so the editor asks before it ends.
TEST(EditorGuard, BadIndexClosesTheMainWindowAsTheCodeOfTheAccessDoes)
{
    const guardtest::Case cases[] = {{"the editor's own code", guardtest::BadIndexHere, true},
                                     {"the platform library", guardtest::BadIndexInThePlatformLibrary, false}};
    guardtest::ExpectOutcomes(SetEditorGuardReaction, cases, 2);
}

const int kCharaAnimTab = 8;

TEST(EditorGuard, ABadIndexInTheAnimationPlayerAsksBeforeTheEditorEnds)
{
    ScopedWorkFolder folder("guard_program");
    CopyDistributionWithProject(Q2_DIST_DIR);
    // Every character animation jumps, after its first frame, to an
    // animation the preview does not hold.
    cDatabase database;
    ASSERT_EQ(1, database.LoadFiles());
    for (cCharaAnimPat& pattern : database.m_CharaAnimList) {
        pattern.m_Frames.Resize(2);
        pattern.m_Frames[0].m_nCell = 0;
        pattern.m_Frames[0].m_nTime = 1;
        pattern.m_Frames[1].m_nCell = ANIM_JUMP;
        pattern.m_Frames[1].m_nTime = 7;
    }
    ASSERT_EQ(1, database.SaveFiles(0));

    EditorRun run;
    ASSERT_TRUE(run.Start());
    HWND main = run.WaitForWindow("#32770", "Halvatorn2");
    ASSERT_TRUE(main != nullptr);
    PostMessageA(main, WM_COMMAND, ID_DATABASE, 0);
    HWND sheet = run.WaitForWindow("#32770", "データベースの設定");
    ASSERT_TRUE(sheet != nullptr);
    // The author chooses the first animation: its preview starts.
    SendMessageA(sheet, PSM_SETCURSEL, kCharaAnimTab, 0);
    HWND page = (HWND)SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0);
    ASSERT_TRUE(page != nullptr);
    HWND list = GetDlgItem(page, IDC_ANIM_CHARA_LIST);
    SendMessageA(list, LB_SETSEL, TRUE, 0);
    SendMessageA(list, LB_SETCARETINDEX, 0, FALSE);
    PostMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_ANIM_CHARA_LIST, LBN_SELCHANGE), (LPARAM)list);
    HWND box = run.WaitForWindow("#32770", "終了確認");
    ASSERT_TRUE(box != nullptr) << "the editor ended without asking: " << run.WaitForExit();
    EXPECT_NE(std::string::npos, ReadAllText("Report_Editor.txt").find("err V[7] ( 1 , "));
    SaveWindowShot(box, "program_guard_close");
    ASSERT_TRUE(run.Answer("終了確認", "終了しますか？", IDYES));
    EXPECT_EQ(0, run.WaitForExit());
}

}  // namespace t_editor_guard_reaction_w32_test
