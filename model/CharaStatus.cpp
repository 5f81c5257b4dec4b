// The status rules of a character: effective initial and final values,
// per-level growth with its timing curve, random growth, levels with
// fractional remainders, normalisation against the project's lists and
// percentage scaling.
#include <algorithm>
#include <climits>
#include <cmath>

#include "model/Chara.h"
#include "model/Clamp.h"
#include "model/Class.h"
#include "model/Database.h"
#include "model/Globals.h"
#include "model/Random.h"
#include "model/System.h"
#include "model/TestPlay.h"
#ifdef QV_GAME
#include "model/Enemy.h"
#include "model/Friend.h"
#endif

// Computes a character's parameters from level 1 upward: SetupStatus picks initial and final
// values from the character or its class, Generate plans a per-level growth table in hundredths of
// a point plus an optional random growth table, and SetLevel with LevelUp turns experience into
// levels by adding each level's planned hundredths. Fractions below a whole point are carried in
// m_nGrowthRest, seeded by InitGrowthRest. Normalize repairs indices and vector sizes read from a
// file against the current lists. LevelUp, Generate and ApplyStatusRate end in ApplySkillBonuses,
// and ParamMax, PercentRound and AddClamp are the shared helpers for limits, percentages and
// saturating sums.
int ParamMax(int param) { return g_System.m_ParamInfo.At(param).m_nMax; }

// Rounds value times percent over 100 half away from zero: 150 at 33 percent is 49.5, giving 50,
// and -150 gives -50; results beyond the int range saturate.
int PercentRound(int value, int percent)
{
    // The editor allows 999999 % of 999999: the product needs 64 bits.
    double x = (double)((long long)value * percent) / 100.0;
    double rounded = std::trunc(x >= 0 ? x + 0.5 : x - 0.5);
    if (rounded > (double)INT_MAX) return INT_MAX;
    if (rounded < (double)INT_MIN) return INT_MIN;
    return (int)rounded;
}

// Adds in 64 bits, so the sum cannot wrap before it is clamped into [low, high]; returns the new
// value.
int AddClamp(int* target, int delta, int low, int high)
{
    long long sum = (long long)*target + delta;
    if (sum < low)
        sum = low;
    else if (sum > high)
        sum = high;
    *target = (int)sum;
    return *target;
}

// Rounds to a double in memory. The i686 build computes in the x87's wider
// registers; the growth curve must be exactly the double result of each step
// (with L = 5, T = 0 the factor is 0.9999999999999998, which plans 999 of a
// step of 1000).
static double D(double x)
{
    // The volatile store makes the value leave the register rounded to a double.
    volatile double stored = x;
    return stored;
}

// Resizes, then zeroes every entry, including those the resize kept.
static void ZeroTable(VECTOR_CLASS<int>& table, int size)
{
    table.Resize(size);
    table.Fill(0);
}

