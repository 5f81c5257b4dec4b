// The action chooser and the action dialogs run from the event editor's
// insert and edit commands on real modal dialogs, driven by messages while
// a timer plays the user: what a new action of every kind stores, cancel
// and the close box, existing actions, the start event, the enable rules,
// the skill combo, the status dialog's refusals, the common-variable
// renames and the event-graphic picker.
#include "tests/editor/events/EventEditorFixture.h"

#include <filesystem>
#include <string>
#include <vector>

#include "editor/SelectGraphic.h"
#include "editor/eventact/DlgEActBase.h"
#include "editor/eventact/DlgEventAct.h"
#include "editor/eventact/EventActDefaults.h"
#include "editor/events/ActionChooser.h"
#include "editor/framework/DlgInput.h"
#include "editor/resources/EventActIds.h"
#include "model/GValInfo.h"
#include "model/SkillList.h"
#include "tests/editor/worldmap/ScreenShot.h"

namespace {

// Finders for queued steps: each gives the window of the chooser or of the action dialog it names,
// and a step paired with it acts on that window.
HWND Chooser() { return Shown<DLG_EVENTACT>(); }
HWND ActDialog() { return Shown<DLG_EACT_BASE>(); }

// The event editor once neither the chooser nor an action dialog is alive.
HWND EditorFree()
{
    // While either static instance pointer is set, a chooser or an action dialog from an insert or
    // edit is still running over the editor, so the editor is not yet free for the next step and
    // null is returned.
    if (DLG_BASE<DLG_EVENTACT>::s_lpInstance || DLG_BASE<DLG_EACT_BASE>::s_lpInstance) return nullptr;
    return EditorOnTop();
}

// The running event editor's object, through the dialog base's instance pointer; it is only
// meaningful while the editor is alive, so it is used from inside steps.
DLG_EVENT_SET* Editor() { return static_cast<DLG_EVENT_SET*>(DLG_BASE<DLG_EVENT_SET>::s_lpInstance); }

// Chooser buttons are numbered by action kind from one base id, so kind 5's button is
// IDC_EVENTACT_BUTTON_BASE + 5.
int KindButton(int kind) { return IDC_EVENTACT_BUTTON_BASE + kind; }

// Appends to the pending steps: steps keep the order they were queued in, and act receives the
// window that find returns.
void Then(HWND (*find)(), std::function<void(HWND)> act) { PendingSteps().push_back({find, std::move(act)}); }

// Insert on the trailing row: a new last action.
void InsertLast()
{
    Then(EditorFree, [](HWND d) {
        // The last row is the blank row after the actions, so inserting there appends; a page of
        // two actions shows three rows, as the cancelling test counts.
        SelectRows(d, IDC_ESET_ACTIONS, {RowCount(d, IDC_ESET_ACTIONS) - 1});
        Click(d, IDC_ESET_ACT_INSERT);
    });
}

void InsertKind(int kind)
{
    InsertLast();
    // The insert brings up the chooser; a kind's button picks it, and kinds that have one open
    // their action dialog next.
    Then(Chooser, [kind](HWND d) { Click(d, KindButton(kind)); });
}

void EditRow(int row)
{
    // The edit command opens the chooser or straight into the action's dialog, depending on the
    // row's kind, as the editing test shows.
    Then(EditorFree, [row](HWND d) {
        SelectRows(d, IDC_ESET_ACTIONS, {row});
        Click(d, IDC_ESET_ACT_EDIT);
    });
}

// The last step: the page's actions as the event editor holds them.
void TakeActsAndCancel(VECTOR_CLASS<cEventAct>* acts)
{
    // Must run while the editor is still up, since Editor() reads its live instance; m_PageBuf is
    // the page as the editor currently holds it, read before the cancel.
    Then(EditorFree, [acts](HWND d) {
        *acts = Editor()->m_PageBuf.m_Acts;
        Click(d, IDC_CANCEL);
    });
}

std::string Enabled(HWND dialog, const std::vector<int>& ids)
{
    std::string flags;
    // One character per id in the order of ids: with ids {a, b} and only b enabled the result is
    // "01".
    for (int id : ids) flags += IsWindowEnabled(GetDlgItem(dialog, id)) ? '1' : '0';
    return flags;
}

// A plain std::vector of the integer parameters, so gtest can compare and print them.
std::vector<int> Ints(const cEventAct& act) { return std::vector<int>(act.m_Ints.begin(), act.m_Ints.end()); }

cEventAct NewAct(int kind)
{
    cEventAct act;
    act.m_eKind = (EACT_KIND)kind;
    // Sizing comes first so the defaults have parameter slots to be written into; no dialog takes
    // part, which makes this the reference for an insert accepted unchanged.
    SizeEventActParams(&act);
    WriteEventActDefaults(&act);
    return act;
}

class EventActDialogs : public EventEditor {
protected:
    // The placed event's editor, run with the steps queued.
    void RunOnPlaced(const cEvent* event = nullptr)
    {
        // Replaces the chest SetUp put at (3,4) when a test needs other actions.
        if (event) Placed(3, 4) = *event;
        // The queued steps run inside the editor's modal loop, so once this returns they have all
        // had their turn.
        EditPlaced(3, 4);
    }
};

TEST_F(EventActDialogs, ANewActionOfEveryKindAcceptedUnchangedStoresItsDefaults)
{
    VECTOR_CLASS<cEventAct> acts;
    Player player({});
    // Each kind from 1 to EACT_GAMEOVER goes in once, always as the new last action.
    for (int kind = 1; kind <= EACT_GAMEOVER; ++kind) {
        InsertKind(kind);
        // Only kinds up to EACT_CHANGEPARTY get a dialog step; later kinds are inserted by the
        // chooser's button alone.
        if (kind <= EACT_CHANGEPARTY) Then(ActDialog, [](HWND d) { Click(d, IDC_OK); });
    }
    TakeActsAndCancel(&acts);
    RunOnPlaced();
    ASSERT_TRUE(player.Done());
    // The chest's two actions plus one per inserted kind.
    ASSERT_EQ(2 + EACT_GAMEOVER, acts.Count());
    for (int kind = 1; kind <= EACT_GAMEOVER; ++kind) {
        SCOPED_TRACE(kind);
        // Kind k lands at index k + 1: indexes 0 and 1 hold the chest's actions, so kind 1 went in
        // at 2.
        const cEventAct& act = acts[(size_t)(kind + 1)];
        const cEventAct expected = NewAct(kind);
        EXPECT_EQ(kind, act.m_eKind);
        EXPECT_EQ(Ints(expected), Ints(act));
        EXPECT_EQ(expected.m_Texts.Count(), act.m_Texts.Count());
        // Accepting unchanged stores every text empty, whatever number of texts the kind has.
        for (const STRING_CLASS& text : act.m_Texts) EXPECT_EQ("", text);
    }
}

// Cancelling the dialog, closing the chooser or the dialog by its close box
// all give 0: the inserted action goes again.
TEST_F(EventActDialogs, InsertingAndCancellingLeavesTheActionList)
{
    // Page 0 of the chest before the test, compared with the editor's copy once every insert has
    // been undone.
    const VECTOR_CLASS<cEventAct> before = Placed(3, 4).m_Pages[0].m_Acts;
    VECTOR_CLASS<cEventAct> acts;
    int rows = 0;
    Player player({});
    InsertKind(EACT_MESSAGE);
    Then(ActDialog, [](HWND d) { Click(d, IDC_CANCEL); });
    // This insert goes on row 0, before the existing actions, and its chooser is then closed
    // instead of answered.
    Then(EditorFree, [](HWND d) {
        SelectRows(d, IDC_ESET_ACTIONS, {0});
        Click(d, IDC_ESET_ACT_INSERT);
    });
    Then(Chooser, [](HWND d) { PostMessageA(d, WM_CLOSE, 0, 0); });
    InsertKind(EACT_WAIT);
    Then(ActDialog, [](HWND d) { PostMessageA(d, WM_CLOSE, 0, 0); });
    // Read before the editor closes: the chest's two actions plus the trailing blank row give 3.
    Then(EditorFree, [&rows](HWND d) { rows = RowCount(d, IDC_ESET_ACTIONS); });
    TakeActsAndCancel(&acts);
    RunOnPlaced();
    ASSERT_TRUE(player.Done());
    EXPECT_EQ(3, rows);
    ASSERT_EQ(before.Count(), acts.Count());
    for (int i = 0; i < acts.Count(); ++i) {
        EXPECT_EQ(before[(size_t)i].m_eKind, acts[(size_t)i].m_eKind);
        EXPECT_EQ(Ints(before[(size_t)i]), Ints(acts[(size_t)i]));
    }
}

// A stage clear needs no dialog: its own button ends the chooser with 1
// before it shows. Kinds 0 and 26 have no button: the chooser shows, and a
// kind chosen for an existing action gets zeros, not the new defaults.
TEST_F(EventActDialogs, EditingExistingActions)
{
    // An action left at kind 0 with no parameters.
    cEventAct empty;
    cEventAct back;
    back.m_eKind = EACT_RETURN;
    // Row 0 is a stage clear, row 1 the kind-0 action and row 2 the return.
    const cEvent event = MakeEvent("宝箱", 1, {MakeAct(EACT_STAGECLEAR), empty, back});
    VECTOR_CLASS<cEventAct> acts;
    int clearResult = -1;
    std::string buttons;
    Player player({});
    Then(EditorFree, [&clearResult](HWND d) {
        SelectRows(d, IDC_ESET_ACTIONS, {0});
        // With m_bNewAct cleared the chooser runs for the existing row 0; it is called directly so
        // the test can see its return value.
        Editor()->m_bNewAct = 0;
        clearResult = RunActionChooser(Editor());
    });
    EditRow(1);
    Then(Chooser, [&buttons](HWND d) {
        // Each kind's button enabled flag, as for a stage event all 25 should be.
        for (int kind = 1; kind <= EACT_GAMEOVER; ++kind)
            buttons += IsWindowEnabled(GetDlgItem(d, KindButton(kind))) ? '1' : '0';
        // A picture of the chooser to look at by hand; nothing in the test reads it.
        SaveScreenShot("..\\eventact_chooser.bmp");
        Click(d, KindButton(EACT_WAIT));
    });
    Then(ActDialog, [](HWND d) { Click(d, IDC_OK); });
    EditRow(2);
    Then(Chooser, [](HWND d) { Click(d, KindButton(EACT_CREASEENEMYGROUP)); });
    Then(ActDialog, [](HWND d) { Click(d, IDC_OK); });
    TakeActsAndCancel(&acts);
    RunOnPlaced(&event);
    ASSERT_TRUE(player.Done());
    EXPECT_EQ(1, clearResult);
    EXPECT_EQ(std::string(25, '1'), buttons);
    ASSERT_EQ(3, acts.Count());
    EXPECT_EQ(EACT_STAGECLEAR, acts[0].m_eKind);
    // The stage clear has no integer parameters and was left as it was.
    EXPECT_TRUE(acts[0].m_Ints.empty());
    EXPECT_EQ(EACT_WAIT, acts[1].m_eKind);
    EXPECT_EQ(std::vector<int>{0}, Ints(acts[1]));
    EXPECT_EQ(EACT_CREASEENEMYGROUP, acts[2].m_eKind);
    EXPECT_EQ((std::vector<int>{0, 0, 0}), Ints(acts[2]));
}

TEST_F(EventActDialogs, TheStartEventOffersOnlyItsNineKinds)
{
    // An empty start event: the insert lands on its only row, the trailing blank one.
    g_StartEvent = MakeEvent("", 1, {});
    std::string buttons;
    VECTOR_CLASS<cEventAct> acts;
    Player player({});
    InsertLast();
    Then(Chooser, [&buttons](HWND d) {
        for (int kind = 1; kind <= EACT_GAMEOVER; ++kind)
            buttons += IsWindowEnabled(GetDlgItem(d, KindButton(kind))) ? '1' : '0';
        PostMessageA(d, WM_CLOSE, 0, 0);
    });
    TakeActsAndCancel(&acts);
    // The start event opens in the same event editor through its own command rather than from a
    // placed event.
    Command(ID_START_EVENT);
    ASSERT_TRUE(player.Done());
    // 11, 15, 16, 17 and 19 to 23.
    EXPECT_EQ("0000000000100011101111100", buttons);
    // The chooser was closed without a choice, so nothing was inserted.
    EXPECT_EQ(0, acts.Count());
}

// One control change applied while a case's dialog is open.
struct Op {
    int id;
    // The state for a check box, or the row index for a combo.
    int value;
    bool check;  // a check box set to value; else a combo set to row value
};

// Each case opens a new action's dialog, reads the enabled flags of ids,
// then after each group of operations reads them again.
struct EnableCase {
    EACT_KIND kind;
    // Controls whose enabled flags are read, one flag each in this order.
    std::vector<int> ids;
    // Groups apply in turn to the same dialog, so each group sees the settings of all groups
    // before it.
    std::vector<std::vector<Op>> groups;
    // One flag string per reading joined by '|': the first before any group, then one after each
    // group, so n groups give n + 1 parts.
    std::string expected;
};

Op Combo(int id, int row) { return {id, row, false}; }
Op Check(int id, int on) { return {id, on, true}; }

// In the picture case, only IDC_EAPIC_NO and IDC_EAPIC_SCALE start enabled ("10000001"); after the
// erase check only IDC_EAPIC_ID stays enabled ("00000010"). The shop case shows the stock edit
// enabled only while unlimited is unchecked: "0|1|0".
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
     "001000000010011|001000100000011"},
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
    // One flag string per case, filled in by that case's step.
    std::vector<std::string> seen(sizeof(kEnableCases) / sizeof(kEnableCases[0]));
    Player player({});
    for (size_t k = 0; k < seen.size(); ++k) {
        const EnableCase& c = kEnableCases[k];
        InsertKind(c.kind);
        // The case and the result vector are captured by reference; both outlive the run, which
        // ends before the checks below.
        Then(ActDialog, [&c, &seen, k](HWND d) {
            // A picture of the message dialog as first shown, for looking over by hand.
            if (c.kind == EACT_MESSAGE) SaveScreenShot("..\\eventact_message.bmp");
            std::string& flags = seen[k];
            flags = Enabled(d, c.ids);
            for (const std::vector<Op>& group : c.groups) {
                for (const Op& op : group) {
                    // SetCheck checks the box and also clicks it, so the dialog reacts to the
                    // change as it would to the user.
                    if (op.check)
                        SetCheck(d, op.id, op.value);
                    else
                        ChooseCombo(d, op.id, op.value);
                }
                flags += "|" + Enabled(d, c.ids);
            }
            // Cancel drops the new action, so each case inserts into the same unchanged list at
            // the trailing row.
            Click(d, IDC_CANCEL);
        });
    }
    // The editor closes only after every case has run.
    Then(EditorFree, [](HWND d) { Click(d, IDC_CANCEL); });
    RunOnPlaced();
    ASSERT_TRUE(player.Done());
    for (size_t k = 0; k < seen.size(); ++k) EXPECT_EQ(kEnableCases[k].expected, seen[k]) << kEnableCases[k].kind;
}

