// The skill side of a character: senses, slots and reserve, the learning
// schedule, the tests for putting a skill into a slot, learning, the
// parameter bonuses of held and equipped skills, and in the game the moves of
// skills between slots, reserve and the party stock.
#include <utility>
#include <vector>

#include "model/Chara.h"
#include "model/Clamp.h"
#include "model/Class.h"
#include "model/Database.h"
#include "model/Globals.h"
#include "model/Random.h"
#include "model/System.h"
#include "model/TestPlay.h"

// Keeps a character's skill state for each skill group: m_Sense holds category senses, m_Slots the
// usable entries, m_Reserve the held-back ones and m_LearnList the skills due at a later level.
// Generation fills senses and the learning list by random draws, SetupSkillSlots shapes the slot
// and reserve vectors, and LearnSkill or LearnDueSkills place skills once the condition and
// category tests pass. Placing, swapping, reserving and forgetting a skill each end in
// ApplySkillBonuses, which rebuilds current parameters from their base values, so bonuses never
// pile up. In the game build, equip marks, stock transfers and the compatibility type follow the
// equipped skill in auto battle. Skill index 0 means an empty entry throughout.
static const cSkill& SkillAt(int group, int skill)
{
    return g_SkillGroupList.At(group).m_SkillList.At(skill);
}

// True when skill indexes an entry of the group's list; the unsigned cast turns a negative index
// into a large one, so -1 fails too, while index 0 passes.
static bool IsHeldSkill(int group, int skill)
{
    return (unsigned)skill < (unsigned)g_SkillGroupList.At(group).m_SkillList.size();
}

// Weapon and armor skills give their bonuses just by sitting in a slot; other kinds need the equip
// mark in auto battle, as ApplySkillBonuses shows.
static bool IsWeaponOrArmor(const cSkill& skill)
{
    return skill.m_nKind == SKILLKIND_PHYSICAL_WEAPON || skill.m_nKind == SKILLKIND_MAGIC_WEAPON ||
           skill.m_nKind == SKILLKIND_ARMOR;
}

// Equip marks count only when battle mode is 1; every equip search and equip bonus below tests
// this first.
static bool IsAutoBattle() { return g_System.m_nBattleMode == 1; }

// Spreads a random total of sense points over skill-group categories, weighted by each category's
// rate, and writes base plus bonus, capped at 99, into m_Sense.
void cChara::RandomSenseRise(int nScout)
{
    const int groups = g_SkillGroupList.Count();
    bool any = false;
    for (const cSkillList& list : g_SkillGroupList)
        for (const cCateg& categ : list.m_CategList) any = any || categ.m_dRate > 0;
    // Without a category of positive rate the draw loop below could never spend R, so it is not
    // entered.
    if (!any) return;

    // The total is a roll in the system range plus nScout times the scout factor; with the cap
    // flag, scouting cannot push it past the range maximum.
    double R = (double)RandomRange(g_System.m_nSenseSumMin, g_System.m_nSenseSumMax) + nScout * g_System.m_dSenseScout;
    if (g_System.m_bSenseScoutCap && R > g_System.m_nSenseSumMax) R = g_System.m_nSenseSumMax;

    // shares follows the group and category shape of the project lists, not of m_Sense; the
    // write-back below checks both shapes.
    std::vector<std::vector<double>> shares((size_t)groups);
    for (int g = 0; g < groups; ++g) shares[g].assign(g_SkillGroupList[g].m_CategList.size(), 0.0);
    // A unit below 1 would never use the total up.
    double U = g_System.m_nSenseUnit > 0 ? g_System.m_nSenseUnit : 1;
    // Each pass picks a random group and category and spends one unit of R there, the last unit
    // shrunk to what is left: R = 7 with unit 3 spends 3, 3, then 1. A pick with no positive rate
    // spends nothing.
    while (R > 0) {
        const int g = Rand() % groups;
        const int categories = g_SkillGroupList[g].m_CategList.Count();
        // A group without categories has nothing to draw from.
        if (categories == 0) continue;
        const int k = Rand() % categories;
        const double rate = g_SkillGroupList[g].m_CategList[k].m_dRate;
        if (!(rate > 0)) continue;
        if (U <= R) {
            R -= U;
        } else {
            U = R;
            R = 0;
        }
        // A category gains unit times rate, so rate 0.5 turns a unit of 3 into 1.5; fractions are
        // dropped only at the write-back.
        shares[g][k] += U * rate;
    }

    for (int g = 0; g < m_Sense.Count(); ++g) {
        for (int k = 0; k < m_Sense[g].Count(); ++k) {
            const bool inShape = g < groups && (size_t)k < shares[g].size();
            // Shares are truncated to whole points; a category of m_Sense outside the list shape
            // gets no bonus.
            const int bonus = inShape ? (int)shares[g][k] : 0;
            const int base = m_SenseBase.At(g).At(k);
            m_SenseBonus.At(g).At(k) = bonus;
            const int total = base + bonus;
            // Example: base 90 with bonus 15 stores 99 and adds only 9 to m_nRandomSenseTotal.
            m_Sense[g][k] = total < 99 ? total : 99;
            if (bonus == 0) continue;
            // Only what fits under 99 counts.
            if (total < 99)
                m_nRandomSenseTotal += bonus;
            else if (99 - base > 0)
                m_nRandomSenseTotal += 99 - base;
        }
    }
}

