// The event editor run modal from the main dialog on a placed event and on
// the start event, driven by messages while a timer plays the user: the
// enable rules, Cancel and OK with the stage's undo, the page minimum, the
// clipboards that outlive a run, and the start event's file.
#include "tests/editor/events/EventEditorFixture.h"

#include <filesystem>

#include "common/DibSurface.h"
#include "editor/EditorImages.h"
#include "editor/framework/DlgInput.h"
#include "editor/resources/FrameworkIds.h"
#include "model/GValInfo.h"
#include "tests/editor/worldmap/ScreenShot.h"

namespace t_editor_events_event_editor_w32_test {

// Builds one character per id, in the order given: '1' when the control is enabled and '0' when it
// is not. For example, three ids with only the middle one disabled give "101". One EXPECT_EQ can
// then check a whole group of controls.
std::string Enabled(HWND dialog, std::initializer_list<int> ids)
{
    std::string flags;
    for (int id : ids) flags += IsWindowEnabled(GetDlgItem(dialog, id)) ? '1' : '0';
    return flags;
}

// Pixels of the graphic preview that are not black.
int LitPreviewPixels()
{
    // Reads the back surface of the first picture control of the editor that is open now, so it
    // may only be called from a step that runs while DLG_EVENT_SET is shown.
    DLG_EVENT_SET* editor = static_cast<DLG_EVENT_SET*>(DLG_EVENT_SET::s_lpInstance);
    const PixelView view = GetSurfacePixels(editor->m_Pictures[0].m_Ctrl.m_BackSurface);
    // Bytes per pixel come from the bit count, so a 24-bit surface steps 3 bytes and a 32-bit
    // surface steps 4.
    const int bytes = view.bitCount / 8;
    int lit = 0;
    for (int y = 0; y < view.height; ++y)
        for (int x = 0; x < view.width; ++x) {
            const unsigned char* p = view.Row(y) + x * bytes;
            // A pixel counts as black only when all of its first three bytes are zero; any nonzero
            // channel makes it lit.
            if (p[0] || p[1] || p[2]) ++lit;
        }
    return lit;
}

TEST_F(EventEditor, EnableRulesFollowTheChecksTimingAreaAndSubject)
{
    std::string timing, turns, subjects;
    // The single step runs once the event editor is shown. It only records strings, and the checks
    // come after EditPlaced returns, when the modal run is over.
    Player player({{Shown<DLG_EVENT_SET>, [&](HWND d) {
                        // The special command's name: only after a special command.
                        for (int row : {3, 16, 5}) {
                            ChooseCombo(d, IDC_ESET_TIMING, row);
                            timing += Enabled(d, {IDC_ESET_COMMAND});
                        }
                        // Read once before turn A is ticked and once after. Expected "000|110":
                        // the value and the plus text open, while the B 'to' control stays off.
                        turns = Enabled(d, {IDC_ESET_TURN_A_VALUE, IDC_ESET_PLUS_TEXT, IDC_ESET_TURN_B_TO});
                        SetCheck(d, IDC_ESET_TURN_A, 1);
                        turns += "|" + Enabled(d, {IDC_ESET_TURN_A_VALUE, IDC_ESET_PLUS_TEXT, IDC_ESET_TURN_B_TO});
                        // Each flag in subjects follows this order: who, group position, friend,
                        // enemy group, enemy chara, enemy group value.
                        const std::initializer_list<int> trigger = {IDC_ESET_WHO, IDC_ESET_GROUPPOS,
                                                                    IDC_ESET_FRIEND, IDC_ESET_ENEMY_GROUP,
                                                                    IDC_ESET_ENEMY_CHARA, IDC_ESET_ENEMY_GROUP_VALUE};
                        ChooseCombo(d, IDC_ESET_AREA, 3);
                        ChooseCombo(d, IDC_ESET_WHO, 2);
                        // After area row 3 and who row 2, "110110" has who, group position and
                        // both enemy checks on, and friend and the group value off. Ticking the
                        // enemy group then turns on its value ("110111").
                        subjects = Enabled(d, trigger);
                        SetCheck(d, IDC_ESET_ENEMY_GROUP, 1);
                        subjects += "|" + Enabled(d, trigger);
                        ChooseCombo(d, IDC_ESET_WHO, 1);
                        subjects += "|" + Enabled(d, trigger);
                        // Area row 0 turns every trigger control off ("000000"), whatever the who
                        // combo holds.
                        ChooseCombo(d, IDC_ESET_AREA, 0);
                        subjects += "|" + Enabled(d, trigger);
                        Click(d, IDC_CANCEL);
                    }}});
    EditPlaced(3, 4);
    EXPECT_TRUE(player.Done());
    EXPECT_EQ("110", timing);
    EXPECT_EQ("000|110", turns);
    // 位置グループ内 with 敵: groups and the enemy checks, no ally; a ticked
    // group check opens its number; 味方 turns the enemy side off again.
    EXPECT_EQ("110110|110111|111000|000000", subjects);
}

// The trailing row is no page: its controls and the action list are off
// while it is selected, so nothing is typed or inserted there only to vanish.
TEST_F(EventEditor, ThePageControlsAreOffOnTheTrailingRow)
{
    // Snapshot taken before the run. Selecting rows and pressing OK without edits must leave the
    // event equal to this.
    const cEvent before = Placed(3, 4);
    const std::initializer_list<int> page = {IDC_ESET_GRAPHIC,    IDC_ESET_GRAPHIC_LIST, IDC_ESET_TURN_A,
                                             IDC_ESET_GVAL,       IDC_ESET_GVAL_RENAME,  IDC_ESET_TIMING,
                                             IDC_ESET_AREA,       IDC_ESET_FIRST_TRY,    IDC_ESET_CHAIN,
                                             IDC_ESET_ACTIONS,    IDC_ESET_ACT_INSERT,   IDC_ESET_ACT_EDIT,
                                             IDC_ESET_ACT_DELETE};
    const std::initializer_list<int> event = {IDC_ESET_NAME, IDC_ESET_CARRIED, IDC_ESET_PAGES,
                                              IDC_ESET_PAGE_INSERT, IDC_OK};
    std::string seen;
    Player player({{Shown<DLG_EVENT_SET>, [&](HWND d) {
                        // The event at 3,4 has two pages, so row 2 is the trailing row. Going back
                        // to row 1 afterwards checks that the page controls come back on.
                        for (int row : {0, 2, 1}) {
                            SelectRows(d, IDC_ESET_PAGES, {row});
                            seen += Enabled(d, page) + "|" + Enabled(d, event) + " ";
                            if (row == 2) {
                                // Forces a synchronous repaint of the dialog and its children, so
                                // the bitmap shows the disabled state and not an older paint.
                                RedrawWindow(d, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
                                SaveScreenShot("..\\event_set_trailing_row.bmp");
                            }
                        }
                        Click(d, IDC_OK);
                    }}});
    EditPlaced(3, 4);
    EXPECT_TRUE(player.Done());
    // The page flags go 1, 0, 1 over rows 0, 2 and 1. The five event controls stay enabled on
    // every row.
    EXPECT_EQ("1111111111111|11111 0000000000000|11111 1111111111111|11111 ", seen);
    EXPECT_TRUE(cSerial::IsEqual(&before, &Placed(3, 4)));
}

// A common variable's name counts characters: twelve full-width ones stay.
TEST_F(EventEditor, ARenameKeepsTwelveFullWidthCharacters)
{
    // Row 1 of the combo is renamed, so at least two common variables must exist.
    ASSERT_GE(g_GValInfoList.Count(), 2);
    const std::string name = "あいうえおかきくけこさし";
    Player player({
        {Shown<DLG_EVENT_SET>,
         [](HWND d) {
             ChooseCombo(d, IDC_ESET_GVAL, 1);
             Click(d, IDC_ESET_GVAL_RENAME);
         }},
        {Shown<DLG_INPUT_STR>,
         [&](HWND prompt) {
             // Thirteen characters are typed, one more than the name. Only the first twelve may be
             // stored.
             SetDlgItemTextA(prompt, IDC_INPUT_EDIT, (name + "す").c_str());
             Click(prompt, IDC_OK);
         }},
        {[]() -> HWND { return DLG_INPUT_STR::s_lpInstance ? nullptr : Shown<DLG_EVENT_SET>(); },
         [](HWND d) { Click(d, IDC_CANCEL); }},
    });
    EditPlaced(3, 4);
    EXPECT_TRUE(player.Done());
    // The rename stays in g_GValInfoList even though the editor itself was cancelled.
    EXPECT_EQ(name, std::string(g_GValInfoList[1].m_sName));
}

TEST_F(EventEditor, CancelLeavesTheEventAsItWas)
{
    const cEvent before = Placed(3, 4);
    Player player({{Shown<DLG_EVENT_SET>, [](HWND d) {
                        // Name, timing, action and page edits are all made before Cancel, so each
                        // kind of change has to be thrown away.
                        SetDlgItemTextA(d, IDC_ESET_NAME, "空箱");
                        ChooseCombo(d, IDC_ESET_TIMING, 7);
                        ClickNow(d, IDC_ESET_ACT_DELETE);
                        ClickNow(d, IDC_ESET_PAGE_INSERT);
                        Click(d, IDC_CANCEL);
                    }}});
    EditPlaced(3, 4);
    EXPECT_TRUE(player.Done());
    EXPECT_TRUE(cSerial::IsEqual(&before, &Placed(3, 4)));
    // Cancel records no undo point.
    EXPECT_EQ(0, g_StageEditState.m_UndoMap.Count());
}

TEST_F(EventEditor, OkRecordsOneUndoPointThatOneUndoTakesBack)
{
    // The editor images must be loaded, or the preview would stay black even with a graphic set.
    ASSERT_EQ(1, LoadEditorImages());
    std::string pageRow, actRow;
    // Starts at -1, so a step that never ran cannot pass the zero and positive checks.
    int litNone = -1, litShown = -1;
    Player player({{Shown<DLG_EVENT_SET>, [&](HWND d) {
                        SetDlgItemTextA(d, IDC_ESET_NAME, "空箱");
                        // Removes one of the event's two actions; after the undo at the end there
                        // are two again.
                        ClickNow(d, IDC_ESET_ACT_DELETE);
                        pageRow = RowText(d, IDC_ESET_PAGES, 0);
                        actRow = RowText(d, IDC_ESET_ACTIONS, 0);
                        // The preview follows the graphic's edit at once.
                        litNone = LitPreviewPixels();
                        SetDlgItemTextA(d, IDC_ESET_GRAPHIC, "3");
                        litShown = LitPreviewPixels();
                        RedrawWindow(d, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
                        SaveScreenShot("..\\event_set.bmp");
                        Click(d, IDC_OK);
                    }}});
    EditPlaced(3, 4);
    EXPECT_TRUE(player.Done());
    // The page row follows its action count at once.
    EXPECT_EQ("1 ｱｸｼｮﾝ×1", pageRow);
    EXPECT_EQ("ウエイト : 10", actRow);
    EXPECT_EQ(0, litNone);
    EXPECT_GT(litShown, 0);
    EXPECT_EQ("空箱", std::string(Placed(3, 4).m_sName));
    ASSERT_EQ(1, Placed(3, 4).m_Pages[0].m_Acts.Count());
    EXPECT_EQ(3, Placed(3, 4).m_Pages[0].m_nGraphic);
    // The whole run leaves exactly one undo point, and a single ID_UNDO restores both the old name
    // and both actions.
    EXPECT_EQ(1, g_StageEditState.m_UndoMap.Count());
    EXPECT_EQ(1, g_StageEditState.m_bStageChanged);
    Command(ID_UNDO);
    EXPECT_EQ("宝箱", std::string(Placed(3, 4).m_sName));
    EXPECT_EQ(2, Placed(3, 4).m_Pages[0].m_Acts.Count());
}

TEST_F(EventEditor, TheLastPageStays)
{
    std::string rows;
    Player player({{Shown<DLG_EVENT_SET>, [&](HWND d) {
                        for (int k = 0; k < 2; ++k) {
                            // The second press is refused, because the editor keeps at least one
                            // page.
                            ClickNow(d, IDC_ESET_PAGE_DELETE);
                            rows += std::to_string(RowCount(d, IDC_ESET_PAGES));
                        }
                        Click(d, IDC_OK);
                    }}});
    EditPlaced(3, 4);
    EXPECT_TRUE(player.Done());
    // Two pages and the trailing row, then one and the trailing row twice.
    EXPECT_EQ("22", rows);
    ASSERT_EQ(1, Placed(3, 4).m_Pages.Count());
    // The page left is the second one, which had no actions.
    EXPECT_EQ(0, Placed(3, 4).m_Pages[0].m_Acts.Count());
}

TEST_F(EventEditor, ActionsCopiedInOneRunPasteInTheNext)
{
    // A one-page event with no actions is placed at 6,7 to receive the paste.
    cEvent empty = MakeEvent("空", 1, {});
    g_Stage.PutEvent(&empty, 6, 7);
    {
        Player player({{Shown<DLG_EVENT_SET>, [](HWND d) {
                            SelectRows(d, IDC_ESET_ACTIONS, {1});
                            // Copies action row 1 of the event at 3,4. The Cancel that follows
                            // does not clear the copy.
                            ListCommand(d, IDC_ESET_ACTIONS, ID_ACCEL_COPY_2);
                            Click(d, IDC_CANCEL);
                        }}});
        EditPlaced(3, 4);
        EXPECT_TRUE(player.Done());
    }
    // The copied action is held in g_StageEditState, which is why it is still there for the run on
    // the other event.
    ASSERT_EQ(1, g_StageEditState.m_ActClipboard.Count());
    Player player({{Shown<DLG_EVENT_SET>, [](HWND d) {
                        ListCommand(d, IDC_ESET_ACTIONS, ID_ACCEL_PASTE_2);
                        Click(d, IDC_OK);
                    }}});
    EditPlaced(6, 7);
    EXPECT_TRUE(player.Done());
    ASSERT_EQ(1, Placed(6, 7).m_Pages[0].m_Acts.Count());
    // The pasted action is the copied row, a wait.
    EXPECT_EQ(EACT_WAIT, Placed(6, 7).m_Pages[0].m_Acts[0].m_eKind);
}

TEST_F(EventEditor, TheStartEventEditsOnlyItsActionsAndIsSavedAtOnce)
{
    g_StartEvent = MakeEvent("", 1, {MakeAct(EACT_CREASESALT, 100), MakeAct(EACT_CREASEGVAL, 1)});
    // The stage clipboard holds a wait. The start event's run does not see it, so the paste below
    // adds nothing.
    g_StageEditState.m_ActClipboard.push_back(MakeAct(EACT_WAIT, 3));
    // The old file is removed, so the Load below can only read what this run's OK wrote.
    std::remove(START_EVENT_FILE_PATH);
    std::string off, on;
    Player player({{Shown<DLG_EVENT_SET>, [&](HWND d) {
                        off = Enabled(d, {IDC_ESET_PAGES, IDC_ESET_NAME, IDC_ESET_TIMING, IDC_ESET_AREA,
                                          IDC_ESET_GRAPHIC, IDC_ESET_GRAPHIC_LIST, IDC_ESET_PAGE_INSERT,
                                          IDC_ESET_CARRIED, IDC_ESET_GVAL_RENAME, IDC_ESET_PLUS_TEXT});
                        on = Enabled(d, {IDC_ESET_ACTIONS, IDC_ESET_ACT_INSERT, IDC_ESET_ACT_EDIT,
                                         IDC_ESET_ACT_DELETE, IDC_OK, IDC_CANCEL});
                        // Its clipboard starts empty: nothing to paste.
                        ListCommand(d, IDC_ESET_ACTIONS, ID_ACCEL_PASTE_2);
                        // Deletes the first action, the money one, and leaves the variable one.
                        // This is why the saved file holds only EACT_CREASEGVAL.
                        ClickNow(d, IDC_ESET_ACT_DELETE);
                        Click(d, IDC_OK);
                    }}});
    Command(ID_START_EVENT);
    EXPECT_TRUE(player.Done());
    EXPECT_EQ("0000000000", off);
    EXPECT_EQ("111111", on);
    cEvent saved;
    ASSERT_TRUE(saved.Load(START_EVENT_FILE_PATH));
    ASSERT_EQ(1, saved.m_Pages[0].m_Acts.Count());
    EXPECT_EQ(EACT_CREASEGVAL, saved.m_Pages[0].m_Acts[0].m_eKind);
    // The start event is saved to its file and records no stage undo point.
    EXPECT_EQ(0, g_StageEditState.m_UndoMap.Count());
    // Closing it handed its empty clipboard on.
    EXPECT_EQ(0, g_StageEditState.m_ActClipboard.Count());
}

TEST_F(EventEditor, AStartEventThatCannotBeSavedSaysSoAndStaysOpenOverTheEdit)
{
    // A folder where the file should go: the save cannot replace it.
    std::remove(START_EVENT_FILE_PATH);
    // A directory sits at the file's path, so writing the file fails.
    std::filesystem::create_directories(START_EVENT_FILE_PATH);
    g_StartEvent = MakeEvent("", 1, {MakeAct(EACT_CREASESALT, 100)});
    int rowsAfterOk = -1;
    // Two steps match the same dialog. The second one runs after the failed OK and its message
    // box, with the editor still open.
    Player player({{Shown<DLG_EVENT_SET>,
                    [](HWND d) {
                        ClickNow(d, IDC_ESET_ACT_DELETE);
                        Click(d, IDC_OK);
                    }},
                   {Shown<DLG_EVENT_SET>, [&](HWND d) {
                        rowsAfterOk = RowCount(d, IDC_ESET_ACTIONS);
                        Click(d, IDC_CANCEL);
                    }}});
    Command(ID_START_EVENT);
    EXPECT_TRUE(player.Done());
    // Exactly one message box appears: the save failure.
    ASSERT_EQ(1, (int)BoxAnswers::Shown().size());
    EXPECT_EQ("data\\database\\StartEvent.dat の保存に失敗しました！", BoxAnswers::Shown()[0].text);
    EXPECT_EQ(1, rowsAfterOk);  // the trailing row alone: the deletion is still there
    // Its Cancel leaves the start event as it was.
    EXPECT_EQ(1, g_StartEvent.m_Pages[0].m_Acts.Count());
    // The failed save left the directory in place.
    EXPECT_TRUE(std::filesystem::is_directory(START_EVENT_FILE_PATH));
}

}  // namespace t_editor_events_event_editor_w32_test
