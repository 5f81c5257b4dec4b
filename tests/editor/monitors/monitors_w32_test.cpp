// The real editor from a fresh copy of the distribution folder on a real X
// screen of two monitors: its main window and palettes come back where the
// author left them, on either monitor, and what the main window opens opens
// beside it. The author's moves are made from outside, as a window manager
// makes them, and the editor is closed and started again in between.
#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <string>

#include "editor/resources/FrameworkIds.h"
#include "editor/resources/MainIds.h"
#include "editor/resources/WorldMapIds.h"
#include "tests/TestFiles.h"
#include "tests/common/ScreenLayout.h"
#include "tests/editor/EditorProgram.h"
#include "tests/editor/WindowShot.h"
#include "tests/model/WorkFolder.h"

namespace t_editor_monitors_monitors_w32_test {

namespace fs = std::filesystem;
using namespace screenlayout;

struct Place {
    int x, y;
};

const char kMain[] = "Halvatorn2";
const char kChips[] = "マップチップパレット";

// The window's rectangle once it has stopped moving: a window is placed,
// then sized to its bars.
RECT Settled(HWND window)
{
    RECT last = {}, now = {};
    GetWindowRect(window, &last);
    for (int i = 0; i < 20; ++i) {
        Sleep(150);
        GetWindowRect(window, &now);
        if (EqualRect(&now, &last)) break;
        last = now;
    }
    return now;
}

void MoveTo(HWND window, Place place)
{
    SetWindowPos(window, nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Settled(window);
}

::testing::AssertionResult At(HWND window, Place place)
{
    const RECT rc = Settled(window);
    if (rc.left == place.x && rc.top == place.y) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "at (" << rc.left << "," << rc.top << "), left at (" << place.x << ","
                                         << place.y << ")";
}

// The monitor that holds the window's top-left corner.
RECT MonitorAt(HWND window)
{
    const RECT rc = Settled(window);
    for (const RECT& monitor : Monitors())
        if (rc.left >= monitor.left && rc.left < monitor.right && rc.top >= monitor.top && rc.top < monitor.bottom)
            return monitor;
    return RECT{};
}

::testing::AssertionResult Inside(HWND window, const RECT& monitor)
{
    const RECT rc = Settled(window);
    if (rc.left >= monitor.left && rc.top >= monitor.top && rc.right <= monitor.right && rc.bottom <= monitor.bottom)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << rc.left << "," << rc.top << ")-(" << rc.right << "," << rc.bottom
                                         << ") outside (" << monitor.left << "," << monitor.top << ")-("
                                         << monitor.right << "," << monitor.bottom << ")";
}

class EditorMonitors : public RealMonitorsTest {
protected:
    static void SetUpTestSuite()
    {
        static std::string setting = "Q2_SHOT_DIR=" + fs::current_path().string();
        _putenv(setting.c_str());
    }

    // A fresh copy of the distribution started for the first time and
    // answered as a new author answers it: its main window.
    static HWND FirstStart(EditorRun& run)
    {
        for (const char* item : {"Quorvel2.exe", "Vox.dll", "GuruGuruSMF4.dll", "System.ini", "default", "image",
                                 "e_image", "wave", "bgm"})
            fs::copy(std::string(Q2_DIST_DIR) + "/" + item, item, fs::copy_options::recursive);
        if (!run.Start()) {
            ADD_FAILURE() << "the editor did not start: error " << GetLastError();
            return nullptr;
        }
        if (!run.Answer("デフォルトデータ作成の確認", "デフォルトデータを作成しますか？", IDYES)) {
            // What a start that asked nothing left: its exit code (Wine's own
            // messages are off) and its report, the first file it writes.
            DWORD code = STILL_ACTIVE;
            GetExitCodeProcess(run.m_Info.hProcess, &code);
            ADD_FAILURE() << (code == STILL_ACTIVE ? "the editor asked nothing" : "the editor ended, exit code 0x")
                          << std::hex << (code == STILL_ACTIVE ? 0 : code) << std::dec
                          << (fs::exists("Report_Editor.txt") ? ", its report:\n" + ReadAllText("Report_Editor.txt")
                                                               : ", no report");
            return nullptr;
        }
        HWND battle = run.WaitForWindow("#32770", "戦闘モードの選択");
        if (!battle) return nullptr;
        PostMessageA(battle, WM_COMMAND, MAKEWPARAM(1006, BN_CLICKED), 0);
        return run.WaitForWindow("#32770", kMain);
    }

    // The main window with a new stage, and the map-chip palette that the
    // stage opens; the editor started afresh (FirstStart) or again.
    static bool NewStageWithChips(EditorRun& run, bool afresh, HWND* main, HWND* chips)
    {
        HWND first = afresh ? FirstStart(run) : run.Start() ? run.WaitForWindow("#32770", kMain) : nullptr;
        *main = run.NewStage(first);
        *chips = *main ? run.WaitForWindow("#32770", kChips) : nullptr;
        return *chips != nullptr;
    }

    static void Close(EditorRun& run) { EXPECT_EQ(0, run.Quit()); }
};

// The first start opens on the primary monitor; a place the author left the
// main window at comes back on any monitor, and one on a monitor since
// unplugged comes back on the nearest.
TEST_F(EditorMonitors, TheMainWindowComesBackWhereItWasLeft)
{
    const struct {
        const char* name;
        SECOND before;
        Place left;
        SECOND after;
        Place back;
    } cases[] = {
        {"on the primary", RIGHT, {100, 100}, RIGHT, {100, 100}},
        {"on the second, right", RIGHT, {1500, 120}, RIGHT, {1500, 120}},
        {"across both", RIGHT, {1200, 120}, RIGHT, {1200, 120}},
        {"on the second, left", LEFT, {-1000, 120}, LEFT, {-1000, 120}},
        {"on the second, since unplugged", LEFT, {-1000, 120}, NONE, {0, 120}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder of its own: no row starts where an earlier row's editor ran.
        ScopedWorkFolder folder(std::string("main_") + std::to_string(&c - cases) + "_" + Name(c.before) + "_" +
                                Name(c.after));
        Layout(c.before);
        {
            EditorRun run;
            HWND main = FirstStart(run);
            ASSERT_TRUE(main != nullptr);
            EXPECT_TRUE(At(main, {50, 50}));
            MoveTo(main, c.left);
            Close(run);
        }
        Layout(c.after);
        EditorRun run;
        ASSERT_TRUE(run.Start());
        HWND main = run.WaitForWindow("#32770", kMain);
        ASSERT_TRUE(main != nullptr);
        EXPECT_TRUE(At(main, c.back));
        Close(run);
    }
}

// A palette the author keeps on the other monitor stays there, and the
// stage settings and the database open on the main window's monitor.
TEST_F(EditorMonitors, PalettesStayOnTheirMonitorAndDialogsOpenOnTheMainWindows)
{
    const struct {
        const char* name;
        SECOND second;
        Place main, chips;
    } cases[] = {
        {"main on the second, palette on the primary", RIGHT, {1500, 120}, {100, 60}},
        {"main on the primary, palette on the second at negative x", LEFT, {100, 100}, {-1000, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedWorkFolder folder(std::string("palette_") + Name(c.second));
        Layout(c.second);
        {
            EditorRun run;
            HWND main, chips;
            ASSERT_TRUE(NewStageWithChips(run, true, &main, &chips));
            MoveTo(main, c.main);
            MoveTo(chips, c.chips);
            Close(run);
        }
        EditorRun run;
        HWND main, chips;
        ASSERT_TRUE(NewStageWithChips(run, false, &main, &chips));
        EXPECT_TRUE(At(main, c.main));
        EXPECT_TRUE(At(chips, c.chips));
        SaveMonitorsShot((std::string("monitors_palette_") + Name(c.second)).c_str());
        const RECT monitor = MonitorAt(main);
        // A dialog, and the database's property sheet, which the editor's
        // close closes.
        const struct {
            unsigned short command;
            const char* caption;
            const char* shot;
            unsigned short cancel;
        } dialogs[] = {{ID_STAGE_SETTINGS, "ステージの設定", "stage", IDC_CANCEL},
                       {ID_DATABASE, "データベースの設定", "database", 0}};
        for (const auto& d : dialogs) {
            SCOPED_TRACE(d.shot);
            PostMessageA(main, WM_COMMAND, d.command, 0);
            HWND opened = run.WaitForWindow("#32770", d.caption);
            ASSERT_TRUE(opened != nullptr);
            EXPECT_TRUE(Inside(opened, monitor));
            SaveMonitorsShot((std::string("monitors_") + d.shot + "_" + Name(c.second)).c_str());
            if (!d.cancel) continue;
            PostMessageA(opened, WM_COMMAND, MAKEWPARAM(d.cancel, BN_CLICKED), 0);
            WaitUntil([&] { return !IsWindow(opened); });
        }
        Close(run);
    }
}

// A palette left low on either monitor comes back at that place: the
// map-chip palette and the world-map one, left lower than the height their
// dialog templates have (about 490 pixels) would reach on the screen. The
// world-map palette opens beside the world-map window the first time, 10
// pixels below its top.
TEST_F(EditorMonitors, PalettesLeftLowComeBackThere)
{
    const char kWorldMap[] = "ワールドマップ";
    const struct {
        const char* name;
        SECOND second;
        Place chips, worldChips;
    } cases[] = {
        // Right of the main window and the world-map window, both at their
        // first place.
        {"map chips on the primary, world chips on the second", RIGHT, {800, 400}, {2300, 400}},
        {"map chips on the second, world chips on the primary", LEFT, {-1100, 450}, {900, 420}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedWorkFolder folder(std::string("low_") + Name(c.second));
        Layout(c.second);
        auto leaveLow = [](HWND palette, Place place) {
            const RECT rc = Settled(palette);
            ASSERT_LE(place.y + (rc.bottom - rc.top), kHeight) << "a place the palette fits at";
            MoveTo(palette, place);
        };
        {
            EditorRun run;
            HWND main, chips;
            ASSERT_TRUE(NewStageWithChips(run, true, &main, &chips));
            leaveLow(chips, c.chips);
            PostMessageA(main, WM_COMMAND, ID_WORLDMAP, 0);
            HWND worldMap = run.WaitForWindow("#32770", kWorldMap);
            ASSERT_TRUE(worldMap != nullptr);
            HWND worldChips = run.WaitForWindow("#32770", kChips, chips);
            ASSERT_TRUE(worldChips != nullptr);
            const RECT beside = Settled(worldMap);
            EXPECT_TRUE(At(worldChips, {beside.right, beside.top + 10}));
            leaveLow(worldChips, c.worldChips);
            Close(run);
        }
        EditorRun run;
        HWND main, chips;
        ASSERT_TRUE(NewStageWithChips(run, false, &main, &chips));
        EXPECT_TRUE(At(chips, c.chips));
        SaveMonitorsShot((std::string("monitors_low_chips_") + Name(c.second)).c_str());
        PostMessageA(main, WM_COMMAND, ID_WORLDMAP, 0);
        HWND worldChips = run.WaitForWindow("#32770", kChips, chips);
        ASSERT_TRUE(worldChips != nullptr);
        EXPECT_TRUE(At(worldChips, c.worldChips));
        SaveMonitorsShot((std::string("monitors_low_world_chips_") + Name(c.second)).c_str());
        Close(run);
    }
}

// A palette the author moved, then replaced by another, comes back where it
// was moved to: opened again in the same run, after a new stage has made
// the main window anew, and after a new start. The stage's event palette
// and both palettes of the world-map editor. Before the new stage and
// before the close the open palettes are moved once more, so that what
// comes back was kept by the rebuild or by the close, not by the switch
// before them.
TEST_F(EditorMonitors, PalettesKeepTheirMoveWhenAnotherTakesOver)
{
    const char kEvents[] = "イベントパレット";
    const char kWorldMap[] = "ワールドマップ";
    const Place events = {900, 150}, worldChips = {1500, 60}, worldEvents = {1800, 150};
    const Place eventsBeforeNewStage = {300, 200}, eventsBeforeClose = {2000, 100}, worldEventsBeforeClose = {700, 120};
    ScopedWorkFolder folder("palette_switch");
    Layout(RIGHT);
    // Posts the command (0: none) and waits for the window it opens.
    auto open = [](EditorRun& run, HWND owner, unsigned short command, const char* caption) {
        if (command) PostMessageA(owner, WM_COMMAND, command, 0);
        return run.WaitForWindow("#32770", caption);
    };
    auto opensAt = [&](EditorRun& run, HWND owner, unsigned short command, const char* caption, Place place) {
        HWND palette = open(run, owner, command, caption);
        return palette ? At(palette, place) : ::testing::AssertionFailure() << caption << " did not open";
    };
    auto moveWhatOpens = [&](EditorRun& run, HWND owner, unsigned short command, const char* caption, Place place) {
        HWND palette = open(run, owner, command, caption);
        if (palette) MoveTo(palette, place);
        return palette != nullptr;
    };
    // The world-map event palette's choice counts as a change of the map:
    // after whether to quit, the close asks whether to save the map.
    auto close = [](EditorRun& run) {
        HWND frame = run.WaitForWindow("Halvatorn2_Editor", kMain);
        ASSERT_TRUE(frame != nullptr);
        PostMessageA(frame, WM_CLOSE, 0, 0);
        ASSERT_TRUE(run.Answer("終了確認", "終了しますか？", IDYES));
        ASSERT_TRUE(run.Answer("保存確認", "ワールドマップが変更された可能性があります。", IDNO));
        EXPECT_EQ(0, run.WaitForExit());
    };
    {
        EditorRun run;
        HWND main, chips;
        ASSERT_TRUE(NewStageWithChips(run, true, &main, &chips));
        ASSERT_TRUE(moveWhatOpens(run, main, ID_PALETTE_EVENT, kEvents, events));
        ASSERT_TRUE(open(run, main, ID_PALETTE_CHIP, kChips) != nullptr);
        EXPECT_TRUE(opensAt(run, main, ID_PALETTE_EVENT, kEvents, events)) << "back from the map-chip palette";

        ASSERT_TRUE(moveWhatOpens(run, main, 0, kEvents, eventsBeforeNewStage));
        // A new stage makes the main window anew, with the map-chip palette.
        PostMessageA(main, WM_COMMAND, ID_STAGE_NEW, 0);
        ASSERT_TRUE(run.Answer("新規作成の確認", "新規作成しますか？", IDYES));
        main = run.WaitForWindow("#32770", kMain, main);
        ASSERT_TRUE(main != nullptr);
        ASSERT_TRUE(run.WaitForWindow("#32770", kChips) != nullptr);
        EXPECT_TRUE(opensAt(run, main, ID_PALETTE_EVENT, kEvents, eventsBeforeNewStage)) << "after a new stage";
        // Hidden behind the world-map editor from here until the close.
        ASSERT_TRUE(moveWhatOpens(run, main, 0, kEvents, eventsBeforeClose));

        HWND worldMap = open(run, main, ID_WORLDMAP, kWorldMap);
        ASSERT_TRUE(worldMap != nullptr);
        ASSERT_TRUE(moveWhatOpens(run, worldMap, 0, kChips, worldChips));
        ASSERT_TRUE(moveWhatOpens(run, worldMap, ID_WM_PALETTE_EVENT, kEvents, worldEvents));
        EXPECT_TRUE(opensAt(run, worldMap, ID_WM_PALETTE_CHIP, kChips, worldChips)) << "back from the events";
        EXPECT_TRUE(opensAt(run, worldMap, ID_WM_PALETTE_EVENT, kEvents, worldEvents)) << "back from the chips";
        ASSERT_TRUE(moveWhatOpens(run, worldMap, 0, kEvents, worldEventsBeforeClose));
        SaveMonitorsShot("monitors_palette_switch");
        ASSERT_NO_FATAL_FAILURE(close(run));
    }
    EditorRun run;
    HWND main, chips;
    ASSERT_TRUE(NewStageWithChips(run, false, &main, &chips));
    EXPECT_TRUE(opensAt(run, main, ID_PALETTE_EVENT, kEvents, eventsBeforeClose)) << "after a new start";
    HWND worldMap = open(run, main, ID_WORLDMAP, kWorldMap);
    ASSERT_TRUE(worldMap != nullptr);
    EXPECT_TRUE(opensAt(run, worldMap, 0, kChips, worldChips)) << "after a new start";
    EXPECT_TRUE(opensAt(run, worldMap, ID_WM_PALETTE_EVENT, kEvents, worldEventsBeforeClose)) << "after a new start";
    close(run);
}

}  // namespace t_editor_monitors_monitors_w32_test
