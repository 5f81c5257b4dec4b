// The enemy turn: every enemy unit acts once, one after the other, in short
// timed steps the player can follow; what it does comes from its move-AI
// list, and its choice among the party units from their path costs, their
// HP or an estimate of the battle it would fight.
#include <algorithm>
#include <cstdlib>

#include "game/scenes/battle/BattleAction.h"
#include "game/scenes/battle/BattleScene.h"
#include "game/scenes/map/MapPhases.h"
#include "game/scenes/shared/ValueOps.h"
#include "game/Party.h"
#include "model/Clamp.h"
#include "model/Class.h"
#include "model/Globals.h"
#include "model/Skill.h"
#include "model/Stage.h"

// Start time of the current enemy step in MapClockNow milliseconds. StartWait writes it and
// GetWaitTime reads it.
unsigned g_MapWait = 0;

namespace {

// Each step of an enemy's action stays on the screen at least this long.
const int kStepMs = 120;
// Starting best for party-unit scores; a candidate is only chosen with a score above it.
const int kNoScore = -100000;
// DecideEnemyMove skips entries whose target kind is below 0 or above this value.
const int kLastTargetKind = 10;

// Kinds 0 to 6 choose among party units, 7 to 9 among the enemy side, and 10 chooses a destination
// cell. TARGET_LAST_FRIEND_KIND shares 6 with TARGET_RANDOM as the upper bound of the first range.
enum TARGET_KIND {
    TARGET_NEAREST = 0,
    TARGET_EFFECTIVE_PHYSICAL = 1,
    TARGET_EFFECTIVE_MAGIC = 2,
    TARGET_EFFECTIVE_BOTH = 3,
    TARGET_LOWEST_HP = 4,
    TARGET_LEADER = 5,
    TARGET_RANDOM = 6,
    TARGET_LAST_FRIEND_KIND = 6,
    TARGET_LAST_OWN_SIDE_KIND = 9,
};
// AREA_MAP adds no limit beyond the region grid.
enum AREA { AREA_MAP = 0, AREA_ATTACK = 1, AREA_REACH = 2 };

// The land under a unit is its map chip index at the unit's cell.
int LandUnder(const cChara* unit) { return g_Stage.m_MapChip.At(GetMapIndex(unit->m_nX, unit->m_nY)); }

// A status condition reads HP or SP, or its share of the maximum in percent
// (none of a maximum of 0).
int StatusValue(const cChara* unit, const cMoveAI& entry)
{
    // Parameter 1 selects SP, and any other value selects HP. In percent, 30 of 120 gives
    // 30*100/120 = 25. The product is formed in long long before saturating.
    const cParam& param = unit->m_Param[entry.m_nCondStatusParam == 1 ? PARAM_SP : PARAM_HP];
    if (!entry.m_bCondStatusPercent) return param.m_nNow;
    if (param.m_nValue == 0) return 0;
    return SaturateInt((long long)param.m_nNow * 100 / param.m_nValue);
}

// Hit or critical rate as a chance, at most certain.
double Chance(int rate) { return std::min(rate / 100.0, 1.0); }

// What one action of a battle is expected to do.
struct ESTIMATE {
    // When no action is built, the estimate keeps these zero defaults.
    double dHit = 0;
    double dCritical = 0;
    int nDamage = 0;
};

}  // namespace

// Declared here and defined in each platform's file.
unsigned MapClockNow();  // the _w32 and _posix files

// The subtraction is unsigned, so a clock that wraps between the two readings still gives a small
// difference: start 0xFFFFFFF0 and now 0x10 give 32.
int ClockDistance(unsigned now, unsigned start) { return (int)(now - start); }

void cMapScene::StartWait() { g_MapWait = MapClockNow(); }

int cMapScene::GetWaitTime() const { return ClockDistance(MapClockNow(), g_MapWait); }

// ---- phases 29 and 30 ----

void cMapScene::NextEnemyPhase()
{
    // Takes the first enemy in list order that CanUnitAct, puts the cursor on it and enters its
    // action phase at sub-state 0. The turn ends only when no enemy can act.
    for (cChara* unit : m_EnemyUnits) {
        if (!CanUnitAct(unit)) continue;
        m_lpActive = unit;
        m_lpActingEnemy = unit;
        SetMapCursor(g_Cursor.m_lpTop, unit->m_nX, unit->m_nY);
        m_nState = MAPPHASE_ENEMY_ACTION;
        m_nSubState = 0;
        return;
    }
    FinishEnemyTurn();
}

