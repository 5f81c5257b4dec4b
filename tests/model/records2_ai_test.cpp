/*
 * Tests the move-AI and battle-AI records on the Records2Project fixture: the byte order each
 * writes, the upgrades applied when an older version is read, and how indices are kept inside
 * g_SkillGroupList and a stage. Reading clamps skill group and skill at once. A destination is
 * kept on reading except for -1, and only Normalize with a STAGE_BOUNDS fits it to the stage's
 * groups. The last tests cover what assignment leaves out and when AddDefaultBattleAI appends an
 * entry.
 */
#include <climits>

#include "model/BattleAI.h"
#include "model/MoveAI.h"
#include "tests/model/Records2Fixture.h"

class Records2AI : public Records2Project {};

// Every stored member of a move-AI entry set to its position in the stored
// order, so the image below shows the order.
static cMoveAI NumberedMoveAI()
{
    cMoveAI ai;
    ai.m_nRange = 1;
    ai.m_nTarget = 2;
    ai.m_nAction = 3;
    // Skill group, skill and destination get 1, 2, 2 rather than their positions, because writing
    // clamps them. These values lie inside the fixture's lists, as the first case of the index
    // test confirms.
    ai.m_nSkillGroup = 1;
    ai.m_nSkill = 2;
    ai.m_nDest = 2;
    ai.m_bCond = 7;
    ai.m_bCondGroupRange = 8;
    ai.m_bCondLatch = 9;
    ai.m_bCondStatus = 10;
    ai.m_nCondStatusParam = 11;
    ai.m_nCondStatusValue = 12;
    ai.m_bCondStatusPercent = 13;
    ai.m_nCondStatusCmp = 14;
    ai.m_bCondVar = 15;
    ai.m_nCondVar = 16;
    ai.m_nCondVarValue = 17;
    ai.m_nCondVarCmp = 18;
    ai.m_bCondMoved = 19;
    ai.m_nCondType = 20;
    ai.m_bCondHeld = 21;
    return ai;
}

TEST_F(Records2AI, MoveAIStoresItsMembersInOrderAndReadsThemBack)
{
    cMoveAI ai = NumberedMoveAI();
    // Twenty-one 32-bit values, one per member in the order set above.
    Bytes expected = U32s({1, 2, 3, 1, 2, 2, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21});
    EXPECT_EQ(expected, StoredBytes(ai));
    cMoveAI back = RoundTrip(ai);
    EXPECT_TRUE(cSerial::IsEqual(&ai, &back));

    cMoveAITemplate tpl;
    tpl.m_strName = "突撃";
    tpl.m_strText = "説明";
    tpl.m_MoveAI.push_back(ai);
    // A default entry as the second member; its condition variable defaults to 1.
    tpl.m_MoveAI.push_back(cMoveAI());
    cMoveAITemplate tplBack = RoundTrip(tpl);
    EXPECT_TRUE(cSerial::IsEqual(&tpl, &tplBack));
    ASSERT_EQ(2u, tplBack.m_MoveAI.size());
    EXPECT_EQ(1, tplBack.m_MoveAI[1].m_nCondVar);
}

TEST_F(Records2AI, MoveAIUpgradesOldTargetsAndConditionSwitch)
{
    struct Case {
        unsigned version;
        int target;
        int condStatus;
        int expectedTarget;
        int expectedCond;
    } cases[] = {
        {47, 5, 0, 7, 0},
        {47, 3, 0, 4, 0},
        {47, 2, 0, 2, 0},
        {48, 5, 0, 6, 0},
        {49, 3, 0, 4, 0},
        {50, 5, 0, 5, 0},
        {100, 3, 1, 3, 1},
        {112, 0, 1, 0, 1},
        {113, 0, 1, 0, 0},
        {460, 10, 0, 10, 0},
        // Numbers an old file could not hold become the default, not a step
        // past the list or an overflow.
        {47, 8, 0, 10, 0},
        {47, 9, 0, 0, 0},
        {47, INT_MAX, 0, 0, 0},
        {47, -1, 0, 0, 0},
        {49, 9, 0, 10, 0},
        {49, 10, 0, 0, 0},
        {49, INT_MAX, 0, 0, 0},
    };
    // At 47 a target of 3 becomes 4 and 5 becomes 7, at 48 5 becomes 6, and from 50 on targets are
    // kept. Below 113 m_bCond takes the status-condition flag, so {112, 1} reads as 1 while 113
    // reads the stored 0. At 47, 8 becomes 10 while 9, INT_MAX and -1 read as 0; at 49, 9 becomes
    // 10 and 10 reads as 0.
    for (const Case& c : cases) {
        cMoveAI old;
        old.m_nTarget = c.target;
        // m_bCond stays at its default 0 when written, so a 1 read back can only come from the
        // upgrade.
        old.m_bCondStatus = c.condStatus;
        cMoveAI back;
        ReadStored(back, c.version, StoredBytes(old, c.version));
        EXPECT_EQ(c.expectedTarget, back.m_nTarget) << "version " << c.version << " target " << c.target;
        EXPECT_EQ(c.expectedCond, back.m_bCond) << "version " << c.version;
    }
}