// Repairs data read from a file: out-of-range class, party variable and compatibility type are
// reset, level and growth tables follow the class's maximum level, sense tables take the group and
// category shape, and skill indices outside a group's list are dropped.
void cChara::Normalize()
{
    if (g_ClassList.empty()) return;
    // The unsigned compares also catch negative values; class 1 is the fallback class.
    if ((unsigned)m_nClass >= (unsigned)g_ClassList.size()) m_nClass = 1;
    if ((unsigned)m_nPartyVar >= (unsigned)g_Database.m_PtValList.size()) m_nPartyVar = 1;
    if ((unsigned)m_nCompatiType >= (unsigned)g_Database.m_CompatiTypeList.size()) m_nCompatiType = 0;

    m_nMaxLevel = g_ClassList.At(m_nClass).m_nMaxLevel;
    if (m_nMaxLevel < 1) m_nMaxLevel = 1;
    if (m_nLevel > m_nMaxLevel) m_nLevel = m_nMaxLevel;

    for (int i = 0; i < CHARA_PARAM_COUNT; ++i) {
        m_GrowthTable[i].Resize(m_nMaxLevel);
        m_RandomGrowthTable[i].Resize(m_nMaxLevel);
    }

    const int groups = g_SkillGroupList.Count();
    VECTOR_CLASS<VECTOR_CLASS<int>>* senses[] = {&m_Sense, &m_SenseBase, &m_SenseBonus};
    for (VECTOR_CLASS<VECTOR_CLASS<int>>* sense : senses) {
        sense->Resize(groups);
        for (int g = 0; g < groups; ++g) (*sense)[g].Resize(g_SkillGroupList[g].m_CategList.Count());
    }

    SetupSkillSlots(0);

    for (int g = 0; g < groups; ++g) {
        const unsigned skills = (unsigned)g_SkillGroupList[g].m_SkillList.size();
        // Slot entries keep their place and are only emptied, since positions carry slot rules;
        // reserve entries are removed outright.
        for (cAcqSkill& entry : m_Slots.At(g))
            if ((unsigned)entry.m_nSkill >= skills) entry.m_nSkill = 0;
        // In one pass: a damaged file's list can be long.
        VECTOR_CLASS<cAcqSkill>& reserve = m_Reserve.At(g);
        reserve.erase(std::remove_if(reserve.begin(), reserve.end(),
                                     [skills](const cAcqSkill& entry) { return (unsigned)entry.m_nSkill >= skills; }),
                      reserve.end());
    }

    m_LearnList.erase(std::remove_if(m_LearnList.begin(), m_LearnList.end(),
                                     [groups](const cLearnSkill& entry) {
                                         return (unsigned)entry.m_nGroup >= (unsigned)groups ||
                                                (unsigned)entry.m_nSkill >=
                                                    (unsigned)g_SkillGroupList[entry.m_nGroup].m_SkillList.size();
                                     }),
                      m_LearnList.end());

    // Cursors come in pairs of group then slot index; each slot index is checked against its
    // already repaired group.
    for (int c = 0; c < CHARA_CURSOR_COUNT; c += 2) {
        if ((unsigned)m_nCursor[c] >= (unsigned)m_Slots.size()) m_nCursor[c] = 0;
        if ((unsigned)m_nCursor[c + 1] >= (unsigned)m_Slots.At(m_nCursor[c]).size()) m_nCursor[c + 1] = 0;
    }
}

// Takes initial and final values from the character or its class, sizes zeroed growth tables to
// the class's maximum level and, unless bKeepTables, resets senses to the class's; the level is
// restored afterwards, or left at 1 with bKeepTables.
void cChara::SetupStatus(int bKeepTables)
{
    if (m_nClass == 0) return;
    const int level = bKeepTables ? 1 : m_nLevel;
    m_nLevel = 1;
    const cClass& cls = g_ClassList.At(m_nClass);

    for (int i = 0; i < CHARA_PARAM_COUNT; ++i) {
        // An own initial value brings its own final value; without one the
        // class decides alone and an own final value is ignored.
        const int init = m_nInitParam[i] ? m_nInitParam[i] : cls.m_nInitParam[i];
        const int final = m_nInitParam[i] ? m_nFinalParam[i] : cls.m_nFinalParam[i];
        m_nBaseInit[i] = init;
        // A parameter without a final value does not grow, and its final value equals its initial
        // one.
        m_bGrows[i] = final != 0;
        m_nBaseFinal[i] = final != 0 ? final : init;
    }

    m_nMaxLevel = cls.m_nMaxLevel > 0 ? cls.m_nMaxLevel : 1;
    for (int i = 0; i < CHARA_PARAM_COUNT; ++i) {
        ZeroTable(m_GrowthTable[i], m_nMaxLevel);
        ZeroTable(m_RandomGrowthTable[i], m_nMaxLevel);
    }

    if (!bKeepTables) {
        m_SenseBase = cls.m_Sense;
        m_SenseBonus = cls.m_Sense;
        for (VECTOR_CLASS<int>& row : m_SenseBonus) row.Fill(0);
        m_Sense = m_SenseBase;
    }

    ResetBaseStatus();
    if (!bKeepTables) m_nLevel = level;
}

