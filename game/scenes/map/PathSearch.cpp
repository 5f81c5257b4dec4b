// The way of a unit toward a goal cell: whether it gets there, what the way
// costs (or, from an island, what a detour would), and which cell of this
// turn's move range brings it nearest. The searches whose grids the
// destination choice reads are depth-first toward the goal and prune by the
// best budget found so far and by the budgets stored in their grid, so those
// grids depend on the order of the visits: they walk on an explicit stack in
// that order. The cost of a way is the cheapest way's whatever the order,
// and is found cheapest way first.
#include <algorithm>
#include <cstdlib>

#include "game/GameUtility.h"
#include "game/scenes/map/MapScene.h"
#include "model/Class.h"
#include "model/Globals.h"
#include "model/Land.h"
#include "model/Stage.h"

PATH_SEARCH g_PathSearch;

namespace {

// A goal-distance value over this lies beyond every way from the start.
const int UNREACHED = PATH_BUDGET - 1;

const cClass& ClassOf(const cChara* unit) { return g_ClassList.At(unit->m_nClass); }

// A search for the unit toward the goal, its lands limited by the unit's
// movement points.
PATH_SEARCH& SearchFor(cChara* unit, int goalX, int goalY)
{
    PATH_SEARCH& search = g_PathSearch;
    search.lpMover = unit;
    search.nLandCostLimit = ClassOf(unit).m_nMove;
    search.nGoalX = goalX;
    search.nGoalY = goalY;
    return search;
}

}  // namespace

CELL_ORDER FixedOrder() { return CELL_ORDER{{0, 0, -1, 1}, {-1, 1, 0, 0}}; }

CELL_ORDER TowardGoal(int x, int y, int goalX, int goalY, bool bUpFirst)
{
    const int v = bUpFirst || goalY < y ? -1 : 1;
    const int h = goalX < x ? -1 : 1;
    return CELL_ORDER{{0, 0, h, -h}, {v, -v, 0, 0}};
}

bool IsCellOnMap(int x, int y) { return x >= 0 && y >= 0 && x < g_Stage.m_nWidth && y < g_Stage.m_nHeight; }

int LandCostAt(int x, int y) { return g_LandList.At(GetMapChipAt(x, y)).m_nMoveCost; }

bool IsLandImpassable(int x, int y) { return g_LandList.At(GetMapChipAt(x, y)).m_bNoMove != 0; }

bool cMapScene::IsNextToGoal(int x, int y) const
{
    return std::abs(g_PathSearch.nGoalX - x) + std::abs(g_PathSearch.nGoalY - y) <= 1;
}

// ---- the goal searches ----

void cMapScene::SearchGoalCost(int x, int y, int budget) { SearchGoal(x, y, budget, false); }
void cMapScene::SearchGoalFlying(int x, int y, int budget) { SearchGoal(x, y, budget, true); }
void cMapScene::SearchGoalToward(int x, int y, int budget) { KeepCheapestWay(x, y, budget, false); }
void cMapScene::SearchGoalFlyingNoLimit(int x, int y, int budget) { KeepCheapestWay(x, y, budget, true); }

// Once the goal is reached only strictly cheaper ways are followed.
void cMapScene::SearchGoal(int x, int y, int budget, bool bFlying)
{
    PATH_SEARCH& search = g_PathSearch;
    auto enter = [&](int cx, int cy, int b) {
        if (b <= search.nBestBudget || b < 0) return false;
        int& value = m_GoalDistGrid.At(GetMapIndex(cx, cy));
        if (value > b || IsLandImpassable(cx, cy)) return false;
        value = b + 1;
        if (cx == search.nGoalX && cy == search.nGoalY) {
            search.nBestBudget = b;
            return false;
        }
        return true;
    };
    auto child = [&](int cx, int cy, int b, int i, int* nx, int* ny, int* nb) {
        const CELL_ORDER order = TowardGoal(cx, cy, search.nGoalX, search.nGoalY, bFlying);
        *nx = cx + order.dx[i];
        *ny = cy + order.dy[i];
        if (!IsCellOnMap(*nx, *ny)) return false;
        if (bFlying) {
            *nb = b - 1;
            return true;
        }
        const int cost = LandCostAt(*nx, *ny);
        if (cost > search.nLandCostLimit) return false;
        *nb = b - cost;
        return true;
    };
    WalkDepthFirst(x, y, budget, enter, child);
}

