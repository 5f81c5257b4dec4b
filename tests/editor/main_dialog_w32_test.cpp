// The main dialog on the template project: its menu and toolbar states, the
// stage file commands with their questions, the frame's rebuild and
// test-play notices, the wheel, the map popup's event commands, and the
// idle step of the message loop.
#include "tests/editor/EditorFixture.h"

#include <commctrl.h>

#include <set>

#include "editor/database/DatabaseHooks.h"
#include "editor/database/PropDatabase.h"
#include "editor/framework/DlgInput.h"
#include "editor/resources/DatabaseIds.h"
#include "editor/resources/MainIds.h"
#include "model/DatabaseFiles.h"
#include "model/Land.h"
#include "model/ProjectPaths.h"
#include "tests/TestFiles.h"
#include "tests/common/FileDialogTyping.h"
#include "tests/editor/WindowShot.h"
#include "tests/editor/database/ModalAnswer.h"
#include "tests/model/FarStageFixture.h"

namespace t_editor_main_dialog_w32_test {

// Menu commands whose grayed state EnabledMenuItems reads; an id left out of this list is never
// reported as enabled, whatever its menu state.
const unsigned short kMenuIds[] = {ID_STAGE_NEW,      ID_STAGE_OPEN,     ID_DEFAULT_STAGE,  ID_DATABASE,
                                   ID_START_EVENT,    ID_WORLDMAP,       ID_TESTPLAY,       ID_STAGE_CLOSE,
                                   ID_STAGE_SAVE_AS,  ID_STAGE_SAVE,     ID_UNDO,           ID_REDO,
                                   ID_PALETTE_CHIP,   ID_PALETTE_ENEMY,  ID_PALETTE_EVENT,  ID_CLEAR_CHIPS,
                                   ID_CLEAR_ENEMIES,  ID_CLEAR_EVENTS,   ID_STAGE_SETTINGS, ID_GROUP_POS,
                                   ID_EVENTPLT_SAVE,  ID_TESTPLAY_SETTINGS};
// Order matters: entry i is the button compared with buttons[i] in each case of the first test, so
// these nine ids follow the column order written in its Case.
const unsigned short kButtonIds[] = {ID_STAGE_NEW, ID_STAGE_OPEN, ID_STAGE_SAVE, ID_UNDO, ID_REDO,
                                     ID_PALETTE_CHIP_BUTTON, ID_PALETTE_ENEMY_BUTTON, ID_PALETTE_EVENT_BUTTON,
                                     ID_TESTPLAY_BUTTON};

// Title the typing helper waits for when save-as or the untitled save of ConfirmSave opens its
// file dialog; if the dialog's title differs, typing.found stays false.
const char kSaveTitle[] = "保存先のファイルの選択";
// Title the typing helper waits for when an open command shows its file dialog.
const char kOpenTitle[] = "読み込むファイルの選択";

// Fixture helpers that read the main dialog's menu and toolbar and set up the global stage before
// a command runs.
class MainDialog : public EditorProject {
protected:
    // Builds the set by testing only the MF_GRAYED bit of each listed id, so a checked palette
    // item still counts as enabled; the result compares directly with the expected sets, so order
    // is irrelevant.
    std::set<int> EnabledMenuItems()
    {
        std::set<int> enabled;
        for (unsigned short id : kMenuIds)
            if (!(GetMenuState(Main()->m_hMenu, id, MF_BYCOMMAND) & MF_GRAYED)) enabled.insert(id);
        return enabled;
    }
    // TB_GETSTATE returns the TBSTATE bits of the button with that command id, so 0 means disabled
    // and unchecked.
    int ButtonState(unsigned short id) { return (int)SendMessageA(Main()->m_hToolBar, TB_GETSTATE, id, 0); }
    int Cells(int x, int y) { return g_Stage.HasEventAt(x, y); }
    // Writes through m_lpTop, so a record must already be on the cursor stack before this is
    // called.
    void SetCursorCell(int x, int y)
    {
        g_MapCursor.m_lpTop->nX = x;
        g_MapCursor.m_lpTop->nY = y;
    }
    // A stage that differs from the default in every part a file holds.
    void MakeDistinctStage()
    {
        // Starts from a fresh stage so nothing a previous test left in g_Stage leaks into the
        // saved file.
        g_Stage.Init();
        // Width 30 is what the open tests later check to tell this stage from the default one.
        g_Stage.Resize(30, 12);
        // The map view draws every chip: land 2 must exist.
        if (g_LandList.Count() < 3) g_LandList.Resize(3);
        // Cell 33 is the one ClearCommandsAskFirst reads to see whether the chips were cleared.
        g_Stage.m_MapChip.At(33) = 2;
        g_Stage.m_Name = "試験ステージ";
        // Two enemies, the second moved, so an enemy list read back wrongly would change the
        // written bytes.
        g_Stage.m_PutEnemy.Resize(2);
        g_Stage.m_PutEnemy[1].m_nX = 4;
        g_Stage.m_PutEnemy[1].m_nY = 5;
        cEvent event;
        event.m_sName = "宝箱";
        // One named event at (3, 4); the damaged-file case expects exactly one event to remain.
        g_Stage.PutEvent(&event, 3, 4);
    }
};

TEST_F(MainDialog, MenuAndToolbarFollowTheStageAndTheHistory)
{
    // Commands the menu offers even with no stage open.
    const std::set<int> always = {ID_STAGE_NEW, ID_STAGE_OPEN, ID_DEFAULT_STAGE, ID_DATABASE, ID_START_EVENT,
                                  ID_WORLDMAP,  ID_TESTPLAY,   ID_EVENTPLT_SAVE, ID_TESTPLAY_SETTINGS};
    // Stage-bound commands join once a stage is open; undo and redo each add one more item in the
    // later cases.
    std::set<int> withStage = always;
    for (int id : {ID_STAGE_CLOSE, ID_STAGE_SAVE_AS, ID_STAGE_SAVE, ID_PALETTE_CHIP, ID_PALETTE_ENEMY,
                   ID_PALETTE_EVENT, ID_CLEAR_CHIPS, ID_CLEAR_ENEMIES, ID_CLEAR_EVENTS, ID_STAGE_SETTINGS,
                   ID_GROUP_POS})
        withStage.insert(id);
    std::set<int> withUndo = withStage, withRedo = withStage;
    withUndo.insert(ID_UNDO);
    withRedo.insert(ID_REDO);

    // Button states compared through ButtonState: E enabled, C enabled and checked, 0 disabled.
    const int E = TBSTATE_ENABLED, C = TBSTATE_ENABLED | TBSTATE_CHECKED;
    struct Case {
        const char* what;
        std::set<int> menu;
        // new, open, save, undo, redo, three palettes, test play
        int buttons[9];
    } cases[] = {
        {"no stage", always, {E, E, 0, 0, 0, 0, 0, 0, E}},
        {"stage open", withStage, {E, E, E, 0, 0, C, E, E, E}},
        {"after an edit", withUndo, {E, E, E, E, 0, C, E, E, E}},
        {"after its undo", withRedo, {E, E, E, 0, E, C, E, E, E}},
    };
    // The cases share state and run in order: the stage is opened, then edited, then the edit
    // undone, so reordering them changes what each one sees.
    for (const Case& c : cases) {
        const std::string what = c.what;
        // Before any stage exists, palette, undo and save commands must leave the palette at 0,
        // the changed flag clear and no message box shown.
        if (what == "no stage") {
            // Commands that need a stage do nothing.
            for (unsigned short id : {ID_PALETTE_ENEMY_BUTTON, ID_PALETTE_EVENT, ID_UNDO_KEY, ID_STAGE_SAVE_KEY})
                Command(id);
            EXPECT_EQ(0, g_StageEditState.m_nPalette);
            EXPECT_EQ(0, g_StageEditState.m_bStageChanged);
            EXPECT_TRUE(BoxAnswers::Shown().empty());
        }
        if (what == "stage open") OpenStage();
        // PushUndo records one step, which is what enables undo and leaves redo disabled.
        if (what == "after an edit") Main()->PushUndo();
        // Undoing through the key command moves that step to redo, so only redo is enabled
        // afterwards.
        if (what == "after its undo") Command(ID_UNDO_KEY);
        EXPECT_EQ(c.menu, EnabledMenuItems()) << what;
        // Buttons are traced by index so a failure names which of the nine columns differs.
        for (size_t i = 0; i < 9; ++i) EXPECT_EQ(c.buttons[i], ButtonState(kButtonIds[i])) << what << " button " << i;
    }
    // The palette in front is checked in the menu and on its button.
    Command(ID_PALETTE_EVENT_BUTTON);
    EXPECT_EQ(2, g_StageEditState.m_nPalette);
    EXPECT_EQ(C, ButtonState(ID_PALETTE_EVENT_BUTTON));
    EXPECT_EQ(E, ButtonState(ID_PALETTE_CHIP_BUTTON));
    EXPECT_TRUE(GetMenuState(Main()->m_hMenu, ID_PALETTE_EVENT, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_FALSE(GetMenuState(Main()->m_hMenu, ID_PALETTE_CHIP, MF_BYCOMMAND) & MF_CHECKED);
    // The toolbar holds 12 entries in all, three more than the nine ids checked above.
    EXPECT_EQ(12, (int)SendMessageA(Main()->m_hToolBar, TB_BUTTONCOUNT, 0, 0));
}

// A stage past the current one's size and groups, whose event and enemy point
// at its far cells and groups: opened over the default stage, it keeps them
// all and is written back as it was read.
TEST_F(MainDialog, OpenedStageKeepsItsEventsAndMovementAIPastTheCurrentStage)
{
    // The stage is cleared before FillFarStage fills it beyond the current stage's size and
    // groups.
    g_Stage.Init();
    g_Stage.m_Name = "遠征";
    FillFarStage(&g_Stage);
    // Saved and read once so the bytes written after the open can be compared with this original.
    ASSERT_TRUE(g_Stage.Save("data\\stg\\Far.stg2"));
    const std::vector<uint8_t> original = ReadAllBytes("data\\stg\\Far.stg2");
    // Reset so the width and events checked below can only come from the opened file.
    g_Stage.Init();

    Typing typing;
    // StartTyping fills the file dialog with the full path while Command waits in it; EndTyping
    // stops the helper, and typing.found tells whether the dialog appeared at all.
    StartTyping(&typing, kOpenTitle, FullPath("data\\stg\\Far.stg2"));
    Command(ID_STAGE_OPEN);
    EndTyping(&typing);
    ASSERT_TRUE(typing.found);
    ASSERT_EQ(40, g_Stage.m_nWidth);
    ASSERT_EQ(1, g_Stage.m_Event.Count());
    const cEventPage& opened = g_Stage.m_Event[0].m_Pages[0];
    // Group 5, the action values 33 to 36 and enemy destination 5 lie past the default stage, so
    // each shows the open kept far references instead of cutting them to the old stage.
    EXPECT_EQ(5, opened.m_nGroupPosNum);
    ASSERT_EQ(2, opened.m_Acts.Count());
    EXPECT_EQ(35, opened.m_Acts[0].m_Ints[1]);
    EXPECT_EQ(36, opened.m_Acts[0].m_Ints[2]);
    EXPECT_EQ(4, opened.m_Acts[1].m_Ints[1]);
    EXPECT_EQ(33, opened.m_Acts[1].m_Ints[2]);
    EXPECT_EQ(34, opened.m_Acts[1].m_Ints[3]);
    ASSERT_EQ(1, g_Stage.m_PutEnemy.Count());
    EXPECT_EQ(5, g_Stage.m_PutEnemy[0].m_MoveAI[0].m_nDest);
    // Repaints synchronously so the saved shot shows the far stage as drawn.
    RedrawWindow(Main()->m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    SaveWindowShot(Main()->m_hWnd, "main_far_stage");

    // Deleted first, so the comparison can only pass if the save writes the file again.
    std::remove("data\\stg\\Far.stg2");
    // Marks the stage changed, as an edit would, before the save command.
    g_StageEditState.m_bStageChanged = 1;
    Command(ID_STAGE_SAVE);
    EXPECT_EQ(original, ReadAllBytes("data\\stg\\Far.stg2"));
}

TEST_F(MainDialog, OpenAndSaveWriteTheStageBackUnchanged)
{
    MakeDistinctStage();
    ASSERT_TRUE(g_Stage.Save("data\\stg\\Mine.stg2"));
    const std::vector<uint8_t> original = ReadAllBytes("data\\stg\\Mine.stg2");
    // The first half of the valid file, used below as a damaged stage that must fail to load.
    std::vector<uint8_t> broken(original.begin(), original.begin() + original.size() / 2);
    WriteAllBytes("data\\stg\\Broken.stg2", broken);
    g_Stage.Init();

    Typing typing;
    StartTyping(&typing, kOpenTitle, FullPath("data\\stg\\Mine.stg2"));
    // Kept to prove the open rebuilt the main dialog: the old handle must no longer be a window.
    const HWND before = Main()->m_hWnd;
    // Opened through the key command, which takes the same route as the menu's open.
    Command(ID_STAGE_OPEN_KEY);
    EndTyping(&typing);
    ASSERT_TRUE(typing.found);
    EXPECT_EQ(1, g_StageEditState.m_bStageOpen);
    // Rebuilt for the stage now open.
    EXPECT_FALSE(IsWindow(before));
    const std::string path = g_StageEditState.m_StagePath;
    EXPECT_NE(std::string::npos, path.find("data\\stg\\Mine.stg2")) << path;
    // No colon in the stored path means the full path typed in was made relative before it was
    // stored.
    EXPECT_EQ(std::string::npos, path.find(':')) << "made relative: " << path;
    // The title is its fixed text, two spaces, then the stored relative path.
    EXPECT_EQ("Halvatorn2  " + path, Title());
    EXPECT_EQ(30, g_Stage.m_nWidth);
    // Opening a stage that is not changed asks nothing.
    EXPECT_TRUE(BoxAnswers::Shown().empty());

    std::remove("data\\stg\\Mine.stg2");
    g_StageEditState.m_bStageChanged = 1;
    Command(ID_STAGE_SAVE);
    EXPECT_EQ(original, ReadAllBytes("data\\stg\\Mine.stg2"));
    // A successful save clears the changed flag.
    EXPECT_EQ(0, g_StageEditState.m_bStageChanged);

    // A damaged file leaves the open stage as it was.
    StartTyping(&typing, kOpenTitle, FullPath("data\\stg\\Broken.stg2"));
    Command(ID_STAGE_OPEN);
    EndTyping(&typing);
    ASSERT_TRUE(typing.found);
    // A failed load keeps the earlier path, width and single event.
    EXPECT_EQ(path, std::string(g_StageEditState.m_StagePath));
    EXPECT_EQ(30, g_Stage.m_nWidth);
    EXPECT_EQ(1, g_Stage.m_Event.Count());

    // A changed stage is offered for saving first; Cancel keeps it open.
    g_StageEditState.m_bStageChanged = 1;
    // The queued Cancel answers the save question, so the open dialog should never appear.
    BoxAnswers::Set({IDCANCEL});
    typing = Typing();
    // Since no file dialog is expected, ms is set to 500 and typing.found must stay false.
    typing.ms = 500;
    StartTyping(&typing, kOpenTitle, "");
    Command(ID_STAGE_OPEN);
    EndTyping(&typing);
    EXPECT_FALSE(typing.found);
    ASSERT_EQ(1u, BoxAnswers::Shown().size());
    EXPECT_EQ("ステージが変更された可能性があります。\n保存しますか？", BoxAnswers::Shown()[0].text);
    // Cancel leaves the stage marked as changed.
    EXPECT_EQ(1, g_StageEditState.m_bStageChanged);
}

TEST_F(MainDialog, SaveAsWritesTheNewFileAndRetitles)
{
    // A new stage is open but has no path, so the title carries no file name.
    Command(ID_STAGE_NEW);
    ASSERT_EQ(1, g_StageEditState.m_bStageOpen);
    EXPECT_EQ("Halvatorn2", Title());
    g_StageEditState.m_bStageChanged = 1;
    // The palette is marked changed and its file deleted, so its existence afterwards proves
    // save-as also wrote the palette.
    g_StageEditState.m_bEventPltChanged = 1;
    std::remove("data\\EventPlt.dat");

    Typing typing;
    // Only the name is typed; the saved path ends in data\stg\Copy.stg2.
    StartTyping(&typing, kSaveTitle, "Copy");
    Command(ID_STAGE_SAVE_AS);
    EndTyping(&typing);
    ASSERT_TRUE(typing.found);
    const std::string path = g_StageEditState.m_StagePath;
    EXPECT_NE(std::string::npos, path.find("data\\stg\\Copy.stg2")) << path;
    EXPECT_EQ("Halvatorn2  " + path, Title());
    EXPECT_TRUE(FileExists("data\\stg\\Copy.stg2"));
    EXPECT_TRUE(FileExists("data\\EventPlt.dat"));
    EXPECT_EQ(0, g_StageEditState.m_bStageChanged);
    EXPECT_EQ(0, g_StageEditState.m_bEventPltChanged);
}

// ConfirmSave returns 1 to let the caller go on and 0 to stop it; each case sets the flags, queues
// box answers in order and checks the questions, the return value, the flags and the files.
TEST_F(MainDialog, ConfirmSaveAsksForTheStageThenTheEventPalette)
{
    const std::string stageQ = "ステージが変更された可能性があります。\n保存しますか？";
    const std::string paletteQ = "イベントパレットが変更された可能性があります。\n保存しますか？";
    const std::string unreadQ =
        "data\\EventPlt.dat は読み込めなかったため、デフォルトのイベントパレットで編集しています。\n上書き保存しますか？";
    struct Case {
        const char* what;
        int stageChanged, paletteChanged;
        // An empty path makes ConfirmSave open the save dialog on Yes, which the helper leaves
        // without a name, so the result is 0.
        const char* stagePath;       // "" untitled: Yes opens the save dialog, which is cancelled
        bool paletteUnwritable;
        std::vector<int> answers;
        int result;
        std::vector<std::string> asked;
        int stageChangedAfter, paletteChangedAfter;
        int paletteUnread = 0;  // the start could not read the palette's file
        int paletteUnreadAfter = 0;
    } cases[] = {
        {"nothing changed", 0, 0, "data\\stg\\A.stg2", false, {}, 1, {}, 0, 0},
        {"stage: Cancel", 1, 1, "data\\stg\\A.stg2", false, {IDCANCEL}, 0, {stageQ}, 1, 1},
        {"stage: No", 1, 0, "data\\stg\\A.stg2", false, {IDNO}, 1, {stageQ}, 1, 0},
        {"stage: Yes", 1, 0, "data\\stg\\A.stg2", false, {IDYES}, 1, {stageQ}, 0, 0},
        {"stage: Yes, not written", 1, 0, "nofolder\\A.stg2", false, {IDYES}, 0,
         {stageQ, "nofolder\\A.stg2 の保存に失敗しました！"}, 1, 0},
        {"stage: Yes, save dialog cancelled", 1, 0, "", false, {IDYES}, 0, {stageQ}, 1, 0},
        {"palette: No", 0, 1, "data\\stg\\A.stg2", false, {IDNO}, 1, {paletteQ}, 0, 1},
        {"palette: Cancel", 0, 1, "data\\stg\\A.stg2", false, {IDCANCEL}, 0, {paletteQ}, 0, 1},
        {"palette: Yes", 0, 1, "data\\stg\\A.stg2", false, {IDYES}, 1, {paletteQ}, 0, 0},
        {"palette: Yes, not written", 0, 1, "data\\stg\\A.stg2", true, {IDYES}, 0,
         {paletteQ, "data\\EventPlt.dat の保存に失敗しました！"}, 0, 1},
        {"both: No, Yes", 1, 1, "data\\stg\\A.stg2", false, {IDNO, IDYES}, 1, {stageQ, paletteQ}, 1, 0},
        {"palette unread: Yes, then No to its file", 0, 1, "data\\stg\\A.stg2", false, {IDYES, IDNO}, 1,
         {paletteQ, unreadQ}, 0, 1, 1, 1},
        {"palette unread: Yes, then Yes to its file", 0, 1, "data\\stg\\A.stg2", false, {IDYES, IDYES}, 1,
         {paletteQ, unreadQ}, 0, 0, 1, 0},
        {"palette unread, unchanged", 0, 0, "data\\stg\\A.stg2", false, {}, 1, {}, 0, 0, 1, 1},
    };
    // One stage is opened for all cases; each case resets the files and flags it needs.
    OpenStage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::remove("data\\stg\\A.stg2");
        // std::remove deletes a file, while std::filesystem::remove also deletes the empty
        // directory an unwritable case leaves at that path.
        std::remove("data\\EventPlt.dat");
        std::filesystem::remove("data\\EventPlt.dat");
        // A directory at the palette's path makes its write fail, giving the failure message.
        if (c.paletteUnwritable) std::filesystem::create_directory("data\\EventPlt.dat");
        g_StageEditState.m_StagePath = c.stagePath;
        g_StageEditState.m_bStageChanged = c.stageChanged;
        g_StageEditState.m_bEventPltChanged = c.paletteChanged;
        g_StageEditState.m_bEventPltUnread = c.paletteUnread;
        BoxAnswers::Queue().assign(c.answers.begin(), c.answers.end());
        BoxAnswers::Shown().clear();
        Typing typing;
        // Only the untitled case opens a file dialog, so only it starts the typing helper.
        if (!*c.stagePath) StartTyping(&typing, kSaveTitle, "");
        EXPECT_EQ(c.result, Main()->ConfirmSave());
        if (!*c.stagePath) EndTyping(&typing);
        std::vector<std::string> asked;
        for (const MesBoxRecord& box : BoxAnswers::Shown()) asked.push_back(box.text);
        EXPECT_EQ(c.asked, asked);
        EXPECT_EQ(c.stageChangedAfter, g_StageEditState.m_bStageChanged);
        EXPECT_EQ(c.paletteChangedAfter, g_StageEditState.m_bEventPltChanged);
        EXPECT_EQ(c.paletteUnreadAfter, g_StageEditState.m_bEventPltUnread);
        // The palette's file is written exactly when its mark goes.
        EXPECT_EQ(c.paletteChanged && !c.paletteChangedAfter, (bool)FileExists("data\\EventPlt.dat"));
        // The stage is written only when it was changed, ConfirmSave went on and the first answer
        // was Yes: in "both: No, Yes" the result is 1 but the stage stays unwritten; answers[0] is
        // read only when stageChanged is set, so empty answers are never indexed.
        const bool stageSaved = c.stageChanged && c.result == 1 && c.answers[0] == IDYES;
        EXPECT_EQ(stageSaved, (bool)FileExists("data\\stg\\A.stg2"));
        // The directory is removed so the next case's palette file check starts clean.
        if (c.paletteUnwritable) std::filesystem::remove("data\\EventPlt.dat");
    }
    // Cleared so later tests do not inherit the unread-palette question.
    g_StageEditState.m_bEventPltUnread = 0;
}

TEST_F(MainDialog, TheFrameRebuildsOrRemovesTheMainDialog)
{
    // State set up before the rebuild to see which parts survive it: the path and open flag do,
    // the palette and the extra cursor record do not.
    g_StageEditState.m_bStageOpen = 1;
    g_StageEditState.m_StagePath = "data\\stg\\Default.stg2";
    g_StageEditState.SetPalette(1);
    // A second cursor record with x 7; after the rebuild one record remains with x 0.
    g_MapCursor.Push(1);
    g_MapCursor.m_lpTop->nX = 7;
    const HWND beforeWnd = Main()->m_hWnd;

    // Notice 1 rebuilds the main dialog: a new window replaces the old one and g_ViewMain points
    // at it.
    Rebuild(1);
    ASSERT_TRUE(Main() != nullptr);
    EXPECT_FALSE(IsWindow(beforeWnd));
    EXPECT_EQ(Main(), g_ViewMain.GetDlgMain());
    EXPECT_EQ(1, g_StageEditState.m_bStageOpen);
    EXPECT_EQ("data\\stg\\Default.stg2", std::string(g_StageEditState.m_StagePath));
    EXPECT_EQ(0, g_StageEditState.m_nPalette);
    EXPECT_EQ(1, g_MapCursor.m_Memory.Count());
    EXPECT_EQ(0, g_MapCursor.m_lpTop->nX);
    EXPECT_EQ("Halvatorn2  data\\stg\\Default.stg2", Title());

    // Its placement is kept for the next one: where it was, at its largest.
    const int maxW = Main()->GetMaxWidth();
    Rebuild(2);
    EXPECT_EQ(nullptr, g_ViewMain.m_lpDlgMain);
    EXPECT_EQ(nullptr, g_lpDlgMain);
    EXPECT_EQ(1, g_EditConfig.m_WndPos[WNDPOS_MAIN].m_bValid);
    EXPECT_EQ(maxW, g_EditConfig.m_WndPos[WNDPOS_MAIN].m_nCx);
}

// Every message of the frame reaches the editor's one frame object, from
// the creation on; what each of these does there.
TEST_F(MainDialog, TheFrameRoutesItsMessagesToTheFrameObject)
{
    // The fixture's frame is the window of g_ViewMain, already initialised.
    EXPECT_EQ(m_hFrame, g_ViewMain.m_hWnd);
    EXPECT_EQ(1, g_ViewMain.m_bInitialized);
    // The cases run in order on shared state: each expected g_bAppActive follows from the messages
    // before it.
    struct Case {
        const char* what;
        UINT msg;
        WPARAM wParam;
        int appActive;     // g_bAppActive afterwards
        bool closePosted;  // a WM_CLOSE waits for the frame
    } cases[] = {
        {"leaving the application", WM_ACTIVATEAPP, 0, 0, false},
        {"coming back", WM_ACTIVATEAPP, 1, 1, false},
        {"leaving again", WM_ACTIVATEAPP, 0, 0, false},
        {"a placement change marks it active", WM_WINDOWPOSCHANGING, 0, 1, false},
        {"Escape asks to close", WM_KEYDOWN, VK_ESCAPE, 1, true},
        {"another key does nothing", WM_KEYDOWN, 'A', 1, false},
    };
    for (const Case& c : cases) {
        WINDOWPOS pos = {};
        // WM_WINDOWPOSCHANGING must point at a WINDOWPOS; the other messages get 0.
        const LPARAM lParam = c.msg == WM_WINDOWPOSCHANGING ? (LPARAM)&pos : 0;
        EXPECT_EQ(0, SendMessageA(m_hFrame, c.msg, c.wParam, lParam)) << c.what;
        EXPECT_EQ(c.appActive, g_bAppActive) << c.what;
        MSG msg;
        // PM_REMOVE also takes the posted WM_CLOSE out of the queue, so the frame is not closed
        // later by the Escape case.
        EXPECT_EQ(c.closePosted, PeekMessageA(&msg, m_hFrame, WM_CLOSE, WM_CLOSE, PM_REMOVE) != 0) << c.what;
    }
    // The pointer and the frame's own moves are swallowed by the frame.
    for (UINT msg : {WM_MOVE, WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_RBUTTONDOWN})
        EXPECT_EQ(0, SendMessageA(m_hFrame, msg, 0, 0)) << msg;
    // After all these messages the frame and the main dialog are still there.
    EXPECT_TRUE(IsWindow(m_hFrame));
    EXPECT_TRUE(Main() != nullptr);
}

TEST_F(MainDialog, OnlyTheEndNoticeOfATestPlayCounts)
{
    // Only dwData 0 ends the test play; 1 and 5 leave it running.
    for (int value : {1, 5, 0}) {
        // Set before each notice so a value that leaves it alone is seen as 1.
        bTestPlay = 1;
        int data = 0;
        // COPYDATASTRUCT fields are dwData, cbData and lpData; the data itself is an unused int.
        COPYDATASTRUCT notice = {(ULONG_PTR)value, sizeof(data), &data};
        SendMessageA(m_hFrame, WM_COPYDATA, 0, (LPARAM)&notice);
        EXPECT_EQ(value == 0 ? 0 : 1, bTestPlay) << value;
    }
}

TEST_F(MainDialog, TheWheelScrollsColumnsOrWithCtrlRows)
{
    // A 60 by 50 stage leaves room for the bars to move both ways from position 5.
    g_Stage.Resize(60, 50);
    OpenStage();
    SendMessageA(Main()->m_hWnd, WM_SIZE, 0, 0);
    struct Case {
        short delta;
        bool ctrl;
        int x, y;
    } cases[] = {
        {120, false, 4, 5},  {-120, false, 6, 5}, {240, false, 3, 5}, {-240, false, 6, 5},
        {1200, false, 6, 5},  // ten turns count as one turn down
        {120, true, 5, 4},   {-120, true, 5, 6},
    };
    for (const Case& c : cases) {
        // Both bars go back to 5 so every expected position is measured from the same start.
        Main()->m_HScroll.SetPos(5);
        Main()->m_VScroll.SetPos(5);
        // WM_MOUSEWHEEL carries key flags in the low word of wParam and the signed delta in the
        // high word.
        SendMessageA(Main()->m_hWnd, WM_MOUSEWHEEL, MAKEWPARAM(c.ctrl ? MK_CONTROL : 0, (WORD)c.delta), 0);
        const std::string what = std::to_string(c.delta) + (c.ctrl ? " ctrl" : "");
        EXPECT_EQ(c.x, Main()->m_HScroll.GetPos()) << what;
        EXPECT_EQ(c.y, Main()->m_VScroll.GetPos()) << what;
        // The first column or row shown follows the bar that moved.
        if (c.ctrl) {
            EXPECT_EQ(c.y, Main()->m_nScrollY) << what;
        } else {
            EXPECT_EQ(c.x, Main()->m_nScrollX) << what;
        }
    }
}

TEST_F(MainDialog, ThePopupActsOnTheEventUnderTheCursor)
{
    OpenStage();
    // Palette 2 is the event palette, on which the map popup acts on events.
    g_StageEditState.SetPalette(2);
    cEvent chest;
    chest.m_sName = "宝箱";
    g_Stage.PutEvent(&chest, 3, 4);
    HMENU popup = Main()->m_hPopupMenu;
    auto usable = [popup](unsigned short id) { return !(GetMenuState(popup, id, MF_BYCOMMAND) & MF_GRAYED); };

    struct Case {
        int x, y;
        unsigned short command;
        bool onEvent, paste;  // the popup's items before the command
        int eventsAfter, undosAfter;
    } cases[] = {
        {3, 4, ID_EVENT_COPY, true, false, 1, 0},
        {6, 7, ID_EVENT_PASTE, false, true, 2, 1},
        {3, 4, ID_EVENT_CUT, true, true, 1, 2},
        {6, 7, ID_EVENT_DELETE, true, true, 0, 3},
        {6, 7, ID_EVENT_DELETE, false, true, 0, 3},  // nothing there any more
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        SetCursorCell(c.x, c.y);
        // Preparing the popup pushes a cursor record and grays the items that need an event under
        // the cursor or a clipboard.
        Main()->PrepareEventPopup();
        EXPECT_EQ(2, g_MapCursor.m_Memory.Count());
        for (unsigned short id : {ID_EVENT_EDIT, ID_EVENT_CUT, ID_EVENT_COPY, ID_EVENT_DELETE})
            EXPECT_EQ(c.onEvent, usable(id)) << id;
        EXPECT_EQ(c.paste, usable(ID_EVENT_PASTE));
        EXPECT_TRUE(usable(ID_EVENT_NEW));
        Command(c.command);
        // Running the command pops the record the popup pushed.
        EXPECT_EQ(1, g_MapCursor.m_Memory.Count());
        EXPECT_EQ(c.eventsAfter, g_Stage.m_Event.Count());
        EXPECT_EQ(c.undosAfter, g_StageEditState.m_UndoMap.Count());
    }
    // The cut left the chest in the event clipboard.
    EXPECT_EQ("宝箱", std::string(g_StageEditState.m_EventClipboard.m_sName));
    EXPECT_EQ(1, g_StageEditState.m_bStageChanged);
    // The undo brings the deleted copy back where it was pasted.
    Command(ID_UNDO);
    ASSERT_EQ(1, g_Stage.m_Event.Count());
    EXPECT_TRUE(g_Stage.HasEventAt(6, 7));
}

// A stage file of an older version opened while another stage is held is
// tidied against itself: its groups and lines survive as they were.
TEST_F(MainDialog, AnOldStageOpenedOverAnotherKeepsItsGroupsAndLines)
{
    // Version 100, 30 x 20 cells, three groups; the victory line points at
    // group 2 and the far corner, outside the stage held before.
    std::vector<uint8_t> file;
    // Appends one value to the file as four bytes.
    auto I = [&](int v) { PutU32(file, (uint32_t)v); };
    I(100), I(30), I(20), I(32), I(5), I(0);
    I(1), I(0), I(50), I(100), I(50), I(100), I(50);
    PutString(file, "古い砦");
    I(1), I(0), I(1), I(1), I(1);
    // A count followed by that many zero values.
    I(32 * 20);
    for (int i = 0; i < 32 * 20; ++i) I(0);
    I(3);
    I(0), I(0), PutString(file, ""), I(0);
    I(25), I(18), PutString(file, "出口"), I(2), I(26), I(19), I(2), I(2);
    I(3), I(3), PutString(file, "伏兵"), I(1), I(29), I(0);
    I(0), I(0), I(0);  // enemies, second event list, events
    I(1), I(4), I(0), I(2), I(28), I(19), I(2), PutString(file, "出口へ");
    I(0), I(0);
    // The default stage is held before the first pass, so that pass opens over a smaller stage
    // with fewer groups.
    OpenStage();  // the default 20 x 15 stage with two groups

    std::vector<uint8_t> written[2];
    // The first pass opens over the default stage, the second over the stage the first pass
    // opened.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass ? "over itself" : "over the default stage");
        // Rewritten each pass because the first pass's save replaced the file.
        WriteAllBytes("data\\stg\\Old.stg2", file);
        // On the second pass this holds the first pass's result, so IsEqual shows reopening over
        // itself changes nothing.
        const cStage before(g_Stage);
        Typing typing;
        StartTyping(&typing, kOpenTitle, FullPath("data\\stg\\Old.stg2"));
        Command(ID_STAGE_OPEN_KEY);
        EndTyping(&typing);
        ASSERT_TRUE(typing.found);
        ASSERT_EQ(30, g_Stage.m_nWidth);
        ASSERT_EQ(3, g_Stage.m_GroupPos.Count());
        EXPECT_EQ(25, g_Stage.m_GroupPos[1].m_nCenterX);
        EXPECT_EQ(18, g_Stage.m_GroupPos[1].m_nCenterY);
        EXPECT_EQ(2u, g_Stage.m_GroupPos[1].m_Cells.size());
        EXPECT_EQ(1u, g_Stage.m_GroupPos[2].m_Cells.size());
        ASSERT_EQ(1, g_Stage.m_WinCond.Count());
        EXPECT_EQ(2, g_Stage.m_WinCond[0].m_nGroupPosNum);
        EXPECT_EQ(28, g_Stage.m_WinCond[0].m_nX);
        EXPECT_EQ(19, g_Stage.m_WinCond[0].m_nY);
        if (pass) {
            EXPECT_TRUE(cSerial::IsEqual(&before, &g_Stage));
        }
        g_StageEditState.m_bStageChanged = 1;
        Command(ID_STAGE_SAVE);
        written[pass] = ReadAllBytes("data\\stg\\Old.stg2");
    }
    // Written back at the current version the same, whatever was open before.
    EXPECT_EQ(written[1], written[0]);
    RedrawWindow(Main()->m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    SaveWindowShot(Main()->m_hWnd, "main_old_stage");
}

// Undo and redo bring back a map painted with lands the database no longer
// has: what comes back is tidied against the database as it is now.
TEST_F(MainDialog, UndoAfterTheLandListShrankKeepsTheEditorRunning)
{
    InstallDatabaseHooks();
    // Five lands, so the last one (4) no longer exists once the sheet shrinks the list to two.
    g_LandList.Resize(5);
    const int lands = g_LandList.Count();
    OpenStage();
    ShowWindow(Main()->m_hWnd, SW_SHOW);
    // Close requests counted before any step, so any request the shrink or the undo makes shows as
    // a difference.
    const int closes = g_nMainWindowCloseRequests;
    // Two strokes: the second's undo brings back the first one's land.
    Main()->PushUndo();
    g_Stage.m_MapChip.At(0) = lands - 1;
    Main()->PushUndo();
    g_Stage.m_MapChip.At(1) = lands - 1;

    // The land list shortened in the database sheet, which is then closed.
    Command(ID_DATABASE);
    PROP_DATABASE* sheet = Main()->m_lpDatabaseSheet;
    ASSERT_TRUE(sheet && sheet->m_hSheet);
    int tab = 0;
    while (tab < sheet->m_Pages.Count() && sheet->m_Pages[(size_t)tab] != sheet->m_lpLand) ++tab;
    ASSERT_LT(tab, sheet->m_Pages.Count());
    SendMessageA(sheet->m_hSheet, PSM_SETCURSEL, tab, 0);
    HWND page = (HWND)SendMessageA(sheet->m_hSheet, PSM_GETCURRENTPAGEHWND, 0, 0);
    // Answer fills the count prompt with 2 and presses OK while the count button is clicked.
    ASSERT_TRUE(Answer(Instance<DLG_INPUT>, [](HWND prompt) { SetDlgItemTextA(prompt, IDC_INPUT_EDIT, "2"); },
                       IDC_OK,
                       [&] {
                           SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_DB_COUNT, BN_CLICKED),
                                        (LPARAM)GetDlgItem(page, IDC_DB_COUNT));
                       }));
    // OK closes the sheet; its pointer is cleared only once the loop below has delivered the
    // close.
    SendMessageA(sheet->m_hSheet, PSM_PRESSBUTTON, PSBTN_OK, 0);
    // Up to four rounds; WM_NULL gives each round a message, and g_WindowList.DispatchMessage gets
    // first go at each one, ending its handling when it reports it handled.
    for (int round = 0; round < 4 && Main()->m_lpDatabaseSheet; ++round) {
        PostThreadMessageA(GetCurrentThreadId(), WM_NULL, 0, 0);
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (g_WindowList.DispatchMessage(&msg)) continue;
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
    ASSERT_EQ(nullptr, Main()->m_lpDatabaseSheet);
    ASSERT_LT(g_LandList.Count(), lands);
    EXPECT_EQ(closes, g_nMainWindowCloseRequests) << "closing the sheet";
    // The current map was already tidied when the list shrank: cell 1 moved from land 4 to 0.
    EXPECT_EQ(0, g_Stage.m_MapChip.At(1));

    // Two undos then two redos; after each, both painted cells must name a land that still exists
    // and no close request may appear.
    for (unsigned short id : {ID_UNDO_KEY, ID_UNDO_KEY, ID_REDO_KEY, ID_REDO_KEY}) {
        Command(id);
        RedrawWindow(Main()->m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        PumpMessages();
        for (int i = 0; i < 2; ++i) EXPECT_LT(g_Stage.m_MapChip.At(i), g_LandList.Count()) << id;
        EXPECT_EQ(closes, g_nMainWindowCloseRequests) << id;
    }
    EXPECT_EQ(closes, g_nMainWindowCloseRequests) << "the guard closed the editor";
    EXPECT_TRUE(IsWindow(m_hFrame));
    EXPECT_TRUE(IsWindowVisible(Main()->m_hWnd));
    SaveWindowShot(Main()->m_hWnd, "main_undo_after_shrink");
}

// The map popup pushes a cursor record; a command pops it, and so does the
// menu closed without one.
void CALLBACK CloseMenu(HWND, UINT, UINT_PTR id, DWORD)
{
    KillTimer(nullptr, id);
    EndMenu();
}

TEST_F(MainDialog, AMapPopupClosedWithoutACommandLeavesNoCursorRecord)
{
    OpenStage();
    ShowWindow(Main()->m_hWnd, SW_SHOW);
    SetForegroundWindow(Main()->m_hWnd);
    // Three rounds, so a record left behind each time would show as a count of 2 and then 3.
    for (int time = 0; time < 3; ++time) {
        // With no window the timer gets a new id, which CloseMenu receives and kills.
        SetTimer(nullptr, 0, 200, CloseMenu);
        EXPECT_EQ(0, Main()->OnRightClick());
        PumpMessages();
        EXPECT_EQ(1, g_MapCursor.m_Memory.Count()) << time;
    }
    // Closing the menu without a command adds no event.
    EXPECT_EQ(0, g_Stage.m_Event.Count());
}

TEST_F(MainDialog, ClearCommandsAskFirst)
{
    struct Case {
        unsigned short id;
        const char* question;
        int answer;
    } cases[] = {
        {ID_CLEAR_CHIPS, "全てのマップチップをクリアしますか？", IDNO},
        {ID_CLEAR_CHIPS, "全てのマップチップをクリアしますか？", IDYES},
        {ID_CLEAR_ENEMIES, "全ての敵をクリアしますか？", IDYES},
        {ID_CLEAR_EVENTS, "全てのイベントをクリアしますか？", IDYES},
    };
    // The distinct stage gives chips, enemies and events that each clear can remove.
    MakeDistinctStage();
    OpenStage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        // Snapshot taken before each case; since the cases run in order, cell 33 stays 0 once the
        // Yes on chips cleared it.
        const int chip = g_Stage.m_MapChip.At(33);
        const int enemies = g_Stage.m_PutEnemy.Count();
        const int events = g_Stage.m_Event.Count();
        const int undos = g_StageEditState.m_UndoMap.Count();
        // Cleared so only a Yes can set it again.
        g_StageEditState.m_bStageChanged = 0;
        BoxAnswers::Set({c.answer});
        Command(c.id);
        ASSERT_EQ(1u, BoxAnswers::Shown().size());
        EXPECT_EQ(c.question, BoxAnswers::Shown()[0].text);
        EXPECT_EQ("データクリアの確認", BoxAnswers::Shown()[0].caption);
        const bool yes = c.answer == IDYES;
        EXPECT_EQ(yes, (bool)g_StageEditState.m_bStageChanged);
        // Only a Yes records an undo step and clears the matching part; a No leaves every part and
        // the undo count alone.
        EXPECT_EQ(undos + (yes ? 1 : 0), g_StageEditState.m_UndoMap.Count());
        EXPECT_EQ(yes && c.id == ID_CLEAR_CHIPS ? 0 : chip, g_Stage.m_MapChip.At(33));
        EXPECT_EQ(yes && c.id == ID_CLEAR_ENEMIES ? 0 : enemies, g_Stage.m_PutEnemy.Count());
        EXPECT_EQ(yes && c.id == ID_CLEAR_EVENTS ? 0 : events, g_Stage.m_Event.Count());
    }
}

TEST_F(MainDialog, MinimisingHidesTheEditorUntilTheTaskbarRestoresIt)
{
    OpenStage();
    ShowWindow(Main()->m_hWnd, SW_SHOW);
    // Minimising the main dialog hides it instead of leaving it minimised.
    SendMessageA(Main()->m_hWnd, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_FALSE(IsWindowVisible(Main()->m_hWnd));
    EXPECT_EQ(1, Main()->m_bMinimized);
    // Cleared so the restore is seen to set it.
    g_bRestoreFocus = 0;
    // The restore reaches the frame, not the dialog, and shows the dialog again.
    SendMessageA(m_hFrame, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_TRUE(IsWindowVisible(Main()->m_hWnd));
    EXPECT_EQ(0, Main()->m_bMinimized);
    EXPECT_EQ(1, g_bRestoreFocus);
}

TEST_F(MainDialog, ShutdownKeepsTheOpenStageAndReportsWhatItCannotWrite)
{
    // The state shutdown should store in the settings.
    g_StageEditState.m_bStageOpen = 1;
    g_StageEditState.m_StagePath = "data\\stg\\Default.stg2";
    g_StageEditState.m_nPalette = 2;
    std::remove("data\\GValInfo.dat");
    // A directory at this path makes its save fail, so each shutdown reports it.
    std::filesystem::create_directory("data\\GValInfo.dat");
    for (int initialised : {0, 1}) {
        SCOPED_TRACE(initialised);
        // Removed so Load succeeds only if UnInitEditor wrote the settings again.
        std::filesystem::remove("e_data\\EditConfig.dat");
        std::filesystem::create_directories("e_data");
        BoxAnswers::Set({});
        g_bEditorInit = initialised;
        // Settings are written only when g_bEditorInit is set, but the failure message appears
        // either way.
        UnInitEditor();
        // The settings only after a completed start-up.
        cEditConfig config;
        EXPECT_EQ(initialised, config.Load("e_data\\EditConfig.dat"));
        if (initialised) {
            EXPECT_EQ("data\\stg\\Default.stg2", std::string(config.m_LastStage));
            EXPECT_EQ(2, config.m_nPalette);
        }
        ASSERT_EQ(1u, BoxAnswers::Shown().size());
        EXPECT_EQ("data\\GValInfo.dat の保存に失敗しました！", BoxAnswers::Shown()[0].text);
    }
    // Reset so later tests do not run with a completed start-up.
    g_bEditorInit = 0;
    // The failure text also reaches the report file.
    EXPECT_NE(std::string::npos, ReadAllText(g_szReportFileName).find("data\\GValInfo.dat の保存に失敗しました！"));
    // The blocking directory is removed for later tests.
    std::filesystem::remove("data\\GValInfo.dat");
}

// ---- the message loop ----

// A registered window that counts the idle steps.
class IdleCounter : public WND_CLASS {
public:
    // Incremented by the loop's idle step through OnIdle.
    int m_nIdle = 0;
    void OnIdle() override { ++m_nIdle; }
};

// Counts the calls the loop makes to the database sheet's idle hook.
int g_nSheetTicks = 0;
// Always reports the sheet animating, so the loop ticks it on each idle step.
int SheetAnimates(DLG_MAIN*) { return 1; }
void SheetIdle(DLG_MAIN*) { ++g_nSheetTicks; }

void CALLBACK QuitLoop(HWND, UINT, UINT_PTR id, DWORD)
{
    KillTimer(nullptr, id);
    // The exit code 3 comes back as RunEditorLoop's return value, ending each case after 500 ms.
    PostQuitMessage(3);
}

TEST_F(MainDialog, TheLoopIdlesOnlyWhileActiveAndTicksForAnimations)
{
    IdleCounter counter;
    // Registered so the loop's idle step reaches the counter.
    g_WindowList.m_WindowList.push_back(&counter);
    int sheet = 0;
    struct Case {
        const char* what;
        int active, animating;
        // Bounds on idle steps within the 500 ms run: none while inactive, 6 to 14 while active
        // with an animating sheet.
        int minTicks, maxTicks;  // in 500 ms
    } cases[] = {
        {"inactive", 0, 0, 0, 0},
        {"active, animation page in front", 1, 1, 6, 14},
    };
    for (const Case& c : cases) {
        counter.m_nIdle = 0;
        g_nSheetTicks = 0;
        g_bAppActive = c.active;
        // Any non-null pointer marks a sheet open; the hooks receive the DLG_MAIN, so the pointer
        // is never read.
        Main()->m_lpDatabaseSheet = c.animating ? reinterpret_cast<PROP_DATABASE*>(&sheet) : nullptr;
        g_MainHooks.lpfnDatabaseSheetAnimates = SheetAnimates;
        g_MainHooks.lpfnDatabaseSheetIdle = SheetIdle;
        SetTimer(nullptr, 0, 500, QuitLoop);
        EXPECT_EQ(3, RunEditorLoop()) << c.what;
        EXPECT_LE(c.minTicks, counter.m_nIdle) << c.what;
        EXPECT_GE(c.maxTicks, counter.m_nIdle) << c.what;
        // While animating, the sheet is ticked once per idle step.
        EXPECT_EQ(c.animating ? counter.m_nIdle : 0, g_nSheetTicks) << c.what;
    }
    // Globals and the registered counter are restored so later tests see the usual loop.
    Main()->m_lpDatabaseSheet = nullptr;
    g_MainHooks.lpfnDatabaseSheetAnimates = nullptr;
    g_MainHooks.lpfnDatabaseSheetIdle = nullptr;
    g_bAppActive = 0;
    g_WindowList.m_WindowList.Remove(&counter);
}

}  // namespace t_editor_main_dialog_w32_test
