// The stage map's tools on small stages: which cells each tool writes with
// which block entry, the block pick, the fill region, and when an edit takes
// its undo snapshot.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "editor/MapTools.h"
#include "model/EditConfig.h"
#include "model/Globals.h"
#include "model/Land.h"
#include "tests/TestFiles.h"
#include "tests/model/Records1Io.h"
#include "tests/model/StoredLayout.h"

namespace t_editor_map_tools_test {

const int kLands = 10;

class FakePort : public cMapToolPort {
public:
    std::vector<std::string> m_Calls;
    int m_nUndo = 0;
    // Where set, each snapshot goes onto the edit state's history as the
    // main dialog's does.
    cStage* m_lpStage = nullptr;
    cStageEditState* m_lpState = nullptr;
    void PushUndo() override
    {
        ++m_nUndo;
        if (m_lpState) m_lpState->PushUndo(m_lpStage->m_MapChip, m_lpStage->m_PutEnemy, m_lpStage->m_Event);
    }
    void RefreshPalette() override { m_Calls.push_back("refresh"); }
    void EnemyListChanged() override { m_Calls.push_back("enemies"); }
    void SelectEnemyRow(int row) override { m_Calls.push_back("select " + std::to_string(row)); }
    void EditSelectedEnemy() override { m_Calls.push_back("edit enemy"); }
    void EditPlacedEvent(cEvent* event) override
    {
        m_Calls.push_back("edit placed " + std::to_string(event->m_nX) + "," + std::to_string(event->m_nY));
    }
    void EditNewEvent(int x, int y) override
    {
        m_Calls.push_back("edit new " + std::to_string(x) + "," + std::to_string(y));
    }
    void OutOfMemory() override { m_Calls.push_back("no memory"); }
};

// An 8 x 6 stage of land 0 with a map-chip palette, the cursor moved by the
// test and the left button held while a tool is pressed.
struct MapFixture {
    cStage stage;
    std::unique_ptr<cStageEditState> state{new cStageEditState()};
    FakePort port;
    cMapTools tools{stage, *state, port};

