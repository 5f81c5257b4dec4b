// The stage and world-map edit states: the undo and redo histories with
// their depth and the low-memory rule, and the per-palette view slots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/MainWindow.h"
#include "model/EditConfig.h"
#include "model/EditState.h"
#include "model/Globals.h"
#include "model/Stage.h"
#include "model/WorldMap.h"

namespace t_model_edit_state_test {

unsigned g_nFreeMemory = 0xFFFFFFFFu;
unsigned FakeFreeMemory() { return g_nFreeMemory; }

// Records what the states ask of the windows.
class FakeWindows : public cEditStateWindows {
public:
    std::vector<std::string> m_Calls;
    void UpdatePaletteMenu() override { m_Calls.push_back("menu"); }
    void UpdatePaletteButtons() override { m_Calls.push_back("buttons"); }
    void OpenPalette(int n) override { m_Calls.push_back("open " + std::to_string(n)); }
    void UpdateWorldPaletteMenu() override { m_Calls.push_back("world menu"); }
    void UpdateWorldPaletteButtons() override { m_Calls.push_back("world buttons"); }
    void OpenWorldPalette(int n) override { m_Calls.push_back("world open " + std::to_string(n)); }
};

// A small stage whose three parts all carry the edit number, so a restored
// state shows which edit it came from.
struct Stage {
    VECTOR_CLASS<int> map;
    VECTOR_CLASS<cPutEnemy> enemies;
    VECTOR_CLASS<cEvent> events;

    void SetEdit(int n)
    {
        map.Resize(4);
        map.Fill(n);
        enemies.Resize(n);
        for (cPutEnemy& e : enemies) {
            e.m_nEnemy = n;
            e.m_MoveAI.Resize(2);
        }
        events.Resize(1);
        events[0].m_sName = "edit " + std::to_string(n);
        events[0].m_Pages.Resize(2);
    }
    int Edit() const { return map.empty() ? -1 : map[0]; }
    bool Consistent() const
    {
        for (int cell : map)
            if (cell != Edit()) return false;
        return enemies.Count() == Edit() && events.Count() == 1 &&
               events[0].m_sName == "edit " + std::to_string(Edit()) && events[0].m_Pages.Count() == 2;
    }
};

class EditStates : public ::testing::Test {
protected:
    cStageEditState m_State;
    Stage m_Stage;
    FakeWindows m_Windows;

    void SetUp() override
    {
        g_nFreeMemory = 0xFFFFFFFFu;
        g_lpfnFreePhysMemory = FakeFreeMemory;
        g_lpEditStateWindows = &m_Windows;
        g_EditConfig.m_nUndoMax = 3;
        g_Stage.Init();
        g_WorldMap.SetDefaults();
    }
    void TearDown() override
    {
        g_lpEditStateWindows = nullptr;
        g_EditConfig.m_nUndoMax = 3;
        g_Stage.Init();
        g_WorldMap.SetDefaults();
    }