// Sets each parameter to its initial value plus the random growth at index 0, refills current
// values and retakes sense bases from the class.
void cChara::ResetBaseStatus()
{
    for (int i = 0; i < CHARA_PARAM_COUNT; ++i) {
        m_Param[i].m_nValue = m_nBaseInit[i] + m_RandomGrowthTable[i].At(0);
        m_Param[i].m_nNow = m_Param[i].m_nValue;
    }
    const cClass& cls = g_ClassList.At(m_nClass);
    for (int g = 0; g < m_Sense.Count(); ++g) {
        for (int k = 0; k < m_Sense[g].Count(); ++k) {
            int& base = m_SenseBase.At(g).At(k);
            int& bonus = m_SenseBonus.At(g).At(k);
            base = cls.m_Sense.At(g).At(k);
            // Before 232 the stored total was all there was; the bonus is
            // what it holds above the class.
            if (m_nGenVersion >= 232)
                m_Sense[g][k] = base + bonus;
            else
                bonus = m_Sense[g][k] - base;
        }
    }
}

// Builds a character from source: copies base values, plans the growth table and, unless bKeep,
// redraws growth remainders, random growth, senses, learning list and slots. bFixed takes the
// midpoint timing and skips random growth and the whole sense, skill and slot setup; bKeep keeps
// the stored timing and random parts.
void cChara::Generate(int bRandomGrowth, int nScout, int bFixed, int bKeep, const cChara& source)
{
    if (!bKeep && !bFixed) m_nGenVersion = DATA_VERSION;
    if (!g_System.m_bScoutPower) nScout = 0;
    m_nLevel = 1;

    for (int i = 0; i < CHARA_PARAM_COUNT; ++i) {
        m_nBaseInit[i] = source.m_nBaseInit[i];
        m_nBaseFinal[i] = source.m_nBaseFinal[i];
        m_bGrows[i] = source.m_bGrows[i];
    }
    const int L = source.m_nMaxLevel > 0 ? source.m_nMaxLevel : 1;
    m_nMaxLevel = L;
    for (int i = 0; i < CHARA_PARAM_COUNT; ++i) ZeroTable(m_GrowthTable[i], L);

    // The timing T tilts the growth curve; with random growth it is the system midpoint when
    // fixed, the stored value when kept, or a fresh draw.
    int T = source.m_nGrowthTiming;
    if (m_bRandomGrowth) {
        if (bFixed)
            T = (g_System.m_nGrowthTimeMin + g_System.m_nGrowthTimeMax) / 2;
        else if (!bKeep)
            T = RandomRange(g_System.m_nGrowthTimeMin, g_System.m_nGrowthTimeMax);
        else
            T = m_nGrowthTiming;
    }
    m_nGrowthTiming = T;

    // The growth curve, step by step in this order: the algebraic form
    // 1 - T * (0.1 + 0.4 / (L - 2)) rounds differently.
    double a = 0.0, b = 0.0;
    // a is the slope and b the offset of the level-n factor n * a + b. With T = 0, a is 0 and b is
    // 1, so every level gets the same step; a positive T gives later levels larger steps. Below
    // three levels both stay 0 and no growth is planned.
    if (L >= 3) {
        a = D(D(1.0 / (5 * L - 10)) * T);
        const double w = D(D(D(8.0 / (L - 2)) + 2.0) * -0.05);
        b = D(D(w * T) + D(D(-D(4.0 / (L - 2))) - D(10.0 * w)));
    }
    for (int i = 0; i < CHARA_PARAM_COUNT; ++i) {
        const double d = ((double)m_nBaseFinal[i] - m_nBaseInit[i]) * 100.0;
        // P is the average step in hundredths: initial 10 and final 50 over L = 5 give d = 4000
        // and P = 1000, ten points for each of the four level-ups at T = 0.
        const int P = L == 1 ? 0 : (int)D(D(d / (L - 1)) + 0.5);
        for (int n = 2; n <= L; ++n) {
            const double factor = D(D(n * a) + b);
            // Entry n - 1 holds the truncated hundredths for reaching level n; entry 0 stays 0.
            m_GrowthTable[i][n - 1] = (int)D(P * factor);
        }
    }

    if (!bKeep) InitGrowthRest(bFixed, 0);
    if (!bKeep) {
        for (int i = 0; i < CHARA_PARAM_COUNT; ++i) ZeroTable(m_RandomGrowthTable[i], L);
        m_nRandomGrowthTotal = 0;
        if (bRandomGrowth && !bFixed && !TestPlayNoRandomGrowth()) RandomGrowth(nScout);
        if (!bFixed) {
            m_SenseBase = source.m_Sense;
            m_nRandomSenseTotal = 0;
            if (m_bRandomSense && !m_bEnemy && !TestPlayNoRandomSense()) RandomSenseRise(nScout);
            if (m_bRandomSkill && !m_bEnemy && TestPlayRandomSkill() != 2) RandomSkillAcquisition();
            SetupSkillSlots(1);
            const cClass& cls = g_ClassList.At(m_nClass);
            // In battle mode 1 the class's attack skill is placed first, duplicates allowed, so it
            // takes the earliest slot that accepts it.
            if (g_System.m_nBattleMode == 1 && !cls.m_bNoAttack) LearnSkill(cls.m_nAttackGroup, cls.m_nAttackSkill, 0);
            LearnDueSkills(1);
#ifdef QV_GAME
            if (g_System.m_nBattleMode == 1) AutoEquip();
#endif
        }
    }
    ResetBaseStatus();
    ApplySkillBonuses();
}

