// The real editor asking whether to save, and the author's hand meanwhile on
// every other window: the palettes, the toolbars, the keys. A question holds
// the whole editor until it is answered, and its answers still work.
#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "editor/resources/EventIds.h"
#include "editor/resources/FrameworkIds.h"
#include "editor/resources/MainIds.h"
#include "editor/resources/StageIds.h"
#include "editor/resources/WorldMapIds.h"
#include "tests/editor/EditorProgram.h"
#include "tests/editor/KeyInput.h"
#include "tests/editor/WindowShot.h"
#include "tests/model/WorkFolder.h"

namespace t_editor_editor_holds_w32_test {

namespace fs = std::filesystem;

// The palettes' controls share their ids: the list, the edit button and the
// count button of the event, enemy and world-event palettes.
static_assert(IDC_EVENT_LIST == IDC_WEVENT_LIST && IDC_EVENT_EDIT == IDC_ENEMY_EDIT &&
                  IDC_EVENT_EDIT == IDC_WEVENT_EDIT && IDC_EVENT_COUNT == IDC_ENEMY_COUNT &&
                  IDC_EVENT_COUNT == IDC_WEVENT_COUNT,
              "palette ids");

const char kSaveCaption[] = "保存確認";

// A fresh editor on a new stage, with the map-chip palette that comes with
// it: its main window, or null.
HWND StartEditing(EditorRun& run)
{
    const HWND main = StartOnNewStage(run, Q2_DIST_DIR);
    if (!main || !run.WaitForWindow("#32770", "マップチップパレット")) return nullptr;
    return main;
}

// The palette its editor opens on the command given, its count set to 3
// through its own prompt, with its first row chosen, so that its edit
// button has a row to edit; null when it did not come.
HWND OpenChangedPalette(EditorRun& run, HWND editor, unsigned short open, const char* caption, int list)
{
    PostMessageA(editor, WM_COMMAND, open, 0);
    const HWND palette = run.WaitForWindow("#32770", caption);
    if (!palette) return nullptr;
    PostMessageA(palette, WM_COMMAND, MAKEWPARAM(IDC_EVENT_COUNT, BN_CLICKED),
                 (LPARAM)GetDlgItem(palette, IDC_EVENT_COUNT));
    const HWND prompt = run.WaitForWindow("#32770", "データ数");
    if (!prompt) return nullptr;
    SetDlgItemTextA(prompt, IDC_INPUT_EDIT, "3");
    PostMessageA(prompt, WM_COMMAND, MAKEWPARAM(IDC_OK, BN_CLICKED), (LPARAM)GetDlgItem(prompt, IDC_OK));
    const HWND rows = GetDlgItem(palette, list);
    // Three rows and the empty one after them.
    if (!WaitUntil([&] { return !IsWindow(prompt) && SendMessageA(rows, LB_GETCOUNT, 0, 0) == 4; })) return nullptr;
    SendMessageA(rows, LB_SETCURSEL, 0, 0);
    SendMessageA(palette, WM_COMMAND, MAKEWPARAM(list, LBN_SELCHANGE), (LPARAM)rows);
    return palette;
}

// Every file of the folder with the time it was last written.
std::map<std::string, fs::file_time_type> Written(const char* folder)
{
    std::map<std::string, fs::file_time_type> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files[entry.path().string()] = entry.last_write_time();
    return files;
}

// A message box's text: its static control has the id 0xFFFF.
std::string QuestionText(HWND box)
{
    char text[512] = "";
    GetDlgItemTextA(box, 0xFFFF, text, sizeof(text));
    return text;
}

void ClickAt(POINT at)
{
    QueueMouse({{at, MOUSEEVENTF_LEFTDOWN}, {at, MOUSEEVENTF_LEFTUP}});
    Sleep(800);
}

POINT CentreOf(HWND window)
{
    RECT rc = {};
    GetWindowRect(window, &rc);
    return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

// What the author does with the mouse and keys while the question waits,
// and what none of it may do.
struct UnderTheQuestion {
    HWND palette;
    int list;
    HWND toolbar;
    std::vector<int> buttons;  // of the editor's toolbar
    // Captions of windows that must not come: the palette's editor, the
    // other palettes, the new stage's question, the test play's error.
    std::vector<const char*> unopened;
};

// Clicks the palette's edit button, the toolbar's buttons and the palette's
// list, and types F5 and space, each by real input: the question waits on
// through all but the space, which answers its focused button, Cancel.
void ActUnder(EditorRun& run, HWND box, const UnderTheQuestion& u)
{
    auto nothingActed = [&](const std::string& what) {
        SCOPED_TRACE(what);
        EXPECT_TRUE(IsWindow(box) && IsWindowVisible(box));
        EXPECT_TRUE(IsWindow(u.palette) && IsWindowVisible(u.palette));
        for (const char* caption : u.unopened) EXPECT_TRUE(run.FindWindowNow("#32770", caption) == nullptr) << caption;
    };
    // Before any click: moving the focus activates the box, which would take
    // the keys back from a palette that a click had made active.
    SendMessageA(box, WM_NEXTDLGCTL, (WPARAM)GetDlgItem(box, IDCANCEL), TRUE);
    ClickAt(CentreOf(GetDlgItem(u.palette, IDC_EVENT_EDIT)));
    nothingActed("the palette's edit button");
    for (int button : u.buttons) {
        ClickToolButton(u.toolbar, button);
        nothingActed("toolbar button " + std::to_string(button));
    }
    RECT rows = {};
    GetWindowRect(GetDlgItem(u.palette, u.list), &rows);
    ClickAt({rows.left + 20, rows.top + 6});
    nothingActed("the palette's list");
    TypeKeys({VK_F5}, false);
    Sleep(800);
    nothingActed("F5");
    TypeKeys({VK_SPACE}, false);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box); }, 5000)) << "space did not answer the question";
    Sleep(800);
    EXPECT_TRUE(IsWindow(u.palette) && IsWindowVisible(u.palette));
    for (const char* caption : u.unopened) EXPECT_TRUE(run.FindWindowNow("#32770", caption) == nullptr) << caption;
}