void cMapScene::EnemyActionPhase()
{
    cChara* enemy = m_lpActingEnemy;
    // Sub-state 0 runs once per unit and falls into sub-state 1 in the same call. It picks the
    // attack skill before the ranges, then builds region, move range, attack range and reach from
    // the cursor cell, in that order.
    if (m_nSubState == 0) {
        m_lpTarget = nullptr;
        CURSOR_MEMORY* cursor = g_Cursor.m_lpTop;
        CursorToViewCentre(cursor);
        if (IsAutoBattle()) enemy->SelectAttackSkill();
        CalcRegion(enemy, cursor->nX, cursor->nY);
        CalcMoveRange(enemy, cursor->nX, cursor->nY);
        CalcAttackRange(enemy, cursor->nX, cursor->nY);
        CalcReach(enemy, cursor->nX, cursor->nY, 1);
        StartWait();
        m_nSubState = 1;
    }
    // Each step first redraws its view until kStepMs have passed since the last StartWait.
    const bool waiting = GetWaitTime() < kStepMs;
    switch (m_nSubState) {
    case 1:
        if (waiting) return DrawEnemyStepScreen(ENEMYVIEW_RANGES);
        // The unit moves straight to the destination the move AI left on it, and the cursor
        // follows.
        m_lpTarget = DecideEnemyMove(enemy);
        MoveUnit(enemy, enemy->DestX(), enemy->DestY(), &m_MoveGrid);
        SetMapCursor(g_Cursor.m_lpTop, enemy->m_nX, enemy->m_nY);
        break;
    case 2:
        if (waiting) return DrawEnemyStepScreen(ENEMYVIEW_MAP);
        if (m_lpTarget) {
            SetMapCursor(g_Cursor.m_lpTop, m_lpTarget->m_nX, m_lpTarget->m_nY);
            // The reach around the target is rebuilt with the last argument 1 for a battle and 0
            // for a heal.
            if (m_nEnemyActKind == ENEMYACT_BATTLE) CalcReach(m_lpTarget, m_lpTarget->m_nX, m_lpTarget->m_nY, 1);
            if (m_nEnemyActKind == ENEMYACT_HEAL) CalcReach(m_lpTarget, m_lpTarget->m_nX, m_lpTarget->m_nY, 0);
        }
        break;
    case 3:
        // The reach view is shown only when there is a target.
        if (waiting) return DrawEnemyStepScreen(m_lpTarget ? ENEMYVIEW_REACH : ENEMYVIEW_MAP);
        break;
    default:
        if (waiting) return DrawEnemyStepScreen(ENEMYVIEW_MAP);
        // A nonzero ExecuteEnemyAction leads into the battle phases. Otherwise, if EndUnitAction
        // returns nonzero, nothing more is done here; if it returns zero, the turn phase picks the
        // next enemy.
        if (ExecuteEnemyAction(enemy, m_lpTarget)) {
            m_nState = MAPPHASE_BATTLE_START;
            m_nSubState = 0;
            return;
        }
        if (EndUnitAction(enemy)) return;
        g_Cursor.ClearKeepPos();
        m_nState = MAPPHASE_ENEMY_TURN;
        m_nSubState = 0;
        return;
    }
    // Only sub-states 1 to 3 reach here. The timer restarts so each step gets its own kStepMs.
    StartWait();
    ++m_nSubState;
}

// ---- the move AI ----