// Decides, for each usable skill from index 1 up, whether the character will learn it and at which
// level, appending each hit to m_LearnList; nothing is placed in a slot here.
void cChara::RandomSkillAcquisition()
{
    const int testLearn = TestPlayRandomSkill();
    const int testLevel = TestPlaySkillLevel();
    for (int g = 0; g < g_SkillGroupList.Count(); ++g) {
        const cSkillList& list = g_SkillGroupList[g];
        for (int s = 1; s < list.m_SkillList.Count(); ++s) {
            const cSkill& skill = list.m_SkillList[s];
            if (skill.m_bUnused) continue;
            const int S = m_Sense.At(g).At(skill.m_nCateg);
            // A category without sense points rules out its skills before any roll.
            if (S <= 0) continue;
            const double C = skill.m_nLearnRate + S * skill.m_dLearnRateSense;
            if (!(C > 0)) continue;
            // The roll succeeds with C percent at 0.1 steps: C = 12.5 succeeds when Rand() % 1000
            // + 1 is at most 125. Test-play mode 1 skips the roll and takes every candidate.
            if (testLearn != 1 && !(Rand() % 1000 + 1 <= (int)(C * 10))) continue;

            int level;
            // Test-play level modes: 1 the midpoint, 2 the minimum, 3 the maximum of the skill's
            // range; any other value draws within the range.
            switch (testLevel) {
            case 1: level = (skill.m_nLearnLvMin + skill.m_nLearnLvMax) / 2; break;
            case 2: level = skill.m_nLearnLvMin; break;
            case 3: level = skill.m_nLearnLvMax; break;
            default: level = RandomRange(skill.m_nLearnLvMin, skill.m_nLearnLvMax); break;
            }
            // More sense lowers the level: sense 20 with factor 0.5 takes off 10 levels. The floor
            // of 2 keeps every drawn entry out of the LearnDueSkills(1) pass that Generate makes.
            level -= (int)(S * skill.m_dLearnLvSense);
            if (level < 2) level = 2;
            cLearnSkill entry;
            entry.m_nGroup = g;
            entry.m_nSkill = s;
            entry.m_nLevel = level;
            m_LearnList.push_back(entry);
        }
    }
}

