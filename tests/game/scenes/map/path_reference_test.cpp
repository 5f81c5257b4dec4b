// The map's ranges and path searches against their recursive forms, on many
// random boards: every grid cell by cell, every result and meeting cell,
// every chosen destination. The recursive forms go as deep as a board has
// cells and run on a thread with a large stack.
#include <gtest/gtest.h>
#include <pthread.h>

#include <cstdlib>
#include <memory>
#include <random>

#include "tests/game/scenes/map/path_fixture.h"

namespace t_game_scenes_map_path_reference_test {

// The fills and searches written as the map's rules define them, each a
// depth-first recursion, on grids of their own.
struct Recursive {
    // Every grid has one entry per map chip and stores remaining budget + 1, with 0 meaning
    // unreached, so the grids compare directly with the scene's own.
    cMapScene& scene;
    VECTOR_CLASS<int> move, attack, reach, region, goal, visited, reverse;
    cChara* mover = nullptr;
    // best is the most budget left on arrival at the goal so far; bestX and bestY are the cell
    // found nearest the start.
    int startX = 0, startY = 0, goalX = 0, goalY = 0, limit = 0, best = -1, bestX = -1, bestY = -1;
    int bestDistance = 0, bestScore = 0, destValue = 0, destStraightness = 0;

    explicit Recursive(cMapScene& s) : scene(s)
    {
        for (VECTOR_CLASS<int>* grid : {&move, &attack, &reach, &region, &goal, &visited, &reverse})
            grid->assign(g_Stage.m_MapChip.size(), 0);
    }

    // Out-of-map neighbours are skipped by Around and Toward before any grid is indexed.
    static bool OnMap(int x, int y) { return x >= 0 && y >= 0 && x < g_Stage.m_nWidth && y < g_Stage.m_nHeight; }
    static const cLand& Land(int x, int y) { return g_LandList.At(g_Stage.m_MapChip.At(GetMapIndex(x, y))); }
    static int& At(VECTOR_CLASS<int>& grid, int x, int y) { return grid.At(GetMapIndex(x, y)); }
    static const cClass& Class(const cChara* unit) { return g_ClassList.At(unit->m_nClass); }
    bool Living(int x, int y, const cChara** unit)
    {
        *unit = scene.GetUnitAt(x, y);
        return *unit && (*unit)->IsAliveOnMap();
    }

    // Up, down, left, right.
    template <class F>
    static void Around(int x, int y, F f)
    {
        // The neighbour order is fixed (up, down, left, right) so that the recursive fills visit
        // cells in one order.
        const int dx[] = {0, 0, -1, 1}, dy[] = {-1, 1, 0, 0};
        for (int i = 0; i < 4; ++i)
            if (OnMap(x + dx[i], y + dy[i])) f(x + dx[i], y + dy[i]);
    }
    // Vertically first, each axis toward the goal unless up comes first.
    template <class F>
    void Toward(int x, int y, bool upFirst, F f)
    {
        // On equal rows down comes first. From (3, 3) toward (1, 5) the order is down, up, left,
        // right; with upFirst it is up, down, left, right.
        const int v = upFirst || goalY < y ? -1 : 1;
        const int h = goalX < x ? -1 : 1;
        const int dx[] = {0, 0, h, -h}, dy[] = {v, -v, 0, 0};
        for (int i = 0; i < 4; ++i)
            if (OnMap(x + dx[i], y + dy[i])) f(x + dx[i], y + dy[i]);
    }