namespace {

// This is also the order in which AreConditionsMet tests the conditions.
enum { COND_ZONE, COND_MOVED, COND_STATUS, COND_VARIABLE, COND_COUNT };

// A living party unit stands on a cell the unit's group could attack.
bool IsPartyInGroupZone(const cMapScene& scene, const cChara* unit)
{
    // Only group numbers from 1 to Count-1 have a zone; a unit without a group never counts.
    if (!unit->m_bHasGroup || unit->m_nGroupNo <= 0 || unit->m_nGroupNo >= scene.m_GroupZones.Count()) return false;
    const VECTOR_CLASS<int>& zone = scene.m_GroupZones[(size_t)unit->m_nGroupNo];
    for (size_t i = 0; i < zone.size() && i < scene.m_UnitGrid.size(); ++i) {
        const cChara* there = scene.m_UnitGrid[i];
        // Only living units with m_bEnemy 0 count. The scan covers the shorter of the zone and the
        // unit grid.
        if (zone[i] != 0 && there && there->m_bEnemy == 0 && there->IsAliveOnMap()) return true;
    }
    return false;
}

bool IsConditionSet(const cMoveAI& entry, int condition)
{
    // The flag order must match the COND enum.
    const int flags[COND_COUNT] = {entry.m_bCondGroupRange, entry.m_bCondMoved, entry.m_bCondStatus, entry.m_bCondVar};
    return flags[condition] != 0;
}

bool IsConditionTrue(const cMapScene& scene, cChara* unit, const cMoveAI& entry, int condition)
{
    switch (condition) {
    case COND_ZONE:
        return IsPartyInGroupZone(scene, unit);
    case COND_MOVED:
        // DecideEnemyMove sets this at the end of every decision, including waits.
        return unit->EnemyTurnTaken() != 0;
    case COND_STATUS:
        return CompareValue(StatusValue(unit, entry), entry.m_nCondStatusValue, entry.m_nCondStatusCmp) != 0;
    // COND_VARIABLE compares common variable m_nCondVar with the entry's value, using the entry's
    // comparison kind.
    default:
        return CompareValue(g_Party.m_CommonVal.At(entry.m_nCondVar), entry.m_nCondVarValue, entry.m_nCondVarCmp) != 0;
    }
}

// The conditions in their order: with judgement "all" the first false one
// rejects the entry, with "any" the first true one takes it.
bool AreConditionsMet(const cMapScene& scene, cChara* unit, const cMoveAI& entry)
{
    // Only a type of 1 means "any"; any other value means "all". When no condition is set, "all"
    // passes and "any" fails.
    const bool any = entry.m_nCondType == 1;
    for (int c = 0; c < COND_COUNT; ++c) {
        if (!IsConditionSet(entry, c)) continue;
        const bool value = IsConditionTrue(scene, unit, entry, c);
        if (value == any) return any;
    }
    return !any;
}

}  // namespace

cChara* cMapScene::DecideEnemyMove(cChara* unit)
{
    // A destination no chooser sets leaves the unit where it stands.
    unit->DestX() = unit->m_nX;
    unit->DestY() = unit->m_nY;
    cChara* target = nullptr;
    bool taken = false;
    // Only units that are cEnemy have a move-AI list; any other unit skips the loop and waits.
    cEnemy* enemy = dynamic_cast<cEnemy*>(unit);
    for (int i = 0; enemy && !taken && i < enemy->m_MoveAI.Count(); ++i) {
        cMoveAI& entry = enemy->m_MoveAI[(size_t)i];
        // Entries without conditions skip the test, and so do latched entries whose conditions
        // have held once.
        const bool atOnce = !entry.m_bCond || (entry.m_bCondLatch && entry.m_bCondHeld);
        if (!atOnce && !AreConditionsMet(*this, unit, entry)) continue;
        // The latch is set as soon as the conditions pass, even if the entry is rejected below.
        entry.m_bCondHeld = 1;
        if (entry.m_nAction == ENEMYACT_HEAL) {
            const int row = unit->FindSlotOfSkill(entry.m_nSkillGroup, entry.m_nSkill);
            // The slot is looked up at the row FindSlotOfSkill returns; it must hold this very
            // skill and pass IsHealSkillUsable.
            cAcqSkill& slot = unit->m_Slots.At(entry.m_nSkillGroup).At(row);
            // Without the skill in a slot there is nothing of it to heal with.
            if (slot.m_nSkill != entry.m_nSkill || !IsHealSkillUsable(unit, &slot)) continue;
        }
        if (entry.m_nTarget < 0 || entry.m_nTarget > kLastTargetKind) continue;
        cChara* chosen = nullptr;
        if (entry.m_nTarget <= TARGET_LAST_FRIEND_KIND)
            taken = ChooseFriendTarget(unit, &entry, &chosen);
        else if (entry.m_nTarget <= TARGET_LAST_OWN_SIDE_KIND)
            taken = ChooseOwnSideTarget(unit, &entry, &chosen) != 0;
        else
            taken = ChooseDestinationCell(unit, &entry, &chosen) != 0;
        if (!taken) continue;
        // The first entry taken ends the loop. Its target may be null, as for a wait.
        m_nEnemyActKind = entry.m_nAction;
        target = chosen;
    }
    // The destination is reset because ChooseFriendTarget can call ChooseDestination and then
    // still return false.
    if (!taken) {
        m_nEnemyActKind = ENEMYACT_WAIT;
        unit->DestX() = unit->m_nX;
        unit->DestY() = unit->m_nY;
    }
    unit->EnemyTurnTaken() = 1;
    return target;
}

