// Who acts when: action values bought by battle time, and the predicted
// action times drawn as the action-order gauge.
#include <algorithm>
#include <climits>

#include "common/MesBox.h"
#include "game/scenes/battle/BattleScene.h"
#include "model/Chara.h"
#include "model/Clamp.h"
#include "model/Globals.h"
#include "model/Land.h"
#include "model/System.h"

// After the attacker has acted, the defender waits for the next time step.
int g_bAttackerActedLatch = 0;

namespace {

// One action uses up 1000 of action value, so any value above 999 holds at least one action.
const int ACTION_COST = 1000;
// The alternate order of the simple mode lays out at most this many actions
// a side; the consecutive order keeps to the same.
const int SIMPLE_MODE_ACTION_LIMIT = 1000;

bool IsTimeMode() { return g_System.m_nTurnMode == TURNMODE_TIME; }

int Agility(const cBattleChara* c) { return c->m_Param[PARAM_AGI].m_nNow; }

// The value is clamped to 0 through INT_MAX, so repeated increments cannot wrap around.
int AddActionValue(int* value, int increment) { return AddClamp(value, increment, 0, INT_MAX); }

// The combatant's first pending entry at time t becomes done.
void MarkActed(cBattleChara* c, int t)
{
    // Only the first pending entry at this time is marked. The combatant counts as having acted
    // even when no entry matches.
    for (cActTimeInfo& entry : c->m_ActTimes) {
        if (!entry.m_bDone && entry.m_nTime == t) {
            entry.m_bDone = 1;
            break;
        }
    }
    c->m_bActed = 1;
}

// Every done entry from time t on is dropped.
void DropDoneFrom(cBattleChara* c, int t)
{
    VECTOR_CLASS<cActTimeInfo>& list = c->m_ActTimes;
    for (int i = list.Count() - 1; i >= 0; --i)
        if (list[i].m_bDone && list[i].m_nTime >= t) list.erase(list.begin() + i);
}

// Lays out future action times from the current values. The battle length comes from the system,
// and a land whose special is 1 scales it by its special value as a percent. PruneActionTimes
// first discards every pending entry, so only done entries survive from before.
void BuildTimeMode(cBattleChara* attacker, cBattleChara* defender, int start, int* total, int land,
                   int removeCurrent, int resetValues)
{
    *total = g_System.m_nBattleTime;
    const cLand& record = g_LandList.At(land);
    if (record.m_nSpecial == 1) *total = PercentRound(*total, record.m_nSpecialValue);
    if (resetValues) {
        attacker->m_nActValue = g_System.m_nInitActVal[0];
        defender->m_nActValue = g_System.m_nInitActVal[1];
    }
    const int attackerStep = attacker->GetActionIncrement(Agility(defender));
    const int defenderStep = defender->GetActionIncrement(Agility(attacker));
    PruneActionTimes(attacker, start, removeCurrent);
    PruneActionTimes(defender, start, removeCurrent);

    // The simulation works on copies: the live values stay as they are.
    int v = attacker->m_nActValue;
    // There is no increment at the start step, so the current value is judged as it stands. A
    // value of 2400 at step t gives two entries at t and leaves 400.
    for (int t = start; t < *total; ++t) {
        if (t != start) AddActionValue(&v, attackerStep);
        if (v <= 999) continue;
        for (int n = v / ACTION_COST; n > 0; --n) attacker->m_ActTimes.push_back(cActTimeInfo(t, 0));
        v %= ACTION_COST;
    }
    const VECTOR_CLASS<cActTimeInfo>& first = attacker->m_ActTimes;
    int w = defender->m_nActValue;
    for (int t = start; t < *total; ++t) {
        // When defenders wait, the defender's value grows only once the attacker has acted or the
        // attacker's first entry lies before this step.
        const bool grows = !g_System.m_bDefenderWaits || attacker->m_bActed || (!first.empty() && first[0].m_nTime < t);
        if (t != start && grows) AddActionValue(&w, defenderStep);
        if (w <= 999) continue;
        for (int n = w / ACTION_COST; n > 0; --n) {
            // The defender moves behind the attacker's actions of the same step.
            int slot = t;
            // The slot moves past each attacker entry met at the current slot, in list order. With
            // attacker entries at 5 and 6, a defender action due at 5 lands at 7. Slots at or past
            // the total are dropped.
            for (const cActTimeInfo& entry : first)
                if (entry.m_nTime == slot) ++slot;
            if (slot < *total) defender->m_ActTimes.push_back(cActTimeInfo(slot, 0));
        }
        w %= ACTION_COST;
    }
}

// Action counts come from the base counts plus one per m_nAgiPerAct of agility lead. For example,
// base 1, a lead of 25 and 10 per action give the attacker 3. Both counts are capped by the side's
// maximum and by the simple-mode limit.
void BuildSimpleMode(cBattleChara* attacker, cBattleChara* defender, int* total)
{
    const int d = Agility(attacker) - Agility(defender);
    long long a = g_System.m_nBaseActCount[0];
    long long b = g_System.m_nBaseActCount[1];
    // An agility difference per extra action of 0 earns no extra action.
    if (d > 0 && g_System.m_nAgiPerAct[0] != 0) a += d / g_System.m_nAgiPerAct[0];
    if (d < 0 && g_System.m_nAgiPerAct[1] != 0) b += -(long long)d / g_System.m_nAgiPerAct[1];
    a = std::min<long long>({a, g_System.m_nMaxActCount[0], SIMPLE_MODE_ACTION_LIMIT});
    b = std::min<long long>({b, g_System.m_nMaxActCount[1], SIMPLE_MODE_ACTION_LIMIT});
    // The whole battle is laid out at once.
    attacker->m_ActTimes.clear();
    defender->m_ActTimes.clear();
    // Order 1 gives the attacker times 1 to a and the defender a+1 to a+b. Otherwise the two sides
    // alternate: with a=3 and b=1 the times are attacker 1, defender 2, attacker 3, attacker 4.
    if (g_System.m_nActOrder == 1) {
        for (int t = 1; t <= a; ++t) attacker->m_ActTimes.push_back(cActTimeInfo(t, 0));
        for (int t = 1; t <= b; ++t) defender->m_ActTimes.push_back(cActTimeInfo((int)a + t, 0));
    } else {
        int m = 1;
        for (int i = 1; i <= SIMPLE_MODE_ACTION_LIMIT; ++i) {
            if (i <= a) attacker->m_ActTimes.push_back(cActTimeInfo(m++, 0));
            if (i <= b) defender->m_ActTimes.push_back(cActTimeInfo(m++, 0));
        }
    }
    *total = SaturateInt(a + b + 1);
}

}  // namespace