// Sizes m_Slots and m_Reserve to the group list and gives each slot entry its slot rules; with
// bReset every entry is emptied too, otherwise held skills stay, except in groups of slot type
// none, whose single entry is always reset.
void cChara::SetupSkillSlots(int bReset)
{
    if (bReset) m_Slots.clear();
    const int groups = g_SkillGroupList.Count();
    m_Slots.Resize(groups);
    m_Reserve.Resize(groups);
    for (int g = 0; g < groups; ++g) {
        const cSkillList& list = g_SkillGroupList[g];
        VECTOR_CLASS<cAcqSkill>& slots = m_Slots[g];
        switch (list.m_nSlotType) {
        case SLOTTYPE_LIMITED: {
            const cClass& cls = g_ClassList.At(m_nClass);
            // A limited group takes its slot rules from the class when the class has its own list
            // for this group, otherwise from the group itself.
            const bool classOwn = (unsigned)g < cls.m_OrgSlotList.size() && cls.m_OrgSlotList[g].m_bUseOwn;
            const VECTOR_CLASS<cSlot>& chosen = classOwn ? cls.m_OrgSlotList[g].m_SlotList : list.m_SlotList;
            if (!classOwn || !chosen.empty()) slots.Resize(chosen.Count());
            if (bReset) ResetAcqSkills(slots);
            // An empty class list leaves the entries as they were; they keep
            // their slots rather than read past the list.
            for (int j = 0; j < slots.Count() && j < chosen.Count(); ++j) slots[j].m_Slot = chosen[j];
            break;
        }
        case SLOTTYPE_UNLIMITED:
            // Unlimited groups get a fixed count of entries, each with its slot rules reset by
            // Init.
            slots.Resize(list.m_nSlotCount);
            if (bReset) ResetAcqSkills(slots);
            for (cAcqSkill& entry : slots) entry.m_Slot.Init();
            break;
        case SLOTTYPE_NONE:
            slots.Resize(1);
            ResetAcqSkills(slots);
            break;
        default: break;
        }
        // Enemies never get a reserve; other characters get one only in groups that enable it.
        if (!m_bEnemy && list.m_bReserve) {
            m_Reserve[g].Resize(list.m_nReserveCount);
            if (bReset) ResetAcqSkills(m_Reserve[g]);
        }
    }
}

// Returns 1 when the character may hold the skill: index 0 never qualifies, with bCheckSense the
// category's sense must reach the skill's need, and a nonzero learn class must equal the
// character's class.
int cChara::CheckSkillCondition(int group, int skill, int bCheckSense) const
{
    if (skill == 0) return 0;
    const cSkill& record = SkillAt(group, skill);
    if (bCheckSense && m_Sense.At(group).At(record.m_nCateg) < record.m_nNeedSense) return 0;
    if (record.m_nLearnClass != 0 && record.m_nLearnClass != m_nClass) return 0;
    return 1;
}

int cChara::HasSense(int group, int category, int need) const
{
    return m_Sense.At(group).At(category) >= need ? 1 : 0;
}

// A slot accepts a category when it allows all categories or lists this one among its acquire
// conditions.
static int SlotAccepts(const cSlot& slot, int category)
{
    if (slot.m_bAllCateg) return 1;
    for (const cAcqCond& cond : slot.m_AcqCondList)
        if (cond.m_nCateg == category) return 1;
    return 0;
}

// Searches both slots and reserve, so a skill held back still counts as held for duplicate checks.
int cChara::HoldsSkill(int group, int skill) const
{
    for (const cAcqSkill& entry : m_Slots.At(group))
        if (entry.m_nSkill == skill) return 1;
    for (const cAcqSkill& entry : m_Reserve.At(group))
        if (entry.m_nSkill == skill) return 1;
    return 0;
}

// An empty skill always fits, which lets a swap move a skill into an empty entry. Otherwise the
// character must qualify, with bNoDup the skill must not be held anywhere in the group, and the
// slot must accept its category.
int cChara::CanSetSkillInSlot(int group, const cSlot& slot, int skill, int bCheckSense, int bNoDup) const
{
    if (skill == 0) return 1;
    if (!CheckSkillCondition(group, skill, bCheckSense)) return 0;
    if (bNoDup && HoldsSkill(group, skill)) return 0;
    return SlotAccepts(slot, SkillAt(group, skill).m_nCateg);
}

int cChara::CanSetSkill(int group, int slot, int skill, int bCheckSense, int bNoDup) const
{
    return CanSetSkillInSlot(group, m_Slots.At(group).At(slot).m_Slot, skill, bCheckSense, bNoDup);
}

// Reserve entries test only sense and category; the learn-class rule of CheckSkillCondition is not
// applied here.
int cChara::CanReserveSkill(int group, const cSlot& slot, int category, int need) const
{
    if (!HasSense(group, category, need)) return 0;
    return SlotAccepts(slot, category);
}

// Uses are refilled to the skill's count only for skills with a resource type; other skills keep
// the entry's previous uses value.
static void PlaceSkill(cAcqSkill& entry, int group, int skill, const cSkill& record)
{
    entry.m_nGroup = group;
    entry.m_nSkill = skill;
    if (record.m_nResourceType != 0) entry.m_nUses = record.m_nUseCount;
}

