// The real game program under Wine on the fixture project: its report, the
// test-play notices, start-up failures with their boxes, the second start,
// Esc, a slot with a short music list, one tap one step after a stall, the
// window brightness, the first window's inner size, a full screen that
// cannot start and the window sizes of the system menu.
#ifdef Q2_GAME_EXE
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "common/Utility.h"
#include "game/GameUtility.h"
#include "game/Option.h"
#include "game/Party.h"
#include "game/SaveFile.h"
#include "game/scenes/ready/ReadyConfig.h"
#include "model/System.h"
#include "tests/editor/WindowShot.h"
#include "tests/game/ProgramFixtures.h"
#include "tests/game/play/PlayHarness.h"
#include "tests/model/Records1Io.h"

namespace t_game_program_w32_test {

using gametest::EditorStandIn;
using gametest::GameRun;
using gametest::ShownBox;
using gametest::ShotsIntoTheTestFolder;
using gametest::Type;
using playtest::ArrowOn;
using playtest::KeyAnswered;
using playtest::MoveArrowTo;
using playtest::Picture;
using playtest::StartInFront;
using playtest::TapUnseen;
using playtest::TypeAndSee;
using playtest::TypeAndSeeTheWorldMap;
using playtest::TypeAndWaitForMenu;

TEST(GameProgram, TestPlayReportsStartBeforeLoadingAndEndTwice)
{
    GameRun run("run_testplay");
    EditorStandIn editor;
    editor.m_ReportPath = run.Path("Report_Game.txt");
    ASSERT_TRUE(run.Start(SW_SHOW));
    HWND game = run.WaitForWindow();
    ASSERT_NE(nullptr, game);
    char title[64] = {};
    GetWindowTextA(game, title, sizeof(title));
    EXPECT_STREQ("テストゲーム", title);
    ASSERT_EQ(1u, editor.m_Notices.size());
    EXPECT_EQ(1u, editor.m_Notices[0].kind);
    EXPECT_EQ(1, editor.m_Notices[0].value);
    EXPECT_FALSE(editor.m_Notices[0].reportHadDisplay);

    const std::string report = run.Report();
    EXPECT_EQ(0u, report.find("App : ver 461\r\n")) << report.substr(0, 40);
    EXPECT_NE(std::string::npos, report.find("\r\nOS : "));
    EXPECT_NE(std::string::npos, report.find("Mode : Window"));

    // In test play the game closes without asking.
    PostMessageA(game, WM_CLOSE, 0, 0);
    EXPECT_EQ(0, run.WaitForEnd());
    gametest::PumpFor(100);
    ASSERT_EQ(3u, editor.m_Notices.size());
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(0u, editor.m_Notices[i].kind);
        EXPECT_EQ(1, editor.m_Notices[i].value);
    }
}