// Splits 200 by each side's rated agility, truncated toward zero. For example, own 60 against
// other 40 gives 60/100*200 = 120. A side at or below 0 facing a positive side gets 0, the reverse
// gets 200, and a sum of 0 gives 100.
int cBattleChara::GetActionIncrement(int opponentAgility) const
{
    const int attackerRate = g_System.m_nAgiRate[0];
    const int defenderRate = g_System.m_nAgiRate[1];
    const long long base = g_System.m_nBaseAgi;
    const int ownRate = m_bAttacker ? attackerRate : defenderRate;
    const int otherRate = m_bAttacker ? defenderRate : attackerRate;
    const long long own = TruncToInt((double)((m_Param[PARAM_AGI].m_nNow + base) * ownRate) / 100.0);
    const long long other = TruncToInt((double)((opponentAgility + base) * otherRate) / 100.0);
    if (own <= 0 && other > 0) return 0;
    if (own > 0 && other <= 0) return 200;
    const long long sum = own + other;
    if (sum == 0) return 100;
    return TruncToInt((double)own / (double)sum * 200.0);
}

// With removeCurrent set, at most one done entry at time t is removed, the last one in the list.
// After that, every pending entry is removed.
void PruneActionTimes(cBattleChara* combatant, int t, int removeCurrent)
{
    VECTOR_CLASS<cActTimeInfo>& list = combatant->m_ActTimes;
    if (removeCurrent) {
        for (int i = list.Count() - 1; i >= 0; --i) {
            if (list[i].m_bDone && list[i].m_nTime == t) {
                list.erase(list.begin() + i);
                break;
            }
        }
    }
    for (int i = list.Count() - 1; i >= 0; --i)
        if (!list[i].m_bDone) list.erase(list.begin() + i);
}