    explicit MapFixture(int width = 8, int height = 6)
    {
        stage.Resize(width, height);
        stage.ClearMapChips();
        tools.m_nLandCount = kLands;
        state->m_nPalette = PALETTE_CHIP;
        SetBlock({{1}});
    }
    int& Chip(int x, int y) { return stage.m_MapChip.At(x + (y << stage.m_nShift)); }
    void SetBlock(const std::vector<std::vector<int>>& rows)
    {
        state->m_nBlockH = (int)rows.size();
        state->m_nBlockW = (int)rows[0].size();
        for (size_t i = 0; i < rows.size(); ++i)
            for (size_t j = 0; j < rows[i].size(); ++j) state->m_ChipBlock[i][j] = rows[i][j];
    }
    void SetTool(int tool) { state->SetTool(tool); }
    // One message at a cell, with the left button as it is after it.
    void Send(unsigned msg, int x, int y)
    {
        tools.m_nCursorX = x;
        tools.m_nCursorY = y;
        if (msg == MAPMSG_LDOWN) tools.m_bLeftHeld = 1;
        if (msg == MAPMSG_LUP) tools.m_bLeftHeld = 0;
        // Routed as the main dialog routes them.
        switch (state->m_nTool) {
        case TOOL_PEN: tools.PenTool(msg); break;
        case TOOL_LINE: tools.LineTool(msg); break;
        case TOOL_RECT: tools.RectTool(msg); break;
        case TOOL_FILL: tools.FillTool(msg); break;
        }
        if (msg == MAPMSG_RDBLCLK)
            tools.EditEnemyAtCursor();
        else if (state->m_nPalette != PALETTE_EVENT)
            tools.PickBlock(msg);
    }
    void Drag(int x0, int y0, int x1, int y1)
    {
        Send(MAPMSG_LDOWN, x0, y0);
        Send(MAPMSG_MOVE, x1, y1);
        Send(MAPMSG_LUP, x1, y1);
    }
    std::vector<int> Row(int y)
    {
        std::vector<int> row;
        for (int x = 0; x < stage.m_nWidth; ++x) row.push_back(Chip(x, y));
        return row;
    }
    // The cells that are no longer land 0.
    std::set<std::pair<int, int>> Painted()
    {
        std::set<std::pair<int, int>> cells;
        for (int y = 0; y < stage.m_nHeight; ++y)
            for (int x = 0; x < stage.m_nWidth; ++x)
                if (Chip(x, y) != 0) cells.insert({x, y});
        return cells;
    }
    void PlaceEnemy(int x, int y)
    {
        cPutEnemy enemy;
        enemy.m_nEnemy = 1;
        enemy.m_nX = x;
        enemy.m_nY = y;
        stage.m_PutEnemy.push_back(enemy);
    }
};

TEST(MapTools, WrapAddCyclesThroughTheRange)
{
    struct Case {
        int value, delta, lo, hi, expected;
    } cases[] = {{0, 1, 0, 2, 1}, {2, 1, 0, 2, 0}, {0, -1, 0, 2, 2}, {0, 1, 0, 0, 0}, {5, 3, 0, 9, 8}};
    for (const Case& c : cases) {
        int value = c.value;
        EXPECT_EQ(c.expected, WrapAdd(&value, c.delta, c.lo, c.hi)) << c.value << "+" << c.delta;
        EXPECT_EQ(c.expected, value);
    }
}

TEST(MapTools, CursorFollowsTheMouseWithinTheMap)
{
    // A 160 x 96 view from column 2, row 1 over a 10 x 6 map.
    struct Case {
        int mx, my, moved, x, y, px, py;
    } cases[] = {
        {40, 70, 1, 3, 3, 32, 64},    // inside
        {-20, 500, 1, 2, 3, 0, 64},   // outside: pulled into the view, then onto the map
        {159, 40, 1, 6, 2, 128, 32},  // the last pixel column of the view
        {150, 90, 1, 6, 3, 128, 64},
        {40, 95, 1, 3, 3, 32, 64},
    };
    for (const Case& c : cases) {
        int x = -9, y = -9, px = -9, py = -9;
        EXPECT_EQ(c.moved, MapCursorFromMouse(c.mx, c.my, 160, 96, 2, 1, 10, 6, &x, &y, &px, &py)) << c.mx;
        EXPECT_EQ(c.x, x) << c.mx << "," << c.my;
        EXPECT_EQ(c.y, y) << c.mx << "," << c.my;
        EXPECT_EQ(c.px, px);
        EXPECT_EQ(c.py, py);
    }
    // Inside the view but past the map's edge: the cursor stays.
    int x = -9, y = -9, px = -9, py = -9;
    EXPECT_EQ(0, MapCursorFromMouse(100, 10, 160, 96, 2, 1, 4, 6, &x, &y, &px, &py));
    EXPECT_EQ(-9, x);
}

TEST(MapTools, RightDragPicksABlockThePenFrameShows)
{
    MapFixture f;
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) f.Chip(x, y) = (x + y * 8) % kLands;
    f.Send(MAPMSG_RDOWN, 5, 5);
    EXPECT_EQ(SUBTOOL_PICK, f.state->m_nSubTool);
    EXPECT_EQ(-1, f.state->m_nSelEntry);
    f.Send(MAPMSG_MOVE, 3, 4);
    const cFrame pick = f.tools.PickFrame(0, 0);
    EXPECT_EQ(96, pick.x);
    EXPECT_EQ(128, pick.y);
    EXPECT_EQ(96, pick.w);
    EXPECT_EQ(64, pick.h);
    f.Send(MAPMSG_RUP, 3, 4);
    EXPECT_EQ(3, f.state->m_nBlockW);
    EXPECT_EQ(2, f.state->m_nBlockH);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_EQ(f.Chip(3 + j, 4 + i), f.state->m_ChipBlock[i][j]) << i << "," << j;
    EXPECT_EQ(TOOL_PEN, f.state->m_nSubTool);
    cFrame frame;
    ASSERT_TRUE(f.tools.CursorFrame(0, 0, &frame));
    EXPECT_EQ(96, frame.w);
    EXPECT_EQ(64, frame.h);
    EXPECT_EQ(0, f.port.m_nUndo);
}

TEST(MapTools, PickedBlockStopsAt64Cells)
{
    MapFixture f(100, 70);
    f.Send(MAPMSG_RDOWN, 0, 0);
    f.Send(MAPMSG_RUP, 99, 69);
    EXPECT_EQ(64, f.state->m_nBlockW);
    EXPECT_EQ(64, f.state->m_nBlockH);
}

