// The real editor asking whether to save, and the author's hand meanwhile on
// every other window: the palettes, the toolbars, the keys. A question holds
// the whole editor until it is answered, and its answers still work.
#include <gtest/gtest.h>

#include <windows.h>
#include <prsht.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/Hook.h"
#include "editor/resources/DatabaseClassIds.h"
#include "editor/resources/DatabaseIds.h"
#include "editor/resources/DatabaseMediaIds.h"
#include "editor/resources/EventIds.h"
#include "editor/resources/FrameworkIds.h"
#include "editor/resources/MainIds.h"
#include "editor/resources/StageIds.h"
#include "editor/resources/WorldMapIds.h"
#include "model/ProjectPaths.h"
#include "tests/TestFiles.h"
#include "tests/common/FileDialogTyping.h"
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
// it: its main window, or null; its frame into *frame when asked for.
HWND StartEditing(EditorRun& run, HWND* frame = nullptr)
{
    const HWND main = StartOnNewStage(run, Q2_DIST_DIR);
    if (!main || !run.WaitForWindow("#32770", "マップチップパレット")) return nullptr;
    if (frame && !(*frame = run.WaitForWindow("Halvatorn2_Editor", "Halvatorn2"))) return nullptr;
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

// The caption of the palette a palette button of either editor's toolbar
// brings up.
const char* PaletteOf(int button)
{
    switch (button) {
    case ID_PALETTE_CHIP_BUTTON:
    case ID_WM_PALETTE_CHIP_BUTTON:
        return "マップチップパレット";
    case ID_PALETTE_ENEMY_BUTTON:
        return "敵パレット";
    default:
        return "イベントパレット";
    }
}

// What the author does with the mouse and keys while the question waits:
// the palette, its editor's toolbar and the keys.
struct UnderTheQuestion {
    HWND palette;
    int list;
    const char* rowEditor;  // the caption of the palette's row editor
    HWND toolbar;
    std::vector<int> buttons;  // of the editor's toolbar: new stage first, the palettes last
    bool f5;                   // F5 starts a test play in this editor
    // Captions of windows that must not come: the palette's editor, the
    // other palettes, the new stage's question, the test play's error.
    std::vector<const char*> unopened;
    // Caption of the palette one space brings up after the last button's.
    const char* afterSpace;
};

// One thing the author does, what shows that it acted, and what takes its
// result away again.
struct Act {
    std::string what;
    std::function<void()> act;
    std::function<bool()> acted;
    std::function<void()> undo;
};

// The same clicks and keys under the question and after it: the palette's
// second row, its edit button, F5 (where it means something), and the
// toolbar's buttons. Each acts only once the question is answered.
std::vector<Act> ActsOf(EditorRun& run, const UnderTheQuestion& u)
{
    std::vector<Act> acts;
    const HWND rows = GetDlgItem(u.palette, u.list);
    acts.push_back({"the palette's second row",
                    [rows] {
                        RECT rc = {};
                        GetWindowRect(rows, &rc);
                        const int height = (int)SendMessageA(rows, LB_GETITEMHEIGHT, 0, 0);
                        ClickAt({rc.left + 20, rc.top + height + height / 2});
                    },
                    [rows] { return SendMessageA(rows, LB_GETCURSEL, 0, 0) == 1; }, [] {}});
    acts.push_back({"the palette's edit button", [u] { ClickAt(CentreOf(GetDlgItem(u.palette, IDC_EVENT_EDIT))); },
                    [&run, u] { return run.FindWindowNow("#32770", u.rowEditor) != nullptr; },
                    [&run, u] {
                        const HWND editor = run.FindWindowNow("#32770", u.rowEditor);
                        PostMessageA(editor, WM_CLOSE, 0, 0);
                        EXPECT_TRUE(WaitUntil([&] { return !IsWindow(editor); }, 10000));
                    }});
    if (u.f5)
        acts.push_back({"F5",
                        [] {
                            TypeKeys({VK_F5}, false);
                            Sleep(800);
                        },
                        [&run] { return run.FindWindowNow("#32770", "エラー") != nullptr; },
                        [&run] { EXPECT_TRUE(run.Answer("エラー", "ゲームプログラムが見つかりません！", IDOK)); }});
    for (int button : u.buttons) {
        const std::string what = "toolbar button " + std::to_string(button);
        if (button == ID_STAGE_NEW) {
            acts.push_back({what, [u, button] { ClickToolButton(u.toolbar, button); },
                            [&run] { return run.FindWindowNow("#32770", "新規作成の確認") != nullptr; },
                            [&run] { EXPECT_TRUE(run.Answer("新規作成の確認", "新規作成しますか？", IDNO)); }});
            continue;
        }
        // A palette other than the one under the question.
        acts.push_back({what, [u, button] { ClickToolButton(u.toolbar, button); },
                        [&run, u, button] {
                            const HWND shown = run.FindWindowNow("#32770", PaletteOf(button));
                            return shown && shown != u.palette;
                        },
                        [] {}});
    }
    return acts;
}

// Clicks and keys under the question, each by real input: none acts, and
// the question waits on through all but the last key, a space, which
// answers its focused button, Cancel.
void ActUnder(EditorRun& run, HWND box, const UnderTheQuestion& u)
{
    auto nothingActed = [&](const std::string& what) {
        SCOPED_TRACE(what);
        EXPECT_TRUE(IsWindow(u.palette) && IsWindowVisible(u.palette));
        for (const char* caption : u.unopened) EXPECT_TRUE(run.FindWindowNow("#32770", caption) == nullptr) << caption;
    };
    // Before any click: moving the focus activates the box, which would take
    // the keys back from a palette that a click had made active.
    SendMessageA(box, WM_NEXTDLGCTL, (WPARAM)GetDlgItem(box, IDCANCEL), TRUE);
    for (const Act& act : ActsOf(run, u)) {
        act.act();
        nothingActed(act.what);
        EXPECT_TRUE(IsWindow(box) && IsWindowVisible(box)) << act.what;
        EXPECT_FALSE(act.acted()) << act.what;
    }
    TypeKeys({VK_SPACE}, false);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box); }, 5000)) << "space did not answer the question";
    Sleep(800);
    nothingActed("space");
}

