// The enemies' move-AI decisions on the largest stage, 64 x 64 cells with
// lands of costs 1 to 3 and impassable ones, 50 party units and 50 enemies
// spread over it. Every enemy's list goes through all target kinds, the
// estimates of kinds 1-3 first, with battle entries that find their target
// out of reach, so that a decision tries every kind before the last entry
// applies. Prints the CPU milliseconds of one decision (the grids of the
// enemy's action and DecideEnemyMove), mean and worst, in the manual and
// the automatic battle.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <random>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

#include "game/GameGlobals.h"
#include "game/Party.h"
#include "game/scenes/BattleChara.h"
#include "game/scenes/MapScene.h"
#include "model/Class.h"
#include "model/Globals.h"
#include "model/Land.h"
#include "model/Skill.h"
#include "model/Stage.h"

namespace {

enum { LAND_PLAIN, LAND_WALL, LAND_HILL, LAND_FOREST };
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
    g_LandList.clear();
    g_LandList.Resize(4);
    g_LandList[LAND_WALL].m_bNoMove = 1;
    g_LandList[LAND_HILL].m_nMoveCost = 2;
    g_LandList[LAND_FOREST].m_nMoveCost = 3;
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

// Every kind and area, the battle entries failing for want of a target in
// reach: the last entry, the nearest fellow, applies.
VECTOR_CLASS<cMoveAI> EveryKind()
{
    return {Entry(1, 1, 0), Entry(2, 1, 0), Entry(3, 1, 0), Entry(0, 1, 0), Entry(4, 1, 0), Entry(5, 1, 0),
            Entry(6, 1, 0), Entry(8, 2, 1), Entry(9, 2, 2), Entry(10, 1, 0), Entry(7, 0, 0)};
}

void MakeStage(cMapScene& map, LIST_CLASS<cEnemy>& enemies)
{
    std::mt19937 rng(11);
    g_Stage.Init();
    g_Stage.Resize(kSize, kSize);
    g_Stage.m_GroupPos.Resize(2);
    g_Stage.m_GroupPos[1].m_Cells = VECTOR_CLASS<cPoint>{{60, 60}, {61, 60}, {60, 61}, {62, 62}};
    map.PrepareBoard();
    const int lands[] = {LAND_PLAIN, LAND_PLAIN, LAND_PLAIN, LAND_PLAIN, LAND_PLAIN, LAND_PLAIN,
                         LAND_HILL,  LAND_HILL,  LAND_FOREST, LAND_WALL};
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) g_Stage.m_MapChip.At(GetMapIndex(x, y)) = lands[rng() % 10];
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
        enemy.m_MoveAI = EveryKind();
        enemy.m_MoveAI[9].m_pDest = &g_Stage.m_GroupPos[1];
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

void DecisionsIn(cMapScene& map, LIST_CLASS<cEnemy>& enemies, int battleMode, const char* name)
{
    g_System.m_nBattleMode = battleMode;
    MakeStage(map, enemies);
    std::vector<double> times;
    for (int round = 0; round < 3; ++round)
        for (cChara* enemy : map.m_EnemyUnits) {
            const double start = CpuMilliseconds();
            Decide(map, enemy);
            times.push_back(CpuMilliseconds() - start);
        }
    double total = 0;
    for (double t : times) total += t;
    std::sort(times.begin(), times.end());
    std::printf("  %-9s %zu decisions: mean %.3f ms, median %.3f ms, worst %.3f ms of CPU a decision\n", name,
                times.size(), total / times.size(), times[times.size() / 2], times.back());
}

}  // namespace

int main()
{
    SetUpTables();
    cMapScene* map = new cMapScene;
    LIST_CLASS<cEnemy> enemies;
    std::printf("enemy decisions on a %d x %d stage, %d party units and %d enemies, every target kind:\n", kSize,
                kSize, kParty, kEnemies);
    DecisionsIn(*map, enemies, BATTLEMODE_MANUAL, "manual");
    DecisionsIn(*map, enemies, BATTLEMODE_AUTO, "automatic");
    delete map;
    return 0;
}