TEST_F(Records2AI, MoveAIFromBeforeConditionsKeepsConditionDefaults)
{
    cMoveAI old = NumberedMoveAI();
    cMoveAI back;
    // The numbered condition values from 7 on do not survive a version-40 round trip; the
    // destination 2 does.
    ReadStored(back, 40, StoredBytes(old, 40));
    EXPECT_EQ(2, back.m_nDest);
    EXPECT_EQ(0, back.m_bCond);
    EXPECT_EQ(0, back.m_bCondStatus);
    EXPECT_EQ(1, back.m_nCondVar);
    EXPECT_EQ(0, back.m_bCondHeld);
}

// The destination is a group of the stage that holds the entry: read or
// written on its own (a template, an enemy record, or an entry of a stage
// file not yet tidied by its stage) it keeps any group but -1.
TEST_F(Records2AI, MoveAIKeepsIndicesInsideTheDatabaseAndStage)
{
    struct Case {
        int group, skill, dest;
        int expectedGroup, expectedSkill, expectedDestAlone, expectedDestOnStage;
    } cases[] = {
        {1, 2, 2, 1, 2, 2, 2},
        {2, 1, 3, 0, 1, 3, 0},
        {-1, 3, -1, 0, 0, 0, 0},
        {0, -5, -2, 0, 0, -2, 0},
    };
    const STAGE_BOUNDS stage = g_Stage.Bounds();  // three groups
    for (const Case& c : cases) {
        cMoveAI ai;
        ai.m_nSkillGroup = c.group;
        ai.m_nSkill = c.skill;
        ai.m_nDest = c.dest;
        Bytes stored = StoredBytes(ai);
        // Byte 20 starts the sixth 32-bit value, the destination. Written alone, -1 becomes 0 and
        // -2 stays.
        EXPECT_EQ((uint32_t)c.expectedDestAlone, U32At(stored, 20)) << "written destination from " << c.dest;
        // The same values straight from a file.
        stored = U32s({0, 0, 0, (uint32_t)c.group, (uint32_t)c.skill, (uint32_t)c.dest});
        Append(stored, Bytes(15 * 4, 0));
        cMoveAI back;
        ReadStored(back, DATA_VERSION, stored);
        // Group 2 is past the list and becomes 0. A skill outside its group becomes 0 here, not 1
        // as in a shop entry.
        EXPECT_EQ(c.expectedGroup, back.m_nSkillGroup);
        EXPECT_EQ(c.expectedSkill, back.m_nSkill);
        EXPECT_EQ(c.expectedDestAlone, back.m_nDest);
        // With three stage groups, 3 and -2 fall outside 0..2 and both become 0.
        back.Normalize(&stage);
        EXPECT_EQ(c.expectedDestOnStage, back.m_nDest) << "destination " << c.dest << " on a stage of three groups";
    }
    // No skill group at all: nothing to look into, both become 0.
    g_SkillGroupList.clear();
    cMoveAI ai;
    ai.m_nSkillGroup = 0;
    ai.m_nSkill = 1;
    ai.Normalize();
    EXPECT_EQ(0, ai.m_nSkillGroup);
    EXPECT_EQ(0, ai.m_nSkill);
}

