// The enemies' move-AI decisions on the largest stage, 64 x 64 cells with
// lands of costs 1 to 3 and impassable ones, 50 party units and 50 enemies
// spread over it: first each enemy with one target kind (all kinds in
// turn over the enemies), then each with every kind in its list. Prints the
// CPU milliseconds of one decision (the grids of the enemy's action and
// DecideEnemyMove), mean and worst, in the manual and the automatic battle.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <random>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

#include "bench/game/scenes/map/BenchLands.h"
#include "game/GameGlobals.h"
#include "game/Party.h"
#include "game/scenes/battle/BattleChara.h"
#include "game/scenes/map/MapScene.h"
#include "model/Class.h"
#include "model/Globals.h"
#include "model/Skill.h"
#include "model/Stage.h"

namespace {

enum { SKILL_ATTACK = 1, SKILL_MAGIC = 2, SKILL_HEAL = 3 };
const int kSize = 64;
const int kParty = 50;
const int kEnemies = 50;

// Milliseconds of CPU time the process has used.
double CpuMilliseconds()
{
#ifdef _WIN32
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    const unsigned long long k = ((unsigned long long)kernel.dwHighDateTime << 32) | kernel.dwLowDateTime;
    const unsigned long long u = ((unsigned long long)user.dwHighDateTime << 32) | user.dwLowDateTime;
    return (double)(k + u) / 10000.0;
#else
    return (double)std::clock() * 1000.0 / CLOCKS_PER_SEC;
#endif
}

void SetUpTables()
{
    g_System.SetDefaults();
    SetUpBenchLands();
    g_ClassList.clear();
    g_ClassList.Resize(3);
    for (cClass& cls : g_ClassList) {
        cls.m_nMove = 6;
        cls.m_nAttackGroup = 0;
        cls.m_nAttackSkill = SKILL_ATTACK;
    }
    g_ClassList[2].m_bFly = 1;
    g_SkillGroupList.Resize(1);
    VECTOR_CLASS<cSkill>& skills = g_SkillGroupList[0].m_SkillList;
    skills.Resize(4);
    const int kinds[4] = {0, SKILLKIND_PHYSICAL_ATTACK, SKILLKIND_MAGIC_ATTACK, SKILLKIND_RECOVERY};
    for (int s = 1; s < 4; ++s) {
        cSkill& skill = skills[(size_t)s];
        skill.m_nNo = s;
        skill.m_nKind = kinds[s];
        skill.m_nTarget = s == SKILL_HEAL ? 0 : 1;
        skill.m_nHitRate = 90;
        skill.m_nCriticalRate = 10;
        skill.m_nDamageRate = 100;
        skill.m_nEffectValue = 20;
        skill.m_bBattleSkill = 1;
        skill.m_bMapSkill = 1;
    }
    ResetRoster(g_Roster);
}

void GiveSkills(cChara* unit)
{
    unit->m_Slots.Resize(1);
    unit->m_Slots[0].Resize(4);
    for (int s = 1; s < 4; ++s) {
        unit->m_Slots[0][(size_t)s - 1].m_nGroup = 0;
        unit->m_Slots[0][(size_t)s - 1].m_nSkill = s;
    }
    unit->m_Slots[0][0].m_bEquip = 1;
    for (int p = 0; p < CHARA_PARAM_COUNT; ++p) unit->m_Param[p].m_nValue = unit->m_Param[p].m_nNow = 50 + p * 5;
    unit->m_Param[PARAM_HP].m_nNow = 40;
}

cMoveAI Entry(int target, int action, int range)
{
    cMoveAI ai;
    ai.Init();
    ai.m_nTarget = target;
    ai.m_nAction = action;
    ai.m_nRange = range;
    ai.m_nSkill = action == 2 ? SKILL_HEAL : 0;
    ai.m_nDest = 1;
    return ai;
}

// Enemy i aims by target kind i % 11 over area i % 3, fighting with the
// kinds that choose a party unit, healing with two of the own side's.
VECTOR_CLASS<cMoveAI> OneKind(int i)
{
    const int kind = i % 11;
    const int action = kind <= 6 ? 1 : kind == 8 || kind == 9 ? 2 : 0;
    return {Entry(kind, action, i % 3)};
}

// Every kind in one list, the battle entries failing for want of a target
// in reach, so that all are tried before the last, the nearest fellow,
// applies.
VECTOR_CLASS<cMoveAI> EveryKind()
{
    return {Entry(1, 1, 0), Entry(2, 1, 0), Entry(3, 1, 0), Entry(0, 1, 0), Entry(4, 1, 0), Entry(5, 1, 0),
            Entry(6, 1, 0), Entry(8, 2, 1), Entry(9, 2, 2), Entry(10, 1, 0), Entry(7, 0, 0)};
}

void MakeStage(cMapScene& map, LIST_CLASS<cEnemy>& enemies, bool everyKind)
{
    std::mt19937 rng(11);
    g_Stage.Init();
    g_Stage.Resize(kSize, kSize);
    g_Stage.m_GroupPos.Resize(2);
    g_Stage.m_GroupPos[1].m_Cells = VECTOR_CLASS<cPoint>{{60, 60}, {61, 60}, {60, 61}, {62, 62}};
    map.PrepareBoard();
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) g_Stage.m_MapChip.At(GetMapIndex(x, y)) = RandomBenchLand(rng);
    auto freeCell = [&](int* x, int* y) {
        do {
            *x = (int)(rng() % kSize);
            *y = (int)(rng() % kSize);
        } while (map.GetUnitAt(*x, *y));
        g_Stage.m_MapChip.At(GetMapIndex(*x, *y)) = LAND_PLAIN;
    };
    for (int i = 0; i < kParty; ++i) {
        cFriend& member = g_Roster.At(i);
        member.m_nClass = 1 + i % 2;
        member.m_nId = 1;
        GiveSkills(&member);
        int x, y;
        freeCell(&x, &y);
        member.Placed() = 1;
        map.SetUnitCell(&member, x, y);
        map.m_FriendUnits.push_back(&member);
    }
    enemies.clear();
    for (int i = 0; i < kEnemies; ++i) {
        enemies.emplace_back();
        cEnemy& enemy = enemies.back();
        enemy.m_bEnemy = 1;
        enemy.m_nClass = 1 + i % 2;
        GiveSkills(&enemy);
        cBattleAI attack, magic;
        attack.Init();
        attack.m_nAction = 0;
        magic.Init();
        magic.m_nAction = 1;
        magic.m_nSkill = SKILL_MAGIC;
        enemy.m_BattleAI = {attack, magic};
        enemy.m_MoveAI = everyKind ? EveryKind() : OneKind(i);
        int x, y;
        freeCell(&x, &y);
        enemy.Placed() = 1;
        map.SetUnitCell(&enemy, x, y);
        map.m_EnemyUnits.push_back(&enemy);
    }
}