// Spreads a random total of growth units over parameters that grow and have a positive rate,
// optionally trades amounts between them, then scatters the result as single hundredths over
// random levels 2 to the maximum in m_RandomGrowthTable.
void cChara::RandomGrowth(int nScout)
{
    const double* rate = g_System.m_dStatusRate;
    auto eligible = [&](int i) { return m_bGrows[i] && rate[i] > 0; };
    bool any = false;
    for (int i = 0; i < CHARA_PARAM_COUNT; ++i) any = any || eligible(i);
    if (!any) return;

    int G = RandomRange(g_System.m_nGrowthSumMin, g_System.m_nGrowthSumMax);
    G = (int)(G + nScout * g_System.m_dGrowthScout);
    if (g_System.m_bGrowthScoutCap && G > g_System.m_nGrowthSumMax) G = g_System.m_nGrowthSumMax;
    m_nRandomGrowthTotal = G;

    // A rate of 99.9 on a total of 999999 passes the int range.
    long long S[CHARA_PARAM_COUNT] = {};
    // A unit below 1 would never use the total up.
    int U = g_System.m_nGrowthUnit > 0 ? g_System.m_nGrowthUnit : 1;
    // Each pass spends one unit on a random eligible parameter, the last unit shrunk to the rest:
    // G = 10 with unit 3 spends 3, 3, 3, then 1. A unit adds unit times 100 times the rate, in
    // hundredths.
    while (G > 0) {
        const int i = Rand() % 9;
        if (!eligible(i)) continue;
        if (G < U) {
            U = G;
            G = 0;
        } else {
            G -= U;
        }
        S[i] += (long long)((double)(U * 100) * rate[i]);
    }

    if (g_System.m_bStatusChange) {
        const int V = g_System.m_nChangeAmount;
        // Each trade adds V points weighted by rate to one eligible parameter and removes V
        // weighted from another, which may be the same one; ineligible draws do not count toward
        // the trade count.
        for (int done = 0; done < g_System.m_nChangeCount;) {
            const int i = Rand() % 9;
            if (!eligible(i)) continue;
            const int j = Rand() % 9;
            if (!eligible(j)) continue;
            S[i] = (long long)((double)S[i] + (double)V * 100 * rate[i]);
            S[j] = (long long)((double)S[j] - (double)V * 100 * rate[j]);
            ++done;
        }
    }

    const int L = m_nMaxLevel;
    if (L <= 1) return;
    for (int i = 0; i < CHARA_PARAM_COUNT; ++i) {
        const int step = S[i] < 0 ? -1 : 1;
        const long long times = S[i] < 0 ? -S[i] : S[i];
        // A total of 250 becomes 250 increments of 1, each at a random level; a negative total
        // places decrements.
        for (long long t = 0; t < times; ++t) m_RandomGrowthTable[i][Rand() % (L - 1) + 1] += step;
    }
}