TEST(MapTools, EnemyPenMovesAndErasesEnemies)
{
    MapFixture f;
    f.state->m_nPalette = PALETTE_ENEMY;
    f.PlaceEnemy(1, 1);
    f.PlaceEnemy(2, 1);
    f.PlaceEnemy(6, 4);
    // A block picked from two empty cells takes the enemies under it away.
    f.Send(MAPMSG_RDOWN, 3, 3);
    f.Send(MAPMSG_RUP, 4, 3);
    EXPECT_EQ(-1, f.state->m_EnemyBlock[0][0]);
    EXPECT_EQ(-1, f.state->m_EnemyBlock[0][1]);
    EXPECT_EQ("select -1", f.port.m_Calls.back());
    f.Send(MAPMSG_LDOWN, 1, 1);
    EXPECT_EQ(-1, f.stage.m_PutEnemy[0].m_nX);
    EXPECT_EQ(-1, f.stage.m_PutEnemy[1].m_nX);
    EXPECT_EQ(6, f.stage.m_PutEnemy[2].m_nX);
    EXPECT_EQ(1, f.port.m_nUndo);
    // A single enemy picked is selected in the palette and moves with the pen.
    f.Send(MAPMSG_LUP, 1, 1);
    f.Send(MAPMSG_RDOWN, 6, 4);
    f.Send(MAPMSG_RUP, 6, 4);
    EXPECT_EQ("select 2", f.port.m_Calls.back());
    f.Send(MAPMSG_LDOWN, 0, 5);
    EXPECT_EQ(0, f.stage.m_PutEnemy[2].m_nX);
    EXPECT_EQ(5, f.stage.m_PutEnemy[2].m_nY);
    EXPECT_EQ("enemies", f.port.m_Calls[f.port.m_Calls.size() - 2]);
    // The right double click edits it.
    f.Send(MAPMSG_RDBLCLK, 0, 5);
    EXPECT_EQ("edit enemy", f.port.m_Calls.back());
}

