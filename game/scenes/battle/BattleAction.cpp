/*
 * Works out what one battle action will do before it is played: its hit and critical rates, its
 * damage or recovery value, its compatibility type and symbol, and its element. Set stores the
 * combatants and the command and calls Calc. Calc sends an attack through the class's attack skill
 * and a skill through m_CalcTable by the skill's kind. Strikes and recoveries end in FinishDamage
 * or FinishHeal, which apply guard, element, land and heal rates and clamp to the HP maximum.
 * DealDamage and DealHeal then apply a final value to HP, with a random spread on damage.
 */
#include "game/scenes/battle/BattleAction.h"

#include "game/scenes/battle/BattleScene.h"
#include "game/scenes/shared/BattleHooks.h"
#include "game/scenes/shared/ValueOps.h"
#include "model/Clamp.h"
#include "model/Class.h"
#include "model/CompatiType.h"
#include "model/Database.h"
#include "model/Globals.h"
#include "model/Land.h"
#include "model/Random.h"
#include "model/System.h"

namespace {

int MaxDamage() { return g_System.m_nHpMax; }

// Saturates, so negating the smallest int does not overflow.
int Negated(int v) { return SaturateInt(-(long long)v); }

// Compatibility influences move hit, critical and value within these.
const int INFL_LIMIT = 999999;

}  // namespace

// ---- hit, critical and compatibility of a combatant's action ----

int cBattleChara::GetBaseHit(const cSkill& skill) const
{
    // A skill that uses the same hit rate takes the average of the source's weapons of its type.
    // Without a source the base is 0.
    if (!skill.m_bSameHitRate) return skill.m_nHitRate;
    return m_lpSource ? m_lpSource->GetWeaponAverage(skill.m_nWeaponType) : 0;
}

int cBattleChara::GetHitRate(const cSkill& skill, const cBattleChara& target, int base) const
{
    // Guard makes the hit certain only while this system option is on.
    if (g_System.m_bNoEvadeOnGuard && target.m_bGuard) return HIT_CERTAIN;
    if (skill.m_bNoAbilityEffect) return base;
    return CalcHitRate(base, m_Param[PARAM_SKL].m_nNow, target.m_Param[PARAM_REA].m_nNow);
}

int cBattleChara::GetBaseCrit(const cSkill& skill) const
{
    // The weapon sum is added in 64 bits and then saturated into int range.
    long long base = skill.m_nCriticalRate;
    if (skill.m_bAddCritical && m_lpSource) base += m_lpSource->GetWeaponSum(skill.m_nWeaponType);
    return SaturateInt(base);
}

int cBattleChara::GetCritRate(const cSkill& skill, const cBattleChara& target, int base) const
{
    if (skill.m_bNoAbilityEffect) return base;
    return CalcCritRate(base, m_Param[PARAM_SKL].m_nNow, target.m_Param[PARAM_REA].m_nNow);
}

// Looks up the type, taking it from the source's weapon when the skill says so, and the symbol
// from the category or the type. When the type found is 0, mode 0 clears the symbol, mode 1 falls
// back to the combatant's own type and symbol, and any other mode keeps what was found.
void cBattleChara::SetActionCompat(int group, const cSkill& skill, int* type, int* symbol) const
{
    // The automatic battle keeps the type the equipped skill gave.
    if (IsAutoBattle()) {
        *type = m_nCompatiType;
        *symbol = m_nCompatSymbol;
        return;
    }
    int found = skill.m_nCompatiType;
    if (skill.m_bSameCompatiType) found = m_lpSource ? m_lpSource->GetWeaponCompatiType(skill.m_nWeaponType) : 0;
    const cCompatiType& compat = g_Database.m_CompatiTypeList.At(found);
    const int foundSymbol = compat.m_bCategSymbol
                                ? g_SkillGroupList.At(group).m_CategList.At(skill.m_nCateg).m_nSymbol
                                : compat.m_nSymbol;
    *type = found;
    *symbol = foundSymbol;
    if (found != 0) return;
    switch (g_System.m_nNoCompatiMode) {
    case 0: *symbol = 0; break;
    case 1:
        *type = m_nCompatiType;
        *symbol = m_nCompatSymbol;
        break;
    default: break;
    }
}

// ---- formulas ----

int CalcHitRate(int base, int skill, int reaction)
{
    // For example, skill 30, reaction 10, a rate of 0.5 and base 80 give 90. The result is
    // truncated toward zero.
    return TruncToInt(((double)skill - reaction) * g_System.m_dHitRate + base);
}

int CalcCritRate(int base, int skill, int reaction)
{
    // A base of 0 stays 0 whatever the skill and reaction are.
    if (base == 0) return 0;
    return TruncToInt(((double)skill - reaction) * g_System.m_dCriticalRate + base);
}

