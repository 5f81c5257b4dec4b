// The real editor program in a fresh copy of the distribution folder,
// driven from outside as a user would: its windows found by class and
// caption, its boxes answered, its files read afterwards.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "editor/resources/MainIds.h"
#include "editor/resources/MapEditorIds.h"
#include "model/EditConfig.h"
#include "model/System.h"
#include "tests/TestFiles.h"
#include "tests/common/FileDialogTyping.h"
#include "tests/editor/EditorProgram.h"
#include "tests/editor/WindowShot.h"
#include "tests/model/WorkFolder.h"

namespace fs = std::filesystem;

namespace {

std::string Dist() { return std::string(Q2_DIST_DIR); }

FILETIME WriteTime(const char* path)
{
    FILETIME time = {};
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (GetFileAttributesExA(path, GetFileExInfoStandard, &data)) time = data.ftLastWriteTime;
    return time;
}

TEST(EditorProgram, FirstStartSecondStartAndQuit)
{
    ScopedWorkFolder folder("editor_program");
    // What the distribution ships, without what an editor run there made.
    for (const char* item : {"Quorvel2.exe", "Vox.dll", "GuruGuruSMF4.dll", "System.ini", "default", "image",
                             "e_image", "wave", "bgm"})
        fs::copy(Dist() + "/" + item, item, fs::copy_options::recursive);
    ASSERT_FALSE(fs::exists("data"));

    // The first start copies the template and asks for the battle mode.
    EditorRun first;
    ASSERT_TRUE(first.Start());
    ASSERT_TRUE(first.Answer("デフォルトデータ作成の確認", "デフォルトデータを作成しますか？", IDYES));
    HWND battle = first.WaitForWindow("#32770", "戦闘モードの選択");
    ASSERT_TRUE(battle != nullptr);
    HWND combo = GetDlgItem(battle, IDC_BATTLEMODE_COMBO);
    EXPECT_EQ(2, (int)SendMessageA(combo, CB_GETCOUNT, 0, 0));
    EXPECT_EQ(0, (int)SendMessageA(combo, CB_GETCURSEL, 0, 0));
    SendMessageA(combo, CB_SETCURSEL, 1, 0);
    PostMessageA(battle, WM_COMMAND, MAKEWPARAM(1006, BN_CLICKED), 0);

    HWND main = first.WaitForWindow("#32770", "Halvatorn2");
    ASSERT_TRUE(main != nullptr);
    HWND frame = first.WaitForWindow("Halvatorn2_Editor", "Halvatorn2");
    ASSERT_TRUE(frame != nullptr);
    RECT rc = {};
    GetWindowRect(frame, &rc);
    EXPECT_EQ(9999, rc.left);
    EXPECT_EQ(12, (int)SendMessageA(GetDlgItem(main, IDC_MAIN_TOOLBAR), TB_BUTTONCOUNT, 0, 0));
    EXPECT_EQ(ReadAllBytes("default\\database\\Class.dat"), ReadAllBytes("data\\database\\Class.dat"));
    EXPECT_TRUE(fs::is_directory("e_data"));
    EXPECT_TRUE(fs::is_directory("csv"));
    cSystem system;
    ASSERT_TRUE(system.Load("data\\database\\System.dat"));
    EXPECT_EQ(1, system.m_nBattleMode);
    EXPECT_EQ(1, system.m_nTurnMode);

    std::string report = ReadAllText("Report_Editor.txt");
    report.erase(std::remove(report.begin(), report.end(), '\r'), report.end());
    EXPECT_EQ(0u, report.find("App : ver 461\n")) << report;
    for (const char* line : {"\nOS : ", "\nCPU : ", "\nMem Total : ", "\nDisplay : ", "\nSheet Rate : 1.0\n"})
        EXPECT_NE(std::string::npos, report.find(line)) << line;

    // A second start answered No leaves the first one running.
    {
        EditorRun second;
        ASSERT_TRUE(second.Start());
        ASSERT_TRUE(second.Answer("二重起動", "既に起動しています。", IDNO));
        EXPECT_EQ(0, second.WaitForExit());
    }
    EXPECT_TRUE(first.Running());
    EXPECT_TRUE(IsWindow(main));

    // A new stage, saved under a name of its own, with the event palette in
    // front.
    PostMessageA(main, WM_COMMAND, ID_STAGE_NEW, 0);
    Sleep(500);
    main = first.WaitForWindow("#32770", "Halvatorn2");
    ASSERT_TRUE(main != nullptr);
    // The open stage comes with the map-chip palette beside the map.
    HWND chips = first.WaitForWindow("#32770", "マップチップパレット");
    ASSERT_TRUE(chips != nullptr);
    EXPECT_EQ(4, (int)SendMessageA(GetDlgItem(chips, IDC_CHIP_TOOLBAR), TB_BUTTONCOUNT, 0, 0));
    Sleep(300);
    SaveWindowShot(main, "program_main");
    SaveWindowShot(chips, "program_chip_palette");
    Typing typing;
    StartTyping(&typing, "保存先のファイルの選択", "Mine");
    PostMessageA(main, WM_COMMAND, ID_STAGE_SAVE_AS, 0);
    EndTyping(&typing);
    ASSERT_TRUE(typing.found);
    HWND titled = nullptr;
    for (int i = 0; i < 100 && !titled; ++i, Sleep(50)) {
        char caption[512] = "";
        GetWindowTextA(main, caption, sizeof(caption));
        if (std::string(caption).find("Mine.stg2") != std::string::npos) titled = main;
    }
    EXPECT_TRUE(titled != nullptr);
    EXPECT_TRUE(fs::exists("data\\stg\\Mine.stg2"));
    PostMessageA(main, WM_COMMAND, ID_PALETTE_EVENT_BUTTON, 0);

    // Esc and WM_CLOSE on the frame ask before quitting.
    PostMessageA(frame, WM_KEYDOWN, VK_ESCAPE, 0);
    ASSERT_TRUE(first.Answer("終了確認", "終了しますか？", IDNO));
    Sleep(200);
    EXPECT_TRUE(first.Running());
    const FILETIME before = WriteTime("data\\GValInfo.dat");
    Sleep(50);
    PostMessageA(frame, WM_CLOSE, 0, 0);
    ASSERT_TRUE(first.Answer("終了確認", "終了しますか？", IDYES));
    EXPECT_EQ(0, first.WaitForExit());

    cEditConfig config;
    ASSERT_TRUE(config.Load("e_data\\EditConfig.dat"));
    EXPECT_NE(std::string::npos, std::string(config.m_LastStage).find("data\\stg\\Mine.stg2")) << config.m_LastStage;
    EXPECT_EQ(2, config.m_nPalette);
    EXPECT_EQ(1, config.m_WndPos[WNDPOS_MAIN].m_bValid);
    const FILETIME after = WriteTime("data\\GValInfo.dat");
    EXPECT_EQ(1, CompareFileTime(&after, &before));
}

}  // namespace