// The same clicks and keys once the question is answered: each acts, and
// one more space switches the palette once.
void ActAfter(EditorRun& run, const UnderTheQuestion& u)
{
    for (const Act& act : ActsOf(run, u)) {
        act.act();
        EXPECT_TRUE(WaitUntil(act.acted, 10000)) << act.what << " did not act after the question";
        act.undo();
    }
    TypeKeys({VK_SPACE}, false);
    EXPECT_TRUE(run.WaitForWindow("#32770", u.afterSpace) != nullptr) << "space after the question";
}

// While the stage editor asks whether to save on its close, neither its
// palette nor its toolbar nor the keys act under the question; Cancel keeps
// the editor with its change, where they act again, and the question comes
// again at the next close, whose No ends the program.
TEST(EditorHolds, TheStageEditorsPalettesWaitForItsSaveQuestion)
{
    const struct {
        const char* caption;
        unsigned short open;
        int list;
        const char* rowEditor;
        const char* question;
        std::vector<int> buttons;
        std::vector<const char*> unopened;
        const char* afterSpace;
    } cases[] = {
        {"イベントパレット", ID_PALETTE_EVENT, IDC_EVENT_LIST, "イベント",
         "イベントパレットが変更された可能性があります。\n保存しますか？",
         {ID_STAGE_NEW, ID_PALETTE_CHIP_BUTTON, ID_PALETTE_ENEMY_BUTTON},
         {"イベント", "敵パレット", "マップチップパレット", "新規作成の確認", "エラー"}, "イベントパレット"},
        {"敵パレット", ID_PALETTE_ENEMY, IDC_ENEMY_LIST, "敵", "ステージが変更された可能性があります。\n保存しますか？",
         {ID_STAGE_NEW, ID_PALETTE_CHIP_BUTTON, ID_PALETTE_EVENT_BUTTON},
         {"敵", "イベントパレット", "マップチップパレット", "新規作成の確認", "エラー"}, "マップチップパレット"},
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
        const UnderTheQuestion u = {palette, c.list, c.rowEditor, GetDlgItem(main, IDC_MAIN_TOOLBAR), c.buttons,
                                    true, c.unopened, c.afterSpace};
        ActUnder(run, box, u);
        EXPECT_TRUE(run.Running());
        EXPECT_TRUE(IsWindowVisible(main));
        EXPECT_TRUE(written == Written("data"));
        ActAfter(run, u);

        PostMessageA(main, WM_CLOSE, 0, 0);
        ASSERT_TRUE(run.Answer(kSaveCaption, c.question, IDNO));
        EXPECT_EQ(0, run.WaitForExit());
    }
}

// The event palette is no part of the stage: its change stays marked when
// the stage is closed or a new one is made, and the main window's close
// then asks about it. Yes writes the palette's file; No leaves it as it was.
TEST(EditorHolds, AnEventPaletteChangeOutlivesTheStage)
{
    const char kQuestion[] = "イベントパレットが変更された可能性があります。\n保存しますか？";
    const struct {
        const char* what;
        unsigned short command;
        int answer;
    } cases[] = {
        {"the stage closed, yes", ID_STAGE_CLOSE, IDYES},
        {"a new stage, no", ID_STAGE_NEW, IDNO},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedWorkFolder folder(std::string("editor_holds_palette_") + std::to_string(&c - cases));
        EditorRun run;
        const HWND main = StartEditing(run);
        ASSERT_TRUE(main != nullptr);
        ASSERT_TRUE(OpenChangedPalette(run, main, ID_PALETTE_EVENT, "イベントパレット", IDC_EVENT_LIST) != nullptr);
        const std::vector<uint8_t> before = ReadAllBytes(EVENT_PLT_FILE_PATH);
        PostMessageA(main, WM_CLOSE, 0, 0);
        ASSERT_TRUE(run.Answer(kSaveCaption, kQuestion, IDCANCEL));

        PostMessageA(main, WM_COMMAND, c.command, 0);
        if (c.command == ID_STAGE_NEW) {
            ASSERT_TRUE(run.Answer("新規作成の確認", "新規作成しますか？", IDYES));
        }
        const HWND rebuilt = run.WaitForWindow("#32770", "Halvatorn2", main);
        ASSERT_TRUE(rebuilt != nullptr);
        EXPECT_TRUE(WaitUntil([&] { return !IsWindow(main); }, 5000));
        PostMessageA(rebuilt, WM_CLOSE, 0, 0);
        ASSERT_TRUE(run.Answer(kSaveCaption, kQuestion, c.answer));
        EXPECT_EQ(0, run.WaitForExit());
        if (c.answer == IDYES) {
            EXPECT_NE(before, ReadAllBytes(EVENT_PLT_FILE_PATH));
        } else {
            EXPECT_EQ(before, ReadAllBytes(EVENT_PLT_FILE_PATH));
        }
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
    // F5 means nothing in the world-map editor.
    const UnderTheQuestion u = {palette,
                                IDC_WEVENT_LIST,
                                "イベント",
                                GetDlgItem(world, IDC_WORLDMAP_TOOLBAR),
                                {ID_WM_PALETTE_CHIP_BUTTON, ID_WM_PALETTE_EVENT_BUTTON},
                                false,
                                {"イベント", "マップチップパレット"},
                                "マップチップパレット"};
    ActUnder(run, box, u);
    EXPECT_TRUE(IsWindow(world) && IsWindowVisible(world));
    ActAfter(run, u);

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
    HWND frame = nullptr;
    const HWND main = StartEditing(run, &frame);
    ASSERT_TRUE(main != nullptr);
    ASSERT_TRUE(OpenChangedPalette(run, main, ID_PALETTE_ENEMY, "敵パレット", IDC_ENEMY_LIST) != nullptr);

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

// The shown top-level windows of the editor that take input now.
struct LiveWalk {
    DWORD pid;
    std::vector<HWND> live;
};

BOOL CALLBACK AddIfLive(HWND window, LPARAM param)
{
    LiveWalk* walk = (LiveWalk*)param;
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    if (pid == walk->pid && IsWindowVisible(window) && IsWindowEnabled(window)) walk->live.push_back(window);
    return TRUE;
}

std::vector<HWND> LiveWindows(const EditorRun& run)
{
    LiveWalk walk = {run.m_Info.dwProcessId, {}};
    EnumWindows(AddIfLive, (LPARAM)&walk);
    return walk.live;
}

// A close that comes while a stage command's question holds the frame is
// taken up after it, and asks whether to quit; the new stage that the
// command then opens asks for the main window to be made anew, which waits
// for that question too: nothing but the question takes input under it. The
// answer No gives the new main window, active.
TEST(EditorHolds, ARebuildAskedForUnderAQuestionWaitsForItsAnswer)
{
    ScopedWorkFolder folder("editor_holds_rebuild");
    EditorRun run;
    HWND frame = nullptr;
    const HWND main = StartEditing(run, &frame);
    ASSERT_TRUE(main != nullptr);

    PostMessageA(main, WM_COMMAND, ID_STAGE_NEW, 0);
    const HWND ask = run.WaitForWindow("#32770", "新規作成の確認");
    ASSERT_TRUE(ask != nullptr);
    PostMessageA(frame, WM_CLOSE, 0, 0);
    Sleep(500);
    EXPECT_TRUE(run.FindWindowNow("#32770", "終了確認") == nullptr) << "the close did not wait";
    PostMessageA(ask, WM_COMMAND, MAKEWPARAM(IDYES, BN_CLICKED), (LPARAM)GetDlgItem(ask, IDYES));
    const HWND quit = run.WaitForWindow("#32770", "終了確認");
    ASSERT_TRUE(quit != nullptr);
    Sleep(1500);
    SaveMonitorsShot("holds_rebuild_under_quit");
    EXPECT_EQ(std::vector<HWND>{quit}, LiveWindows(run)) << "a window came up live under the question";

    ASSERT_TRUE(run.Answer("終了確認", "終了しますか？", IDNO));
    const HWND rebuilt = run.WaitForWindow("#32770", "Halvatorn2", main);
    ASSERT_TRUE(rebuilt != nullptr);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(main); }, 5000));
    EXPECT_TRUE(run.WaitForWindow("#32770", "マップチップパレット") != nullptr);
    EXPECT_TRUE(WaitUntil([&] { return ActiveOf(rebuilt) == rebuilt; }, 5000)) << ActiveOf(rebuilt);
    EXPECT_TRUE(run.Running());
}