// The largest budget left on reaching the goal is that of the cheapest way,
// which a depth-first search finds only after trying ways in numbers that
// grow with the stage: the way costs are filled cheapest first instead.
// Only the path cost reads the result.
void cMapScene::KeepCheapestWay(int x, int y, int budget, bool bFlying)
{
    PATH_SEARCH& search = g_PathSearch;
    const int cost = CheapestWayCost(x, y, bFlying);
    if (cost >= 0 && budget - cost > search.nBestBudget) search.nBestBudget = budget - cost;
}

namespace {

// The way costs toward one goal for every start, kept while a WAY_COST_MEMO
// lives.
struct WAY_COSTS {
    int nMemos = 0;
    bool bKept = false;
    const cChara* lpMover = nullptr;
    int nGoalX = 0, nGoalY = 0, nLandCostLimit = 0;
    bool bFlying = false;
    std::vector<int> costs;
} g_WayCosts;

}  // namespace

WAY_COST_MEMO::WAY_COST_MEMO() { ++g_WayCosts.nMemos; }

WAY_COST_MEMO::~WAY_COST_MEMO()
{
    if (--g_WayCosts.nMemos == 0) g_WayCosts.bKept = false;
}

// The cost of the cheapest way from (x, y) to the search's goal, or -1. It
// is filled backwards from the goal: a cell's cost is that of stepping onto
// its cheapest neighbour plus the neighbour's own, and only the goal may be
// stepped onto whatever its land costs. The enemies ask it for every
// candidate of a choice toward their own cell, so while a memo lives one
// fill serves them all; else the fill stops at the start.
int cMapScene::CheapestWayCost(int x, int y, bool bFlying)
{
    PATH_SEARCH& search = g_PathSearch;
    WAY_COSTS& memo = g_WayCosts;
    const int goalX = search.nGoalX, goalY = search.nGoalY;
    const int width = g_Stage.m_nWidth;
    const int cells = width * g_Stage.m_nHeight;
    // A start off the map has no neighbour to step to.
    if (!IsCellOnMap(x, y) || !IsCellOnMap(goalX, goalY)) return -1;
    const int start = y * width + x;
    const int limit = search.nLandCostLimit;
    if (memo.bKept && memo.lpMover == search.lpMover && memo.nGoalX == goalX && memo.nGoalY == goalY &&
        memo.nLandCostLimit == limit && memo.bFlying == bFlying)
        return memo.costs[(size_t)start];
    const bool keep = memo.nMemos > 0;

    enum { UNKNOWN = -3, IMPASSABLE = -2, NO_STEP = -1 };
    static std::vector<int> stepCost;
    stepCost.assign((size_t)cells, UNKNOWN);
    const int goal = goalY * width + goalX;
    // What stepping onto the cell costs, looked up once a fill; NO_STEP
    // where a way may start but not pass, IMPASSABLE where it may not be.
    auto costOf = [&](int cx, int cy, int i) {
        int& cost = stepCost[(size_t)i];
        if (cost != UNKNOWN) return cost;
        if (IsLandImpassable(cx, cy)) return cost = IMPASSABLE;
        if (bFlying) return cost = 1;
        const int land = LandCostAt(cx, cy);
        return cost = land < 0 || (land > limit && i != goal) ? NO_STEP : land;
    };
    std::vector<int>& costs = memo.costs;
    costs.assign((size_t)cells, -1);
    memo.bKept = false;
    if (costOf(goalX, goalY, goal) < 0) return -1;

    struct ENTRY {
        int x, y, cost;
    };
    // Bucket cost % ring size holds the cells reached at that cost.
    const int maxStep = bFlying ? 1 : std::max(limit, stepCost[(size_t)goal]);
    static std::vector<std::vector<ENTRY>> ring;
    ring.resize((size_t)maxStep + 1);
    for (std::vector<ENTRY>& bucket : ring) bucket.clear();
    size_t pending = 0;
    auto reach = [&](int cx, int cy, int cost) {
        int& known = costs[(size_t)(cy * width + cx)];
        if (known >= 0 && known <= cost) return;
        known = cost;
        ring[(size_t)cost % ring.size()].push_back(ENTRY{cx, cy, cost});
        ++pending;
    };
    const CELL_ORDER order = FixedOrder();
    reach(goalX, goalY, 0);
    for (int cost = 0; pending > 0; ++cost) {
        if (!keep && costs[(size_t)start] >= 0 && costs[(size_t)start] <= cost) break;
        std::vector<ENTRY>& bucket = ring[(size_t)cost % ring.size()];
        for (size_t k = 0; k < bucket.size(); ++k) {
            const ENTRY e = bucket[k];
            --pending;
            const int i = e.y * width + e.x;
            if (costs[(size_t)i] != e.cost) continue;  // reached since more cheaply
            // A way passes through a cell it may step onto; it may start on
            // any cell but an impassable one.
            const int step = costOf(e.x, e.y, i);
            if (step < 0) continue;
            for (int d = 0; d < 4; ++d) {
                const int nx = e.x + order.dx[d];
                const int ny = e.y + order.dy[d];
                if (!IsCellOnMap(nx, ny) || costOf(nx, ny, ny * width + nx) == IMPASSABLE) continue;
                reach(nx, ny, e.cost + step);
            }
        }
        bucket.clear();
    }
    if (keep) {
        memo.bKept = true;
        memo.lpMover = search.lpMover;
        memo.nGoalX = goalX;
        memo.nGoalY = goalY;
        memo.nLandCostLimit = limit;
        memo.bFlying = bFlying;
    }
    return costs[(size_t)start];
}

