/*
 * Tests PrepareAction's figures for an action: its target, hit, critical and value, where a
 * negative value heals. It also tests the element, heal and spread helpers and the clamping
 * operators from ValueOps. SetUp makes skill 4 a weapon with hit 40 and critical 7, and puts
 * parameters 0..8 of both combatants at 10. Each table row sets the system coefficients, the
 * combatants' parameters and the used skill's fields, issues the command through Command and reads
 * the scene's prepared action.
 */
#include "game/scenes/shared/ValueOps.h"
#include "model/Random.h"
#include "tests/game/scenes/battle/battle_fixture.h"

namespace t_game_scenes_battle_battle_formula_test {

class BattleFormula : public BattleProject {
protected:
    enum { STRIKE = 2, WEAPON = 4, ARMOUR = 5 };

    void SetUp() override
    {
        BattleProject::SetUp();
        // The friend holds skills 2, 3 and 4; skill 4 is its weapon.
        cSkill& weapon = Skill(WEAPON);
        weapon.m_nKind = SKILLKIND_PHYSICAL_WEAPON;
        weapon.m_nHitRate = 40;
        weapon.m_nCriticalRate = 7;
        // Every parameter starts at 10 so that rows only need to set the ones they vary.
        for (int p = 0; p < 9; ++p) {
            SetParam(First(), p, 10);
            SetParam(Second(), p, 10);
        }
    }
};

TEST_F(BattleFormula, HitCriticalAndDamageTruncateTowardZero)
{
    // atk and def are the actor's ATK or MAG and the target's DEF or RES; skl and rea give the
    // difference that hit and critical scale by kHit and kCrit.
    const struct {
        const char* what;
        int cmd, kind;
        double kHit, kCrit, kAtk, kDef;
        int skl, rea, atk, def;  // atk and def are magic and resistance for a magic skill
        int hit, crit, power, percent, aHp, ignore, sameHit, addCrit;
        int wantHit, wantCrit, wantValue;
    } cases[] = {
        {"fractions of a positive difference", CMDKIND_SKILL, 0, 1.5, 0.5, 1.5, 0.7, 20, 15, 10, 7,
         80, 10, 3, 150, 0, 0, 0, 0, 87, 12, 20},
        {"a negative difference", CMDKIND_SKILL, 0, 1.5, 0.5, 1.5, 0.7, 10, 15, 5, 9, 5, 3, 2, 50, 0, 0, 0, 0, -2, 0, 2},
        {"base critical 0", CMDKIND_SKILL, 0, 1, 1, 1, 1, 100, 0, 10, 0, 50, 0, 0, 100, 0, 0, 0, 0, 150, 0, 10},
        {"a percent turning it negative, then A-HP -10", CMDKIND_SKILL, 0, 1, 1, 1, 1, 0, 0, 10, 0,
         100, 0, 0, -50, -10, 0, 0, 0, 100, 0, 10},
        {"stats that do not count", CMDKIND_SKILL, 0, 1, 1, 1, 1, 50, 0, 999, 0, 70, 20, 8, 100, 0, 1, 0, 0, 70, 20, 8},
        {"the weapon's hit and critical", CMDKIND_SKILL, 0, 1, 1, 1, 1, 10, 10, 10, 10, 100, 3, 0, 100, 0, 0, 1, 1,
         40, 10, 0},
        {"magic takes its own hit", CMDKIND_SKILL, 1, 1, 1, 1, 1, 10, 10, 9, 4, 100, 3, 0, 100, 0, 0, 1, 1, 100, 10, 5},
        {"the normal attack", CMDKIND_ATTACK, 0, 1, 1, 1, 1, 12, 10, 12, 4, 90, 5, 0, 100, 0, 0, 0, 0, 92, 7, 8},
    };
    // In the first row, hit is 80 + (20 - 15) x 1.5 = 87.5, truncated to 87, and critical is 10 +
    // 5 x 0.5 = 12.5, truncated to 12. In the second row, hit is 5 - 7.5 = -2.5, truncated toward
    // zero to -2, and critical is 3 - 2.5 = 0.5, truncated to 0.
    for (const auto& c : cases) {
        g_System.m_dHitRate = c.kHit;
        g_System.m_dCriticalRate = c.kCrit;
        g_System.m_dDamageAtk = c.kAtk;
        g_System.m_dDamageDef = c.kDef;
        // Magic reads MAG and RES instead of ATK and DEF; the row with kind 1 is compared against
        // SKILLKIND_MAGIC_ATTACK.
        const bool magic = c.kind == SKILLKIND_MAGIC_ATTACK;
        SetParam(First(), PARAM_SKL, c.skl);
        SetParam(Second(), PARAM_REA, c.rea);
        SetParam(First(), magic ? PARAM_MAG : PARAM_ATK, c.atk);
        SetParam(Second(), magic ? PARAM_RES : PARAM_DEF, c.def);
        // The normal attack is the class's skill 1.
        const int used = c.cmd == CMDKIND_ATTACK ? 1 : STRIKE;
        cSkill& skill = Skill(used);
        skill.m_nKind = c.kind;
        skill.m_nHitRate = c.hit;
        skill.m_nCriticalRate = c.crit;
        skill.m_nEffectValue = c.power;
        skill.m_nDamageRate = c.percent;
        skill.m_nSubEffectA[PARAM_HP] = c.aHp;
        skill.m_bNoAbilityEffect = c.ignore;
        skill.m_bSameHitRate = c.sameHit;
        skill.m_bAddCritical = c.addCrit;
        // With m_bNoAbilityEffect the skill's raw 70, 20 and 8 stand despite ATK 999. Physical
        // with both weapon flags takes the weapon's hit 40 and adds its critical 7 to 3, giving
        // 10. The magic row keeps its own hit 100 but still adds the critical. The normal attack
        // gives 90 + 2 = 92, 5 + 2 = 7 and 12 - 4 = 8.
        Command(used, c.cmd);
        const cBattleAction& action = Prepared();
        EXPECT_EQ(&Second(), action.m_lpTarget) << c.what;
        EXPECT_EQ(c.wantHit, action.m_nHit) << c.what;
        EXPECT_EQ(c.wantCrit, action.m_nCritical) << c.what;
        EXPECT_EQ(c.wantValue, action.m_nValue) << c.what;
    }
}

TEST_F(BattleFormula, GuardAndElementsFinishTheDamage)
{
    // The enemy wears armour of element 2.
    Skill(ARMOUR).m_nKind = SKILLKIND_ARMOR;
    Skill(ARMOUR).m_nElem = 2;
    Skill(ARMOUR).m_nElemValue = 200;
    // Slot 0 of group 0 on the enemy holds the armour, whose element 2 rate of 200 feeds
    // GetElementRate.
    m_enemy.m_Slots[0][0].m_nSkill = ARMOUR;
    SetParam(First(), PARAM_ATK, 60);
    SetParam(Second(), PARAM_DEF, 10);
    // ATK 60 against DEF 10 deals 50. A guard of 10 at 50 % leaves 20, and a guard of 80 leaves 0.
    // Element 1 gives 50 x 150 % = 75, then 75 x 50 % = 37.5, truncated to 37. Element 2 caps the
    // class's 900 raised by the armour at 999, giving 499.
    const struct {
        const char* what;
        int guard, amount, rate, noEvade, element, classRate, landRate;
        int wantHit, wantValue;
    } cases[] = {
        {"the guard's amount, then its percent", 1, 10, 50, 0, 0, 100, 100, 100, 20},
        {"no evasion while guarding", 1, 10, 50, 1, 0, 100, 100, 999, 20},
        {"a guard above the damage", 1, 80, 50, 0, 0, 100, 100, 100, 0},
        {"element 0 skips both rates", 0, 0, 100, 0, 0, 50, 200, 100, 50},
        {"the target's rate, then the land's", 0, 0, 100, 0, 1, 150, 50, 100, 37},
        {"armour raises the rate up to 999", 0, 0, 100, 0, 2, 900, 100, 100, 499},
    };
    for (const auto& c : cases) {
        Second().m_bGuard = c.guard;
        Second().m_nGuardAmount = c.amount;
        Second().m_nGuardRate = c.rate;
        g_System.m_bNoEvadeOnGuard = c.noEvade;
        Skill(STRIKE).m_nElem = c.element;
        // The rates are written at the row's element index and not reset, so element 2's class
        // rate of 900 remains after the loop.
        g_ClassList[1].m_ElemRate[c.element] = c.classRate;
        g_LandList[LAND].m_ElemMod[c.element] = c.landRate;
        Command(STRIKE);
        const cBattleAction& action = Prepared();
        EXPECT_EQ(c.wantHit, action.m_nHit) << c.what;
        EXPECT_EQ(c.wantValue, action.m_nValue) << c.what;
    }
    // Element 0 reads as 100 whatever the class rate, which is why element 0 skips both rates in
    // the damage.
    EXPECT_EQ(999, Second().GetElementRate(2));
    EXPECT_EQ(100, Second().GetElementRate(0));
    g_LandList[LAND].m_ElemMod[1] = 50;
    // -7 x 150 / 100 = -10.5 becomes -10, then -10 x 50 / 100 = -5.
    EXPECT_EQ(-5, ApplyElementRate(-7, 1, 150, LAND)) << "each division cuts toward zero";
    // The intermediate 2000000000 x 200 does not fit in 32 bits, yet the result after the land's
    // 50 % is exact.
    EXPECT_EQ(2000000000, ApplyElementRate(2000000000, 1, 200, LAND)) << "a product beyond 32 bits";
}

TEST_F(BattleFormula, RecoveryIsNegativeThroughout)
{
    cBattleAction action;
    action.m_nLand = LAND;
    const struct {
        int v, healRate, want;
    } finishes[] = {{30, 100, 0}, {-30, 150, -45}, {-30, -50, 0}, {-20000, 100, -9999}};
    // A positive value is no heal and finishes as 0. A heal of -30 at 150 % becomes -45, and a
    // negative heal rate gives 0. A heal of -20000 stops at -9999, the HP maximum.
    for (const auto& f : finishes) {
        g_System.m_nBattleHealRate = f.healRate;
        EXPECT_EQ(f.want, action.FinishHeal(&Second(), f.v, 0)) << f.v << " at " << f.healRate << "%";
    }

    g_System.m_nBattleHealRate = 100;
    g_System.m_dDamageAtk = 1.5;
    SetParam(First(), PARAM_MAG, 10);
    // The first row computes MAG 10 x 1.5 + 5 = 20, then 50 % of that is 10, plus A-HP 3 gives -13
    // as a heal. At -100 % the base counts as nothing and only A-HP 3 heals.
    const struct {
        const char* what;
        int kind, power, percent, aHp, want;
    } calcs[] = {
        {"recovery: magic x 1.5 + power at the percent, plus A-HP", SKILLKIND_RECOVERY, 5, 50, 3, -13},
        {"recovery whose percent turns it negative keeps A-HP alone", SKILLKIND_RECOVERY, 5, -100, 3, -3},
        {"support that lowers HP deals damage", SKILLKIND_SUPPORT, 5, 100, -7, 7},
        {"support that raises HP heals", SKILLKIND_SUPPORT, 5, 100, 4, -4},
    };
    for (const auto& c : calcs) {
        Skill(STRIKE).m_nKind = c.kind;
        Skill(STRIKE).m_nEffectValue = c.power;
        Skill(STRIKE).m_nDamageRate = c.percent;
        Skill(STRIKE).m_nSubEffectA[PARAM_HP] = c.aHp;
        Command(STRIKE);
        EXPECT_EQ(c.want, Prepared().m_nValue) << c.what;
    }
}

TEST_F(BattleFormula, ActionsAimedAtTimeOrLandReachNobody)
{
    SetParam(First(), PARAM_ATK, 50);
    // Targets 2 and 3 reach neither combatant, so every kind yields no target and zeros for hit,
    // critical and value.
    for (int kind : {SKILLKIND_PHYSICAL_ATTACK, SKILLKIND_MAGIC_ATTACK, SKILLKIND_RECOVERY, SKILLKIND_DAMAGE_GUARD,
                     SKILLKIND_SUPPORT}) {
        for (int rule : {2, 3}) {
            Skill(STRIKE).m_nKind = kind;
            Skill(STRIKE).m_nTarget = rule;
            Skill(STRIKE).m_nSubEffectA[PARAM_HP] = -5;
            Command(STRIKE);
            const cBattleAction& action = Prepared();
            EXPECT_EQ(nullptr, action.m_lpTarget) << kind << "/" << rule;
            EXPECT_EQ(0, action.m_nHit) << kind << "/" << rule;
            EXPECT_EQ(0, action.m_nCritical) << kind << "/" << rule;
            EXPECT_EQ(0, action.m_nValue) << kind << "/" << rule;
        }
    }
    // Target 0 aims the action at the actor itself.
    Skill(STRIKE).m_nTarget = 0;
    Skill(STRIKE).m_nKind = SKILLKIND_PHYSICAL_ATTACK;
    Command(STRIKE);
    EXPECT_EQ(&First(), Prepared().m_lpTarget) << "self";
}

TEST_F(BattleFormula, CompatibilityOfTheActionAndItsInfluences)
{
    VECTOR_CLASS<cCompatiType>& types = g_Database.m_CompatiTypeList;
    // Type 0 carries symbol 6 and type 1 symbol 4. Type 2 takes its symbol from the skill's
    // category, so category 1 supplies 8.
    types[0].m_nSymbol = 6;
    types[1].m_nSymbol = 4;
    types[2].m_bCategSymbol = 1;
    g_SkillGroupList[0].m_CategList[1].m_nSymbol = 8;
    Skill(STRIKE).m_nCateg = 1;
    const struct {
        int param, op, amount;
    } influences[] = {{INFL_PARAM_HIT, INFL_OP_ADD, 10}, {INFL_PARAM_CRITICAL, INFL_OP_SET, 50},
                      {INFL_PARAM_DAMAGE, INFL_OP_MUL, 3}, {INFL_PARAM_DAMAGE, INFL_OP_ADD, 2000000}};
    // The four influences go on type 1: +10 hit, critical set to 50, damage x 3, then +2000000
    // damage.
    for (const auto& i : influences) {
        cInfl infl;
        infl.m_nTarget = 2;
        infl.m_eParam = (INFL_PARAM)i.param;
        infl.m_eOp = (INFL_OP)i.op;
        infl.m_nOperand = i.amount;
        types[1].m_Infl.push_back(infl);
    }
    // ATK 20 against DEF 10 gives the plain damage of 10 seen in rows without influences.
    SetParam(First(), PARAM_ATK, 20);
    First().m_nCompatiType = 2;
    First().m_nCompatSymbol = 9;
    Second().m_nCompatiType = 2;

    // Type 1 raises hit to 110, sets critical to 50, and takes 10 x 3 + 2000000 to the cap of
    // 9999. With no skill type, behaviour 1 and the automatic battle keep the actor's type 2 and
    // symbol 9, while behaviour 2 falls back to type 0's symbol 6.
    const struct {
        const char* what;
        int battleMode, noneMode, skillType, wantType, wantSymbol, wantHit, wantCrit, wantValue;
    } cases[] = {
        {"type 1 against type 2", BATTLEMODE_MANUAL, 0, 1, 1, 4, 110, 50, 9999},
        {"a category symbol", BATTLEMODE_MANUAL, 0, 2, 2, 8, 100, 0, 10},
        {"no type, behaviour 0", BATTLEMODE_MANUAL, 0, 0, 0, 0, 100, 0, 10},
        {"no type, behaviour 1 keeps the actor's", BATTLEMODE_MANUAL, 1, 0, 2, 9, 100, 0, 10},
        {"no type, another behaviour", BATTLEMODE_MANUAL, 2, 0, 0, 6, 100, 0, 10},
        {"the automatic battle keeps the actor's", BATTLEMODE_AUTO, 0, 1, 2, 9, 100, 0, 10},
    };
    for (const auto& c : cases) {
        g_System.m_nBattleMode = c.battleMode;
        g_System.m_nNoCompatiMode = c.noneMode;
        Skill(STRIKE).m_nCompatiType = c.skillType;
        Command(STRIKE);
        const cBattleAction& action = Prepared();
        EXPECT_EQ(c.wantType, action.m_nCompatiType) << c.what;
        EXPECT_EQ(c.wantSymbol, action.m_nCompatSymbol) << c.what;
        EXPECT_EQ(c.wantHit, action.m_nHit) << c.what;
        EXPECT_EQ(c.wantCrit, action.m_nCritical) << c.what;
        EXPECT_EQ(c.wantValue, action.m_nValue) << c.what;
    }
}

TEST_F(BattleFormula, RandomSpreadDrawsBetweenTheCorrections)
{
    g_System.m_nDamageRateMin = 90;
    g_System.m_nDamageRateMax = 110;
    // The draw of 5 lands on a rate of 95 % within 90..110, giving 200 x 95 % = 190.
    SetRandomSequence({5});
    EXPECT_EQ(190, RandomSpread(200));
    g_System.m_nDamageRateMin = 120;
    g_System.m_nDamageRateMax = 80;
    // When the minimum exceeds the maximum, no draw is taken and the minimum of 120 % applies:
    // 240.
    SetRandomSequence({});
    EXPECT_EQ(240, RandomSpread(200)) << "a minimum above the maximum";
    EXPECT_EQ(0, RandomDrawCount());
}

TEST(ValueOps, OperatorsClampAndSaturate)
{
    // Each row applies op with a to v and clamps to min..max. MUL saturates instead of wrapping,
    // and DIV or MOD by 0 leaves the value. Division of the lowest int by -1 saturates to the
    // highest. PERCENT rounds halves away from zero: 7.5 becomes 8 and -3.5 becomes -4. The
    // unknown op 9 only clamps 15 to 10.
    const struct {
        int v, op, a, min, max, want;
    } cases[] = {
        {5, VALUE_OP_SET, 7, -100, 100, 7},
        {5, VALUE_OP_ADD, 200, -100, 100, 100},
        {5, VALUE_OP_SUB, 7, -100, 100, -2},
        {100000, VALUE_OP_MUL, 100000, -999999, 999999, 999999},
        {-100000, VALUE_OP_MUL, 100000, -999999, 999999, -999999},
        {65536, VALUE_OP_MUL, 65536, -999999, 999999, 999999},  // wraps to 0 in 32 bits
        {2147483647, VALUE_OP_MUL, 2, -2147483647 - 1, 2147483647, 2147483647},
        {-7, VALUE_OP_DIV, 2, -100, 100, -3},
        {9, VALUE_OP_DIV, 0, -100, 100, 9},
        {-2147483647 - 1, VALUE_OP_DIV, -1, -2147483647 - 1, 2147483647, 2147483647},
        {-7, VALUE_OP_MOD, 3, -100, 100, -1},
        {9, VALUE_OP_MOD, 0, -100, 100, 9},
        {-2147483647 - 1, VALUE_OP_MOD, -1, -2147483647 - 1, 2147483647, 0},
        {15, VALUE_OP_PERCENT, 50, -100, 100, 8},
        {7, VALUE_OP_PERCENT, 50, -100, 100, 4},
        {-7, VALUE_OP_PERCENT, 50, -100, 100, -4},
        {15, 9, 50, -100, 10, 10},
    };
    for (const auto& c : cases) {
        int v = c.v;
        OperateValue(&v, c.a, c.op, c.min, c.max);
        EXPECT_EQ(c.want, v) << c.v << " op " << c.op << " " << c.a;
    }
    int v = 10;
    // The low byte of 0x101 is non-zero, so 50 % of 30, that is 15, is added to 10.
    OperateValueRate(&v, 50, VALUE_OP_ADD, 0x101, 30, -100, 100);
    EXPECT_EQ(25, v) << "50 % of 30 added";
    OperateValueRate(&v, 50, VALUE_OP_ADD, 0x100, 30, -100, 100);
    EXPECT_EQ(75, v) << "only the low byte asks for a percentage";

    const struct {
        int a, b, op, want;
    } compares[] = {{3, 3, 0, 1}, {3, 3, 1, 0}, {3, 4, 2, 0}, {3, 4, 3, 1}, {4, 3, 4, 1}, {4, 3, 5, 0},
                    {-9, 3, 6, 1}, {7, 0, 6, 1}, {7, 0, 7, 0}, {7, 2, 7, 1}, {-2147483647 - 1, 3, 6, 0},
                    {1, 1, 8, 0}};
    // An op code outside the table, 8, compares as false.
    for (const auto& c : compares) EXPECT_EQ(c.want, CompareValue(c.a, c.b, c.op)) << c.a << " " << c.op << " " << c.b;

    int p = 5, change = 0;
    // 5 + 20 stops at 10, and the change reported is the 5 actually added.
    EXPECT_EQ(10, AddClampDelta(&p, 20, 0, 10, &change));
    EXPECT_EQ(5, change);
    // Adding the lowest int brings 10 down to the minimum of 0 without overflow, reporting a
    // change of -10.
    EXPECT_EQ(0, AddClampDelta(&p, -2147483647 - 1, 0, 10, &change));
    EXPECT_EQ(-10, change);
}

}  // namespace t_game_scenes_battle_battle_formula_test
