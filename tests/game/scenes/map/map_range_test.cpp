// The ranges of a unit on small boards: where it moves, what it could
// attack, what touches it, what it could ever reach, and the way toward a
// goal: whether it gets there, what the way costs, and where it goes this
// turn.
#include <gtest/gtest.h>

#include "tests/TestFiles.h"
#include "tests/game/event_fixture.h"
#include "tests/game/scenes/map/path_fixture.h"
#include "tests/model/StoredLayout.h"

using Rows = std::vector<std::string>;

// Each case builds a board from its rows and computes both grids from the mover's own cell. The
// start cell shows the movement points plus one, and each entered cell the points left plus one:
// the flyer with 3 points shows 4 at its start and 3 after the '9' cell, which costs it 1, while
// the walker never enters that cell.
TEST_F(PathBoard, MoveAndAttackGrids)
{
    // In the unit rows 'M' is the mover, 'F' a friend and 'E' an enemy; the last case's 'm' moves
    // as an enemy, per its name. In the land rows a digit is a cell's cost and '#' is impassable.
    struct Case {
        const char* name;
        Rows units, lands;
        bool flying;
        int move;
        Rows wantMove, wantAttack;
    };
    const Case cases[] = {
        {"surrounded by enemies", {".E.", "EME", ".E."}, {"...", "...", "..."}, false, 4,
         {"...", ".5.", "..."}, {".1.", "111", ".1."}},
        {"an own unit is passed, not stopped on", {"MF..."}, {"....."}, false, 2, {"321.."}, {"11.1."}},
        {"a walker stops at dear land", {"M...", "...."}, {".9#.", ".99."}, false, 3,
         {"4...", "3..."}, {"11..", "11.."}},
        {"a flyer pays 1 over dear land, never enters impassable", {"M...", "...."}, {".9#.", ".99."}, true, 3,
         {"43..", "321."}, {"111.", "1111"}},
        {"standing on impassable land", {"M."}, {"#."}, false, 4, {".."}, {"1."}},
        {"an enemy passes enemies and fallen party units", {"mEdF."}, {"....."}, false, 4, {"543.."},
         {"11.1."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cChara* mover = Setup(c.units, c.lands, c.flying, c.move);
        Scene().CalcMoveRange(mover, mover->m_nX, mover->m_nY);
        Scene().CalcAttackRange(mover, mover->m_nX, mover->m_nY);
        EXPECT_EQ(c.wantMove, Drawn(Scene().m_MoveGrid));
        EXPECT_EQ(c.wantAttack, Drawn(Scene().m_AttackGrid));
    }
}

// The region takes in the first cell the mover cannot enter as its border. The walled-in walker
// gets its cell plus the ring of walls, and with 4 points the cost-5 column is the last one
// marked. A flyer with 0 points still marks its own cell and the cells beside it.
TEST_F(PathBoard, RegionAndReachGrids)
{
    struct Case {
        const char* name;
        Rows units, lands;
        bool flying;
        int move;
        Rows wantRegion;
    };
    const Case cases[] = {
        {"walled in: the wall, nothing beyond", {".....", ".....", "..M..", ".....", "....."},
         {".....", ".###.", ".#.#.", ".###.", "....."}, false, 4, {".....", "..1..", ".111.", "..1..", "....."}},
        {"land dearer than the movement points is the border", {"M....", "....."}, {"..5..", "..5.."}, false, 4,
         {"111..", "111.."}},
        {"a flyer crosses it", {"M....", "....."}, {"..5..", "..5.."}, true, 4, {"11111", "11111"}},
        {"a flyer without movement points", {"M....", "....."}, {".....", "....."}, true, 0, {"11...", "1...."}},
        {"the start cell spreads whatever its land", {".M.."}, {".##."}, false, 4, {"111."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cChara* mover = Setup(c.units, c.lands, c.flying, c.move);
        Scene().CalcRegion(mover, mover->m_nX, mover->m_nY);
        EXPECT_EQ(c.wantRegion, Drawn(Scene().m_RegionGrid));
    }

    Setup({"M..", "..."}, {"...", "..."});
    cChara* mover = Scene().GetUnitAt(0, 0);
    // With the last argument 1 the centre is drawn 2 and each in-map neighbour 1. With 0 at (1, 1)
    // only its three in-map neighbours are marked, because the row below is off the board.
    Scene().CalcReach(mover, 0, 0, 1);
    EXPECT_EQ((Rows{"21.", "1.."}), Drawn(Scene().m_ReachGrid));
    Scene().CalcReach(mover, 1, 1, 0);
    EXPECT_EQ((Rows{".1.", "1.1"}), Drawn(Scene().m_ReachGrid)) << "no centre";
}

TEST_F(PathBoard, ACellOutsideTheMapLeavesEveryGridAsItWas)
{
    cChara* mover = Setup({"M.", ".."}, {"..", ".."});
    // Filling every grid with 7 first means any write would show when drawn. Presetting the
    // destination to (0, 0) does the same for a change to it.
    for (VECTOR_CLASS<int>* grid : {&Scene().m_MoveGrid, &Scene().m_AttackGrid, &Scene().m_ReachGrid,
                                    &Scene().m_RegionGrid, &Scene().m_GoalDistGrid})
        grid->Fill(7);
    mover->DestX() = 0;
    mover->DestY() = 0;
    int outX = 5, outY = 5;
    // One step past each edge of the 2 x 2 board.
    for (const auto& cell : {std::make_pair(2, 0), std::make_pair(0, 2), std::make_pair(-1, 0), std::make_pair(0, -1)}) {
        const int x = cell.first, y = cell.second;
        Scene().CalcMoveRange(mover, x, y);
        Scene().CalcAttackRange(mover, x, y);
        Scene().CalcReach(mover, x, y, 1);
        Scene().CalcRegion(mover, x, y);
        Scene().ChooseDestination(mover, x, y, 1, 1);
        EXPECT_FALSE(Scene().CanReach(mover, x, y, 0, 0));
        // outX and outY start at 5, so the -1 checks show that the failing call still writes them.
        EXPECT_EQ(-1, Scene().GetPathCost(mover, x, y, 0, 0, &outX, &outY));
        EXPECT_EQ(-1, outX);
        EXPECT_EQ(-1, outY);
    }
    for (VECTOR_CLASS<int>* grid : {&Scene().m_MoveGrid, &Scene().m_AttackGrid, &Scene().m_ReachGrid,
                                    &Scene().m_RegionGrid, &Scene().m_GoalDistGrid})
        EXPECT_EQ((Rows{"77", "77"}), Drawn(*grid));
    EXPECT_EQ(0, mover->DestX());
    EXPECT_EQ(0, mover->DestY());
}

// The walker's unreachable goals report, through outX and outY, the goal's own cell or the island
// cell beside it. The flyer's unreachable island gives -1 for the cost and for both coordinates. A
// row of open land costs 5, and a '3' cell on it makes 7.
TEST_F(PathBoard, TheWayToAGoal)
{
    // The way starts at the mover's cell; the goal is marked 'G' among the
    // lands ('g' on impassable land, 'h' on land of cost 9).
    struct Case {
        const char* name;
        Rows units, lands;
        bool flying;
        bool wantReach;
        int wantCost, wantOutX, wantOutY;
    };
    const Case cases[] = {
        {"open land", {"M...."}, {"....G"}, false, true, 5, -1, -1},
        {"dear land on the way", {"M...."}, {".3..G"}, false, true, 7, -1, -1},
        {"a goal walled in: met only by itself", {"M....", ".....", "....."}, {".....", "...#.", "..#G#"}, false,
         false, 100001, 3, 2},
        {"a goal on impassable land next to reached cells", {"M...."}, {"....g"}, false, true, 99999, -1, -1},
        {"a goal on land dearer than the movement points", {"M...."}, {"....h"}, false, true, 13, -1, -1},
        {"a goal on an island", {"......", "M.....", "......"}, {"...#..", "...#.G", "...#.."}, false, false,
         100002, 4, 1},
        {"a flyer to an island", {"......", "M.....", "......"}, {"...#..", "...#.G", "...#.."}, true, false, -1,
         -1, -1},
        {"a flyer over dear land", {"M...."}, {".99.G"}, true, true, 5, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rows lands = c.lands;
        int goalX = -1, goalY = -1;
        for (int y = 0; y < (int)lands.size(); ++y)
            for (int x = 0; x < (int)lands[y].size(); ++x) {
                char& ch = lands[y][x];
                if (ch != 'G' && ch != 'g' && ch != 'h') continue;
                goalX = x;
                goalY = y;
                // 'G' becomes open land, 'g' impassable land and 'h' land of cost 9, which is
                // dearer than the mover's 4 points.
                ch = ch == 'G' ? '.' : ch == 'g' ? '#' : '9';
            }
        cChara* mover = Setup(c.units, lands, c.flying, 4);
        EXPECT_EQ(c.wantReach, Scene().CanReach(mover, goalX, goalY, mover->m_nX, mover->m_nY));
        int outX = 0, outY = 0;
        EXPECT_EQ(c.wantCost, Scene().GetPathCost(mover, goalX, goalY, mover->m_nX, mover->m_nY, &outX, &outY));
        EXPECT_EQ(c.wantOutX, outX);
        EXPECT_EQ(c.wantOutY, outY);
    }
}

// CanReach leaves its search in m_GoalDistGrid. The start holds 0 and (2, 0) holds 2. The goal on
// cost-9 land was never entered and keeps 1000000, yet it counts as reached through its neighbour.
TEST_F(PathBoard, TheGoalSearchEntersNoLandDearerThanTheMovementPoints)
{
    cChara* mover = Setup({"M..."}, {"...9"});
    ASSERT_TRUE(Scene().CanReach(mover, 3, 0, 0, 0)) << "its neighbour is reached";
    EXPECT_EQ(1000000, Scene().m_GoalDistGrid.At(GetMapIndex(3, 0)));
    EXPECT_EQ(2, Scene().m_GoalDistGrid.At(GetMapIndex(2, 0))) << "a visited cell holds the cost of the way";
    EXPECT_EQ(0, Scene().m_GoalDistGrid.At(GetMapIndex(0, 0)));
}

// Ties go to the cell whose way to the goal is more even. For the goal (5, 0), (3, 2) lies 2
// across and 2 up, against 3 and 1 from (2, 1), so it wins at an equal 10. For (4, 0) both cells
// lie 2 and 1 apart.
TEST_F(PathBoard, TheDestinationOfThisTurn)
{
    // A walker with 1 movement point at (2, 2) of a 6 x 5 board; every goal
    // distance 50 but the cells named. The destination is (9, 9) before.
    struct Dist {
        int x, y, value;
    };
    struct Case {
        const char* name;
        Rows units, lands;
        int goalX, goalY;
        std::vector<Dist> dists;
        int wantX, wantY;
    };
    const Rows open(5, "......");
    const Rows unit = {"......", "......", "..M...", "......", "......"};
    const Case cases[] = {
        {"the nearest", unit, open, 5, 4, {{1, 2, 9}, {2, 3, 10}}, 1, 2},
        {"the more even before the first found", unit, open, 5, 0, {{2, 1, 10}, {3, 2, 10}}, 3, 2},
        {"equally even: the first found, up first", unit, open, 4, 0, {{2, 1, 10}, {3, 2, 10}}, 2, 1},
        {"equally even: the first found, down first", unit, open, 4, 4, {{2, 3, 10}, {3, 2, 10}}, 2, 3},
        {"next to the goal counts 1", unit, open, 2, 0, {{2, 1, 500}, {1, 2, 2}, {3, 2, 2}, {2, 3, 2}}, 2, 1},
        {"never on another living unit", {"......", "..F...", "..M...", "......", "......"}, open, 2, 0,
         {{1, 2, 3}, {3, 2, 4}}, 1, 2},
        {"no move range: unchanged", unit, {"......", "......", "..#...", "......", "......"}, 5, 4, {}, 9, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cChara* mover = Setup(c.units, c.lands, false, 1);
        Scene().CalcMoveRange(mover, 2, 2);
        Scene().m_GoalDistGrid.Fill(50);
        for (const Dist& d : c.dists) Scene().m_GoalDistGrid.At(GetMapIndex(d.x, d.y)) = d.value;
        // (9, 9) is off the 6 x 5 board, so the last case shows that a mover with no move range
        // leaves its destination unchanged.
        mover->DestX() = 9;
        mover->DestY() = 9;
        Scene().ChooseDestination(mover, 2, 2, c.goalX, c.goalY);
        EXPECT_EQ(c.wantX, mover->DestX());
        EXPECT_EQ(c.wantY, mover->DestY());
    }
}

// A stage as a file may store it: 20 cells wide in rows of 64, with spare
// cells. The game plays it as stored: the move range and the way stop at
// the wall the file holds, an event that changes the lands changes those
// cells only, and the way then goes through.
TEST_F(PathBoard, AStageStoredInWiderRowsIsPlayedThroughItsShift)
{
    cStage stored;
    RelayAsStored(&stored, 6, 5, 7);  // 20 x 15 in rows of 64
    // A wall down column 10, open at the last row.
    for (int y = 0; y < 14; ++y) stored.m_MapChip.At(10 + (y << 6)) = LAND_WALL;
    ASSERT_EQ(1, stored.Save("stored.stg2"));
    ASSERT_EQ(1, LoadStageFile("stored.stg2"));
    ASSERT_EQ(6, g_Stage.m_nShift);
    ASSERT_EQ(64 * 15 + 5, g_Stage.m_MapChip.Count());

    NewBoard();
    Scene().PrepareBoard();
    cChara* mover = Put(Friend(), 9, 0);
    SetClass(mover, false, 3);
    // From (9, 0) with 3 points the mover fills a triangle to the left and down. Column 10 stays
    // empty, so the wall stored at 10 + 64 y blocks the cell played as (10, y).
    Scene().CalcMoveRange(mover, 9, 0);
    Rows wantMove(15, std::string(20, '.'));
    wantMove[0] = "......1234..........";
    wantMove[1] = ".......123..........";
    wantMove[2] = "........12..........";
    wantMove[3] = ".........1..........";
    EXPECT_EQ(wantMove, Drawn(Scene().m_MoveGrid));
    int outX = 0, outY = 0;
    // With the wall open only on row 14, the way from (9, 0) to (11, 0) has to go down round its
    // end and back up.
    EXPECT_EQ(31, Scene().GetPathCost(mover, 11, 0, 9, 0, &outX, &outY)) << "round the wall's end";

    cEventAct act = MakeEventAct(EACT_CHANGEMAPCHIP, {0, 1, LAND_WALL, 0});
    // The act reaches ActChangeMapChip through m_lpAct, with no event behind it.
    Scene().m_lpAct = &act;
    Scene().m_lpEvent = nullptr;
    cMapScene::ActChangeMapChip(&Scene());
    EXPECT_EQ(3, Scene().GetPathCost(mover, 11, 0, 9, 0, &outX, &outY)) << "through where the wall was";
    cStage open;
    RelayAsStored(&open, 6, 5, 7);  // 20 x 15 in rows of 64
    ASSERT_EQ(1, open.Save("open.stg2"));
    ASSERT_EQ(1, g_Stage.Save("played.stg2"));
    // The stage as played is saved and compared byte for byte with an open stage laid out the same
    // way. The match shows the change cleared the wall and kept the rows of 64 and every other
    // cell as stored.
    EXPECT_EQ(ReadAllBytes("open.stg2"), ReadAllBytes("played.stg2"));
}
