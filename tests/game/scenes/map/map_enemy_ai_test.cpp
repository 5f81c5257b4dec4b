// The enemies' move AI on small boards: which entry of the list applies,
// whom or where it aims at, the action it takes and the cell it heads for;
// the group zones its condition reads; and the clock of the enemy steps.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "game/scenes/battle/BattleAction.h"
#include "game/scenes/map/MapPhases.h"
#include "model/GroupPos.h"
#include "model/Skill.h"
#include "tests/game/scenes/map/path_fixture.h"

namespace t_game_scenes_map_map_enemy_ai_test {

using Rows = std::vector<std::string>;

// HEAL_SKILL is the skill number that SetUp fills as a map recovery skill. HoldHeal puts it in the
// slot and HealEntry names it in the entry, so a heal entry finds the skill the unit holds.
enum { HEAL_SKILL = 2 };

// Starts from Init's defaults and sets only the target kind, the action and the range. The range
// defaults to 0, which the destination cases set against range 1.
cMoveAI Entry(int target, int action, int range = 0)
{
    cMoveAI ai;
    ai.Init();
    ai.m_nTarget = target;
    ai.m_nAction = action;
    ai.m_nRange = range;
    return ai;
}

class EnemyAI : public PathBoard {
protected:
    // Every test here runs in manual battle mode. The heal gets its kind, its map flag, an effect
    // of 10 and a hit rate of 100, so that a heal entry does not fail on the skill itself.
    void SetUp() override
    {
        PathBoard::SetUp();
        g_System.m_nBattleMode = BATTLEMODE_MANUAL;
        cSkill& heal = Skill(HEAL_SKILL);
        heal.m_nNo = HEAL_SKILL;
        heal.m_nKind = SKILLKIND_RECOVERY;
        heal.m_bMapSkill = 1;
        heal.m_nTarget = 0;
        heal.m_nEffectValue = 10;
        heal.m_nDamageRate = 100;
        heal.m_nResourceType = 0;
        heal.m_nHitRate = 100;
    }