// Puts the skill into the first empty slot that takes it and recomputes bonuses, else into the
// first empty reserve entry that takes it; returns 1 when placed. Enemies skip the reserve step.
int cChara::LearnSkill(int group, int skill, int bNoDup)
{
    if (skill == 0) return 0;
    if (bNoDup && HoldsSkill(group, skill)) return 0;
    const cSkill& record = SkillAt(group, skill);
    VECTOR_CLASS<cAcqSkill>& slots = m_Slots.At(group);
    for (int i = 0; i < slots.Count(); ++i) {
        // The sense test is always on here, and a slot that already holds a skill is never
        // replaced.
        if (slots[i].m_nSkill == 0 && CanSetSkill(group, i, skill, 1, bNoDup)) {
            PlaceSkill(slots[i], group, skill, record);
            ApplySkillBonuses();
            return 1;
        }
    }
    if (m_bEnemy) return 0;
    // Reserve skills give no bonus: nothing to recompute.
    for (cAcqSkill& entry : m_Reserve.At(group)) {
        if (entry.m_nSkill == 0 && CanReserveSkill(group, entry.m_Slot, record.m_nCateg, record.m_nNeedSense)) {
            PlaceSkill(entry, group, skill, record);
            return 1;
        }
    }
    return 0;
}

// Learns and removes every entry due at level or below and drops entries with skill 0; later
// entries stay for later levels.
void cChara::LearnDueSkills(int level)
{
    for (int j = 0; j < m_LearnList.Count();) {
        // Copied because RemoveAt shifts the list; j stays put after a removal so the shifted
        // entry is checked next.
        const cLearnSkill entry = m_LearnList[j];
        if (entry.m_nSkill == 0) {
            m_LearnList.RemoveAt(j);
            continue;
        }
        if (entry.m_nLevel <= level) {
            // Consumed whether or not the skill found a place.
            const int bNoDup = g_SkillGroupList.At(entry.m_nGroup).m_bSameKindMulti == 0;
            LearnSkill(entry.m_nGroup, entry.m_nSkill, bNoDup);
            m_LearnList.RemoveAt(j);
            continue;
        }
        ++j;
    }
}

// HP and SP get no bonus; they are only held inside [0, maximum].
void cChara::AddSkillParamBonus(const cSkill& skill, const int* values, int bPercent)
{
    for (int p = 0; p < CHARA_PARAM_COUNT; ++p) {
        const int max = ParamMax(p);
        if (p < 2) {
            Clamp(&m_Param[p].m_nValue, 0, max);
            Clamp(&m_Param[p].m_nNow, 0, max);
            continue;
        }
        // A percentage is of the base value, so bonuses do not compound.
        const int bonus = bPercent ? PercentRound(m_Param[p].m_nValue, values[p]) : values[p];
        // Sums saturate at 0 and the maximum: +30 on a current 90 with maximum 99 gives 99 and a
        // later -10 gives 89, while the opposite order ends at 99.
        AddClamp(&m_Param[p].m_nNow, bonus, 0, max);
    }
}

