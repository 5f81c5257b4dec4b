// The world-map editor opened from the main dialog on the template project,
// driven by messages: the pen and its history, the save and close commands
// with their question, the settings, the world-event palette and popup, and
// the world-event editor run modal while a timer plays the user.
#include "tests/editor/EditorFixture.h"
#include "tests/editor/ModalSteps.h"

#include <commctrl.h>

#include "editor/framework/DlgInput.h"
#include "editor/resources/MainIds.h"
#include "editor/resources/WorldMapIds.h"
#include "editor/worldmap/DlgWorldChip.h"
#include "editor/worldmap/DlgWorldEvent.h"
#include "editor/worldmap/DlgWorldEventSet.h"
#include "editor/worldmap/DlgWorldMap.h"
#include "editor/worldmap/DlgWorldMapSet.h"
#include "editor/worldmap/WorldMapHooks.h"
#include "model/GValInfo.h"
#include "model/ProjectPaths.h"
#include "model/WorldMap.h"
#include "tests/TestFiles.h"
#include "tests/editor/worldmap/ScreenShot.h"

namespace t_editor_worldmap_world_map_w32_test {

cWorldEvent StageEvent(const char* name, int stageNo)
{
    cWorldEvent event;
    event.m_sName = name;
    event.m_Pages[0].m_nStageNo = stageNo;
    // The remaining fields keep their defaults. The tests only rely on the name and on the first
    // page's stage number.
    return event;
}

// Chips with graphics 0 to count - 1.
void GiveChips(cWorldMap& map, int count)
{
    map.m_WorldChip.Resize(count);
    for (int k = 0; k < count; ++k) {
        map.m_WorldChip[(size_t)k].m_nGraphic = k;
        map.m_WorldChip[(size_t)k].m_strName = "チップ" + std::to_string(k);
    }
}

class WorldMapEditor : public EditorProject {
protected:
    void SetUp() override
    {
        EditorProject::SetUp();
        if (HasFatalFailure()) return;
        CreateDirectoryA("e_data", nullptr);
        InstallWorldMapHooks();
        // Forgetting the saved positions makes each window open at its default place, whatever an
        // earlier test wrote to the configuration.
        for (int pos : {WNDPOS_WORLDMAP, WNDPOS_WORLDCHIP, WNDPOS_WORLDEVENT}) g_EditConfig.m_WndPos[pos].m_bValid = 0;
        g_EditConfig.m_bWorldEventEditPlaced = 0;
        g_EditConfig.m_bWorldEventEditBefore = 0;
        // Automatic numbering is on, so placing and pasting pick the stage number themselves. The
        // pen and paste tests rely on this.
        g_EditConfig.m_bWorldEventAutoStageNo = 1;
        g_MapCursor.Clear();
        // The map has 12 chips, no painted cells and no events, so each test's cells and event
        // counts start from zero.
        GiveChips(g_WorldMap, 12);
        g_WorldMap.ClearMapChips();
        g_WorldMap.m_Event.clear();
        // The editor is opened the way a user does, through the main dialog's command. Every test
        // then works on the window CurrentWorldMap returns.
        Command(ID_WORLDMAP);
        ASSERT_TRUE(Map() != nullptr && Map()->m_hWnd != nullptr);
        Activate();
        BoxAnswers::Set({});
    }

