// When stage events run, and what their end requests make of the stage:
// the trigger runs, the ends of a turn and of an action, the hand-off to
// the battle and the reward of a clear.
#include "game/Party.h"
#include "game/SceneManager.h"
#include "game/scenes/map/MapEvents.h"
#include "game/scenes/map/MapScene.h"
#include "game/scenes/shared/ArenaBattle.h"
#include "model/Chara.h"
#include "model/Clamp.h"
#include "model/Event.h"
#include "model/Globals.h"
#include "model/PartyVariables.h"
#include "model/Stage.h"

namespace {

// Runs of one trigger after which its events count as running forever.
const int kMaxTriggerRuns = 100000;

// True for the two trigger kinds whose events ride on a single unit, so HasCarrier asks only that
// unit whether it carries an event.
bool IsHolderTrigger(int kind) { return kind == TRIGGER_HOLDER_ACTION_END || kind == TRIGGER_HOLDER_SPECIAL; }

// A kind counts as a battle holder trigger when its value lies between TRIGGER_HOLDER_BATTLE_START
// and TRIGGER_HOLDER_BATTLE_LOST inclusive, so any kind numbered inside that range is taken as
// one.
bool IsHolderBattleTrigger(int kind) { return kind >= TRIGGER_HOLDER_BATTLE_START && kind <= TRIGGER_HOLDER_BATTLE_LOST; }

// Whether a trigger of the kind has an event that could run for the unit.
bool HasCarrier(cChara* unit, int kind)
{
    // A null unit or one without a carried event gives false, and RunTrigger then returns 0
    // without running anything.
    if (IsHolderTrigger(kind)) return unit && unit->m_lpCarriedEvent;
    if (IsHolderBattleTrigger(kind)) {
        // Both combatants of the arena battle must exist, and at least one of them must carry an
        // event.
        const cChara* party = g_ArenaBattle.m_lpAFriend;
        const cChara* enemy = g_ArenaBattle.m_lpBEnemy;
        return party && enemy && (party->m_lpCarriedEvent || enemy->m_lpCarriedEvent);
    }
    // Every other kind may always run, whatever the unit.
    return true;
}

// A null unit yields an empty name, so the battle text values are still overwritten.
const char* NameOf(const cChara* unit) { return unit ? unit->m_strName.c_str() : ""; }

}  // namespace

// Runs every event of the stage for the trigger until a pass runs none, checking the end request
// after each pass. A nonzero result is an end request that has already moved the scene to another
// phase, so callers stop their own phase change on it.
int cMapScene::RunTrigger(cChara* unit, int kind)
{
    // Stored before the carrier check, so the kind is recorded even when nothing runs.
    m_nTriggerKind = kind;
    if (!HasCarrier(unit, kind)) return 0;
    // The clear trigger starts with no request, so an END_CLEAR left over from the trigger that
    // entered the clear phase does not end this run after its first pass.
    if (kind == TRIGGER_STAGE_CLEAR) m_nEndRequest = END_NONE;
    // Every event's m_bDone flag is cleared before the first pass.
    for (cEvent& event : g_Stage.m_Event) event.m_bDone = 0;
    // Passes repeat while RunEvents reports true; the cap ends events that would keep running
    // forever.
    for (int run = 0; run < kMaxTriggerRuns; ++run) {
        if (!RunEvents(unit, kind)) break;
        switch (m_nEndRequest) {
        case END_CLEAR:
            // The clear phase runs this trigger itself.
            if (kind == TRIGGER_STAGE_CLEAR) return END_CLEAR;
            // Any other trigger that asks for a clear hands over to the clear phase, which then
            // runs TRIGGER_STAGE_CLEAR itself.
            m_nState = MAPPHASE_STAGE_CLEAR;
            m_nSubState = 0;
            return END_CLEAR;
        case END_GAME_OVER:
            m_nState = MAPPHASE_GAME_OVER;
            m_nSubState = 0;
            return END_GAME_OVER;
        case END_TURN_BACK:
            // A turn back leaves for the world map through the fade-out phase.
            g_SceneManager.m_nNextScene = SCENE_WORLDMAP;
            m_nState = MAPPHASE_FADEOUT;
            m_nSubState = 0;
            return END_TURN_BACK;
        default:
            break;
        }
    }
    // When the clear trigger finishes without a game over or turn back, it still reports END_CLEAR
    // so the clear goes ahead.
    if (kind == TRIGGER_STAGE_CLEAR) m_nEndRequest = END_CLEAR;
    // For other kinds, a request not handled above (or none) is passed back unchanged.
    return m_nEndRequest;
}