// Rebuilds current values of parameters 2 and up from their base values, then adds bonuses: every
// slotted weapon or armor gives its effect and sub-effect A, and in auto battle the equipped
// non-weapon skill gives sub-effect B. Reserve entries give nothing. Starting from the base makes
// repeated calls give the same result.
void cChara::ApplySkillBonuses()
{
    for (int p = 2; p < CHARA_PARAM_COUNT; ++p) m_Param[p].m_nNow = m_Param[p].m_nValue;

    for (int g = 0; g < m_Slots.Count(); ++g) {
        for (const cAcqSkill& entry : m_Slots[g]) {
            if (!IsHeldSkill(g, entry.m_nSkill)) continue;
            const cSkill& skill = SkillAt(g, entry.m_nSkill);
            // A physical weapon's effect value goes to parameter 2, a magic weapon's to parameter
            // 4; armor adds only its sub-effect.
            if (skill.m_nKind == SKILLKIND_PHYSICAL_WEAPON)
                AddClamp(&m_Param[2].m_nNow, skill.m_nEffectValue, 0, ParamMax(2));
            else if (skill.m_nKind == SKILLKIND_MAGIC_WEAPON)
                AddClamp(&m_Param[4].m_nNow, skill.m_nEffectValue, 0, ParamMax(4));
            if (IsWeaponOrArmor(skill)) AddSkillParamBonus(skill, skill.m_nSubEffectA, skill.m_bSubEffectAPercent);
        }
    }

    if (IsAutoBattle()) {
        // Runs first so that a marked entry no longer holding an action skill loses its mark
        // before the marks are read.
        CheckEquippedSkill();
        for (int g = 0; g < m_Slots.Count(); ++g) {
            for (const cAcqSkill& entry : m_Slots[g]) {
                if (!entry.m_bEquip || !IsHeldSkill(g, entry.m_nSkill)) continue;
                const cSkill& skill = SkillAt(g, entry.m_nSkill);
                if (!IsWeaponOrArmor(skill)) AddSkillParamBonus(skill, skill.m_nSubEffectB, skill.m_bSubEffectBPercent);
            }
        }
    }
#ifdef QV_GAME
    UpdateCompatiType();
#endif
}

// Clears the equip mark of the first marked slot entry when it no longer holds an action skill;
// the return after that entry means only the first mark is looked at.
void cChara::CheckEquippedSkill()
{
    if (!IsAutoBattle()) return;
    for (int g = 0; g < m_Slots.Count(); ++g) {
        for (cAcqSkill& entry : m_Slots[g]) {
            if (!entry.m_bEquip) continue;
            if (!IsHeldSkill(g, entry.m_nSkill) || !SkillAt(g, entry.m_nSkill).IsActionSkill()) entry.m_bEquip = 0;
            return;
        }
    }
}

#ifdef QV_GAME
// Refills parameters 0 and 1 and, in groups flagged to restore, the uses of every slotted skill
// with a resource type; reserve entries are left alone. Always returns 1.
int cChara::RestoreAll()
{
    m_Param[0].m_nNow = m_Param[0].m_nValue;
    m_Param[1].m_nNow = m_Param[1].m_nValue;
    for (int g = 0; g < m_Slots.Count() && g < g_SkillGroupList.Count(); ++g) {
        if (!g_SkillGroupList[g].m_bRestoreUseCount) continue;
        for (cAcqSkill& entry : m_Slots[g]) {
            if (!IsHeldSkill(g, entry.m_nSkill)) continue;
            const cSkill& skill = SkillAt(g, entry.m_nSkill);
            if (skill.m_nResourceType != 0) entry.m_nUses = skill.m_nUseCount;
        }
    }
    return 1;
}

static void ClearEquipMarks(VECTOR_CLASS<VECTOR_CLASS<cAcqSkill>>& slots)
{
    for (VECTOR_CLASS<cAcqSkill>& group : slots)
        for (cAcqSkill& entry : group) entry.m_bEquip = 0;
}

// Group or index -1 clears every mark. Otherwise only an action skill can be marked; on success it
// is the only mark in all groups, and bonuses are recomputed.
int cChara::EquipSkill(int group, int index)
{
    if (group == -1 || index == -1) {
        ClearEquipMarks(m_Slots);
        ApplySkillBonuses();
        return 1;
    }
    cAcqSkill& entry = m_Slots.At(group).At(index);
    if (!IsHeldSkill(group, entry.m_nSkill) || !SkillAt(group, entry.m_nSkill).IsActionSkill()) return 0;
    ClearEquipMarks(m_Slots);
    entry.m_bEquip = 1;
    ApplySkillBonuses();
    return 1;
}

// Equips the class's attack skill; when no slot of the attack group holds it, slot 0 is tried, and
// EquipSkill refuses that unless it holds an action skill.
int cChara::SelectDefaultSkill()
{
    const cClass& cls = g_ClassList.At(m_nClass);
    if (cls.m_bNoAttack) return 0;
    const VECTOR_CLASS<cAcqSkill>& slots = m_Slots.At(cls.m_nAttackGroup);
    int slot = 0;
    for (int j = 0; j < slots.Count(); ++j) {
        if (slots[j].m_nSkill == cls.m_nAttackSkill) {
            slot = j;
            break;
        }
    }
    return EquipSkill(cls.m_nAttackGroup, slot);
}