    DLG_WORLDMAP* Map() { return CurrentWorldMap(); }
    void Activate()
    {
        SetForegroundWindow(Map()->m_hWnd);
        SetActiveWindow(Map()->m_hWnd);
    }
    void MapCommand(unsigned short id)
    {
        SendMessageA(Map()->m_hWnd, WM_COMMAND, id, 0);
        // Pumping lets messages posted during the command run before the test checks any state.
        PumpMessages();
    }
    LPARAM CellPoint(int x, int y)
    {
        // Cells are 32 pixels square, and the point lies 5 pixels inside the cell. For example,
        // cell (2, 1) becomes (m_nAreaX + 69, m_nAreaY + 37).
        return MAKELPARAM(Map()->m_nAreaX + x * 32 + 5, Map()->m_nAreaY + y * 32 + 5);
    }
    void Mouse(UINT msg, WPARAM keys, int x, int y) { SendMessageA(Map()->m_hWnd, msg, keys, CellPoint(x, y)); }
    // A left drag from one cell down to the next.
    void Stroke(int x, int y)
    {
        Mouse(WM_LBUTTONDOWN, MK_LBUTTON, x, y);
        Mouse(WM_MOUSEMOVE, MK_LBUTTON, x, y + 1);
        // One stroke paints two cells, (x, y) and (x, y + 1), and adds one undo point, as the pen
        // test's counts show.
        Mouse(WM_LBUTTONUP, 0, x, y + 1);
    }
    // Rows are 2^m_nShift cells apart in storage, which can be wider than the map's width.
    int Cell(int x, int y) { return g_WorldMap.m_MapChip.At(x + (y << g_WorldMap.m_nShift)); }
    // The tests compare this with 0 for a disabled button and with TBSTATE_ENABLED for an enabled
    // one.
    int ButtonState(unsigned short id) { return (int)SendMessageA(Map()->m_hToolBar, TB_GETSTATE, id, 0); }
    void SetCursorCell(int x, int y)
    {
        // Tests follow this with PrepareEventPopup, so the event commands act on this cell,
        // whether or not it lies inside the map.
        g_MapCursor.m_lpTop->nX = x;
        g_MapCursor.m_lpTop->nY = y;
    }
    bool MapOpen() { return Map() && Map()->m_hWnd && IsWindow(Map()->m_hWnd); }
};

TEST_F(WorldMapEditor, ThePenPaintsByDragAndThreeUndoStepsGoBack)
{
    // Chip 2 picked in the chip palette.
    DLG_WORLDCHIP* chips = Map()->m_lpChipDlg;
    ASSERT_TRUE(chips != nullptr);
    // A click in column 2 of the first row selects chip 2.
    SendMessageA(chips->m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON,
                 MAKELPARAM(chips->m_nAreaX + 2 * 32 + 5, chips->m_nAreaY + 5));
    EXPECT_EQ(2, g_WorldMapEditState.m_nSelEntry);
    Activate();
    EXPECT_EQ(0, ButtonState(ID_WM_UNDO));

    // Four strokes: the fourth undo point drops the oldest.
    for (int x = 0; x < 4; ++x) Stroke(x, 0);
    // Moving without the button paints nothing.
    Mouse(WM_MOUSEMOVE, 0, 6, 0);
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(2, Cell(x, 0)) << x;
        EXPECT_EQ(2, Cell(x, 1)) << x;
    }
    EXPECT_EQ(0, Cell(6, 0));
    EXPECT_EQ(1, WorldMapChanged());
    // Four strokes but three points: the oldest was dropped. So three undos stop at the state
    // after the first stroke.
    EXPECT_EQ(3, g_WorldMapEditState.m_UndoMap.Count());
    EXPECT_EQ(TBSTATE_ENABLED, ButtonState(ID_WM_UNDO));

    for (int i = 0; i < 3; ++i) MapCommand(ID_WM_UNDO_KEY);
    const int afterUndo[4] = {2, 0, 0, 0};
    // Only the first stroke's cell in row 1 is left.
    for (int x = 0; x < 4; ++x) EXPECT_EQ(afterUndo[x], Cell(x, 1)) << x;
    EXPECT_EQ(0, ButtonState(ID_WM_UNDO));
    // After the last undo, both the toolbar button and the menu item are off.
    EXPECT_TRUE(GetMenuState(Map()->m_hMenu, ID_WM_UNDO, MF_BYCOMMAND) & MF_GRAYED);

    MapCommand(ID_WM_REDO);
    const int afterRedo[4] = {2, 2, 0, 0};
    for (int x = 0; x < 4; ++x) EXPECT_EQ(afterRedo[x], Cell(x, 1)) << x;
    EXPECT_EQ(TBSTATE_ENABLED, ButtonState(ID_WM_UNDO));
    EXPECT_EQ(TBSTATE_ENABLED, ButtonState(ID_WM_REDO));

    // Clearing every chip asks first; its undo brings them back.
    BoxAnswers::Set({IDYES});
    MapCommand(ID_WM_CLEAR_CHIPS);
    ASSERT_EQ(1u, BoxAnswers::Shown().size());
    EXPECT_EQ("全てのマップチップをクリアしますか？", BoxAnswers::Shown()[0].text);
    EXPECT_EQ(0, Cell(1, 1));
    MapCommand(ID_WM_UNDO);
    EXPECT_EQ(2, Cell(1, 1));
}