    void FillMove(int x, int y, int b, bool flying)
    {
        const cChara* there;
        // A cell is entered again only with strictly more budget than before. A mover with 4
        // points stores 5 on its own cell, and a cost-2 neighbour stores 3.
        if (b < 0 || At(move, x, y) > b || Land(x, y).m_bNoMove) return;
        // A living unit of the other side blocks the way; units of the mover's side, and fallen
        // ones, can be passed through.
        if (Living(x, y, &there) && there->m_bEnemy != mover->m_bEnemy) return;
        At(move, x, y) = b + 1;
        // Flyers pay 1 per step; walkers pay the land cost of the cell they enter.
        Around(x, y, [&](int nx, int ny) { FillMove(nx, ny, b - (flying ? 1 : Land(nx, ny).m_nMoveCost), flying); });
    }
    void FillAttack(int x, int y, int steps)
    {
        const cChara* there;
        // Attack steps count cells rather than land costs, and only cells of the move range spread
        // it.
        if (steps < 0 || At(move, x, y) < 1) return;
        // Neighbours are marked only from cells that are empty or hold the mover, so cells a unit
        // occupies attack from nowhere.
        if (!Living(x, y, &there) || there == mover) Around(x, y, [&](int nx, int ny) { At(attack, nx, ny) = 1; });
        Around(x, y, [&](int nx, int ny) { FillAttack(nx, ny, steps - 1); });
    }
    void FillReach(int x, int y, int steps)
    {
        // With steps 1 the centre stores 2 and its four neighbours 1; Ranges then clears the
        // centre when bCentre is 0.
        if (steps < 0 || At(reach, x, y) > steps) return;
        At(reach, x, y) = steps + 1;
        Around(x, y, [&](int nx, int ny) { FillReach(nx, ny, steps - 1); });
    }
    void FillRegion(int x, int y, bool flying)
    {
        At(region, x, y) = 1;
        const bool stop = flying ? limit < 1 : Land(x, y).m_nMoveCost > limit;
        // Every cell met is marked, but spreading past it stops at impassable land. It also stops,
        // for walkers, at land costing more than the move, and for flyers with no move at all. The
        // start always spreads.
        if ((x != startX || y != startY) && (stop || Land(x, y).m_bNoMove)) return;
        Around(x, y, [&](int nx, int ny) {
            if (At(region, nx, ny) == 0) FillRegion(nx, ny, flying);
        });
    }

    void Ranges(cChara* unit, int x, int y, int bCentre)
    {
        mover = unit;
        const int mp = Class(unit).m_nMove;
        const bool flying = Class(unit).m_bFly != 0;
        move.Fill(0);
        FillMove(x, y, mp, flying);
        attack.Fill(0);
        At(attack, x, y) = 1;
        FillAttack(x, y, mp);
        reach.Fill(0);
        FillReach(x, y, 1);
        if (!bCentre) At(reach, x, y) = 0;
        region.Fill(0);
        limit = mp;
        startX = x;
        startY = y;
        FillRegion(x, y, flying);
    }