// One decision as the enemy's action makes it: its grids from its cell,
// then the choice.
void Decide(cMapScene& map, cChara* enemy)
{
    const int x = enemy->m_nX, y = enemy->m_nY;
    map.CalcRegion(enemy, x, y);
    map.CalcMoveRange(enemy, x, y);
    map.CalcAttackRange(enemy, x, y);
    map.CalcReach(enemy, x, y, 1);
    map.DecideEnemyMove(enemy);
}

void DecisionsIn(cMapScene& map, LIST_CLASS<cEnemy>& enemies, int battleMode, bool everyKind)
{
    g_System.m_nBattleMode = battleMode;
    MakeStage(map, enemies, everyKind);
    std::vector<double> times;
    double byKind[11] = {};
    double worstByKind[11] = {};
    int i = 0;
    for (cChara* enemy : map.m_EnemyUnits) {
        const double start = CpuMilliseconds();
        Decide(map, enemy);
        const double spent = CpuMilliseconds() - start;
        times.push_back(spent);
        byKind[i % 11] += spent;
        worstByKind[i % 11] = std::max(worstByKind[i % 11], spent);
        ++i;
    }
    double total = 0;
    for (double t : times) total += t;
    std::sort(times.begin(), times.end());
    std::printf("  %s battle, %s: %zu decisions, mean %.2f ms, median %.2f ms, worst %.2f ms of CPU a decision\n",
                battleMode == BATTLEMODE_AUTO ? "automatic" : "manual",
                everyKind ? "every kind in each list" : "one kind each", times.size(), total / times.size(),
                times[times.size() / 2], times.back());
    if (everyKind) return;
    std::printf("    by target kind, mean / worst ms:");
    for (int k = 0; k < 11; ++k) {
        const int count = (kEnemies - k + 10) / 11;
        std::printf(" %d: %.2f/%.2f", k, byKind[k] / count, worstByKind[k]);
    }
    std::printf("\n");
}

}  // namespace

int main()
{
    SetUpTables();
    cMapScene* map = new cMapScene;
    LIST_CLASS<cEnemy> enemies;
    std::printf("enemy decisions on a %d x %d stage, %d party units and %d enemies, every target kind:\n", kSize,
                kSize, kParty, kEnemies);
    for (bool everyKind : {false, true})
        for (int mode : {BATTLEMODE_MANUAL, BATTLEMODE_AUTO}) {
            DecisionsIn(*map, enemies, mode, everyKind);
            std::fflush(stdout);
        }
    delete map;
    return 0;
}
