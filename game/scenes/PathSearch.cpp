// The way of a unit toward a goal cell: whether it gets there, what the way
// costs (or, from an island, what a detour would), and which cell of this
// turn's move range brings it nearest. Each search is depth-first toward
// the goal and prunes by the best budget found so far and by the budgets
// stored in its grid, so its results depend on the order of its visits:
// they walk on an explicit stack in that order.
#include <cstdlib>

#include "game/GameUtility.h"
#include "game/scenes/MapScene.h"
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

void cMapScene::SearchGoalCost(int x, int y, int budget) { SearchGoal(x, y, budget, GOAL_COST); }
void cMapScene::SearchGoalFlying(int x, int y, int budget) { SearchGoal(x, y, budget, GOAL_FLYING); }
void cMapScene::SearchGoalToward(int x, int y, int budget) { SearchGoal(x, y, budget, GOAL_TOWARD); }
void cMapScene::SearchGoalFlyingNoLimit(int x, int y, int budget) { SearchGoal(x, y, budget, GOAL_FLYING_NO_LIMIT); }

// Once the goal is reached only strictly cheaper ways are followed.
void cMapScene::SearchGoal(int x, int y, int budget, GOAL_RULE rule)
{
    PATH_SEARCH& search = g_PathSearch;
    const bool flying = rule == GOAL_FLYING || rule == GOAL_FLYING_NO_LIMIT;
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
        const CELL_ORDER order = TowardGoal(cx, cy, search.nGoalX, search.nGoalY, rule == GOAL_FLYING);
        *nx = cx + order.dx[i];
        *ny = cy + order.dy[i];
        if (!IsCellOnMap(*nx, *ny)) return false;
        if (flying) {
            *nb = b - 1;
            return true;
        }
        const int cost = LandCostAt(*nx, *ny);
        // The acting unit's own cell, the goal, may lie on land dearer than
        // its movement points.
        const bool goal = rule == GOAL_TOWARD && *nx == search.nGoalX && *ny == search.nGoalY;
        if (cost > search.nLandCostLimit && !goal) return false;
        *nb = b - cost;
        return true;
    };
    WalkDepthFirst(x, y, budget, enter, child);
}

bool cMapScene::CanReach(cChara* unit, int goalX, int goalY, int fromX, int fromY)
{
    if (!IsOnMap(goalX, goalY)) return false;
    m_GoalDistGrid.Fill(0);
    PATH_SEARCH& search = SearchFor(unit, goalX, goalY);
    search.nBestBudget = 0;
    if (ClassOf(unit).m_bFly)
        SearchGoalFlying(fromX, fromY, PATH_BUDGET);
    else
        SearchGoalCost(fromX, fromY, PATH_BUDGET);
    // From remaining budget to the cost of the way from the start.
    for (int& value : m_GoalDistGrid) value = PATH_BUDGET + 1 - value;
    if (m_GoalDistGrid.At(GetMapIndex(goalX, goalY)) <= UNREACHED) return true;
    const CELL_ORDER order = FixedOrder();
    for (int d = 0; d < 4; ++d) {
        const int x = goalX + order.dx[d];
        const int y = goalY + order.dy[d];
        if (IsOnMap(x, y) && m_GoalDistGrid.At(GetMapIndex(x, y)) <= UNREACHED) return true;
    }
    return false;
}

int cMapScene::GetPathCost(cChara* unit, int goalX, int goalY, int fromX, int fromY, int* outX, int* outY)
{
    *outX = *outY = -1;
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
    PATH_SEARCH& search = SearchFor(unit, goalX, goalY);
    search.nDestValue = PATH_BUDGET;
    search.nDestStraightness = PATH_BUDGET;
    if (ClassOf(unit).m_bFly)
        ChooseDestFlying(x, y, ClassOf(unit).m_nMove);
    else
        ChooseDestCost(x, y, ClassOf(unit).m_nMove);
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