TEST_F(WorldMapEditor, SaveAndExitWritesTheMapAndClosesWithoutAsking)
{
    HWND main = Main()->m_hWnd;
    // The main dialog is hidden while the world-map editor is open, and it comes back when the
    // editor closes.
    EXPECT_FALSE(IsWindowVisible(main));
    // The file is removed so a successful load afterwards proves the save wrote it.
    std::remove(WORLDMAP_FILE_PATH);
    g_WorldMap.m_MapChip.At(3) = 2;
    cWorldEvent event = StageEvent("城", 4);
    g_WorldMap.PutEvent(&event, 2, 1);
    WorldMapChanged() = 1;

    MapCommand(ID_WM_SAVE_EXIT);
    EXPECT_FALSE(MapOpen());
    EXPECT_TRUE(BoxAnswers::Shown().empty());
    EXPECT_EQ(0, WorldMapChanged());
    cWorldMap saved;
    ASSERT_TRUE(saved.Load(WORLDMAP_FILE_PATH));
    EXPECT_TRUE(cSerial::IsEqual(&saved, &g_WorldMap));
    // The editor's windows are back, and its placement was written.
    EXPECT_TRUE(IsWindowVisible(main));
    EXPECT_EQ(1, g_EditConfig.m_WndPos[WNDPOS_WORLDMAP].m_bValid);
    EXPECT_TRUE(FileExists(EDIT_CONFIG_FILE_PATH));
}

TEST_F(WorldMapEditor, ExitWithoutSavingAsksAndNoReloadsTheFile)
{
    MapCommand(ID_WM_SAVE);
    const int before = Cell(0, 0);
    Stroke(0, 0);
    // Set by hand so cell (0, 0) differs from its saved value even if the selected chip is 0.
    g_WorldMap.m_MapChip.At(0) = 1;
    ASSERT_NE(before, Cell(0, 0));
    ASSERT_EQ(1, WorldMapChanged());

    struct Case {
        int answer;
        bool open;
        int cell;
    } cases[] = {{IDCANCEL, true, 1}, {IDNO, false, before}};
    for (const Case& c : cases) {
        BoxAnswers::Set({c.answer});
        MapCommand(ID_WM_EXIT);
        ASSERT_EQ(1u, BoxAnswers::Shown().size()) << c.answer;
        EXPECT_EQ("ワールドマップが変更された可能性があります。\n保存しますか？", BoxAnswers::Shown()[0].text);
        EXPECT_EQ("保存確認", BoxAnswers::Shown()[0].caption);
        EXPECT_EQ(c.open, MapOpen()) << c.answer;
        EXPECT_EQ(c.cell, Cell(0, 0)) << c.answer;
    }
}

TEST_F(WorldMapEditor, ASizeChangeEmptiesTheHistoryAndRemovesEventsOutside)
{
    cWorldEvent inside = StageEvent("内", 1), outside = StageEvent("外", 2);
    g_WorldMap.PutEvent(&inside, 3, 3);
    // (15, 10) lies outside the 10 x 8 map set below, while (3, 3) and its chip lie inside and
    // survive.
    g_WorldMap.PutEvent(&outside, 15, 10);
    g_WorldMap.m_MapChip.At(3 + (3 << g_WorldMap.m_nShift)) = 2;
    // One undo point, so the check after the resize shows that the history was emptied.
    Stroke(8, 0);
    ASSERT_EQ(1, g_WorldMapEditState.m_UndoMap.Count());

    Player player({{Shown<DLG_WORLDMAP_SET>, [](HWND dialog) {
                        SetDlgItemTextA(dialog, IDC_WMSET_WIDTH, "10");
                        SetDlgItemTextA(dialog, IDC_WMSET_HEIGHT, "8");
                        RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
                        // Saved one folder up for a person to look at; no test compares it.
                        SaveScreenShot("..\\worldmap_set.bmp");
                        Click(dialog, IDC_OK);
                    }}});
    MapCommand(ID_WM_SETTINGS);
    EXPECT_TRUE(player.Done());
    EXPECT_EQ(10, g_WorldMap.m_nWidth);
    EXPECT_EQ(8, g_WorldMap.m_nHeight);
    ASSERT_EQ(1, g_WorldMap.m_Event.Count());
    EXPECT_EQ(std::string("内"), std::string(g_WorldMap.m_Event[0].m_sName));
    EXPECT_EQ(2, Cell(3, 3));
    EXPECT_EQ(0, g_WorldMapEditState.m_UndoMap.Count());
    EXPECT_EQ(0, ButtonState(ID_WM_UNDO));
    EXPECT_EQ(1, WorldMapChanged());
    EXPECT_TRUE(IsWindowVisible(Map()->m_hWnd));
}