// Outside auto battle reports 0,0 without searching; in auto battle gives the first marked entry
// in group and slot order, or -1,-1 when none is marked.
void FindEquippedSlotIn(const SKILL_SLOTS& slots, int* group, int* slot)
{
    *group = 0;
    *slot = 0;
    if (!IsAutoBattle()) return;
    for (int g = 0; g < slots.Count(); ++g) {
        for (int j = 0; j < slots[g].Count(); ++j) {
            if (slots[g][j].m_bEquip) {
                *group = g;
                *slot = j;
                return;
            }
        }
    }
    *group = -1;
    *slot = -1;
}

void cChara::FindEquippedSlot(int* group, int* slot) const { FindEquippedSlotIn(m_Slots, group, slot); }

int cChara::GetEquippedSlotGroup() const
{
    int group, slot;
    FindEquippedSlot(&group, &slot);
    return group;
}

int cChara::GetEquippedSlotIndex() const
{
    int group, slot;
    FindEquippedSlot(&group, &slot);
    return slot;
}

// Outside auto battle the search gives 0,0, so this points at entry 0 of group 0.
cAcqSkill* cChara::GetEquippedEntry()
{
    int group, slot;
    FindEquippedSlot(&group, &slot);
    if (group < 0 || slot < 0) return nullptr;
    return &m_Slots.At(group).At(slot);
}

int cChara::CountSlotSkills() const
{
    int n = 0;
    for (const VECTOR_CLASS<cAcqSkill>& group : m_Slots)
        for (const cAcqSkill& entry : group)
            if (entry.m_nSkill != 0) ++n;
    return n;
}

// Returns the first slot index holding the skill, and 0 when none does, so a 0 alone does not show
// the skill is present.
int cChara::FindSlotOfSkill(int group, int skill) const
{
    const VECTOR_CLASS<cAcqSkill>& slots = m_Slots.At(group);
    for (int j = 0; j < slots.Count(); ++j)
        if (slots[j].m_nSkill == skill) return j;
    return 0;
}

// Places the skill over whatever the slot held once the slot and sense tests pass; skill 0 is
// refused, so this never empties a slot.
int cChara::SetSlotSkill(int group, int slot, int skill, int bNoDup)
{
    if (skill == 0 || !CanSetSkill(group, slot, skill, 1, bNoDup)) return 0;
    PlaceSkill(m_Slots.At(group).At(slot), group, skill, SkillAt(group, skill));
    ApplySkillBonuses();
    return 1;
}

// The held skill moves; each entry keeps its own slot.
static void SwapHeldSkills(cAcqSkill& a, cAcqSkill& b)
{
    std::swap(a.m_nGroup, b.m_nGroup);
    std::swap(a.m_nSkill, b.m_nSkill);
    std::swap(a.m_nUses, b.m_nUses);
    std::swap(a.m_bEquip, b.m_bEquip);
}

int cChara::SwapSlots(int group, int entryA, int entryB)
{
    return SwapEntries(group, m_Slots.At(group).At(entryA), m_Slots.At(group).At(entryB));
}

// Both directions are tested with duplicates allowed, since both skills are already held; an empty
// side always fits, so a swap can also move a skill into an empty entry.
int cChara::SwapEntries(int group, cAcqSkill& a, cAcqSkill& b)
{
    if (!CanSetSkillInSlot(group, a.m_Slot, b.m_nSkill, 1, 0) || !CanSetSkillInSlot(group, b.m_Slot, a.m_nSkill, 1, 0))
        return 0;
    SwapHeldSkills(a, b);
    ApplySkillBonuses();
    return 1;
}

// Swaps the slot with the first empty reserve entry, which empties the slot; fails for an empty
// slot, an enemy, a group without reserve or a full reserve.
int cChara::MoveToReserve(int group, int entry)
{
    cAcqSkill& slot = m_Slots.At(group).At(entry);
    if (slot.m_nSkill == 0 || m_bEnemy || !g_SkillGroupList.At(group).m_bReserve) return 0;
    for (cAcqSkill& reserve : m_Reserve.At(group)) {
        if (reserve.m_nSkill != 0) continue;
        SwapHeldSkills(slot, reserve);
        ApplySkillBonuses();
        return 1;
    }
    return 0;
}

