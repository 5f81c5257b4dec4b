/*
 * Tests cBattleChara, the battle's own copy of a combatant. It checks how SetFromFriend and
 * SetFromEnemy fill it, what Reset clears, how ApplyLand applies and undoes land modifiers, how
 * RenewMapChara writes the outcome back to the map character, and how weapon skills lend their
 * element and effect. FriendOnTheMap places the fixture's friend in roster slot 0 and fills First
 * from that copy, so outcomes land on a roster unit. Looped cases call it again each time to start
 * fresh.
 */
#include <vector>

#include "tests/game/scenes/battle/battle_fixture.h"

namespace t_game_scenes_battle_battle_chara_test {

class BattleChara : public BattleProject {
protected:
    // Skill 3 is the skill the fixture's friend holds in slot [0][1], so its per-slot uses are
    // what the outcome checks read.
    enum { COUNTED = 3 };

    // The friend as a member of the roster, filled as the first combatant.
    cFriend& FriendOnTheMap()
    {
        g_Roster[0] = m_friend;
        g_Roster[0].m_bLeader = 1;
        // Reset runs first so that nothing from an earlier case carries into the new snapshot.
        First().Reset();
        First().SetFromFriend(&g_Roster[0]);
        g_ArenaBattle.m_lpAFriend = &g_Roster[0];
        return g_Roster[0];
    }
};

TEST_F(BattleChara, FilledFromTheCharacter)
{
    m_friend.m_Param[PARAM_ATK].m_nNow = 777;
    m_friend.m_Param[PARAM_HP].m_nNow = 4;
    cBattleChara c;
    c.SetFromFriend(&m_friend);
    EXPECT_EQ(&m_friend, c.m_lpSource);
    EXPECT_EQ(m_friend.m_strName, c.m_strName);
    EXPECT_EQ(1, c.m_nClass);
    // The friend's ATK of 777 is not copied: the value is worked out again from the skill bonuses.
    // HP's current value of 4 is kept and also recorded in m_nLandFree.
    EXPECT_EQ(10, c.m_Param[PARAM_ATK].m_nNow) << "the skill bonuses are worked out first";
    EXPECT_EQ(10, c.m_Param[PARAM_ATK].m_nValue);
    EXPECT_EQ(m_friend.m_Param[PARAM_HP].m_nValue, c.m_Param[PARAM_HP].m_nValue);
    EXPECT_EQ(4, c.m_Param[PARAM_HP].m_nNow);
    EXPECT_EQ(4, c.m_nLandFree[PARAM_HP]);
    EXPECT_EQ(3, c.m_Slots[0][1].m_nSkill);
    EXPECT_TRUE(c.m_BattleAI.empty()) << "a friend chooses in the manual battle";

    // In auto mode the AI list is built only from equipped skills, so it stays empty until
    // EquipSkill puts skill 3 in group 0, slot 1.
    g_System.m_nBattleMode = BATTLEMODE_AUTO;
    cBattleChara unequipped;
    unequipped.SetFromFriend(&m_friend);
    EXPECT_TRUE(unequipped.m_BattleAI.empty()) << "nothing equipped";
    EXPECT_EQ(nullptr, unequipped.GetEquippedEntry());
    ASSERT_EQ(1, m_friend.EquipSkill(0, 1));
    cBattleChara equipped;
    equipped.SetFromFriend(&m_friend);
    ASSERT_EQ(1, equipped.m_BattleAI.Count());
    const cBattleAI& ai = equipped.m_BattleAI[0];
    EXPECT_EQ(1, ai.m_nAction);
    EXPECT_EQ(0, ai.m_nSkillGroup);
    EXPECT_EQ(1, ai.m_nSlot);
    EXPECT_EQ(3, ai.m_nSkill);
    EXPECT_EQ(&equipped.m_Slots[0][1], equipped.GetEquippedEntry()) << "found in the snapshot's own slots";

    // An enemy's AI list is copied as it stands, two entries here.
    m_enemy.m_BattleAI.Resize(2);
    cBattleChara enemy;
    enemy.SetFromEnemy(&m_enemy);
    EXPECT_EQ(2, enemy.m_BattleAI.Count());

    enemy.m_nGuardRate = 40;
    enemy.m_nTurn = 3;
    enemy.m_nDefeated = 2;
    // Reset restores the guard rate to 100 and clears the turn, defeat count and source. The
    // motion then holds two animations and starts on frame 0.
    enemy.Reset();
    EXPECT_EQ(100, enemy.m_nGuardRate);
    EXPECT_EQ(0, enemy.m_nTurn);
    EXPECT_EQ(0, enemy.m_nDefeated);
    EXPECT_EQ(nullptr, enemy.m_lpSource);
    EXPECT_EQ(2, enemy.m_Motion.m_Anims.Count());
    EXPECT_EQ(0, enemy.m_Motion.Update()) << "the still pose";
}

TEST_F(BattleChara, LandChangesWithRestoreNeverStack)
{
    for (int p = 0; p < 9; ++p) SetParam(First(), p, 10);
    g_System.m_ParamInfo[PARAM_REA].m_nMax = 12;
    cLand& flat = g_LandList[1];
    flat.m_nParamMod[PARAM_DEF] = 5;
    flat.m_nParamMod[PARAM_REA] = 5;
    flat.m_nParamMod[PARAM_HP] = 50;
    cLand& percent = g_LandList[2];
    percent.m_bParamPercent = 1;
    percent.m_nParamMod[PARAM_ATK] = 50;
    percent.m_nParamMod[PARAM_AGI] = -25;
    // A restore undoes the previous land before applying the new one, so repeating land 2 changes
    // nothing. Without a restore, the new land adds to the old: step 4 keeps land 2's ATK of 15
    // and AGI of 7 (10 × 75% = 7.5, cut to 7) and adds land 1's DEF of 15. REA stops at its
    // maximum of 12, and land 0 brings everything back to 10.
    const struct {
        int land, restore, atk, def, rea, agi;
    } steps[] = {
        {1, 1, 10, 15, 12, 10}, {2, 1, 15, 10, 10, 7}, {2, 1, 15, 10, 10, 7},
        {1, 0, 15, 15, 12, 7},  {0, 1, 10, 10, 10, 10},
    };
    for (const auto& s : steps) {
        First().ApplyLand(s.land, s.restore);
        EXPECT_EQ(s.atk, First().m_Param[PARAM_ATK].m_nNow) << s.land << "/" << s.restore;
        EXPECT_EQ(s.def, First().m_Param[PARAM_DEF].m_nNow) << s.land << "/" << s.restore;
        EXPECT_EQ(s.rea, First().m_Param[PARAM_REA].m_nNow) << s.land << "/" << s.restore;
        EXPECT_EQ(s.agi, First().m_Param[PARAM_AGI].m_nNow) << s.land << "/" << s.restore;
        EXPECT_EQ(10, First().m_Param[PARAM_HP].m_nNow) << "HP waits for the end of the battle";
    }
}

TEST_F(BattleChara, RenewMapCharaWritesTheOutcomeBack)
{
    // The list is static so the capture-less lambda can serve as the hook function.
    static std::vector<cChara*> s_cleared;
    g_BattleHooks.lpfnClearUnitFromGrid = [](cChara* unit) { s_cleared.push_back(unit); };
    Skill(COUNTED).m_nResourceType = 1;
    Skill(COUNTED).m_nUseCount = 5;
    // guest: 0 a member, 1 an event's ally that leaves after the stage, 2 one
    // that joins the party after it.
    const struct {
        const char* what;
        int arena, revive, guest, defeated, friendSide;
        int wantFallen, wantClass, wantCleared, wantHp;
    } cases[] = {
        {"a fallen friend", 0, 0, 0, 1, 1, 1, 0, 1, 0},
        {"a fallen friend that comes back after the stage", 0, 1, 0, 1, 1, 0, 1, 1, 0},
        {"a fallen guest that leaves after the stage", 0, 0, 1, 1, 1, 0, 1, 1, 0},
        {"a fallen guest that joins after the stage", 0, 0, 2, 1, 1, 1, 0, 1, 0},
        {"a standing friend", 0, 0, 0, 0, 1, 0, 1, 0, 3},
        {"a fallen enemy", 0, 0, 0, 1, 0, 0, 1, 1, 0},
        {"an arena match", 1, 0, 0, 1, 1, 0, 1, 0, 10},
    };
    // A fallen member goes to the fallen list with its class set to 0, unless it revives after the
    // stage or is a guest that leaves. Every fallen unit is cleared from the grid. A standing unit
    // takes the battle's HP, and an arena match writes nothing back.
    for (const auto& c : cases) {
        cFriend& unit = FriendOnTheMap();
        unit.m_Slots[0][1].m_nUses = 5;
        unit.m_Param[PARAM_HP].m_nNow = 10;
        g_Party.m_FallenList.clear();
        s_cleared.clear();
        unit.m_bEventAlly = c.guest != 0;
        unit.m_bJoinsAfterStage = c.guest == 2;
        g_ArenaBattle.m_bArena = c.arena;
        g_System.m_bReviveAfterClear = c.revive;
        First().m_bEnemy = !c.friendSide;
        First().m_nDefeated = c.defeated;
        First().m_Param[PARAM_HP].m_nNow = c.defeated ? 0 : 3;
        // Two uses are left in battle against five on the map; the write-back copies the 2 except
        // in the arena.
        First().m_Slots[0][1].m_nUses = 2;
        RenewMapChara(&First());
        EXPECT_EQ(c.wantFallen, g_Party.m_FallenList.Count()) << c.what;
        EXPECT_EQ(c.wantClass, unit.m_nClass) << c.what;
        EXPECT_EQ(c.wantCleared, (int)s_cleared.size()) << c.what;
        if (!s_cleared.empty()) {
            EXPECT_EQ(&unit, s_cleared[0]) << c.what;
        }
        EXPECT_EQ(c.wantHp, unit.m_Param[PARAM_HP].m_nNow) << c.what;
        EXPECT_EQ(c.arena ? 0 : c.defeated, unit.m_bDefeated) << c.what;
        EXPECT_EQ(c.arena ? 5 : 2, unit.m_Slots[0][1].m_nUses) << c.what;
        if (c.wantFallen) {
            // The copy in the fallen list is no longer marked as leader.
            EXPECT_EQ(0, g_Party.m_FallenList[0].m_bLeader) << c.what;
        }
    }
}

// Skills 3 and 4 are made physical weapons with an element, effect and sound different from skill
// 2's, so the test can see what skill 2 borrows from them.
TEST_F(BattleChara, WeaponsLendElementAndEffect)
{
    cSkill& strike = Skill(2);
    strike.m_bSameElem = 1;
    strike.m_bSameEffect = 1;
    strike.m_nElem = 1;
    strike.m_nEffect = 3;
    strike.m_nSound = 4;
    for (int s : {3, 4}) {
        Skill(s).m_nKind = SKILLKIND_PHYSICAL_WEAPON;
        Skill(s).m_nElem = 2;
        Skill(s).m_nEffect = 7;
        Skill(s).m_nSound = 8;
    }
    EXPECT_EQ(2, First().GetSkillElement(strike)) << "the element the weapons share";
    EXPECT_EQ(7, First().GetEffectParams(strike).nEffect);
    EXPECT_EQ(8, First().GetEffectParams(strike).nSound);
    Skill(4).m_nElem = 1;
    // When the weapons disagree on element the result is 0; once m_bSameElem is off, the skill's
    // own element 1 applies.
    EXPECT_EQ(0, First().GetSkillElement(strike)) << "weapons of two elements";
    strike.m_nWeaponType = 1;
    EXPECT_EQ(3, First().GetEffectParams(strike).nEffect) << "no magic weapon: the skill's own effect";
    strike.m_bSameElem = 0;
    EXPECT_EQ(1, First().GetSkillElement(strike));
}

}  // namespace t_game_scenes_battle_battle_chara_test