// The skill sheet, opened as its author opens it from the open database
// sheet: the button of its skill-group page; null when it did not come.
HWND OpenSkillSheet(EditorRun& run, HWND sheet)
{
    const int kSkillGroupTab = 4;
    SendMessageA(sheet, PSM_SETCURSEL, kSkillGroupTab, 0);
    const HWND groups = (HWND)SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0);
    PostMessageA(groups, WM_COMMAND, MAKEWPARAM(IDC_SKL_EDIT_SKILLS, BN_CLICKED),
                 (LPARAM)GetDlgItem(groups, IDC_SKL_EDIT_SKILLS));
    return run.WaitForWindow("#32770", "スキルの設定");
}

// The editor's close with the database sheet open and a change on it asks
// whether to save the database: Cancel keeps the editor and the sheet with
// the change; at the next close Yes saves it as OK does, No drops it as
// Cancel does, and either ends the editor. A change is a class renamed on
// the sheet's first page, or a skill renamed on the skill sheet and taken
// into the database sheet by the skill sheet's OK. A skill renamed on the
// skill sheet left open is taken in by Yes: a Yes whose save failed keeps
// it as Cancel does, and the next close asks again. The sheet's own OK or
// Apply whose save failed keeps it too: the sheet stays open with Apply
// enabled. What such a save took into memory stays marked when the sheet is
// then cancelled: the close asks about it with the sheet gone, also by the
// main window's own close, and a sheet opened again shows it with Apply
// enabled. With no change on the sheet, the close asks nothing more.
TEST(EditorHolds, TheEditorsCloseAsksWhetherToSaveTheDatabase)
{
    const char kQuestion[] = "データベースが変更された可能性があります。\n保存しますか？";
    enum Change { NONE, CLASS_NAME, SKILL_NAME, SKILL_NAME_OPEN };
    // How the change is kept before the last close: by the close's Cancel,
    // or by a save that failed (the file read-only): the close's Yes, the
    // sheet's OK or its Apply; or the sheet's OK that failed, then its
    // Cancel, and the sheet opened once more and cancelled again.
    enum Keep { CANCEL, YES_FAILED, OK_FAILED, APPLY_FAILED, OK_FAILED_CANCELLED, OK_FAILED_REOPENED };
    const struct {
        const char* what;
        Change change;
        Keep keep;
        int answer;
        const char* file;  // where the change is saved
        const char* name;  // the new name
    } cases[] = {
        {"no change", NONE, CANCEL, 0, "data\\database\\Class.dat", ""},
        {"a class renamed, yes", CLASS_NAME, CANCEL, IDYES, "data\\database\\Class.dat", "戦士X"},
        {"a class renamed, no", CLASS_NAME, CANCEL, IDNO, "data\\database\\Class.dat", "戦士X"},
        {"a skill renamed on the skill sheet, yes", SKILL_NAME, CANCEL, IDYES, "data\\database\\Skill.dat", "SkillX"},
        {"a skill renamed on the skill sheet, no", SKILL_NAME, CANCEL, IDNO, "data\\database\\Skill.dat", "SkillX"},
        {"a skill renamed on the open skill sheet, a yes that could not save, yes", SKILL_NAME_OPEN, YES_FAILED,
         IDYES, "data\\database\\Skill.dat", "SkillX"},
        {"a skill renamed on the skill sheet, the sheet's OK that could not save, yes", SKILL_NAME, OK_FAILED, IDYES,
         "data\\database\\Skill.dat", "SkillX"},
        {"a skill renamed on the skill sheet, the sheet's Apply that could not save, yes", SKILL_NAME, APPLY_FAILED,
         IDYES, "data\\database\\Skill.dat", "SkillX"},
        {"a class renamed, the sheet's OK that could not save, its Cancel, yes", CLASS_NAME, OK_FAILED_CANCELLED,
         IDYES, "data\\database\\Class.dat", "戦士X"},
        {"a class renamed, the sheet's OK that could not save, its Cancel, the sheet again, no", CLASS_NAME,
         OK_FAILED_REOPENED, IDNO, "data\\database\\Class.dat", "戦士X"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedWorkFolder folder(std::string("editor_holds_database_") + std::to_string(&c - cases));
        EditorRun run;
        HWND frame = nullptr;
        const HWND main = StartEditing(run, &frame);
        ASSERT_TRUE(main != nullptr);
        const std::vector<uint8_t> before = ReadAllBytes(c.file);
        PostMessageA(main, WM_COMMAND, ID_DATABASE, 0);
        const HWND sheet = run.WaitForWindow("#32770", "データベースの設定");
        ASSERT_TRUE(sheet != nullptr);
        const HWND page = (HWND)SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0);
        // A control of another program is read and written through its
        // messages; its window text is not its content.
        char text[64] = "";
        auto shown = [&] {
            GetDlgItemTextA(page, IDC_DB_NAME, text, sizeof(text));
            return std::string(text);
        };
        ASSERT_TRUE(WaitUntil([&] { return shown() == "戦士"; }, 5000)) << text;
        const HWND apply = GetDlgItem(sheet, IDC_SHEET_APPLY);
        EXPECT_FALSE(IsWindowEnabled(apply));
        switch (c.change) {
        case NONE:
            PostMessageA(frame, WM_CLOSE, 0, 0);
            ASSERT_TRUE(run.Answer("終了確認", "終了しますか？", IDYES));
            EXPECT_EQ(0, run.WaitForExit());
            EXPECT_EQ(before, ReadAllBytes(c.file));
            continue;
        case CLASS_NAME:
            SetDlgItemTextA(page, IDC_DB_NAME, c.name);
            break;
        case SKILL_NAME:
        case SKILL_NAME_OPEN: {
            const HWND skills = OpenSkillSheet(run, sheet);
            ASSERT_TRUE(skills != nullptr);
            SetDlgItemTextA((HWND)SendMessageA(skills, PSM_GETCURRENTPAGEHWND, 0, 0), IDC_DB_NAME, c.name);
            if (c.change == SKILL_NAME_OPEN) {
                const HWND skillApply = GetDlgItem(skills, IDC_SHEET_APPLY);
                ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(skillApply) != 0; }, 5000));
                break;
            }
            PostMessageA(skills, PSM_PRESSBUTTON, PSBTN_OK, 0);
            ASSERT_TRUE(WaitUntil([&] { return !IsWindow(skills); }, 5000));
            break;
        }
        }
        if (c.change != SKILL_NAME_OPEN) {
            ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(apply) != 0; }, 5000));
        }

        if (c.keep != CANCEL) {
            ASSERT_TRUE(SetFileAttributesA(c.file, FILE_ATTRIBUTE_READONLY));
        }
        const bool okFailed = c.keep == OK_FAILED || c.keep == OK_FAILED_CANCELLED || c.keep == OK_FAILED_REOPENED;
        if (okFailed || c.keep == APPLY_FAILED) {
            PostMessageA(sheet, PSM_PRESSBUTTON, okFailed ? PSBTN_OK : PSBTN_APPLYNOW, 0);
        } else {
            PostMessageA(frame, WM_CLOSE, 0, 0);
            ASSERT_TRUE(run.Answer("終了確認", "終了しますか？", IDYES));
            ASSERT_TRUE(run.Answer(kSaveCaption, kQuestion, c.keep == CANCEL ? IDCANCEL : IDYES));
        }
        if (c.keep != CANCEL) {
            ASSERT_TRUE(run.Answer("エラー", "の保存に失敗しました！", IDOK));
        }
        Sleep(800);
        EXPECT_TRUE(run.Running());
        EXPECT_TRUE(IsWindow(sheet) && IsWindowVisible(sheet));
        if (c.change == CLASS_NAME) {
            EXPECT_EQ(c.name, shown());
        }
        EXPECT_TRUE(IsWindowEnabled(apply));
        EXPECT_EQ(before, ReadAllBytes(c.file));
        SetFileAttributesA(c.file, FILE_ATTRIBUTE_NORMAL);
        if (c.keep == OK_FAILED_CANCELLED || c.keep == OK_FAILED_REOPENED) {
            PostMessageA(sheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
            ASSERT_TRUE(WaitUntil([&] { return !IsWindow(sheet); }, 5000));
        }
        if (c.keep == OK_FAILED_REOPENED) {
            PostMessageA(main, WM_COMMAND, ID_DATABASE, 0);
            const HWND again = run.WaitForWindow("#32770", "データベースの設定");
            ASSERT_TRUE(again != nullptr);
            const HWND first = (HWND)SendMessageA(again, PSM_GETCURRENTPAGEHWND, 0, 0);
            ASSERT_TRUE(WaitUntil([&] {
                GetDlgItemTextA(first, IDC_DB_NAME, text, sizeof(text));
                return std::string(text) == c.name;
            }, 5000)) << text;
            EXPECT_TRUE(IsWindowEnabled(GetDlgItem(again, IDC_SHEET_APPLY)));
            PostMessageA(again, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
            ASSERT_TRUE(WaitUntil([&] { return !IsWindow(again); }, 5000));
            // The main window's own close (Alt+F4 over it) asks no quit
            // question, and asks about the database all the same.
            PostMessageA(main, WM_CLOSE, 0, 0);
        } else {
            PostMessageA(frame, WM_CLOSE, 0, 0);
            ASSERT_TRUE(run.Answer("終了確認", "終了しますか？", IDYES));
        }
        if (c.keep == OK_FAILED_CANCELLED) {
            const HWND box = run.WaitForWindow("#32770", kSaveCaption);
            ASSERT_TRUE(box != nullptr);
            Sleep(300);
            SaveMonitorsShot("holds_database_after_failed_ok");
        }
        ASSERT_TRUE(run.Answer(kSaveCaption, kQuestion, c.answer));
        EXPECT_EQ(0, run.WaitForExit());
        const std::vector<uint8_t> after = ReadAllBytes(c.file);
        const std::string name = c.name;
        const std::vector<uint8_t> renamed(name.begin(), name.end());
        const bool saved = std::search(after.begin(), after.end(), renamed.begin(), renamed.end()) != after.end();
        EXPECT_EQ(c.answer == IDYES, saved);
        if (c.answer == IDNO) {
            EXPECT_EQ(before, after);
        }
    }
}