bool cMapScene::CanReach(cChara* unit, int goalX, int goalY, int fromX, int fromY)
{
    PATH_SEARCH& search = g_PathSearch;
    search.bReachKept = false;
    if (!IsOnMap(goalX, goalY)) return false;
    m_GoalDistGrid.Fill(0);
    SearchFor(unit, goalX, goalY);
    const bool flying = ClassOf(unit).m_bFly != 0;
    const int limit = search.nLandCostLimit;
    FillBestBudget(
        m_GoalDistGrid, fromX, fromY, PATH_BUDGET, flying ? 1 : std::max(limit, 0),
        [](int cx, int cy) { return !IsLandImpassable(cx, cy); },
        [flying, limit](int cx, int cy) {
            if (flying) return 1;
            const int cost = LandCostAt(cx, cy);
            return cost > limit ? -1 : cost;
        });
    // From remaining budget to the cost of the way from the start.
    for (int& value : m_GoalDistGrid) value = PATH_BUDGET + 1 - value;
    const int goalCost = m_GoalDistGrid.At(GetMapIndex(goalX, goalY));
    search.bReachKept = true;
    search.lpReachUnit = unit;
    search.nReachGoalX = goalX;
    search.nReachGoalY = goalY;
    search.nReachFromX = fromX;
    search.nReachFromY = fromY;
    // Until it reaches the goal the depth-first search prunes nothing.
    search.nReachExactBelow = goalCost <= UNREACHED ? goalCost : PATH_BUDGET + 2;
    if (goalCost <= UNREACHED) return true;
    const CELL_ORDER order = FixedOrder();
    for (int d = 0; d < 4; ++d) {
        const int x = goalX + order.dx[d];
        const int y = goalY + order.dy[d];
        if (IsOnMap(x, y) && m_GoalDistGrid.At(GetMapIndex(x, y)) <= UNREACHED) return true;
    }
    return false;
}

// The goal-distance grid exactly as the reach test's depth-first search
// toward the goal leaves it.
void cMapScene::SearchReachDepthFirst(cChara* unit, int goalX, int goalY, int fromX, int fromY)
{
    m_GoalDistGrid.Fill(0);
    PATH_SEARCH& search = SearchFor(unit, goalX, goalY);
    search.nBestBudget = 0;
    if (ClassOf(unit).m_bFly)
        SearchGoalFlying(fromX, fromY, PATH_BUDGET);
    else
        SearchGoalCost(fromX, fromY, PATH_BUDGET);
    for (int& value : m_GoalDistGrid) value = PATH_BUDGET + 1 - value;
}