// Returns 0 when the slot was empty or has just been emptied, 1 when the skill cannot be
// forgotten, 2 when bToStock is set and the stock is missing or refuses the skill; in cases 1 and
// 2 the slot keeps its skill.
int cChara::ForgetSlot(int group, int slot, int bToStock, SKILL_STOCK* stock)
{
    cAcqSkill& entry = m_Slots.At(group).At(slot);
    if (entry.m_nSkill == 0) return 0;
    if (SkillAt(group, entry.m_nSkill).m_bCannotForget) return 1;
    if (bToStock && (!stock || !AddToStockList(stock->At(group), group, entry.m_nSkill, 1))) return 2;
    entry.m_nSkill = 0;
    entry.m_nUses = 0;
    ApplySkillBonuses();
    return 0;
}

// flag selects which cSkillList field marks the groups; every slot of those groups is forgotten
// into the stock, and slots whose skill cannot be forgotten or that the stock refuses keep their
// skill, since the results are not checked.
void cChara::ForgetGroupsFlagged(int cSkillList::*flag, SKILL_STOCK* stock)
{
    for (int g = 0; g < m_Slots.Count() && g < g_SkillGroupList.Count(); ++g) {
        if (!(g_SkillGroupList[g].*flag)) continue;
        for (int j = 0; j < m_Slots[g].Count(); ++j) ForgetSlot(g, j, 1, stock);
    }
}

void cChara::ForgetSkillsOnDeath(SKILL_STOCK* stock) { ForgetGroupsFlagged(&cSkillList::m_bForgetOnDeath, stock); }

void cChara::ReturnSkillsOnRelease(SKILL_STOCK* stock)
{
    ForgetGroupsFlagged(&cSkillList::m_bForgetOnRelease, stock);
}

// Returns 0 only when bCheck is set and the slot holds a resource skill with fewer uses than its
// full count.
int cChara::IsSlotRestored(int group, int slot, int bCheck) const
{
    if (!bCheck) return 1;
    const cAcqSkill& entry = m_Slots.At(group).At(slot);
    if (entry.m_nSkill == 0) return 1;
    const cSkill& skill = SkillAt(group, entry.m_nSkill);
    if (skill.m_nResourceType == 0) return 1;
    return entry.m_nUses >= skill.m_nUseCount ? 1 : 0;
}

// Returns 0 on success, 4 when the skill may not go into the slot, 1 when the held skill must go
// to a full reserve, 2 when it cannot be forgotten and 3 when the stock refuses it.
int cChara::SetSlotFromStock(int group, int slot, int skill, SKILL_STOCK* stock)
{
    const cSkillList& list = g_SkillGroupList.At(group);
    if (!CanSetSkill(group, slot, skill, 1, !list.m_bSameKindMulti)) return 4;
    if (m_Slots.At(group).At(slot).m_nSkill != 0) {
        // With a reserve the old skill moves there and the slot is then empty, so ForgetSlot
        // returns 0 at once; without one it is forgotten, into the stock when the group says so.
        if (list.m_bReserve && !MoveToReserve(group, slot)) return 1;
        switch (ForgetSlot(group, slot, list.m_bForgetToStock, stock)) {
        case 1: return 2;
        case 2: return 3;
        default: break;
        }
    }
    EquipFromStock(stock, *this, group, slot, skill);
    ApplySkillBonuses();
    return 0;
}

// Returns the slot's current skill to the stock, takes one of the new skill out of it and sets it;
// returns 0 without a stock or when the stock refuses the old skill.
int EquipFromStock(SKILL_STOCK* stock, cChara& chara, int group, int slot, int skill)
{
    if (!stock) return 0;
    VECTOR_CLASS<cHasSkill>& list = stock->At(group);
    const int held = chara.m_Slots.At(group).At(slot).m_nSkill;
    if (held != 0 && !AddToStockList(list, group, held, 1)) return 0;
    AddToStockList(list, group, skill, -1);
    chara.SetSlotSkill(group, slot, skill, !g_SkillGroupList.At(group).m_bSameKindMulti);
    chara.ApplySkillBonuses();
    return 1;
}

