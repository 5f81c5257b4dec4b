// One battle action (a normal attack or a skill) worked out before it is
// shown and again before it is executed: who acts on whom, hit, critical,
// the value (damage when positive, recovery when negative), the element and
// the compatibility type the actor takes on. The map's forecast and enemy
// estimates use the same record.
#pragma once

#include "game/scenes/battle/BattleChara.h"

// What a command does.
enum {
    CMDKIND_ATTACK = 0,
    CMDKIND_SKILL = 1,
    CMDKIND_QUICK = 2,
    CMDKIND_STOCK = 3,
    CMDKIND_NONE = 4,
};

// Skills are executed by kinds 0..6; weapons and armour (7..9) never act.
const int ACTION_KIND_COUNT = 7;

// Hit and critical rate 999: the action cannot miss.
const int HIT_CERTAIN = 999;

class cBattleAction {
public:
    typedef void (cBattleAction::*CALC_FUNC)(const cSkill& skill);

    cBattleChara* m_lpFirst = nullptr;   // side 0
    cBattleChara* m_lpSecond = nullptr;  // side 1
    cBattleChara* m_lpActor = nullptr;
    cBattleChara* m_lpOther = nullptr;
    int m_nLand = 0;
    int m_nCmdKind = CMDKIND_ATTACK;
    int m_bQuick = 0;
    int m_nSkillGroup = 0;
    int m_nSkill = 0;
    cAcqSkill* m_lpEntry = nullptr;      // the actor's slot entry of the skill
    cBattleChara* m_lpTarget = nullptr;  // null for time and land skills
    int m_nHit = 0;
    int m_nCritical = 0;
    int m_nValue = 0;
    int m_nCompatiType = 0;
    int m_nCompatSymbol = 0;
    int m_nElement = 0;
    CALC_FUNC m_CalcTable[ACTION_KIND_COUNT];

    cBattleAction();

    void Set(cBattleChara* first, cBattleChara* second, cBattleChara* actor, cBattleChara* other, int land,
             int cmdKind, int quick, int group, int skill, cAcqSkill* entry);
    void Calc();
    void CalcAttack(cBattleChara* actor, cBattleChara* other);
    void CalcSkill(cBattleChara* actor, const cSkill& skill, cBattleChara* other);
    void CalcPhysical(const cSkill& skill);
    void CalcMagic(const cSkill& skill);
    void CalcHeal(const cSkill& skill);
    void CalcSupport(const cSkill& skill);
    void CalcOther(const cSkill& skill);

    int FinishDamage(const cBattleChara* target, int v, int element) const;
    int FinishHeal(const cBattleChara* target, int v, int element) const;
    void ApplySubEffects(cBattleChara* actor, const cSkill& skill, cBattleChara* target) const;
    int CalcSubEffect(const cSkill& skill, int param, const cBattleChara* target) const;
    // Changes the target's HP; the digits show what was dealt or healed.
    int DealDamage(cBattleChara* target, int v) const;
    int DealHeal(cBattleChara* target, int v) const;

private:
    void CalcStrike(const cSkill& skill, int group, int magic);
    void CalcRecovery(const cSkill& skill, int value);
    void FinishValue();
    void TakeCompatAndElement(const cSkill& skill, int group);
};

// Which combatant an action aims at: 0 the first, 1 the second, 2 time, 3 land.
int GetActionTarget(const cBattleChara* actor, int cmdKind, int group, int skill, const cBattleChara* other);

// trunc((skill - reaction) x the system's hit coefficient + base).
int CalcHitRate(int base, int skill, int reaction);
// The same with the critical coefficient; a base of 0 gives 0.
int CalcCritRate(int base, int skill, int reaction);
// Damage of a skill from attack (or magic) a and defence (or resistance) d;
// with allowNegative off a negative value counts 0 before the skill's own
// HP change is taken off.
int CalcDamageValue(int a, int d, const cSkill& skill, int allowNegative);
int CalcDamage(int a, int d, const cSkill& skill);
// Recovery from magic m: base plus the power the percent gives, base alone
// when that comes out negative.
int CalcHealValue(int m, int power, int percent, int base);
// v through the target's and the land's rates of the element; element 0
// leaves it alone.
int ApplyElementRate(int v, int element, int rate, int land);
// The influences of type a on type b change hit, critical and value.
void ApplyCompatibility(int* hit, int* critical, int* value, int typeA, int typeB);
// Parameter i of the combatant changes by v within [0, cap].
void ChangeBattleParam(cBattleChara* combatant, int param, int v, int cap);
// v at a random percent between the system's damage corrections.
int RandomSpread(int v);