namespace {

// The battle estimate of the acting unit against a party unit: what its
// actions are expected to take off the candidate's HP, less that HP; false
// when the automatic battle gives it no action at all.
bool EstimateBattle(cMapScene& scene, cChara* unit, cChara* candidate, int kind, int* score)
{
    cBattleChara first, second;
    // The candidate becomes side 0 and the acting unit side 1, and both stand on the candidate's
    // land.
    first.SetFromFriend(candidate);
    second.SetFromFriend(unit);
    first.m_nSide = 0;
    second.m_nSide = 1;
    const int land = LandUnder(candidate);
    first.ApplyLand(land, 0);
    second.ApplyLand(land, 0);
    ESTIMATE e;
    cBattleAction record;
    if (IsAutoBattle()) {
        // In automatic battle only the equipped action is estimated. With none, this candidate is
        // skipped.
        if (!scene.BuildEquippedAction(&record, &second, &first, land)) return false;
        e.dHit = Chance(record.m_nHit);
        e.dCritical = Chance(record.m_nCritical);
        e.nDamage = record.m_nValue;
    } else {
        // Rows are indexed by kind-1. Physical tries kind 1 then 2, magic tries 2 then 1, and
        // "both" tries only 3.
        const int passes[3][2] = {{1, 2}, {2, 1}, {3, 0}};
        const int* kinds = passes[kind - TARGET_EFFECTIVE_PHYSICAL];
        const cEnemy* enemy = dynamic_cast<const cEnemy*>(unit);
        bool done = false;
        // A pass averages over the battle-AI entries that build an action of its kind, leaving out
        // those flagged m_bIgnoreForMoveAI. Hits of 80 and 100 average to 0.9. The first pass that
        // counts any entry is used.
        for (int pass = 0; pass < 2 && kinds[pass] != 0 && !done && enemy; ++pass) {
            double hit = 0, critical = 0;
            long long damage = 0;
            int count = 0;
            for (const cBattleAI& ai : enemy->m_BattleAI) {
                if (ai.m_bIgnoreForMoveAI || !scene.BuildSlotAction(&record, &second, &first, land, &ai, kinds[pass]))
                    continue;
                hit += Chance(record.m_nHit);
                critical += Chance(record.m_nCritical);
                damage += record.m_nValue;
                ++count;
            }
            if (count == 0) continue;
            e.dHit = hit / count;
            e.dCritical = critical / count;
            e.nDamage = (int)(damage / count);
            done = true;
        }
        cBattleAI plain;
        plain.Init();
        // When no pass counted anything, a default entry accepting physical or magic is tried.
        if (!done && scene.BuildSlotAction(&record, &second, &first, land, &plain, TARGET_EFFECTIVE_BOTH)) {
            e.dHit = Chance(record.m_nHit);
            e.dCritical = Chance(record.m_nCritical);
            e.nDamage = record.m_nValue;
        }
    }
    int total = 0;
    BuildActionTimes(&second, &first, 0, &total, land, 0, 1);
    // The number of actions is the count BuildActionTimes leaves in the unit's action times.
    const int actions = second.m_ActTimes.Count();
    const int hp = candidate->m_Param[PARAM_HP].m_nNow;
    // Damage 20, hit 0.9, critical 0.1 and 2 actions against 30 HP give 20*0.9*1.1*2-30 = 9.6
    // before TruncToInt. Negative damage skips the weighting.
    if (e.nDamage < 0)
        *score = SaturateInt((long long)e.nDamage - hp);
    else
        *score = TruncToInt((double)e.nDamage * e.dHit * (e.dCritical + 1) * actions - hp);
    return true;
}

}  // namespace

