// Skills on the map: which slots may be fought with, which heals may aim at
// which units, what a heal spends, and the amounts it restores.
#include <gtest/gtest.h>

#include "model/Class.h"
#include "model/Globals.h"
#include "tests/game/scenes/map/unit_skills_fixture.h"

namespace t_game_scenes_map_map_skills_test {

// Tests the map scene's skill rules on a blank board built by the UnitSkills fixture. Each test
// places units with Holder or Put, edits the shared skill, class and stock tables, then calls one
// scene method and checks its return value and the units' HP, SP, uses or stock counts.
// SetRandomSequence queues the random draws in order, so hit and critical rolls come out the same
// on every run. Table-driven tests loop over their cases inside one test and reset m_nFriends
// between cases.
class MapSkills : public UnitSkills {
protected:
    void SetUp() override
    {
        UnitSkills::SetUp();
        // Every test starts on the same board: three rows of six cells.
        Board({"......", "......", "......"});
    }
};

TEST_F(MapSkills, BattleSkillChoiceOnTheMap)
{
    struct Case {
        const char* name;
        int skill;
        int uses;
        int checkUse;
        int usable;
    };
    const Case cases[] = {
        {"an attack", SKILL_ATTACK, 0, 1, 1},
        {"an empty slot", 0, 0, 0, 0},
        {"a heal is no battle skill", SKILL_HEAL, 0, 0, 0},
        {"a magic weapon with the battle flag, to equip", SKILL_MAGIC_WEAPON, 0, 0, 0},
        {"a magic weapon with the battle flag, to fight", SKILL_MAGIC_WEAPON, 0, 1, 0},
        {"a counted skill without uses, to equip", SKILL_COUNTED, 0, 0, 1},
        {"a counted skill without uses, to fight", SKILL_COUNTED, 0, 1, 0},
        {"a counted skill with a use, to fight", SKILL_COUNTED, 1, 1, 1},
    };
    // The two magic-weapon cases are named for the battle flag, so the test stops here if the
    // table has that flag off.
    ASSERT_EQ(1, Skill(SKILL_MAGIC_WEAPON).m_bBattleSkill);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cChara* unit = Holder(0, 0, {c.skill});
        // Uses matter only to counted skills: with checkUse 1, a counted slot with 0 uses is
        // refused and one with 1 use passes, while checkUse 0 accepts it either way.
        SlotOf(unit, 0).m_nUses = c.uses;
        EXPECT_EQ(c.usable, Scene().IsMapSkillUsable(unit, &SlotOf(unit, 0), c.checkUse));
        // Back to no friends, so the next case's holder is placed afresh on (0, 0).
        m_nFriends = 0;
    }
}

TEST_F(MapSkills, WhoAHealMayAimAt)
{
    struct Case {
        const char* name;
        bool enemy;
        bool defeated;
        int hp;
        int sp;
        int power;   // the heal's HP formula gives this
        int spHeal;  // its SP amount
        int allowed;
    };
    // HP lacking allows a heal whose HP formula is non-zero. SP lacking counts only when the heal
    // has an SP amount. With the HP formula at 0, lacking HP alone is refused.
    const Case cases[] = {
        {"a hurt friend", false, false, 50, FULL, HEAL_POWER, 0, 1},
        {"a friend lacking only SP, no SP amount", false, false, FULL, 50, HEAL_POWER, 0, 0},
        {"HP and SP full", false, false, FULL, FULL, HEAL_POWER, 10, 0},
        {"a hurt unit of the other side", true, false, 50, 50, HEAL_POWER, 10, 0},
        {"a defeated friend", false, true, 50, 50, HEAL_POWER, 10, 0},
        {"HP formula 0, SP lacking, an SP amount", false, false, 50, 50, 0, 10, 1},
        {"HP formula 0, only HP lacking", false, false, 50, FULL, 0, 10, 0},
    };
    cChara* user = Holder(0, 0, {SKILL_HEAL});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Skill(SKILL_HEAL).m_nEffectValue = c.power;
        Skill(SKILL_HEAL).m_nSubEffectA[PARAM_SP] = c.spHeal;
        cChara* target = c.enemy ? Put(Enemy(), 1, 0) : Holder(1, 0, {});
        SetLife(target, c.hp, c.sp);
        target->m_bDefeated = c.defeated;
        EXPECT_EQ(c.allowed, Scene().CanSlotSkillTarget(target, user, &SlotOf(user, 0)));
        // Back to one friend, the user, before the next case places its target.
        m_nFriends = 1;
    }
    // A null target is refused.
    EXPECT_EQ(0, Scene().CanSlotSkillTarget(nullptr, user, &SlotOf(user, 0)));
}

