// The real editor program in a fresh copy of the distribution folder,
// driven from outside as a user would: its windows found by class and
// caption, its boxes answered, its files read afterwards.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <vector>
#include <filesystem>
#include <string>

#include "editor/resources/MainIds.h"
#include "editor/resources/FrameworkIds.h"
#include "editor/resources/MapEditorIds.h"
#include "editor/resources/WorldMapIds.h"
#include "model/EditConfig.h"
#include "model/Event.h"
#include "model/Globals.h"
#include "model/Land.h"
#include "model/Stage.h"
#include "model/System.h"
#include "tests/TestFiles.h"
#include "tests/common/FileDialogTyping.h"
#include "tests/editor/EditorProgram.h"
#include "tests/editor/KeyInput.h"
#include "tests/editor/WindowShot.h"
#include "tests/model/StoredLayout.h"
#include "tests/model/WorkFolder.h"

namespace t_editor_editor_program_w32_test {

namespace fs = std::filesystem;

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
    main = first.NewStage(main);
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
    // Variable names nobody renamed are not written again.
    const FILETIME after = WriteTime("data\\GValInfo.dat");
    EXPECT_EQ(0, CompareFileTime(&after, &before));

    // A start where the report file cannot be made (its name taken by a
    // folder) names the file in a box, and ends once it is answered.
    fs::remove("Report_Editor.txt");
    fs::create_directory("Report_Editor.txt");
    EditorRun refused;
    ASSERT_TRUE(refused.Start());
    const HWND box = refused.WaitForWindow("#32770", "エラー");
    ASSERT_TRUE(box != nullptr) << "the editor ended without a box";
    SaveWindowShot(box, "program_report_refused");
    EXPECT_TRUE(refused.Answer("エラー",
                               fs::absolute("Report_Editor.txt").string() +
                                   " を作成できません！\nこのファイルのあるフォルダに書き込みできるようにして下さい。",
                               IDOK));
    EXPECT_EQ(0, refused.WaitForExit());
}

// ステージを開く with the file's name typed into its dialog: the main window
// rebuilt on that stage, or null.
HWND OpenStageTyped(EditorRun& run, HWND main, const std::string& file)
{
    Typing typing;
    StartTyping(&typing, "読み込むファイルの選択", file.c_str());
    PostMessageA(main, WM_COMMAND, ID_STAGE_OPEN, 0);
    EndTyping(&typing);
    if (!typing.found) return nullptr;
    return run.WaitForWindow("#32770", ("Halvatorn2  .\\data\\stg\\" + file).c_str(), main);
}

// The window brought to the front, as the test's own input reaches it.
void BringToFront(HWND window)
{
    SetForegroundWindow(window);
    Sleep(500);
}