    // toward: the goal may be entered whatever its land costs.
    void SearchGoal(int x, int y, int b, bool flying, bool upFirst, bool toward)
    {
        // Branch and bound: a way with no more budget than the best arrival at the goal is cut.
        // The values it leaves are therefore the cheapest only for cells nearer than the goal.
        if (b <= best || b < 0 || At(goal, x, y) > b || Land(x, y).m_bNoMove) return;
        At(goal, x, y) = b + 1;
        if (x == goalX && y == goalY) {
            best = b;
            return;
        }
        Toward(x, y, upFirst, [&](int nx, int ny) {
            const int cost = flying ? 1 : Land(nx, ny).m_nMoveCost;
            // A walker cannot enter land costing more than its whole move, except for the goal
            // itself when toward is set.
            if (!flying && cost > limit && !(toward && nx == goalX && ny == goalY)) return;
            SearchGoal(nx, ny, b - cost, flying, upFirst, toward);
        });
    }
    void FillFromGoal(int x, int y, int b)
    {
        // This fills from the goal toward the start, over land no dearer than the move. Each cell
        // stores budget + 1 and is revisited only with more budget.
        if (b < 0 || At(reverse, x, y) > b || Land(x, y).m_bNoMove) return;
        At(reverse, x, y) = b + 1;
        Toward(x, y, false, [&](int nx, int ny) {
            if (Land(nx, ny).m_nMoveCost <= limit) FillFromGoal(nx, ny, b - Land(nx, ny).m_nMoveCost);
        });
    }
    void FindNearestToStart(int x, int y, int b)
    {
        // Each cell is tried once, in the order of the first way that meets it, and each branch
        // stops at the first cell the reverse fill reached.
        if (At(visited, x, y)) return;
        At(visited, x, y) = 1;
        if (b < 0) return;
        const int r = At(reverse, x, y);
        if (r > 0) {
            const int d = std::abs(x - startX) + std::abs(y - startY);
            // The nearest cell to the start wins, and on ties the one with the larger reverse
            // value, which is cheaper from the goal. An equal score keeps the earlier cell.
            if (d > bestDistance || (d == bestDistance && 1000000 - r >= bestScore)) return;
            bestX = x;
            bestY = y;
            bestScore = 1000000 - r;
            bestDistance = d;
            return;
        }
        Toward(x, y, false, [&](int nx, int ny) { FindNearestToStart(nx, ny, b - Land(nx, ny).m_nMoveCost); });
    }
    void ChooseDest(int x, int y, int b, bool flying)
    {
        const int m = At(move, x, y);
        // Only ways that arrive with the budget the move grid recorded are followed.
        if (m == 0 || m > b + 1) return;
        const cChara* there;
        const bool blocked = Living(x, y, &there) && there != mover;
        if (!blocked) {
            // A cell beside the goal scores 1; any other cell scores the converted goal grid that
            // CanReach left, which is 1000000 where that search never went.
            const int value = std::abs(goalX - x) + std::abs(goalY - y) <= 1 ? 1 : At(goal, x, y);
            // For the goal 3 across and 2 down, straightness is |3 - 2| = 1; smaller values favour
            // diagonal-like positions on a tie.
            const int straightness = std::abs(std::abs(goalX - x) - std::abs(goalY - y));
            if (value < destValue || (value == destValue && straightness < destStraightness)) {
                destValue = value;
                destStraightness = straightness;
                mover->DestX() = x;
                mover->DestY() = y;
            }
        }
        Toward(x, y, false, [&](int nx, int ny) {
            // A cell another unit holds can be passed through, but never chosen, and the way does
            // not continue from it into the goal.
            if (blocked && nx == goalX && ny == goalY) return;
            const int cost = flying ? 1 : Land(nx, ny).m_nMoveCost;
            if (!flying && cost > limit) return;
            if (At(move, nx, ny) != 0) ChooseDest(nx, ny, b - cost, flying);
        });
    }

    void Between(int sx, int sy, int gx, int gy)
    {
        startX = sx;
        startY = sy;
        goalX = gx;
        goalY = gy;
    }
    void Aim(cChara* unit, int gx, int gy)
    {
        mover = unit;
        limit = Class(unit).m_nMove;
        goalX = gx;
        goalY = gy;
    }