// For example, attack 50, defence 20, an attack factor of 1.0, a defence factor of 0.5 and an
// effect of 10 give 50+10-10 = 50. A damage rate of 150 turns that into 75. An HP sub-effect of -5
// then makes it 80.
int CalcDamageValue(int a, int d, const cSkill& skill, int allowNegative)
{
    int x = skill.m_nEffectValue;
    if (!skill.m_bNoAbilityEffect)
        x = TruncToInt((a * g_System.m_dDamageAtk + skill.m_nEffectValue) - d * g_System.m_dDamageDef);
    int r = PercentRound(x, skill.m_nDamageRate);
    // Unless negatives are allowed, a negative result is floored at 0.
    if (!allowNegative && r < 0) r = 0;
    // A skill that lowers HP on its own adds that to the damage.
    return SaturateInt((long long)r - skill.m_nSubEffectA[PARAM_HP]);
}

int CalcDamage(int a, int d, const cSkill& skill) { return CalcDamageValue(a, d, skill, 0); }

// A negative power term leaves only the base. Otherwise the base and the term are added with
// saturation.
int CalcHealValue(int m, int power, int percent, int base)
{
    const int e = PercentRound(TruncToInt(m * g_System.m_dDamageAtk + power), percent);
    return e < 0 ? base : SaturateInt((long long)base + e);
}

// Element 0 passes the value through unchanged. For example, 100 at rate 150 and land rate 50
// gives 150 and then 75, each division toward zero.
int ApplyElementRate(int v, int element, int rate, int land)
{
    if (element == 0) return v;
    const int landRate = g_LandList.At(land).m_ElemMod.At(element);
    // Rates reach 999 on values up to the maximum damage: the products are
    // worked in 64 bits, each division toward zero as before.
    const long long w = (long long)v * rate / 100;
    return SaturateInt(w * landRate / 100);
}

void ApplyCompatibility(int* hit, int* critical, int* value, int typeA, int typeB)
{
    const VECTOR_CLASS<cCompatiType>& types = g_Database.m_CompatiTypeList;
    // Type 0, negative types and types past the list never change anything.
    if (typeA <= 0 || typeB <= 0 || typeA >= types.Count() || typeB >= types.Count()) return;
    // Every influence of type A aimed at type B applies in list order, so a later one works on the
    // result of an earlier one. Influences on any other parameter are ignored.
    for (const cInfl& infl : types[typeA].m_Infl) {
        if (infl.m_nTarget != typeB) continue;
        int* changed = infl.m_eParam == INFL_PARAM_HIT        ? hit
                       : infl.m_eParam == INFL_PARAM_CRITICAL ? critical
                       : infl.m_eParam == INFL_PARAM_DAMAGE   ? value
                                                              : nullptr;
        if (changed) OperateValue(changed, infl.m_nOperand, infl.m_eOp, -INFL_LIMIT, INFL_LIMIT);
    }
}

void ChangeBattleParam(cBattleChara* combatant, int param, int v, int cap)
{
    // A change of 0 shows no message and leaves the land base untouched.
    if (v == 0) return;
    int change = 0;
    // The change the clamp actually applied is reported, not v.
    AddClampDelta(&combatant->m_Param[param].m_nNow, v, 0, cap, &change);
    if (g_lpBattleScene) g_lpBattleScene->AddParamMessage(combatant, param, change);
    // A later land change starts again from this.
    if (param >= PARAM_ATK) AddClamp(&combatant->m_nLandFree[param], v, 0, cap);
}

int RandomSpread(int v)
{
    // A minimum above the maximum holds the minimum alone.
    return PercentRound(v, RandomRange(g_System.m_nDamageRateMin, g_System.m_nDamageRateMax));
}

// An attack aims at the other side, 0 against 1. A skill aims at the side its skill names for the
// actor's side. Any other command kind is returned as it stands.
int GetActionTarget(const cBattleChara* actor, int cmdKind, int group, int skill, const cBattleChara* other)
{
    if (cmdKind == CMDKIND_ATTACK) return actor->m_nSide == 0 ? 1 : 0;
    if (cmdKind >= CMDKIND_SKILL && cmdKind <= CMDKIND_STOCK) return BattleSkill(group, skill).CheckTargetSide(actor->m_nSide);
    return cmdKind;
}

// ---- the action record ----

cBattleAction::cBattleAction()
    : m_CalcTable{&cBattleAction::CalcPhysical, &cBattleAction::CalcMagic,   &cBattleAction::CalcHeal,
                  &cBattleAction::CalcSupport,  &cBattleAction::CalcOther,   &cBattleAction::CalcSupport,
                  &cBattleAction::CalcOther}
{
}