// A variable renamed (on the database sheet's page of party values, the
// sheet then cancelled: the rename holds without it) is written at the
// editor's close, while the author can still stay: with its file read-only
// the close shows the failure, then asks whether to quit without the names;
// No keeps the editor. The file writable again, the main window's close
// writes it and ends the editor.
TEST(EditorHolds, TheEditorsCloseWritesRenamedVariablesOrStays)
{
    const char kQuestion[] = "変数名を保存できませんでした。\n保存せずに終了しますか？";
    const char kName[] = "VarX";
    const int kPartyValuesTab = 7;
    ScopedWorkFolder folder("editor_holds_variables");
    EditorRun run;
    HWND frame = nullptr;
    const HWND main = StartEditing(run, &frame);
    ASSERT_TRUE(main != nullptr);
    PostMessageA(main, WM_COMMAND, ID_DATABASE, 0);
    const HWND sheet = run.WaitForWindow("#32770", "データベースの設定");
    ASSERT_TRUE(sheet != nullptr);
    SendMessageA(sheet, PSM_SETCURSEL, kPartyValuesTab, 0);
    const HWND page = (HWND)SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0);
    ASSERT_TRUE(page != nullptr);
    SendDlgItemMessageA(page, IDC_PTVAL_GVAL, CB_SETCURSEL, 1, 0);
    PostMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_PTVAL_RENAME, BN_CLICKED),
                 (LPARAM)GetDlgItem(page, IDC_PTVAL_RENAME));
    const HWND prompt = run.WaitForWindow("#32770", "変数名の入力");
    ASSERT_TRUE(prompt != nullptr);
    SetDlgItemTextA(prompt, IDC_INPUT_EDIT, kName);
    PostMessageA(prompt, WM_COMMAND, MAKEWPARAM(IDC_OK, BN_CLICKED), (LPARAM)GetDlgItem(prompt, IDC_OK));
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(prompt); }, 5000));
    PostMessageA(sheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(sheet); }, 5000));
    const std::vector<uint8_t> before = ReadAllBytes(GVALINFO_FILE_PATH);
    ASSERT_TRUE(SetFileAttributesA(GVALINFO_FILE_PATH, FILE_ATTRIBUTE_READONLY));

    PostMessageA(frame, WM_CLOSE, 0, 0);
    ASSERT_TRUE(run.Answer("終了確認", "終了しますか？", IDYES));
    ASSERT_TRUE(run.Answer("エラー", "GValInfo.dat の保存に失敗しました！", IDOK));
    const HWND box = run.WaitForWindow("#32770", kSaveCaption);
    ASSERT_TRUE(box != nullptr);
    EXPECT_EQ(kQuestion, QuestionText(box));
    Sleep(300);
    SaveMonitorsShot("holds_variables_unsaved");
    ASSERT_TRUE(run.Answer(kSaveCaption, kQuestion, IDNO));
    Sleep(800);
    EXPECT_TRUE(run.Running());
    EXPECT_TRUE(IsWindowVisible(main));
    EXPECT_EQ(before, ReadAllBytes(GVALINFO_FILE_PATH));

    ASSERT_TRUE(SetFileAttributesA(GVALINFO_FILE_PATH, FILE_ATTRIBUTE_NORMAL));
    PostMessageA(main, WM_CLOSE, 0, 0);
    EXPECT_EQ(0, run.WaitForExit());
    const std::vector<uint8_t> after = ReadAllBytes(GVALINFO_FILE_PATH);
    const std::string name = kName;
    EXPECT_TRUE(std::search(after.begin(), after.end(), name.begin(), name.end()) != after.end());
}