// Test-play helper: rebuilds empty slots and learns every usable skill of each group flagged to
// learn all, as far as slots and reserve have room.
void cChara::LearnAllSkills()
{
    SetupSkillSlots(1);
    for (int g = 0; g < g_SkillGroupList.Count(); ++g) {
        const cSkillList& list = g_SkillGroupList[g];
        if (!list.m_bTestLearnAll) continue;
        for (int s = 1; s < list.m_SkillList.Count(); ++s)
            if (!list.m_SkillList[s].m_bUnused) LearnSkill(g, s, !list.m_bSameKindMulti);
    }
    ApplySkillBonuses();
}

// Returns the compatibility type shared by all slotted weapons of one kind (weaponType 0 physical,
// any other value magic), ignoring type 0; conflicting types, or none, give 0. Example: types 3,
// 0, 3 give 3; types 3 and 4 give 0.
int cChara::GetWeaponCompatiType(int weaponType) const
{
    const int kind = weaponType == 0 ? SKILLKIND_PHYSICAL_WEAPON : SKILLKIND_MAGIC_WEAPON;
    int found = 0;
    for (int g = 0; g < m_Slots.Count(); ++g) {
        for (const cAcqSkill& entry : m_Slots[g]) {
            if (!IsHeldSkill(g, entry.m_nSkill)) continue;
            const cSkill& skill = SkillAt(g, entry.m_nSkill);
            if (skill.m_nKind != kind || skill.m_nCompatiType == 0) continue;
            if (found == 0)
                found = skill.m_nCompatiType;
            else if (found != skill.m_nCompatiType)
                return 0;
        }
    }
    return found;
}

// Equips the first action skill in group and slot order other than the class's normal attack,
// falling back to the normal attack when none is found.
void cChara::AutoEquip()
{
    const cClass& cls = g_ClassList.At(m_nClass);
    for (int g = 0; g < m_Slots.Count(); ++g) {
        for (int j = 0; j < m_Slots[g].Count(); ++j) {
            const bool normalAttack =
                !cls.m_bNoAttack && g == cls.m_nAttackGroup && m_Slots[g][j].m_nSkill == cls.m_nAttackSkill;
            if (normalAttack) continue;
            if (EquipSkill(g, j)) return;
        }
    }
    SelectDefaultSkill();
}

// Sets m_nCompatiType and m_nCompatSymbol from the class outside auto battle or when nothing is
// equipped, otherwise from the equipped skill.
void cChara::UpdateCompatiType()
{
    auto takeClass = [this]() {
        if ((unsigned)m_nClass < (unsigned)g_ClassList.size()) {
            m_nCompatiType = g_ClassList[m_nClass].m_nCompatiType;
            m_nCompatSymbol = g_ClassList[m_nClass].m_nCompatSymbol;
        } else {
            m_nCompatiType = 0;
            m_nCompatSymbol = 0;
        }
    };
    if (!IsAutoBattle()) {
        takeClass();
        return;
    }
    int g = -1, j = -1;
    FindEquippedSlot(&g, &j);
    if (g < 0 || !IsHeldSkill(g, m_Slots.At(g).At(j).m_nSkill)) {
        takeClass();
        return;
    }
    const cSkill& skill = SkillAt(g, m_Slots[g][j].m_nSkill);
    // A skill flagged to share the weapon type takes the type common to the slotted weapons of its
    // weapon kind.
    const int type = skill.m_bSameCompatiType ? GetWeaponCompatiType(skill.m_nWeaponType) : skill.m_nCompatiType;
    const cCompatiType& compat = g_Database.m_CompatiTypeList.At(type);
    const int symbol =
        compat.m_bCategSymbol ? g_SkillGroupList.At(g).m_CategList.At(skill.m_nCateg).m_nSymbol : compat.m_nSymbol;
    m_nCompatiType = type;
    m_nCompatSymbol = symbol;
    if (type != 0) return;
    // With type 0, mode 0 clears both values, mode 1 takes the class's, and any other mode keeps
    // type 0 with the symbol just found.
    switch (g_System.m_nNoCompatiMode) {
    case 0:
        m_nCompatiType = 0;
        m_nCompatSymbol = 0;
        break;
    case 1: takeClass(); break;
    default: break;
    }
}
#endif
