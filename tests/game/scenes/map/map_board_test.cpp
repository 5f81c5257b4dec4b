// The board of the map: putting units on cells with the search for the
// nearest free cell, moving them, the start cells, the cursor and camera,
// and the events units carry.
#include <gtest/gtest.h>

#include <random>

#include "model/Event.h"
#include "tests/game/scenes/map/map_fixture.h"

namespace t_game_scenes_map_map_board_test {

// The free-cell search as a recursive fill: the definition the board's
// walk must agree with.
struct RecursiveSearch {
    // grid holds, for each cell, the budget + 1 it was last reached with. best is the largest
    // budget + 1 found on a free cell, which marks the nearest free cell.
    cMapScene& scene;
    VECTOR_CLASS<int> grid;
    int best = -1, bestX = -1, bestY = -1;

    // The walk stops at a cell already reached with at least this budget, or when no free cell
    // here could beat best. A cell counts as free when it has no unit or its unit is not alive on
    // the map. Best is replaced only by a strictly larger value, so among cells the same distance
    // away the first one reached wins: the start cell, then up, down, left and right.
    void Fill(int x, int y, int budget)
    {
        int& value = grid.At(GetMapIndex(x, y));
        if (value > budget || budget + 1 <= best) return;
        value = budget + 1;
        const cChara* unit = scene.GetUnitAt(x, y);
        if (!unit || !unit->IsAliveOnMap()) {
            best = budget + 1;
            bestX = x;
            bestY = y;
        }
        if (y - 1 >= 0) Fill(x, y - 1, budget - 1);
        if (y + 1 < g_Stage.m_nHeight) Fill(x, y + 1, budget - 1);
        if (x >= 1) Fill(x - 1, y, budget - 1);
        if (x + 1 < g_Stage.m_nWidth) Fill(x + 1, y, budget - 1);
    }
};

TEST_F(MapBoard, PutCharaTakesTheNearestFreeCell)
{
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int x, y, bNoSearch;
        bool placed;
        int wantX, wantY;
    };
    // The unit put is a new party member; (x, y) is where it is asked to go.
    const Case cases[] = {
        {"free cell", {"...", "...", "..."}, 1, 1, 1, true, 1, 1},
        {"outside the map", {"...", "...", "..."}, 3, 0, 0, false, -1, -1},
        {"occupied, no search", {"...", ".F.", "..."}, 1, 1, 1, false, -1, -1},
        {"full map", {"FFF", "FEF", "FFF"}, 1, 1, 0, false, -1, -1},
        {"only free cell is a wall", {"FFF", "FEF", "FF#"}, 1, 1, 0, true, 2, 2},
        {"above before left", {"F.F", ".EF", "FFF"}, 1, 1, 0, true, 1, 0},
        {"down before right", {"FFF", "FE.", "F.F"}, 1, 1, 0, true, 1, 2},
        {"a fallen unit's cell is free", {"FFF", "FEF", "FdF"}, 1, 1, 0, true, 1, 2},
        {"two steps away", {"FFFF", "FEF.", "FFFF"}, 1, 1, 0, true, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case so no party member from an earlier case stays on the board.
        m_nFriends = 0;
        ResetRoster(g_Roster);
        Board(c.rows);
        cChara* unit = Friend();
        // −7 marks the old coordinates, so a failed put can be seen to leave them alone.
        unit->m_nX = unit->m_nY = -7;
        // A wall does not stop the search from taking a cell, and a fallen unit's cell counts as
        // free; both cases return true.
        EXPECT_EQ(c.placed, Scene().PutChara(unit, c.x, c.y, c.bNoSearch));
        if (c.placed) {
            EXPECT_EQ(c.wantX, unit->m_nX);
            EXPECT_EQ(c.wantY, unit->m_nY);
            EXPECT_EQ(unit, Scene().GetUnitAt(c.wantX, c.wantY));
        } else {
            EXPECT_EQ(-7, unit->m_nX) << "the unit stays where it was";
        }
    }
}

TEST_F(MapBoard, PuttingAUnitOnItsOwnCellChangesNothing)
{
    Board({"...", ".F.", "..."});
    cChara* unit = Scene().GetUnitAt(1, 1);
    // With and without the search, a unit asked onto its own cell stays there and the put returns
    // true.
    for (int noSearch : {0, 1}) {
        EXPECT_TRUE(Scene().PutChara(unit, 1, 1, noSearch));
        EXPECT_EQ(1, unit->m_nX);
        EXPECT_EQ(1, unit->m_nY);
    }
}

TEST_F(MapBoard, TheSearchWalksAsTheRecursiveFill)
{
    // The seed is fixed, so the 200 boards are the same on each run.
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        const int w = 1 + (int)(random() % 12);
        const int h = 1 + (int)(random() % 10);
        std::vector<std::string> rows(h, std::string(w, '.'));
        const int fullness = (int)(random() % 100);
        for (std::string& row : rows)
            for (char& c : row) {
                const int r = (int)(random() % 100);
                // Up to fullness percent of cells hold an enemy, and about one filled cell in
                // seven holds a fallen one instead.
                c = r < fullness ? (r % 7 == 0 ? 'd' : 'E') : '.';
            }
        m_nFriends = 0;
        ResetRoster(g_Roster);
        m_enemies.clear();
        Board(rows);
        const int x = (int)(random() % w);
        const int y = (int)(random() % h);
        // The grid starts at zero for every cell, so the first visit always passes the budget
        // check.
        RecursiveSearch expected{Scene(), VECTOR_CLASS<int>((int)g_Stage.m_MapChip.size())};
        expected.Fill(x, y, 999999);
        cChara* unit = Enemy();
        const bool placed = Scene().PutChara(unit, x, y, 0);
        SCOPED_TRACE(testing::Message() << "round " << round);
        // The put succeeds exactly when the fill found a free cell, and then it picks the same
        // cell.
        ASSERT_EQ(expected.best >= 0, placed);
        if (!placed) continue;
        EXPECT_EQ(expected.bestX, unit->m_nX);
        EXPECT_EQ(expected.bestY, unit->m_nY);
    }
}