// A row's text in a palette's list, of letters and digits alone. Asked for
// in wide characters: Wine hands the narrow text of another process's list
// box back cut short.
std::string RowText(HWND palette, int list, int row)
{
    wchar_t text[256] = L"";
    SendMessageW(GetDlgItem(palette, list), LB_GETTEXT, (WPARAM)row, (LPARAM)text);
    std::string narrow;
    for (const wchar_t* c = text; *c; ++c) narrow += *c < 0x80 ? (char)*c : '?';
    return narrow;
}

// A test play that ends while the editor waits for an answer: its end
// notices bring the main window back only once the wait is over. Under the
// wait neither F5 nor space, typed or posted by a palette, reaches the main
// window; after it the main window is active, one space switches the
// palette once, and F5 starts a test play.
TEST(EditorHolds, TheEndOfATestPlayWaitsForTheAnswer)
{
    enum Wait { PROMPT, EVENT_EDITOR, SAVE_QUESTION, QUIT_QUESTION };
    const struct {
        Wait wait;
        const char* name;
    } cases[] = {
        {PROMPT, "the event palette's count"},
        {EVENT_EDITOR, "the event editor"},
        {SAVE_QUESTION, "the stage's save question"},
        {QUIT_QUESTION, "the quit question"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedWorkFolder folder(std::string("editor_holds_test_play_") + std::to_string((int)c.wait));
        EditorRun run;
        HWND frame = nullptr;
        const HWND main = StartEditing(run, &frame);
        ASSERT_TRUE(main != nullptr);
        fs::copy(std::string(Q2_DIST_DIR) + "/Quorvel2_Game.exe", "Quorvel2_Game.exe");
        ASSERT_TRUE(SaveStageAs(main, "Mine"));
        PostMessageA(main, WM_COMMAND, ID_PALETTE_EVENT, 0);
        const HWND palette = run.WaitForWindow("#32770", "イベントパレット");
        ASSERT_TRUE(palette != nullptr);

        StartedGame game;
        PostMessageA(main, WM_COMMAND, ID_TESTPLAY, 0);
        ASSERT_TRUE(FindGameByWindow(&game));
        // The author clicks back into the editor while the game runs (the
        // game may take the front once more as it comes up).
        ASSERT_TRUE(WaitUntil([&] {
            if (ActiveOf(main) == main) return true;
            SetForegroundWindow(main);
            return false;
        }, 30000));
        HWND wait = nullptr;
        switch (c.wait) {
        case PROMPT:
            PostMessageA(palette, WM_COMMAND, MAKEWPARAM(IDC_EVENT_COUNT, BN_CLICKED),
                         (LPARAM)GetDlgItem(palette, IDC_EVENT_COUNT));
            wait = run.WaitForWindow("#32770", "データ数");
            break;
        case EVENT_EDITOR: {
            const HWND rows = GetDlgItem(palette, IDC_EVENT_LIST);
            SendMessageA(rows, LB_SETCURSEL, 0, 0);
            SendMessageA(palette, WM_COMMAND, MAKEWPARAM(IDC_EVENT_LIST, LBN_SELCHANGE), (LPARAM)rows);
            PostMessageA(palette, WM_COMMAND, MAKEWPARAM(IDC_EVENT_EDIT, BN_CLICKED),
                         (LPARAM)GetDlgItem(palette, IDC_EVENT_EDIT));
            wait = run.WaitForWindow("#32770", "イベント");
            ASSERT_TRUE(wait != nullptr);
            SendMessageA(wait, WM_NEXTDLGCTL, (WPARAM)GetDlgItem(wait, IDC_ESET_NAME), TRUE);
            SetForegroundWindow(wait);
            Sleep(300);
            TypeKeys({'A', 'B', VK_SPACE, 'C', 'D'}, false);
            ASSERT_TRUE(WaitUntil([&] {
                char name[64] = "";
                GetDlgItemTextA(wait, IDC_ESET_NAME, name, sizeof(name));
                return std::string(name) == "ab cd";
            }, 5000));
            break;
        }
        case SAVE_QUESTION:
            // A change the stage's close asks about.
            PostMessageA(main, WM_COMMAND, ID_CLEAR_EVENTS, 0);
            ASSERT_TRUE(run.Answer("データクリアの確認", "全てのイベントをクリアしますか？", IDYES));
            Sleep(300);
            PostMessageA(main, WM_COMMAND, ID_STAGE_CLOSE, 0);
            wait = run.WaitForWindow("#32770", kSaveCaption);
            // Space answers Cancel, which keeps the stage.
            if (wait) SendMessageA(wait, WM_NEXTDLGCTL, (WPARAM)GetDlgItem(wait, IDCANCEL), TRUE);
            break;
        case QUIT_QUESTION:
            PostMessageA(frame, WM_CLOSE, 0, 0);
            wait = run.WaitForWindow("#32770", "終了確認");
            // Space answers No, which keeps the editor.
            if (wait) SendMessageA(wait, WM_NEXTDLGCTL, (WPARAM)GetDlgItem(wait, IDNO), TRUE);
            break;
        }
        ASSERT_TRUE(wait != nullptr);
        // Closed as its author closes it; in test play it asks nothing, and
        // its end notices have reached the editor once its process has ended.
        PostMessageA(game.window, WM_CLOSE, 0, 0);
        ASSERT_TRUE(game.WaitForEnd());
        SaveMonitorsShot(("holds_test_play_end_" + std::to_string((int)c.wait)).c_str());

        // Under the wait: the keys go where the wait is, or nowhere.
        EXPECT_NE(main, ActiveOf(main));
        TypeKeys({VK_F5}, false);
        PostMessageA(main, WM_HOOKKEY, VK_F5, 0);
        PostMessageA(main, WM_HOOKKEY, VK_SPACE, 0);
        Sleep(1500);
        EXPECT_TRUE(GameWindowNow() == nullptr) << "a test play started under the wait";
        EXPECT_TRUE(run.FindWindowNow("#32770", "エラー") == nullptr);
        EXPECT_TRUE(IsWindow(wait) && IsWindowVisible(wait));
        TypeKeys({VK_SPACE}, false);
        Sleep(800);
        EXPECT_TRUE(IsWindow(palette) && IsWindowVisible(palette)) << "the palette switched under the wait";
        EXPECT_TRUE(run.FindWindowNow("#32770", "マップチップパレット") == nullptr);

        // The answer.
        switch (c.wait) {
        case PROMPT:
            SetDlgItemTextA(wait, IDC_INPUT_EDIT, "3");
            PostMessageA(wait, WM_COMMAND, MAKEWPARAM(IDC_OK, BN_CLICKED), (LPARAM)GetDlgItem(wait, IDC_OK));
            break;
        case EVENT_EDITOR:
            // A click, which takes the name in as it leaves its field.
            ClickAt(CentreOf(GetDlgItem(wait, IDC_OK)));
            break;
        case SAVE_QUESTION:
        case QUIT_QUESTION:
            break;  // the space answered it
        }
        ASSERT_TRUE(WaitUntil([&] { return !IsWindow(wait); }, 5000));
        EXPECT_TRUE(run.Running());
        if (c.wait == EVENT_EDITOR) {
            EXPECT_TRUE(WaitUntil([&] { return RowText(palette, IDC_EVENT_LIST, 0) == "1 ab cd "; }, 5000))
                << RowText(palette, IDC_EVENT_LIST, 0);
        }
        if (c.wait == PROMPT) {
            EXPECT_EQ(4, (int)SendMessageA(GetDlgItem(palette, IDC_EVENT_LIST), LB_GETCOUNT, 0, 0));
        }

        // After it the main window is active and takes its keys: one space,
        // one switch, from the events to the map chips.
        ASSERT_TRUE(WaitUntil([&] { return ActiveOf(main) == main; }, 5000)) << ActiveOf(main);
        TypeKeys({VK_SPACE}, false);
        EXPECT_TRUE(run.WaitForWindow("#32770", "マップチップパレット") != nullptr);
        Sleep(800);
        EXPECT_FALSE(IsWindow(palette));
        EXPECT_TRUE(run.FindWindowNow("#32770", "敵パレット") == nullptr) << "one space switched twice";
        EXPECT_TRUE(GameWindowNow() == nullptr);

        // And F5 starts a test play again.
        TypeKeys({VK_F5}, false);
        StartedGame again;
        ASSERT_TRUE(FindGameByWindow(&again)) << "F5 after the wait";
        PostMessageA(again.window, WM_CLOSE, 0, 0);
        EXPECT_TRUE(again.WaitForEnd());
    }
}

// A plain window of another program, open beside the editor for as long as
// this lives.
struct OtherProgram {
    PROCESS_INFORMATION info = {};
    HWND window = nullptr;

    bool Start()
    {
        STARTUPINFOA startup = {};
        startup.cb = sizeof(startup);
        std::string command = "\"" Q2_OTHER_PROGRAM "\"";
        if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info))
            return false;
        // Started last, it comes to the front.
        return WaitUntil([&] {
            window = FindWindowA("Q2OtherProgram", nullptr);
            return window && IsWindowVisible(window) && GetForegroundWindow() == window;
        });
    }
    ~OtherProgram()
    {
        if (!info.hProcess) return;
        if (window) PostMessageA(window, WM_CLOSE, 0, 0);
        if (WaitForSingleObject(info.hProcess, 5000) != WAIT_OBJECT_0) TerminateProcess(info.hProcess, 9);
        CloseHandle(info.hProcess);
        CloseHandle(info.hThread);
    }
};