    bool CanReach(cChara* unit, int gx, int gy, int fx, int fy)
    {
        if (!OnMap(gx, gy)) return false;
        goal.Fill(0);
        Aim(unit, gx, gy);
        // With best starting at 0, arrivals at the goal must keep at least 1 budget; upFirst is
        // the flyer flag here.
        best = 0;
        const bool flying = Class(unit).m_bFly != 0;
        SearchGoal(fx, fy, 999999, flying, flying, false);
        // Costs are converted from the start: the start stores 1000000 and becomes 0, a cell two
        // cost-1 steps away becomes 2, and an unreached cell becomes 1000000.
        for (int& g : goal) g = 1000000 - g;
        bool reached = At(goal, gx, gy) <= 999998;
        // The goal counts as reached when it or any of its four neighbours was reached.
        Around(gx, gy, [&](int nx, int ny) { reached = reached || At(goal, nx, ny) <= 999998; });
        return reached;
    }
    int GetPathCost(cChara* unit, int gx, int gy, int fx, int fy, int* outX, int* outY)
    {
        *outX = *outY = -1;
        if (!OnMap(gx, gy)) return -1;
        Aim(unit, gx, gy);
        best = -1;
        goal.Fill(0);
        if (Class(unit).m_bFly) {
            SearchGoal(fx, fy, 999999, true, false, false);
            // The result is the cost plus one: a goal one flying step away leaves best at 999998
            // and returns 2.
            return best < 0 ? -1 : 1000000 - best;
        }
        SearchGoal(fx, fy, 999999, false, false, true);
        if (best >= 0) return 1000000 - best;
        reverse.Fill(0);
        // Start and goal are swapped so that Toward heads the reverse fill at the start, then
        // swapped back for the nearest-cell walk.
        Between(gx, gy, fx, fy);
        FillFromGoal(gx, gy, 999999);
        visited.Fill(0);
        bestX = bestY = -1;
        bestDistance = bestScore = 999999;
        Between(fx, fy, gx, gy);
        FindNearestToStart(fx, fy, 999999);
        *outX = bestX;
        *outY = bestY;
        goal.Fill(0);
        best = -1;
        // A walker that neither reaches the goal nor meets the reverse fill gets 99999.
        if (bestX < 0) return 99999;
        SearchGoal(bestX, bestY, 999999, false, false, true);
        // A way through the nearest cell costs 100001 more than a direct way would: a cost of 3
        // from that cell returns 1100000 - 999996 = 100004.
        return best < 0 ? 99999 : 1100000 - best;
    }
    void ChooseDestination(cChara* unit, int x, int y, int gx, int gy)
    {
        if (!OnMap(x, y)) return;
        Aim(unit, gx, gy);
        destValue = destStraightness = 999999;
        // ChooseDest reads the goal grid, so CanReach toward the same goal must run first.
        ChooseDest(x, y, limit, Class(unit).m_bFly != 0);
    }
};

template <class F>
void OnLargeStack(F f)
{
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    // A 64 MiB stack holds recursions as deep as a 64 x 64 board's 4096 cells.
    pthread_attr_setstacksize(&attr, (size_t)64 << 20);
    pthread_t thread;
    auto run = [](void* p) -> void* {
        (*static_cast<F*>(p))();
        return nullptr;
    };
    // The callable is passed by address and the thread is joined at once, so f outlives the
    // thread.
    ASSERT_EQ(0, pthread_create(&thread, &attr, run, &f));
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attr);
}

class PathReference : public PathBoard {
protected:
    // A random board: lands of several costs and impassable ones, party
    // units and enemy units, some fallen; the mover one of them.
    cChara* RandomBoard(std::mt19937& rng, int width, int height)
    {
        NewBoard();
        MakeStage(width, height);
        Scene().PrepareBoard();
        // Half the cells are plain and two sixteenths impassable; the rest cost 2, 3, 5 or 9.
        const int lands[] = {0, 0, 0, 0, 0, 0, 0, 0, LAND_WALL, LAND_WALL, 2, 2, 3, 3, 5, 9};
        // Each board draws its own unit density, between 0 and 20 percent of cells.
        const int unitShare = std::uniform_int_distribution<int>(0, 20)(rng);
        std::vector<cChara*> units;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                g_Stage.m_MapChip.At(GetMapIndex(x, y)) = lands[rng() % 16];
                if ((int)(rng() % 100) >= unitShare) continue;
                // Friends are capped at 60; past that, every new unit is an enemy.
                const bool enemy = rng() % 2 || m_nFriends >= 60;
                cChara* unit = Put(enemy ? Enemy() : Friend(), x, y);
                unit->m_bDefeated = rng() % 8 == 0;
                units.push_back(unit);
            }
        // A board with no unit at all still gets one, at a random cell, to be the mover.
        if (units.empty()) units.push_back(Put(rng() % 2 ? Enemy() : Friend(), (int)(rng() % width), (int)(rng() % height)));
        cChara* mover = units[rng() % units.size()];
        mover->m_bDefeated = 0;
        // The mover is alive; it flies one time in three and has 0 to 8 move points.
        SetClass(mover, rng() % 3 == 0, (int)(rng() % 9));
        return mover;
    }
    static int Random(std::mt19937& rng, int n) { return (int)(rng() % (unsigned)n); }
};