int cMapScene::GetPathCost(cChara* unit, int goalX, int goalY, int fromX, int fromY, int* outX, int* outY)
{
    *outX = *outY = -1;
    g_PathSearch.bReachKept = false;
    if (!IsOnMap(goalX, goalY)) return -1;
    PATH_SEARCH& search = SearchFor(unit, goalX, goalY);
    search.nBestBudget = -1;
    m_GoalDistGrid.Fill(0);
    if (ClassOf(unit).m_bFly) {
        SearchGoalFlyingNoLimit(fromX, fromY, PATH_BUDGET);
        return search.nBestBudget < 0 ? -1 : PATH_BUDGET + 1 - search.nBestBudget;
    }
    SearchGoalToward(fromX, fromY, PATH_BUDGET);
    if (search.nBestBudget >= 0) return PATH_BUDGET + 1 - search.nBestBudget;

    // The start lies where the goal cannot be walked to: the cell nearest
    // the start from which it can, and the way from there.
    m_ReverseDistGrid.Fill(0);
    search.Aim(goalX, goalY, fromX, fromY);
    FillFromGoal(goalX, goalY, PATH_BUDGET);
    m_VisitedGrid.Fill(0);
    search.nBestX = search.nBestY = -1;
    search.nBestDistance = PATH_BUDGET;
    search.nBestScore = PATH_BUDGET;
    search.Aim(fromX, fromY, goalX, goalY);
    FindNearestToStart(fromX, fromY, PATH_BUDGET);
    *outX = search.nBestX;
    *outY = search.nBestY;
    m_GoalDistGrid.Fill(0);
    search.nBestBudget = -1;
    // An impassable goal has no area to meet.
    if (search.nBestX < 0) return 99999;
    SearchGoalToward(*outX, *outY, PATH_BUDGET);
    return search.nBestBudget < 0 ? 99999 : 1100000 - search.nBestBudget;
}

// The cells from which the goal can be walked to, with the budget left on
// arriving there backwards. The largest budget of a cell does not depend on
// the order of the visits.
void cMapScene::FillFromGoal(int x, int y, int budget)
{
    const int limit = g_PathSearch.nLandCostLimit;
    FillBestBudget(
        m_ReverseDistGrid, x, y, budget, limit, [](int cx, int cy) { return !IsLandImpassable(cx, cy); },
        [limit](int cx, int cy) {
            const int cost = LandCostAt(cx, cy);
            return cost > limit ? -1 : cost;
        });
}

// The met cell nearest to the start wins; among equally near ones the one
// deeper inside the goal's area. The walk crosses every land and enters a
// cell once.
void cMapScene::FindNearestToStart(int x, int y, int budget)
{
    PATH_SEARCH& search = g_PathSearch;
    auto enter = [&](int cx, int cy, int b) {
        int& visited = m_VisitedGrid.At(GetMapIndex(cx, cy));
        if (visited) return false;
        visited = 1;
        if (b < 0) return false;
        const int r = m_ReverseDistGrid.At(GetMapIndex(cx, cy));
        if (r <= 0) return true;
        const int d = std::abs(cx - search.nStartX) + std::abs(cy - search.nStartY);
        const int score = PATH_BUDGET + 1 - r;
        if (d > search.nBestDistance || (d == search.nBestDistance && score >= search.nBestScore)) return false;
        search.nBestX = cx;
        search.nBestY = cy;
        search.nBestScore = score;
        search.nBestDistance = d;
        return false;
    };
    auto child = [&](int cx, int cy, int b, int i, int* nx, int* ny, int* nb) {
        const CELL_ORDER order = TowardGoal(cx, cy, search.nGoalX, search.nGoalY, false);
        *nx = cx + order.dx[i];
        *ny = cy + order.dy[i];
        if (!IsCellOnMap(*nx, *ny)) return false;
        *nb = b - LandCostAt(*nx, *ny);
        return true;
    };
    WalkDepthFirst(x, y, budget, enter, child);
}