// Whether the window comes to the front; which window is there when it
// does not.
::testing::AssertionResult ComesToTheFront(HWND window)
{
    if (WaitUntil([&] { return GetForegroundWindow() == window; }, 5000)) return ::testing::AssertionSuccess();
    const HWND front = GetForegroundWindow();
    char className[64] = "", caption[256] = "";
    GetClassNameA(front, className, sizeof(className));
    GetWindowTextA(front, caption, sizeof(caption));
    DWORD pid = 0;
    GetWindowThreadProcessId(front, &pid);
    return ::testing::AssertionFailure() << "in front: " << front << " \"" << className << "\" \"" << caption
                                         << "\" of process " << pid;
}

// Every window that came in front while it lived, with its process: a
// thread of its own looks at the window in front every millisecond and
// waits for nothing else, so that a change of a few milliseconds is seen.
// (Wine tells an out-of-context hook of no change of the window in front.)
class FrontChanges {
public:
    // From the window in front now, however late its thread starts.
    FrontChanges() : m_hFirst(GetForegroundWindow())
    {
        InitializeSRWLock(&m_Lock);
        m_hThread = CreateThread(nullptr, 0, Run, this, 0, nullptr);
    }
    ~FrontChanges()
    {
        InterlockedExchange(&m_nStop, 1);
        WaitForSingleObject(m_hThread, 10000);
        CloseHandle(m_hThread);
    }
    FrontChanges(const FrontChanges&) = delete;
    FrontChanges& operator=(const FrontChanges&) = delete;