TEST_F(PathReference, EveryGridResultAndDestinationAgreeWithTheRecursiveForms)
{
    const int ROUNDS = 240;
    // The fixed seed repeats the same boards each run, so a failure's trace names a board that can
    // be rebuilt.
    std::mt19937 rng(20261213);
    // The first eight rounds cover the edge shapes: single cells, single rows and columns, and the
    // largest board.
    const int sizes[][2] = {{1, 1}, {1, 7}, {9, 1}, {2, 2}, {64, 64}, {64, 1}, {1, 64}, {63, 17}};
    int boards = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        int width, height;
        if (round < (int)(sizeof sizes / sizeof sizes[0])) {
            width = sizes[round][0];
            height = sizes[round][1];
        } else {
            // Every tenth round may grow to 64 a side; the others stay within 16, keeping the
            // exponential recursive forms fast.
            const int most = round % 10 == 0 ? 64 : 16;
            width = 1 + Random(rng, most);
            height = 1 + Random(rng, most);
        }
        cChara* mover = RandomBoard(rng, width, height);
        const int mx = mover->m_nX, my = mover->m_nY;
        // The target: a random cell, now and then one off the map.
        const int tx = Random(rng, width + 2) - 1, ty = Random(rng, height + 2) - 1;
        const int bCentre = Random(rng, 2);
        SCOPED_TRACE(testing::Message() << "board " << round << ": " << width << " x " << height << ", mover at ("
                                        << mx << ", " << my << "), target (" << tx << ", " << ty << ")");

        Recursive ref(Scene());
        bool refReach = false, reach = false;
        int refCost = 0, refOutX = 0, refOutY = 0, refDestX = 0, refDestY = 0;
        OnLargeStack([&] {
            ref.Ranges(mover, mx, my, bCentre);
            // The reach test searches from the target toward the mover's cell.
            refReach = ref.CanReach(mover, mx, my, tx, ty);
            mover->DestX() = mx;
            mover->DestY() = my;
            ref.ChooseDestination(mover, mx, my, tx, ty);
            refDestX = mover->DestX();
            refDestY = mover->DestY();
        });
        // The goal grid is copied now, because GetPathCost refills it.
        VECTOR_CLASS<int> refGoalAfterReach = ref.goal;
        OnLargeStack([&] { refCost = ref.GetPathCost(mover, tx, ty, mx, my, &refOutX, &refOutY); });

        cMapScene& map = Scene();
        map.CalcMoveRange(mover, mx, my);
        map.CalcAttackRange(mover, mx, my);
        map.CalcReach(mover, mx, my, bCentre);
        map.CalcRegion(mover, mx, my);
        EXPECT_EQ(ref.move, map.m_MoveGrid);
        EXPECT_EQ(ref.attack, map.m_AttackGrid);
        EXPECT_EQ(ref.reach, map.m_ReachGrid);
        EXPECT_EQ(ref.region, map.m_RegionGrid);

        reach = map.CanReach(mover, mx, my, tx, ty);
        EXPECT_EQ(refReach, reach);
        // The reach test's grid holds the cheapest ways: the depth-first form
        // leaves the same costs on every cell nearer the start than the goal
        // is, and none smaller anywhere.
        const int goalCost = refGoalAfterReach.At(GetMapIndex(mx, my));
        for (int i = 0; i < (int)refGoalAfterReach.size(); ++i) {
            const int want = refGoalAfterReach.At(i), got = map.m_GoalDistGrid.At(i);
            if (want < goalCost || goalCost > 999998)
                EXPECT_EQ(want, got) << "cell " << i;
            else
                EXPECT_LE(got, want) << "cell " << i;
        }
        mover->DestX() = mx;
        mover->DestY() = my;
        map.ChooseDestination(mover, mx, my, tx, ty);
        EXPECT_EQ(refDestX, mover->DestX());
        EXPECT_EQ(refDestY, mover->DestY());

        // The path cost's own goal-distance grid is read by nobody.
        int outX = 0, outY = 0;
        // The mover's cell is the start and the target the goal; the nearest cell found is
        // compared as well.
        EXPECT_EQ(refCost, map.GetPathCost(mover, tx, ty, mx, my, &outX, &outY));
        EXPECT_EQ(refOutX, outX);
        EXPECT_EQ(refOutY, outY);
        EXPECT_EQ(ref.reverse, map.m_ReverseDistGrid);
        EXPECT_EQ(ref.visited, map.m_VisitedGrid);
        // As the enemies ask it: from other units' cells toward the mover's,
        // one by one and while the way costs toward it are kept.
        int fromX[3], fromY[3], refCosts[3], refOutXs[3], refOutYs[3];
        for (int other = 0; other < 3; ++other) {
            fromX[other] = Random(rng, width);
            fromY[other] = Random(rng, height);
            OnLargeStack([&] {
                refCosts[other] = ref.GetPathCost(mover, mx, my, fromX[other], fromY[other], &refOutXs[other],
                                                  &refOutYs[other]);
            });
        }
        // Each start is asked twice, first with no WAY_COST_MEMO alive and then with one alive,
        // and both answers must match the reference.
        for (bool kept : {false, true}) {
            std::unique_ptr<WAY_COST_MEMO> memo(kept ? new WAY_COST_MEMO : nullptr);
            for (int other = 0; other < 3; ++other) {
                SCOPED_TRACE(testing::Message() << "from " << fromX[other] << ", " << fromY[other] << (kept ? ", kept" : ""));
                EXPECT_EQ(refCosts[other], map.GetPathCost(mover, mx, my, fromX[other], fromY[other], &outX, &outY));
                EXPECT_EQ(refOutXs[other], outX);
                EXPECT_EQ(refOutYs[other], outY);
            }
        }
        // The loop stops at the first failing board so that the trace names it; the count at the
        // end shows every round ran.
        if (HasFailure()) break;
        ++boards;
    }
    EXPECT_EQ(ROUNDS, boards);
}