// Seeds each carried fraction: 50 hundredths for enemies, fixed generation, no random growth or
// test play without it; otherwise a draw from 0 to 90, unless bKeep keeps the old seed.
void cChara::InitGrowthRest(int bFixed, int bKeep)
{
    for (int i = 0; i < CHARA_PARAM_COUNT; ++i) {
        if (m_bEnemy || bFixed || !m_bRandomGrowth || TestPlayNoRandomGrowth())
            m_nGrowthSeed[i] = 50;
        else if (!bKeep)
            m_nGrowthSeed[i] = Rand() % 91;
        m_nGrowthRest[i] = m_nGrowthSeed[i];
    }
}

// Rebuilds values from level 1 by turning the level into experience at 100 per level: level 3 with
// exp 40 gives 240, two level-ups and 40 left over.
void cChara::SetLevel(int level, int exp, int bFixed, int bKeep)
{
    // The level may come from a file: any number, brought into 1..maximum
    // before it is counted in experience.
    if (level > m_nMaxLevel) level = m_nMaxLevel;
    if (level < 1) level = 1;
    InitGrowthRest(bFixed, bKeep);
    for (int i = 0; i < CHARA_PARAM_COUNT; ++i) m_Param[i].m_nValue = m_nBaseInit[i];
    m_nLevel = 1;
    // Experience past what an int holds reaches the maximum level all the same.
    const long long total = (long long)(level - 1) * 100 + exp;
    m_nExp = total > INT_MAX ? INT_MAX : (int)total;
    LevelUp(bFixed);
    if (bFixed) {
        m_Param[0].m_nNow = m_Param[0].m_nValue;
        m_Param[1].m_nNow = m_Param[1].m_nValue;
    }
}

// hundredths: whole points (rounded toward minus infinity) go onto the
// value, the rest (0..99) is carried to the next level.
void cChara::GrowOneLevel(int param, int hundredths)
{
    // Example: 250 gives 2 points and keeps 50; -150 gives -2 points and keeps 50.
    const int whole = hundredths >= 0 ? hundredths / 100 : -((-(long long)hundredths + 99) / 100);
    m_nGrowthRest[param] = hundredths - 100 * whole;
    AddClamp(&m_Param[param].m_nValue, whole, 0, ParamMax(param));
}