    // Whether only windows of that process came in front until the window
    // did; which did not, or that the window never came.
    ::testing::AssertionResult OnlyOfUntil(DWORD pid, HWND window)
    {
        std::vector<Change> seen;
        const bool came = WaitUntil([&] {
            seen = Changes();
            return std::any_of(seen.begin(), seen.end(), [&](const Change& c) { return c.window == window; });
        }, 20000);
        ::testing::AssertionResult result = ::testing::AssertionSuccess();
        bool others = false;
        for (const Change& c : seen) {
            if (c.window == window) break;
            if (c.pid == pid) continue;
            if (!others) result = ::testing::AssertionFailure() << "in front on the way in:";
            others = true;
            result << " " << c.window << " \"" << c.className << "\" of process " << c.pid << ";";
        }
        if (!came) {
            if (!others) result = ::testing::AssertionFailure();
            result << " the window " << window << " never came in front (" << seen.size() << " changes)";
        }
        return result;
    }

private:
    struct Change {
        HWND window;
        DWORD pid;
        std::string className;
    };

    std::vector<Change> Changes()
    {
        AcquireSRWLockExclusive(&m_Lock);
        std::vector<Change> copy = m_Changes;
        ReleaseSRWLockExclusive(&m_Lock);
        return copy;
    }
    static DWORD WINAPI Run(LPVOID param)
    {
        FrontChanges* self = static_cast<FrontChanges*>(param);
        HWND last = self->m_hFirst;
        while (!InterlockedCompareExchange(&self->m_nStop, 0, 0)) {
            const HWND front = GetForegroundWindow();
            if (front != last) {
                last = front;
                Change c = {front, 0, ""};
                GetWindowThreadProcessId(front, &c.pid);
                char className[64] = "";
                GetClassNameA(front, className, sizeof(className));
                c.className = className;
                AcquireSRWLockExclusive(&self->m_Lock);
                self->m_Changes.push_back(c);
                ReleaseSRWLockExclusive(&self->m_Lock);
            }
            Sleep(1);
        }
        return 0;
    }

    const HWND m_hFirst;
    SRWLOCK m_Lock;
    std::vector<Change> m_Changes;
    volatile LONG m_nStop = 0;
    HANDLE m_hThread = nullptr;
};