// The mouse jumps cells between two messages of a fast stroke: the pen
// paints the cells between, as a slow drag would, and only within a stroke.
TEST(MapTools, PenJoinsTheCellsOfAStroke)
{
    using Cells = std::set<std::pair<int, int>>;
    struct Message {
        unsigned msg;
        int x, y;
        int held;  // the left button as the message gives it
    };
    const struct {
        const char* what;
        std::vector<Message> messages;
        Cells painted;
    } cases[] = {
        {"a click", {{MAPMSG_LDOWN, 2, 2, 1}, {MAPMSG_LUP, 2, 2, 0}}, {{2, 2}}},
        {"a jump along a row",
         {{MAPMSG_LDOWN, 1, 1, 1}, {MAPMSG_MOVE, 5, 1, 1}, {MAPMSG_LUP, 5, 1, 0}},
         {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}},
        {"a jump across, then back",
         {{MAPMSG_LDOWN, 0, 0, 1}, {MAPMSG_MOVE, 3, 3, 1}, {MAPMSG_MOVE, 3, 0, 1}},
         {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {3, 2}, {3, 1}, {3, 0}}},
        // Strokes are not joined to each other, nor is a drag that comes in
        // with the button held (its press was elsewhere).
        {"two strokes",
         {{MAPMSG_LDOWN, 0, 0, 1}, {MAPMSG_LUP, 0, 0, 0}, {MAPMSG_LDOWN, 4, 0, 1}, {MAPMSG_LUP, 4, 0, 0}},
         {{0, 0}, {4, 0}}},
        {"a release that never came",
         {{MAPMSG_LDOWN, 0, 5, 1}, {MAPMSG_MOVE, 1, 5, 1}, {MAPMSG_MOVE, 7, 0, 0}, {MAPMSG_MOVE, 7, 1, 1}},
         {{0, 5}, {1, 5}, {7, 1}}},
        {"a drag coming in",
         {{MAPMSG_LDOWN, 0, 0, 1}, {MAPMSG_LUP, 0, 1, 0}, {MAPMSG_MOVE, 6, 4, 1}, {MAPMSG_MOVE, 7, 4, 1}},
         {{0, 0}, {6, 4}, {7, 4}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MapFixture f;
        for (const Message& m : c.messages) {
            f.tools.m_bLeftHeld = m.held;
            f.Send(m.msg, m.x, m.y);
        }
        EXPECT_EQ(f.Painted(), c.painted);
    }
}

TEST(MapTools, FillTilesTheBlockFromTheClickedCell)
{
    MapFixture f;
    f.SetBlock({{1, 2}, {3, 4}});
    f.SetTool(TOOL_FILL);
    // A wall of land 5 in column 5 bounds the region.
    for (int y = 0; y < 6; ++y) f.Chip(5, y) = 5;
    f.Send(MAPMSG_LDOWN, 2, 2);
    EXPECT_EQ(1, f.port.m_nUndo);
    EXPECT_EQ((std::vector<int>{3, 4, 3, 4, 3, 5, 0, 0}), f.Row(1));
    EXPECT_EQ((std::vector<int>{1, 2, 1, 2, 1, 5, 0, 0}), f.Row(2));
    EXPECT_EQ((std::vector<int>{3, 4, 3, 4, 3, 5, 0, 0}), f.Row(3));
    EXPECT_EQ(1, f.Chip(2, 2));
}

// Deeper than a walk cell by cell could go on the main thread's stack.
TEST(MapTools, FillReachesEveryCellOfALargeRegion)
{
    MapFixture f(120, 100);
    f.SetBlock({{7}});
    f.SetTool(TOOL_FILL);
    f.Send(MAPMSG_LDOWN, 119, 0);
    EXPECT_EQ(120u * 100u, f.Painted().size());
}

TEST(MapTools, LineWritesTheWalkedCellsAndEndsOnTheTarget)
{
    MapFixture f;
    f.SetBlock({{1, 2}});
    f.SetTool(TOOL_LINE);
    f.Drag(0, 0, 5, 2);
    // One cell per column, rows only going down, the first row of the block
    // cycling along the line.
    std::vector<std::pair<int, int>> cells;
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 6; ++y)
            if (f.Chip(x, y)) cells.push_back({x, y});
    ASSERT_EQ(6u, cells.size());
    for (int x = 0; x < 6; ++x) {
        EXPECT_EQ(x, cells[x].first);
        if (x) {
            EXPECT_LE(cells[x - 1].second, cells[x].second);
        }
        EXPECT_EQ(x % 2 ? 2 : 1, f.Chip(cells[x].first, cells[x].second)) << x;
    }
    EXPECT_EQ(std::make_pair(0, 0), cells.front());
    EXPECT_EQ(std::make_pair(5, 2), cells.back());
    EXPECT_EQ(1, f.port.m_nUndo);
}

TEST(MapTools, RectangleShiftsTheBlockFromRowToRow)
{
    MapFixture f;
    f.SetBlock({{1, 2}, {3, 4}});
    f.SetTool(TOOL_RECT);
    // Dragged from the bottom right: the press cell becomes the top left.
    f.Drag(3, 3, 1, 1);
    EXPECT_EQ(1, f.state->m_nRectX);
    EXPECT_EQ(1, f.state->m_nRectY);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 1, 0, 0, 0, 0}), f.Row(1));
    EXPECT_EQ((std::vector<int>{0, 4, 3, 4, 0, 0, 0, 0}), f.Row(2));
    EXPECT_EQ((std::vector<int>{0, 1, 2, 1, 0, 0, 0, 0}), f.Row(3));
    EXPECT_EQ(1, f.port.m_nUndo);
}

// A release whose press was not on the map (the double-click that closed a
// file dialog over it) is no stroke: it paints nothing from stale cells.
TEST(MapTools, LineAndRectangleActOnlyOnAStrokePressedOnTheMap)
{
    for (int tool : {TOOL_LINE, TOOL_RECT}) {
        SCOPED_TRACE(tool);
        MapFixture f;
        f.SetTool(tool);
        f.Send(MAPMSG_MOVE, 4, 3);
        f.Send(MAPMSG_LUP, 4, 3);
        EXPECT_TRUE(f.Painted().empty());
        EXPECT_EQ(0, f.port.m_nUndo);

        f.Drag(0, 0, 1, 1);
        const std::set<std::pair<int, int>> stroke = f.Painted();
        EXPECT_FALSE(stroke.empty());
        f.Send(MAPMSG_MOVE, 5, 4);
        f.Send(MAPMSG_LUP, 5, 4);
        EXPECT_EQ(stroke, f.Painted());
        EXPECT_EQ(1, f.port.m_nUndo);
    }
}