TEST_F(MapBoard, TheSearchNeedsNoDeepStackOnTheLargestMap)
{
    // Every cell full but the far corner: the walk visits all 64 x 64 cells.
    std::vector<std::string> rows(64, std::string(64, 'E'));
    // A walk that nests one call for each cell would reach 4096 levels here before arriving at
    // (63, 63).
    rows[63][63] = '.';
    Board(rows);
    cChara* unit = Enemy();
    ASSERT_TRUE(Scene().PutChara(unit, 0, 0, 0));
    EXPECT_EQ(63, unit->m_nX);
    EXPECT_EQ(63, unit->m_nY);
}

TEST_F(MapBoard, MoveUnitKeepsToItsRange)
{
    Board({"F..", "...", "..E"});
    cChara* unit = Scene().GetUnitAt(0, 0);
    // Only (1, 0) is marked in the range, so it is the only cell the first two moves may use.
    VECTOR_CLASS<int> range((int)g_Stage.m_MapChip.size());
    range.At(GetMapIndex(1, 0)) = 1;

    EXPECT_FALSE(Scene().MoveUnit(unit, 2, 1, &range)) << "outside the range";
    EXPECT_EQ(unit, Scene().GetUnitAt(0, 0));
    EXPECT_EQ(0, unit->m_nX);

    EXPECT_TRUE(Scene().MoveUnit(unit, 1, 0, &range));
    EXPECT_EQ(nullptr, Scene().GetUnitAt(0, 0));
    EXPECT_EQ(unit, Scene().GetUnitAt(1, 0));

    EXPECT_FALSE(Scene().MoveUnit(unit, 2, 2, nullptr)) << "another unit's cell";
    EXPECT_TRUE(Scene().MoveUnit(unit, 1, 2, nullptr)) << "without a range any free cell";
    EXPECT_EQ(unit, Scene().GetUnitAt(1, 2));
    EXPECT_EQ(nullptr, Scene().GetUnitAt(1, 0));

    // Clearing the unit from the grid empties its cell; its coordinates are not checked.
    Scene().ClearUnitFromGrid(unit);
    EXPECT_EQ(nullptr, Scene().GetUnitAt(1, 2));
}

