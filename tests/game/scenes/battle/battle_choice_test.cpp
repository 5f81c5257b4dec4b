/*
 * Tests how the battle scene picks an automatic action for the second combatant against the first.
 * Choose runs ChooseAutoAction and reads the result back from the scene's command fields. AddAi
 * appends entries to the enemy's AI list, deriving each entry's slot from its skill number. SetUp
 * makes skill 2 quick, gives skill 3 a cost of 5 SP and makes skill 4 a weapon, then gives the
 * enemy 20 SP. Each test then adds entries, flags or parameters and checks which command, skill
 * and slot entry the scene settles on.
 */
#include <vector>

#include "model/Random.h"
#include "tests/game/scenes/battle/battle_fixture.h"

namespace t_game_scenes_battle_battle_choice_test {

class BattleChoice : public BattleProject {
protected:
    // Skill numbers in group 0, placed in consecutive slots by SetUp, so a skill's slot is its
    // number minus QUICK: QUICK is slot 0, SKILL slot 1 and WEAPON slot 2.
    enum { QUICK = 2, SKILL = 3, WEAPON = 4 };

    void SetUp() override
    {
        BattleProject::SetUp();
        Skill(QUICK).m_bBattleQuick = 1;
        Skill(SKILL).m_nSpCost = 5;
        Skill(WEAPON).m_nKind = SKILLKIND_PHYSICAL_WEAPON;
        SetParam(Second(), PARAM_SP, 20);
        // The enemy holds the three skills in slots 0..2 of group 0.
        for (int j = 0; j < 3; ++j) {
            cAcqSkill& entry = Second().m_Slots[0][j];
            entry.m_nGroup = 0;
            entry.m_nSkill = QUICK + j;
        }
        // The AI list starts empty, so the first test's "empty list" case and every later count of
        // candidates see only the entries the test adds.
        Second().m_BattleAI.clear();
    }
    cBattleAI& AddAi(int action, int skill, int level = 1, int weight = 10)
    {
        cBattleAI ai;
        ai.Init();
        ai.m_nAction = action;
        ai.m_nSkillGroup = 0;
        ai.m_nSkill = skill;
        // This matches the layout from SetUp: SKILL (3) maps to slot 1, which is why the tests
        // expect m_lpAcqEntry to be &m_Slots[0][1].
        ai.m_nSlot = skill - QUICK;
        ai.m_nPriorityLevel = level;
        ai.m_nPriorityValue = weight;
        Second().m_BattleAI.push_back(ai);
        // Returns the entry just appended so a caller can adjust it in the same expression, as
        // with m_Cond.Resize(1).
        return Second().m_BattleAI[Second().m_BattleAI.Count() - 1];
    }
    int Choose()
    {
        // The enemy is the actor and the friend the opponent; the chosen skill and slot entry are
        // left in m_nSkill and m_lpAcqEntry for the tests to read.
        Scene().ChooseAutoAction(&Second(), &First());
        return Scene().m_nCmdKind;
    }
};

TEST_F(BattleChoice, WithoutCandidatesTheManualBattleAttacks)
{
    EXPECT_EQ(CMDKIND_ATTACK, Choose()) << "an empty list";
    EXPECT_EQ(nullptr, Scene().m_lpAcqEntry);
    // Two entries with weight 0 give nothing to draw, so the choice still falls back to the normal
    // attack.
    AddAi(1, SKILL, 1, 0);
    AddAi(0, SKILL, 1, 0);
    EXPECT_EQ(CMDKIND_ATTACK, Choose()) << "every weight 0";
    EXPECT_EQ(0, Scene().m_nSkill);

    Second().m_BattleAI.clear();
    AddAi(1, WEAPON);
    AddAi(1, SKILL).m_Cond.Resize(1);  // HP == 0 does not hold
    // 4 SP is one below SKILL's cost of 5, so this entry cannot be afforded.
    SetParam(Second(), PARAM_SP, 4);
    AddAi(1, SKILL);
    EXPECT_EQ(CMDKIND_ATTACK, Choose()) << "a weapon, a failed condition and a skill without SP";
    // 5 SP equals the cost, so exactly enough SP makes the skill usable.
    SetParam(Second(), PARAM_SP, 5);
    EXPECT_EQ(CMDKIND_SKILL, Choose());
    EXPECT_EQ(SKILL, Scene().m_nSkill);
    EXPECT_EQ(&Second().m_Slots[0][1], Scene().m_lpAcqEntry);
    EXPECT_EQ(nullptr, Scene().m_lpStockEntry);
}

TEST_F(BattleChoice, TheAutomaticBattleUsesTheEquippedSkillOrNothing)
{
    g_System.m_nBattleMode = BATTLEMODE_AUTO;
    AddAi(0, SKILL);
    // In the automatic battle there is no fallback to a normal attack: with no equipped skill the
    // command stays CMDKIND_NONE.
    EXPECT_EQ(CMDKIND_NONE, Choose()) << "nothing equipped";
    Second().m_Slots[0][1].m_bEquip = 1;
    SetParam(Second(), PARAM_SP, 4);
    EXPECT_EQ(CMDKIND_NONE, Choose()) << "an equipped skill without SP";
    SetParam(Second(), PARAM_SP, 5);
    EXPECT_EQ(CMDKIND_SKILL, Choose());
    EXPECT_EQ(SKILL, Scene().m_nSkill);
    EXPECT_EQ(&Second().m_Slots[0][1], Scene().m_lpAcqEntry);
    EXPECT_EQ(0, Scene().ChooseAiAction(&Second(), &First(), 0)) << "the AI list offers no normal attack";
}

TEST_F(BattleChoice, AQuickActionFirstThenTheTurnsAction)
{
    AddAi(2, QUICK);
    AddAi(1, SKILL);
    // Each Choose takes one draw. The first call takes the quick entry and sets m_bQuickUsed, so
    // the second call skips it and picks the turn's skill.
    SetRandomSequence({0, 0});
    EXPECT_EQ(CMDKIND_QUICK, Choose());
    EXPECT_EQ(1, Second().m_bQuickUsed);
    EXPECT_EQ(CMDKIND_SKILL, Choose());
    EXPECT_EQ(SKILL, Scene().m_nSkill);

    // Only the quick skill under a skill command counts as quick; a stock command, or a quick
    // command on a non-quick skill, does not.
    EXPECT_EQ(1, IsQuickSkill(CMDKIND_SKILL, 0, QUICK));
    EXPECT_EQ(0, IsQuickSkill(CMDKIND_STOCK, 0, QUICK));
    EXPECT_EQ(0, IsQuickSkill(CMDKIND_QUICK, 0, SKILL));

    // A quick entry whose skill neither list offers.
    Second().m_bQuickUsed = 0;
    // With both flags cleared, QUICK is in neither list, so its entry cannot be used; one draw
    // then picks SKILL and the quick flag stays 0.
    Skill(QUICK).m_bBattleQuick = 0;
    Skill(QUICK).m_bBattleSkill = 0;
    SetRandomSequence({0});
    EXPECT_EQ(CMDKIND_SKILL, Choose());
    EXPECT_EQ(0, Second().m_bQuickUsed);
}

TEST_F(BattleChoice, TheHighestLevelDrawnByWeight)
{
    AddAi(0, SKILL, 1, 1);
    AddAi(1, SKILL, 1, 3);
    AddAi(1, SKILL, 0, 100);
    std::vector<int> draws;
    for (int i = 0; i < 400; ++i) draws.push_back(i);
    // Draws 0..399 are fed in order and each Choose takes the next. The resulting 100 : 300 split
    // matches the weights 1 and 3 of the two level-1 entries. The level-0 entry never counts,
    // despite its weight of 100.
    SetRandomSequence(draws);
    int attacks = 0, skills = 0;
    for (int i = 0; i < 400; ++i) (Choose() == CMDKIND_ATTACK ? attacks : skills)++;
    EXPECT_EQ(100, attacks);
    EXPECT_EQ(300, skills);
}

TEST_F(BattleChoice, ConditionsOnTheCombatantsAndTheBattle)
{
    SetParam(Second(), PARAM_HP, 40);
    // HP 10 of a maximum of 40 is 25 %, the value the percent row expects.
    Second().m_Param[PARAM_HP].m_nNow = 10;
    SetParam(First(), PARAM_SP, 0);
    Second().m_nTurn = 3;
    Second().m_ActTimes.push_back(cActTimeInfo(4, 1));
    Second().m_ActTimes.push_back(cActTimeInfo(9, 0));
    Second().m_ActTimes.push_back(cActTimeInfo(14, 0));
    m_enemy.m_nLevel = 7;
    Scene().m_nTime = 6;
    Scene().m_nTotalTime = 24;
    // One condition per row: subject 0 reads the actor (the enemy), subject 1 the opponent (the
    // friend, whose SP maximum is 0), and subject 2 neither combatant. Time 6 of 24 gives the 25 %
    // of the time row, and comparison 4 against HP 10 with value 11 is the false case.
    const struct {
        const char* what;
        int subject, param, value, cmp, percent, holds;
    } cases[] = {
        {"HP", 0, PARAM_HP, 10, 0, 0, 1},
        {"HP in percent", 0, PARAM_HP, 25, 0, 1, 1},
        {"a maximum of 0 in percent", 1, PARAM_SP, 0, 0, 1, 1},
        {"the opponent's class", 1, 9, 1, 0, 0, 1},
        {"level", 0, 10, 7, 0, 0, 1},
        {"turn", 0, 11, 3, 0, 0, 1},
        {"actions left", 0, 12, 2, 0, 0, 1},
        {"time", 0, 13, 6, 0, 0, 1},
        {"time in percent", 0, 13, 25, 0, 1, 1},
        {"land", 0, 14, LAND + 1, 0, 0, 1},
        {"a false comparison", 0, PARAM_HP, 11, 4, 0, 0},
        {"another subject skips the combatant's values", 2, PARAM_HP, 999, 0, 0, 1},
        {"but not the battle's", 2, 13, 999, 0, 0, 0},
    };
    for (const auto& c : cases) {
        VECTOR_CLASS<cBattleAICond> conditions(1);
        conditions[0].m_nSubject = c.subject;
        conditions[0].m_nParam = c.param;
        conditions[0].m_nValue = c.value;
        conditions[0].m_nCmp = c.cmp;
        conditions[0].m_bPercent = c.percent;
        EXPECT_EQ(c.holds, Scene().CheckAiConditions(&Second(), conditions, &First())) << c.what;
    }
    // With a total time of 0 the time share counts as 0 %, so a default condition of value 0 still
    // holds instead of dividing by zero.
    Scene().m_nTotalTime = 0;
    VECTOR_CLASS<cBattleAICond> timeShare(1);
    timeShare[0].m_nParam = 13;
    timeShare[0].m_bPercent = 1;
    EXPECT_EQ(1, Scene().CheckAiConditions(&Second(), timeShare, &First())) << "a battle of no time is 0 %";
    // An empty condition list always holds.
    EXPECT_EQ(1, Scene().CheckAiConditions(&Second(), VECTOR_CLASS<cBattleAICond>(), &First()));
}

TEST_F(BattleChoice, StockedSkillsInBattle)
{
    cSkill& stocked = Skill(SKILL);
    stocked.m_bBattleStock = 1;
    g_Party.AddStock(0, SKILL, 1);
    VECTOR_CLASS<cHasSkill>& stock = g_Party.m_StockList[0];
    const cHasSkill* item = &stock[FindStockEntry(stock, SKILL)];
    EXPECT_EQ(1, Scene().CanUseStockSkill(&First(), item));
    stocked.m_bUnused = 1;
    EXPECT_EQ(0, Scene().CanUseStockSkill(&First(), item)) << "switched off";
    stocked.m_bUnused = 0;
    // With this group flag the stock skill must also be learnable by the user's class: learn class
    // 1 passes, learn class 2 does not.
    g_SkillGroupList[0].m_bStockUseAsLearn = 1;
    stocked.m_nLearnClass = 1;
    EXPECT_EQ(1, Scene().CanUseStockSkill(&First(), item)) << "its class may learn it";
    // Class 2 is made to exist so the refusal comes from the class check, not from an index
    // outside the list.
    g_ClassList.Resize(3);
    stocked.m_nLearnClass = 2;
    EXPECT_EQ(0, Scene().CanUseStockSkill(&First(), item)) << "another class's skill";
    stocked.m_nLearnClass = 0;
    // Taking the one unit back leaves the party with none, so an entry naming the skill is
    // refused.
    g_Party.AddStock(0, SKILL, -1);
    cHasSkill none;
    none.m_nSkill = SKILL;
    EXPECT_EQ(0, Scene().CanUseStockSkill(&First(), &none)) << "the party holds none";
    stocked.m_bBattleStock = 0;
    g_Party.AddStock(0, SKILL, 1);
    EXPECT_EQ(0, Scene().CanUseStockSkill(&First(), &stock[FindStockEntry(stock, SKILL)])) << "not for the list";
}

}  // namespace t_game_scenes_battle_battle_choice_test
