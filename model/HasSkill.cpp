/*
 * Keeps held skills as group, skill and count entries and applies the skill rules to them by
 * looking each skill up in g_SkillGroupList. Stock lists change only through AddToStockList, which
 * clamps counts to the skill's stock maximum and reuses empty entries. cHasSkill's methods forward
 * its three fields to the free held-skill functions, which take them as plain arguments so other
 * holders can use the same rules.
 */
#include "model/HasSkill.h"

#include <utility>

#include "model/Chara.h"
#include "model/Globals.h"
#include "model/SkillList.h"

static const cSkill& SkillOf(int group, int skill) { return g_SkillGroupList.At(group).m_SkillList.At(skill); }

int cHasSkill::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cHasSkill> w(this, mode, other, file, version);
    w.Value(&cHasSkill::m_nGroup);
    w.Value(&cHasSkill::m_nSkill);
    w.Value(&cHasSkill::m_nCount);
    return w.Result();
}

int cHasSkill::IsValid() const { return IsHeldSkillValid(m_nSkill, m_nCount); }

// A valid entry whose skill record has number 0 counts as not held.
int cHasSkill::HasSkill() const { return IsValid() && SkillOf(m_nGroup, m_nSkill).m_nNo != 0; }

int cHasSkill::CanUse(int points) const { return CanUseHeldSkill(m_nGroup, m_nSkill, m_nCount, points); }

void cHasSkill::UseOne(cParam* sp) { UseHeldSkill(m_nGroup, m_nSkill, &m_nCount, sp); }

void cHasSkill::ReturnToStock(SKILL_STOCK& stockLists) const
{
    // Does nothing unless the entry holds a skill whose record sets m_bStockVanish.
    if (!HasSkill() || !SkillOf(m_nGroup, m_nSkill).m_bStockVanish) return;
    AddToStockList(stockLists.At(m_nGroup), m_nGroup, m_nSkill, -1);
}

void SwapHasSkill(cHasSkill& a, cHasSkill& b)
{
    std::swap(a.m_nGroup, b.m_nGroup);
    std::swap(a.m_nSkill, b.m_nSkill);
    std::swap(a.m_nCount, b.m_nCount);
}

int FindStockEntry(const VECTOR_CLASS<cHasSkill>& list, int skill)
{
    for (int i = 0; i < list.Count(); ++i)
        if (list[i].m_nSkill == skill) return i;
    return -1;
}

int GetStockEntryCount(const VECTOR_CLASS<cHasSkill>& list, int skill)
{
    const int i = FindStockEntry(list, skill);
    return i < 0 ? 0 : list[i].m_nCount;
}

int AddToStockList(VECTOR_CLASS<cHasSkill>& list, int group, int skill, int delta)
{
    // Skill 0 marks an empty entry, so it is refused; a zero delta succeeds without any change.
    if (skill == 0) return 0;
    if (delta == 0) return 1;
    const int max = SkillOf(group, skill).m_nStockMax;
    if (delta > 0) {
        // Adding first looks for an entry with the same group and skill; the result is 1 only if
        // the clamped count moved, so a stock already at its maximum of 5 given +2 returns 0.
        for (cHasSkill& entry : list) {
            if (entry.m_nGroup != group || entry.m_nSkill != skill) continue;
            const int before = entry.m_nCount;
            return AddClamp(&entry.m_nCount, delta, 0, max) != before;
        }
        // Otherwise the first entry with skill 0 and count 0 takes the skill; with no free entry
        // the add is refused with 0.
        for (cHasSkill& entry : list) {
            if (entry.m_nSkill != 0 || entry.m_nCount != 0) continue;
            entry.m_nGroup = group;
            entry.m_nSkill = skill;
            AddClamp(&entry.m_nCount, delta, 0, max);
            return 1;
        }
        return 0;
    }
    // Removal finds the entry by skill number alone, whatever its group, and clamps with the
    // maximum of the given group's skill; a count of 2 taken by 3 ends at 0 and frees the entry.
    const int i = FindStockEntry(list, skill);
    if (i < 0) return 0;
    cHasSkill& entry = list[i];
    // The last one taken frees the entry for another skill.
    if (AddClamp(&entry.m_nCount, delta, 0, max) <= 0) entry.m_nSkill = 0;
    return 1;
}

int IsHeldSkillValid(int skill, int count) { return skill != 0 && count > 0; }

int CanUseHeldSkill(int group, int skill, int count, int points)
{
    const cSkill& record = SkillOf(group, skill);
    if (record.m_nNo == 0) return 0;
    // A use-limited skill needs a nonzero count unless its uses are infinite; an SP skill needs
    // points of at least its SP cost.
    if (record.m_nResourceType != 0) return record.m_bUseCountInfinite || count != 0;
    return points >= record.GetSpCost();
}

void UseHeldSkill(int group, int skill, int* count, cParam* sp)
{
    const cSkill& record = SkillOf(group, skill);
    if (record.m_nNo == 0) return;
    if (record.m_nResourceType != 0) {
        // A use-limited skill spends one use, kept within 0 and m_nUseCount; an SP skill takes its
        // cost from sp->m_nNow, kept within 0 and sp->m_nValue, so 3 SP left against a cost of 5
        // ends at 0.
        if (!record.m_bUseCountInfinite) AddClamp(count, -1, 0, record.m_nUseCount);
        return;
    }
    AddClamp(&sp->m_nNow, -record.GetSpCost(), 0, sp->m_nValue);
}
