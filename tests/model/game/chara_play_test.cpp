/*
 * Checks how characters behave in play, using the PlayProject fixture. It covers friend and enemy
 * setup, prices, experience gain, attack-skill choice, weapon queries, held-skill use, the skill
 * stock, slot moves and the party variables. Each test first changes the global tables (g_System,
 * g_ClassList and skill group 0) set up by the fixture. It then works on a copy of a friend or
 * enemy record, or on a bare cFriend, so the records in the lists stay as the fixture built them.
 * Most tests drive their cases from a table and stream each case's inputs into the failure
 * message.
 */
#include <climits>

#include "model/RandomName.h"
#include "tests/model/game/play_fixture.h"

namespace t_model_game_chara_play_test {

// Extends PlayProject so class 1 has a normal attack. The enemy setup test expects that attack as
// skill 1 in the enemy's slot 0, and the attack-choice tests fall back to it.
class CharaPlay : public PlayProject {
protected:
    // Class 1 attacks with skill 1 of group 0.
    void SetUp() override
    {
        // The base SetUp must run first, because it rebuilds the tables these three writes change.
        PlayProject::SetUp();
        g_ClassList[1].m_nAttackGroup = 0;
        g_ClassList[1].m_nAttackSkill = 1;
        g_ClassList[1].m_bNoAttack = 0;
    }
};

TEST_F(CharaPlay, SetupKeepsLevelAndExperienceAndRollsTheRestAnew)
{
    KeepGlobal<VECTOR_CLASS<VECTOR_CLASS<STRING_CLASS>>> keepNames{g_RandomNames};
    g_RandomNames.clear();
    // One name list with two entries: a first draw of 0 picks Aki and a draw of 1 picks Ren, as
    // the rolls table expects.
    g_RandomNames.Resize(1);
    g_RandomNames[0].push_back(STRING_CLASS("Aki"));
    g_RandomNames[0].push_back(STRING_CLASS("Ren"));
    // The timing range -5..5 holds 11 values, which is why the rolls table takes the second draw
    // modulo 11.
    g_System.m_nGrowthTimeMin = -5;
    g_System.m_nGrowthTimeMax = 5;
    // A zero growth-sum range leaves the random growth total to the scout power alone. With rate
    // 1.0, no cap and scout power on, the expected total is the 10 set just below.
    g_System.m_nGrowthSumMin = g_System.m_nGrowthSumMax = 0;
    g_System.m_dGrowthScout = 1.0;
    g_System.m_bGrowthScoutCap = 0;
    g_System.m_bScoutPower = 1;
    SetExtraVariable(10);

    cFriend f = g_FriendList[1];
    // With random naming on, Setup replaces the fixture's name for this friend with one drawn from
    // g_RandomNames.
    f.m_bRandomName = 1;
    f.SetLevel(3, 40, 0, 0);
    // A name, then the growth timing: 7 % 11 - 5 = 2, 3 % 11 - 5 = -2.
    const struct {
        std::vector<int> draws;
        const char* name;
        int timing;
    } rolls[] = {{{1, 7}, "Ren", 2}, {{0, 3}, "Aki", -2}};
    for (const auto& roll : rolls) {
        // Lowering parameter 0's current value lets the last check show that Setup fills it back
        // up to m_nValue.
        f.m_Param[0].m_nNow = 1;
        // Each pass feeds its own draws, so the second pass shows that Setup rolls the name and
        // timing again instead of keeping the first ones.
        SetRandomSequence(roll.draws);
        f.Setup();
        EXPECT_EQ(3, f.m_nLevel);
        EXPECT_EQ(40, f.m_nExp);
        EXPECT_EQ(roll.name, f.m_strName);
        EXPECT_EQ(roll.timing, f.m_nGrowthTiming);
        EXPECT_EQ(10, f.m_nRandomGrowthTotal) << "a friend grows with the party's scout power";
        EXPECT_EQ(f.m_Param[0].m_nValue, f.m_Param[0].m_nNow);
    }
}

TEST_F(CharaPlay, EnemySetupScalesLearnsItsAIskillsAndEquipsInAutomaticBattle)
{
    g_System.m_nBattleMode = BATTLEMODE_AUTO;
    // Every one of the 9 parameters gets a neutral rate of 100% and no rise, so only parameter 2
    // changes below.
    for (int k = 0; k < 9; ++k) {
        g_System.m_nEnemyStatusRate[k] = 100;
        g_System.m_nEnemyUp[k] = 0;
    }
    g_System.m_nEnemyStatusRate[2] = 150;  // attack 10 -> 15
    g_System.m_nEnemyUp[2] = 10;
    SetDifficulty(2);
    cBattleAI ai;
    ai.m_nAction = 1;
    ai.m_nSkillGroup = 0;
    ai.m_nSkill = 3;
    g_EnemyList[1].m_BattleAI.clear();
    g_EnemyList[1].m_BattleAI.push_back(ai);

    const struct {
        int percent;
        int attack;
    } cases[] = {{1, 15 + 3}, {0, 15 + 2 * 10}};
    for (const auto& c : cases) {
        g_System.m_bEnemyUpPercent = c.percent;
        // A fresh copy on each pass keeps the previous pass's scaling from being applied twice.
        cEnemy e = g_EnemyList[1];
        e.Setup();
        EXPECT_EQ(c.attack, e.m_Param[2].m_nValue) << "percent " << c.percent;
        // Parameter 3 has rate 100 and no rise, so it stays at its base of 10.
        EXPECT_EQ(10, e.m_Param[3].m_nValue);
        ASSERT_EQ(1, e.m_Slots[0][0].m_nSkill);  // the class's normal attack
        ASSERT_EQ(3, e.m_Slots[0][1].m_nSkill);
        // Setup writes into the AI entry the slot where it placed the AI's skill 3.
        EXPECT_EQ(1, e.m_BattleAI[0].m_nSlot);
        // In automatic battle the AI's skill carries the equip mark instead of the class's normal
        // attack.
        EXPECT_EQ(0, e.m_Slots[0][0].m_bEquip);
        EXPECT_EQ(1, e.m_Slots[0][1].m_bEquip);
        EXPECT_EQ(e.m_Param[0].m_nValue, e.m_Param[0].m_nNow);
    }
}

TEST_F(CharaPlay, PricesAreLevelTimesRatePlusBase)
{
    g_System.m_nHireBase = 100;
    g_System.m_nHirePerLevel = 10;
    g_System.m_nReviveBase = 200;
    g_System.m_nRevivePerLevel = 20;
    g_System.m_nReleaseBase = 50;
    g_System.m_nReleasePerLevel = 5;
    // Each price is base + level x per-level; for example, scout at level 3 is 100 + 3 x 10 = 130.
    // Class 0 gives 0 for all three prices, and m_bNoRelease zeroes only the release price.
    const struct {
        int level, cls, noRelease;
        int scout, revive, release;
    } cases[] = {
        {0, 1, 0, 100, 200, 50},
        {3, 1, 0, 130, 260, 65},
        {3, 1, 1, 130, 260, 0},
        {3, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        cFriend f;
        f.m_nLevel = c.level;
        f.m_nClass = c.cls;
        f.m_bNoRelease = c.noRelease;
        EXPECT_EQ(c.scout, f.GetScoutPrice()) << "level " << c.level << " class " << c.cls;
        EXPECT_EQ(c.revive, f.GetRevivePrice());
        EXPECT_EQ(c.release, f.GetReleasePrice());
    }
}

TEST_F(CharaPlay, ExperienceGain)
{
    g_System.m_nExpBase = 20;
    g_System.m_dExpLevelRate = 5.0;
    g_System.m_dExpDifficultyRate = 0.5;
    g_System.m_dExpFinishRate = 1.5;
    g_System.m_nExpMin = 1;
    g_System.m_nExpMax = 100;
    // A class rate of 50 halves every result before the minimum and maximum apply.
    g_ClassList[1].m_nExpRate = 50;
    cFriend f = g_FriendList[1];
    f.m_nLevel = 4;
    const struct {
        int difficulty, target, bonus, fixed, fixedValue;
        int exp;
    } cases[] = {
        {0, 4, 0, 0, 0, 20 * 50 / 100},           // equal levels, difficulty 0: the base times the class rate
        {2, 6, 0, 0, 0, 2 * (2 * 5 + 20) / 2},    // (2 x 0.5 + 1) x (2 x 5 + 20), halved
        {2, 6, 1, 0, 0, 2 * 30 * 3 / 2 / 2},      // finishing the enemy off
        {0, 4, 0, 1, 300, 100},                   // a fixed amount, then the maximum
        {0, -6, 0, 0, 0, 1},                      // below the minimum
    };
    for (const auto& c : cases) {
        SetDifficulty(c.difficulty);
        EXPECT_EQ(c.exp, f.CalcExpGain(c.target, c.bonus, c.fixed, c.fixedValue))
            << "difficulty " << c.difficulty << " target " << c.target;
    }
    // Beyond the int range the formula saturates.
    g_System.m_nExpMax = INT_MAX;
    g_System.m_dExpLevelRate = 1e300;
    EXPECT_EQ(INT_MAX / 2, f.CalcExpGain(10, 0, 0, 0));
}

TEST_F(CharaPlay, AttackSkillGivesWayOnlyInAutomaticBattleWhenItCannotBePaid)
{
    // Skill 2 costs 50 while the friend holds 10 of parameter 1, so it cannot be paid.
    Skill(2).m_nSpCost = 50;
    for (int mode : {BATTLEMODE_MANUAL, BATTLEMODE_AUTO}) {
        g_System.m_nBattleMode = mode;
        cFriend f = FriendHolding({1, 2});
        // Skill 2 starts equipped in slot 1. Only in automatic mode does SelectAttackSkill move
        // the mark to skill 1 in slot 0.
        f.m_Slots[0][1].m_bEquip = 1;
        f.m_Param[1].m_nNow = 10;
        f.SelectAttackSkill();
        const bool fallsBack = mode == BATTLEMODE_AUTO;
        EXPECT_EQ(fallsBack ? 1 : 0, f.m_Slots[0][0].m_bEquip) << "mode " << mode;
        EXPECT_EQ(fallsBack ? 0 : 1, f.m_Slots[0][1].m_bEquip);

        f.m_Slots[0][0].m_bEquip = 0;
        f.m_Slots[0][1].m_bEquip = 1;
        // ResetTurnState is expected to clear the three turn marks and the defeated flag and to
        // make the attack-skill choice again. So the marks end up as after SelectAttackSkill, even
        // though they were set back to slot 1.
        f.m_nTurnMark1 = f.m_nTurnMark2 = f.m_nTurnMark3 = f.m_bDefeated = 1;
        f.ResetTurnState();
        EXPECT_EQ(0, f.m_nTurnMark1 + f.m_nTurnMark2 + f.m_nTurnMark3 + f.m_bDefeated);
        EXPECT_EQ(fallsBack ? 1 : 0, f.m_Slots[0][0].m_bEquip);
    }

    // Back on the world map the marks clear and the unit is restored; the
    // fallen rise again only where the system says so.
    for (int revive : {0, 1}) {
        g_System.m_bReviveAfterClear = revive;
        cFriend f = FriendHolding({1});
        f.m_nTurnMark1 = f.m_nTurnMark2 = f.m_nTurnMark3 = f.m_bDefeated = 1;
        // Emptying parameter 1 shows that ResetBattleMarks refills it to its maximum whether or
        // not the fallen are revived.
        f.m_Param[1].m_nNow = 0;
        f.ResetBattleMarks();
        EXPECT_EQ(0, f.m_nTurnMark1 + f.m_nTurnMark2 + f.m_nTurnMark3);
        EXPECT_EQ(revive ? 0 : 1, f.m_bDefeated);
        EXPECT_EQ(f.m_Param[1].m_nValue, f.m_Param[1].m_nNow);
    }

    // An enemy takes its first battle action it can pay for.
    g_System.m_nBattleMode = BATTLEMODE_AUTO;
    cEnemy e = g_EnemyList[1];
    for (int s : {1, 2, 3}) e.m_Slots[0][s - 1].m_nSkill = s;
    for (int s : {2, 3}) {
        cBattleAI ai;
        ai.m_nAction = 1;
        ai.m_nSkill = s;
        ai.m_nSlot = s - 1;
        e.m_BattleAI.push_back(ai);
    }
    // With 10 points the first AI entry, skill 2 at 50, cannot be paid, so skill 3 in slot 2 is
    // chosen. With 50 points the first entry, in slot 1, wins.
    e.m_Param[1].m_nNow = 10;
    e.SelectAttackSkill();
    EXPECT_EQ(1, e.m_Slots[0][2].m_bEquip);
    e.m_Param[1].m_nNow = 50;
    e.SelectAttackSkill();
    EXPECT_EQ(1, e.m_Slots[0][1].m_bEquip);
}

TEST_F(CharaPlay, EnemyAttackKinds)
{
    Skill(3).m_nKind = SKILLKIND_MAGIC_ATTACK;
    Skill(1).m_nSpCost = 20;
    cEnemy e = g_EnemyList[1];
    e.m_Slots[0][0].m_nSkill = 1;
    e.m_Slots[0][1].m_nSkill = 3;
    e.m_Param[1].m_nNow = 10;
    EXPECT_EQ(1, e.CanPhysicalAttack());  // outside the automatic battle the SP do not count
    EXPECT_EQ(0, e.CanMagicAttack());
    g_System.m_nBattleMode = BATTLEMODE_AUTO;
    // In automatic battle, skill 1's cost of 20 is more than the 10 held, so no physical attack is
    // possible.
    EXPECT_EQ(0, e.CanPhysicalAttack());
    cBattleAI ai;
    ai.m_nAction = 1;
    ai.m_nSkill = 3;
    ai.m_nSlot = 1;
    e.m_BattleAI.push_back(ai);
    // An AI entry with action 1 on the magic-attack skill 3 makes a magic attack possible.
    EXPECT_EQ(1, e.CanMagicAttack());
    e.m_BattleAI.back().m_nAction = 2;  // quick actions do not count
    EXPECT_EQ(0, e.CanMagicAttack());
}

TEST_F(CharaPlay, WeaponQueries)
{
    const struct {
        int skill, kind, hit, critical, anim;
    } weapons[] = {
        {2, SKILLKIND_PHYSICAL_WEAPON, 80, 5, 3},
        {3, SKILLKIND_PHYSICAL_WEAPON, 61, 7, 3},
        {4, SKILLKIND_MAGIC_WEAPON, 50, 9, 4},
    };
    for (const auto& w : weapons) {
        Skill(w.skill).m_nKind = w.kind;
        Skill(w.skill).m_nHitRate = w.hit;
        Skill(w.skill).m_nCriticalRate = w.critical;
        Skill(w.skill).m_nCharaAnim = w.anim;
        Skill(w.skill).m_nSound = 10 + w.skill;
    }
    cFriend f = FriendHolding({2, 3, 4});
    // The average hit of the two physical weapons is (80 + 61) / 2 = 70 with integer division. The
    // sum of 12 is their critical rates, 5 + 7.
    EXPECT_EQ(70, f.GetWeaponAverage(0));
    EXPECT_EQ(12, f.GetWeaponSum(0));
    EXPECT_EQ(3, f.GetWeaponAnimKind(0));
    // Argument 1 selects the magic weapons; only skill 4 is one, so its own values come back.
    EXPECT_EQ(50, f.GetWeaponAverage(1));
    EXPECT_EQ(4, f.GetWeaponAnimKind(1));
    SKILL_EFFECT effect;
    // A draw of 1 picks the second physical weapon, skill 3, whose sound 10 + 3 = 13 is copied
    // into the effect.
    SetRandomSequence({1});
    ASSERT_EQ(1, f.PickRandomWeapon(0, &effect));
    EXPECT_EQ(13, effect.nSound);
    EXPECT_EQ(3, effect.nCharaAnim);

    Skill(3).m_nCharaAnim = 5;
    EXPECT_EQ(0, f.GetWeaponAnimKind(0)) << "weapons of different kinds share none";
    // Skill 1 is not a weapon kind, so with it alone every query gives 0 and no weapon can be
    // picked.
    cFriend bare = FriendHolding({1});
    EXPECT_EQ(0, bare.GetWeaponAverage(0));
    EXPECT_EQ(0, bare.GetWeaponSum(0));
    EXPECT_EQ(0, bare.GetWeaponAnimKind(0));
    EXPECT_EQ(0, bare.PickRandomWeapon(0, &effect));
}

TEST_F(CharaPlay, EquipMarkAndArenaLevel)
{
    cFriend f = g_FriendList[1];
    // Outside automatic battle the mark is hidden. Inside it, the mark also needs entry 2 of the
    // group's command menu to be enabled.
    EXPECT_EQ(0, f.IsEquipMarkShown(0));
    g_System.m_nBattleMode = BATTLEMODE_AUTO;
    EXPECT_EQ(1, f.IsEquipMarkShown(0));
    g_SkillGroupList[0].m_CmdMenu[2].m_bEnable = 0;
    EXPECT_EQ(0, f.IsEquipMarkShown(0));

    // The arena level is clamped: 30 + 30 stops at 50, and 50 - 60 stops at 0.
    EXPECT_EQ(30, f.AddArenaLevel(30));
    EXPECT_EQ(50, f.AddArenaLevel(30));
    EXPECT_EQ(0, f.AddArenaLevel(-60));
}

TEST_F(CharaPlay, HeldSkillUseRules)
{
    Skill(2).m_nResourceType = 1;  // counted
    Skill(2).m_nUseCount = 3;
    Skill(3).m_nResourceType = 1;
    Skill(3).m_bUseCountInfinite = 1;
    Skill(4).m_nSpCost = 5;
    const struct {
        // Skill 0 is never usable. A counted skill needs a count above 0 unless its count is
        // infinite. An SP skill needs at least its cost of 5 in points.
        int skill, count, points, canUse;
    } cases[] = {
        {0, 1, 99, 0}, {2, 0, 99, 0}, {2, 1, 0, 1}, {3, 0, 0, 1}, {4, 0, 4, 0}, {4, 0, 5, 1},
    };
    for (const auto& c : cases) {
        cHasSkill held;
        held.m_nSkill = c.skill;
        held.m_nCount = c.count;
        EXPECT_EQ(c.canUse, held.CanUse(c.points)) << "skill " << c.skill << " count " << c.count;
        // cAcqSkill must follow the same rules, with m_nUses in place of m_nCount.
        cAcqSkill slot;
        slot.m_nSkill = c.skill;
        slot.m_nUses = c.count;
        EXPECT_EQ(c.canUse, slot.CanUse(c.points));
    }
    cParam sp;
    sp.m_nValue = 20;
    sp.m_nNow = 7;
    cHasSkill counted;
    counted.m_nSkill = 2;
    counted.m_nCount = 1;
    // A counted skill with count 1 is used twice; the second use leaves the count at 0 instead of
    // going negative.
    counted.UseOne(&sp);
    counted.UseOne(&sp);
    EXPECT_EQ(0, counted.m_nCount);
    cHasSkill spSkill;
    spSkill.m_nSkill = 4;
    // The SP cost of 5 takes 7 down to 2, and the next use stops at 0 instead of going to -3.
    spSkill.UseOne(&sp);
    EXPECT_EQ(2, sp.m_nNow);
    spSkill.UseOne(&sp);
    EXPECT_EQ(0, sp.m_nNow);
}

TEST_F(CharaPlay, SkillPriceAndTargetSide)
{
    g_System.m_nSkillSellRate = 150;
    Skill(2).m_nPrice = 33;
    EXPECT_EQ(50, Skill(2).GetRatedPrice());  // 49.5 rounds up
    const struct {
        int target, side, result;
    } cases[] = {{0, 1, 1}, {0, 0, 0}, {1, 1, 0}, {1, 0, 1}, {2, 0, 2}, {3, 1, 3}, {4, 0, 0}};
    for (const auto& c : cases) {
        Skill(2).m_nTarget = c.target;
        EXPECT_EQ(c.result, Skill(2).CheckTargetSide(c.side)) << "rule " << c.target << " side " << c.side;
    }
}

TEST_F(CharaPlay, StockListsHoldUpToTheMaximumAndFreeEmptiedEntries)
{
    Skill(2).m_nStockMax = 5;
    VECTOR_CLASS<cHasSkill>& list = m_stock[0];
    // Skill 0 is never added, so the call reports no change.
    EXPECT_EQ(0, AddToStockList(list, 0, 0, 1));
    // Adding 4 and then 4 more with a maximum of 5: the second call still reports a change,
    // because the count rose from 4 to 5.
    EXPECT_EQ(1, AddToStockList(list, 0, 2, 4));
    EXPECT_EQ(1, AddToStockList(list, 0, 2, 4)) << "the count moved up to the maximum";
    EXPECT_EQ(5, GetStockEntryCount(list, 2));
    EXPECT_EQ(0, AddToStockList(list, 0, 2, 1)) << "the count did not move";
    EXPECT_EQ(1, AddToStockList(list, 0, 2, 0));
    // Taking from skill 3, which has no entry, changes nothing.
    EXPECT_EQ(0, AddToStockList(list, 0, 3, -1));
    // Taking more than is held empties the entry: -9 from 5.
    EXPECT_EQ(1, AddToStockList(list, 0, 2, -9));
    EXPECT_EQ(-1, FindStockEntry(list, 2)) << "the last one taken frees the entry";
    // Skill 3 then takes the freed entry at index 0.
    EXPECT_EQ(1, AddToStockList(list, 0, 3, 2));
    EXPECT_EQ(0, FindStockEntry(list, 3));

    // Using a skill that vanishes from the stock takes one out.
    cHasSkill used;
    used.m_nSkill = 3;
    used.m_nCount = 1;
    // With skill 3's stock-vanish flag as the fixture leaves it, returning the used skill adds
    // one. Once the flag is cleared, the count stays the same.
    used.ReturnToStock(m_stock);
    EXPECT_EQ(1, GetStockEntryCount(list, 3));
    Skill(3).m_bStockVanish = 0;
    used.ReturnToStock(m_stock);
    EXPECT_EQ(1, GetStockEntryCount(list, 3));
}

TEST_F(CharaPlay, ForgetSlotCodes)
{
    Skill(2).m_bCannotForget = 1;
    Skill(3).m_nStockMax = 1;
    const struct {
        int skill;
        int toStock;
        bool withStock;
        int alreadyStocked;
        int code;
        int slotAfter;
    } cases[] = {
        {0, 1, true, 0, 0, 0},   // an empty slot
        {2, 0, true, 0, 1, 2},   // cannot be forgotten
        {3, 1, false, 0, 2, 3},  // no party
        {3, 1, true, 1, 2, 3},   // the stock holds its maximum
        {3, 1, true, 0, 0, 0},
        {3, 0, true, 0, 0, 0},
    };
    for (const auto& c : cases) {
        cFriend f = FriendHolding({c.skill});
        SKILL_STOCK stock = m_stock;
        if (c.alreadyStocked) AddToStockList(stock[0], 0, c.skill, c.alreadyStocked);
        EXPECT_EQ(c.code, f.ForgetSlot(0, 0, c.toStock, c.withStock ? &stock : nullptr)) << "skill " << c.skill;
        EXPECT_EQ(c.slotAfter, f.m_Slots[0][0].m_nSkill);
        // A skill lands in the stock only when forgetting succeeds with toStock set. Otherwise the
        // stock keeps whatever was already there.
        const int stocked = c.code == 0 && c.toStock && c.skill ? 1 : c.alreadyStocked;
        EXPECT_EQ(stocked, GetStockEntryCount(stock[0], c.skill == 0 ? -1 : c.skill));
    }
}

TEST_F(CharaPlay, SetSlotFromStockCodes)
{
    cSkillList& group = g_SkillGroupList[0];
    Skill(2).m_bCannotForget = 1;
    Skill(4).m_nStockMax = 1;
    Skill(5).m_nLearnClass = 2;  // another class's skill: no slot takes it
    // Three classes make skill 5's learning class 2 exist, yet the class-1 friend's slot still
    // refuses it.
    g_ClassList.Resize(3);
    const struct {
        int reserve, reserveFull, toStock, oldSkill, newSkill;
        int code;
    } cases[] = {
        {1, 0, 0, 3, 5, 4},  // the slot refuses the skill
        {1, 1, 0, 3, 1, 1},  // the reserve is full
        {0, 0, 0, 2, 1, 2},  // the old skill cannot be forgotten
        {0, 0, 1, 4, 1, 3},  // the stock takes no more of the old skill
        {1, 0, 0, 3, 1, 0},  // the old skill goes to the reserve
        {0, 0, 1, 3, 1, 0},  // the old skill goes back to the stock
    };
    for (const auto& c : cases) {
        group.m_bReserve = c.reserve;
        group.m_bForgetToStock = c.toStock;
        cFriend f = FriendHolding({c.oldSkill});
        if (c.reserveFull)
            for (cAcqSkill& r : f.m_Reserve[0]) r.m_nSkill = 5;
        SKILL_STOCK stock = m_stock;
        // Two of the new skill go into the stock, so a successful swap leaves one.
        AddToStockList(stock[0], 0, c.newSkill, 2);
        AddToStockList(stock[0], 0, 4, 1);
        const int held4 = GetStockEntryCount(stock[0], 4);
        EXPECT_EQ(c.code, f.SetSlotFromStock(0, 0, c.newSkill, &stock)) << "old " << c.oldSkill << " new " << c.newSkill;
        // On any refusal nothing moves: the slot, the new skill's stock and skill 4's stock stay
        // as they were.
        if (c.code != 0) {
            EXPECT_EQ(c.oldSkill, f.m_Slots[0][0].m_nSkill);
            EXPECT_EQ(2, GetStockEntryCount(stock[0], c.newSkill));
            EXPECT_EQ(held4, GetStockEntryCount(stock[0], 4));
            continue;
        }
        EXPECT_EQ(c.newSkill, f.m_Slots[0][0].m_nSkill);
        EXPECT_EQ(1, GetStockEntryCount(stock[0], c.newSkill));
        // Skill 3 leaves the slot for the reserve when the reserve is on, or for the stock when
        // forget-to-stock is on.
        EXPECT_EQ(c.reserve ? 3 : 0, f.m_Reserve[0][0].m_nSkill);
        EXPECT_EQ(c.toStock ? 1 : 0, GetStockEntryCount(stock[0], 3));
    }

    // An empty slot touches neither the reserve nor any stock but the new skill's.
    group.m_bReserve = 1;
    group.m_bForgetToStock = 1;
    // With the reserve and forget-to-stock both on, an empty slot 0 shows that only the new
    // skill's stock entry changes.
    cFriend f = FriendHolding({});
    f.m_Reserve[0][0].m_nSkill = 3;
    SKILL_STOCK stock = m_stock;
    AddToStockList(stock[0], 0, 1, 1);
    AddToStockList(stock[0], 0, 3, 1);
    EXPECT_EQ(0, f.SetSlotFromStock(0, 0, 1, &stock));
    EXPECT_EQ(1, f.m_Slots[0][0].m_nSkill);
    EXPECT_EQ(3, f.m_Reserve[0][0].m_nSkill);
    EXPECT_EQ(0, f.m_Reserve[0][1].m_nSkill);
    EXPECT_EQ(0, GetStockEntryCount(stock[0], 1));
    EXPECT_EQ(1, GetStockEntryCount(stock[0], 3));
}

TEST_F(CharaPlay, SlotMoves)
{
    g_System.m_nBattleMode = BATTLEMODE_AUTO;
    Skill(4).m_nKind = SKILLKIND_ARMOR;
    cFriend f = FriendHolding({1, 4, 3});
    f.m_Slots[0][0].m_bEquip = 1;
    EXPECT_EQ(0, f.EquipSkill(0, 1)) << "armour is no action";
    EXPECT_EQ(1, f.m_Slots[0][0].m_bEquip);
    EXPECT_EQ(0, f.m_Slots[0][1].m_bEquip);
    EXPECT_EQ(0, f.GetEquippedSlotGroup());
    EXPECT_EQ(0, f.GetEquippedSlotIndex());
    EXPECT_EQ(&f.m_Slots[0][0], f.GetEquippedEntry());

    EXPECT_EQ(2, f.FindSlotOfSkill(0, 3));
    EXPECT_EQ(0, f.FindSlotOfSkill(0, 1));
    EXPECT_EQ(0, f.FindSlotOfSkill(0, 5)) << "a missing skill also gives slot 0";

    // The swap reports success, and the equip mark travels with skill 1 to slot 2.
    EXPECT_EQ(1, f.SwapSlots(0, 0, 2));
    EXPECT_EQ(3, f.m_Slots[0][0].m_nSkill);
    EXPECT_EQ(1, f.m_Slots[0][2].m_bEquip) << "the mark moves with the skill";

    EXPECT_EQ(1, f.MoveToReserve(0, 0));
    EXPECT_EQ(0, f.m_Slots[0][0].m_nSkill);
    EXPECT_EQ(3, f.m_Reserve[0][0].m_nSkill);
    EXPECT_EQ(0, f.MoveToReserve(0, 0)) << "an empty entry";
    EXPECT_EQ(1, f.MoveToReserve(0, 1));
    // After two moves this friend's reserve is full, so skill 1 stays in slot 2.
    EXPECT_EQ(0, f.MoveToReserve(0, 2)) << "the reserve is full";
    EXPECT_EQ(1, f.m_Slots[0][2].m_nSkill);

    Skill(1).m_nResourceType = 1;
    Skill(1).m_nUseCount = 4;
    f.m_Slots[0][2].m_nUses = 2;
    // With 2 of 4 uses left, the slot counts as restored when the third argument is 0 but not when
    // it is 1. RestoreAll, with m_bRestoreUseCount set, brings it to restored.
    EXPECT_EQ(1, f.IsSlotRestored(0, 2, 0));
    EXPECT_EQ(0, f.IsSlotRestored(0, 2, 1));
    g_SkillGroupList[0].m_bRestoreUseCount = 1;
    f.RestoreAll();
    EXPECT_EQ(1, f.IsSlotRestored(0, 2, 1));
}

TEST_F(CharaPlay, LoadedFriendGivesUpSkillsItsSlotsNoLongerTake)
{
    cSkillList& group = g_SkillGroupList[0];
    group.m_bForgetToStock = 1;
    const struct {
        bool reserveFree;
        bool stockLists;
        int cannotForget;
        int scanning;
        int slot, reserve, stocked;
    } cases[] = {
        {true, true, 0, 0, 0, 3, 0},   // to the reserve
        {false, true, 0, 0, 0, 5, 1},  // else to the stock
        {false, false, 0, 0, 0, 5, 0}, // else dropped
        {false, true, 1, 0, 3, 5, 0},  // kept when it can be neither forgotten nor stocked
        {true, true, 0, 1, 3, 0, 0},   // left alone while the save headers are read
    };
    for (const auto& c : cases) {
        cFriend f = FriendHolding({3, 1});
        if (!c.reserveFree)
            for (cAcqSkill& r : f.m_Reserve[0]) r.m_nSkill = 5;
        Skill(3).m_nNeedSense = 50;  // the project changed: no slot of the friend takes it now
        Skill(3).m_bCannotForget = c.cannotForget;
        SKILL_STOCK stock = c.stockLists ? m_stock : SKILL_STOCK();
        // The flag is cleared again right after Normalize, so the later cases and tests run with
        // it off.
        g_bReadingSaveHeaders = c.scanning;
        {
            // The scope hands the stock to Normalize for the block's lifetime. The final check
            // expects g_lpFitStock to be null again afterwards.
            cFitStockScope scope(&stock);
            f.Normalize();
        }
        g_bReadingSaveHeaders = 0;
        EXPECT_EQ(c.slot, f.m_Slots[0][0].m_nSkill) << "case " << (&c - cases);
        EXPECT_EQ(1, f.m_Slots[0][1].m_nSkill);
        EXPECT_EQ(c.reserve, f.m_Reserve[0][0].m_nSkill);
        if (c.stockLists) {
            EXPECT_EQ(c.stocked, GetStockEntryCount(stock[0], 3));
        }
        // Skill 3 is made takeable again before the next case builds its friend.
        Skill(3).m_nNeedSense = 0;
    }
    EXPECT_EQ(nullptr, g_lpFitStock);
}

TEST_F(CharaPlay, PartyVariables)
{
    // SetMoney stores -50 even though money's minimum is 0; the bounds apply only when adding.
    SetMoney(-50);
    EXPECT_EQ(-50, GetMoney()) << "set as it is";
    EXPECT_EQ(0, AddMoney(0));
    SetMoney(2000000);
    // AddMoney clamps to the fixture's maximum of 999999, even though 2000000 was stored.
    EXPECT_EQ(999999, AddMoney(1));
    EXPECT_STREQ("G", GetPartyVariableName(VAR_MONEY));
    g_SkillGroupList[0].m_nMoneyVar = VAR_MONEY;
    EXPECT_EQ(999989, AddSkillGroupMoney(0, -10));
    EXPECT_EQ(999989, GetSkillGroupMoney(0));

    // With the scout power switched off it reads 0 and takes nothing.
    m_common[VAR_SCOUT] = 7;
    g_System.m_bScoutPower = 0;
    EXPECT_EQ(0, GetExtraVariable());
    SetExtraVariable(50);
    AddExtraVariable(5);
    EXPECT_EQ(7, m_common[VAR_SCOUT]);
    g_System.m_bScoutPower = 1;
    // The scout variable's bounds are 0..100, so 7 + 500 stops at 100.
    AddExtraVariable(500);
    EXPECT_EQ(100, GetExtraVariable());

    SetDifficulty(3);
    *GetDifficultyPtr() += 2;
    EXPECT_EQ(5, GetDifficulty());

    // Two variables on one common variable share its value; binding clamps
    // it into each one's bounds in list order.
    VECTOR_CLASS<cPtVal>& vars = g_Database.m_PtValList;
    // Variable 4 sits on common variable 1 (money) with bounds 0..50, so binding clamps the shared
    // 999989 down to 50.
    vars.Resize(5);
    vars[4].m_nGVal = VAR_MONEY;
    vars[4].m_nMin = 0;
    vars[4].m_nMax = 50;
    BindPartyVariables(vars, m_common);
    EXPECT_EQ(50, GetMoney());
    // AddMoney uses money's own bounds, which allow 60. AddPartyVariable through variable 4 clamps
    // it back to 50.
    EXPECT_EQ(60, AddMoney(10));
    EXPECT_EQ(50, AddPartyVariable(4, 0));
    EXPECT_EQ(50, GetMoney());
    m_common[VAR_MONEY] = 70;
    // ClampAllPartyVariables must pull the raw 70 written straight into the common list back into
    // variable 4's bounds.
    ClampAllPartyVariables();
    EXPECT_EQ(50, GetMoney());
}

}  // namespace t_model_game_chara_play_test