    // The board, and the mover ('m') walking with the movement points.
    cEnemy* Mover(const Rows& units, int move = 4)
    {
        // The second grid is all '.', with one row per unit row and the width of the first row.
        // The dynamic_cast gives null unless the 'm' unit is an enemy, which
        // TargetsActionsAndDestinations asserts against.
        cChara* mover = Setup(units, Rows(units.size(), std::string(units[0].size(), '.')), false, move);
        // Each unit on both sides becomes a walker at 50 of 50 HP, so any difference in HP or
        // class within a case comes only from its prepare step.
        for (cChara* unit : Scene().m_FriendUnits) unit->m_nClass = CLASS_WALKER;
        for (cChara* unit : Scene().m_EnemyUnits) unit->m_nClass = CLASS_WALKER;
        for (cChara* unit : Scene().m_FriendUnits) SetHp(unit, 50, 50);
        for (cChara* unit : Scene().m_EnemyUnits) SetHp(unit, 50, 50);
        return dynamic_cast<cEnemy*>(mover);
    }
    static void SetHp(cChara* unit, int now, int max)
    {
        // Param 0 is read as HP: m_nValue is the maximum and m_nNow the current value. The
        // lowest-HP, weakest-fellow and status-percent cases all rely on it.
        unit->m_Param[0].m_nValue = max;
        unit->m_Param[0].m_nNow = now;
    }
    // The grids of the mover as its action computes them, then its decision.
    cChara* Decide(cChara* mover)
    {
        // The region, move, attack and reach grids are worked out from the mover's own cell before
        // DecideEnemyMove reads them. The battle case depends on the attack grid and the range-1
        // cases on the move grid.
        Scene().CalcRegion(mover, mover->m_nX, mover->m_nY);
        Scene().CalcMoveRange(mover, mover->m_nX, mover->m_nY);
        Scene().CalcAttackRange(mover, mover->m_nX, mover->m_nY);
        Scene().CalcReach(mover, mover->m_nX, mover->m_nY, 1);
        return Scene().DecideEnemyMove(mover);
    }
    // The heal in slot 1 of the unit's first group.
    static void HoldHeal(cChara* unit)
    {
        // One group of three slots, in which only slot 1 holds the heal; slots 0 and 2 keep their
        // defaults.
        unit->m_Slots.Resize(1);
        unit->m_Slots[0].Resize(3);
        unit->m_Slots[0][1].m_nGroup = 0;
        unit->m_Slots[0][1].m_nSkill = HEAL_SKILL;
    }
    static cMoveAI HealEntry(int target, int range)
    {
        // The entry names group 0 and HEAL_SKILL, as HoldHeal does; "a heal not held is skipped"
        // pushes this entry without calling HoldHeal.
        cMoveAI ai = Entry(target, ENEMYACT_HEAL, range);
        ai.m_nSkillGroup = 0;
        ai.m_nSkill = HEAL_SKILL;
        return ai;
    }
    // A destination group of the stage with the cells.
    static int DestinationGroup(std::initializer_list<cPoint> cells)
    {
        // Group 0 keeps its defaults and group 1 gets the cells, so the returned 1 is the value
        // m_nDest takes. An empty list gives a group without cells.
        g_Stage.m_GroupPos.Resize(2);
        g_Stage.m_GroupPos[1].m_Cells.assign(cells.begin(), cells.end());
        return 1;
    }
};

TEST_F(EnemyAI, TargetsActionsAndDestinations)
{
    struct Case {
        const char* name;
        Rows units;
        int move;
        std::function<void(cEnemy*)> prepare;
        int wantKind;
        cPoint wantTarget;  // (-1, -1): none
        cPoint wantDest;
    };
    const cPoint none{-1, -1};
    // The entries are copied into the closure, so each case's prepare fills the list of the mover
    // that Mover has just built on a fresh board.
    auto list = [](std::initializer_list<cMoveAI> entries) {
        const std::vector<cMoveAI> copied(entries);
        return [copied](cEnemy* m) { m->m_MoveAI.assign(copied.begin(), copied.end()); };
    };
    // Example, "a battle target beyond the attack grid": the mover at (0,0) with 2 moves cannot
    // reach the party unit at (7,0), so the battle entry fails. The wait entry of kind 4 then
    // applies and walks two cells to (2,0). Without that entry the unit stays at (0,0).
    const Case cases[] = {
        {"an empty list waits on its cell", {"..m.F"}, 4, list({}), ENEMYACT_WAIT, none, {2, 0}},
        {"nearest: of two at one cost the earlier in the list", {"F.m.F"}, 4, list({Entry(0, ENEMYACT_BATTLE)}),
         ENEMYACT_BATTLE, {0, 0}, {1, 0}},
        {"a battle target beyond the attack grid fails, the next entry applies", {"m......F"}, 2,
         list({Entry(0, ENEMYACT_BATTLE), Entry(4, ENEMYACT_WAIT)}), ENEMYACT_WAIT, none, {2, 0}},
        {"no entry applies: the unit stays, whatever the failed ones chose", {"m......F"}, 2,
         list({Entry(0, ENEMYACT_BATTLE)}), ENEMYACT_WAIT, none, {0, 0}},
        {"a heal aims at no party unit", {"m.F"}, 4,
         [](cEnemy* m) {
             HoldHeal(m);
             // A heal entry of kind 4 finds no party unit to aim at, so the unit waits on its own
             // cell.
             m->m_MoveAI.push_back(HealEntry(4, 0));
         },
         ENEMYACT_WAIT, none, {0, 0}},
        {"lowest HP", {"F.m.F"}, 4,
         [this](cEnemy* m) {
             // Both party units are two cells away; dropping the one at (4,0) to 10 of 50 makes it
             // the target, and the destination is the cell next to it, (3,0).
             SetHp(Scene().GetUnitAt(4, 0), 10, 50);
             m->m_MoveAI.push_back(Entry(4, ENEMYACT_BATTLE));
         },
         ENEMYACT_BATTLE, {4, 0}, {3, 0}},
        {"the leader", {"F.m.F"}, 4,
         [this](cEnemy* m) {
             // Both the leader switch and the scene's leader pointer are set. The loop clears
             // m_bLeader again before each case.
             g_System.m_bLeader = 1;
             Scene().m_lpLeader = Scene().GetUnitAt(4, 0);
             m->m_MoveAI.push_back(Entry(5, ENEMYACT_BATTLE));
         },
         ENEMYACT_BATTLE, {4, 0}, {3, 0}},
        {"nearest fellow: never the mover", {"m...."}, 4, list({Entry(7, ENEMYACT_WAIT)}), ENEMYACT_WAIT, none, {0, 0}},
        {"nearest fellow: the one beside", {"m...E"}, 4, list({Entry(7, ENEMYACT_WAIT)}), ENEMYACT_WAIT, none, {3, 0}},
        {"weakest fellow: nobody at full HP", {"m...E"}, 4, list({Entry(8, ENEMYACT_WAIT)}), ENEMYACT_WAIT, none,
         {0, 0}},
        {"weakest fellow: the one hurt", {"m...E"}, 4,
         [this](cEnemy* m) {
             // One HP below the maximum is enough to count as hurt; at 50 of 50 the previous case
             // finds no one.
             SetHp(Scene().GetUnitAt(4, 0), 49, 50);
             m->m_MoveAI.push_back(Entry(8, ENEMYACT_WAIT));
         },
         ENEMYACT_WAIT, none, {3, 0}},
        {"self with range 2 heals the mover", {"m.F"}, 4,
         [](cEnemy* m) {
             // At 20 of 50 and with the heal held, kind 9 aims at the mover itself, so the
             // destination stays its own cell (0,0).
             SetHp(m, 20, 50);
             HoldHeal(m);
             m->m_MoveAI.push_back(HealEntry(9, 2));
         },
         ENEMYACT_HEAL, {0, 0}, {0, 0}},
        {"self at full HP: the heal cannot aim at it", {"m.F"}, 4,
         [](cEnemy* m) {
             HoldHeal(m);
             m->m_MoveAI.push_back(HealEntry(9, 2));
         },
         ENEMYACT_WAIT, none, {0, 0}},
        {"a heal not held is skipped", {"m.F"}, 4,
         [](cEnemy* m) {
             SetHp(m, 20, 50);
             m->m_MoveAI.push_back(HealEntry(9, 2));
         },
         ENEMYACT_WAIT, none, {0, 0}},
        {"range 1: a fellow in the attack grid, outside the move grid", {"m..E"}, 2,
         list({Entry(7, ENEMYACT_WAIT, 1)}), ENEMYACT_WAIT, none, {2, 0}},
        {"range 1: a destination cell outside the move grid", {"m...."}, 2,
         [](cEnemy* m) {
             // With 2 moves from (0,0), the cell (3,0) lies outside the move grid. Under range 1
             // the entry fails and the unit stays; under range 0 (the next case) it walks as far
             // as (2,0).
             cMoveAI ai = Entry(10, ENEMYACT_WAIT, 1);
             ai.m_nDest = DestinationGroup({{3, 0}});
             m->m_MoveAI.push_back(ai);
         },
         ENEMYACT_WAIT, none, {0, 0}},
        {"range 0: the same destination cell", {"m...."}, 2,
         [](cEnemy* m) {
             cMoveAI ai = Entry(10, ENEMYACT_WAIT, 0);
             ai.m_nDest = DestinationGroup({{3, 0}});
             m->m_MoveAI.push_back(ai);
         },
         ENEMYACT_WAIT, none, {2, 0}},
        {"destination: the nearer of two cells", {"m....."}, 4,
         [](cEnemy* m) {
             cMoveAI ai = Entry(10, ENEMYACT_WAIT);
             // The farther cell is listed first, yet the nearer (3,0) is chosen.
             ai.m_nDest = DestinationGroup({{5, 0}, {3, 0}});
             m->m_MoveAI.push_back(ai);
         },
         ENEMYACT_WAIT, none, {3, 0}},
        {"destination: an occupied cell is stood beside", {"m..F."}, 4,
         [](cEnemy* m) {
             cMoveAI ai = Entry(10, ENEMYACT_WAIT);
             // The party unit holds (3,0), so the mover heads for (2,0) beside it.
             ai.m_nDest = DestinationGroup({{3, 0}});
             m->m_MoveAI.push_back(ai);
         },
         ENEMYACT_WAIT, none, {2, 0}},
        {"destination: a group without cells", {"m...."}, 4,
         [](cEnemy* m) {
             cMoveAI ai = Entry(10, ENEMYACT_WAIT);
             // A group without cells gives no destination, and the unit stays at (0,0).
             ai.m_nDest = DestinationGroup({});
             m->m_MoveAI.push_back(ai);
         },
         ENEMYACT_WAIT, none, {0, 0}},
        {"a target kind above 10 is skipped", {"m..F"}, 4, list({Entry(11, ENEMYACT_WAIT), Entry(0, ENEMYACT_WAIT)}),
         ENEMYACT_WAIT, none, {2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The leader case sets this global, so it is cleared for every case. m_nEnemyActKind
        // starts at -1 so that a decision which never writes it fails against every wanted kind.
        g_System.m_bLeader = 0;
        cEnemy* mover = Mover(c.units, c.move);
        ASSERT_TRUE(mover);
        c.prepare(mover);
        Scene().m_nEnemyActKind = -1;
        const cChara* target = Decide(mover);
        EXPECT_EQ(c.wantKind, Scene().m_nEnemyActKind);
        if (c.wantTarget.x < 0)
            EXPECT_EQ(nullptr, target);
        else
            EXPECT_EQ(Scene().GetUnitAt(c.wantTarget.x, c.wantTarget.y), target);
        EXPECT_EQ(c.wantDest.x, mover->DestX());
        EXPECT_EQ(c.wantDest.y, mover->DestY());
        // A decision marks the enemy's turn as taken even when no entry applies, as in the
        // empty-list case.
        EXPECT_EQ(1, mover->EnemyTurnTaken());
    }
}

TEST_F(EnemyAI, ABattleActionNeverAppliesToTheOwnSideOrACell)
{
    // With a battle action, none of kinds 7 to 10 yields a target: not the fellow at 1 of 50 HP,
    // and not the destination cell (2,0).
    for (int kind = 7; kind <= 10; ++kind) {
        SCOPED_TRACE(kind);
        cEnemy* mover = Mover({"m..E"});
        SetHp(Scene().GetUnitAt(3, 0), 1, 50);
        cMoveAI ai = Entry(kind, ENEMYACT_BATTLE);
        ai.m_nDest = DestinationGroup({{2, 0}});
        mover->m_MoveAI.push_back(ai);
        EXPECT_EQ(nullptr, Decide(mover));
        EXPECT_EQ(ENEMYACT_WAIT, Scene().m_nEnemyActKind);
        EXPECT_EQ(0, mover->DestX());
    }
}

TEST_F(EnemyAI, ConditionsJudgedInOrderAndStickyEntries)
{
    // One entry that moves toward the party unit, under a status condition
    // of HP at most half (in percent).
    auto hurtEntry = [](int sticky) {
        // Kind 0 heads for the party unit at (5,0); with 4 moves the destination is (4,0).
        cMoveAI ai = Entry(0, ENEMYACT_WAIT);
        ai.m_bCond = 1;
        ai.m_bCondStatus = 1;
        ai.m_bCondStatusPercent = 1;
        ai.m_nCondStatusValue = 50;
        ai.m_nCondStatusCmp = 3;  // <=
        ai.m_bCondLatch = sticky;
        return ai;
    };
    // The same three decisions run without and with the latch. At 50 of 50 (100%) the condition
    // fails. At 20 of 50 (40%, at most 50) it holds. Once healed, the plain entry fails again,
    // while the latched one keeps applying.
    for (int sticky = 0; sticky <= 1; ++sticky) {
        SCOPED_TRACE(sticky);
        cEnemy* mover = Mover({"m....F"});
        mover->m_MoveAI.push_back(hurtEntry(sticky));
        SetHp(mover, 50, 50);
        Decide(mover);
        EXPECT_EQ(0, mover->DestX()) << "the condition does not hold yet";
        SetHp(mover, 20, 50);
        Decide(mover);
        EXPECT_EQ(4, mover->DestX());
        SetHp(mover, 50, 50);
        Decide(mover);
        EXPECT_EQ(sticky ? 4 : 0, mover->DestX()) << "healed again";
    }

    // The entry already has m_bCond on, and each case changes only its condition fields. A taken
    // entry sends the mover to (4,0); a rejected one leaves it at (0,0).
    struct Case {
        const char* name;
        std::function<void(cMoveAI&)> set;
        bool wantTaken;
    };
    const Case cases[] = {
        {"no condition switched on, all", [](cMoveAI&) {}, true},
        {"no condition switched on, any", [](cMoveAI& ai) { ai.m_nCondType = 1; }, false},
        {"moved: not before its first decision", [](cMoveAI& ai) { ai.m_bCondMoved = 1; }, false},
        {"a percentage of a maximum of 0 counts 0",
         [](cMoveAI& ai) {
             // Param 1 has a maximum and a current value of 0 (set in the loop), and the case
             // expects the entry to be taken, not rejected.
             ai.m_bCondStatus = 1;
             ai.m_nCondStatusParam = 1;
             ai.m_bCondStatusPercent = 1;
             ai.m_nCondStatusValue = 0;
             ai.m_nCondStatusCmp = 0;
         },
         true},
        {"all: one false condition rejects",
         [](cMoveAI& ai) {
             // m_bCondMoved is false on a unit's first decision. Under "all" that rejects the
             // entry; under "any" the variable condition alone takes it.
             ai.m_bCondVar = 1;
             ai.m_nCondVar = 7;
             ai.m_nCondVarValue = 0;
             ai.m_bCondMoved = 1;
         },
         false},
        {"any: one true condition takes",
         [](cMoveAI& ai) {
             ai.m_nCondType = 1;
             ai.m_bCondVar = 1;
             ai.m_nCondVar = 7;
             ai.m_nCondVarValue = 0;
             ai.m_bCondMoved = 1;
         },
         true},
        {"zone: a unit without a group", [](cMoveAI& ai) { ai.m_bCondGroupRange = 1; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cEnemy* mover = Mover({"m....F"});
        // Param 1 is zeroed for every case, but only the percentage case reads it.
        mover->m_Param[1].m_nValue = mover->m_Param[1].m_nNow = 0;
        cMoveAI ai = Entry(0, ENEMYACT_WAIT);
        ai.m_bCond = 1;
        c.set(ai);
        mover->m_MoveAI.push_back(ai);
        Decide(mover);
        EXPECT_EQ(c.wantTaken ? 4 : 0, mover->DestX());
    }
}

TEST_F(EnemyAI, GroupZonesAndTheirCondition)
{
    // A 4 by 8 board: the mover at (0,0), the other enemy at (7,2), the party unit at (5,3), with
    // 2 moves.
    cEnemy* mover = Mover({"m.......", "........", ".......E", ".....F.."}, 2);
    cChara* other = Scene().GetUnitAt(7, 2);
    // Only these two enemies join group 3; StartTurn then builds the zones, which Drawn shows as
    // '1' where a cell is set.
    for (cChara* unit : {(cChara*)mover, other}) {
        unit->m_bHasGroup = 1;
        unit->m_nGroupNo = 3;
    }
    Scene().StartTurn(1);
    EXPECT_EQ(Rows({"1111..11", "111..111", "11..1111", "1....111"}), Drawn(Scene().m_GroupZones[3]));
    // Zone 100 covers the whole map even though no unit has that group, and all of its cells are
    // clear.
    EXPECT_EQ(g_Stage.m_MapChip.size(), Scene().m_GroupZones[100].size());
    EXPECT_EQ(Rows(4, "........"), Drawn(Scene().m_GroupZones[100])) << "a group of no unit";
    other->m_bDefeated = 1;
    // With the other unit fallen and the mover unplaced, the rebuilt zone is empty; both are
    // restored and the zone is rebuilt before the condition is checked.
    mover->Placed() = 0;
    Scene().BuildGroupZone(3);
    EXPECT_EQ(Rows(4, "........"), Drawn(Scene().m_GroupZones[3])) << "no living unit left";
    mover->Placed() = 1;
    other->m_bDefeated = 0;
    Scene().BuildGroupZone(3);

    // The zone condition: the party unit stands on the other unit's part.
    cMoveAI ai = Entry(7, ENEMYACT_WAIT);
    ai.m_bCond = 1;
    ai.m_bCondGroupRange = 1;
    mover->m_MoveAI.push_back(ai);
    Decide(mover);
    EXPECT_NE(0, mover->DestX() + mover->DestY());
    // Zeroing every cell of zone 3 makes the condition fail, so the mover stays at (0,0).
    Scene().m_GroupZones[3].assign(Scene().m_GroupZones[3].size(), 0);
    Decide(mover);
    EXPECT_EQ(0, mover->DestX() + mover->DestY());
}

TEST_F(EnemyAI, EffectiveTargetsByTheBattleEstimate)
{
    // Plain physical attacks of power 100 on defence: the weaker target is
    // the one a blow takes more HP from; a target no blow hurts still counts
    // its HP. With no battle-AI entry the class's attack is tried.
    for (cSkill& skill : g_SkillGroupList[0].m_SkillList) {
        // Every skill in group 0 becomes a physical single-target battle skill that always hits.
        // The walker's class attack is group 0, skill 1.
        skill.m_nKind = SKILLKIND_PHYSICAL_ATTACK;
        skill.m_nTarget = 1;
        skill.m_nHitRate = 100;
        skill.m_bBattleSkill = 1;
    }
    g_ClassList[CLASS_WALKER].m_nAttackGroup = 0;
    g_ClassList[CLASS_WALKER].m_nAttackSkill = 1;
    for (int kind = 1; kind <= 3; ++kind) {
        SCOPED_TRACE(kind);
        cEnemy* mover = Mover({"F.m.F"});
        mover->m_Slots.Resize(1);
        mover->m_Slots[0].Resize(2);
        mover->m_Slots[0][1].m_nGroup = 0;
        mover->m_Slots[0][1].m_nSkill = 1;
        // Param 2 of the mover is 60 and param 3 of the targets is 50 at (0,0) and 10 at (4,0).
        // Kinds 1 to 3 all choose (4,0).
        mover->m_Param[2].m_nValue = mover->m_Param[2].m_nNow = 60;
        for (int x : {0, 4}) {
            cParam& defence = Scene().GetUnitAt(x, 0)->m_Param[3];
            defence.m_nValue = defence.m_nNow = x == 0 ? 50 : 10;
        }
        mover->m_MoveAI.push_back(Entry(kind, ENEMYACT_BATTLE));
        EXPECT_EQ(Scene().GetUnitAt(4, 0), Decide(mover));
    }
}

TEST_F(EnemyAI, MapActionsByModeKindAndSlot)
{
    // Skill 1 is physical and sits in slot 0; skill 3 is magic, costs 5 SP and sits in slot 2.
    // Skill 4 is in no slot. The last argument is 1 for the physical pass, 2 for the magic pass
    // and 3 for either, as the case names say.
    g_ClassList[CLASS_WALKER].m_nAttackGroup = 0;
    g_ClassList[CLASS_WALKER].m_nAttackSkill = 1;
    Skill(1).m_nKind = SKILLKIND_PHYSICAL_ATTACK;
    Skill(3).m_nKind = SKILLKIND_MAGIC_ATTACK;
    Skill(3).m_nResourceType = 0;
    Skill(3).m_nSpCost = 5;
    cEnemy unit;
    unit.m_nClass = CLASS_WALKER;
    unit.m_Slots.Resize(1);
    unit.m_Slots[0].Resize(3);
    unit.m_Slots[0][0].m_nSkill = 1;
    unit.m_Slots[0][2].m_nSkill = 3;
    cFriend other;
    cBattleChara attacker, defender;
    struct Case {
        const char* name;
        int action, skill, kind, sp;
        bool want;
    };
    const Case cases[] = {
        {"normal attack, physical pass", 0, 0, 1, 0, true},
        {"normal attack, magic pass", 0, 0, 2, 0, false},
        {"magic skill, magic pass", 1, 3, 2, 10, true},
        {"magic skill without the SP", 1, 3, 2, 4, false},
        {"magic skill, either kind", 1, 3, 3, 10, true},
        {"a skill not in a slot", 1, 4, 3, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The SP is set before the sides are rebuilt from the unit: 4 is below the cost of 5 and
        // fails, while 10 passes.
        unit.m_Param[1].m_nValue = unit.m_Param[1].m_nNow = c.sp;
        attacker.SetFromEnemy(&unit);
        defender.SetFromFriend(&other);
        cBattleAI ai;
        ai.Init();
        ai.m_nAction = c.action;
        ai.m_nSkillGroup = 0;
        ai.m_nSkill = c.skill;
        cBattleAction record;
        EXPECT_EQ(c.want, BuildMapAction(&record, &attacker, &defender, 0, &ai, c.kind));
        if (!c.want) continue;
        EXPECT_EQ(&attacker, record.m_lpActor);
        EXPECT_EQ(&defender, record.m_lpFirst);
        // Action 0 records the class's attack, skill 1; any other action records the entry's own
        // skill.
        EXPECT_EQ(c.action == 0 ? 1 : c.skill, record.m_nSkill);
    }
    // With a null entry and a null record, the call returns false under the manual mode set by
    // SetUp.
    EXPECT_FALSE(BuildMapAction(nullptr, &attacker, &defender, 0, nullptr, 3)) << "manual mode needs an entry";
}

TEST(EnemyStepClock, DistanceAcrossTheWrapOfTheCounter)
{
    struct Case {
        unsigned now, start;
        int want;
    };
    const Case cases[] = {
        {1000, 880, 120},
        {50, 0xFFFFFFC0u, 114},
        {5, 0xFFFFFFFFu, 6},
        {880, 1000, -120},
    };
    // A signed difference now minus start: 50 after 0xFFFFFFC0 counts 64 up to the wrap plus 50,
    // giving 114. A start later than now gives a negative value, here -120.
    for (const Case& c : cases) EXPECT_EQ(c.want, ClockDistance(c.now, c.start)) << c.now << " " << c.start;
}

}  // namespace t_game_scenes_map_map_enemy_ai_test