// Where no cell of the move range lies nearer the target than the unit's
// own, the destination rests on cells the depth-first grid may hold dearer
// than their cheapest way: the choice follows that grid.
TEST_F(PathReference, ADestinationNoNearerThanTheUnitFollowsTheDepthFirstGrid)
{
    // The walking mover 'M' is at (8, 5) with 4 points, and the goal is (7, 2).
    cChara* mover = Setup(
        {
            "E.........",
            "EF..E....F",
            ".d...E..E.",
            "....E....F",
            "...E.F..E.",
            "........M.",
            "d.........",
            "F..E...E..",
            "F.........",
            "..........",
        },
        {
            ".#.22....9",
            "...3#3.#3#",
            ".3.95.....",
            "3...9..3..",
            "#..23.3#.2",
            "#992....23",
            "9...5.3...",
            "52.39..#3.",
            "22.2...2##",
            "..##.22325",
        },
        false, 4);
    ASSERT_TRUE(mover);
    Recursive ref(Scene());
    int refDestX = 0, refDestY = 0;
    OnLargeStack([&] {
        ref.Ranges(mover, 8, 5, 0);
        ASSERT_TRUE(ref.CanReach(mover, 8, 5, 7, 2));
        mover->DestX() = 8;
        mover->DestY() = 5;
        ref.ChooseDestination(mover, 8, 5, 7, 2);
        refDestX = mover->DestX();
        refDestY = mover->DestY();
    });
    cMapScene& map = Scene();
    map.CalcMoveRange(mover, 8, 5);
    ASSERT_TRUE(map.CanReach(mover, 8, 5, 7, 2));
    mover->DestX() = 8;
    mover->DestY() = 5;
    map.ChooseDestination(mover, 8, 5, 7, 2);
    EXPECT_EQ(refDestX, mover->DestX());
    EXPECT_EQ(refDestY, mover->DestY());
    // Here the whole goal grid must match, since the destination reads its dearer-than-cheapest
    // cells.
    EXPECT_EQ(ref.goal, map.m_GoalDistGrid);
}

}  // namespace t_game_scenes_map_path_reference_test
