// The action dialogs opened through the chooser from the event editor, on
// real modal dialogs driven by messages: the enable rules, the skill combo,
// the status dialog's refusals in the start event, the common-variable
// renames and the event-graphic picker.
#include "tests/editor/eventact/EventActSteps.h"

#include <filesystem>

#include "editor/GraphicCells.h"
#include "editor/SelectGraphic.h"
#include "editor/resources/MapEditorIds.h"
#include "editor/framework/DlgInput.h"
#include "editor/eventact/DlgEActWait.h"
#include "model/GValInfo.h"
#include "model/SkillList.h"
#include "tests/TestFiles.h"
#include "tests/editor/WindowShot.h"
#include "tests/editor/worldmap/ScreenShot.h"

namespace t_editor_eventact_dialogs_event_act_dialogs_w32_test {

// One step applied to a control of an open action dialog, built by Combo or Check below.
struct Op {
    int id;
    int value;
    bool check;  // a check box set to value; else a combo set to row value
};

// Each case opens a new action's dialog, reads the enabled flags of ids,
// then after each group of operations reads them again.
struct EnableCase {
    // Picks the action the chooser inserts, so each case opens that kind's dialog with its new
    // defaults.
    EACT_KIND kind;
    // Controls whose enabled state is read; each gives one '1' or '0' in that order.
    std::vector<int> ids;
    std::vector<std::vector<Op>> groups;
    // One flag group before any operation, then one per entry of groups, joined by '|'. So there
    // are groups.size() + 1 groups, each ids.size() long. For EACT_ADDSHOPSKILL, one id and two
    // groups give "0|1|0".
    std::string expected;
};

Op Combo(int id, int row) { return {id, row, false}; }
Op Check(int id, int on) { return {id, on, true}; }

// The dialog is not reset between groups, so each flag group reflects every earlier operation of
// its case. For EACT_SETMAPCURSOR: "000" at first, "100" after target row 2, "011" after row 3,
// and "000" again after row 1.
const EnableCase kEnableCases[] = {
    {EACT_MESSAGE,
     {IDC_EAMSG_TEXT, IDC_EAMSG_WIDTH, IDC_EACT_X, IDC_EACT_Y, IDC_EACT_TIME, IDC_EACT_FOLLOW, IDC_EACT_TOGGLE,
      IDC_EAMSG_PIC_NO, IDC_EAMSG_PIC_X, IDC_EAMSG_ID, IDC_EAMSG_SYMBOL, IDC_EACT_GVAL, IDC_EACT_RENAME,
      IDC_EAMSG_HAS_ID, IDC_EACT_ERASE},
     {{Combo(IDC_EACT_POSITION, 9), Combo(IDC_EACT_TIME_MODE, 1), Check(IDC_EAMSG_WINDOW, 0)},
      {Combo(IDC_EACT_TIME_MODE, 2), Check(IDC_EAMSG_PICTURE, 1)},
      {Combo(IDC_EAMSG_PIC_POS, 8), Combo(IDC_EACT_POSITION, 4)},
      {Check(IDC_EAMSG_HAS_ID, 1), Check(IDC_EACT_ERASE, 1)},
      {Check(IDC_EACT_ERASE, 0)}},
     "110000000011111|101101100011111|101110010011111|100010011011111|000000000111111|100010011111111"},
    {EACT_PICTURE,
     {IDC_EAPIC_NO, IDC_EAPIC_X, IDC_EAPIC_Y, IDC_EACT_TIME, IDC_EACT_FOLLOW, IDC_EACT_TOGGLE, IDC_EAPIC_ID,
      IDC_EAPIC_SCALE},
     {{Combo(IDC_EACT_POSITION, 10), Combo(IDC_EACT_TIME_MODE, 1)},
      {Combo(IDC_EACT_TIME_MODE, 2), Check(IDC_EAPIC_HAS_ID, 1)},
      {Check(IDC_EACT_ERASE, 1)}},
     "10000001|11101101|11110011|00000010"},
    {EACT_STATUS,
     {IDC_EAST_LEFT_CHARA, IDC_EAST_LEFT_STATUS, IDC_EAST_LEFT_VARKIND, IDC_EAST_LEFT_GVAL, IDC_EAST_LEFT_RENAME,
      IDC_EAST_CONST, IDC_EAST_RAND_MIN, IDC_EAST_RAND_MAX, IDC_EAST_RIGHT_CHARA, IDC_EAST_RIGHT_STATUS,
      IDC_EAST_RIGHT_VARKIND, IDC_EAST_RIGHT_GVAL, IDC_EAST_RIGHT_RENAME, IDC_EACT_OPERATOR, IDC_EAST_PERCENT},
     {{Combo(IDC_EAST_RIGHT_KIND, 1)},
      {Combo(IDC_EAST_RIGHT_KIND, 2)},
      {Combo(IDC_EAST_RIGHT_KIND, 3)},
      {Combo(IDC_EAST_RIGHT_VARKIND, 1)},
      {Combo(IDC_EAST_LEFT_KIND, 1)},
      {Combo(IDC_EAST_LEFT_VARKIND, 1)},
      {Combo(IDC_EAST_RIGHT_VARKIND, 0), Combo(IDC_EAST_RIGHT_KIND, 0)}},
     "110001000000011|110000110000011|110000001100011|110000000011111|110000000010011|001110000010011|"
     "001000000010011|001001000000011"},
    {EACT_SETMAPCURSOR,
     {IDC_EACT_POSGROUP, IDC_EACT_X, IDC_EACT_Y},
     {{Combo(IDC_EACT_TARGET, 2)}, {Combo(IDC_EACT_TARGET, 3)}, {Combo(IDC_EACT_TARGET, 1)}},
     "000|100|011|000"},
    {EACT_CHANGEMAPCHIP,
     {IDC_EACT_POSGROUP, IDC_EACHIP_FROM},
     {{Combo(IDC_EACHIP_SCOPE, 1)}, {Combo(IDC_EACHIP_RANGE, 6)}, {Combo(IDC_EACHIP_RANGE, 2), Combo(IDC_EACHIP_SCOPE, 0)}},
     "00|01|11|00"},
    {EACT_PUTFRIEND,
     {IDC_EAPUT_JOIN, IDC_EACT_X, IDC_EACT_Y},
     {{Check(IDC_EAPUT_FROM_PARTY, 0)}, {Check(IDC_EAPUT_AT_EVENT, 0)}, {Check(IDC_EAPUT_FROM_PARTY, 1)}},
     "000|100|111|011"},
    {EACT_CHANGEBGM,
     {IDC_EABGM_LOOP},
     {{Combo(IDC_EABGM_SCENE, 0)}, {Combo(IDC_EABGM_SCENE, 3)}, {Combo(IDC_EABGM_SCENE, 2)}},
     "1|0|0|1"},
    {EACT_ADDSHOPSKILL, {IDC_EASHOP_STOCK}, {{Check(IDC_EASHOP_UNLIMITED, 0)}, {Check(IDC_EASHOP_UNLIMITED, 1)}}, "0|1|0"},
};

TEST_F(EventActDialogs, EnableRulesFollowTheControls)
{
    // One string per case, filled by the steps while RunOnPlaced runs and compared only
    // afterwards. The lambda holds c and seen by reference: c points into the static table and
    // seen outlives the run.
    std::vector<std::string> seen(sizeof(kEnableCases) / sizeof(kEnableCases[0]));
    Player player({});
    for (size_t k = 0; k < seen.size(); ++k) {
        const EnableCase& c = kEnableCases[k];
        // Queues the editor's insert on the last row and the chooser's click on this kind; the
        // step below then finds that kind's dialog.
        InsertKind(c.kind);
        Then(ActDialog, [&c, &seen, k](HWND d) {
            if (c.kind == EACT_MESSAGE) {
                // RDW_UPDATENOW paints the dialog and its children before the call returns, so the
                // captures below show the drawn controls.
                RedrawWindow(d, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
                SaveScreenShot("..\\eventact_message.bmp");
                SaveWindowShot(d, "eventact_message");
            }
            std::string& flags = seen[k];
            // The flags read before any operation start the string, with no leading '|'.
            flags = Enabled(d, c.ids);
            for (const std::vector<Op>& group : c.groups) {
                for (const Op& op : group) {
                    // Operations of a group apply in their listed order. Within the first
                    // EACT_MESSAGE group the position, time mode and window check all change
                    // before the next read.
                    if (op.check)
                        SetCheck(d, op.id, op.value);
                    else
                        ChooseCombo(d, op.id, op.value);
                }
                flags += "|" + Enabled(d, c.ids);
            }
            // Cancel drops the inserted action and frees the editor for the next case's insert.
            Click(d, IDC_CANCEL);
        });
    }
    // Closing the editor lets RunOnPlaced return once every queued step has run.
    Then(EditorFree, [](HWND d) { Click(d, IDC_CANCEL); });
    RunOnPlaced();
    ASSERT_TRUE(player.Done());
    // On a mismatch the kind is streamed, showing which case failed.
    for (size_t k = 0; k < seen.size(); ++k) EXPECT_EQ(kEnableCases[k].expected, seen[k]) << kEnableCases[k].kind;
}

// List 0 has five skills, list 1 two: with skill 5 chosen, switching to
// list 1 leaves no such row, and the skill combo starts again at its first.
TEST_F(EventActDialogs, AShorterSkillListResetsTheSkillCombo)
{
    // Two skill groups. Resizing to 6 and 3 entries gives combos of 5 and 2 rows, as before and
    // count show below.
    g_SkillGroupList.Resize(2);
    for (int g = 0; g < 2; ++g) {
        cSkillList& list = g_SkillGroupList[(size_t)g];
        list.m_strName = g == 0 ? "剣" : "魔法";
        list.m_CategList.Resize(1);
        list.m_SkillList.Resize(g == 0 ? 6 : 3);
        for (int s = 0; s < list.m_SkillList.Count(); ++s)
            list.m_SkillList[(size_t)s].m_strName = "技" + std::to_string(s);
    }
    cEventAct learn = MakeAct(EACT_ACQUIRESKILL, 0);
    // Skill 5 of group 0 shows as combo row 4, so a row is the skill value minus one.
    learn.m_Ints[1] = 5;
    const cEvent event = MakeEvent("宝箱", 1, {learn});
    int before = -1, after = -1, count = -1;
    VECTOR_CLASS<cEventAct> acts;
    Player player({});
    EditRow(0);
    Then(ActDialog, [&](HWND d) {
        // Read before the group changes, so it shows the row loaded from the action.
        before = (int)SendDlgItemMessageA(d, IDC_EACT_SKILL, CB_GETCURSEL, 0, 0);
        ChooseCombo(d, IDC_EACT_SKILLGROUP, 1);
        after = (int)SendDlgItemMessageA(d, IDC_EACT_SKILL, CB_GETCURSEL, 0, 0);
        // Row count of the skill combo once group 1 is chosen; 2 for a group resized to 3.
        count = (int)SendDlgItemMessageA(d, IDC_EACT_SKILL, CB_GETCOUNT, 0, 0);
        Click(d, IDC_OK);
    });
    TakeActsAndCancel(&acts);
    RunOnPlaced(&event);
    ASSERT_TRUE(player.Done());
    EXPECT_EQ(4, before);
    EXPECT_EQ(0, after);
    EXPECT_EQ(2, count);
    ASSERT_EQ(1, acts.Count());
    // Group 1 with row 0 is stored as {1, 1}, following the row plus one rule from skill 5 at row
    // 4.
    EXPECT_EQ((std::vector<int>{1, 1}), Ints(acts[0]));
}

// The start event may use neither a character's status nor the event
// variable: OK says so and keeps the dialog open with the author's input.
TEST_F(EventActDialogs, TheStatusDialogRefusesWhatTheStartEventCannotUse)
{
    // Editing the start event below gives the status dialog its start-event refusals.
    g_StartEvent = MakeEvent("", 1, {});
    int noteShown = -1;
    std::vector<std::string> boxes;
    VECTOR_CLASS<cEventAct> acts;
    auto takeBox = [&boxes]() {
        boxes.push_back(BoxAnswers::Shown().empty() ? "" : BoxAnswers::Shown().back().text);
        BoxAnswers::Set({});
    };
    Player player({});
    InsertKind(EACT_STATUS);
    // The first OK uses the new action's defaults and is refused (boxes[0]), so the same dialog
    // comes back for the next step.
    Then(ActDialog, [&noteShown](HWND d) {
        noteShown = IsWindowVisible(GetDlgItem(d, IDC_EAST_NOTE)) ? 1 : 0;
        Click(d, IDC_OK);
    });
    Then(ActDialog, [takeBox](HWND d) {
        takeBox();
        // Left kind 1, right kind 3 and right variable kind 1 pass the first refusal but meet the
        // event-variable one (boxes[1]).
        ChooseCombo(d, IDC_EAST_LEFT_KIND, 1);
        ChooseCombo(d, IDC_EAST_RIGHT_KIND, 3);
        ChooseCombo(d, IDC_EAST_RIGHT_VARKIND, 1);
        Click(d, IDC_OK);
    });
    Then(ActDialog, [takeBox](HWND d) {
        takeBox();
        ChooseCombo(d, IDC_EAST_RIGHT_VARKIND, 0);
        Click(d, IDC_OK);
    });
    TakeActsAndCancel(&acts);
    // Opens the event editor on g_StartEvent rather than on the placed event, so RunOnPlaced is
    // not used here.
    Command(ID_START_EVENT);
    ASSERT_TRUE(player.Done());
    EXPECT_EQ(1, noteShown);
    ASSERT_EQ(2u, boxes.size());
    EXPECT_EQ("初期イベントではキャラのステータスは利用できません！", boxes[0]);
    EXPECT_EQ("初期イベントではイベント変数は利用できません！", boxes[1]);
    EXPECT_TRUE(BoxAnswers::Shown().empty());
    ASSERT_EQ(1, acts.Count());
    EXPECT_EQ(EACT_STATUS, acts[0].m_eKind);
    EXPECT_EQ(1, acts[0].m_Ints[0]);
    EXPECT_EQ(3, acts[0].m_Ints[6]);
    EXPECT_EQ(0, acts[0].m_Ints[10]);
}

// look sees the dialog back from the prompt, before its Cancel.
void RenameSteps(int kind, std::function<void(HWND)> choose, int button, const char* name,
                 std::function<void(HWND)> look = [](HWND) {})
{
    // Queues five steps: insert through the chooser, choose, press the rename button, answer the
    // name prompt, then look and cancel the action dialog.
    InsertKind(kind);
    Then(ActDialog, [choose, button](HWND d) {
        choose(d);
        Click(d, button);
    });
    Then(Shown<DLG_INPUT_STR>, [name](HWND d) {
        SetDlgItemTextA(d, IDC_INPUT_EDIT, name);
        Click(d, IDC_OK);
    });
    Then(ActDialog, [look](HWND d) {
        look(d);
        Click(d, IDC_CANCEL);
    });
}

// The message dialog writes the names at once, the status dialog leaves
// them to the editor's exit; both keep the name when cancelled. A write
// that fails says so and leaves the name as the file has it, in memory and
// in the dialog's choice.
TEST_F(EventActDialogs, RenamingACommonVariable)
{
    // Entries 1 to 3 are renamed or read below, so at least four are needed.
    ASSERT_GE(g_GValInfoList.Count(), 4);
    std::filesystem::remove(GVALINFO_FILE_PATH);
    bool writtenAfterStatus = true;
    {
        Player player({});
        RenameSteps(
            EACT_STATUS,
            [](HWND d) {
                ChooseCombo(d, IDC_EAST_LEFT_KIND, 1);
                ChooseCombo(d, IDC_EAST_LEFT_GVAL, 1);
            },
            IDC_EAST_LEFT_RENAME, "知恵");
        // Runs once the status dialog is cancelled but before the editor exits, so any write by
        // then came from the status dialog.
        Then(EditorFree, [&writtenAfterStatus](HWND) {
            writtenAfterStatus = std::filesystem::exists(GVALINFO_FILE_PATH);
        });
        // Row 0 of the message combo renames entry 1, as row 1 of the status combo renamed entry
        // 2: a row is the entry index minus one.
        RenameSteps(EACT_MESSAGE, [](HWND d) { ChooseCombo(d, IDC_EACT_GVAL, 0); }, IDC_EACT_RENAME, "勇気");
        Then(EditorFree, [](HWND d) { Click(d, IDC_CANCEL); });
        RunOnPlaced();
        ASSERT_TRUE(player.Done());
    }
    EXPECT_FALSE(writtenAfterStatus);
    EXPECT_EQ("知恵", g_GValInfoList[2].m_sName);
    EXPECT_EQ("勇気", g_GValInfoList[1].m_sName);
    VECTOR_CLASS<cGValInfo> saved;
    // The saved file holds both names, the one written at once and the one written at the editor's
    // exit.
    ASSERT_TRUE(VECTOR_CLASS<cGValInfo>::LoadFile(&saved, GVALINFO_FILE_PATH));
    ASSERT_EQ(g_GValInfoList.Count(), saved.Count());
    EXPECT_EQ("勇気", saved[1].m_sName);
    EXPECT_EQ("知恵", saved[2].m_sName);

    // The file is read-only.
    const std::string before = g_GValInfoList[3].m_sName;
    const std::vector<uint8_t> bytes = ReadAllBytes(GVALINFO_FILE_PATH);
    // A read-only file makes the message dialog's write fail.
    ASSERT_TRUE(SetFileAttributesA(GVALINFO_FILE_PATH, FILE_ATTRIBUTE_READONLY));
    BoxAnswers::Set({});
    std::string chosen, shown;
    {
        Player player({});
        RenameSteps(
            EACT_MESSAGE,
            [&chosen](HWND d) {
                ChooseCombo(d, IDC_EACT_GVAL, 2);
                chosen = ItemText(d, IDC_EACT_GVAL);
            },
            IDC_EACT_RENAME, "根性", [&shown](HWND d) { shown = ItemText(d, IDC_EACT_GVAL); });
        Then(EditorFree, [](HWND d) { Click(d, IDC_CANCEL); });
        RunOnPlaced();
        EXPECT_TRUE(player.Done());
    }
    SetFileAttributesA(GVALINFO_FILE_PATH, FILE_ATTRIBUTE_NORMAL);
    ASSERT_EQ(1u, BoxAnswers::Shown().size());
    EXPECT_EQ("data\\GValInfo.dat の保存に失敗しました！", BoxAnswers::Shown()[0].text);
    EXPECT_EQ(bytes, ReadAllBytes(GVALINFO_FILE_PATH));
    EXPECT_EQ(before, g_GValInfoList[3].m_sName);
    EXPECT_EQ(chosen, shown);
    // The dialog's choice still shows the old name, with none of the rejected one.
    EXPECT_EQ(std::string::npos, shown.find("根性"));
}

// A picked cell shows in the edit; only OK would store it.
TEST_F(EventActDialogs, AnEventGraphicPickedThenCancelledLeavesTheAction)
{
    // The existing action's int 0 is 5, which a cancelled pick must leave as it is.
    const cEvent event = MakeEvent("宝箱", 1, {MakeAct(EACT_CHANGEEVENTPIC, 5)});
    std::string shown;
    VECTOR_CLASS<cEventAct> acts;
    Player player({});
    EditRow(0);
    // This button opens the graphic picker as a modal dialog over the action dialog.
    Then(ActDialog, [](HWND d) { Click(d, IDC_EAGFX_LIST); });
    Then(Shown<DLG_SELECTGRAPHIC>, [](HWND d) {
        // A click on cell 7's middle.
        int x = 0, y = 0, w = 0, h = 0;
        // Frame of cell 7 within the view control; its centre is the click point.
        SelectGraphicFrame(GRAPHIC_EVENT, 7, 0, 0, &x, &y, &w, &h);
        POINT point = {x + w / 2, y + h / 2};
        // The message below needs dialog client coordinates, so the point is mapped from the view
        // control to the dialog.
        MapWindowPoints(GetDlgItem(d, IDC_SELECTGRAPHIC_VIEW), d, &point, 1);
        POINT screen = point;
        // The cursor is also moved to the same point in screen coordinates, so cursor and message
        // agree.
        ClientToScreen(d, &screen);
        SetCursorPos(screen.x, screen.y);
        SendMessageA(d, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    });
    Then(ActDialog, [&shown](HWND d) {
        shown = ItemText(d, IDC_EAGFX_NO);
        Click(d, IDC_CANCEL);
    });
    TakeActsAndCancel(&acts);
    RunOnPlaced(&event);
    ASSERT_TRUE(player.Done());
    EXPECT_EQ("7", shown);
    ASSERT_EQ(1, acts.Count());
    EXPECT_EQ(5, acts[0].m_Ints[0]);
}

// Values no row of a choice stands for show no row and come back unchanged.
TEST_F(EventActDialogs, TheStatusDialogKeepsValuesOutsideItsChoices)
{
    cEventAct status = MakeAct(EACT_STATUS, 0);
    // Ints 4 and 13 feed the left and right status combos. 7 and 9 have no row there, so
    // CB_GETCURSEL gives -1, and OK stores them back unchanged.
    status.m_Ints[4] = 7;
    status.m_Ints[6] = 2;
    status.m_Ints[13] = 9;
    const cEvent event = MakeEvent("宝箱", 1, {status});
    int leftRow = 0, rightRow = 0;
    VECTOR_CLASS<cEventAct> acts;
    Player player({});
    EditRow(0);
    Then(ActDialog, [&](HWND d) {
        leftRow = (int)SendDlgItemMessageA(d, IDC_EAST_LEFT_STATUS, CB_GETCURSEL, 0, 0);
        rightRow = (int)SendDlgItemMessageA(d, IDC_EAST_RIGHT_STATUS, CB_GETCURSEL, 0, 0);
        Click(d, IDC_OK);
    });
    TakeActsAndCancel(&acts);
    RunOnPlaced(&event);
    ASSERT_TRUE(player.Done());
    EXPECT_EQ(-1, leftRow);
    EXPECT_EQ(-1, rightRow);
    ASSERT_EQ(1, acts.Count());
    EXPECT_EQ(7, acts[0].m_Ints[4]);
    EXPECT_EQ(9, acts[0].m_Ints[13]);
}

// Without a running event editor there is no action to edit: the dialog
// ends before it shows.
TEST_F(EventActDialogs, ADialogWithoutTheChoosersActionEndsWithZero)
{
    DLG_EACT_WAIT* dialog = nullptr;
    // Opened straight from the main window with no event editor running, so the wait dialog has no
    // chosen action and OpenModal returns 0.
    EXPECT_EQ(0, DLG_CLASS::OpenModal(&dialog, (int)IDD_EACT_WAIT, static_cast<DLG_CLASS*>(Main()),
                                      (int)WNDKIND_DIALOG, &g_WindowList, static_cast<CTRL_CLASS*>(nullptr), 0));
}

}  // namespace t_editor_eventact_dialogs_event_act_dialogs_w32_test