TEST_F(MapSkills, AMissStillSpendsTheUseOrTheStockItem)
{
    cSkill& heal = Skill(SKILL_HEAL);
    heal.m_nHitRate = 50;
    heal.m_nResourceType = 1;
    heal.m_nUseCount = 5;
    cChara* user = Holder(0, 0, {SKILL_HEAL});
    cChara* target = Holder(1, 0, {});
    SetLife(target, 50, 50);
    SlotOf(user, 0).m_nUses = 2;

    // A draw of 99 misses at a 50 % hit rate, yet the call returns 1 and spends a use (2 becomes
    // 1). Below, the stock heal spends an item the same way, and HP and SP stay at 50.
    SetRandomSequence({99});
    EXPECT_EQ(1, Scene().UseSlotHeal(target, user, &SlotOf(user, 0)));
    EXPECT_EQ(1, SlotOf(user, 0).m_nUses);
    SetRandomSequence({99});
    EXPECT_EQ(1, Scene().UseStockHeal(target, user, &StockRow(0)));
    EXPECT_EQ(2, StockRow(0).m_nCount);
    EXPECT_EQ(50, Hp(target));
    EXPECT_EQ(50, Sp(target));

    // The last use and the last item: nothing more may be spent.
    SlotOf(user, 0).m_nUses = 0;
    StockRow(0).m_nCount = 0;
    // A draw of 0 would hit, but both calls refuse before drawing, so the queued draw stays
    // unused.
    SetRandomSequence({0});
    EXPECT_EQ(0, Scene().UseSlotHeal(target, user, &SlotOf(user, 0)));
    EXPECT_EQ(0, Scene().UseStockHeal(target, user, &StockRow(0)));
    EXPECT_EQ(0, RandomDrawCount()) << "a refused heal draws nothing";
}

TEST_F(MapSkills, StockHealsFollowTheirFlagsAndTheLearningCondition)
{
    // The learning condition is checked only while the group's m_bStockUseAsLearn is set. Learn
    // class 2 refuses this class 1 user, and class 0 lifts the limit. With m_bMapStock at 0 the
    // stock heal is refused even then.
    cChara* user = Holder(0, 0, {});
    Skill(SKILL_HEAL).m_nLearnClass = 2;
    g_SkillGroupList[0].m_bStockUseAsLearn = 0;
    EXPECT_EQ(1, Scene().IsHealStockUsable(user, &StockRow(0))) << "the group does not ask to learn it";
    g_SkillGroupList[0].m_bStockUseAsLearn = 1;
    EXPECT_EQ(0, Scene().IsHealStockUsable(user, &StockRow(0))) << "class 1 cannot learn it";
    Skill(SKILL_HEAL).m_nLearnClass = 0;
    EXPECT_EQ(1, Scene().IsHealStockUsable(user, &StockRow(0)));
    Skill(SKILL_HEAL).m_bMapStock = 0;
    EXPECT_EQ(0, Scene().IsHealStockUsable(user, &StockRow(0)));
}

TEST_F(MapSkills, HealAmounts)
{
    struct Case {
        const char* name;
        std::vector<int> draws;
        int hitRate;
        int critRate;
        int element;  // element 1 is at 50 % for the target's class
        int hp;
        int sp;
        int hit;
        int hpAfter;  // from 50 of 100
        int spAfter;
    };
    // Worked numbers from 50 HP and 50 SP: at element rate 50 %, heals of 40 HP and 10 SP become
    // 20 and 5, giving 70 and 55. A critical turns 15 HP into 7, then doubles it to 14, giving 64,
    // while SP still gains 5. HP never drops below 1 and SP never below 0.
    const Case cases[] = {
        {"a miss changes nothing", {99}, 50, 100, 0, 40, 10, 0, 50, 50},
        {"a hit", {0}, 100, 0, 0, 40, 10, 1, 90, 60},
        {"the element rate", {0}, 100, 0, 1, 40, 10, 1, 70, 55},
        {"a critical doubles HP after the rate, not SP", {0, 0}, 100, 100, 1, 15, 10, 1, 64, 55},
        {"the hit is drawn before the critical", {0, 99}, 50, 50, 0, 20, 0, 1, 70, 50},
        {"capped at the maximum", {0}, 100, 0, 0, 500, 500, 1, FULL, FULL},
        {"a negative amount leaves 1 HP and can empty SP", {0}, 100, 0, 0, -500, -500, 1, 1, 0},
    };
    // The target holds class 1, so element 1 restores half as much to it.
    g_ClassList[1].m_ElemRate.At(1) = 50;
    cChara* target = Holder(0, 0, {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetLife(target, 50, 50);
        SetRandomSequence(c.draws);
        EXPECT_EQ(c.hit, Scene().ApplyHeal(target, c.hp, c.sp, c.hitRate, c.critRate, c.element));
        EXPECT_EQ(c.hpAfter, Hp(target));
        EXPECT_EQ(c.spAfter, Sp(target));
    }
}

}  // namespace t_game_scenes_map_map_skills_test