// Returns 1 when the page's subject condition holds. An area of 0 means the page has no subject,
// so it always passes. Otherwise SelectUnits decides, and fills units when units is non-null.
int cMapScene::CheckPageSubject(cChara* unit, cEvent* event, cEventPage* page, LIST_CLASS<cChara*>* units)
{
    if (page->m_eArea == 0) return 1;
    bool found = SelectUnits(units, unit, event, page->m_eArea, page->m_eWho, page->m_nGroupPosNum, page->m_nFriend,
                             page->m_bEnemyGroupCond, page->m_nEnemyGroup, page->m_bEnemyCharaCond,
                             page->m_nEnemyCharaId);
    // Presence 1 means "no such unit": the result is inverted, and the selected units are dropped
    // because none of them is a subject.
    if (page->m_ePresence == 1) {
        found = !found;
        if (units) units->clear();
    }
    return found ? 1 : 0;
}

// Side 0 ends the friend turn and side 1 ends the enemy turn; any other side does nothing and
// returns 0. Each side clears its own units' acted flags and passes the turn before its triggers
// run. The general turn-end trigger runs only when the side's own trigger returned 0.
int cMapScene::EndSideTurn(int side)
{
    if (side == 0) {
        for (cChara* unit : m_FriendUnits) unit->Acted() = 0;
        m_bFriendTurn = 0;
        return RunTrigger(nullptr, TRIGGER_FRIEND_TURN_END) || RunTrigger(nullptr, TRIGGER_TURN_END) ? 1 : 0;
    }
    if (side != 1) return 0;
    for (cChara* unit : m_EnemyUnits) unit->Acted() = 0;
    m_bFriendTurn = 1;
    if (RunTrigger(nullptr, TRIGGER_ENEMY_TURN_END) || RunTrigger(nullptr, TRIGGER_TURN_END)) return 1;
    // The turn advances only after a full round ends with no end request, e.g. turn 3 becomes 4
    // and TEXTVAL_TURN reads "4".
    ++m_nTurn;
    FormatString(g_Party.m_TextVal.At(TEXTVAL_TURN), "%d", m_nTurn);
    return 0;
}

// The order is: the side's own action-end trigger, then the general one, then the one carried by
// the unit. The first that returns nonzero stops the rest. A unit whose m_bEnemy is neither 0 nor
// 1 skips the side trigger.
int cMapScene::EndUnitAction(cChara* unit)
{
    unit->Acted() = 1;
    g_Party.m_TextVal.At(TEXTVAL_ACTCHARA) = unit->m_strName;
    int ended = 0;
    if (unit->m_bEnemy == 1)
        ended = RunTrigger(unit, TRIGGER_ENEMY_ACTION_END);
    else if (unit->m_bEnemy == 0)
        ended = RunTrigger(unit, TRIGGER_FRIEND_ACTION_END);
    if (ended) return 1;
    return RunTrigger(unit, TRIGGER_ACTION_END) || RunTrigger(unit, TRIGGER_HOLDER_ACTION_END) ? 1 : 0;
}

