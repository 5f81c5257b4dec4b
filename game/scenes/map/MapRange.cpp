// The ranges of one unit from one cell: where it can move this turn, what
// it could attack after moving, what touches it where it stands, and what
// it could ever get to. None of these grids depends on the order in which
// its cells are visited, so each fill goes breadth-first, in time linear in
// the cells.
#include <vector>

#include "game/GameUtility.h"
#include "game/scenes/map/MapScene.h"
#include "model/Class.h"
#include "model/Globals.h"
#include "model/Stage.h"

namespace {

int MovementPoints(const cChara* unit) { return g_ClassList.At(unit->m_nClass).m_nMove; }
bool IsFlying(const cChara* unit) { return g_ClassList.At(unit->m_nClass).m_bFly != 0; }

int OneStep(int, int) { return 1; }

}  // namespace

bool cMapScene::CanMoverEnter(int x, int y)
{
    if (IsLandImpassable(x, y)) return false;
    const cChara* there = GetUnitAt(x, y);
    // Units of the mover's own side can be passed.
    return !there || !there->IsAliveOnMap() || there->m_bEnemy == g_PathSearch.lpMover->m_bEnemy;
}

bool cMapScene::CanMoverStop(int x, int y)
{
    const cChara* there = GetUnitAt(x, y);
    return !there || !there->IsAliveOnMap() || there == g_PathSearch.lpMover;
}

void cMapScene::CalcMoveRange(cChara* unit, int x, int y)
{
    if (!IsOnMap(x, y)) return;
    m_MoveGrid.Fill(0);
    g_PathSearch.lpMover = unit;
    if (IsFlying(unit))
        FillMoveFlying(x, y, MovementPoints(unit));
    else
        FillMoveCost(x, y, MovementPoints(unit));
}

void cMapScene::FillMoveCost(int x, int y, int budget)
{
    FillBestBudget(
        m_MoveGrid, x, y, budget, budget, [this](int cx, int cy) { return CanMoverEnter(cx, cy); }, LandCostAt);
}

void cMapScene::FillMoveFlying(int x, int y, int budget)
{
    FillBestBudget(m_MoveGrid, x, y, budget, 1, [this](int cx, int cy) { return CanMoverEnter(cx, cy); }, OneStep);
}

void cMapScene::CalcAttackRange(cChara* unit, int x, int y)
{
    if (!IsOnMap(x, y)) return;
    m_AttackGrid.Fill(0);
    g_PathSearch.lpMover = unit;
    m_AttackGrid.At(GetMapIndex(x, y)) = 1;
    FillAttackFromMove(x, y, MovementPoints(unit));
}

// Every neighbour of every cell the mover could stop on among the cells of
// the move grid that a walk of at most steps steps through the move grid
// reaches.
void cMapScene::FillAttackFromMove(int x, int y, int steps)
{
    VECTOR_CLASS<int> walked(m_MoveGrid.Count());
    FillBestBudget(
        walked, x, y, steps, 1, [this](int cx, int cy) { return m_MoveGrid.At(GetMapIndex(cx, cy)) >= 1; },
        OneStep);
    for (int cy = 0; cy < g_Stage.m_nHeight; ++cy)
        for (int cx = 0; cx < g_Stage.m_nWidth; ++cx)
            if (walked.At(GetMapIndex(cx, cy)) > 0 && CanMoverStop(cx, cy)) MarkNeighbours(cx, cy);
}

void cMapScene::MarkNeighbours(int x, int y)
{
    const CELL_ORDER order = FixedOrder();
    for (int d = 0; d < 4; ++d) {
        const int nx = x + order.dx[d];
        const int ny = y + order.dy[d];
        if (IsCellOnMap(nx, ny)) m_AttackGrid.At(GetMapIndex(nx, ny)) = 1;
    }
}

void cMapScene::CalcReach(cChara* unit, int x, int y, int bCentre)
{
    if (!IsOnMap(x, y)) return;
    m_ReachGrid.Fill(0);
    g_PathSearch.lpMover = unit;
    FillReach(x, y, 1);
    if (!bCentre) m_ReachGrid.At(GetMapIndex(x, y)) = 0;
}

void cMapScene::FillReach(int x, int y, int steps)
{
    FillBestBudget(m_ReachGrid, x, y, steps, 1, [](int, int) { return true; }, OneStep);
}

void cMapScene::CalcRegion(cChara* unit, int x, int y)
{
    if (!IsOnMap(x, y)) return;
    m_RegionGrid.Fill(0);
    PATH_SEARCH& search = g_PathSearch;
    search.lpMover = unit;
    search.nLandCostLimit = MovementPoints(unit);
    search.nStartX = x;
    search.nStartY = y;
    if (IsFlying(unit))
        FillRegionFlying(x, y);
    else
        FillRegion(x, y);
}

namespace {

// Marks the cells a walk from (x, y) enters; a cell that does not pass
// expands(x, y) stays marked but is not walked on from (the region's
// border). The start cell of the search is always walked on from.
template <class Expands>
void FillRegionBy(VECTOR_CLASS<int>& region, int x, int y, Expands expands)
{
    std::vector<int> queue{x, y};
    region.At(GetMapIndex(x, y)) = 1;
    const CELL_ORDER order = FixedOrder();
    for (size_t i = 0; i < queue.size(); i += 2) {
        const int cx = queue[i];
        const int cy = queue[i + 1];
        const bool start = cx == g_PathSearch.nStartX && cy == g_PathSearch.nStartY;
        if (!start && !expands(cx, cy)) continue;
        for (int d = 0; d < 4; ++d) {
            const int nx = cx + order.dx[d];
            const int ny = cy + order.dy[d];
            if (!IsCellOnMap(nx, ny)) continue;
            int& value = region.At(GetMapIndex(nx, ny));
            if (value != 0) continue;
            value = 1;
            queue.push_back(nx);
            queue.push_back(ny);
        }
    }
}

}  // namespace

void cMapScene::FillRegion(int x, int y)
{
    const PATH_SEARCH& search = g_PathSearch;
    FillRegionBy(m_RegionGrid, x, y, [&search](int cx, int cy) {
        return LandCostAt(cx, cy) <= search.nLandCostLimit && !IsLandImpassable(cx, cy);
    });
}

void cMapScene::FillRegionFlying(int x, int y)
{
    const PATH_SEARCH& search = g_PathSearch;
    FillRegionBy(m_RegionGrid, x, y,
                 [&search](int cx, int cy) { return search.nLandCostLimit >= 1 && !IsLandImpassable(cx, cy); });
}