// The target is cleared before Calc. A command kind that Calc does not handle leaves it null and
// leaves the hit, critical and value as they were.
void cBattleAction::Set(cBattleChara* first, cBattleChara* second, cBattleChara* actor, cBattleChara* other,
                        int land, int cmdKind, int quick, int group, int skill, cAcqSkill* entry)
{
    m_lpFirst = first;
    m_lpSecond = second;
    m_lpActor = actor;
    m_lpOther = other;
    m_nLand = land;
    m_nCmdKind = cmdKind;
    m_bQuick = quick;
    m_nSkillGroup = group;
    m_nSkill = skill;
    m_lpEntry = entry;
    m_lpTarget = nullptr;
    Calc();
}

void cBattleAction::Calc()
{
    if (m_nCmdKind == CMDKIND_ATTACK)
        CalcAttack(m_lpActor, m_lpOther);
    else if (m_nCmdKind >= CMDKIND_SKILL && m_nCmdKind <= CMDKIND_STOCK)
        CalcSkill(m_lpActor, BattleSkill(m_nSkillGroup, m_nSkill), m_lpOther);
}

// An attack always targets the other combatant directly and is worked as a physical strike with
// the class's attack skill.
void cBattleAction::CalcAttack(cBattleChara* actor, cBattleChara* other)
{
    m_lpActor = actor;
    m_lpTarget = other;
    const cClass& cls = g_ClassList.At(actor->m_nClass);
    CalcStrike(BattleSkill(cls.m_nAttackGroup, cls.m_nAttackSkill), cls.m_nAttackGroup, 0);
}

void cBattleAction::CalcSkill(cBattleChara* actor, const cSkill& skill, cBattleChara* other)
{
    m_lpActor = actor;
    const int aim = GetActionTarget(actor, m_nCmdKind, m_nSkillGroup, m_nSkill, other);
    // Aim 0 picks the first combatant, 1 the second, and anything else nobody.
    m_lpTarget = aim == 0 ? m_lpFirst : aim == 1 ? m_lpSecond : nullptr;
    const int kind = skill.m_nKind;
    // A kind outside the table changes nothing. Inside it, the table maps kinds 0 to 6 to
    // physical, magic, heal, support, other, support and other.
    if (kind < 0 || kind >= ACTION_KIND_COUNT) return;
    // Damage, recovery and support aimed at time or land reach nobody.
    if (!m_lpTarget && kind != SKILLKIND_TIME && kind != SKILLKIND_LAND) {
        m_nHit = 0;
        m_nCritical = 0;
        m_nValue = 0;
        TakeCompatAndElement(skill, m_nSkillGroup);
        return;
    }
    (this->*m_CalcTable[kind])(skill);
}

void cBattleAction::CalcPhysical(const cSkill& skill) { CalcStrike(skill, m_nSkillGroup, 0); }

void cBattleAction::CalcMagic(const cSkill& skill) { CalcStrike(skill, m_nSkillGroup, 1); }

// The heal is worked from magic and negated, so recovery travels as a negative value.
void cBattleAction::CalcHeal(const cSkill& skill)
{
    const int magic = m_lpActor->m_Param[PARAM_MAG].m_nNow;
    CalcRecovery(skill, Negated(CalcHealValue(magic, skill.m_nEffectValue, skill.m_nDamageRate,
                                              skill.m_nSubEffectA[PARAM_HP])));
}

// For example, an HP sub-effect of +20 becomes -20 and is finished as a heal.
void cBattleAction::CalcSupport(const cSkill& skill) { CalcRecovery(skill, Negated(skill.m_nSubEffectA[PARAM_HP])); }

void cBattleAction::CalcOther(const cSkill& skill)
{
    // Time and land skills change no HP: the value stays as it was.
    m_nHit = skill.m_nHitRate;
    m_nCritical = m_lpActor->GetBaseCrit(skill);
    TakeCompatAndElement(skill, m_nSkillGroup);
}

// Magic takes the skill's own hit rate and matches magic against resistance. Physical takes the
// weapon-based hit and matches attack against defence. Compatibility is applied before the
// element, guard and land finish.
void cBattleAction::CalcStrike(const cSkill& skill, int group, int magic)
{
    cBattleChara& actor = *m_lpActor;
    const cBattleChara& target = *m_lpTarget;
    const int baseHit = magic ? skill.m_nHitRate : actor.GetBaseHit(skill);
    m_nHit = actor.GetHitRate(skill, target, baseHit);
    m_nCritical = actor.GetCritRate(skill, target, actor.GetBaseCrit(skill));
    if (magic)
        m_nValue = CalcDamage(actor.m_Param[PARAM_MAG].m_nNow, target.m_Param[PARAM_RES].m_nNow, skill);
    else
        m_nValue = CalcDamage(actor.m_Param[PARAM_ATK].m_nNow, target.m_Param[PARAM_DEF].m_nNow, skill);
    actor.SetActionCompat(group, skill, &m_nCompatiType, &m_nCompatSymbol);
    ApplyCompatibility(&m_nHit, &m_nCritical, &m_nValue, m_nCompatiType, target.m_nCompatiType);
    m_nElement = actor.GetSkillElement(skill);
    m_nValue = FinishDamage(&target, m_nValue, m_nElement);
}