// With a window of another program open beside the editor, a window that
// takes the place of the author's (the database sheet, the world-map editor,
// its settings) comes in front with no other program's window in front on
// the way in, and the window the author worked in is in front again and
// takes the keys after each wait and takeover: the main window after the quit question's No (also when the
// close came while the other program was in front), the database sheet's
// Cancel (also with the map-chip palette shown, which the sheet's close
// places again) and the world-map editor's close, where a space switches
// its palette; the database sheet after the skill sheet's close; the
// world-map editor after its settings dialog's Cancel, where a space
// switches its palette and Alt+F4 asks whether to save it.
TEST(EditorHolds, AfterAWaitTheWindowWorkedInIsInFrontAndTakesItsKeys)
{
    ScopedWorkFolder folder("editor_holds_active");
    EditorRun run;
    HWND frame = nullptr;
    const HWND main = StartEditing(run, &frame);
    ASSERT_TRUE(main != nullptr);
    OtherProgram other;
    ASSERT_TRUE(other.Start());
    SCOPED_TRACE("the editor's process " + std::to_string(run.m_Info.dwProcessId) + ", the other program's " +
                 std::to_string(other.info.dwProcessId));
    // The author clicks the main window's status bar, until the main window
    // is in front and stays there: the other program may still be taking
    // the keyboard from the X server for the window it showed.
    ASSERT_TRUE(WaitUntil([&] {
        RECT rc = {};
        GetWindowRect(main, &rc);
        ClickAt({(rc.left + rc.right) / 2, rc.bottom - 10});
        return GetForegroundWindow() == main;
    }, 20000));
    ASSERT_TRUE(ComesToTheFront(main));
    const DWORD editor = run.m_Info.dwProcessId;
    // Opened over the main window, which is in front with the keys, and
    // which it hides only once it is there itself.
    auto open = [&](const char* caption, unsigned short command) {
        FrontChanges front;
        PostMessageA(main, WM_COMMAND, command, 0);
        const HWND window = run.WaitForWindow("#32770", caption);
        EXPECT_TRUE(window != nullptr) << caption;
        if (window) {
            EXPECT_TRUE(ComesToTheFront(window)) << caption;
            EXPECT_TRUE(front.OnlyOfUntil(editor, window)) << caption;
        }
        Sleep(300);
        return window;
    };
    auto close = [&](HWND window, UINT msg, WPARAM wParam) {
        PostMessageA(window, msg, wParam, 0);
        EXPECT_TRUE(WaitUntil([&] { return !IsWindow(window); }, 10000));
    };
    const struct {
        const char* what;
        std::function<void()> wait;
        const char* palette;  // the next one, which a space brings up
    } cases[] = {
        {"the quit question's No",
         [&] {
             PostMessageA(frame, WM_CLOSE, 0, 0);
             ASSERT_TRUE(run.Answer("終了確認", "終了しますか？", IDNO));
         },
         "敵パレット"},
        {"the database sheet's Cancel",
         [&] {
             if (const HWND sheet = open("データベースの設定", ID_DATABASE)) close(sheet, WM_COMMAND, IDCANCEL);
         },
         "イベントパレット"},
        {"the skill sheet's close, then the database sheet's Cancel",
         [&] {
             const HWND sheet = open("データベースの設定", ID_DATABASE);
             ASSERT_TRUE(sheet != nullptr);
             const HWND skills = OpenSkillSheet(run, sheet);
             ASSERT_TRUE(skills != nullptr);
             EXPECT_TRUE(ComesToTheFront(skills));
             Sleep(300);
             close(skills, WM_CLOSE, 0);
             EXPECT_TRUE(ComesToTheFront(sheet));
             close(sheet, WM_COMMAND, IDCANCEL);
         },
         "マップチップパレット"},
        {"the world-map editor's close",
         [&] {
             if (const HWND world = open("ワールドマップ", ID_WORLDMAP)) close(world, WM_CLOSE, 0);
         },
         "敵パレット"},
        {"the quit question's No, the close sent while the other program was in front",
         [&] {
             ASSERT_TRUE(WaitUntil([&] {
                 ClickAt(CentreOf(other.window));
                 return GetForegroundWindow() == other.window;
             }, 20000));
             PostMessageA(frame, WM_CLOSE, 0, 0);
             ASSERT_TRUE(run.Answer("終了確認", "終了しますか？", IDNO));
         },
         "イベントパレット"},
        {"the world-map settings' Cancel",
         [&] {
             const HWND world = open("ワールドマップ", ID_WORLDMAP);
             ASSERT_TRUE(world != nullptr);
             FrontChanges front;
             PostMessageA(world, WM_COMMAND, ID_WM_SETTINGS, 0);
             const HWND settings = run.WaitForWindow("#32770", "ワールドマップの設定");
             ASSERT_TRUE(settings != nullptr);
             EXPECT_TRUE(ComesToTheFront(settings));
             EXPECT_TRUE(front.OnlyOfUntil(editor, settings));
             Sleep(300);
             SaveMonitorsShot("holds_world_settings");
             close(settings, WM_COMMAND, MAKEWPARAM(IDC_CANCEL, BN_CLICKED));
             EXPECT_TRUE(ComesToTheFront(world));
             EXPECT_EQ(world, ActiveOf(world));
             Sleep(300);
             TypeKeys({VK_SPACE}, false);
             EXPECT_TRUE(run.WaitForWindow("#32770", "イベントパレット") != nullptr) << "space in the world map";
             Sleep(300);
             // The world-event palette's choice counts as a change of the map.
             TypeKeys({VK_F4}, true);
             EXPECT_TRUE(run.Answer(kSaveCaption, "ワールドマップが変更された可能性があります。", IDNO))
                 << "Alt+F4 in the world map";
             EXPECT_TRUE(WaitUntil([&] { return !IsWindow(world); }, 10000));
         },
         "マップチップパレット"},
        {"the database sheet's Cancel with the map-chip palette shown",
         [&] {
             if (const HWND sheet = open("データベースの設定", ID_DATABASE)) close(sheet, WM_COMMAND, IDCANCEL);
         },
         "敵パレット"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.wait();
        EXPECT_TRUE(ComesToTheFront(main));
        EXPECT_EQ(main, ActiveOf(main));
        Sleep(1000);  // the windows shown again paint first
        SaveMonitorsShot(("holds_in_front_" + std::to_string(&c - cases)).c_str());
        TypeKeys({VK_SPACE}, false);
        EXPECT_TRUE(run.WaitForWindow("#32770", c.palette) != nullptr);
        Sleep(300);
    }
    EXPECT_TRUE(run.Running());
}

// A world map whose file cannot be written stays open after the Yes of its
// save question, with its change, also when the editor's close asked it;
// once the file can be written, the next Yes saves it and closes it.
TEST(EditorHolds, AWorldMapThatCouldNotBeSavedStaysOpen)
{
    const char kQuestion[] = "ワールドマップが変更された可能性があります。\n保存しますか？";
    const char kMapFile[] = "data\\database\\WorldMap.dat";
    ScopedWorkFolder folder("editor_holds_world_save");
    EditorRun run;
    HWND frame = nullptr;
    const HWND main = StartEditing(run, &frame);
    ASSERT_TRUE(main != nullptr);
    PostMessageA(main, WM_COMMAND, ID_WORLDMAP, 0);
    const HWND world = run.WaitForWindow("#32770", "ワールドマップ");
    ASSERT_TRUE(world != nullptr);
    PostMessageA(world, WM_COMMAND, ID_WM_CLEAR_CHIPS, 0);
    ASSERT_TRUE(run.Answer("データクリアの確認", "全てのマップチップをクリアしますか？", IDYES));
    const std::vector<uint8_t> before = ReadAllBytes(kMapFile);
    const fs::file_time_type written = fs::last_write_time(kMapFile);
    ASSERT_TRUE(SetFileAttributesA(kMapFile, FILE_ATTRIBUTE_READONLY));

    PostMessageA(frame, WM_CLOSE, 0, 0);
    ASSERT_TRUE(run.Answer("終了確認", "終了しますか？", IDYES));
    ASSERT_TRUE(run.Answer(kSaveCaption, kQuestion, IDYES));
    ASSERT_TRUE(run.Answer("エラー", "の保存に失敗しました！", IDOK));
    Sleep(800);
    EXPECT_TRUE(run.Running());
    EXPECT_TRUE(IsWindow(world) && IsWindowVisible(world));
    EXPECT_FALSE(IsWindowVisible(main));
    EXPECT_EQ(before, ReadAllBytes(kMapFile));
    EXPECT_EQ(written, fs::last_write_time(kMapFile));

    ASSERT_TRUE(SetFileAttributesA(kMapFile, FILE_ATTRIBUTE_NORMAL));
    PostMessageA(world, WM_CLOSE, 0, 0);
    ASSERT_TRUE(run.Answer(kSaveCaption, kQuestion, IDYES));
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(world); }, 10000));
    EXPECT_NE(written, fs::last_write_time(kMapFile));
    EXPECT_TRUE(run.Running());
}

}  // namespace t_editor_editor_holds_w32_test