// The release of a stroke was lost (it came over another window): the next
// move already has the button up. The stroke ends there, as the pen's does,
// so a stray release later paints nothing from its old start cell.
TEST(MapTools, LineAndRectangleEndAStrokeWhoseButtonIsUp)
{
    struct Message {
        unsigned msg;
        int x, y;
        int held;  // the left button as the message gives it
    };
    const std::vector<Message> lost = {
        {MAPMSG_LDOWN, 0, 0, 1}, {MAPMSG_MOVE, 2, 1, 1}, {MAPMSG_MOVE, 3, 2, 0}, {MAPMSG_LUP, 6, 4, 0}};
    for (int tool : {TOOL_LINE, TOOL_RECT}) {
        SCOPED_TRACE(tool);
        MapFixture f;
        f.SetTool(tool);
        for (const Message& m : lost) {
            f.tools.m_bLeftHeld = m.held;
            f.Send(m.msg, m.x, m.y);
        }
        EXPECT_TRUE(f.Painted().empty());
        EXPECT_FALSE(f.state->m_bToolStroke);
        // The next stroke draws from its own press.
        f.Drag(5, 3, 5, 4);
        EXPECT_EQ((std::set<std::pair<int, int>>{{5, 3}, {5, 4}}), f.Painted());
    }
}

TEST(MapTools, InvalidBlockChipsAreSkipped)
{
    MapFixture f;
    f.SetBlock({{1, kLands, 2}});
    f.Send(MAPMSG_LDOWN, 0, 0);
    EXPECT_EQ((std::vector<int>{1, 0, 2, 0, 0, 0, 0, 0}), f.Row(0));
}

TEST(MapTools, ToolStartedWithAnInvalidChipDoesNothing)
{
    for (int tool : {TOOL_PEN, TOOL_LINE, TOOL_RECT, TOOL_FILL}) {
        MapFixture f;
        f.SetBlock({{kLands, 1}, {1, 1}});
        f.SetTool(tool);
        f.Drag(0, 0, 3, 2);
        EXPECT_TRUE(f.Painted().empty()) << tool;
        EXPECT_EQ(0, f.port.m_nUndo) << tool;
    }
}

TEST(MapTools, FillPaintsNoChipsOutsideTheChipPalette)
{
    for (int palette : {PALETTE_ENEMY, PALETTE_EVENT}) {
        MapFixture f;
        f.state->m_nPalette = palette;
        f.SetTool(TOOL_FILL);
        f.Send(MAPMSG_LDOWN, 2, 2);
        EXPECT_TRUE(f.Painted().empty()) << palette;
        EXPECT_EQ(0, f.port.m_nUndo) << palette;
    }
}

TEST(MapTools, EventPenTakesTheSnapshotUnlessTheEditorOpens)
{
    struct Case {
        int editPlaced, editBefore, onEvent;
        int undo;
        const char* call;  // what the pen asks of the windows, or the event put directly
    } cases[] = {
        {1, 1, 1, 0, "edit placed 2,2"},
        {1, 0, 1, 0, "edit placed 2,2"},
        {0, 1, 1, 0, "edit new 2,2"},
        {1, 1, 0, 0, "edit new 2,2"},
        {1, 0, 0, 1, "put"},
        {0, 0, 1, 1, "put"},
    };
    for (const Case& c : cases) {
        MapFixture f;
        f.state->m_nPalette = PALETTE_EVENT;
        f.state->m_nSelEntry = 0;
        f.state->m_PltEvent.m_sName = "palette";
        f.tools.m_bEditPlaced = c.editPlaced;
        f.tools.m_bEditBefore = c.editBefore;
        if (c.onEvent) {
            cEvent placed;
            placed.m_sName = "placed";
            f.stage.PutEvent(&placed, 2, 2);
        }
        f.Send(MAPMSG_LDOWN, 2, 2);
        EXPECT_EQ(c.undo, f.port.m_nUndo) << c.call;
        if (std::string(c.call) == "put") {
            ASSERT_TRUE(f.stage.GetEventAt(2, 2));
            EXPECT_EQ("palette", std::string(f.stage.GetEventAt(2, 2)->m_sName.c_str()));
            EXPECT_EQ(1, f.stage.m_Event.Count());
        } else {
            EXPECT_EQ(c.call, f.port.m_Calls.front());
        }
    }
    // Without a chosen palette entry the pen places nothing.
    MapFixture f;
    f.state->m_nPalette = PALETTE_EVENT;
    f.state->m_nSelEntry = -1;
    f.tools.m_bEditPlaced = f.tools.m_bEditBefore = 0;
    f.Send(MAPMSG_LDOWN, 2, 2);
    EXPECT_EQ(0, f.stage.m_Event.Count());
}