TEST_F(WorldMapEditor, ASelectionInTheEventPaletteMarksTheMapChanged)
{
    g_WorldMap.m_EventPlt.Resize(3);
    g_WorldMap.m_EventPlt[1].m_sName = "町";
    MapCommand(ID_WM_PALETTE_EVENT);
    DLG_WORLDEVENT* palette = Map()->m_lpEventDlg;
    ASSERT_TRUE(palette != nullptr);
    // Opening the event palette closes the chip palette.
    EXPECT_EQ(nullptr, Map()->m_lpChipDlg);
    HWND list = GetDlgItem(palette->m_hWnd, IDC_WEVENT_LIST);
    // Three palette entries give four rows. Selecting the extra row 3 leaves no entry selected and
    // a brush of width 0.
    EXPECT_EQ(4, (int)SendMessageA(list, LB_GETCOUNT, 0, 0));

    struct Case {
        int row;
        int sel, brushW;
        const char* brush;
    } cases[] = {{1, 1, 1, "町"}, {3, -1, 0, nullptr}};
    for (const Case& c : cases) {
        // Cleared before each selection, so each case proves that its own selection set the flag.
        WorldMapChanged() = 0;
        SendMessageA(list, LB_SETSEL, FALSE, -1);
        SendMessageA(list, LB_SETSEL, TRUE, c.row);
        SendMessageA(list, LB_SETCARETINDEX, c.row, 0);
        // LB_SETSEL sends no notification, so the change notice is sent by hand to run the
        // palette's handler.
        SendMessageA(palette->m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_WEVENT_LIST, LBN_SELCHANGE), (LPARAM)list);
        EXPECT_EQ(1, WorldMapChanged()) << c.row;
        EXPECT_EQ(c.sel, g_WorldMapEditState.m_nSelEntry) << c.row;
        EXPECT_EQ(c.brushW, g_WorldMapEditState.m_nBlockW) << c.row;
        if (c.brush) {
            EXPECT_EQ(std::string(c.brush), std::string(g_WorldMapEditState.m_PltEvent.m_sName));
        }
    }
    BoxAnswers::Set({IDCANCEL});
    // The selection alone makes closing ask. Cancel keeps the editor open.
    MapCommand(ID_WM_EXIT);
    EXPECT_EQ(1u, BoxAnswers::Shown().size());
    EXPECT_TRUE(MapOpen());
}

TEST_F(WorldMapEditor, ThePenPlacesTheBrushEventAtOnceOrAfterTheEditor)
{
    g_WorldMap.m_EventPlt[0] = StageEvent("型", 9);
    MapCommand(ID_WM_PALETTE_EVENT);
    Activate();
    // Opening the event palette selects entry 0, the brush used by every case.
    ASSERT_EQ(0, g_WorldMapEditState.m_nSelEntry);
    struct Case {
        int editBefore;
        int answer;  // 0: no editor
        int x;
        bool placed;
        int undoPoints;
    } cases[] = {{1, IDC_CANCEL, 1, false, 0}, {1, IDC_OK, 2, true, 1}, {0, 0, 3, true, 2}};
    for (const Case& c : cases) {
        g_EditConfig.m_bWorldEventEditBefore = c.editBefore;
        const int answer = c.answer;
        Player player({{Shown<DLG_WORLDEVENT_SET>, [answer](HWND dialog) { Click(dialog, answer); }}});
        // No editor is expected here, so the player's steps are cleared and Done does not wait for
        // a dialog.
        if (!c.answer) ModalSteps().clear();
        Mouse(WM_LBUTTONDOWN, MK_LBUTTON, c.x, 0);
        Mouse(WM_LBUTTONUP, 0, c.x, 0);
        Activate();
        EXPECT_TRUE(player.Done()) << c.x;
        cWorldEvent* placed = g_WorldMap.GetEventAt(c.x, 0);
        EXPECT_EQ(c.placed, placed != nullptr) << c.x;
        EXPECT_EQ(c.undoPoints, g_WorldMapEditState.m_UndoMap.Count()) << c.x;
        // Numbered automatically: the smallest number no placed event uses.
        if (placed) {
            // Worked numbers: the first placement, at x = 2, finds no numbered events and gets 1.
            // The next, at x = 3, finds 1 taken and gets 2. The brush's own 9 is not used.
            EXPECT_EQ(c.x - 1, placed->m_Pages[0].m_nStageNo) << c.x;
        }
    }
}