TEST_F(MapBoard, TheCursorMovesAndTheCameraFollows)
{
    // The cases below read these sizes: the cursor stays within 0 to 9 across and 0 to 7 down.
    MakeStage(10, 8);
    Scene().PrepareBoard();
    struct Case {
        const char* name;
        int fromX, fromY;
        unsigned short dir, buttons;
        int toX, toY;
    };
    // Opposite directions held together resolve to left and up. C moves three cells and stops at
    // the edge: from (8, 2), 8 + 3 becomes 9 and 2 − 3 becomes 0.
    const Case cases[] = {
        {"left and right held: left", 5, 5, DIR_LEFT | DIR_RIGHT, 0, 4, 5},
        {"up and down held: up", 5, 5, DIR_UP | DIR_DOWN, 0, 5, 4},
        {"C: three cells", 5, 5, DIR_RIGHT, BTN_C, 8, 5},
        {"C: stops at the edge", 8, 2, DIR_RIGHT | DIR_UP, BTN_C, 9, 0},
        {"left at the edge stays", 0, 3, DIR_LEFT, 0, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CURSOR_MEMORY cursor;
        Scene().SetMapCursor(&cursor, c.fromX, c.fromY);
        INPUT_CLASS input;
        input.m_wDir = c.dir;
        input.m_wButton = c.buttons;
        Scene().MoveMapCursor(&cursor, &input);
        EXPECT_EQ(c.toX, cursor.nX);
        EXPECT_EQ(c.toY, cursor.nY);
        // The camera sits 9 cells left of the cursor and 7 above it, even when that goes below 0,
        // so the cursor is drawn at 9 × 32 = 288 and 7 × 32 = 224.
        EXPECT_EQ(c.toX - 9, Scene().m_nCameraX);
        EXPECT_EQ(c.toY - 7, Scene().m_nCameraY);
        EXPECT_EQ(288, cursor.nPixelX);
        EXPECT_EQ(224, cursor.nPixelY);
    }
    CURSOR_MEMORY corner;
    Scene().SetMapCursor(&corner, 0, 0);
    EXPECT_EQ(-9, Scene().m_nCameraX);
    EXPECT_EQ(-7, Scene().m_nCameraY);
    Scene().m_nCameraX = 2;
    // The cursor goes to the camera plus (9, 7): 2 + 9 = 11 and −7 + 7 = 0.
    Scene().CursorToViewCentre(&corner);
    EXPECT_EQ(11, corner.nX);
    EXPECT_EQ(0, corner.nY);
}

TEST_F(MapBoard, StartCells)
{
    Board({"....", "....", "...E"});
    // The start group lives on the stack; the stage's pointer to it is reset to null at the end so
    // it never outlives start.
    cGroupPos start;
    start.m_Cells = VECTOR_CLASS<cPoint>{{0, 0}, {1, 0}, {3, 2}};
    g_Stage.m_lpStartGroup = &start;
    cChara* a = Friend();
    cChara* b = Friend();

    EXPECT_FALSE(Scene().PlaceOnStartCell(2, 0, a)) << "not a start cell";
    EXPECT_FALSE(Scene().PlaceOnStartCell(3, 2, a)) << "an enemy stands there";
    EXPECT_TRUE(Scene().PlaceOnStartCell(0, 0, a));
    EXPECT_EQ(1, a->Placed());
    EXPECT_EQ(a, Scene().GetUnitAt(0, 0));

    // Moving a placed unit takes it off its old cell.
    EXPECT_TRUE(Scene().PlaceOnStartCell(1, 0, a));
    EXPECT_EQ(nullptr, Scene().GetUnitAt(0, 0));
    EXPECT_EQ(a, Scene().GetUnitAt(1, 0));

    // A party unit on the cell is taken back first; a fixed one blocks.
    EXPECT_TRUE(Scene().PlaceOnStartCell(1, 0, b));
    EXPECT_EQ(0, a->Placed());
    EXPECT_EQ(b, Scene().GetUnitAt(1, 0));
    b->Fixed() = 1;
    EXPECT_FALSE(Scene().PlaceOnStartCell(1, 0, a));
    EXPECT_EQ(b, Scene().GetUnitAt(1, 0));
    EXPECT_FALSE(Scene().PlaceOnStartCell(1, 0, nullptr)) << "clearing a fixed unit's cell";
    b->Fixed() = 0;
    EXPECT_TRUE(Scene().PlaceOnStartCell(1, 0, nullptr));
    EXPECT_EQ(nullptr, Scene().GetUnitAt(1, 0));
    EXPECT_TRUE(Scene().PlaceOnStartCell(0, 0, nullptr)) << "an empty cell";
    EXPECT_FALSE(Scene().TakeBackPlacedUnit(b)) << "on no cell";
    g_Stage.m_lpStartGroup = nullptr;
}

TEST_F(MapBoard, UnitLookUps)
{
    // Row 0 holds a living friend and an enemy; row 1 holds a fallen friend and a second enemy.
    Board({"F.E", "d.E"});
    cChara* alive = Scene().GetUnitAt(0, 0);
    cChara* fallen = Scene().GetUnitAt(0, 1);
    cChara* enemy = Scene().GetUnitAt(2, 0);
    cChara* second = Scene().GetUnitAt(2, 1);
    second->m_bHasCharaId = 1;
    second->m_nCharaId = 9;
    alive->m_bLeader = 1;

    EXPECT_FALSE(Scene().IsUnitAlive(nullptr));
    EXPECT_FALSE(Scene().IsUnitAlive(fallen));
    EXPECT_TRUE(Scene().IsOpponentUnit(alive, enemy));
    EXPECT_FALSE(Scene().IsOpponentUnit(fallen, enemy));
    EXPECT_EQ(alive, Scene().FindFirstLivingFriend());
    EXPECT_EQ(second, Scene().FindEnemyByCharaId(Scene().m_EnemyUnits, 9));
    EXPECT_EQ(nullptr, Scene().FindEnemyByCharaId(Scene().m_EnemyUnits, 0));

    EXPECT_TRUE(Scene().CanUnitAct(alive));
    EXPECT_FALSE(Scene().CanUnitAct(enemy)) << "in the friend turn";
    Scene().m_bFriendTurn = 0;
    EXPECT_TRUE(Scene().CanUnitAct(enemy));
    enemy->Acted() = 1;
    EXPECT_FALSE(Scene().CanUnitAct(enemy));

    // The leader is looked up only when the leader option is on; then the result is the map index
    // of its cell.
    g_System.m_bLeader = 0;
    EXPECT_EQ(-1, Scene().FindPlacedLeader());
    g_System.m_bLeader = 1;
    EXPECT_EQ(GetMapIndex(0, 0), Scene().FindPlacedLeader());
}

TEST_F(MapBoard, CarriedEventsFollowTheirUnits)
{
    Board({"F..", "..E"});
    g_Stage.m_Event.Resize(3);
    // Events 0 and 1 are carried and stand on a unit's cell. Event 2 is not carried, yet it is
    // given a holder beforehand.
    const int cells[3][3] = {{0, 0, 1}, {2, 1, 1}, {1, 0, 0}};  // x, y, carried
    for (int i = 0; i < 3; ++i) {
        g_Stage.m_Event[i].m_nX = cells[i][0];
        g_Stage.m_Event[i].m_nY = cells[i][1];
        g_Stage.m_Event[i].m_bCharaHold = cells[i][2];
    }
    g_Stage.m_Event[2].m_lpHolder = Scene().GetUnitAt(0, 0);
    // Each carried event is linked to the unit on its cell, and the holder set on event 2 is
    // cleared.
    Scene().AttachEventsToUnits();
    cChara* member = Scene().GetUnitAt(0, 0);
    EXPECT_EQ(member, g_Stage.m_Event[0].m_lpHolder);
    EXPECT_EQ(Scene().GetUnitAt(2, 1), g_Stage.m_Event[1].m_lpHolder);
    EXPECT_EQ(nullptr, g_Stage.m_Event[2].m_lpHolder) << "not carried";
    EXPECT_EQ(0, g_Stage.m_Event[0].m_nHolder) << "the stored word stays 0";

    // Moving the holder carries event 0 to the unit's new cell, (1, 1).
    ASSERT_TRUE(Scene().MoveUnit(member, 1, 1, nullptr));
    EXPECT_EQ(1, g_Stage.m_Event[0].m_nX);
    EXPECT_EQ(1, g_Stage.m_Event[0].m_nY);
}

}  // namespace t_game_scenes_map_map_board_test
