// The move AI's choices that do not aim at the party: a fellow of the enemy
// side to go to or heal, the enemy itself, or the nearest cell of a
// destination group; and the zone of an enemy group, the cells its living
// units could attack, which a move-AI condition reads.
#include "game/scenes/battle/BattleChara.h"
#include "game/scenes/map/MapPhases.h"
#include "model/GroupPos.h"
#include "model/Stage.h"

namespace {

enum { TARGET_NEAREST_FELLOW = 7, TARGET_WEAKEST_FELLOW = 8, TARGET_SELF = 9 };
enum { AREA_ATTACK = 1, AREA_REACH = 2 };
const int kNoChoice = -10000;

// The destination group of an entry: its link into the stage, or, for an
// entry copied without it, the group it names.
const cGroupPos* DestinationGroup(const cMoveAI& ai)
{
    if (ai.m_pDest) return ai.m_pDest;
    if (ai.m_nDest < 0 || ai.m_nDest >= g_Stage.m_GroupPos.Count()) return nullptr;
    return &g_Stage.m_GroupPos[(size_t)ai.m_nDest];
}

}  // namespace

void cMapScene::BuildGroupZone(int group)
{
    if (group <= 0 || group >= m_GroupZones.Count()) return;
    VECTOR_CLASS<int>& zone = m_GroupZones[(size_t)group];
    zone.assign(m_UnitGrid.size(), 0);
    for (cChara* unit : m_EnemyUnits) {
        if (!unit->m_bHasGroup || unit->m_nGroupNo != group || !unit->IsAliveOnMap()) continue;
        CalcMoveRange(unit, unit->m_nX, unit->m_nY);
        CalcAttackRange(unit, unit->m_nX, unit->m_nY);
        for (size_t i = 0; i < zone.size() && i < m_AttackGrid.size(); ++i)
            if (m_AttackGrid[i]) zone[i] = 1;
    }
}

int cMapScene::ChooseOwnSideTarget(cChara* mover, cMoveAI* ai, cChara** target)
{
    // Every candidate is weighed by its way toward the mover's cell.
    WAY_COST_MEMO wayCosts;
    long long best = kNoChoice;
    cChara* chosen = nullptr;
    int goalX = -1;
    int goalY = -1;
    for (cChara* unit : m_EnemyUnits) {
        if (!unit->IsAliveOnMap()) continue;
        if (ai->m_nRange == AREA_ATTACK && !IsUnitCellMarked(unit, m_AttackGrid)) continue;
        if (ai->m_nRange == AREA_REACH && !IsUnitCellMarked(unit, m_ReachGrid)) continue;
        if (!IsUnitCellMarked(unit, m_RegionGrid)) continue;
        if (ai->m_nTarget == TARGET_NEAREST_FELLOW && unit != mover) {
            int x, y;
            const int cost = GetPathCost(mover, mover->m_nX, mover->m_nY, unit->m_nX, unit->m_nY, &x, &y);
            if (cost != -1 && 999999 - cost > best) {
                best = 999999 - cost;
                chosen = unit;
                goalX = x;
                goalY = y;
            }
        } else if (ai->m_nTarget == TARGET_WEAKEST_FELLOW) {
            const cParam& hp = unit->m_Param[PARAM_HP];
            const long long lost = (long long)hp.m_nValue - hp.m_nNow;
            if (lost > 0 && lost > best) {
                best = lost;
                chosen = unit;
            }
        } else if (ai->m_nTarget == TARGET_SELF && unit == mover) {
            chosen = unit;
        }
    }
    if (!chosen) return 0;
    if (ai->m_nTarget != TARGET_NEAREST_FELLOW)
        GetPathCost(mover, mover->m_nX, mover->m_nY, chosen->m_nX, chosen->m_nY, &goalX, &goalY);
    if (goalX == -1 && goalY == -1) {
        goalX = chosen->m_nX;
        goalY = chosen->m_nY;
    }
    if (!CanReach(mover, mover->m_nX, mover->m_nY, goalX, goalY)) return 0;
    ChooseDestination(mover, mover->m_nX, mover->m_nY, goalX, goalY);
    if (ai->m_nAction == ENEMYACT_WAIT) return 1;
    *target = nullptr;
    if (ai->m_nAction != ENEMYACT_HEAL) return 0;
    if (!IsUnitCellMarked(chosen, ai->m_nRange == AREA_REACH ? m_ReachGrid : m_AttackGrid)) return 0;
    cAcqSkill heal;
    heal.m_nGroup = ai->m_nSkillGroup;
    heal.m_nSkill = ai->m_nSkill;
    if (!CanSlotSkillTarget(chosen, mover, &heal)) return 0;
    *target = chosen;
    m_nSkillGroup = ai->m_nSkillGroup;
    m_nSkillRow = mover->FindSlotOfSkill(ai->m_nSkillGroup, ai->m_nSkill);
    return 1;
}

int cMapScene::ChooseDestinationCell(cChara* mover, cMoveAI* ai, cChara**)
{
    // Every candidate is weighed by its way toward the mover's cell.
    WAY_COST_MEMO wayCosts;
    const cGroupPos* group = DestinationGroup(*ai);
    if (!group || group->m_Cells.empty()) return 0;
    int best = kNoChoice;
    const cPoint* chosen = nullptr;
    int goalX = -1;
    int goalY = -1;
    for (const cPoint& p : group->m_Cells) {
        const int i = GetMapIndex(p.x, p.y);
        if (ai->m_nRange == AREA_ATTACK && !m_MoveGrid.At(i)) continue;
        if (ai->m_nRange == AREA_REACH && !m_ReachGrid.At(i)) continue;
        if (!m_RegionGrid.At(i)) continue;
        int x, y;
        const int cost = GetPathCost(mover, mover->m_nX, mover->m_nY, p.x, p.y, &x, &y);
        if (cost == -1 || 999999 - cost <= best) continue;
        best = 999999 - cost;
        chosen = &p;
        goalX = x;
        goalY = y;
    }
    if (!chosen) return 0;
    if (goalX == -1 && goalY == -1) {
        goalX = chosen->x;
        goalY = chosen->y;
    }
    if (!CanReach(mover, mover->m_nX, mover->m_nY, goalX, goalY)) return 0;
    ChooseDestination(mover, mover->m_nX, mover->m_nY, goalX, goalY);
    return ai->m_nAction == ENEMYACT_WAIT ? 1 : 0;
}