TEST_F(WorldMapEditor, APasteWithAutomaticNumbersTakesTheSmallestFreeOne)
{
    cWorldEvent a = StageEvent("一", 1), b = StageEvent("二", 2), c = StageEvent("四", 4);
    g_WorldMap.PutEvent(&a, 1, 1);
    g_WorldMap.PutEvent(&b, 2, 2);
    g_WorldMap.PutEvent(&c, 3, 3);
    g_WorldMapEditState.m_bEventClipboard = 1;
    // The clipboard's 7 is not kept. The paste takes its number from the events already placed.
    g_WorldMapEditState.m_EventClipboard = StageEvent("貼", 7);

    // Onto the cell of "二": its number 2 is free again.
    SetCursorCell(2, 2);
    Map()->PrepareEventPopup();
    MapCommand(ID_WM_EVENT_PASTE);
    // Still three events: the paste replaced the event on that cell instead of adding one.
    ASSERT_EQ(3, g_WorldMap.m_Event.Count());
    cWorldEvent* pasted = g_WorldMap.GetEventAt(2, 2);
    ASSERT_TRUE(pasted != nullptr);
    EXPECT_EQ(std::string("貼"), std::string(pasted->m_sName));
    EXPECT_EQ(2, pasted->m_Pages[0].m_nStageNo);
    EXPECT_EQ(1, g_WorldMapEditState.m_UndoMap.Count());
    // Onto an empty cell: 2 is taken now, 3 is the smallest free.
    SetCursorCell(5, 5);
    Map()->PrepareEventPopup();
    MapCommand(ID_WM_EVENT_PASTE);
    ASSERT_TRUE(g_WorldMap.GetEventAt(5, 5) != nullptr);
    // 1, 2 and 4 are in use, so 3 is the smallest free number.
    EXPECT_EQ(3, g_WorldMap.GetEventAt(5, 5)->m_Pages[0].m_nStageNo);
    EXPECT_EQ(1, g_MapCursor.m_Memory.Count());
}