bool cMapScene::ChooseFriendTarget(cChara* unit, cMoveAI* entry, cChara** outTarget)
{
    // Every candidate is weighed by its way toward the mover's cell.
    WAY_COST_MEMO wayCosts;
    *outTarget = nullptr;
    const int kind = entry->m_nTarget;
    // The comparison is strict, so the earlier candidate wins a tie.
    int best = kNoScore;
    cChara* target = nullptr;
    for (cChara* candidate : m_FriendUnits) {
        if (!IsUnitAlive(candidate) || !IsUnitCellMarked(candidate, m_RegionGrid)) continue;
        if (entry->m_nRange == AREA_ATTACK && !IsUnitCellMarked(candidate, m_AttackGrid)) continue;
        if (entry->m_nRange == AREA_REACH && !IsUnitCellMarked(candidate, m_ReachGrid)) continue;
        // In automatic battle, a battle entry passes over every candidate when the unit can make
        // neither a physical nor a magic attack.
        if (entry->m_nAction == ENEMYACT_BATTLE && IsAutoBattle() && !unit->CanPhysicalAttack() &&
            !unit->CanMagicAttack())
            continue;
        int score = 0;
        switch (kind) {
        case TARGET_NEAREST: {
            int x, y;
            const int cost = GetPathCost(unit, unit->m_nX, unit->m_nY, candidate->m_nX, candidate->m_nY, &x, &y);
            if (cost == -1) continue;
            // Nearer scores higher: a cost of 5 scores 999994, and unreachable candidates (-1) are
            // skipped.
            score = 999999 - cost;
            break;
        }
        case TARGET_EFFECTIVE_PHYSICAL:
        case TARGET_EFFECTIVE_MAGIC:
        case TARGET_EFFECTIVE_BOTH:
            if (!EstimateBattle(*this, unit, candidate, kind, &score)) continue;
            break;
        case TARGET_LOWEST_HP:
            score = -candidate->m_Param[PARAM_HP].m_nNow;
            break;
        case TARGET_LEADER:
            // The leader is taken directly and bypasses the scoring, but only while the system's
            // leader flag is on.
            if (g_System.m_bLeader && candidate == m_lpLeader) target = candidate;
            continue;
        case TARGET_RANDOM:
            // The random score is drawn from 0 to 10000.
            score = std::rand() % 10001;
            break;
        default:
            continue;
        }
        if (score > best) {
            best = score;
            target = candidate;
        }
    }
    // The destination is set toward the target before the action is checked.
    if (!target || !CanReach(unit, unit->m_nX, unit->m_nY, target->m_nX, target->m_nY)) return false;
    ChooseDestination(unit, unit->m_nX, unit->m_nY, target->m_nX, target->m_nY);
    if (entry->m_nAction == ENEMYACT_WAIT) return true;
    // A heal or any other action returns false with the destination already set. A battle needs
    // the target on the attack grid, or on the reach grid for AREA_REACH.
    if (entry->m_nAction != ENEMYACT_BATTLE) return false;
    if (!IsUnitCellMarked(target, entry->m_nRange == AREA_REACH ? m_ReachGrid : m_AttackGrid)) return false;
    *outTarget = target;
    return true;
}

// ---- the action records of the estimate ----

bool BuildMapAction(cBattleAction* record, cBattleChara* attacker, cBattleChara* defender, int land,
                    const cBattleAI* aiEntry, int kind)
{
    const int sp = attacker->m_Param[PARAM_SP].m_nNow;
    const bool automatic = IsAutoBattle();
    // The skill comes from one of three places: the equipped entry in automatic battle, the
    // class's attack for AI action 0, or else the AI entry's own skill.
    int group = 0;
    int skill = 0;
    if (automatic) {
        const cAcqSkill* equipped = attacker->GetEquippedEntry();
        if (!equipped || !equipped->CanUse(sp)) return false;
        group = attacker->GetEquippedSlotGroup();
        skill = equipped->m_nSkill;
    } else if (!aiEntry) {
        return false;
    } else if (aiEntry->m_nAction == 0) {
        const cClass& cls = g_ClassList.At(attacker->m_nClass);
        group = cls.m_nAttackGroup;
        skill = cls.m_nAttackSkill;
    } else {
        group = aiEntry->m_nSkillGroup;
        skill = aiEntry->m_nSkill;
    }
    cAcqSkill* entry = nullptr;
    // A skill of 0 or a group out of range leaves entry null and fails. Otherwise the first slot
    // in the group holding the skill is used.
    if (skill != 0 && group >= 0 && group < attacker->m_Slots.Count())
        for (cAcqSkill& slot : attacker->m_Slots[(size_t)group])
            if (!entry && slot.m_nSkill == skill) entry = &slot;
    if (!entry) return false;
    if (!automatic) {
        // The class attack skips the SP check here. Kind 1 needs a physical attack, kind 2 a magic
        // one, and any other kind accepts either.
        if (aiEntry->m_nAction != 0 && !entry->CanUse(sp)) return false;
        const int effect = BattleSkill(group, skill).m_nKind;
        const bool physical = effect == SKILLKIND_PHYSICAL_ATTACK;
        const bool magic = effect == SKILLKIND_MAGIC_ATTACK;
        if (kind == 1 ? !physical : kind == 2 ? !magic : !physical && !magic) return false;
    }
    record->Set(defender, attacker, attacker, defender, land, CMDKIND_SKILL, 0, group, skill, entry);
    return true;
}

bool cMapScene::BuildSlotAction(cBattleAction* record, cBattleChara* attacker, cBattleChara* defender, int land,
                                const cBattleAI* aiEntry, int kind)
{
    return BuildMapAction(record, attacker, defender, land, aiEntry, kind);
}

bool cMapScene::BuildEquippedAction(cBattleAction* record, cBattleChara* attacker, cBattleChara* defender, int land)
{
    // This passes no AI entry, so outside automatic battle it always fails.
    return BuildMapAction(record, attacker, defender, land, nullptr, 0);
}