// While the stage editor asks whether to save on its close, neither its
// palette nor its toolbar nor the keys act under the question; Cancel keeps
// the editor with its change, asked about again at the next close, whose No
// ends the program.
TEST(EditorHolds, TheStageEditorsPalettesWaitForItsSaveQuestion)
{
    const struct {
        const char* caption;
        unsigned short open;
        int list;
        const char* question;
        std::vector<int> buttons;
        std::vector<const char*> unopened;
    } cases[] = {
        {"イベントパレット", ID_PALETTE_EVENT, IDC_EVENT_LIST, "イベントパレットが変更された可能性があります。\n保存しますか？",
         {ID_PALETTE_CHIP_BUTTON, ID_PALETTE_ENEMY_BUTTON, ID_STAGE_NEW},
         {"イベント", "敵パレット", "マップチップパレット", "新規作成の確認", "エラー"}},
        {"敵パレット", ID_PALETTE_ENEMY, IDC_ENEMY_LIST, "ステージが変更された可能性があります。\n保存しますか？",
         {ID_PALETTE_CHIP_BUTTON, ID_PALETTE_EVENT_BUTTON, ID_STAGE_NEW},
         {"敵", "イベントパレット", "マップチップパレット", "新規作成の確認", "エラー"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        ScopedWorkFolder folder(std::string("editor_holds_") + std::to_string(c.open));
        EditorRun run;
        const HWND main = StartEditing(run);
        ASSERT_TRUE(main != nullptr);
        const HWND palette = OpenChangedPalette(run, main, c.open, c.caption, c.list);
        ASSERT_TRUE(palette != nullptr);
        const auto written = Written("data");

        PostMessageA(main, WM_CLOSE, 0, 0);
        const HWND box = run.WaitForWindow("#32770", kSaveCaption);
        ASSERT_TRUE(box != nullptr);
        EXPECT_EQ(c.question, QuestionText(box));
        Sleep(300);
        SaveMonitorsShot(c.open == ID_PALETTE_EVENT ? "holds_event_palette" : "holds_enemy_palette");
        ActUnder(run, box, {palette, c.list, GetDlgItem(main, IDC_MAIN_TOOLBAR), c.buttons, c.unopened});
        EXPECT_TRUE(run.Running());
        EXPECT_TRUE(IsWindowVisible(main));
        EXPECT_TRUE(written == Written("data"));

        PostMessageA(main, WM_CLOSE, 0, 0);
        ASSERT_TRUE(run.Answer(kSaveCaption, c.question, IDNO));
        EXPECT_EQ(0, run.WaitForExit());
    }
}

// While the world-map editor asks whether to save on its close, its
// world-event palette and its toolbar take no input; Cancel keeps the world
// map with its change, also when the editor's close asked it, and No at the
// next close gives the stage editor back.
TEST(EditorHolds, TheWorldEventPaletteWaitsForTheWorldMapsSaveQuestion)
{
    const char kQuestion[] = "ワールドマップが変更された可能性があります。\n保存しますか？";
    ScopedWorkFolder folder("editor_holds_world");
    EditorRun run;
    const HWND main = StartEditing(run);
    ASSERT_TRUE(main != nullptr);
    PostMessageA(main, WM_COMMAND, ID_WORLDMAP, 0);
    const HWND world = run.WaitForWindow("#32770", "ワールドマップ");
    ASSERT_TRUE(world != nullptr);
    const HWND palette = OpenChangedPalette(run, world, ID_WM_PALETTE_EVENT, "イベントパレット", IDC_WEVENT_LIST);
    ASSERT_TRUE(palette != nullptr);

    PostMessageA(world, WM_CLOSE, 0, 0);
    const HWND box = run.WaitForWindow("#32770", kSaveCaption);
    ASSERT_TRUE(box != nullptr);
    EXPECT_EQ(kQuestion, QuestionText(box));
    ActUnder(run, box,
             {palette, IDC_WEVENT_LIST, GetDlgItem(world, IDC_WORLDMAP_TOOLBAR),
              {ID_WM_PALETTE_CHIP_BUTTON, ID_WM_PALETTE_EVENT_BUTTON},
              {"イベント", "マップチップパレット", "ワールドマップの設定", "エラー"}});
    EXPECT_TRUE(IsWindow(world) && IsWindowVisible(world));

    const HWND frame = run.WaitForWindow("Halvatorn2_Editor", "Halvatorn2");
    ASSERT_TRUE(frame != nullptr);
    PostMessageA(frame, WM_CLOSE, 0, 0);
    ASSERT_TRUE(run.Answer("終了確認", "終了しますか？", IDYES));
    ASSERT_TRUE(run.Answer(kSaveCaption, kQuestion, IDCANCEL));
    Sleep(800);
    EXPECT_TRUE(run.Running());
    EXPECT_TRUE(IsWindow(world) && IsWindowVisible(world));

    PostMessageA(world, WM_CLOSE, 0, 0);
    ASSERT_TRUE(run.Answer(kSaveCaption, kQuestion, IDNO));
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(world); }));
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(main) && IsWindowEnabled(main); }));
    EXPECT_TRUE(run.Running());
}