TEST_F(WorldMapEditor, ChoosingRoadSetsThePageNumberToZero)
{
    cWorldEvent event = StageEvent("橋", 5);
    g_WorldMap.PutEvent(&event, 1, 1);
    SetCursorCell(1, 1);
    Map()->PrepareEventPopup();
    // The stage controls and the clear options go off; the rest stays on.
    const int off[] = {IDC_WESET_STAGE_NO,  IDC_WESET_STAGE_NAME, IDC_WESET_STAGE_FILE, IDC_WESET_VARIATION,
                       IDC_WESET_VAR_GVAL,  IDC_WESET_RENAME_VAR, IDC_WESET_VAR_VALUE,  IDC_WESET_PASSABLE,
                       IDC_WESET_REPLAYABLE, IDC_WESET_GAME_CLEAR};
    const int on[] = {IDC_WESET_GRAPHIC, IDC_WESET_COND_STAGE, IDC_WESET_GVAL, IDC_WESET_RENAME_GVAL,
                      IDC_WESET_BROWSE};
    std::string shown, row, enabled;
    Player player({{Shown<DLG_WORLDEVENT_SET>, [&](HWND dialog) {
                        EXPECT_EQ("5", ItemText(dialog, IDC_WESET_STAGE_NO));
                        // Index 1 in the kind combo is the road kind checked below through m_eType
                        // == 1.
                        ChooseCombo(dialog, IDC_WESET_KIND, 1);
                        shown = ItemText(dialog, IDC_WESET_STAGE_NO);
                        for (int id : off) enabled += IsWindowEnabled(GetDlgItem(dialog, id)) ? '1' : '0';
                        enabled += '|';
                        for (int id : on) enabled += IsWindowEnabled(GetDlgItem(dialog, id)) ? '1' : '0';
                        char text[64] = "";
                        SendDlgItemMessageA(dialog, IDC_WESET_PAGES, LB_GETTEXT, 0, (LPARAM)text);
                        row = text;
                        RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
                        SaveScreenShot("..\\worldevent_set.bmp");
                        Click(dialog, IDC_OK);
                    }}});
    MapCommand(ID_WM_EVENT_EDIT);
    EXPECT_TRUE(player.Done());
    EXPECT_EQ("0", shown);
    // Ten flags for the controls in `off`, then a bar, then five for those in `on`.
    EXPECT_EQ("0000000000|11111", enabled);
    // The page list's first row shows the new number too, not only the edit control.
    EXPECT_NE(std::string::npos, row.find("ステージ番号 0")) << row;
    cWorldEvent* edited = g_WorldMap.GetEventAt(1, 1);
    ASSERT_TRUE(edited != nullptr);
    EXPECT_EQ(1, edited->m_Pages[0].m_eType);
    EXPECT_EQ(0, edited->m_Pages[0].m_nStageNo);
    EXPECT_EQ(1, g_WorldMapEditState.m_UndoMap.Count());
    EXPECT_EQ(1, WorldMapChanged());
}

// The view can reach past the map's edge: New and Paste refuse a cell
// there, as every other edit does.
TEST_F(WorldMapEditor, NewAndPasteRefuseACellOutsideTheMap)
{
    g_WorldMapEditState.m_bEventClipboard = 1;
    g_WorldMapEditState.m_EventClipboard = StageEvent("貼", 7);
    const int w = g_WorldMap.m_nWidth, h = g_WorldMap.m_nHeight;
    const struct {
        unsigned short command;
        int x, y;
    } cases[] = {{ID_WM_EVENT_NEW, w, 0}, {ID_WM_EVENT_NEW, 0, h}, {ID_WM_EVENT_PASTE, w + 2, 1},
                 {ID_WM_EVENT_PASTE, 1, h}, {ID_WM_EVENT_PASTE, -1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.command << " at " << c.x << "," << c.y);
        SetCursorCell(c.x, c.y);
        Map()->PrepareEventPopup();
        // An event editor that came up would be confirmed.
        Player player({{Shown<DLG_WORLDEVENT_SET>, [](HWND dialog) { Click(dialog, IDC_OK); }}});
        MapCommand(c.command);
        EXPECT_FALSE(player.Done()) << "the event editor came up";
        EXPECT_EQ(0, g_WorldMap.m_Event.Count());
        EXPECT_EQ(0, g_WorldMapEditState.m_UndoMap.Count());
        // Nothing is added and no history is recorded for any cell outside the map, including one
        // at -1.
        EXPECT_EQ(1, g_MapCursor.m_Memory.Count());
    }
    // Inside the map both still put their event.
    SetCursorCell(w - 1, h - 1);
    Map()->PrepareEventPopup();
    MapCommand(ID_WM_EVENT_PASTE);
    EXPECT_TRUE(g_WorldMap.GetEventAt(w - 1, h - 1) != nullptr);
}