// Ctrl+S whose stage file cannot be written shows its box whatever became of
// the report file meanwhile (held by a program that denies writing, or
// deleted, as when the drive went away): the failure is told, never passed
// over as a save.
TEST(EditorProgram, ASaveThatFailedIsToldWhateverBecameOfTheReport)
{
    const char kStage[] = "data\\stg\\Mine.stg2";
    ScopedWorkFolder folder("editor_save_unreported");
    EditorRun run;
    HWND main = StartOnNewStage(run, Dist());
    ASSERT_TRUE(main != nullptr);
    ASSERT_TRUE(SaveStageAs(main, "Mine"));
    const std::vector<uint8_t> saved = ReadAllBytes(kStage);
    ASSERT_TRUE(SetFileAttributesA(kStage, FILE_ATTRIBUTE_READONLY));
    // Wine lets the machine's root write a read-only file: the report is
    // made unwritable as a program that holds it without sharing its writes.
    HANDLE held = INVALID_HANDLE_VALUE;
    const struct {
        const char* what;
        std::function<void()> spoil;
    } cases[] = {
        {"the report held against writing",
         [&] {
             held = CreateFileA("Report_Editor.txt", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
             ASSERT_NE(INVALID_HANDLE_VALUE, held);
         }},
        {"the report deleted",
         [&] {
             CloseHandle(held);
             ASSERT_TRUE(DeleteFileA("Report_Editor.txt"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.spoil();
        BringToFront(main);
        PressKey('S', 1);
        const HWND box = run.WaitForWindow("#32770", "エラー");
        ASSERT_TRUE(box != nullptr) << "no box came";
        if (&c == cases) SaveWindowShot(box, "program_save_unreported");
        EXPECT_TRUE(run.Answer("エラー", "data\\stg\\Mine.stg2 の保存に失敗しました！", IDOK));
        EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box); }, 5000));
        EXPECT_EQ(saved, ReadAllBytes(kStage));
    }
    EXPECT_TRUE(run.Running());
    SetFileAttributesA(kStage, FILE_ATTRIBUTE_NORMAL);
}

// Each menu of the main window opened by Alt and its letter, then an item
// chosen by its letter: the item typed runs, and nothing runs by itself
// while the menu waits for the key.
TEST(EditorProgram, MenusOpenedFromTheKeyboardRunTheItemTyped)
{
    const char* const kAll[] = {"データベースの設定", "ワールドマップ", "ステージの設定", "位置グループの設定",
                                "テストプレイの設定"};
    const struct {
        WORD menu, item;
        const char* caption;  // the window the item opens
    } cases[] = {
        {'R', 'D', "データベースの設定"}, {'S', 'P', "位置グループの設定"}, {'S', 'E', "ステージの設定"},
        {'T', 'E', "テストプレイの設定"}, {'R', 'W', "ワールドマップ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        // Each in an editor of its own, as a new author meets it.
        ScopedWorkFolder folder(std::string("editor_menu_") + (char)c.menu + (char)c.item);
        EditorRun run;
        HWND main = StartOnNewStage(run, Dist());
        ASSERT_TRUE(main != nullptr);
        BringToFront(main);
        TypeKeys({c.menu}, true);
        Sleep(1500);
        for (const char* caption : kAll) EXPECT_TRUE(run.FindWindowNow("#32770", caption) == nullptr) << caption;
        TypeKeys({c.item}, false);
        HWND opened = run.WaitForWindow("#32770", c.caption);
        ASSERT_TRUE(opened != nullptr);
        Sleep(500);
        for (const char* caption : kAll)
            if (caption != c.caption) {
                EXPECT_TRUE(run.FindWindowNow("#32770", caption) == nullptr) << caption;
            }
        if (c.item == 'D') {
            // The database sheet shows its first page whole at once.
            RECT area = {}, low = {};
            HWND tabs = (HWND)SendMessageA(opened, PSM_GETTABCONTROL, 0, 0);
            GetClientRect(tabs, &area);
            SendMessageA(tabs, TCM_ADJUSTRECT, FALSE, (LPARAM)&area);
            MapWindowPoints(tabs, nullptr, (POINT*)&area, 2);
            HWND page = (HWND)SendMessageA(opened, PSM_GETCURRENTPAGEHWND, 0, 0);
            for (HWND child = GetWindow(page, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
                RECT rc = {};
                GetWindowRect(child, &rc);
                if (IsWindowVisible(child) && rc.bottom > low.bottom) low = rc;
            }
            EXPECT_LE(low.bottom, area.bottom);
            EXPECT_EQ(std::string::npos, ReadAllText("Report_Editor.txt").find("Sheet Error"));
            SaveWindowShot(opened, "program_menu_database");
        }
        EXPECT_TRUE(run.Running());
    }
}

// A palette waiting for the answer to its number prompt stays whole: the
// clicks that would replace it by another palette, or make the main window
// anew for a new or another stage, do nothing until the prompt is
// answered, and the answer lands in the palette's list. After it the same
// click replaces the palette.
TEST(EditorProgram, APaletteWaitingForItsCountIsNeitherReplacedNorRebuiltUnderIt)
{
    const struct {
        const char* caption;
        bool world;                  // a palette of the world-map editor
        unsigned short open, count;  // its command in its editor, its count button
        int list;
        std::vector<int> buttons;  // of its editor's toolbar, that would delete it
        int other;                 // the button that replaces it
        const char* otherCaption;
    } cases[] = {
        {"イベントパレット", false, ID_PALETTE_EVENT, 11071, 1241,
         {ID_PALETTE_CHIP_BUTTON, ID_PALETTE_ENEMY_BUTTON, ID_STAGE_NEW, ID_STAGE_OPEN}, ID_PALETTE_CHIP_BUTTON,
         "マップチップパレット"},
        {"敵パレット", false, ID_PALETTE_ENEMY, 11071, 1201,
         {ID_PALETTE_CHIP_BUTTON, ID_PALETTE_EVENT_BUTTON, ID_STAGE_NEW, ID_STAGE_OPEN}, ID_PALETTE_EVENT_BUTTON,
         "イベントパレット"},
        {"イベントパレット", true, ID_WM_PALETTE_EVENT, 11071, 1241, {ID_WM_PALETTE_CHIP_BUTTON},
         ID_WM_PALETTE_CHIP_BUTTON, "マップチップパレット"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.caption) + (c.world ? " of the world map" : " of the stage"));
        ScopedWorkFolder folder(std::string("editor_prompt_") + (c.world ? "world" : std::to_string(c.open)));
        EditorRun run;
        HWND editor = StartOnNewStage(run, Dist());
        ASSERT_TRUE(editor != nullptr);
        ASSERT_TRUE(run.WaitForWindow("#32770", "マップチップパレット") != nullptr);
        if (c.world) {
            PostMessageA(editor, WM_COMMAND, ID_WORLDMAP, 0);
            editor = run.WaitForWindow("#32770", "ワールドマップ");
            ASSERT_TRUE(editor != nullptr);
        }
        const HWND toolbar = GetDlgItem(editor, c.world ? IDC_WORLDMAP_TOOLBAR : IDC_MAIN_TOOLBAR);
        PostMessageA(editor, WM_COMMAND, c.open, 0);
        const HWND palette = run.WaitForWindow("#32770", c.caption);
        ASSERT_TRUE(palette != nullptr);
        const HWND list = GetDlgItem(palette, c.list);
        PostMessageA(palette, WM_COMMAND, MAKEWPARAM(c.count, BN_CLICKED), (LPARAM)GetDlgItem(palette, c.count));
        const HWND prompt = run.WaitForWindow("#32770", "データ数");
        ASSERT_TRUE(prompt != nullptr);

        for (int button : c.buttons) {
            SCOPED_TRACE(button);
            ClickToolButton(toolbar, button);
            EXPECT_TRUE(IsWindowVisible(palette));
            EXPECT_TRUE(IsWindowVisible(prompt));
            EXPECT_TRUE(run.FindWindowNow("#32770", c.otherCaption) == nullptr);
            EXPECT_TRUE(run.FindWindowNow("#32770", "新規作成の確認") == nullptr);
            EXPECT_TRUE(run.FindWindowNow("#32770", "開く") == nullptr);
        }
        SaveWindowShot(prompt, c.world ? "program_prompt_world" : "program_prompt_stage");

        SetDlgItemTextA(prompt, IDC_INPUT_EDIT, "3");
        PostMessageA(prompt, WM_COMMAND, MAKEWPARAM(IDC_OK, BN_CLICKED), (LPARAM)GetDlgItem(prompt, IDC_OK));
        WaitUntil([&] { return !IsWindow(prompt); });
        ASSERT_FALSE(IsWindow(prompt));
        Sleep(300);
        // Three rows and the empty one after them.
        EXPECT_EQ(4, (int)SendMessageA(list, LB_GETCOUNT, 0, 0));

        ClickToolButton(toolbar, c.other);
        EXPECT_TRUE(run.WaitForWindow("#32770", c.otherCaption) != nullptr);
        EXPECT_FALSE(IsWindow(palette));
        EXPECT_TRUE(run.Running());
    }
}

// A project of two lands, the second to paint with, beside the programs of
// the distribution: its lands.
bool CopyProjectOfTwoLands(VECTOR_CLASS<cLand>* lands)
{
    for (const char* item : {"Quorvel2.exe", "Vox.dll", "GuruGuruSMF4.dll", "System.ini", "image", "e_image",
                             "wave", "bgm"})
        fs::copy(Dist() + "/" + item, item, fs::copy_options::recursive);
    fs::copy(Dist() + "/default", "data", fs::copy_options::recursive);
    if (!VECTOR_CLASS<cLand>::LoadFile(lands, "data\\database\\Land.dat")) return false;
    lands->Resize(2);
    (*lands)[1].m_nNo = 1;
    (*lands)[1].m_strName = "森";
    (*lands)[1].m_nGraphic = 1;
    return SaveListToFile(*lands, "data\\database\\Land.dat") != 0;
}

// Mouse input queued at once, and time for the editor to take it.
void QueueAndWait(const std::vector<std::pair<POINT, DWORD>>& events)
{
    QueueMouse(events);
    Sleep(800);
}

// The map-chip palette's second chip clicked: the pen paints land 1.
bool PickSecondChip(EditorRun& run)
{
    HWND chips = run.WaitForWindow("#32770", "マップチップパレット");
    if (!chips) return false;
    Sleep(500);
    RECT palette = {};
    GetWindowRect(GetDlgItem(chips, IDC_CHIP_VIEW), &palette);
    const POINT second = {palette.left + 32 + 10, palette.top + 10};
    QueueAndWait({{second, MOUSEEVENTF_LEFTDOWN}, {second, MOUSEEVENTF_LEFTUP}});
    return true;
}

// The screen point at the centre of a map cell, the view scrolled to the
// map's corner.
POINT ViewCell(HWND main, int x, int y)
{
    RECT view = {};
    GetWindowRect(GetDlgItem(main, IDC_MAIN_VIEW), &view);
    return POINT{view.left + x * 32 + 16, view.top + y * 32 + 16};
}

// A tap released before the editor takes it, and a stroke faster than the
// editor, both queued at once: the tap paints its cell and the stroke every
// cell it crosses.
TEST(EditorProgram, QueuedTapsAndFastStrokesPaintTheMap)
{
    ScopedWorkFolder folder("editor_strokes");
    VECTOR_CLASS<cLand> lands;
    ASSERT_TRUE(CopyProjectOfTwoLands(&lands));
    EditorRun run;
    ASSERT_TRUE(run.Start());
    HWND main = run.WaitForWindow("#32770", "Halvatorn2");
    ASSERT_TRUE(main != nullptr);
    main = run.NewStage(main);
    ASSERT_TRUE(main != nullptr);
    ASSERT_TRUE(PickSecondChip(run));

    SetForegroundWindow(main);
    Sleep(500);
    auto cell = [&](int x, int y) { return ViewCell(main, x, y); };
    QueueAndWait({{cell(1, 1), MOUSEEVENTF_LEFTDOWN}, {cell(1, 1), MOUSEEVENTF_LEFTUP},
                  {cell(2, 3), MOUSEEVENTF_LEFTDOWN}, {cell(5, 3), 0}, {cell(8, 3), 0},
                  {cell(8, 3), MOUSEEVENTF_LEFTUP}});
    SaveWindowShot(main, "program_strokes");

    // Saved, the stage file holds the cells painted.
    ASSERT_TRUE(SaveStageAs(main, "Strokes"));
    Sleep(300);
    // Read back against the project's lands, as the editor reads it.
    g_LandList = lands;
    cStage stage;
    ASSERT_EQ(1, stage.Load("data\\stg\\Strokes.stg2"));
    g_LandList.clear();
    std::string painted;
    for (int y = 0; y < stage.m_nHeight; ++y)
        for (int x = 0; x < stage.m_nWidth; ++x)
            if (stage.m_MapChip.At(x + (y << stage.m_nShift)) == 1)
                painted += "(" + std::to_string(x) + "," + std::to_string(y) + ")";
    EXPECT_EQ("(1,1)(2,3)(3,3)(4,3)(5,3)(6,3)(7,3)(8,3)", painted);
}

// A stage stored in rows wider than the editor's own (20 cells in rows of
// 64) with spare cells after them: the editor shows its lands where the file
// has them, paints and undoes through the stored rows, and saves it back as
// it was read but for the cell painted.
TEST(EditorProgram, AStageStoredInWiderRowsIsEditedAndSavedAsStored)
{
    ScopedWorkFolder folder("editor_wide_rows");
    VECTOR_CLASS<cLand> lands;
    ASSERT_TRUE(CopyProjectOfTwoLands(&lands));
    // The forest where x + y is a multiple of 7.
    cStage wide;
    for (int y = 0; y < wide.m_nHeight; ++y)
        for (int x = 0; x < wide.m_nWidth; ++x) wide.m_MapChip.At(x + (y << wide.m_nShift)) = (x + y) % 7 == 0;
    RelayAsStored(&wide, 6, 3, 1);
    g_LandList = lands;
    ASSERT_EQ(1, wide.Save("data\\stg\\Wide.stg2"));
    wide.m_MapChip.At(5 + (3 << 6)) = 1;
    ASSERT_EQ(1, wide.Save("Painted.stg2"));
    g_LandList.clear();

    EditorRun run;
    ASSERT_TRUE(run.Start());
    HWND main = run.WaitForWindow("#32770", "Halvatorn2");
    ASSERT_TRUE(main != nullptr);
    main = OpenStageTyped(run, main, "Wide.stg2");
    ASSERT_TRUE(main != nullptr);
    ASSERT_TRUE(PickSecondChip(run));
    SetForegroundWindow(main);
    Sleep(500);

    // Each cell shows the land the file holds for it: the colour of a
    // chip's corner, away from its number.
    HDC screen = GetDC(nullptr);
    auto shown = [&](int x, int y) {
        const POINT at = ViewCell(main, x, y);
        return GetPixel(screen, at.x - 12, at.y - 12);
    };
    const COLORREF forest = shown(0, 0), plain = shown(1, 0);
    EXPECT_NE(forest, plain);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 16; ++x) EXPECT_EQ((x + y) % 7 == 0 ? forest : plain, shown(x, y)) << x << "," << y;

    // Painted, undone and redone.
    QueueAndWait({{ViewCell(main, 5, 3), MOUSEEVENTF_LEFTDOWN}, {ViewCell(main, 5, 3), MOUSEEVENTF_LEFTUP}});
    EXPECT_EQ(forest, shown(5, 3));
    SaveWindowShot(main, "program_wide_rows");
    SendMessageA(main, WM_COMMAND, ID_UNDO, 0);
    Sleep(300);
    EXPECT_EQ(plain, shown(5, 3));
    SendMessageA(main, WM_COMMAND, ID_REDO, 0);
    Sleep(300);
    EXPECT_EQ(forest, shown(5, 3));
    ReleaseDC(nullptr, screen);

    PostMessageA(main, WM_COMMAND, ID_STAGE_SAVE, 0);
    const std::vector<uint8_t> painted = ReadAllBytes("Painted.stg2");
    WaitUntil([&] { return ReadAllBytes("data\\stg\\Wide.stg2") == painted; });
    EXPECT_EQ(painted, ReadAllBytes("data\\stg\\Wide.stg2"));
}

// An event palette file that is there but cannot be read (cut short) is the
// author's: the start says so, and Ctrl+S with a stage open asks before it
// replaces the file. No saves the stage and leaves the file as it was, and
// the next Ctrl+S asks again; Yes writes the palette, after which the file
// is the editor's and saves unasked.
TEST(EditorProgram, AnEventPaletteFileThatCouldNotBeReadIsReplacedOnlyOnYes)
{
    ScopedWorkFolder folder("editor_unread_palette");
    CopyDistributionWithProject(Dist());
    const char* const palette = "data\\EventPlt.dat";
    const char* const stage = "data\\stg\\Mine.stg2";
    // The author's palette of two events, cut to half its length.
    VECTOR_CLASS<cEvent> mine;
    mine.Resize(2);
    mine[0].m_sName = "宝箱";
    mine[1].m_sName = "村人";
    ASSERT_TRUE(SaveListToFile(mine, palette));
    std::vector<uint8_t> damaged = ReadAllBytes(palette);
    damaged.resize(damaged.size() / 2);
    WriteAllBytes(palette, damaged);
    fs::copy_file("data\\stg\\Default.stg2", stage);

    EditorRun run;
    ASSERT_TRUE(run.Start());
    // The load runs before the main window is made: the box, or the window
    // when none comes.
    HWND box = nullptr;
    WaitUntil([&] {
        box = run.FindWindowNow("#32770", "エラー");
        return box || run.FindWindowNow("#32770", "Halvatorn2") || !run.Running();
    });
    EXPECT_TRUE(box != nullptr);
    if (box) {
        Sleep(300);
        SaveWindowShot(box, "program_unread_palette_start");
        EXPECT_TRUE(run.Answer("エラー", "data\\EventPlt.dat の読み込みに失敗しました！", IDOK));
    }
    HWND main = run.WaitForWindow("#32770", "Halvatorn2");
    ASSERT_TRUE(main != nullptr);
    main = OpenStageTyped(run, main, "Mine.stg2");
    ASSERT_TRUE(main != nullptr);

    // Each Ctrl+S: the question or, when none comes, the stage written.
    const std::string question =
        "data\\EventPlt.dat は読み込めなかったため、デフォルトのイベントパレットで編集しています。";
    for (int answer : {IDNO, IDYES, 0}) {
        SCOPED_TRACE(answer == IDNO ? "No" : answer == IDYES ? "Yes" : "after the Yes");
        const FILETIME before = WriteTime(stage);
        auto stageWritten = [&] {
            const FILETIME now = WriteTime(stage);
            return CompareFileTime(&now, &before) == 1;
        };
        Sleep(50);
        BringToFront(main);
        PressKey('S', 1);
        HWND asked = nullptr;
        WaitUntil([&] { return (asked = run.FindWindowNow("#32770", "保存確認")) || stageWritten(); });
        EXPECT_EQ(answer != 0, asked != nullptr);
        if (asked) {
            if (answer == IDNO) SaveWindowShot(asked, "program_unread_palette_question");
            EXPECT_TRUE(run.Answer("保存確認", question, answer ? answer : IDNO));
        }
        EXPECT_TRUE(WaitUntil(stageWritten));
        Sleep(300);
        if (answer == IDNO) {
            EXPECT_EQ(damaged, ReadAllBytes(palette));
        } else {
            // The default palette the editor went on with.
            VECTOR_CLASS<cEvent> written;
            ASSERT_TRUE(VECTOR_CLASS<cEvent>::LoadFile(&written, palette));
            ASSERT_EQ(1, written.Count());
            EXPECT_EQ("デフォルト", std::string(written[0].m_sName));
        }
    }
    EXPECT_EQ(0, run.Quit());
}

}  // namespace t_editor_editor_program_w32_test