// A stage as a file may store it: 20 cells wide in rows of 64, with spare
// cells after the last row. Every tool reaches its cells through the stored
// layout, never the padding or the spare cells; undo brings the map back;
// and the stage saves back as the file it was read from.
TEST(MapTools, ToolsAndUndoWorkThroughTheStoredLayout)
{
    KeepGlobal<VECTOR_CLASS<cLand>> keepLands(g_LandList);
    KeepGlobal<cEditConfig> keepConfig(g_EditConfig);
    g_LandList.clear();
    g_LandList.Resize(kLands);
    g_EditConfig.m_nUndoMax = 10;
    cStage stored;
    RelayAsStored(&stored, 6, 5, 7);  // 20 x 15 in rows of 64
    const auto at = [](int x, int y) { return x + (y << 6); };
    for (int y = 0; y < 15; ++y) stored.m_MapChip.At(at(10, y)) = 2;  // a wall down column 10
    ASSERT_EQ(1, stored.Save("stored.stg2"));

    MapFixture f;
    ASSERT_EQ(1, f.stage.Load("stored.stg2"));
    ASSERT_EQ(6, f.stage.m_nShift);
    f.port.m_lpStage = &f.stage;
    f.port.m_lpState = f.state.get();
    f.SetTool(TOOL_PEN);
    f.Send(MAPMSG_LDOWN, 19, 2);
    f.Send(MAPMSG_LUP, 19, 2);
    f.SetTool(TOOL_LINE);
    f.SetBlock({{3}});
    f.Drag(0, 14, 19, 14);
    f.SetTool(TOOL_RECT);
    f.SetBlock({{4}});
    f.Drag(17, 0, 19, 1);
    f.SetTool(TOOL_FILL);
    f.SetBlock({{6}});
    f.Send(MAPMSG_LDOWN, 15, 5);
    f.Send(MAPMSG_LUP, 15, 5);
    f.Send(MAPMSG_RDOWN, 18, 1);
    f.Send(MAPMSG_RUP, 19, 2);
    f.SetTool(TOOL_PEN);
    f.Send(MAPMSG_LDOWN, 0, 0);
    f.Send(MAPMSG_LUP, 0, 0);

    cStage expected(stored);
    const auto set = [&](int x, int y, int chip) { expected.m_MapChip.At(at(x, y)) = chip; };
    set(19, 2, 1);
    for (int x = 0; x < 20; ++x) set(x, 14, 3);
    for (int y = 0; y < 2; ++y)
        for (int x = 17; x < 20; ++x) set(x, y, 4);
    // The fill stops at the wall and at the map's right edge.
    for (int y = 0; y < 14; ++y)
        for (int x = 11; x < 20; ++x)
            if (expected.m_MapChip.At(at(x, y)) == 0) set(x, y, 6);
    // The block picked from (18, 1)-(19, 2), put at (0, 0).
    set(0, 0, 4);
    set(1, 0, 4);
    set(0, 1, 6);
    set(1, 1, 1);
    ASSERT_EQ(1, expected.Save("expected.stg2"));
    ASSERT_EQ(1, f.stage.Save("painted.stg2"));
    EXPECT_EQ(ReadAllBytes("expected.stg2"), ReadAllBytes("painted.stg2"));

    ASSERT_EQ(5, f.port.m_nUndo);
    for (int i = 0; i < 5; ++i) f.state->Undo(f.stage.m_MapChip, f.stage.m_PutEnemy, f.stage.m_Event);
    ASSERT_EQ(1, f.stage.Save("undone.stg2"));
    EXPECT_EQ(ReadAllBytes("stored.stg2"), ReadAllBytes("undone.stg2"));
}

}  // namespace t_editor_map_tools_test
