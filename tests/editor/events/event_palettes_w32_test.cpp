// The event palette beside the stage editor and the action palette of the
// event editor: what marks the palette changed, the brush and clipboard it
// hands the map, and the action palette's entries, questions, paste filter
// and file.
#include "tests/editor/events/EventEditorFixture.h"

#include <filesystem>
#include <vector>

#include "model/DatabaseFiles.h"
#include "tests/editor/KeyInput.h"
#include "tests/TestFiles.h"

namespace t_editor_events_event_palettes_w32_test {

// The stage editor with its event palette open over three template events.
class EventPalette : public EventEditor {
protected:
    void SetUp() override
    {
        EventEditor::SetUp();
        // Stops when the base fixture already failed fatally, so no palette is set up over a
        // broken editor.
        if (HasFatalFailure()) return;
        // Three template events replace whatever the palette held before.
        g_EventPltList.clear();
        for (const char* name : {"扉", "宝箱", "罠"}) g_EventPltList.push_back(MakeEvent(name, 1, {}));
        g_StageEditState.m_nPaletteRow = 0;
        // The assert below requires this call to have created the main dialog's event palette.
        g_StageEditState.SetPalette(2);
        ASSERT_TRUE(Palette() != nullptr);
        // The palette is brought to the foreground and made active, so the keys pressed later
        // reach it.
        SetForegroundWindow(Palette()->m_hWnd);
        SetActiveWindow(Palette()->m_hWnd);
        // The flag is cleared after setup, so each test sees only the changes it makes itself.
        g_StageEditState.m_bEventPltChanged = 0;
    }
    DLG_EVENT* Palette() { return static_cast<DLG_EVENT*>(Main()->m_lpEventDlg); }
    HWND Dlg() { return Palette()->m_hWnd; }
    // The editor's loop: the registered windows' shortcuts first.
    void Pump()
    {
        // Five rounds of draining with 10 ms sleeps in between, so messages posted by one round's
        // handlers are handled in a later round.
        for (int round = 0; round < 5; ++round) {
            MSG msg;
            while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
                // The registered windows see each message first. A nonzero return means the
                // message was taken as a shortcut and is not dispatched again.
                if (g_WindowList.DispatchMessage(&msg)) continue;
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
            Sleep(10);
        }
    }
    void Key(WORD key, int ctrl)
    {
        // The list gets focus and the queue is pumped before and after the key, so the shortcut's
        // handlers have run before the test checks anything.
        SetFocus(GetDlgItem(Dlg(), IDC_EVENT_LIST));
        Pump();
        PressKey(key, ctrl);
        Pump();
    }
    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (const cEvent& event : g_EventPltList) names.push_back(event.m_sName);
        return names;
    }
};

TEST_F(EventPalette, AnInsertedEventCancelledLeavesThePaletteUnmarked)
{
    Player player({{Shown<DLG_EVENT_SET>, [](HWND d) {
                        SetDlgItemTextA(d, IDC_ESET_NAME, "新しい");
                        Click(d, IDC_CANCEL);
                    }}});
    ClickNow(Dlg(), IDC_EVENT_INSERT);
    EXPECT_TRUE(player.Done());
    EXPECT_EQ((std::vector<std::string>{"扉", "宝箱", "罠"}), Names());
    EXPECT_EQ(0, g_StageEditState.m_bEventPltChanged);
    // Four rows remain: the three entries and the trailing row. The cancelled insert left no row
    // behind.
    EXPECT_EQ(4, RowCount(Dlg(), IDC_EVENT_LIST));
}

TEST_F(EventPalette, DeleteMarksItChangedCopyDoesNotAndTheMapPastesTheCopy)
{
    SelectRows(Dlg(), IDC_EVENT_LIST, {1});
    // Ctrl+C on 宝箱 fills the event clipboard and does not mark the palette changed.
    Key('C', 1);
    EXPECT_EQ(0, g_StageEditState.m_bEventPltChanged);
    ASSERT_EQ(1, g_StageEditState.m_bEventClipboard);
    EXPECT_EQ("宝箱", std::string(g_StageEditState.m_EventClipboard.m_sName));

    SetCursorCell(8, 2);
    // The paste goes through the main dialog's command after its event popup has been prepared,
    // with cell 8,2 as the cursor cell.
    Main()->PrepareEventPopup();
    Command(ID_EVENT_PASTE);
    ASSERT_TRUE(g_Stage.GetEventAt(8, 2) != nullptr);
    EXPECT_EQ("宝箱", std::string(g_Stage.GetEventAt(8, 2)->m_sName));

    SetForegroundWindow(Dlg());
    SelectRows(Dlg(), IDC_EVENT_LIST, {0});
    // Deleting row 0 removes 扉, and only this marks the palette changed.
    Key(VK_DELETE, 0);
    EXPECT_EQ((std::vector<std::string>{"宝箱", "罠"}), Names());
    EXPECT_EQ(1, g_StageEditState.m_bEventPltChanged);
}

