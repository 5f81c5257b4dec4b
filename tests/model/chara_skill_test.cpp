/*
 * Tests how class-1 friends and enemies acquire skills from the fixture's single group of three
 * slots and two reserve entries. The tests cover where LearnSkill puts a skill, slot category and
 * sense checks, the learn schedule, equipment and battle bonuses, how slot types reshape slots in
 * Normalize, and random skill and sense generation driven by scripted draws. Skill gives direct
 * access to the fixture's group-0 skills, so a test changes a rule before it builds the entry.
 */
#include "tests/model/chara_fixture.h"

namespace t_model_chara_skill_test {

class CharaSkill : public CharaProject {
protected:
    static cSkill& Skill(int s) { return g_SkillGroupList[0].m_SkillList[s]; }
};

TEST_F(CharaSkill, LearnSkillFillsSlotsThenReserveAndHonoursTheClass)
{
    Skill(1).m_nLearnClass = 5;  // another class: no slot, but a reserve entry takes it
    Skill(3).m_nResourceType = 1;
    Skill(3).m_nUseCount = 7;
    cFriend f = SetUpEntry<cFriend>();
    // Slots must exist before LearnSkill is called: SetUpEntry does not create them.
    f.SetupSkillSlots(1);
    // LearnSkill returns 1 when the skill was placed. Here it lands in reserve entry 0 while slot
    // 0 stays empty.
    EXPECT_EQ(1, f.LearnSkill(0, 1, 0));
    EXPECT_EQ(1, f.m_Reserve[0][0].m_nSkill);
    EXPECT_EQ(0, f.m_Slots[0][0].m_nSkill);

    EXPECT_EQ(1, f.LearnSkill(0, 3, 1));
    EXPECT_EQ(3, f.m_Slots[0][0].m_nSkill);
    // With resource type 1, the slot's uses start at the skill's m_nUseCount.
    EXPECT_EQ(7, f.m_Slots[0][0].m_nUses);
    EXPECT_EQ(0, f.LearnSkill(0, 3, 1));  // no duplicates
    // With the third argument 0, the duplicate check seen just above is not applied, and the skill
    // is accepted again.
    EXPECT_EQ(1, f.LearnSkill(0, 3, 0));
    EXPECT_EQ(0, f.LearnSkill(0, 0, 0));

    cEnemy e = SetUpEntry<cEnemy>();
    e.SetupSkillSlots(1);
    // An enemy does not take the other class's skill even into its reserve: every reserve entry
    // stays 0.
    EXPECT_EQ(0, e.LearnSkill(0, 1, 0));
    for (const cAcqSkill& entry : e.m_Reserve[0]) EXPECT_EQ(0, entry.m_nSkill);
}

TEST_F(CharaSkill, SlotAcceptsOnlyItsCategoriesAndNeededSense)
{
    Skill(2).m_nCateg = 1;
    Skill(4).m_nNeedSense = 5;
    cFriend f = SetUpEntry<cFriend>();
    f.SetupSkillSlots(1);
    cSlot onlyFirst;
    onlyFirst.m_bAllCateg = 0;
    onlyFirst.m_AcqCondList.Resize(1);  // category 0
    // The arguments after the slot are the skill number and two flags. Passing 0 as the first
    // flag, as the call for skill 4 with 0 shows, lets a skill in without the needed sense.
    EXPECT_EQ(1, f.CanSetSkillInSlot(0, onlyFirst, 0, 1, 0));
    EXPECT_EQ(1, f.CanSetSkillInSlot(0, onlyFirst, 3, 1, 0));
    EXPECT_EQ(0, f.CanSetSkillInSlot(0, onlyFirst, 2, 1, 0));
    EXPECT_EQ(0, f.CanSetSkillInSlot(0, onlyFirst, 4, 1, 0));
    EXPECT_EQ(1, f.CanSetSkillInSlot(0, onlyFirst, 4, 0, 0));
    EXPECT_EQ(0, f.CanReserveSkill(0, onlyFirst, 0, 5));
    EXPECT_EQ(0, f.CanReserveSkill(0, onlyFirst, 1, 0));
}

TEST_F(CharaSkill, DueSkillsAreConsumedWhetherOrNotTheyFit)
{
    Skill(1).m_nLearnClass = 5;
    cEnemy e = SetUpEntry<cEnemy>();
    e.SetupSkillSlots(1);
    // Pairs of skill number and learn level, in schedule order.
    const int schedule[][2] = {{2, 1}, {1, 1}, {0, 1}, {3, 5}};
    for (const auto& s : schedule) {
        cLearnSkill entry;
        entry.m_nSkill = s[0];
        entry.m_nLevel = s[1];
        e.m_LearnList.push_back(entry);
    }
    // Every entry due at level 1 is removed from the list, whether or not it was placed. Skill 2
    // fills slot 0, skills 1 and 0 place nothing, and skill 3 (due at 5) stays.
    e.LearnDueSkills(1);
    EXPECT_EQ(2, e.m_Slots[0][0].m_nSkill);
    EXPECT_EQ(0, e.m_Slots[0][1].m_nSkill);  // skill 1 fits nowhere for an enemy
    ASSERT_EQ(1, e.m_LearnList.Count());
    EXPECT_EQ(3, e.m_LearnList[0].m_nSkill);
}

TEST_F(CharaSkill, EquipmentBonusesComeFromTheBaseValueAndNeverRaiseHpOrSp)
{
    for (int s : {1, 2}) {
        Skill(s).m_nKind = SKILLKIND_ARMOR;
        Skill(s).m_bSubEffectAPercent = 1;
        Skill(s).m_nSubEffectA[2] = 10;
        // For both armours: 10 percent on parameter 2 and 500 percent on parameter 0.
        Skill(s).m_nSubEffectA[0] = 500;
    }
    Skill(3).m_nKind = SKILLKIND_PHYSICAL_WEAPON;
    Skill(3).m_nEffectValue = 5;
    SetClass(10, 100, 100);
    cFriend f = SetUpEntry<cFriend>();
    f.SetupSkillSlots(1);
    f.m_Param[0].m_nNow = 40;
    for (int s : {1, 2, 3}) f.LearnSkill(0, s, 0);
    // Each armour adds 10 percent of the base value 100, not of a total already raised. The
    // weapon's effect value adds 5. Only m_nNow rises; m_nValue keeps the base.
    EXPECT_EQ(100 + 10 + 10 + 5, f.m_Param[2].m_nNow);
    EXPECT_EQ(100, f.m_Param[2].m_nValue);
    EXPECT_EQ(40, f.m_Param[0].m_nNow);
    EXPECT_EQ(100, f.m_Param[3].m_nNow);
}

TEST_F(CharaSkill, EquippedSkillBonusCountsOnlyInAutomaticBattle)
{
    // A +7 bonus on parameter 3.
    Skill(1).m_nSubEffectB[3] = 7;
    SetClass(10, 100, 100);
    cFriend f = SetUpEntry<cFriend>();
    f.SetupSkillSlots(1);
    f.LearnSkill(0, 1, 0);
    f.m_Slots[0][0].m_bEquip = 1;
    f.ApplySkillBonuses();
    // In battle mode 0 the equipped skill gives no bonus. Mode 1 adds the 7.
    EXPECT_EQ(100, f.m_Param[3].m_nNow);
    g_System.m_nBattleMode = 1;
    f.ApplySkillBonuses();
    EXPECT_EQ(107, f.m_Param[3].m_nNow);
    Skill(1).m_bBattleSkill = 0;  // no longer an action: the mark goes
    f.ApplySkillBonuses();
    EXPECT_EQ(0, f.m_Slots[0][0].m_bEquip);
    EXPECT_EQ(100, f.m_Param[3].m_nNow);
}

TEST_F(CharaSkill, SlotTypesShapeTheSlotsAcrossNormalize)
{
    cFriend f = SetUpEntry<cFriend>();
    f.SetupSkillSlots(1);
    f.LearnSkill(0, 2, 0);
    g_SkillGroupList[0].m_nSlotType = SLOTTYPE_NONE;
    f.Normalize();
    // SLOTTYPE_NONE cuts the group to one slot and clears the learnt skill out of it.
    ASSERT_EQ(1, f.m_Slots[0].Count());
    EXPECT_EQ(0, f.m_Slots[0][0].m_nSkill);

    // Limited slots from a class that uses its own, empty list: the entries
    // stay as they were instead of reading past the list.
    g_SkillGroupList[0].m_nSlotType = SLOTTYPE_LIMITED;
    g_SkillGroupList[0].m_bReserve = 0;
    g_ClassList[1].m_OrgSlotList[0].m_bUseOwn = 1;
    g_ClassList[1].m_OrgSlotList[0].m_SlotList.clear();
    // Two slots, with a skill in the second and one in reserve, to see what the next Normalize
    // keeps.
    f.m_Slots[0].Resize(2);
    f.m_Slots[0][1].m_nSkill = 4;
    f.m_Reserve[0][0].m_nSkill = 3;
    f.Normalize();
    EXPECT_EQ(2, f.m_Slots[0].Count());
    EXPECT_EQ(4, f.m_Slots[0][1].m_nSkill);
    EXPECT_EQ(3, f.m_Reserve[0][0].m_nSkill);  // reserve switched off keeps its entries
}

TEST_F(CharaSkill, RandomSkillAcquisitionSchedulesDrawnLevels)
{
    // Category 0's sense for the class is 10. Skill chances below are weighed against it.
    g_ClassList[1].m_Sense[0][0] = 10;
    Skill(1).m_nLearnRate = 50;
    Skill(1).m_nLearnLvMin = 5;
    Skill(1).m_nLearnLvMax = 8;
    Skill(1).m_dLearnLvSense = 0.25;
    Skill(2).m_bUnused = 1;
    Skill(2).m_nLearnRate = 100;
    // The comment lines at 628 trace the draws. Skill 2 is flagged unused and makes no draw. Skill
    // 1 takes one draw to be picked and one for its level. Skill 4 takes one draw and is rejected.
    // Skill 5 takes one draw; its level range is reversed, so it gets the minimum with no draw.
    // That makes four in all.
    Skill(3).m_nCateg = 1;  // sense 0: never even drawn
    Skill(3).m_nLearnRate = 100;
    Skill(4).m_nLearnRate = 50;
    Skill(5).m_nLearnRate = 100;
    Skill(5).m_nLearnLvMin = 6;  // a maximum below the minimum is the minimum
    Skill(5).m_nLearnLvMax = 3;
    Skill(5).m_dLearnLvSense = 0.25;
    cFriend entry = SetUpEntry<cFriend>();
    entry.m_bRandomGrowth = 0;
    entry.m_bRandomSense = 0;
    cFriend f = entry;
    // skill 1: 500 <= 500 picked, level 2 % 4 + 5 = 7; skill 4: 501 > 500; skill 5: picked
    SetRandomSequence({499, 2, 500, 0});
    f.Generate(0, 0, 0, 0, entry);
    EXPECT_EQ(4, RandomDrawCount());
    ASSERT_EQ(2, f.m_LearnList.Count());
    EXPECT_EQ(1, f.m_LearnList[0].m_nSkill);
    // Both drawn levels come out 2 lower: 7 becomes 5 and 6 becomes 4, with the class sense of 10
    // and m_dLearnLvSense set to 0.25.
    EXPECT_EQ(7 - 2, f.m_LearnList[0].m_nLevel);
    EXPECT_EQ(5, f.m_LearnList[1].m_nSkill);
    EXPECT_EQ(6 - 2, f.m_LearnList[1].m_nLevel);

    // Raising to level 5 learns the scheduled skills in level order and empties the schedule.
    f.SetLevel(5, 0, 0, 0);
    EXPECT_EQ(5, f.m_Slots[0][0].m_nSkill);  // learnt at level 4
    EXPECT_EQ(1, f.m_Slots[0][1].m_nSkill);  // learnt at level 5
    EXPECT_EQ(0, f.m_LearnList.Count());
}

TEST_F(CharaSkill, RandomSenseRiseCountsOnlyWhatFitsUnder99)
{
    g_SkillGroupList.Resize(2);
    g_SkillGroupList[1].m_CategList.clear();  // never drawn from
    g_SkillGroupList[1].m_SkillList.Resize(1);
    g_SkillGroupList[0].m_CategList[1].m_dRate = 0;
    g_System.m_nSenseSumMin = g_System.m_nSenseSumMax = 5;
    g_System.m_bSenseScoutCap = 0;
    g_System.m_nSenseUnit = 2;
    for (cClass& cls : g_ClassList) cls.Normalize();
    g_ClassList[1].m_Sense[0][0] = 97;
    cFriend entry = SetUpEntry<cFriend>();
    entry.m_bRandomGrowth = 0;
    entry.m_bRandomSense = 1;
    entry.m_bRandomSkill = 0;
    cFriend f = entry;
    // total; group 1 (empty); group 0 category 1 (rate 0); then 2 + 2 + 1 into category 0
    SetRandomSequence({4, 1, 0, 1, 0, 0, 0, 0, 0, 0});
    f.Generate(0, 0, 0, 0, entry);
    EXPECT_EQ(10, RandomDrawCount());
    EXPECT_EQ(5, f.m_SenseBonus[0][0]);
    EXPECT_EQ(0, f.m_SenseBonus[0][1]);
    // Five sense points go into the bonus, but the random total counts only the 2 that fit between
    // the base of 97 and 99. The base itself is left alone.
    EXPECT_EQ(2, f.m_nRandomSenseTotal);
    EXPECT_EQ(97, f.m_SenseBase[0][0]);

    cEnemy enemyEntry = SetUpEntry<cEnemy>();
    cEnemy e = enemyEntry;
    e.m_bRandomSense = 1;
    e.m_bRandomSkill = 1;
    SetRandomSequence({});
    e.Generate(0, 0, 0, 0, enemyEntry);
    // The copy has both random flags set, yet this enemy's generation makes no draw and its total
    // stays 0.
    EXPECT_EQ(0, RandomDrawCount());
    EXPECT_EQ(0, e.m_nRandomSenseTotal);
}

TEST_F(CharaSkill, AutomaticBattleLearnsTheNormalAttackFirst)
{
    g_System.m_nBattleMode = 1;
    g_ClassList[1].m_nAttackGroup = 0;
    g_ClassList[1].m_nAttackSkill = 4;
    cEnemy entry = SetUpEntry<cEnemy>();
    cEnemy e = entry;
    e.Generate(0, 0, 0, 0, entry);
    // In automatic battle, the class's attack skill (group 0, skill 4) is learnt into the first
    // slot. With m_bNoAttack set, the slot stays empty.
    EXPECT_EQ(4, e.m_Slots[0][0].m_nSkill);
    g_ClassList[1].m_bNoAttack = 1;
    e.Generate(0, 0, 0, 0, entry);
    EXPECT_EQ(0, e.m_Slots[0][0].m_nSkill);
}

}  // namespace t_model_chara_skill_test