// Runs the after-battle triggers in order and returns the first end request. With the enemy
// defeated the order is BATTLE_END, HOLDER_BATTLE_END, BATTLE_WON, HOLDER_BATTLE_WON. Because the
// enemy is checked first, a battle where both sides fell counts as won.
int cMapScene::RunAfterBattleTriggers()
{
    const cChara* party = g_ArenaBattle.m_lpAFriend;
    const cChara* enemy = g_ArenaBattle.m_lpBEnemy;
    // Five slots: the two common kinds plus at most three on a loss (leader lost, lost, holder
    // lost).
    int kinds[5] = {TRIGGER_BATTLE_END, TRIGGER_HOLDER_BATTLE_END};
    int count = 2;
    if (enemy && enemy->m_bDefeated) {
        kinds[count++] = TRIGGER_BATTLE_WON;
        kinds[count++] = TRIGGER_HOLDER_BATTLE_WON;
    } else if (party && party->m_bDefeated) {
        // The leader-lost trigger runs only under the leader rule and only when the fallen party
        // combatant is the leader.
        if (g_System.m_bLeader && party->m_bLeader) kinds[count++] = TRIGGER_LEADER_LOST;
        kinds[count++] = TRIGGER_BATTLE_LOST;
        kinds[count++] = TRIGGER_HOLDER_BATTLE_LOST;
    }
    for (int i = 0; i < count; ++i)
        if (const int ended = RunTrigger(m_lpActive, kinds[i])) return ended;
    return 0;
}

// Whichever of active and target is the friend becomes the party side. A null active unit counts
// as an enemy action, so the target takes the party side. If neither battle-start trigger ends the
// scene, the battle scene follows through the fade-out.
void cMapScene::BattleStartPhase()
{
    const bool friendActs = m_lpActive && m_lpActive->m_bEnemy == 0;
    const cChara* partySide = friendActs ? m_lpActive : m_lpTarget;
    const cChara* enemySide = friendActs ? m_lpTarget : m_lpActive;
    g_Party.m_TextVal.At(TEXTVAL_BTLFRIEND) = NameOf(partySide);
    g_Party.m_TextVal.At(TEXTVAL_BTLENEMY) = NameOf(enemySide);
    if (RunTrigger(m_lpActive, TRIGGER_BATTLE_START)) return;
    if (RunTrigger(m_lpActive, TRIGGER_HOLDER_BATTLE_START)) return;
    g_SceneManager.m_nNextScene = SCENE_BATTLE;
    m_nState = MAPPHASE_FADEOUT;
    m_nSubState = 0;
}

void cMapScene::PayStageClear()
{
    // Only event allies with a class that are set to join after the stage and are not defeated are
    // offered to the roster.
    for (const cFriend& ally : g_EventAllies)
        if (ally.m_nClass != 0 && ally.m_bJoinsAfterStage && !ally.m_bDefeated)
            g_Party.AddMember(ally, 0, nullptr);  // a full roster refuses it: the ally stays behind
    g_Party.RefreshScoutList();
    // The reward is figured from the turn count and whether the stage was cleared before, then
    // added to the stage's reward variable.
    m_nReward = CalcStageReward(g_Stage.m_nReward, g_Stage.m_nRewardTurnCut, g_Stage.m_bRewardTurnPercent, m_nTurn,
                                m_nStageCleared, g_Stage.m_nRewardRepeatRate);
    AddPartyVariable(g_Stage.m_nRewardVal, m_nReward);
}

// The reward is base minus a per-turn cut for every turn after the first, and never below 0.
// Example without the percent flag: base 1000, decrease 50, turn 5 gives 1000 - 50 * 4 = 800. A
// repeat clear then pays PercentRound(800, replayRate). The percent flag takes the cut as decrease
// percent of base.
int CalcStageReward(int base, int decrease, int percentFlag, int turn, int clearedBefore, int replayRate)
{
    // In 64 bits: a large decrease times many turns must not wrap.
    const long long perTurn = percentFlag ? PercentRound(base, decrease) : decrease;
    long long reward = (long long)base - perTurn * ((long long)turn - 1);
    if (reward < 0) reward = 0;
    const int paid = SaturateInt(reward);
    return clearedBefore ? PercentRound(paid, replayRate) : paid;
}

// Counts the timer down by 2 per frame scaled by timeScale, truncated toward zero. Example: timer
// 10 at scale 0.75 gives 10 - 1.5 = 8.5, returned as 8.
int StepEndTimer(int timer, double timeScale) { return (int)(timer - 2 * timeScale); }