TEST_F(EventPalette, TheSelectionIsTheBrushAndTheTrailingRowNone)
{
    const struct {
        int row;
        int entry, width;
    } cases[] = {{2, 2, 1}, {3, -1, 0}, {0, 0, 1}};
    cStageEditState& state = g_StageEditState;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        SelectRows(Dlg(), IDC_EVENT_LIST, {c.row});
        EXPECT_EQ(c.row, state.m_nPaletteRow);
        EXPECT_EQ(c.entry, state.m_nSelEntry);
        EXPECT_EQ(c.width, state.m_nBlockW);
        EXPECT_EQ(c.width, state.m_nBlockH);
        // The brush's event copy is checked only when a real entry is selected.
        if (c.entry >= 0) {
            EXPECT_EQ(g_EventPltList[(size_t)c.entry].m_sName, state.m_PltEvent.m_sName);
        }
    }
    EXPECT_EQ(0, state.m_bEventPltChanged);
}

// The event editor over an event with a message and a money action, and a
// palette of three entries in its file.
class ActionPalette : public EventEditor {
protected:
    void SetUp() override
    {
        EventEditor::SetUp();
        if (HasFatalFailure()) return;
        g_EventActPltList.push_back(MakeEntry("挨拶", {MakeAct(EACT_MESSAGE, 3, "やあ"), MakeAct(EACT_CREASESALT, 7)}));
        g_EventActPltList.push_back(MakeEntry("待つ", {MakeAct(EACT_WAIT, 5)}));
        g_EventActPltList.push_back(MakeEntry("勝つ", {MakeAct(EACT_STAGECLEAR)}));
        // The three entries are written first, and the bytes kept here prove later that a
        // cancelled or failed edit left the file untouched.
        ASSERT_TRUE(SaveListFile(&g_EventActPltList, EVENT_ACTION_PLT_FILE_PATH));
        m_FileBytes = ReadAllBytes(EVENT_ACTION_PLT_FILE_PATH);
    }
    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (const cEventActPlt& entry : g_EventActPltList) names.push_back(entry.m_sName);
        return names;
    }
    std::vector<uint8_t> m_FileBytes;
};

HMENU ActionPopup()
{
    // Returns null when no event editor is open.
    DLG_EVENT_SET* editor = static_cast<DLG_EVENT_SET*>(DLG_EVENT_SET::s_lpInstance);
    return editor ? editor->m_ActList.m_Ctrl.m_hPopupMenu : nullptr;
}

std::string MenuItems(HMENU menu)
{
    std::string items;
    for (int i = 0; menu && i < GetMenuItemCount(menu); ++i) {
        char text[128] = "";
        GetMenuStringA(menu, (UINT)i, text, sizeof(text), MF_BYPOSITION);
        // Each item is written as "id text;". A null menu gives an empty string.
        items += std::to_string(GetMenuItemID(menu, i)) + " " + text + ";";
    }
    return items;
}