// Page controls are off while the trailing row, which is no page, is
// selected: nothing typed there could be kept.
TEST_F(WorldMapEditor, ThePageControlsAreOffOnTheTrailingRow)
{
    cWorldEvent event = StageEvent("村", 3);
    // Two pages give list rows 0 and 1. Row 2 is the trailing row.
    event.m_Pages.Resize(2);
    g_WorldMap.PutEvent(&event, 1, 1);
    SetCursorCell(1, 1);
    Map()->PrepareEventPopup();
    const std::initializer_list<int> page = {IDC_WESET_KIND,       IDC_WESET_GRAPHIC,    IDC_WESET_STAGE_NO,
                                             IDC_WESET_STAGE_NAME, IDC_WESET_STAGE_FILE, IDC_WESET_BROWSE,
                                             IDC_WESET_COND_STAGE, IDC_WESET_GVAL,       IDC_WESET_RENAME_GVAL,
                                             IDC_WESET_PASSABLE};
    const std::initializer_list<int> event_ = {IDC_WESET_NAME, IDC_WESET_PAGES, IDC_WESET_INSERT, IDC_OK};
    auto flags = [](HWND dialog, std::initializer_list<int> ids) {
        std::string text;
        for (int id : ids) text += IsWindowEnabled(GetDlgItem(dialog, id)) ? '1' : '0';
        return text;
    };
    auto select = [](HWND dialog, int row) {
        HWND box = GetDlgItem(dialog, IDC_WESET_PAGES);
        SendMessageA(box, LB_SETSEL, FALSE, -1);
        SendMessageA(box, LB_SETSEL, TRUE, row);
        SendMessageA(box, LB_SETCARETINDEX, row, FALSE);
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_WESET_PAGES, LBN_SELCHANGE), (LPARAM)box);
    };
    std::string seen;
    Player player({{Shown<DLG_WORLDEVENT_SET>, [&](HWND dialog) {
                        // Row 1 is visited after row 2, to show that the page controls come back
                        // on when a real page is chosen again.
                        for (int row : {0, 2, 1}) {
                            select(dialog, row);
                            seen += flags(dialog, page) + "|" + flags(dialog, event_) + " ";
                            if (row == 2) {
                                RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
                                SaveScreenShot("..\\worldevent_trailing_row.bmp");
                            }
                        }
                        Click(dialog, IDC_OK);
                    }}});
    MapCommand(ID_WM_EVENT_EDIT);
    EXPECT_TRUE(player.Done());
    // The page controls are on, then off on the trailing row, then on again. The event's own
    // controls stay on throughout.
    EXPECT_EQ("1111111111|1111 0000000000|1111 1111111111|1111 ", seen);
    ASSERT_EQ(2, g_WorldMap.GetEventAt(1, 1)->m_Pages.Count());
}

// A common variable's name counts characters, full-width ones one each,
// and the file gets the whole name.
TEST_F(WorldMapEditor, ARenameKeepsTwelveFullWidthCharacters)
{
    // Variables 1 and 2 are renamed, so at least three must exist.
    ASSERT_GE(g_GValInfoList.Count(), 3);
    // The file is removed so loading it afterwards proves the rename wrote it.
    std::remove(GVALINFO_FILE_PATH);
    cWorldEvent event = StageEvent("村", 1);
    g_WorldMap.PutEvent(&event, 0, 0);
    const struct {
        unsigned short button;
        int combo, variable;
    } cases[] = {{IDC_WESET_RENAME_GVAL, IDC_WESET_GVAL, 1}, {IDC_WESET_RENAME_VAR, IDC_WESET_VAR_GVAL, 2}};
    // Twelve full-width characters. One more is typed, and only these twelve are kept.
    const std::string name = "あいうえおかきくけこさし";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        SetCursorCell(0, 0);
        Map()->PrepareEventPopup();
        Player player({
            {Shown<DLG_WORLDEVENT_SET>,
             [&](HWND dialog) {
                 if (c.button == IDC_WESET_RENAME_VAR) {
                     // BM_SETCHECK sends no notification, so the click notice is sent by hand to
                     // turn on the controls that depend on the box.
                     SendDlgItemMessageA(dialog, IDC_WESET_VARIATION, BM_SETCHECK, BST_CHECKED, 0);
                     SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_WESET_VARIATION, BN_CLICKED),
                                  (LPARAM)GetDlgItem(dialog, IDC_WESET_VARIATION));
                 }
                 ChooseCombo(dialog, c.combo, c.button == IDC_WESET_RENAME_VAR ? c.variable - 1 : c.variable);
                 Click(dialog, c.button);
             }},
            {Shown<DLG_INPUT_STR>,
             [&](HWND prompt) {
                 SetDlgItemTextA(prompt, IDC_INPUT_EDIT, (name + "す").c_str());
                 Click(prompt, IDC_OK);
             }},
            {[]() -> HWND { return DLG_INPUT_STR::s_lpInstance ? nullptr : Shown<DLG_WORLDEVENT_SET>(); },
             [](HWND dialog) { Click(dialog, IDC_CANCEL); }},
        });
        MapCommand(ID_WM_EVENT_EDIT);
        EXPECT_TRUE(player.Done());
        // The new name must be both in memory and in the file.
        EXPECT_EQ(name, std::string(g_GValInfoList[(size_t)c.variable].m_sName));
        VECTOR_CLASS<cGValInfo> names;
        ASSERT_TRUE(VECTOR_CLASS<cGValInfo>::LoadFile(&names, GVALINFO_FILE_PATH));
        ASSERT_GT(names.Count(), c.variable);
        EXPECT_EQ(name, std::string(names[(size_t)c.variable].m_sName));
    }
}