// The sign of the value chooses the finish. A value of 0 is kept without any element or guard
// step.
void cBattleAction::CalcRecovery(const cSkill& skill, int value)
{
    m_nHit = skill.m_nHitRate;
    m_nCritical = m_lpActor->GetBaseCrit(skill);
    m_nValue = value;
    TakeCompatAndElement(skill, m_nSkillGroup);
    if (m_nValue < 0)
        m_nValue = FinishHeal(m_lpTarget, m_nValue, m_nElement);
    else if (m_nValue > 0)
        m_nValue = FinishDamage(m_lpTarget, m_nValue, m_nElement);
}

void cBattleAction::TakeCompatAndElement(const cSkill& skill, int group)
{
    m_lpActor->SetActionCompat(group, skill, &m_nCompatiType, &m_nCompatSymbol);
    m_nElement = m_lpActor->GetSkillElement(skill);
}

// Guard subtracts its amount, floors the result at 0, then applies its percent. For example, 100
// with amount 30 and rate 50 gives 35. Element and land rates follow, and the result is clamped to
// 0 through the HP maximum.
int cBattleAction::FinishDamage(const cBattleChara* target, int v, int element) const
{
    if (target->m_bGuard) {
        v = SaturateInt((long long)v - target->m_nGuardAmount);
        if (v < 0) v = 0;
        v = PercentRound(v, target->m_nGuardRate);
    }
    v = ApplyElementRate(v, element, target->GetElementRate(element), m_nLand);
    return Clamp(&v, 0, MaxDamage());
}

// Positive values become 0 before the element, land and battle heal rates apply. The result stays
// between minus the HP maximum and 0.
int cBattleAction::FinishHeal(const cBattleChara* target, int v, int element) const
{
    if (v > 0) v = 0;
    v = ApplyElementRate(v, element, target->GetElementRate(element), m_nLand);
    v = PercentRound(v, g_System.m_nBattleHealRate);
    return Clamp(&v, Negated(MaxDamage()), 0);
}

int cBattleAction::CalcSubEffect(const cSkill& skill, int param, const cBattleChara* target) const
{
    // The sub-effect is scaled by the element and land rates and then clamped to plus or minus the
    // parameter's maximum.
    int v = ApplyElementRate(skill.m_nSubEffectA[param], m_nElement, target->GetElementRate(m_nElement), m_nLand);
    const int limit = ParamMax(param);
    return Clamp(&v, Negated(limit), limit);
}

void cBattleAction::ApplySubEffects(cBattleChara* actor, const cSkill& skill, cBattleChara* target) const
{
    for (int i = PARAM_SP; i < CHARA_PARAM_COUNT; ++i) {
        // SP is capped at the target's own SP maximum, and every later parameter at its system
        // maximum.
        const int cap = i == PARAM_SP ? target->m_Param[PARAM_SP].m_nValue : ParamMax(i);
        ChangeBattleParam(target, i, CalcSubEffect(skill, i, target), cap);
    }
}

int cBattleAction::DealDamage(cBattleChara* target, int v) const
{
    // The spread is applied before the clamp, and the clamped amount is what gets shown and
    // returned.
    int d = RandomSpread(v);
    Clamp(&d, 0, MaxDamage());
    cParam& hp = target->m_Param[PARAM_HP];
    // A target whose clamped HP comes to 0 is marked defeated.
    if (AddClamp(&hp.m_nNow, -d, 0, hp.m_nValue) == 0) target->m_nDefeated = 1;
    target->m_Popup.Show(d);
    // Half a second of blinking.
    if (d > 0) target->m_nShake = TruncToInt(BattleFrameFactor() * 30);
    return d;
}

// The value is a heal only while it is negative. HP rises by its size, up to the maximum, with no
// random spread. A zero heal on a target at 0 HP still marks it defeated, and the popup shows the
// amount as a positive number.
int cBattleAction::DealHeal(cBattleChara* target, int v) const
{
    Clamp(&v, Negated(MaxDamage()), 0);
    cParam& hp = target->m_Param[PARAM_HP];
    if (AddClamp(&hp.m_nNow, Negated(v), 0, hp.m_nValue) == 0) target->m_nDefeated = 1;
    if (v != 0) target->m_Popup.Show(Negated(v));
    return v;
}