// List 0 has five skills, list 1 two: with skill 5 chosen, switching to
// list 1 leaves no such row, and the skill combo starts again at its first.
TEST_F(EventActDialogs, AShorterSkillListResetsTheSkillCombo)
{
    // Two skill groups with one category each; the combo lists one row fewer than a group has
    // entries, so 6 and 3 entries show as five and two rows.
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
    // Skill 5, the last entry of group 0, which shows at combo row 4.
    learn.m_Ints[1] = 5;
    const cEvent event = MakeEvent("宝箱", 1, {learn});
    int before = -1, after = -1, count = -1;
    VECTOR_CLASS<cEventAct> acts;
    Player player({});
    EditRow(0);
    // Row 4 before the switch; after it, skill 5 has no row in group 1, so row 0 is current, which
    // stores as skill 1 and gives the parameters {1, 1}.
    Then(ActDialog, [&](HWND d) {
        before = (int)SendDlgItemMessageA(d, IDC_EACT_SKILL, CB_GETCURSEL, 0, 0);
        ChooseCombo(d, IDC_EACT_SKILLGROUP, 1);
        after = (int)SendDlgItemMessageA(d, IDC_EACT_SKILL, CB_GETCURSEL, 0, 0);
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
    EXPECT_EQ((std::vector<int>{1, 1}), Ints(acts[0]));
}

// The start event may use neither a character's status nor the event
// variable: OK says so and keeps the dialog open with the author's input.
TEST_F(EventActDialogs, TheStatusDialogRefusesWhatTheStartEventCannotUse)
{
    // An empty start event, whose editor the status action is inserted into.
    g_StartEvent = MakeEvent("", 1, {});
    int noteShown = -1;
    std::vector<std::string> boxes;
    VECTOR_CLASS<cEventAct> acts;
    // Takes the text of the last box shown since the previous take, or "" if none, then resets
    // BoxAnswers so each take sees only its own box and the end can check none is left.
    auto takeBox = [&boxes]() {
        boxes.push_back(BoxAnswers::Shown().empty() ? "" : BoxAnswers::Shown().back().text);
        BoxAnswers::Set({});
    };
    Player player({});
    InsertKind(EACT_STATUS);
    Then(ActDialog, [&noteShown](HWND d) {
        // The note control is visible when the dialog serves the start event.
        noteShown = IsWindowVisible(GetDlgItem(d, IDC_EAST_NOTE)) ? 1 : 0;
        // OK on the defaults is refused with a box and the dialog stays, so the next step finds it
        // again.
        Click(d, IDC_OK);
    });
    Then(ActDialog, [takeBox](HWND d) {
        takeBox();
        // Left side off a character's status, but the right side now uses the event variable, so
        // OK is refused a second time.
        ChooseCombo(d, IDC_EAST_LEFT_KIND, 1);
        ChooseCombo(d, IDC_EAST_RIGHT_KIND, 3);
        ChooseCombo(d, IDC_EAST_RIGHT_VARKIND, 1);
        Click(d, IDC_OK);
    });
    Then(ActDialog, [takeBox](HWND d) {
        takeBox();
        // Right variable kind back to 0 is accepted, and OK closes the dialog.
        ChooseCombo(d, IDC_EAST_RIGHT_VARKIND, 0);
        Click(d, IDC_OK);
    });
    TakeActsAndCancel(&acts);
    Command(ID_START_EVENT);
    ASSERT_TRUE(player.Done());
    EXPECT_EQ(1, noteShown);
    ASSERT_EQ(2u, boxes.size());
    EXPECT_EQ("初期イベントではキャラのステータスは利用できません！", boxes[0]);
    EXPECT_EQ("初期イベントではイベント変数は利用できません！", boxes[1]);
    EXPECT_TRUE(BoxAnswers::Shown().empty());
    ASSERT_EQ(1, acts.Count());
    EXPECT_EQ(EACT_STATUS, acts[0].m_eKind);
    // The values set in the last two steps survive both refusals into the stored action.
    EXPECT_EQ(1, acts[0].m_Ints[0]);
    EXPECT_EQ(3, acts[0].m_Ints[6]);
    EXPECT_EQ(0, acts[0].m_Ints[10]);
}

// Inserts a new action of kind, sets its controls with choose, presses the rename button, types
// name into the input box, then cancels the action dialog, so only the rename can change anything.
void RenameSteps(int kind, std::function<void(HWND)> choose, int button, const char* name)
{
    InsertKind(kind);
    Then(ActDialog, [choose, button](HWND d) {
        choose(d);
        Click(d, button);
    });
    Then(Shown<DLG_INPUT_STR>, [name](HWND d) {
        SetDlgItemTextA(d, IDC_INPUT_EDIT, name);
        Click(d, IDC_OK);
    });
    Then(ActDialog, [](HWND d) { Click(d, IDC_CANCEL); });
}

// The message dialog writes the names at once, the status dialog leaves
// them to the editor's exit; both keep the name when cancelled. A write
// that fails says so and keeps the name in memory.
TEST_F(EventActDialogs, RenamingACommonVariable)
{
    // The renames touch indexes 1 to 3 of the common variable list.
    ASSERT_GE(g_GValInfoList.Count(), 4);
    // Starting without the file lets its presence afterwards show which dialog wrote it.
    std::filesystem::remove(GVALINFO_FILE_PATH);
    bool writtenAfterStatus = true;
    {
        Player player({});
        RenameSteps(
            EACT_STATUS,
            [](HWND d) {
                ChooseCombo(d, IDC_EAST_LEFT_KIND, 1);
                // Combo row 1 is common variable 2: in both dialogs row r names g_GValInfoList[r +
                // 1], as the asserts below show.
                ChooseCombo(d, IDC_EAST_LEFT_GVAL, 1);
            },
            IDC_EAST_LEFT_RENAME, "知恵");
        // Checked while the editor still runs, after the status dialog has gone.
        Then(EditorFree, [&writtenAfterStatus](HWND) {
            writtenAfterStatus = std::filesystem::exists(GVALINFO_FILE_PATH);
        });
        RenameSteps(EACT_MESSAGE, [](HWND d) { ChooseCombo(d, IDC_EACT_GVAL, 0); }, IDC_EACT_RENAME, "勇気");
        // The editor is cancelled, yet the file loads afterwards with both names, the status
        // dialog's earlier one included.
        Then(EditorFree, [](HWND d) { Click(d, IDC_CANCEL); });
        RunOnPlaced();
        ASSERT_TRUE(player.Done());
    }
    EXPECT_FALSE(writtenAfterStatus);
    EXPECT_EQ("知恵", g_GValInfoList[2].m_sName);
    EXPECT_EQ("勇気", g_GValInfoList[1].m_sName);
    VECTOR_CLASS<cGValInfo> saved;
    ASSERT_TRUE(VECTOR_CLASS<cGValInfo>::LoadFile(&saved, GVALINFO_FILE_PATH));
    ASSERT_EQ(g_GValInfoList.Count(), saved.Count());
    EXPECT_EQ("勇気", saved[1].m_sName);
    EXPECT_EQ("知恵", saved[2].m_sName);

    // The file cannot be replaced: a folder stands in its place.
    std::filesystem::remove(GVALINFO_FILE_PATH);
    std::filesystem::create_directory(GVALINFO_FILE_PATH);
    // Cleared so that only the failure's box is counted.
    BoxAnswers::Set({});
    {
        Player player({});
        // Row 2 names variable 3, the one checked below.
        RenameSteps(EACT_MESSAGE, [](HWND d) { ChooseCombo(d, IDC_EACT_GVAL, 2); }, IDC_EACT_RENAME, "根性");
        Then(EditorFree, [](HWND d) { Click(d, IDC_CANCEL); });
        RunOnPlaced();
        ASSERT_TRUE(player.Done());
    }
    // The name stays in memory although the write failed.
    EXPECT_EQ("根性", g_GValInfoList[3].m_sName);
    ASSERT_EQ(1u, BoxAnswers::Shown().size());
    EXPECT_EQ("data\\GValInfo.dat の保存に失敗しました！", BoxAnswers::Shown()[0].text);
    EXPECT_TRUE(std::filesystem::is_directory(GVALINFO_FILE_PATH));
}

// A picked cell shows in the edit; only OK would store it.
TEST_F(EventActDialogs, AnEventGraphicPickedThenCancelledLeavesTheAction)
{
    // An event-graphic action holding graphic number 5.
    const cEvent event = MakeEvent("宝箱", 1, {MakeAct(EACT_CHANGEEVENTPIC, 5)});
    std::string shown;
    VECTOR_CLASS<cEventAct> acts;
    Player player({});
    EditRow(0);
    // Clicking the list control opens the graphic picker.
    Then(ActDialog, [](HWND d) { Click(d, IDC_EAGFX_LIST); });
    Then(Shown<DLG_SELECTGRAPHIC>, [](HWND d) {
        // The picked cell is set on the picker's object directly; the left click then takes it.
        static_cast<DLG_SELECTGRAPHIC*>(DLG_BASE<DLG_SELECTGRAPHIC>::s_lpInstance)->m_nIndex = 7;
        SendMessageA(d, WM_LBUTTONDOWN, 0, 0);
    });
    Then(ActDialog, [&shown](HWND d) {
        shown = ItemText(d, IDC_EAGFX_NO);
        Click(d, IDC_CANCEL);
    });
    TakeActsAndCancel(&acts);
    RunOnPlaced(&event);
    ASSERT_TRUE(player.Done());
    // The edit showed the picked 7, yet after cancel the stored action still holds 5.
    EXPECT_EQ("7", shown);
    ASSERT_EQ(1, acts.Count());
    EXPECT_EQ(5, acts[0].m_Ints[0]);
}

}  // namespace