// ---- the destination of this turn ----

void cMapScene::ChooseDestination(cChara* unit, int x, int y, int goalX, int goalY)
{
    if (!IsOnMap(x, y)) return;
    auto choose = [&] {
        PATH_SEARCH& search = SearchFor(unit, goalX, goalY);
        search.nDestValue = PATH_BUDGET;
        search.nDestStraightness = PATH_BUDGET;
        if (ClassOf(unit).m_bFly)
            ChooseDestFlying(x, y, ClassOf(unit).m_nMove);
        else
            ChooseDestCost(x, y, ClassOf(unit).m_nMove);
    };
    const int keptX = unit->DestX(), keptY = unit->DestY();
    choose();
    if (IsDestinationFromExactCells(unit)) return;
    const PATH_SEARCH& search = g_PathSearch;
    SearchReachDepthFirst(search.lpReachUnit, search.nReachGoalX, search.nReachGoalY, search.nReachFromX,
                          search.nReachFromY);
    g_PathSearch.bReachKept = false;
    unit->DestX() = keptX;
    unit->DestY() = keptY;
    choose();
}

// Whether the depth-first grid would have given the same destination: it
// does when the chosen cell's value is the same in both grids, as no cell's
// value is smaller there.
bool cMapScene::IsDestinationFromExactCells(cChara* unit) const
{
    const PATH_SEARCH& search = g_PathSearch;
    if (!search.bReachKept || search.nDestValue == PATH_BUDGET) return true;
    const int x = unit->DestX(), y = unit->DestY();
    return IsNextToGoal(x, y) || search.nDestValue < search.nReachExactBelow ||
           (x == search.nReachGoalX && y == search.nReachGoalY);
}

void cMapScene::ChooseDestCost(int x, int y, int budget) { ChooseDest(x, y, budget, false); }
void cMapScene::ChooseDestFlying(int x, int y, int steps) { ChooseDest(x, y, steps, true); }

// Cells of the move grid nearest the goal by the goal-distance grid; a cell
// next to the goal counts 1; among equal ones the more even one, then the
// first found.
void cMapScene::ChooseDest(int x, int y, int budget, bool bFlying)
{
    PATH_SEARCH& search = g_PathSearch;
    cChara* mover = search.lpMover;
    auto blocked = [&](int cx, int cy) {
        const cChara* there = GetUnitAt(cx, cy);
        return there && there != mover && there->IsAliveOnMap();
    };
    auto enter = [&](int cx, int cy, int b) {
        const int move = m_MoveGrid.At(GetMapIndex(cx, cy));
        if (move == 0 || move > b + 1) return false;
        if (blocked(cx, cy)) return true;
        const int value = IsNextToGoal(cx, cy) ? 1 : m_GoalDistGrid.At(GetMapIndex(cx, cy));
        const int straightness = std::abs(std::abs(search.nGoalX - cx) - std::abs(search.nGoalY - cy));
        if (value < search.nDestValue ||
            (value == search.nDestValue && straightness < search.nDestStraightness)) {
            search.nDestValue = value;
            search.nDestStraightness = straightness;
            mover->DestX() = cx;
            mover->DestY() = cy;
        }
        return true;
    };
    auto child = [&](int cx, int cy, int b, int i, int* nx, int* ny, int* nb) {
        const CELL_ORDER order = TowardGoal(cx, cy, search.nGoalX, search.nGoalY, false);
        *nx = cx + order.dx[i];
        *ny = cy + order.dy[i];
        if (!IsCellOnMap(*nx, *ny)) return false;
        if (*nx == search.nGoalX && *ny == search.nGoalY && blocked(cx, cy)) return false;
        const int cost = bFlying ? 1 : LandCostAt(*nx, *ny);
        if (!bFlying && cost > search.nLandCostLimit) return false;
        *nb = b - cost;
        return m_MoveGrid.At(GetMapIndex(*nx, *ny)) != 0;
    };
    WalkDepthFirst(x, y, budget, enter, child);
}