// Spends experience 100 at a time, adding each level's planned and random hundredths plus the
// carried rest, and learns skills falling due unless bFixed; at the maximum level experience
// becomes 0. Parameter 0 never ends at or below 0.
void cChara::LevelUp(int bFixed)
{
    if (m_nLevel >= m_nMaxLevel) {
        m_nLevel = m_nMaxLevel;
        m_nExp = 0;
        return;
    }
#ifdef QV_GAME
    if (m_nLevel + m_nExp / 100 >= m_nMaxLevel) {
        // Reaching the maximum level gives exactly the database entry's
        // final values plus the whole random growth.
        InitGrowthRest(bFixed, 1);
        const cChara& entry = m_bEnemy ? static_cast<const cChara&>(g_EnemyList.At(m_nId))
                                       : static_cast<const cChara&>(g_FriendList.At(m_nId));
        for (int i = 0; i < CHARA_PARAM_COUNT; ++i) m_Param[i].m_nValue = entry.m_nBaseFinal[i];
        for (int n = 1; n < m_nMaxLevel; ++n)
            for (int i = 0; i < CHARA_PARAM_COUNT; ++i)
                GrowOneLevel(i, m_RandomGrowthTable[i].At(n) + m_nGrowthRest[i]);
        // The level walk still runs so skills falling due on the way are learned.
        while (m_nExp >= 100) {
            ++m_nLevel;
            m_nExp -= 100;
            if (!bFixed) LearnDueSkills(m_nLevel);
        }
        m_nLevel = m_nMaxLevel;
        m_nExp = 0;
        if (m_Param[0].m_nValue <= 0) m_Param[0].m_nValue = 1;
        ApplySkillBonuses();
        return;
    }
#endif
    while (m_nExp >= 100) {
        for (int i = 0; i < CHARA_PARAM_COUNT; ++i)
            GrowOneLevel(i, m_GrowthTable[i].At(m_nLevel) + m_RandomGrowthTable[i].At(m_nLevel) + m_nGrowthRest[i]);
        ++m_nLevel;
        m_nExp -= 100;
        if (!bFixed) LearnDueSkills(m_nLevel);
        if (m_nLevel >= m_nMaxLevel) {
            m_nLevel = m_nMaxLevel;
            m_nExp = 0;
            // Fixed generation at the maximum level takes the final values exactly, within each
            // parameter's range.
            if (bFixed) {
                for (int i = 0; i < CHARA_PARAM_COUNT; ++i) {
                    m_Param[i].m_nValue = m_nBaseFinal[i];
                    Clamp(&m_Param[i].m_nValue, 0, ParamMax(i));
                }
            }
            break;
        }
    }
    if (m_Param[0].m_nValue <= 0) m_Param[0].m_nValue = 1;
    ApplySkillBonuses();
}

// Scales each value by its percentage, clamped to the parameter range, and refills current values;
// without bAll, parameters with an own initial value keep theirs.
void cChara::ApplyStatusRate(const int rates[CHARA_PARAM_COUNT], int bAll)
{
    for (int i = 0; i < CHARA_PARAM_COUNT; ++i) {
        if (!bAll && m_nInitParam[i] != 0) continue;
        int value = PercentRound(m_Param[i].m_nValue, rates[i]);
        Clamp(&value, 0, ParamMax(i));
        m_Param[i].m_nValue = value;
        m_Param[i].m_nNow = value;
    }
    ApplySkillBonuses();
}

#ifdef QV_GAME
// Files before 425 did not store the two totals of the last generation.
void cChara::CacheRandomSums()
{
    if (m_bRandomGrowth && !m_RandomGrowthTable[0].empty()) {
        int total = 0;
        for (int i = 0; i < CHARA_PARAM_COUNT; ++i) {
            const double rate = g_System.m_dStatusRate[i];
            if (rate == 0) continue;
            long long sum = 0;
            for (int entry : m_RandomGrowthTable[i]) sum += entry;
            // Each parameter's random hundredths are divided by its rate, undoing the weighting in
            // RandomGrowth; dividing the sum by 100 turns hundredths back into units.
            total = TruncToInt(sum / rate + total);
        }
        m_nRandomGrowthTotal = total / 100;
    } else {
        m_nRandomGrowthTotal = 0;
    }
    if (m_bRandomSense && !m_SenseBonus.empty()) {
        int total = 0;
        for (const VECTOR_CLASS<int>& row : m_SenseBonus)
            for (int value : row) total += value;
        m_nRandomSenseTotal = total;
    } else {
        m_nRandomSenseTotal = 0;
    }
}
#endif