// The frame's close (the taskbar's, or Esc) asks whether to quit and then
// whether to save the changed stage; Cancel keeps the editor with its
// change. A second close while the first one asks is the same close; one
// that came under another question is taken up after it.
TEST(EditorHolds, TheFramesCloseAsksWhetherToSaveTheStage)
{
    const char kQuestion[] = "ステージが変更された可能性があります。\n保存しますか？";
    ScopedWorkFolder folder("editor_holds_frame");
    EditorRun run;
    const HWND main = StartEditing(run);
    ASSERT_TRUE(main != nullptr);
    ASSERT_TRUE(OpenChangedPalette(run, main, ID_PALETTE_ENEMY, "敵パレット", IDC_ENEMY_LIST) != nullptr);
    const HWND frame = run.WaitForWindow("Halvatorn2_Editor", "Halvatorn2");
    ASSERT_TRUE(frame != nullptr);

    PostMessageA(frame, WM_CLOSE, 0, 0);
    ASSERT_TRUE(run.Answer("終了確認", "終了しますか？", IDYES));
    const HWND box = run.WaitForWindow("#32770", kSaveCaption);
    ASSERT_TRUE(box != nullptr);
    EXPECT_EQ(kQuestion, QuestionText(box));
    PostMessageA(frame, WM_CLOSE, 0, 0);
    Sleep(800);
    EXPECT_TRUE(run.FindWindowNow("#32770", "終了確認") == nullptr);
    ASSERT_TRUE(run.Answer(kSaveCaption, kQuestion, IDCANCEL));
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box); }));
    Sleep(800);
    EXPECT_TRUE(run.Running());
    EXPECT_TRUE(IsWindowVisible(main));

    PostMessageA(main, WM_CLOSE, 0, 0);
    ASSERT_TRUE(run.WaitForWindow("#32770", kSaveCaption) != nullptr);
    PostMessageA(frame, WM_CLOSE, 0, 0);
    Sleep(300);
    ASSERT_TRUE(run.Answer(kSaveCaption, kQuestion, IDCANCEL));
    ASSERT_TRUE(run.Answer("終了確認", "終了しますか？", IDNO));
    Sleep(800);
    EXPECT_TRUE(run.Running());

    PostMessageA(frame, WM_CLOSE, 0, 0);
    ASSERT_TRUE(run.Answer("終了確認", "終了しますか？", IDYES));
    ASSERT_TRUE(run.Answer(kSaveCaption, kQuestion, IDNO));
    EXPECT_EQ(0, run.WaitForExit());
}

}  // namespace t_editor_editor_holds_w32_test
