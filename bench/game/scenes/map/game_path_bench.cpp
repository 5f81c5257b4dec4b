// The map's range fills and path searches. Stages of 16 x 16, 32 x 32 and
// 64 x 64 cells with lands of costs 1 to 3 and impassable ones, about one
// cell in twenty held by an enemy. Prints the mean time of the ranges of a
// party unit with 8 movement points (the most a class has) in the middle of
// each stage, the attack fill by movement points, and, across the 64 x 64
// stage, the questions an enemy asks about a target at the far corner:
// whether it can get there, what the way costs (also when the target
// stands on an island), and where it goes this turn.
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>

#include "bench/game/scenes/map/BenchLands.h"
#include "game/GameGlobals.h"
#include "game/Party.h"
#include "game/scenes/map/MapScene.h"
#include "model/Class.h"
#include "model/Globals.h"
#include "model/Stage.h"

namespace {

typedef std::chrono::steady_clock Clock;

enum { CLASS_WALKER = 1, CLASS_FLYER = 2 };

// Mean microseconds of one call, over as many calls as fit in 200 ms (at
// least 5).
double MeanMicroseconds(const std::function<void()>& call)
{
    int calls = 0;
    const Clock::time_point start = Clock::now();
    Clock::duration spent{};
    while (calls < 5 || spent < std::chrono::milliseconds(200)) {
        call();
        ++calls;
        spent = Clock::now() - start;
    }
    return std::chrono::duration<double, std::micro>(spent).count() / calls;
}

void SetUpTables()
{
    SetUpBenchLands();
    g_ClassList.clear();
    g_ClassList.Resize(3);
    g_ClassList[CLASS_FLYER].m_bFly = 1;
    ResetRoster(g_Roster);
}

// A stage of the size with its lands and enemies on the scene's board.
void MakeStage(cMapScene& map, LIST_CLASS<cEnemy>& enemies, int size)
{
    std::mt19937 rng(7);
    g_Stage.Init();
    g_Stage.Resize(size, size);
    map.PrepareBoard();
    enemies.clear();
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            g_Stage.m_MapChip.At(GetMapIndex(x, y)) = RandomBenchLand(rng);
            if (rng() % 20 != 0) continue;
            enemies.emplace_back();
            cEnemy& enemy = enemies.back();
            enemy.m_bEnemy = 1;
            enemy.Placed() = 1;
            map.SetUnitCell(&enemy, x, y);
        }
}

// A unit of the class standing on plain land at (x, y), put on the board.
cChara* PlaceUnit(cMapScene& map, cChara* unit, int cls, int x, int y)
{
    unit->m_nClass = cls;
    unit->Placed() = 1;
    unit->m_bDefeated = 0;
    g_Stage.m_MapChip.At(GetMapIndex(x, y)) = LAND_PLAIN;
    map.ClearUnitFromGrid(map.GetUnitAt(x, y));
    map.SetUnitCell(unit, x, y);
    return unit;
}

void RangesBySize(cMapScene& map, LIST_CLASS<cEnemy>& enemies)
{
    std::printf("ranges of a walker with 8 movement points, microseconds a call:\n");
    std::printf("%-8s %6s %9s %9s %9s %9s\n", "stage", "cells", "move", "attack", "reach", "region");
    for (int size : {16, 32, 64}) {
        MakeStage(map, enemies, size);
        g_ClassList[CLASS_WALKER].m_nMove = 8;
        cChara* unit = PlaceUnit(map, &g_Roster[0], CLASS_WALKER, size / 2, size / 2);
        const int x = unit->m_nX, y = unit->m_nY;
        const double move = MeanMicroseconds([&] { map.CalcMoveRange(unit, x, y); });
        const double attack = MeanMicroseconds([&] { map.CalcAttackRange(unit, x, y); });
        const double reach = MeanMicroseconds([&] { map.CalcReach(unit, x, y, 1); });
        const double region = MeanMicroseconds([&] { map.CalcRegion(unit, x, y); });
        std::printf("%2d x %-3d %6d %9.2f %9.2f %9.2f %9.2f\n", size, size, size * size, move, attack, reach, region);
    }
}

void AttackByMovement(cMapScene& map, LIST_CLASS<cEnemy>& enemies)
{
    std::printf("attack fill on the 64 x 64 stage by movement points, microseconds a call:\n");
    MakeStage(map, enemies, 64);
    cChara* unit = PlaceUnit(map, &g_Roster[0], CLASS_WALKER, 32, 32);
    for (int points : {1, 2, 4, 6, 8, 16, 32, 64}) {
        g_ClassList[CLASS_WALKER].m_nMove = points;
        map.CalcMoveRange(unit, 32, 32);
        const double attack = MeanMicroseconds([&] { map.CalcAttackRange(unit, 32, 32); });
        int cells = 0;
        for (int value : map.m_AttackGrid) cells += value;
        std::printf("  %2d points: %9.2f (%d cells marked)\n", points, attack, cells);
    }
}

void SearchesAcrossTheStage(cMapScene& map, LIST_CLASS<cEnemy>& enemies)
{
    std::printf("an enemy at (2, 2) and its target at (61, 61) of the 64 x 64 stage, microseconds a call:\n");
    for (int cls : {CLASS_WALKER, CLASS_FLYER}) {
        MakeStage(map, enemies, 64);
        g_ClassList[cls].m_nMove = 8;
        enemies.emplace_back();
        cChara* enemy = PlaceUnit(map, &enemies.back(), cls, 2, 2);
        enemy->m_bEnemy = 1;
        cChara* target = PlaceUnit(map, &g_Roster[0], CLASS_WALKER, 61, 61);
        int outX = 0, outY = 0, cost = 0;
        bool reach = false;
        const double canReach = MeanMicroseconds([&] { reach = map.CanReach(enemy, 2, 2, target->m_nX, target->m_nY); });
        map.CalcMoveRange(enemy, 2, 2);
        const double choose = MeanMicroseconds([&] { map.ChooseDestination(enemy, 2, 2, 61, 61); });
        const double pathCost = MeanMicroseconds([&] { cost = map.GetPathCost(enemy, 61, 61, 2, 2, &outX, &outY); });
        // The target walled in by impassable land one cell away.
        for (int y = 59; y <= 63; ++y)
            for (int x = 59; x <= 63; ++x)
                if (x == 59 || x == 63 || y == 59 || y == 63) g_Stage.m_MapChip.At(GetMapIndex(x, y)) = LAND_WALL;
        int islandCost = 0;
        const double island = MeanMicroseconds([&] { islandCost = map.GetPathCost(enemy, 61, 61, 2, 2, &outX, &outY); });
        std::printf("  %-6s CanReach %9.1f (%s), ChooseDestination %7.1f (%d, %d), GetPathCost %9.1f (%d), "
                    "to an island %9.1f (%d, met at %d, %d)\n",
                    cls == CLASS_FLYER ? "flyer" : "walker", canReach, reach ? "yes" : "no", choose, enemy->DestX(),
                    enemy->DestY(), pathCost, cost, island, islandCost, outX, outY);
    }
}

}  // namespace

int main()
{
    SetUpTables();
    cMapScene* map = new cMapScene;
    LIST_CLASS<cEnemy> enemies;
    RangesBySize(*map, enemies);
    AttackByMovement(*map, enemies);
    SearchesAcrossTheStage(*map, enemies);
    delete map;
    return 0;
}