TEST_F(ActionPalette, TheSubmenusListTheEntriesAndANewOneCancelledLeavesPaletteAndFile)
{
    std::string paste, overwrite, rows, content;
    Player player({{Shown<DLG_EVENT_SET>,
                    [&](HWND d) {
                        // Submenu 8 is the paste list. Submenu 9 holds, at position 1, the
                        // overwrite list, with ids counting up from 35500 and 35000.
                        paste = MenuItems(GetSubMenu(ActionPopup(), 8));
                        overwrite = MenuItems(GetSubMenu(GetSubMenu(ActionPopup(), 9), 1));
                        SelectRows(d, IDC_ESET_ACTIONS, {0, 1});
                        // Posted, not sent, so this step returns at once. The palette dialog then
                        // opens from the editor's own loop, where the next step drives it.
                        PostMessageA(d, WM_COMMAND, ID_MENU_ACTPLT_SAVE_NEW, 0);
                    }},
                   {Shown<DLG_EVENTACTPLT>,
                    [&](HWND p) {
                        // The new entry is the current one, to be named.
                        rows = std::to_string(RowCount(p, IDC_ACTPLT_LIST));
                        content = ItemText(p, IDC_ACTPLT_CONTENT);
                        SetDlgItemTextA(p, IDC_ACTPLT_NAME, "買う");
                        Click(p, IDC_CANCEL);
                    }},
                   {EditorOnTop, [](HWND d) { Click(d, IDC_CANCEL); }}});
    EditPlaced(3, 4);
    EXPECT_TRUE(player.Done());
    EXPECT_EQ("35500 01 挨拶;35501 02 待つ;35502 03 勝つ;", paste);
    EXPECT_EQ("35000 01 挨拶;35001 02 待つ;35002 03 勝つ;", overwrite);
    EXPECT_EQ("5", rows);
    EXPECT_EQ("内容： 所持金の操作 → ウエイト", content);
    EXPECT_EQ((std::vector<std::string>{"挨拶", "待つ", "勝つ"}), Names());
    // The cancelled new entry left the file the same, byte for byte.
    EXPECT_EQ(m_FileBytes, ReadAllBytes(EVENT_ACTION_PLT_FILE_PATH));

    // A file that cannot be written: OK says so and leaves the dialog open
    // over the new entry, and its Cancel then leaves the palette.
    std::remove(EVENT_ACTION_PLT_FILE_PATH);
    // A directory replaces the file, so the save on OK fails.
    std::filesystem::create_directory(EVENT_ACTION_PLT_FILE_PATH);
    BoxAnswers::Set({});
    std::string kept;
    Player failed({{Shown<DLG_EVENT_SET>,
                    [](HWND d) {
                        SelectRows(d, IDC_ESET_ACTIONS, {1});
                        PostMessageA(d, WM_COMMAND, ID_MENU_ACTPLT_SAVE_NEW, 0);
                    }},
                   {Shown<DLG_EVENTACTPLT>,
                    [](HWND p) {
                        SetDlgItemTextA(p, IDC_ACTPLT_NAME, "買う");
                        Click(p, IDC_OK);
                    }},
                   {Shown<DLG_EVENTACTPLT>,
                    [&](HWND p) {
                        kept = ItemText(p, IDC_ACTPLT_NAME);
                        Click(p, IDC_CANCEL);
                    }},
                   {EditorOnTop, [](HWND d) { Click(d, IDC_CANCEL); }}});
    EditPlaced(3, 4);
    EXPECT_TRUE(failed.Done());
    ASSERT_EQ(1u, BoxAnswers::Shown().size());
    EXPECT_EQ("data\\EventActionPlt.dat の保存に失敗しました！", BoxAnswers::Shown()[0].text);
    EXPECT_EQ("買う", kept);
    EXPECT_EQ((std::vector<std::string>{"挨拶", "待つ", "勝つ"}), Names());
}

// A file that cannot be written leaves the entry as the file has it: the
// paste of a later run must not offer what the next start will not.
TEST_F(ActionPalette, OverwriteAsksAndOnlyYesReplacesTheEntryAndItsFile)
{
    const struct {
        int answer;
        bool readOnly;
        int wait;  // the entry's first action afterwards
    } cases[] = {{IDNO, false, 5}, {IDYES, true, 5}, {IDYES, false, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.answer) + (c.readOnly ? " read-only" : ""));
        if (c.readOnly) {
            ASSERT_TRUE(SetFileAttributesA(EVENT_ACTION_PLT_FILE_PATH, FILE_ATTRIBUTE_READONLY));
        }
        BoxAnswers::Set({c.answer});
        Player player({{Shown<DLG_EVENT_SET>, [](HWND d) {
                            SelectRows(d, IDC_ESET_ACTIONS, {1});
                            // Sent synchronously, aiming at entry 1 (待つ). The question box is
                            // answered from BoxAnswers.
                            SendMessageA(d, WM_COMMAND, ID_ACTPLT_OVERWRITE_FIRST + 1, 0);
                            Click(d, IDC_CANCEL);
                        }}});
        EditPlaced(3, 4);
        EXPECT_TRUE(player.Done());
        // The file is made writable again before the checks, so LoadFile and the next case can use
        // it.
        SetFileAttributesA(EVENT_ACTION_PLT_FILE_PATH, FILE_ATTRIBUTE_NORMAL);
        // A read-only file adds a second box, the save failure, after the question.
        ASSERT_EQ(c.readOnly ? 2u : 1u, BoxAnswers::Shown().size());
        EXPECT_EQ("「待つ」を上書きします。\nよろしいですか？\n", BoxAnswers::Shown()[0].text);
        EXPECT_EQ("アクションパレットの上書き保存", BoxAnswers::Shown()[0].caption);
        if (c.readOnly) {
            EXPECT_EQ("data\\EventActionPlt.dat の保存に失敗しました！", BoxAnswers::Shown()[1].text);
            EXPECT_EQ(m_FileBytes, ReadAllBytes(EVENT_ACTION_PLT_FILE_PATH));
        }
        EXPECT_EQ(c.wait, g_EventActPltList[1].m_Acts[0].m_Ints[0]);
        VECTOR_CLASS<cEventActPlt> saved;
        ASSERT_TRUE(VECTOR_CLASS<cEventActPlt>::LoadFile(&saved, EVENT_ACTION_PLT_FILE_PATH));
        ASSERT_EQ(g_EventActPltList.Count(), saved.Count());
        // In each case, what is in memory matches what the file holds.
        EXPECT_TRUE(cSerial::IsEqual(&saved[1], &g_EventActPltList[1]));
    }
}