    // An edit as the main dialog makes one: the snapshot first.
    void EditTo(int n)
    {
        m_State.PushUndo(m_Stage.map, m_Stage.enemies, m_Stage.events);
        m_Stage.SetEdit(n);
    }
    void Undo() { m_State.Undo(m_Stage.map, m_Stage.enemies, m_Stage.events); }
    void Redo() { m_State.Redo(m_Stage.map, m_Stage.enemies, m_Stage.events); }
    int UndoCount() { return m_State.m_UndoMap.Count(); }
    int RedoCount() { return m_State.m_RedoMap.Count(); }
};

TEST_F(EditStates, UndoAndRedoStepThroughAHistoryBoundedByTheDepth)
{
    // Edits 1-4 from edit 0, with the default depth of 3: after four undos
    // the state is edit 1, the state before the second edit.
    m_Stage.SetEdit(0);
    for (int n = 1; n <= 4; ++n) EditTo(n);
    EXPECT_EQ(3, UndoCount());
    struct Step {
        bool undo;
        int edit, undos, redos;
    } steps[] = {
        {true, 3, 2, 1}, {true, 2, 1, 2}, {true, 1, 0, 3},
        {true, 1, 0, 3},  // the fourth undo finds nothing
        {false, 2, 1, 2}, {false, 3, 2, 1}, {false, 4, 3, 0},
        {false, 4, 3, 0},  // and so does the fourth redo
    };
    for (const Step& s : steps) {
        s.undo ? Undo() : Redo();
        const std::string at = std::string(s.undo ? "undo" : "redo") + " to " + std::to_string(s.edit);
        EXPECT_EQ(s.edit, m_Stage.Edit()) << at;
        EXPECT_TRUE(m_Stage.Consistent()) << at;
        EXPECT_EQ(s.undos, UndoCount()) << at;
        EXPECT_EQ(s.redos, RedoCount()) << at;
        EXPECT_EQ(UndoCount(), m_State.m_UndoEnemy.Count()) << at;
        EXPECT_EQ(RedoCount(), m_State.m_RedoEvent.Count()) << at;
    }

    // An edit after an undo drops what could have been redone.
    Undo();
    Undo();
    EXPECT_EQ(2, RedoCount());
    EditTo(9);
    EXPECT_EQ(0, RedoCount());
    Redo();
    EXPECT_EQ(9, m_Stage.Edit());
    Undo();
    EXPECT_EQ(2, m_Stage.Edit());
}

TEST_F(EditStates, TheDepthFromTheSettingsIsAtLeastOne)
{
    struct Case {
        int undoMax, kept;
    } cases[] = {{1, 1}, {5, 5}, {0, 1}, {-4, 1}};
    for (const Case& c : cases) {
        g_EditConfig.m_nUndoMax = c.undoMax;
        m_State.ClearHistory();
        m_Stage.SetEdit(0);
        for (int n = 1; n <= 6; ++n) EditTo(n);
        EXPECT_EQ(c.kept, UndoCount()) << c.undoMax;
        for (int i = 0; i < 6; ++i) Undo();
        EXPECT_EQ(6 - c.kept, m_Stage.Edit()) << c.undoMax;
    }
}

TEST_F(EditStates, ASnapshotThatWouldNotFitDropsBothHistories)
{
    m_Stage.SetEdit(0);
    for (int n = 1; n <= 3; ++n) EditTo(n);
    Undo();
    ASSERT_EQ(2, UndoCount());
    ASSERT_EQ(1, RedoCount());
    // 4 cells, 2 placed enemies with two AI entries, one event of two pages.
    const unsigned size = cStageEditState::GetHistorySize(m_Stage.map, m_Stage.enemies, m_Stage.events);
    EXPECT_EQ(4u * 4 + 2 * (56u + 2 * 24) + (80u + 2 * 24), size);

    g_nFreeMemory = size + 1;  // fits
    EXPECT_EQ(1, m_State.PushHistory(m_State.m_UndoMap, m_State.m_UndoEnemy, m_State.m_UndoEvent, m_Stage.map,
                                     m_Stage.enemies, m_Stage.events));
    EXPECT_EQ(3, UndoCount());

    // An undo that cannot keep the redo snapshot leaves the stage as it is.
    g_nFreeMemory = size;
    Undo();
    EXPECT_EQ(2, m_Stage.Edit());
    EXPECT_EQ(0, UndoCount());
    EXPECT_EQ(0, RedoCount());

    EditTo(5);
    EXPECT_EQ(0, UndoCount());
    EXPECT_EQ(5, m_Stage.Edit());
}

TEST_F(EditStates, EachPaletteKeepsItsViewAcrossSwitchesAndAReset)
{
    const int chipView[VIEW_INTS] = {2, 5, 7, 0, 3, 2};  // rectangle, picking, chip 7, 3 x 2
    m_State.SetTool(2);
    m_State.m_nSubTool = SUBTOOL_PICK;
    m_State.m_nSelEntry = 7;
    m_State.m_nBlockW = 3;
    m_State.m_nBlockH = 2;

    m_State.SetPalette(1);
    EXPECT_EQ((std::vector<std::string>{"menu", "buttons", "open 1"}), m_Windows.m_Calls);
    // The enemy palette starts with nothing chosen.
    EXPECT_EQ(-1, m_State.m_nSelEntry);
    EXPECT_EQ(0, m_State.m_nBlockW);
    m_State.SetTool(1);
    m_State.m_nSelEntry = 4;
    m_State.m_nBlockW = m_State.m_nBlockH = 1;

    m_State.NextPalette();  // events
    EXPECT_EQ(2, m_State.m_nPalette);
    m_State.NextPalette();  // back to the chips
    EXPECT_EQ(0, m_State.m_nPalette);
    const int now[VIEW_INTS] = {m_State.m_nTool,       m_State.m_nSubTool, m_State.m_nSelEntry,
                                m_State.m_nPaletteRow, m_State.m_nBlockW,  m_State.m_nBlockH};
    EXPECT_EQ(std::vector<int>(chipView, chipView + VIEW_INTS), std::vector<int>(now, now + VIEW_INTS));
    m_State.SetPalette(1);
    EXPECT_EQ(1, m_State.m_nTool);
    EXPECT_EQ(4, m_State.m_nSelEntry);

    // Values outside the three palettes change nothing.
    m_Windows.m_Calls.clear();
    m_State.SetPalette(3);
    m_State.SetPalette(-1);
    EXPECT_EQ(1, m_State.m_nPalette);
    EXPECT_TRUE(m_Windows.m_Calls.empty());

    // A rebuild of the main dialog resets the state: the chips are in front,
    // their slot as it was, the enemy slot without a choice; the event slot
    // chooses the first palette entry only when the stage has events. The
    // event palette and the world map are not reloaded: their changes stay
    // marked.
    m_State.SaveView(1);
    for (int events : {0, 1}) {
        g_Stage.m_Event.Resize(events);
        m_State.m_bStageChanged = m_State.m_bEventPltChanged = m_State.m_bWorldMapChanged = 1;
        m_State.Reset();
        EXPECT_EQ(0, m_State.m_bStageChanged);
        EXPECT_EQ(1, m_State.m_bEventPltChanged);
        EXPECT_EQ(1, m_State.m_bWorldMapChanged);
        EXPECT_EQ(0, m_State.m_nPalette);
        EXPECT_EQ(std::vector<int>(chipView, chipView + VIEW_INTS),
                  std::vector<int>(m_State.m_View[0], m_State.m_View[0] + VIEW_INTS));
        EXPECT_EQ((std::vector<int>{1, 1, -1, -1, 0, 0}),
                  std::vector<int>(m_State.m_View[1], m_State.m_View[1] + VIEW_INTS));
        EXPECT_EQ(events ? 0 : -1, m_State.m_View[2][VIEW_SELENTRY]) << events;
        EXPECT_EQ(events ? 1 : 0, m_State.m_View[2][VIEW_BLOCKW]) << events;
    }
}

TEST_F(EditStates, TheWorldMapKeepsThreeSnapshotsAndStartsItsEventSlotFromTheMap)
{
    cWorldMapEditState world;
    VECTOR_CLASS<int> map(4);
    VECTOR_CLASS<cWorldEvent> events;
    for (int n = 1; n <= 4; ++n) {
        world.PushHistory(world.m_UndoMap, world.m_UndoEvent, map, events);
        map.Fill(n);
    }
    EXPECT_EQ(3, world.m_UndoMap.Count());
    for (int i = 0; i < 4; ++i) world.Undo(map, events);
    EXPECT_EQ(1, map[0]);
    EXPECT_EQ(3, world.m_RedoMap.Count());

    // Without placed events the event slot has no choice; with them it takes
    // the first palette entry, and a map whose palette is empty is no fault.
    struct Case {
        int placed, palette;
        int entry;
        const char* pltName;
    } cases[] = {{0, 1, -1, ""}, {1, 1, 0, "palette 0"}, {1, 0, 0, ""}};
    for (const Case& c : cases) {
        g_WorldMap.m_Event.Resize(c.placed);
        g_WorldMap.m_EventPlt.Resize(c.palette);
        for (cWorldEvent& e : g_WorldMap.m_EventPlt) e.m_sName = "palette 0";
        cWorldMapEditState state;
        state.m_UndoMap.push_back(map);
        const int closes = g_nMainWindowCloseRequests;
        state.Reset();
        EXPECT_EQ(closes, g_nMainWindowCloseRequests) << c.placed << c.palette;
        EXPECT_EQ(c.entry, state.m_View[1][VIEW_SELENTRY]) << c.placed << c.palette;
        EXPECT_EQ(std::string(c.pltName), std::string(state.m_PltEvent.m_sName)) << c.placed << c.palette;
        EXPECT_EQ(0, state.m_UndoMap.Count());
    }
}

}  // namespace t_model_edit_state_test