// The whole 640 x 480 picture fits the first window's client area, with
// and without a sizing frame: the window's outer size is the one its final
// style needs around that area, so the client area stays whole when the
// frame is measured again (as a window manager has it done when it frames
// the window; Xvfb has none).
TEST(GameProgram, TheFirstWindowHoldsTheWholePicture)
{
    for (const char* mode : {"1", "2"}) {
        SCOPED_TRACE(testing::Message() << "WindowMode " << mode);
        GameRun run("run_first_window");
        const std::string ini = std::string("WindowMode=") + mode +
                                "\r\nColor=0\r\nVSync=2\r\nFrameRate=60\r\nShowFps=2\r\nEnglish=0\r\n"
                                "Midi_DirectMusic=1\r\nExit\r\n";
        WriteAllBytes(run.Path("System.ini"), std::vector<uint8_t>(ini.begin(), ini.end()));
        ASSERT_TRUE(run.Start(SW_SHOWNORMAL));
        HWND game = run.WaitForWindow();
        ASSERT_NE(nullptr, game);
        // Once the title reads keys: the frame may change after the window first shows.
        ASSERT_TRUE(playtest::WaitForTitle(game));
        const DWORD style = (DWORD)GetWindowLongA(game, GWL_STYLE);
        EXPECT_EQ(std::string(mode) == "2", (style & WS_THICKFRAME) != 0);
        RECT needed = {0, 0, 640, 480};
        AdjustWindowRectEx(&needed, style, FALSE, (DWORD)GetWindowLongA(game, GWL_EXSTYLE));
        RECT window = {};
        GetWindowRect(game, &window);
        EXPECT_EQ(needed.right - needed.left, window.right - window.left);
        EXPECT_EQ(needed.bottom - needed.top, window.bottom - window.top);
        SetWindowPos(game, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
        RECT client = {};
        GetClientRect(game, &client);
        EXPECT_EQ(640, client.right);
        EXPECT_EQ(480, client.bottom);
        PostMessageA(game, WM_CLOSE, 0, 0);
        EXPECT_EQ(0, run.WaitForEnd());
    }
}

// A new author's first project, test-played at once, starts without a box.
TEST(GameProgram, TheTemplateStarts)
{
    GameRun run("run_template", GameRun::TEMPLATE);
    EditorStandIn editor;
    editor.m_ReportPath = run.Path("Report_Game.txt");
    ASSERT_TRUE(run.Start(SW_SHOW));
    // The template's game has no title: start-up is over when the window
    // shows and the report holds the display block.
    WaitUntil([&] { return run.Report().find("Mode : Window") != std::string::npos || run.Ended(); });
    EXPECT_EQ(nullptr, run.WaitForBox(2000).hWnd);
    ASSERT_FALSE(run.Ended());
    HWND game = FindWindowA("Halvatorn2", nullptr);
    ASSERT_NE(nullptr, game);
    PostMessageA(game, WM_CLOSE, 0, 0);
    EXPECT_EQ(0, run.WaitForEnd());
    gametest::PumpFor(50);
    ASSERT_EQ(3u, editor.m_Notices.size());
    EXPECT_EQ(1, editor.m_Notices[2].value);
    EXPECT_EQ(std::string::npos, run.Report().find("err V["));
}

void RemoveFile(const GameRun& run, const char* relative) { std::filesystem::remove(run.Path(relative)); }

void WriteSystemIni(const GameRun& run, const std::string& text)
{
    WriteAllBytes(run.Path("System.ini"), std::vector<uint8_t>(text.begin(), text.end()));
}

// Each failure at start ends the game after its box and tells the waiting
// editor that the test play ended; one before the game's window was made
// sends that notice alone.
TEST(GameProgram, StartUpFailuresShowTheirBoxAndEndTheTestPlay)
{
    struct Case {
        const char* name;
        void (*spoil)(const GameRun&);
        const char* box;  // null: the game starts
        size_t notices = 2;
    };
    const Case cases[] = {
        {"report_taken", [](const GameRun& r) { std::filesystem::create_directory(r.Path("Report_Game.txt")); },
         "Report_Game.txt を作成できません！\nこのファイルのあるフォルダに書き込みできるようにして下さい。", 1},
        {"no_data", [](const GameRun& r) { std::filesystem::remove_all(r.Path("data")); },
         "データ（「data」フォルダ）が存在しません！ゲームを中止します。"},
        {"no_friends", [](const GameRun& r) { RemoveFile(r, "data\\database\\Friend.dat"); },
         "data\\database\\Friend.dat のロードに失敗！"},
        {"window_depth",
         [](const GameRun& r) {
             WriteSystemIni(r, "WindowMode=1\r\nColor=16\r\nVSync=2\r\nFrameRate=60\r\nShowFps=2\r\nEnglish=0\r\n"
                               "Midi_DirectMusic=1\r\nExit\r\n");
         },
         "画面モードが不正です！\nウインドウモードではSystem.iniの設定と画面の色の設定を合わせて下さい！"},
        {"no_character1", [](const GameRun& r) { RemoveFile(r, "image\\Character1.png"); },
         "image\\Character1.* の読み込みに失敗！"},
        {"no_character2", [](const GameRun& r) { RemoveFile(r, "image\\Character2.png"); }, nullptr},
        {"no_loading", [](const GameRun& r) { RemoveFile(r, "image\\Loading.png"); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameRun run(std::string("run_") + c.name);
        c.spoil(run);
        EditorStandIn editor;
        editor.m_ReportPath = run.Path("Report_Game.txt");
        ASSERT_TRUE(run.Start(SW_SHOW));
        if (c.box) {
            const ShownBox box = run.WaitForBox();
            EXPECT_EQ("エラー", box.caption);
            EXPECT_EQ(c.box, box.text);
            GameRun::Answer(box, IDOK);
            EXPECT_EQ(0, run.WaitForEnd());
            gametest::PumpFor(50);
            ASSERT_EQ(c.notices, editor.m_Notices.size());
            EXPECT_EQ(0u, editor.m_Notices.back().kind);
            EXPECT_EQ(0, editor.m_Notices.back().value);
        } else {
            HWND game = run.WaitForWindow();
            ASSERT_NE(nullptr, game);
            PostMessageA(game, WM_CLOSE, 0, 0);
            EXPECT_EQ(0, run.WaitForEnd());
        }
    }
}

// Full screen that the display cannot give ends the game with a box that
// says so, and the report keeps the reason.
TEST(GameProgram, FullScreenThatCannotStartSaysSo)
{
    GameRun run("run_full_screen");
    WriteSystemIni(run, "WindowMode=0\r\nColor=0\r\nVSync=2\r\nFrameRate=60\r\nShowFps=2\r\nEnglish=0\r\n"
                        "Midi_DirectMusic=1\r\nExit\r\n");
    ASSERT_TRUE(run.Start(SW_SHOW));
    const ShownBox box = run.WaitForBox();
    if (!box.hWnd && !run.Ended()) {
        HWND game = FindWindowA("Halvatorn2", nullptr);
        if (game) PostMessageA(game, WM_CLOSE, 0, 0);
        run.WaitForEnd();
        GTEST_SKIP() << "this display gives full screen";
    }
    ASSERT_NE(nullptr, box.hWnd) << "the game ended without a box";
    EXPECT_EQ("エラー", box.caption);
    EXPECT_EQ(0u, box.text.find("フルスクリーンの画面を作成できませんでした！\n")) << box.text;
    GameRun::Answer(box, IDOK);
    EXPECT_EQ(0, run.WaitForEnd());
    const std::string report = run.Report();
    EXPECT_NE(std::string::npos, report.find("フルスクリーンの画面を作成できませんでした！")) << report;
    EXPECT_NE(std::string::npos, report.find("(CreateDevice Err ")) << report;
}

// Every thread of the process stopped for a while, as a hitch of the
// machine stops it.
void StallProcess(DWORD pid, DWORD ms)
{
    std::vector<HANDLE> threads;
    for (DWORD id : gametest::ThreadsOf(pid)) {
        HANDLE thread = OpenThread(THREAD_SUSPEND_RESUME, FALSE, id);
        if (thread && SuspendThread(thread) != (DWORD)-1)
            threads.push_back(thread);
        else if (thread)
            CloseHandle(thread);
    }
    Sleep(ms);
    for (HANDLE thread : threads) {
        ResumeThread(thread);
        CloseHandle(thread);
    }
}

INPUT KeyInput(WORD vk, bool up)
{
    INPUT in = {};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.wScan = (WORD)MapVirtualKeyA(vk, MAPVK_VK_TO_VSC);
    in.ki.dwFlags = (vk >= VK_LEFT && vk <= VK_DOWN ? KEYEVENTF_EXTENDEDKEY : 0) | (up ? KEYEVENTF_KEYUP : 0);
    return in;
}

// A key pressed and let go at once, shorter than any frame.
void Flick(WORD vk)
{
    INPUT in[2] = {KeyInput(vk, false), KeyInput(vk, true)};
    SendInput(2, in, sizeof(INPUT));
}

// A key held for about ms; how long it really was (a loaded machine may
// keep this process waiting).
DWORD Hold(WORD vk, DWORD ms)
{
    INPUT in = KeyInput(vk, false);
    SendInput(1, &in, sizeof(in));
    const DWORD from = GetTickCount();
    gametest::PumpFor(ms);
    in = KeyInput(vk, true);
    SendInput(1, &in, sizeof(in));
    return GetTickCount() - from;
}

// In the preparation's main menu: a tap right after the game stood still
// moves the arrow one row, however many frames the game then runs to catch
// up; and a tap too short for any frame to see the key held still moves it.
TEST(GameProgram, OneTapOneStepAfterAStallAndForTheShortestTap)
{
    ShotsIntoTheTestFolder();
    GameRun run("run_tap");
    HWND game = StartInFront(run);
    ASSERT_NE(nullptr, game);
    cSystem system;
    ASSERT_TRUE(system.Load(run.Path("data\\database\\System.dat").c_str()));
    const playtest::MenuPlace menu = {64, 64, 192, cCmd::GetCmdCount(system.m_FormCmd)};
    ASSERT_GE(menu.rows, 4);
    int row = TypeAndWaitForMenu(game, 'Z', menu);
    SaveWindowShot(game, "program_ready_menu");
    ASSERT_GE(row, 0);
    // A stall that ends inside the pacing's second lets the frames it
    // missed through at once; one that outlasts the second does not, so
    // there are several tries.
    const struct {
        const char* name;
        bool stall;
    } taps[] = {{"after a stall", true}, {"after a stall", true}, {"after a stall", true},
                {"after a stall", true}, {"shortest", false},     {"shortest", false}};
    for (const auto& tap : taps) {
        // A tap held as long as a held key takes to repeat (300 ms) would
        // rightly move twice: such a one is not judged.
        bool judged = true;
        if (tap.stall) {
            StallProcess(run.m_Process.dwProcessId, 400);
            judged = Hold(VK_DOWN, 200) < 250;
        } else {
            Flick(VK_DOWN);
        }
        // The step seen, then time for a second one that must not come.
        int now = row;
        for (const DWORD until = GetTickCount() + 10000; now == row && (int)(until - GetTickCount()) > 0;) {
            gametest::PumpFor(50);
            now = playtest::ArrowRow(game, menu);
        }
        gametest::PumpFor(600);
        now = playtest::WaitForArrow(game, menu);
        if (judged) {
            EXPECT_EQ((row + 1) % menu.rows, now) << tap.name;
        }
        if (now < 0) break;
        row = now;
    }
    SaveWindowShot(game, "program_ready_taps");
    EXPECT_EQ(nullptr, run.WaitForBox(500).hWnd) << run.WaitForBox(0).text;
    PostMessageA(game, WM_CLOSE, 0, 0);
    EXPECT_EQ(0, run.WaitForEnd());
}

TEST(GameProgram, SecondStartAsksToRestart)
{
    GameRun first("run_first");
    ASSERT_TRUE(first.Start(SW_SHOWNORMAL));
    ASSERT_NE(nullptr, first.WaitForWindow());

    // No: the new start leaves, the running game stays.
    GameRun declined("run_first", GameRun::EARLIER_RUN);
    ASSERT_TRUE(declined.Start(SW_SHOWNORMAL));
    ShownBox box = declined.WaitForBox();
    EXPECT_EQ("二重起動", box.caption);
    EXPECT_EQ("既に起動しています。\n実行中のプログラムを閉じて再起動しますか？\n\nWould you like to restart the game?",
              box.text);
    GameRun::Answer(box, IDNO);
    EXPECT_EQ(0, declined.WaitForEnd());
    EXPECT_FALSE(first.Ended());

    // Yes: the running game is ended and the new one starts.
    GameRun second("run_first", GameRun::EARLIER_RUN);
    ASSERT_TRUE(second.Start(SW_SHOWNORMAL));
    box = second.WaitForBox();
    GameRun::Answer(box, IDYES);
    HWND game = second.WaitForWindow();
    ASSERT_NE(nullptr, game);
    EXPECT_TRUE(first.Ended());
    PostMessageA(game, WM_KEYDOWN, VK_ESCAPE, 0);  // Esc closes the game (on the title, without asking)
    EXPECT_EQ(0, second.WaitForEnd());
}

// Whether two whole pictures of the 640-wide screen differ in the w x h
// rectangle from (x, y).
static bool DiffersIn(const Picture& a, const Picture& b, int x, int y, int w, int h)
{
    if (a.size() < 640u * 480u || b.size() != a.size()) return false;
    for (int dy = 0; dy < h; ++dy)
        for (int dx = 0; dx < w; ++dx)
            if (a[(size_t)(y + dy) * 640 + x + dx] != b[(size_t)(y + dy) * 640 + x + dx]) return true;
    return false;
}

// Typed keys lead from the title through a new game, the preparation and
// the world map into the fixture's stage; a second start goes through the
// options and switches the music off, and tells a file that cannot be
// written.
TEST(GameProgram, KeysLeadFromTheTitleIntoAStageAndThroughTheOptions)
{
    ShotsIntoTheTestFolder();
    {
        GameRun run("run_road");
        HWND game = StartInFront(run);
        ASSERT_NE(nullptr, game);
        SaveWindowShot(game, "program_title");
        ASSERT_TRUE(TypeAndSee(game, 'Z'));
        SaveWindowShot(game, "program_ready");
        ASSERT_TRUE(TypeAndSeeTheWorldMap(game, 'X'));
        SaveWindowShot(game, "program_worldmap");
        ASSERT_LE(0, TypeAndWaitForMenu(game, VK_DOWN, playtest::kStageQuestion));
        SaveWindowShot(game, "program_stage_question");
        ASSERT_TRUE(MoveArrowTo(game, playtest::kStageQuestion, 0));
        ASSERT_TRUE(TypeAndSee(game, 'Z'));
        SaveWindowShot(game, "program_stage");
        EXPECT_EQ(nullptr, run.WaitForBox(500).hWnd) << run.WaitForBox(0).text;
        ASSERT_FALSE(run.Ended());
        PostMessageA(game, WM_CLOSE, 0, 0);
        EXPECT_EQ(0, run.WaitForEnd());
    }
    GameRun run("run_road", GameRun::EARLIER_RUN);
    HWND game = StartInFront(run);
    ASSERT_NE(nullptr, game);
    ASSERT_TRUE(MoveArrowTo(game, playtest::kTitleMenu, 2 * 2));
    ASSERT_TRUE(TypeAndSee(game, 'Z'));
    // The music's row: its value edited (the arrow beside the value, the
    // row's own dimmed), off (its text changes, where nothing else moves),
    // and taken (the arrow back on the row).
    const playtest::MenuPlace rows = {48, 48, 96, 1};
    const playtest::MenuPlace value = {192, 192, 96, 1};
    ASSERT_EQ(0, playtest::WaitForMenu(game, rows));
    ASSERT_TRUE(KeyAnswered(game, 'Z', ArrowOn(game, value, 0))) << "the value edited";
    const Picture on = playtest::PictureButCounter(game);
    ASSERT_TRUE(KeyAnswered(game, VK_UP, [&on](const Picture& now) { return DiffersIn(on, now, 208, 96, 64, 16); }))
        << "the value changed";
    SaveWindowShot(game, "program_options");
    ASSERT_TRUE(KeyAnswered(game, 'Z', [game, rows, value](const Picture&) {
        return playtest::ArrowRow(game, rows) == 0 && playtest::ArrowRow(game, value) < 0;
    })) << "the value taken";
    ASSERT_TRUE(TypeAndSee(game, 'X'));
    SaveWindowShot(game, "program_title_after_options");
    cOption option;
    ASSERT_TRUE(option.Load(run.Path("user_data\\Option.dat").c_str()));
    EXPECT_EQ(0, option.m_bBgm);
    EXPECT_EQ(7, option.m_nSeLevel);

    // The options file read-only: the music switched back on, leaving tells
    // the player in a window over the options, and Z lets the scene go; the
    // file keeps what it had.
    const std::string optionFile = run.Path("user_data\\Option.dat");
    const std::vector<uint8_t> saved = ReadAllBytes(optionFile);
    ASSERT_TRUE(SetFileAttributesA(optionFile.c_str(), FILE_ATTRIBUTE_READONLY));
    ASSERT_TRUE(MoveArrowTo(game, playtest::kTitleMenu, 2 * 2));
    ASSERT_TRUE(TypeAndSee(game, 'Z'));
    ASSERT_EQ(0, playtest::WaitForMenu(game, rows));
    ASSERT_TRUE(KeyAnswered(game, 'Z', ArrowOn(game, value, 0))) << "the value edited again";
    const Picture off = playtest::PictureButCounter(game);
    ASSERT_TRUE(KeyAnswered(game, VK_UP, [&off](const Picture& now) { return DiffersIn(off, now, 208, 96, 64, 16); }))
        << "the value changed back";
    ASSERT_TRUE(KeyAnswered(game, 'Z', ArrowOn(game, rows, 0))) << "the value taken again";
    const Picture options = playtest::PictureButCounter(game);
    ASSERT_TRUE(KeyAnswered(game, 'X', [&options](const Picture& now) {
        return playtest::Undimmed(now) && playtest::MostlyAlike(options, now) &&
               DiffersIn(options, now, 224, 216, 192, 48);
    })) << "the message over the options";
    SaveWindowShot(game, "program_options_unwritten");
    ASSERT_TRUE(TypeAndSee(game, 'Z'));
    EXPECT_EQ(2 * 2, playtest::WaitForMenu(game, playtest::kTitleMenu)) << "the title";
    EXPECT_EQ(saved, ReadAllBytes(optionFile));
    SetFileAttributesA(optionFile.c_str(), FILE_ATTRIBUTE_NORMAL);
    PostMessageA(game, WM_CLOSE, 0, 0);
    EXPECT_EQ(0, run.WaitForEnd());
}

// The window brightness of the preparation's configuration, raised by four
// steps of ten: the windows' coloured pixels get lighter, each keeping its
// hue, while the value is edited.
TEST(GameProgram, RaisingTheWindowBrightnessLightensTheWindowsInTheirHue)
{
    ShotsIntoTheTestFolder();
    GameRun run("run_brightness");
    HWND game = StartInFront(run);
    ASSERT_NE(nullptr, game);
    cSystem system;
    ASSERT_TRUE(system.Load(run.Path("data\\database\\System.dat").c_str()));
    const int configCommand = 10;
    const playtest::MenuPlace menu = {64, 64, 192, cCmd::GetCmdCount(system.m_FormCmd)};
    ASSERT_GE(TypeAndWaitForMenu(game, 'Z', menu), 0);
    ASSERT_TRUE(MoveArrowTo(game, menu, cCmd::GetCursorPos(configCommand, system.m_FormCmd)));
    const int left = GetCmdListLeft(320, system.m_ConfigCmd);
    const playtest::MenuPlace items = {left, left, 320, cCmd::GetCmdCount(system.m_ConfigCmd)};
    ASSERT_TRUE(KeyAnswered(game, 'Z', ArrowOn(game, items, 0))) << "the configuration";
    const int row = cCmd::GetCursorPos(CONFIG_BRIGHTNESS, system.m_ConfigCmd);
    ASSERT_TRUE(MoveArrowTo(game, items, row));
    // Editing, the row's arrow shows dimmed.
    ASSERT_TRUE(KeyAnswered(game, 'Z', playtest::MenuGone(game, items))) << "the brightness edited";
    const Picture before = playtest::PictureButCounter(game);
    SaveWindowShot(game, "program_brightness_before");
    for (int step = 0; step < 4; ++step) {
        const Picture last = playtest::PictureButCounter(game);
        ASSERT_TRUE(KeyAnswered(game, VK_RIGHT, [&last](const Picture& now) { return now != last; })) << step;
    }
    const Picture after = playtest::PictureButCounter(game);
    SaveWindowShot(game, "program_brightness_after");
    ASSERT_EQ(before.size(), after.size());
    // The row's value and the arrow beside it change with their text.
    const int valueTop = 320 + row * 16;
    int lighter = 0;
    for (size_t i = 0; i < before.size(); ++i) {
        const int x = (int)(i % 640), y = (int)(i / 640);
        if (before[i] == after[i] || (y >= valueTop && y < valueTop + 16 && x >= left + 16)) continue;
        short h0 = 0, s0 = 0, v0 = 0, h1 = 0, s1 = 0, v1 = 0;
        RgbToHsv((before[i] >> 16) & 0xFF, (before[i] >> 8) & 0xFF, before[i] & 0xFF, &h0, &s0, &v0);
        RgbToHsv((after[i] >> 16) & 0xFF, (after[i] >> 8) & 0xFF, after[i] & 0xFF, &h1, &s1, &v1);
        // The hue of a nearly grey pixel is no colour to keep.
        if (s0 < 48 || s1 < 48) continue;
        ASSERT_GT(v1, v0) << x << ", " << y;
        // The windows let a little of the scene through, which turns the
        // hue the eye sees by a few degrees as they get lighter.
        const int turn = std::abs(h1 - h0);
        ASSERT_LE(std::min(turn, 360 - turn), 10) << x << ", " << y;
        ++lighter;
    }
    EXPECT_GT(lighter, 1000);
    PostMessageA(game, WM_CLOSE, 0, 0);
    EXPECT_EQ(0, run.WaitForEnd());
}

// The new game's stock (three of the attack) in the preparation scene's
// stock phase, an entry exchanged with itself, and the empty party grid of
// the status phase, all by typed keys.
TEST(GameProgram, ThePreparationStockAndStatusPhasesAnswerKeys)
{
    ShotsIntoTheTestFolder();
    GameRun run("run_ready");
    HWND game = StartInFront(run);
    ASSERT_NE(nullptr, game);
    ASSERT_TRUE(TypeAndSee(game, 'Z'));
    // The main menu's first two rows (status, stock); the stock's list with
    // its arrow on the first entry; the party grid's cursor on its first
    // cell.
    const playtest::MenuPlace menu = {64, 64, 192, 2};
    const playtest::MenuPlace stock = {16, 16, 64, 1};
    const auto partyGrid = [game, menu](const Picture& p) {
        return playtest::CursorFrameAt(p, 208, 192) && playtest::ArrowRow(game, menu) < 0;
    };
    ASSERT_TRUE(MoveArrowTo(game, menu, 1));
    ASSERT_TRUE(KeyAnswered(game, 'Z', ArrowOn(game, stock, 0))) << "the stock";
    SaveWindowShot(game, "program_ready_stock");
    // The first entry held and put back on itself, which shows nothing.
    TapUnseen('F');
    TapUnseen('Z');
    ASSERT_TRUE(KeyAnswered(game, 'X', ArrowOn(game, menu, 1))) << "back from the stock";
    ASSERT_TRUE(MoveArrowTo(game, menu, 0));
    ASSERT_TRUE(KeyAnswered(game, 'Z', partyGrid)) << "the party grid";
    TapUnseen('Z');  // a free cell: refused
    SaveWindowShot(game, "program_ready_status");
    ASSERT_TRUE(KeyAnswered(game, 'X', ArrowOn(game, menu, 0))) << "back from the party grid";
    SaveWindowShot(game, "program_ready_back");
    EXPECT_EQ(nullptr, run.WaitForBox(500).hWnd) << run.WaitForBox(0).text;
    ASSERT_FALSE(run.Ended());
    PostMessageA(game, WM_CLOSE, 0, 0);
    EXPECT_EQ(0, run.WaitForEnd());
}

// The colour the screen shows at a point of the window's client area.
static COLORREF ClientPixel(HWND window, int x, int y)
{
    POINT at = {x, y};
    ClientToScreen(window, &at);
    HDC screen = GetDC(nullptr);
    const COLORREF colour = GetPixel(screen, at.x, at.y);
    ReleaseDC(nullptr, screen);
    return colour;
}

// A slot whose scene-music list holds one entry, as a damaged or foreign
// file may: loaded from the title's load list, the preparation scene asks
// for its music (the list's second entry) and the game plays on.
TEST(GameProgram, ASlotWithAShortMusicListLoadsAndPlaysOn)
{
    ShotsIntoTheTestFolder();
    GameRun run("run_short_music");
    {
        KeepGlobal<cParty> keepParty{g_Party};
        KeepGlobal<VECTOR_CLASS<cFriend>> keepRoster{g_Roster};
        const std::filesystem::path home = std::filesystem::current_path();
        std::filesystem::current_path(run.m_Dir);
        std::filesystem::create_directories("user_data");
        ResetRoster(g_Roster);
        g_Party.InitNewGame();
        g_Party.m_SceneBgm.Resize(1);
        g_Party.m_nWinHue = 120;  // red windows tell the loaded game from a new one
        const int saved = SaveGame(0);
        std::filesystem::current_path(home);
        ASSERT_EQ(1, saved);
    }
    HWND game = StartInFront(run);
    ASSERT_NE(nullptr, game);
    // Short taps: a key held as long as the repeat delay could step twice,
    // past LOAD.
    ASSERT_TRUE(MoveArrowTo(game, playtest::kTitleMenu, 2));
    ASSERT_LE(0, TypeAndWaitForMenu(game, 'Z', playtest::kSlotList));
    SaveWindowShot(game, "program_load_list");
    ASSERT_TRUE(TypeAndSee(game, 'Z'));
    SaveWindowShot(game, "program_loaded_short_music");
    EXPECT_EQ(nullptr, run.WaitForBox(500).hWnd) << run.WaitForBox(0).text;
    ASSERT_FALSE(run.Ended()) << run.Report();
    EXPECT_EQ(std::string::npos, run.Report().find("err V[")) << run.Report();
    const COLORREF window = ClientPixel(game, 300, 300);  // inside the party grid's window
    EXPECT_GT(GetRValue(window), GetBValue(window)) << "the loaded game's window colour";
    PostMessageA(game, WM_CLOSE, 0, 0);
    EXPECT_EQ(0, run.WaitForEnd());
}

TEST(GameProgram, SizeEntriesResizeInsideTheWorkArea)
{
    GameRun run("run_size");
    ASSERT_TRUE(run.Start(SW_SHOWNORMAL));
    HWND game = run.WaitForWindow();
    ASSERT_NE(nullptr, game);
    RECT work;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    HMENU menu = GetSystemMenu(game, FALSE);
    // The entries of another process's menu can be read only where the
    // system shares menus between processes (not under Wine).
    if (GetMenuItemCount(menu) > 0) {
        int sizes = 0;
        for (UINT id = 1; id <= 5; ++id)
            if (GetMenuState(menu, id, MF_BYCOMMAND) != (UINT)-1) ++sizes;
        int expected = 0;
        while (expected < 5 && work.right >= (expected + 1) * 640 && work.bottom >= (expected + 1) * 480) ++expected;
        EXPECT_EQ(expected, sizes);
        EXPECT_EQ(MF_SEPARATOR, GetMenuState(menu, sizes, MF_BYPOSITION) & MF_SEPARATOR);
    }

    // At the work area's right edge the window is pulled left.
    RECT before;
    GetWindowRect(game, &before);
    SetWindowPos(game, nullptr, work.right - 100, before.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    SendMessageA(game, WM_SYSCOMMAND, 1, 0);
    RECT client, after;
    GetClientRect(game, &client);
    GetWindowRect(game, &after);
    EXPECT_EQ(640, client.right);
    EXPECT_EQ(480, client.bottom);
    EXPECT_EQ(work.right - 640, after.left);
    PostMessageA(game, WM_CLOSE, 0, 0);
    EXPECT_EQ(0, run.WaitForEnd());
    // The placement is kept for the next start.
    EXPECT_EQ(24u, ReadAllBytes(run.Path("user_data\\Window.dat")).size());
}

}  // namespace t_game_program_w32_test

#endif
