// The working state every range fill and path search of the map shares,
// and the two ways they walk the cells without recursing: a fill whose
// result does not depend on the order of its visits goes breadth-first by
// remaining budget; a search whose result does depend on it walks
// depth-first on an explicit stack in the very order a recursive search
// would call itself. The game-loop thread has no room for recursion as deep
// as a stage has cells.
#pragma once

#include <vector>

#include "common/Containers.h"
#include "game/GameUtility.h"

class cChara;

// Shared by every fill and search of the map; none of them is re-entrant.
struct PATH_SEARCH {
    cChara* lpMover = nullptr;
    int nStartX = 0, nStartY = 0;
    int nGoalX = 0, nGoalY = 0;
    int nLandCostLimit = 0;
    int nBestBudget = -1;  // of the goal searches; the best value of the free-cell search
    int nBestX = -1, nBestY = -1;
    int nBestDistance = 0, nBestScore = 0;
    int nDestValue = 0, nDestStraightness = 0;

    // The last reach test, whose goal-distance grid the destination choice
    // reads. Its grid holds the cheapest ways; the depth-first search it
    // stands for leaves the same values on every cell nearer the start than
    // the goal is (nReachExactBelow), and no smaller ones anywhere. The
    // destination choice redoes the depth-first search only when its answer
    // rests on another cell.
    bool bReachKept = false;
    cChara* lpReachUnit = nullptr;
    int nReachGoalX = 0, nReachGoalY = 0, nReachFromX = 0, nReachFromY = 0;
    int nReachExactBelow = 0;

    void Aim(int startX, int startY, int goalX, int goalY)
    {
        nStartX = startX;
        nStartY = startY;
        nGoalX = goalX;
        nGoalY = goalY;
    }
};
extern PATH_SEARCH g_PathSearch;

// While one lives, the path costs toward one goal cell share one fill of
// the way costs: for a choice among candidates on a map that does not
// change meanwhile.
struct WAY_COST_MEMO {
    WAY_COST_MEMO();
    ~WAY_COST_MEMO();
    WAY_COST_MEMO(const WAY_COST_MEMO&) = delete;
    WAY_COST_MEMO& operator=(const WAY_COST_MEMO&) = delete;
};

// The budget every goal search starts with; a grid value is remaining
// budget + 1.
const int PATH_BUDGET = 999999;

// The four neighbours of a cell in the order a walk visits them.
struct CELL_ORDER {
    int dx[4];
    int dy[4];
};
// Up, down, left, right.
CELL_ORDER FixedOrder();
// Vertically first, each axis toward the goal (down before up, right before
// left when the goal is level); with bUpFirst up always before down.
CELL_ORDER TowardGoal(int x, int y, int goalX, int goalY, bool bUpFirst);

bool IsCellOnMap(int x, int y);
int LandCostAt(int x, int y);
bool IsLandImpassable(int x, int y);

// A depth-first walk from (x, y): enter(x, y, budget) is called for every
// cell in the order the recursive form calls itself and says whether the
// cell's neighbours are walked; child(x, y, budget, i, &nx, &ny, &nbudget)
// names the i-th neighbour (0-3) and says whether it is walked at all.
template <class Enter, class Child>
void WalkDepthFirst(int x, int y, int budget, Enter enter, Child child)
{
    struct FRAME {
        int x, y, budget, next;
    };
    std::vector<FRAME> stack;
    if (enter(x, y, budget)) stack.push_back(FRAME{x, y, budget, 0});
    while (!stack.empty()) {
        const FRAME top = stack.back();
        if (top.next == 4) {
            stack.pop_back();
            continue;
        }
        ++stack.back().next;
        int nx = 0, ny = 0, nbudget = 0;
        if (child(top.x, top.y, top.budget, top.next, &nx, &ny, &nbudget) && enter(nx, ny, nbudget))
            stack.push_back(FRAME{nx, ny, nbudget, 0});
    }
}

// Fills grid with remaining budget + 1 for every cell of the map that a way
// from (x, y) reaches with budget >= 0, keeping the largest budget. A cell
// is entered when canEnter(x, y) holds; stepping onto a neighbour costs
// stepCost(x, y) of it, or the neighbour is left out when that is negative.
// maxStep bounds every cost that can be paid. The largest budget of a cell
// does not depend on the order of the visits: the fill goes cheapest way
// first, by buckets of spent budget, and enters each cell once per bucket
// at most.
template <class CanEnter, class StepCost>
void FillBestBudget(VECTOR_CLASS<int>& grid, int x, int y, int budget, int maxStep, CanEnter canEnter,
                    StepCost stepCost)
{
    struct ENTRY {
        int x, y, budget;
    };
    // Bucket (budget - b) % ring size holds the cells entered with b left;
    // every pending cell lies within maxStep of the bucket being walked.
    std::vector<std::vector<ENTRY>> ring((size_t)(maxStep > 0 ? maxStep : 0) + 1);
    size_t pending = 0;
    auto enter = [&](int cx, int cy, int b) {
        if (b < 0) return;
        int& value = grid.At(GetMapIndex(cx, cy));
        if (value > b || !canEnter(cx, cy)) return;
        value = b + 1;
        ring[(size_t)((unsigned)(budget - b) % ring.size())].push_back(ENTRY{cx, cy, b});
        ++pending;
    };
    const CELL_ORDER order = FixedOrder();
    enter(x, y, budget);
    for (size_t spent = 0; pending > 0; ++spent) {
        std::vector<ENTRY>& bucket = ring[spent % ring.size()];
        // A step of cost 0 adds to the bucket being walked.
        for (size_t i = 0; i < bucket.size(); ++i) {
            const ENTRY e = bucket[i];
            --pending;
            if (grid.At(GetMapIndex(e.x, e.y)) != e.budget + 1) continue;  // entered since with more left
            for (int d = 0; d < 4; ++d) {
                const int nx = e.x + order.dx[d];
                const int ny = e.y + order.dy[d];
                if (!IsCellOnMap(nx, ny)) continue;
                const int cost = stepCost(nx, ny);
                if (cost >= 0) enter(nx, ny, e.budget - cost);
            }
        }
        bucket.clear();
    }
}
