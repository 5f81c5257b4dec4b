// The action chooser run from the event editor's insert and edit commands
// on real modal dialogs, driven by messages while a timer plays the user:
// what a new action of every kind stores, cancel and the close box,
// existing actions, and the kinds the start event offers.
#include "tests/editor/eventact/EventActSteps.h"

#include "editor/events/ActionChooser.h"
#include "tests/editor/worldmap/ScreenShot.h"

namespace t_editor_eventact_event_act_chooser_w32_test {

TEST_F(EventActDialogs, ANewActionOfEveryKindAcceptedUnchangedStoresItsDefaults)
{
    VECTOR_CLASS<cEventAct> acts;
    Player player({});
    for (int kind = 1; kind <= EACT_GAMEOVER; ++kind) {
        InsertKind(kind);
        if (kind <= EACT_CHANGEPARTY) Then(ActDialog, [](HWND d) { Click(d, IDC_OK); });
    }
    TakeActsAndCancel(&acts);
    RunOnPlaced();
    ASSERT_TRUE(player.Done());
    ASSERT_EQ(2 + EACT_GAMEOVER, acts.Count());
    for (int kind = 1; kind <= EACT_GAMEOVER; ++kind) {
        SCOPED_TRACE(kind);
        const cEventAct& act = acts[(size_t)(kind + 1)];
        const cEventAct expected = NewAct(kind);
        EXPECT_EQ(kind, act.m_eKind);
        EXPECT_EQ(Ints(expected), Ints(act));
        EXPECT_EQ(expected.m_Texts.Count(), act.m_Texts.Count());
        for (const STRING_CLASS& text : act.m_Texts) EXPECT_EQ("", text);
    }
}

// Cancelling the dialog, closing the chooser or the dialog by its close box
// all give 0: the inserted action goes again.
TEST_F(EventActDialogs, InsertingAndCancellingLeavesTheActionList)
{
    const VECTOR_CLASS<cEventAct> before = Placed(3, 4).m_Pages[0].m_Acts;
    VECTOR_CLASS<cEventAct> acts;
    int rows = 0;
    Player player({});
    InsertKind(EACT_MESSAGE);
    Then(ActDialog, [](HWND d) { Click(d, IDC_CANCEL); });
    Then(EditorFree, [](HWND d) {
        SelectRows(d, IDC_ESET_ACTIONS, {0});
        Click(d, IDC_ESET_ACT_INSERT);
    });
    Then(Chooser, [](HWND d) { PostMessageA(d, WM_CLOSE, 0, 0); });
    InsertKind(EACT_WAIT);
    Then(ActDialog, [](HWND d) { PostMessageA(d, WM_CLOSE, 0, 0); });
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
    cEventAct empty;
    cEventAct back;
    back.m_eKind = EACT_RETURN;
    const cEvent event = MakeEvent("宝箱", 1, {MakeAct(EACT_STAGECLEAR), empty, back});
    VECTOR_CLASS<cEventAct> acts;
    int clearResult = -1;
    std::string buttons;
    Player player({});
    Then(EditorFree, [&clearResult](HWND d) {
        SelectRows(d, IDC_ESET_ACTIONS, {0});
        Editor()->m_bNewAct = 0;
        clearResult = RunActionChooser(Editor());
    });
    EditRow(1);
    Then(Chooser, [&buttons](HWND d) {
        for (int kind = 1; kind <= EACT_GAMEOVER; ++kind)
            buttons += IsWindowEnabled(GetDlgItem(d, KindButton(kind))) ? '1' : '0';
    });
    Then(Chooser, [](HWND d) {
        RedrawWindow(d, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        SaveScreenShot("..\\eventact_chooser.bmp");
        Click(d, KindButton(EACT_WAIT));
    });
    Then(ActDialog, [](HWND d) { Click(d, IDC_OK); });
    EditRow(2);
    Then(Chooser, [](HWND d) { Click(d, KindButton(EACT_WARP)); });
    Then(ActDialog, [](HWND d) { Click(d, IDC_OK); });
    TakeActsAndCancel(&acts);
    RunOnPlaced(&event);
    ASSERT_TRUE(player.Done());
    EXPECT_EQ(1, clearResult);
    EXPECT_EQ(std::string(25, '1'), buttons);
    ASSERT_EQ(3, acts.Count());
    EXPECT_EQ(EACT_STAGECLEAR, acts[0].m_eKind);
    EXPECT_TRUE(acts[0].m_Ints.empty());
    EXPECT_EQ(EACT_WAIT, acts[1].m_eKind);
    EXPECT_EQ(std::vector<int>{0}, Ints(acts[1]));
    // A new warp would fail on an occupied cell (int[3] = 1).
    EXPECT_EQ(EACT_WARP, acts[2].m_eKind);
    EXPECT_EQ((std::vector<int>{0, 0, 0, 0}), Ints(acts[2]));
}

TEST_F(EventActDialogs, TheStartEventOffersOnlyItsNineKinds)
{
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
    Command(ID_START_EVENT);
    ASSERT_TRUE(player.Done());
    // 11, 15, 16, 17 and 19 to 23.
    EXPECT_EQ("0000000000100011101111100", buttons);
    EXPECT_EQ(0, acts.Count());
}

}  // namespace t_editor_eventact_event_act_chooser_w32_test
