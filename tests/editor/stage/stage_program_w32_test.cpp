// The stage dialogs in the real editor program, started from a fresh copy
// of the distribution folder and driven from outside: the enemy palette
// beside a new stage, the stage settings and the position groups.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <filesystem>
#include <string>

#include "editor/resources/FrameworkIds.h"
#include "editor/resources/MainIds.h"
#include "editor/resources/StageIds.h"
#include "tests/editor/EditorProgram.h"
#include "tests/editor/WindowShot.h"
#include "tests/model/WorkFolder.h"

namespace t_editor_stage_stage_program_w32_test {

namespace fs = std::filesystem;

// The editor of the first group, opened from the list of groups: it keeps
// one size, so its status bar offers no grip to resize it by.
void CheckGroupEditor(EditorRun& run, HWND groups)
{
    PostMessageA(groups, WM_COMMAND, MAKEWPARAM(IDC_GPOS_EDIT, BN_CLICKED), (LPARAM)GetDlgItem(groups, IDC_GPOS_EDIT));
    HWND editor = run.WaitForWindow("#32770", "位置グループの編集");
    ASSERT_TRUE(editor != nullptr);
    HWND status = FindWindowExA(editor, nullptr, STATUSCLASSNAMEA, nullptr);
    ASSERT_TRUE(status != nullptr);
    EXPECT_EQ(0, GetWindowLongA(status, GWL_STYLE) & SBARS_SIZEGRIP);
    Sleep(300);
    SaveWindowShot(editor, "program_grouppos_set");
    PostMessageA(editor, WM_COMMAND, MAKEWPARAM(IDC_CANCEL, BN_CLICKED), 0);
    WaitUntil([&] { return !IsWindow(editor); });
    EXPECT_FALSE(IsWindow(editor));
}

TEST(StageProgram, PaletteSettingsAndGroupsOpenFromTheMainWindow)
{
    ScopedWorkFolder folder("stage_program");
    for (const char* item : {"Quorvel2.exe", "Vox.dll", "GuruGuruSMF4.dll", "System.ini", "default", "image",
                             "e_image", "wave", "bgm"})
        fs::copy(std::string(Q2_DIST_DIR) + "/" + item, item, fs::copy_options::recursive);
    EditorRun run;
    ASSERT_TRUE(run.Start());
    ASSERT_TRUE(run.Answer("デフォルトデータ作成の確認", "デフォルトデータを作成しますか？", IDYES));
    HWND battle = run.WaitForWindow("#32770", "戦闘モードの選択");
    ASSERT_TRUE(battle != nullptr);
    PostMessageA(battle, WM_COMMAND, MAKEWPARAM(IDC_OK, BN_CLICKED), 0);
    HWND main = run.WaitForWindow("#32770", "Halvatorn2");
    ASSERT_TRUE(main != nullptr);
    main = run.NewStage(main);
    ASSERT_TRUE(main != nullptr);

    PostMessageA(main, WM_COMMAND, ID_PALETTE_ENEMY, 0);
    HWND palette = run.WaitForWindow("#32770", "敵パレット");
    ASSERT_TRUE(palette != nullptr);
    // An empty stage: only the trailing row.
    EXPECT_EQ(1, (int)SendDlgItemMessageA(palette, IDC_ENEMY_LIST, LB_GETCOUNT, 0, 0));
    Sleep(300);
    SaveWindowShot(palette, "program_enemy_palette");

    const struct {
        unsigned short command;
        const char* caption;
        const char* shot;
    } dialogs[] = {{ID_STAGE_SETTINGS, "ステージの設定", "program_stage"},
                   {ID_GROUP_POS, "位置グループの設定", "program_grouppos"}};
    for (const auto& d : dialogs) {
        PostMessageA(main, WM_COMMAND, d.command, 0);
        HWND dialog = run.WaitForWindow("#32770", d.caption);
        ASSERT_TRUE(dialog != nullptr) << d.caption;
        Sleep(300);
        SaveWindowShot(dialog, d.shot);
        if (d.command == ID_GROUP_POS) CheckGroupEditor(run, dialog);
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_CANCEL, BN_CLICKED), 0);
        WaitUntil([&] { return !IsWindow(dialog); });
        EXPECT_FALSE(IsWindow(dialog)) << d.caption;
    }
    EXPECT_TRUE(run.Running());
}

}  // namespace t_editor_stage_stage_program_w32_test
