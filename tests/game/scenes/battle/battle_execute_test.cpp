/*
 * Tests ExecuteAction, which carries out the command stored in the scene for the first combatant
 * against the second. The checks cover the effects left behind: HP and SP, the damage popup,
 * critical, shake and defeat flags, status texts, guard values, scene time and land. SetUp puts
 * parameters 0..8 of both sides at 10, HP at 100 and the actor's SP at 20, and gives skill 2 a
 * cost of 5. UseSkill writes the skill into the actor's first slot, sets the command with that
 * entry and executes it. Rolls come from SetRandomSequence, and RandomDrawCount checks how many
 * were taken, so each row lists its draws in the order the action takes them.
 */
#include <vector>

#include "game/SceneManager.h"
#include "model/Random.h"
#include "tests/game/scenes/battle/battle_fixture.h"

namespace t_game_scenes_battle_battle_execute_test {

class BattleExecute : public BattleProject {
protected:
    enum { SKILL = 2 };

    void SetUp() override
    {
        BattleProject::SetUp();
        for (int p = 0; p < 9; ++p) {
            SetParam(First(), p, 10);
            SetParam(Second(), p, 10);
        }
        SetParam(First(), PARAM_HP, 100);
        SetParam(Second(), PARAM_HP, 100);
        SetParam(First(), PARAM_SP, 20);
        Skill(SKILL).m_nSpCost = 5;
    }
    // The first combatant uses the skill, held in its first slot.
    cAcqSkill* UseSkill(int skill, int cmdKind = CMDKIND_SKILL)
    {
        // The same first slot is reused on every call; returning it lets tests read m_nUses after
        // the action.
        cAcqSkill* entry = First().GetSlotEntry(0, 0);
        entry->m_nGroup = 0;
        entry->m_nSkill = skill;
        Command(skill, cmdKind, entry);
        Scene().ExecuteAction();
        return entry;
    }
    static int Hp(const cBattleChara& c) { return c.m_Param[PARAM_HP].m_nNow; }
    static int Sp(const cBattleChara& c) { return c.m_Param[PARAM_SP].m_nNow; }
};

TEST_F(BattleExecute, NormalAttackRollsHitCriticalAndSpread)
{
    SetParam(First(), PARAM_ATK, 30);
    Skill(1).m_nHitRate = 80;
    Skill(1).m_nCriticalRate = 10;
    const struct {
        const char* what;
        std::vector<int> rolls;
        int hp, wantHp, wantStyle, wantShown, wantCritical, wantDefeated, wantShake;
        double frameRatio;  // 0: none set, as 1
    } cases[] = {
        {"a miss", {80}, 100, 100, POPUP_MISS, 0, 0, 0, 0, 0},
        {"a hit", {0, 50, 0}, 100, 80, POPUP_HIT, 20, 0, 0, 30, 0},
        {"a critical hit", {0, 0, 0}, 100, 60, POPUP_CRITICAL, 40, 1, 0, 15, 0.5},
        {"a lethal hit", {0, 50, 0}, 15, 0, POPUP_HIT, 20, 0, 1, 30, 0},
    };
    // State left on the defender by the previous row would leak into the next one, so popup,
    // critical, shake, defeat and HP are reset first.
    for (const auto& c : cases) {
        Second().m_Param[PARAM_HP].m_nNow = c.hp;
        Second().m_Popup = cDamagePopup();
        Second().m_bCritical = 0;
        Second().m_nShake = 0;
        Second().m_nDefeated = 0;
        g_SceneManager.m_dFrameRatio = c.frameRatio;
        // ATK 30 against DEF 10 deals 20. At a hit rate of 80, roll 80 misses and roll 0 hits. At
        // a critical rate of 10, roll 50 is no critical and 0 is one, doubling 20 to 40. A miss
        // takes a single draw and a hit takes three. The lethal row shows the full 20 in the popup
        // although only 15 HP were left.
        SetRandomSequence(c.rolls);
        Command(1, CMDKIND_ATTACK);
        Scene().ExecuteAction();
        EXPECT_EQ(c.wantHp, Hp(Second())) << c.what;
        EXPECT_EQ(1, Second().m_Popup.m_bActive) << c.what;
        EXPECT_EQ(c.wantStyle, Second().m_Popup.m_nStyle) << c.what;
        EXPECT_EQ(c.wantShown, Second().m_Popup.m_nValue) << c.what;
        EXPECT_EQ(c.wantCritical, Second().m_bCritical) << c.what;
        EXPECT_EQ(c.wantDefeated, Second().m_nDefeated) << c.what;
        EXPECT_EQ(c.wantShake, Second().m_nShake) << c.what;
        // The number of draws taken must equal the rolls listed, so a miss stops rolling after the
        // hit roll.
        EXPECT_EQ((int)c.rolls.size(), RandomDrawCount()) << c.what;
    }
    g_SceneManager.m_dFrameRatio = 0;
}

TEST_F(BattleExecute, OnlyDamageSkillsDefeat)
{
    int seSound = 0;
    // The hook is set from a captureless lambda, so the local counter is reached through a static
    // pointer.
    static int* s_sound;
    s_sound = &seSound;
    g_BattleHooks.lpfnPlaySE = [](int n) { *s_sound = n; };
    SetParam(First(), PARAM_ATK, 60);
    Skill(SKILL).m_nCriticalRate = 50;
    const struct {
        const char* what;
        int kind, aHp;
        std::vector<int> rolls;
        int hp, wantHp, wantStyle, wantShown, wantDefeated, wantSound;
    } cases[] = {
        {"a support skill that takes HP leaves 1", SKILLKIND_SUPPORT, -50, {0, 99}, 20, 1, POPUP_HIT, 19, 0, 0},
        {"its critical doubles the value", SKILLKIND_SUPPORT, -30, {0, 0}, 100, 40, POPUP_HIT, 60, 0, 0},
        {"recovery of magic 10 + 30 stops at the maximum", SKILLKIND_RECOVERY, 30, {0, 99}, 90, 100, POPUP_RECOVERY, 40, 0, 0},
        {"a physical skill defeats", SKILLKIND_PHYSICAL_ATTACK, 0, {0, 99, 0}, 20, 0, POPUP_HIT, 50, 1, 0},
        {"its critical sounds", SKILLKIND_PHYSICAL_ATTACK, 0, {0, 0, 0}, 200, 100, POPUP_CRITICAL, 100, 0, 15},
    };
    // ATK 60 against DEF 10 deals 50. Support at -50 on 20 HP stops at 1 and shows 19, the change
    // made. A support critical doubles -30 to -60, taking 100 to 40. Recovery of 40 on 90 HP stops
    // at the maximum of 100 but shows 40. A physical critical deals 100 and plays the listed
    // sound.
    for (const auto& c : cases) {
        Skill(SKILL).m_nKind = c.kind;
        Skill(SKILL).m_nSubEffectA[PARAM_HP] = c.aHp;
        // The maximum is raised with the current value so that 200 HP is not already above it.
        SetParam(Second(), PARAM_HP, c.hp > 100 ? c.hp : 100);
        Second().m_Param[PARAM_HP].m_nNow = c.hp;
        Second().m_nDefeated = 0;
        seSound = 0;
        // Support and recovery rows take two draws and physical rows three; the second draw
        // decides the 50 % critical.
        SetRandomSequence(c.rolls);
        UseSkill(SKILL);
        EXPECT_EQ(c.wantHp, Hp(Second())) << c.what;
        EXPECT_EQ(c.wantStyle, Second().m_Popup.m_nStyle) << c.what;
        EXPECT_EQ(c.wantShown, Second().m_Popup.m_nValue) << c.what;
        EXPECT_EQ(c.wantDefeated, Second().m_nDefeated) << c.what;
        EXPECT_EQ(c.wantSound, seSound) << c.what;
    }
}

TEST_F(BattleExecute, SubEffectsChangeParametersAndTellTheScene)
{
    Skill(SKILL).m_nKind = SKILLKIND_SUPPORT;
    // SP 10 - 15 stops at 0, a change of 10. ATK +5 at the class's element rate of 200 becomes
    // +10, giving 20. AGI -30 doubles to -60 and stops at 0, again a change of 10.
    Skill(SKILL).m_nSubEffectA[PARAM_SP] = -15;
    Skill(SKILL).m_nSubEffectA[PARAM_ATK] = 5;
    Skill(SKILL).m_nSubEffectA[PARAM_AGI] = -30;
    Skill(SKILL).m_nElem = 1;
    g_ClassList[1].m_ElemRate[1] = 200;
    SetRandomSequence({0});
    UseSkill(SKILL);
    EXPECT_EQ(0, Sp(Second())) << "SP never below 0";
    EXPECT_EQ(20, Second().m_Param[PARAM_ATK].m_nNow) << "twice 5 through the element";
    EXPECT_EQ(0, Second().m_Param[PARAM_AGI].m_nNow);
    EXPECT_EQ(20, Second().m_nLandFree[PARAM_ATK]) << "the land-free value follows";
    const VECTOR_CLASS<STRING_CLASS>& texts = Scene().m_StatusMsg.m_Texts;
    // One text per changed parameter, in the order SP, ATK, AGI, each reporting the amount
    // actually applied.
    ASSERT_EQ(3, texts.Count());
    EXPECT_EQ(g_System.m_ParamInfo[PARAM_SP].m_Name + " - 10", texts[0]) << "the change made, not the one asked";
    EXPECT_EQ(g_System.m_ParamInfo[PARAM_ATK].m_Name + " + 10", texts[1]);
    EXPECT_EQ(g_System.m_ParamInfo[PARAM_AGI].m_Name + " - 10", texts[2]);
    // The land-free value was raised along with the current one, so reapplying land keeps ATK at
    // 20.
    Second().ApplyLand(0, 1);
    EXPECT_EQ(20, Second().m_Param[PARAM_ATK].m_nNow) << "a land change keeps the change";
}

TEST_F(BattleExecute, SkillsArePaidForByTheResourceRule)
{
    Skill(SKILL).m_nHitRate = 50;
    cSkill& counted = Skill(3);
    counted.m_nHitRate = 50;
    counted.m_nResourceType = 1;
    // A skill with resource type 1 spends a use from the slot entry's m_nUses (set to 3 per row),
    // not SP.
    counted.m_nUseCount = 5;
    const struct {
        const char* what;
        int skill, noCostOnMiss, hitRoll, wantSp, wantUses;
    } cases[] = {
        {"a hit costs SP", SKILL, 0, 0, 15, 3},
        {"a miss costs SP", SKILL, 0, 99, 15, 3},
        {"a miss is free when the system says so", SKILL, 1, 99, 20, 3},
        {"a hit still costs then", SKILL, 1, 0, 15, 3},
        {"a counted skill loses a use", 3, 0, 99, 20, 2},
    };
    for (const auto& c : cases) {
        g_System.m_bNoCostOnMiss = c.noCostOnMiss;
        SetParam(First(), PARAM_SP, 20);
        First().GetSlotEntry(0, 0)->m_nUses = 3;
        // The first roll decides the hit at rate 50: 0 hits and 99 misses. The rest are spare
        // draws for the later rolls.
        SetRandomSequence({c.hitRoll, 99, 0});
        const cAcqSkill* entry = UseSkill(c.skill);
        EXPECT_EQ(c.wantSp, Sp(First())) << c.what;
        EXPECT_EQ(c.wantUses, entry->m_nUses) << c.what;
    }

    // From the stock: one unit goes when the skill vanishes with use.
    g_System.m_bNoCostOnMiss = 0;
    Skill(SKILL).m_bBattleStock = 1;
    Skill(SKILL).m_bStockVanish = 1;
    // Two units are stocked, so after one use the count drops to 1 because the skill vanishes with
    // use.
    g_Party.AddStock(0, SKILL, 2);
    VECTOR_CLASS<cHasSkill>& stock = g_Party.m_StockList[0];
    Command(SKILL, CMDKIND_STOCK);
    Scene().m_lpStockEntry = &stock[FindStockEntry(stock, SKILL)];
    SetParam(First(), PARAM_SP, 20);
    SetRandomSequence({0, 99, 0});
    Scene().ExecuteAction();
    EXPECT_EQ(1, g_Party.GetStockCount(0, SKILL));
    EXPECT_EQ(20, Sp(First())) << "a stocked skill costs no SP";
}

TEST_F(BattleExecute, GuardsAddUpAndACriticalDoublesOnlyTheAmount)
{
    cSkill& guard = Skill(SKILL);
    guard.m_nKind = SKILLKIND_DAMAGE_GUARD;
    guard.m_nTarget = 0;
    // The guard targets the actor itself; roll 0 makes the first use critical, doubling only the
    // amount from 10 to 20.
    guard.m_nCriticalRate = 50;
    guard.m_nEffectValue = 10;
    guard.m_nDamageRate = 80;
    SetRandomSequence({0, 0});
    UseSkill(SKILL);
    EXPECT_EQ(1, First().m_bGuard);
    EXPECT_EQ(20, First().m_nGuardAmount) << "a critical doubles the amount";
    EXPECT_EQ(80, First().m_nGuardRate) << "but not the percent";
    guard.m_nEffectValue = 5;
    guard.m_nDamageRate = 60;
    SetRandomSequence({0, 99});
    // Roll 99 is no critical, so the amount grows by 5 to 25 and the rates combine.
    UseSkill(SKILL);
    EXPECT_EQ(25, First().m_nGuardAmount);
    EXPECT_EQ(40, First().m_nGuardRate) << "100 + 80 - 100 + 60 - 100";
    EXPECT_EQ(100, Hp(First())) << "a guard without an HP effect changes no HP";

    // The second combatant's attack of 85 meets it: (85 - 25) x 40 %.
    SetParam(Second(), PARAM_ATK, 95);
    // With m_bFirstActs cleared, PrepareAction takes the second combatant as the actor, attacking
    // the guarded first one.
    Scene().m_bFirstActs = 0;
    Command(1, CMDKIND_ATTACK);
    EXPECT_EQ(24, Prepared().m_nValue);
    // Starting the guarded combatant's turn clears the guard back to amount 0 and rate 100.
    Scene().BeginTurn(&First());
    EXPECT_EQ(0, First().m_bGuard);
    EXPECT_EQ(0, First().m_nGuardAmount);
    EXPECT_EQ(100, First().m_nGuardRate);
    EXPECT_EQ(85, Prepared().m_nValue) << "the guard lasts until the next turn begins";
}

TEST_F(BattleExecute, TimeAndLandSkills)
{
    int backgrounds = 0;
    static int* s_backgrounds;
    s_backgrounds = &backgrounds;
    // Same static-pointer pattern as the sound hook: counts how often the background is reloaded.
    g_BattleHooks.lpfnLoadBackground = [](cBattleScene*) { ++*s_backgrounds; };
    cSkill& time = Skill(SKILL);
    time.m_nKind = SKILLKIND_TIME;
    time.m_nTarget = 2;
    time.m_nHitRate = 0;
    time.m_nEffectValue = -100;
    Scene().m_nTotalTime = 30;
    Scene().m_nTime = 12;
    First().m_ActTimes.push_back(cActTimeInfo(12, 1));
    First().m_bQuickUsed = 1;
    // At hit rate 0 the time skill takes no draw and changes nothing, yet its 5 SP are paid.
    SetRandomSequence({});
    UseSkill(SKILL, CMDKIND_QUICK);
    EXPECT_EQ(12, Scene().m_nTime) << "a time skill at hit 0 does nothing";
    EXPECT_EQ(1, First().m_bQuickUsed) << "and keeps the quick flag";
    EXPECT_EQ(0, RandomDrawCount());
    EXPECT_EQ(15, Sp(First())) << "a miss is paid for";

    time.m_nHitRate = 100;
    // At hit rate 100 and power -100, time 12 is pulled back and stops at 0. The actor's action
    // value rises by 1000 and its next action time moves to 0.
    First().m_nActValue = 300;
    SetRandomSequence({0});
    UseSkill(SKILL);
    EXPECT_EQ(0, Scene().m_nTime) << "rewound to the start";
    EXPECT_EQ(0, First().m_bQuickUsed);
    EXPECT_EQ(1300, First().m_nActValue) << "the actor acts again at once";
    ASSERT_FALSE(First().m_ActTimes.empty());
    EXPECT_EQ(0, First().m_ActTimes[0].m_nTime);

    // In the simple turn mode the time skill takes no draw and leaves the time as it is.
    g_System.m_nTurnMode = TURNMODE_SIMPLE;
    Scene().m_nTime = 5;
    SetRandomSequence({});
    UseSkill(SKILL);
    EXPECT_EQ(5, Scene().m_nTime) << "time skills have no effect in the simple mode";
    g_System.m_nTurnMode = TURNMODE_TIME;

    cSkill& land = Skill(3);
    land.m_nKind = SKILLKIND_LAND;
    land.m_nTarget = 3;
    // Land 2 adds 5 DEF, so after the change both combatants go from 10 to 15.
    g_LandList[2].m_nParamMod[PARAM_DEF] = 5;
    g_System.m_bNoCostOnMiss = 1;
    SetParam(First(), PARAM_SP, 20);
    land.m_nSpCost = 4;
    land.m_nEffectValue = 9;
    // Power 9 selects no existing land, yet the skill still counts as taking effect. That is why
    // its 4 SP are paid even with m_bNoCostOnMiss set, and no background loads.
    SetRandomSequence({0});
    UseSkill(3);
    EXPECT_EQ(LAND, Scene().m_nLand) << "power 9 names no land";
    EXPECT_EQ(16, Sp(First())) << "and still counts as taking effect";
    EXPECT_EQ(0, backgrounds);
    land.m_nEffectValue = 3;
    SetRandomSequence({0});
    // Power 3 selects land 2; the land changes and the background is loaded once.
    UseSkill(3);
    EXPECT_EQ(2, Scene().m_nLand);
    EXPECT_EQ(1, backgrounds);
    EXPECT_EQ(15, First().m_Param[PARAM_DEF].m_nNow);
    EXPECT_EQ(15, Second().m_Param[PARAM_DEF].m_nNow);
}

TEST_F(BattleExecute, ActionsWithoutTargetOrAsEquipmentChangeNothing)
{
    cSkill& skill = Skill(SKILL);
    // Target 2 reaches neither combatant. Depending on the kind, the action is a miss, paid or
    // free, or does not act at all.
    skill.m_nTarget = 2;
    skill.m_nSubEffectA[PARAM_ATK] = 5;
    const struct {
        const char* what;
        int kind, noCostOnMiss, wantSp;
    } cases[] = {
        {"damage aimed at time is a paid miss", SKILLKIND_PHYSICAL_ATTACK, 0, 15},
        {"support aimed at time, misses free", SKILLKIND_SUPPORT, 1, 20},
        {"a weapon never acts", SKILLKIND_PHYSICAL_WEAPON, 0, 20},
        {"nor armour", SKILLKIND_ARMOR, 0, 20},
    };
    // For every kind, no draw is taken and no HP, ATK or popup changes; only the SP column
    // differs.
    for (const auto& c : cases) {
        skill.m_nKind = c.kind;
        g_System.m_bNoCostOnMiss = c.noCostOnMiss;
        SetParam(First(), PARAM_SP, 20);
        SetRandomSequence({});
        UseSkill(SKILL);
        EXPECT_EQ(100, Hp(First())) << c.what;
        EXPECT_EQ(100, Hp(Second())) << c.what;
        EXPECT_EQ(10, Second().m_Param[PARAM_ATK].m_nNow) << c.what;
        EXPECT_EQ(0, Second().m_Popup.m_bActive) << c.what;
        EXPECT_EQ(c.wantSp, Sp(First())) << c.what;
        EXPECT_EQ(0, RandomDrawCount()) << c.what;
    }
}

}  // namespace t_game_scenes_battle_battle_execute_test