TEST_F(Records2AI, MoveAIAssignmentLeavesTheRunTimeDestination)
{
    cMoveAI a = NumberedMoveAI();
    a.m_pDest = &g_Stage.m_GroupPos[1];
    // The copy constructor keeps the run-time pointer and assignment clears it. IsEqual still
    // holds because the pointer is not part of the stored form.
    cMoveAI copied(a);
    EXPECT_EQ(a.m_pDest, copied.m_pDest);
    cMoveAI assigned;
    assigned = a;
    EXPECT_EQ(nullptr, assigned.m_pDest);
    EXPECT_TRUE(cSerial::IsEqual(&a, &assigned));
}

TEST_F(Records2AI, BattleAIStoresItsMembersAndConditionsInOrder)
{
    cBattleAI ai;
    EXPECT_EQ(1, ai.m_nSkill);
    EXPECT_EQ(1, ai.m_nPriorityLevel);
    EXPECT_EQ(10, ai.m_nPriorityValue);
    ai.m_nAction = 1;
    ai.m_nSkillGroup = 1;
    ai.m_nSlot = 3;
    ai.m_nSkill = 2;
    ai.m_nPriorityLevel = 5;
    ai.m_nPriorityValue = 6;
    ai.m_bIgnoreForMoveAI = 1;
    cBattleAICond cond;
    cond.m_nSubject = 1;
    cond.m_nParam = 14;
    cond.m_nValue = 999999;
    cond.m_nCmp = 7;
    cond.m_bPercent = 1;
    ai.m_Cond.push_back(cond);
    // Seven members, then the condition count 1, then the condition's five values.
    Bytes expected = U32s({1, 1, 3, 2, 5, 6, 1, 1, 1, 14, 999999, 7, 1});
    EXPECT_EQ(expected, StoredBytes(ai));
    cBattleAI back = RoundTrip(ai);
    EXPECT_TRUE(cSerial::IsEqual(&ai, &back));

    // Files before 250 have no "ignore for move AI" flag.
    cBattleAI old;
    // Written and read at 249 without the flag, the condition list after it still lines up.
    ReadStored(old, 249, StoredBytes(ai, 249));
    EXPECT_EQ(0, old.m_bIgnoreForMoveAI);
    ASSERT_EQ(1u, old.m_Cond.size());
    EXPECT_EQ(999999, old.m_Cond[0].m_nValue);
}

TEST_F(Records2AI, BattleAIChecksTheSkillOnlyForSkillActions)
{
    struct Case {
        int action, group, skill;
        int expectedGroup, expectedSkill;
    } cases[] = {
        {0, 5, 9, 5, 9},
        {1, 5, 9, 0, 0},
        {1, 1, 3, 1, 0},
        {2, 1, 2, 1, 2},
        {2, -1, 1, 0, 1},
    };
    // Action 1 checks both against the list: group 5 and skill 9 become 0, and skill 3 outside
    // group 1 becomes 0. Action 0 keeps any values. Action 2 keeps its skill, while its group -1
    // becomes 0.
    for (const Case& c : cases) {
        cBattleAI ai;
        ai.m_nAction = c.action;
        ai.m_nSkillGroup = c.group;
        ai.m_nSkill = c.skill;
        ai.Normalize();
        EXPECT_EQ(c.expectedGroup, ai.m_nSkillGroup) << "action " << c.action;
        EXPECT_EQ(c.expectedSkill, ai.m_nSkill) << "action " << c.action;
    }
}

TEST_F(Records2AI, DefaultBattleAIOnlyInManualMode)
{
    VECTOR_CLASS<cBattleAI> list;
    // Under the fixture's battle mode each call appends one default entry; with mode 1 nothing is
    // appended.
    AddDefaultBattleAI(&list);
    AddDefaultBattleAI(&list);
    ASSERT_EQ(2u, list.size());
    EXPECT_EQ(0, list[0].m_nAction);
    EXPECT_EQ(1, list[0].m_nSkill);
    EXPECT_EQ(1, list[0].m_nPriorityLevel);
    EXPECT_EQ(10, list[0].m_nPriorityValue);

    g_System.m_nBattleMode = 1;
    VECTOR_CLASS<cBattleAI> automatic;
    AddDefaultBattleAI(&automatic);
    EXPECT_TRUE(automatic.empty());
}