// Simple mode builds only at the start, at time 0 or before. Later rebuilds leave its layout as it
// is.
void BuildActionTimes(cBattleChara* attacker, cBattleChara* defender, int start, int* total, int land,
                      int removeCurrent, int resetValues)
{
    if (IsTimeMode())
        BuildTimeMode(attacker, defender, start, total, land, removeCurrent, resetValues);
    else if (start <= 0)
        BuildSimpleMode(attacker, defender, total);
}

void cBattleScene::RebuildActionTimes(int removeCurrent)
{
    // The current action values are kept, because resetValues is 0.
    BuildActionTimes(m_lpAttacker, m_lpDefender, m_nTime, &m_nTotalTime, m_nLand, removeCurrent, 0);
}

// The attacker acts whenever it holds 1000, and sets the latch. While the latch is set the
// defender cannot act in the same step. When nobody acts the latch clears and 0 is returned.
// Otherwise the result is 1 when side 0 acts and 2 when side 1 acts.
int cBattleScene::NextActor()
{
    cBattleChara* actor = nullptr;
    if (m_lpAttacker->m_nActValue >= ACTION_COST) {
        actor = m_lpAttacker;
        g_bAttackerActedLatch = 1;
    } else if (m_lpDefender->m_nActValue >= ACTION_COST && !g_bAttackerActedLatch) {
        actor = m_lpDefender;
    } else {
        g_bAttackerActedLatch = 0;
        return 0;
    }
    actor->m_nActValue -= ACTION_COST;
    MarkActed(actor, m_nTime);
    m_bFirstActs = actor->m_nSide == 0;
    return m_bFirstActs ? 1 : 2;
}

// Returns 3 at the end of the battle. It first lets anyone still holding an action act at the
// current time, then advances one step. In time mode it adds the agility increments; in simple
// mode a pending entry at the new time sets the value to exactly one action.
int cBattleScene::AdvanceTime()
{
    if (m_nTime >= m_nTotalTime) return 3;
    const int actor = NextActor();
    if (actor != 0) return actor;
    if (++m_nTime >= m_nTotalTime) return 3;
    if (IsTimeMode()) {
        AddActionValue(&m_lpAttacker->m_nActValue, m_lpAttacker->GetActionIncrement(Agility(m_lpDefender)));
        // Under the defender-waits rule, the defender gains nothing until the attacker has acted.
        if (!g_System.m_bDefenderWaits || m_lpAttacker->m_bActed)
            AddActionValue(&m_lpDefender->m_nActValue, m_lpDefender->GetActionIncrement(Agility(m_lpAttacker)));
    } else {
        for (cBattleChara* c : {m_lpAttacker, m_lpDefender}) {
            for (const cActTimeInfo& entry : c->m_ActTimes) {
                if (!entry.m_bDone && entry.m_nTime == m_nTime) {
                    c->m_nActValue = ACTION_COST;
                    break;
                }
            }
        }
    }
    return NextActor();
}

// Finds the last done entry at the current time in the combatant's list and moves n entries from
// it. Landing before the first entry resets the time to 0, for example k=2 with n=-3 or below.
// Landing past the last entry ends the battle. Done entries from the new time on are dropped for
// both combatants so that they can act again.
void cBattleScene::ShiftTime(int n, cBattleChara* combatant)
{
    const VECTOR_CLASS<cActTimeInfo>& list = combatant->m_ActTimes;
    int k = -1;
    for (int i = list.Count() - 1; i >= 0; --i) {
        if (list[i].m_bDone && list[i].m_nTime == m_nTime) {
            k = i;
            break;
        }
    }
    if (k < 0) {
        ErrorBox("時間操作失敗！");
        return;
    }
    long long to = (long long)k + n;
    if (to < -1) to = -1;
    if (to == -1)
        m_nTime = 0;
    else if (to >= list.Count())
        m_nTime = m_nTotalTime;
    else
        m_nTime = list[(int)to].m_nTime;
    DropDoneFrom(&m_First, m_nTime);
    DropDoneFrom(&m_Second, m_nTime);
}