// A rename is the project's once written, whatever the dialog's end; one
// that cannot be written leaves the name as the file has it, in memory and
// in the dialog's choice.
TEST_F(WorldMapEditor, ARenameThenCancelKeepsTheNewNameInTheFile)
{
    ASSERT_GE(g_GValInfoList.Count(), 2);
    std::remove(GVALINFO_FILE_PATH);
    cWorldEvent event = StageEvent("村", 1);
    g_WorldMap.PutEvent(&event, 0, 0);
    const struct {
        const char* name;
        bool readOnly;
        const char* kept;
    } cases[] = {{"ルート", false, "ルート"}, {"街道", true, "ルート"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> bytes;
        if (c.readOnly) {
            // The bytes are kept to prove that the failed write left the file unchanged.
            bytes = ReadAllBytes(GVALINFO_FILE_PATH);
            ASSERT_TRUE(SetFileAttributesA(GVALINFO_FILE_PATH, FILE_ATTRIBUTE_READONLY));
        }
        BoxAnswers::Set({});
        std::string chosen, shown;
        SetCursorCell(0, 0);
        Map()->PrepareEventPopup();
        Player player({
            {Shown<DLG_WORLDEVENT_SET>,
             [&](HWND dialog) {
                 ChooseCombo(dialog, IDC_WESET_GVAL, 1);
                 chosen = ItemText(dialog, IDC_WESET_GVAL);
                 Click(dialog, IDC_WESET_RENAME_GVAL);
             }},
            {Shown<DLG_INPUT_STR>,
             [&](HWND prompt) {
                 SetDlgItemTextA(prompt, IDC_INPUT_EDIT, c.name);
                 Click(prompt, IDC_OK);
             }},
            {[]() -> HWND { return DLG_INPUT_STR::s_lpInstance ? nullptr : Shown<DLG_WORLDEVENT_SET>(); },
             [&](HWND dialog) {
                 shown = ItemText(dialog, IDC_WESET_GVAL);
                 Click(dialog, IDC_CANCEL);
             }},
        });
        MapCommand(ID_WM_EVENT_EDIT);
        EXPECT_TRUE(player.Done());
        // The normal attribute is restored before reading, so later cases and tests can write the
        // file again.
        SetFileAttributesA(GVALINFO_FILE_PATH, FILE_ATTRIBUTE_NORMAL);
        VECTOR_CLASS<cGValInfo> names;
        ASSERT_TRUE(VECTOR_CLASS<cGValInfo>::LoadFile(&names, GVALINFO_FILE_PATH));
        ASSERT_GE(names.Count(), 2);
        EXPECT_EQ(std::string(c.kept), std::string(names[1].m_sName));
        EXPECT_EQ(std::string(c.kept), std::string(g_GValInfoList[1].m_sName));
        // The combo shows the name actually kept, not the name that was typed.
        EXPECT_NE(std::string::npos, shown.find(c.kept));
        if (c.readOnly) {
            ASSERT_EQ(1u, BoxAnswers::Shown().size());
            EXPECT_EQ("data\\GValInfo.dat の保存に失敗しました！", BoxAnswers::Shown()[0].text);
            EXPECT_EQ(bytes, ReadAllBytes(GVALINFO_FILE_PATH));
            EXPECT_EQ(chosen, shown);
        } else {
            EXPECT_TRUE(BoxAnswers::Shown().empty());
        }
        // Cancel wrote nothing of the event back.
        EXPECT_EQ(0, g_WorldMap.GetEventAt(0, 0)->m_Pages[0].m_nGVal);
        EXPECT_EQ(0, g_WorldMapEditState.m_UndoMap.Count());
    }
}

}  // namespace t_editor_worldmap_world_map_w32_test