TEST_F(ActionPalette, PastingIntoTheStartEventDropsWhatItMayNotRun)
{
    g_StartEvent = MakeEvent("", 1, {MakeAct(EACT_CREASEGVAL, 1)});
    Player player({{Shown<DLG_EVENT_SET>, [](HWND d) {
                        SelectRows(d, IDC_ESET_ACTIONS, {1});
                        // Pastes entry 0 (a message and a money action of 7) after row 1. Only the
                        // money action comes through.
                        SendMessageA(d, WM_COMMAND, ID_ACTPLT_PASTE_FIRST + 0, 0);
                        Click(d, IDC_OK);
                    }}});
    Command(ID_START_EVENT);
    EXPECT_TRUE(player.Done());
    const VECTOR_CLASS<cEventAct>& acts = g_StartEvent.m_Pages[0].m_Acts;
    ASSERT_EQ(2, acts.Count());
    EXPECT_EQ(EACT_CREASEGVAL, acts[0].m_eKind);
    EXPECT_EQ(EACT_CREASESALT, acts[1].m_eKind);
    EXPECT_EQ(7, acts[1].m_Ints[0]);
}

TEST_F(ActionPalette, UpOnTheFirstAndDownOnTheLastChangeNothing)
{
    std::vector<std::string> order;
    auto rowsOf = [&order](HWND p) {
        std::string rows;
        for (int r = 0; r < 3; ++r) rows += RowText(p, IDC_ACTPLT_LIST, r) + ";";
        order.push_back(rows);
    };
    Player player({{Shown<DLG_EVENT_SET>,
                    [](HWND d) { PostMessageA(d, WM_COMMAND, ID_MENU_ACTPLT_SORT, 0); }},
                   {Shown<DLG_EVENTACTPLT>,
                    [&](HWND p) {
                        // Up is pressed while row 0 is current, and the order does not change.
                        ClickNow(p, IDC_ACTPLT_UP);
                        rowsOf(p);
                        SelectRows(p, IDC_ACTPLT_LIST, {2});
                        // Down on the last row (row 2) changes nothing. The Up that follows moves
                        // 勝つ to row 1.
                        ClickNow(p, IDC_ACTPLT_DOWN);
                        rowsOf(p);
                        ClickNow(p, IDC_ACTPLT_UP);
                        rowsOf(p);
                        Click(p, IDC_OK);
                    }},
                   {EditorOnTop, [](HWND d) { Click(d, IDC_CANCEL); }}});
    EditPlaced(3, 4);
    EXPECT_TRUE(player.Done());
    ASSERT_EQ(3u, order.size());
    EXPECT_EQ("1 挨拶;2 待つ;3 勝つ;", order[0]);
    EXPECT_EQ("1 挨拶;2 待つ;3 勝つ;", order[1]);
    EXPECT_EQ("1 挨拶;2 勝つ;3 待つ;", order[2]);
    // OK made the new order the palette and wrote it.
    EXPECT_EQ((std::vector<std::string>{"挨拶", "勝つ", "待つ"}), Names());
    VECTOR_CLASS<cEventActPlt> saved;
    ASSERT_TRUE(VECTOR_CLASS<cEventActPlt>::LoadFile(&saved, EVENT_ACTION_PLT_FILE_PATH));
    ASSERT_EQ(3, saved.Count());
    EXPECT_EQ("勝つ", std::string(saved[1].m_sName));
}

}  // namespace t_editor_events_event_palettes_w32_test
