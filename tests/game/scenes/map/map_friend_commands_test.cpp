// A party unit's turn frame by frame without a display: the destination,
// the cancel back to the start, the aim of a battle, the battle and wait
// lists of the automatic battle, and what ends a friend action.
#include <gtest/gtest.h>

#include <vector>

#include "common/MesBox.h"
#include "common/Report.h"
#include "game/scenes/battle/BattleScene.h"
#include "game/scenes/map/MapPhases.h"
#include "game/scenes/shared/ArenaBattle.h"
#include "model/Class.h"
#include "tests/game/scenes/map/map_fixture.h"

namespace t_game_scenes_map_map_friend_commands_test {

// Every sound the battle hook plays, in the order played; SetUp empties it, and tests clear it
// again before the press they check.
std::vector<int> g_Played;

const int PHASE_BATTLE = 12;

// Party units on a MapBoard, with the game's sounds recorded and skill group 0 given the skills
// the battle tests pick among.
class MapFriend : public MapBoard {
protected:
    void SetUp() override
    {
        MapBoard::SetUp();
        // Friend() and Enemy() both use class 1, so every unit here moves two cells: two steps
        // away is a legal destination and three is not.
        g_ClassList[1].m_nMove = 2;
        g_Played.clear();
        // The hook is cleared in TearDown before the board's teardown.
        g_BattleHooks.lpfnPlaySE = [](int n) { g_Played.push_back(n); };
        g_Input.At(0) = INPUT_CLASS();
        g_SceneManager.m_nScene = SCENE_MAP;
        // Off unless a case turns it on, so ending one friend's action leaves the player phase in
        // place.
        g_System.m_bAutoTurnEnd = 0;
        cSkillList& group = g_SkillGroupList[0];
        // Skill 2 (resource type 1) and skill 3 (a magic weapon) give the automatic battle tests
        // one skill of each kind it must refuse; skill 1 stays plain.
        group.m_SkillList[2].m_nResourceType = 1;  // counted, and none left in a slot
        group.m_SkillList[3].m_nKind = SKILLKIND_MAGIC_WEAPON;
    }
    void TearDown() override
    {
        g_BattleHooks.lpfnPlaySE = nullptr;
        g_Input.At(0) = INPUT_CLASS();
        MapBoard::TearDown();
    }

    // The player phase's Z on the unit, then the first frame of its move.
    void Select(cChara* unit)
    {
        // Starting from a cleared cursor makes Depth() count only what this selection pushes.
        g_Cursor.Clear();
        Scene().SetMapCursor(g_Cursor.m_lpTop, unit->m_nX, unit->m_nY);
        Scene().m_nState = MAPPHASE_PLAYER;
        Scene().m_nSubState = 1;
        // Z on the unit's cell in sub-state 1 of the player phase opens the move phase; the second
        // frame runs the first frame of that phase.
        Frame(BTN_Z);
        ASSERT_EQ(MAPPHASE_UNIT_MOVE, Scene().m_nState);
        Frame();
    }
    // The destination's cursor walked from the unit's cell.
    void Walk(int dx, int dy)
    {
        // Horizontal steps come before vertical ones, one frame per cell. A path that crosses a
        // blocked cell only matters if the cursor is stopped there.
        for (; dx > 0; --dx) Frame(0, DIR_RIGHT);
        for (; dx < 0; ++dx) Frame(0, DIR_LEFT);
        for (; dy > 0; --dy) Frame(0, DIR_DOWN);
        for (; dy < 0; ++dy) Frame(0, DIR_UP);
    }
    // Z on the unit command menu's row of the command.
    void Choose(int command)
    {
        ASSERT_EQ(MAPPHASE_UNIT_MOVE, Scene().m_nState);
        ASSERT_EQ(2, Scene().m_nSubState) << "the unit command menu";
        int row = 0;
        while (row < Scene().m_UnitCmdList.Count() && Scene().m_UnitCmdList[(size_t)row].m_nCmd != command) ++row;
        ASSERT_LT(row, Scene().m_UnitCmdList.Count()) << "command " << command << " in the menu";
        // The cursor row is set directly rather than walked to, so only the Z press is tested.
        g_Cursor.m_lpTop->nY = row;
        Frame(BTN_Z);
    }
    // The unit stays on its cell and takes the command.
    void StayAndChoose(int command)
    {
        // Z on the unit's own cell takes it as the destination and opens the unit command menu.
        Frame(BTN_Z);
        Choose(command);
    }
    // Slots of the first group holding these skills.
    static void GiveSkills(cChara* unit, std::initializer_list<int> skills)
    {
        // Only the slots are copied from FriendHolding's unit; the rest of this unit stays as the
        // board made it.
        unit->m_Slots = FriendHolding(skills).m_Slots;
    }
    // -1 when no sound was played, so a silent frame fails an expected-sound check.
    static int Sound() { return g_Played.empty() ? -1 : g_Played.back(); }
    // The number of saved cursor levels. Each menu entered pushes one and each cancel pops one, so
    // tests compare it before and after.
    static size_t Depth() { return g_Cursor.m_Memory.size(); }

    // g_System (battle mode, automatic turn end, action commands), the hooks and the arena battle
    // are all changed by these tests and restored after each one.
    KeepGlobal<cSystem> m_keepSystem{g_System};
    KeepGlobal<cBattleHooks> m_keepHooks{g_BattleHooks};
    KeepGlobal<cArenaBattle> m_keepArena{g_ArenaBattle};
};

TEST_F(MapFriend, TheDestinationMustLieInTheMoveGridAndBeFree)
{
    struct Case {
        const char* name;
        int dx, dy;
        bool taken;
    };
    const Case cases[] = {
        {"its own cell", 0, 0, true},
        {"two cells on", 2, 0, true},
        {"beyond its move", 3, 0, false},
        {"a wall", 0, 1, false},
        {"another friend's cell", 0, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts again from a new scene and roster index 0, so units from the earlier
        // case neither block cells nor take roster entries.
        NewScene();
        m_nFriends = 0;
        // The unit is at (1,2), a friend directly above it at (1,1) and a wall directly below at
        // (1,3). For example, dy=-1 lands on the friend and dy=1 on the wall.
        Board({"......", ".F....", ".F....", ".#....", "......"});
        cChara* unit = Scene().GetUnitAt(1, 2);
        Select(unit);
        Walk(c.dx, c.dy);
        // Cleared after walking so that only the sounds of the Z press are compared.
        g_Played.clear();
        Frame(BTN_Z);
        // A refused destination keeps the move's sub-state 1 and plays refuse after decide; a
        // taken one moves the unit and opens menu sub-state 2.
        EXPECT_EQ(c.taken ? 2 : 1, Scene().m_nSubState);
        const std::vector<int> sounds =
            c.taken ? std::vector<int>{SE_DECIDE} : std::vector<int>{SE_DECIDE, SE_REFUSE};
        EXPECT_EQ(sounds, g_Played);
        EXPECT_EQ(unit, Scene().GetUnitAt(c.taken ? 1 + c.dx : 1, c.taken ? 2 + c.dy : 2));
        EXPECT_EQ(c.taken, !Scene().m_UnitCmdList.empty()) << "the command list is built on the way in";
    }
}

TEST_F(MapFriend, CancellingTheMenuPutsTheUnitBackEvenWhereItsMoveGridNoLongerReaches)
{
    Board({"......", "......", ".F....", "......"});
    cChara* unit = Scene().GetUnitAt(1, 2);
    Select(unit);
    const size_t depth = Depth();
    Walk(2, 0);
    Frame(BTN_Z);
    ASSERT_EQ(unit, Scene().GetUnitAt(3, 2));
    // With the move grid emptied, the start cell is outside it. The cancel must still put the unit
    // back, so it does not check the grid.
    Scene().m_MoveGrid.Fill(0);
    Frame(BTN_X);
    EXPECT_EQ(SE_CANCEL, Sound());
    EXPECT_EQ(unit, Scene().GetUnitAt(1, 2));
    EXPECT_EQ(nullptr, Scene().GetUnitAt(3, 2));
    EXPECT_EQ(1, Scene().m_nSubState);
    // Cancelling the menu pops back to the move's cursor level; a second X pops the level Select
    // pushed and returns to the player phase.
    EXPECT_EQ(depth, Depth());
    EXPECT_EQ(1, g_Cursor.m_lpTop->nX) << "the cursor on the start again";
    // The camera follows the restored cursor. With the unit at x=1, the camera is 1 -
    // VIEW_CURSOR_X.
    EXPECT_EQ(1 - VIEW_CURSOR_X, Scene().m_nCameraX);
    Frame(BTN_X);
    EXPECT_EQ(MAPPHASE_PLAYER, Scene().m_nState);
    EXPECT_EQ(depth - 1, Depth());
}

TEST_F(MapFriend, ABattleAimsAtAnOpponentWithinReach)
{
    // The unit is at (1,2). There is a friend at (1,1), an enemy beside it at (2,2), an enemy out
    // of reach at (3,1) and another at (5,4).
    Board({"......", ".F.E..", ".FE...", "......", ".....E"});
    cChara* unit = Scene().GetUnitAt(1, 2);
    cChara* enemy = Scene().GetUnitAt(2, 2);
    // The wall under the defender is the only non-plain land on the board, so the arena's land
    // shows which cell it was read from.
    g_Stage.m_MapChip.At(GetMapIndex(2, 2)) = LAND_WALL;
    Select(unit);
    StayAndChoose(UNITCMD_BATTLE);
    ASSERT_EQ(PHASE_BATTLE, Scene().m_nState);
    const size_t depth = Depth();
    // Enters aiming (sub-state 1) with the cursor on the attacker.
    Frame();
    EXPECT_EQ(1, g_Cursor.m_lpTop->nX) << "the cursor starts on the unit";
    struct Case {
        const char* name;
        int x, y;
    };
    const Case refused[] = {
        {"the unit itself", 1, 2}, {"an empty cell", 1, 3}, {"a friend", 1, 1}, {"an enemy out of reach", 3, 1}};
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        Scene().SetMapCursor(g_Cursor.m_lpTop, c.x, c.y);
        Frame(BTN_Z);
        EXPECT_EQ(SE_REFUSE, Sound());
        // Each refused target keeps aiming, so the next case needs no setup.
        EXPECT_EQ(1, Scene().m_nSubState);
    }

    // X goes back to the menu, which keeps its row.
    const int menuRow = g_Cursor.m_lpPrev->nY;
    Frame(BTN_X);
    EXPECT_EQ(MAPPHASE_UNIT_MOVE, Scene().m_nState);
    EXPECT_EQ(2, Scene().m_nSubState);
    EXPECT_EQ(depth - 1, Depth());
    EXPECT_EQ(menuRow, g_Cursor.m_lpTop->nY);

    // The menu row still points at battle, so Z opens aiming again and the next frame starts it.
    Frame(BTN_Z);
    Frame();
    Scene().SetMapCursor(g_Cursor.m_lpTop, 2, 2);
    Frame(BTN_Z);
    EXPECT_EQ(SE_DECIDE, Sound());
    Frame();
    EXPECT_EQ(MAPPHASE_BATTLE_START, Scene().m_nState);
    EXPECT_EQ(enemy, Scene().m_lpTarget);
    EXPECT_EQ(unit, g_ArenaBattle.m_lpAFriend);
    EXPECT_EQ(enemy, g_ArenaBattle.m_lpBEnemy);
    EXPECT_EQ(nullptr, g_ArenaBattle.m_lpAEnemy);
    EXPECT_EQ(nullptr, g_ArenaBattle.m_lpBFriend);
    EXPECT_EQ(LAND_WALL, g_ArenaBattle.m_nLand) << "the land of the defender's cell";
    EXPECT_EQ(1, g_ArenaBattle.m_bAAttacks);
}

// Skills 1 (plain), 2 (counted, none left) and 3 (a magic weapon).
TEST_F(MapFriend, TheAutomaticBattleFightsOnlyWithASkillThatCanBeUsedNow)
{
    g_System.m_nBattleMode = BATTLEMODE_AUTO;
    Board({"......", ".FE...", "......"});
    cChara* unit = Scene().GetUnitAt(1, 1);
    // Slot 0 holds skill 3 (magic weapon), slot 1 skill 2 (none left) and slot 2 skill 1 (plain);
    // slot 1 is equipped first.
    GiveSkills(unit, {3, 2, 1});
    unit->EquipSkill(0, 1);
    Select(unit);
    StayAndChoose(UNITCMD_BATTLE);
    Frame();
    ASSERT_EQ(2, Scene().m_nSubState) << "the list";
    EXPECT_EQ(1, g_Cursor.m_lpTop->nY) << "on the equipped slot";
    // Row 1 is refused for having nothing left and row 0 for being a magic weapon. Neither refusal
    // leaves the list.
    for (int row : {1, 0}) {
        g_Cursor.m_lpTop->nY = row;
        Frame(BTN_Z);
        EXPECT_EQ(SE_REFUSE, Sound()) << "row " << row;
        EXPECT_EQ(2, Scene().m_nSubState);
    }
    // The plain skill in slot 2 is taken: it is equipped and the scene goes on to aiming.
    g_Cursor.m_lpTop->nY = 2;
    Frame(BTN_Z);
    EXPECT_EQ(SE_DECIDE, Sound());
    EXPECT_EQ(1, Scene().m_nSubState);
    EXPECT_EQ(2, unit->GetEquippedSlotIndex());
    EXPECT_EQ(2, Scene().m_nSkillRow);
    EXPECT_EQ(2, Scene().m_ReachGrid.At(GetMapIndex(1, 1)));
    Frame(BTN_X);
    EXPECT_EQ(2, Scene().m_nSubState) << "back to the list";
    // Backing out of the battle command puts back the slot equipped before it, here slot 1.
    Frame(BTN_X);
    EXPECT_EQ(MAPPHASE_UNIT_MOVE, Scene().m_nState);
    EXPECT_EQ(1, unit->GetEquippedSlotIndex()) << "the slot equipped before comes back";

    // Waiting keeps a skill equipped that cannot be used now.
    Choose(UNITCMD_WAIT);
    ASSERT_EQ(MAPPHASE_FRIEND_ACTION_END, Scene().m_nState);
    Frame();
    ASSERT_EQ(1, Scene().m_nSubState);
    g_Cursor.m_lpTop->nY = 0;
    // After a wait, row 0 is refused but row 1 is accepted, although its skill cannot fight now.
    Frame(BTN_Z);
    EXPECT_EQ(SE_REFUSE, Sound()) << "never a weapon";
    g_Cursor.m_lpTop->nY = 1;
    Frame(BTN_Z);
    EXPECT_EQ(SE_EQUIP, Sound());
    EXPECT_EQ(1, unit->GetEquippedSlotIndex());
    EXPECT_EQ(MAPPHASE_PLAYER, Scene().m_nState);
    EXPECT_EQ(1, unit->Acted());
}

TEST_F(MapFriend, WithoutABattleSkillTheBattleIsRefusedAndTheWaitEquipsTheFirstSlot)
{
    g_System.m_nBattleMode = BATTLEMODE_AUTO;
    Board({"......", ".FE...", "......"});
    cChara* unit = Scene().GetUnitAt(1, 1);
    // All three slots hold the magic weapon, so no battle skill is found.
    GiveSkills(unit, {3, 3, 3});
    EXPECT_FALSE(unit->FindBattleSkill_OneOver());
    // Group 0 is also hidden from the automatic map list, so the battle command finds no list to
    // open.
    g_SkillGroupList[0].m_nScene[SKILLSCENE_AUTO_MAP] = 0;
    Select(unit);
    StayAndChoose(UNITCMD_BATTLE);
    const size_t depth = Depth();
    Frame();
    EXPECT_EQ(SE_REFUSE, Sound()) << "no group shown in the list";
    EXPECT_EQ(MAPPHASE_UNIT_MOVE, Scene().m_nState);
    EXPECT_EQ(2, Scene().m_nSubState);
    // The refusal pops the level the command pushed and leaves the unit in its menu.
    EXPECT_EQ(depth - 1, Depth());

    // A class may leave the first group without slots: nothing to equip.
    unit->m_Slots.clear();
    // Nonzero values, so the checks below show that ending the action resets them to 0.
    Scene().m_nSkillGroup = 5;
    Scene().m_nSkillRow = 4;
    Choose(UNITCMD_WAIT);
    Frame();
    EXPECT_EQ(MAPPHASE_PLAYER, Scene().m_nState) << "no list: the action ends at once";
    EXPECT_EQ(0, Scene().m_nSkillGroup);
    EXPECT_EQ(0, Scene().m_nSkillRow);
    EXPECT_EQ(1, unit->Acted());
}

TEST_F(MapFriend, FindBattleSkillAsksTheMapScene)
{
    Board({"F....."});
    cChara* unit = Scene().GetUnitAt(0, 0);
    // Slot 0 holds the magic weapon and slot 1 the counted skill with none left.
    GiveSkills(unit, {3, 2});
    struct Case {
        const char* name;
        int mode;
        int scene;
        bool found;
        bool reported;
    };
    const Case cases[] = {
        {"manual battle", BATTLEMODE_MANUAL, SCENE_MAP, true, false},
        {"a counted skill with none left may still be kept", BATTLEMODE_AUTO, SCENE_MAP, true, false},
        {"outside the map", BATTLEMODE_AUTO, SCENE_BATTLE, true, true},
    };
    // The switch is set so that a call outside the map shows a message box, and restored after the
    // cases.
    const int echo = g_ECSwitch;
    g_ECSwitch = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_System.m_nBattleMode = c.mode;
        g_SceneManager.m_nScene = c.scene;
        const int boxes = MesBoxCount();
        // Outside the map the call still finds a skill, and also reports exactly one box.
        EXPECT_EQ(c.found, unit->FindBattleSkill_OneOver());
        EXPECT_EQ(c.reported ? boxes + 1 : boxes, MesBoxCount());
        if (c.reported) {
            EXPECT_EQ("FindBattleSkill_OneOver はマップパートでしか呼び出せません", LastMesBoxText());
        }
    }
    g_ECSwitch = echo;
}

TEST_F(MapFriend, TheEndOfAFriendActionActsAgainOrEndsTheTurn)
{
    struct Case {
        const char* name;
        int autoEnd;
        bool otherActed;
        int actAgain;
        int phase;
        int acted;
    };
    const Case cases[] = {
        {"another friend still to act", 1, false, 0, MAPPHASE_PLAYER, 1},
        {"the last friend, automatic end off", 0, true, 0, MAPPHASE_PLAYER, 1},
        {"the last friend: the enemy turn", 1, true, 0, MAPPHASE_ENEMY_TURN, 0},
        {"the last friend acts again", 1, true, 1, MAPPHASE_PLAYER, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewScene();
        m_nFriends = 0;
        // The unit is at (0,0) and the other friend at (2,0). A defeated friend and an enemy share
        // the bottom row.
        Board({"F.F...", "......", "....dE"});
        g_System.m_bAutoTurnEnd = c.autoEnd;
        cChara* unit = Scene().GetUnitAt(0, 0);
        cChara* other = Scene().GetUnitAt(2, 0);
        unit->Acted() = 0;
        other->Acted() = c.otherActed;
        Scene().m_bActAgain = c.actAgain;
        Select(unit);
        // Two extra cursor levels stand in for the menus of an action. Ending the action must drop
        // back to one level whatever the depth was.
        g_Cursor.Push(1);
        g_Cursor.Push(0);
        Scene().m_nState = MAPPHASE_FRIEND_ACTION_END;
        // Jumps straight to the end step of the friend action phase without passing the ones
        // before it.
        Scene().m_nSubState = 3;
        Frame();
        EXPECT_EQ(c.phase, Scene().m_nState);
        EXPECT_EQ(0, Scene().m_nSubState);
        EXPECT_EQ(0, Scene().m_bActAgain) << "act again is spent";
        EXPECT_EQ(c.acted, unit->Acted()) << "the friend turn's end clears the marks";
        EXPECT_EQ(c.phase == MAPPHASE_ENEMY_TURN ? 0 : 1, Scene().m_bFriendTurn);
        EXPECT_EQ(1u, Depth());
    }
}

// An ally an event put on the stage falls in a fight the map hands to the
// battle: the battle's end takes it off the board, and keeps it among the
// fallen (to be revived later) only when it was to join the party.
TEST_F(MapFriend, AFallenGuestIsKeptAmongTheFallenOnlyWhenItJoinsAfterTheStage)
{
    const struct {
        const char* what;
        int joins, wantFallen;
    } cases[] = {
        {"a guest that leaves after the stage", 0, 0},
        {"a guest that joins after the stage", 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NewScene();
        Board({"......", "..E...", "......"});
        g_Party.m_FallenList.clear();
        // The guest is a copy of friend 1 kept in the event allies rather than the roster, so
        // m_nFriends is not touched.
        g_EventAllies.push_back(g_FriendList.At(1));
        cFriend& guest = g_EventAllies.back();
        guest.Setup();
        guest.m_bEventAlly = 1;
        guest.m_bJoinsAfterStage = c.joins;
        // The guest is placed on the board by hand, beside the enemy at (2,1).
        guest.Fixed() = 1;
        Put(&guest, 1, 1);
        cChara* enemy = Scene().GetUnitAt(2, 1);

        Select(&guest);
        StayAndChoose(UNITCMD_BATTLE);
        Frame();
        Scene().SetMapCursor(g_Cursor.m_lpTop, 2, 1);
        Frame(BTN_Z);
        Frame();
        ASSERT_EQ(MAPPHASE_BATTLE_START, Scene().m_nState);
        ASSERT_EQ(&guest, g_ArenaBattle.m_lpAFriend);

        cBattleScene battle;
        battle.PrepareBattle();
        ASSERT_EQ(&guest, battle.m_First.m_lpSource);
        // The attacker falls: marked defeated with no HP left before the battle ends.
        battle.m_First.m_nDefeated = 1;
        battle.m_First.m_Param[PARAM_HP].m_nNow = 0;
        battle.EndBattle();

        // The fallen list was emptied above, so the count is 0 or 1, depending only on whether the
        // guest joins.
        EXPECT_EQ(c.wantFallen, g_Party.m_FallenList.Count());
        EXPECT_EQ(nullptr, Scene().GetUnitAt(1, 1)) << "off the board";
        EXPECT_EQ(enemy, Scene().GetUnitAt(2, 1));
        EXPECT_EQ(1, guest.m_bDefeated);
    }
}

// A unit command list longer than the six commands (a damaged file): a
// unit that has moved is refused the rows past them, and stays in its menu.
TEST_F(MapFriend, UnitCommandsBeyondTheSixAreRefused)
{
    for (const int commands : {7, 30}) {
        SCOPED_TRACE(commands);
        NewScene();
        m_nFriends = 0;
        Board({"......", ".F....", "......"});
        // Every row enabled, so the menu lists all of them and its last row holds the last
        // command, commands - 1.
        g_System.m_ActCmd.Resize(commands);
        for (cCmd& cmd : g_System.m_ActCmd) cmd.m_bEnable = 1;
        cChara* unit = Scene().GetUnitAt(1, 1);
        Select(unit);
        // One step right makes the unit one that has moved, the case in which the rows past six
        // are refused.
        Walk(1, 0);
        Frame(BTN_Z);
        ASSERT_EQ(2, Scene().m_nSubState) << "the unit command menu";
        const int last = Scene().m_UnitCmdList.Count() - 1;
        ASSERT_EQ(commands - 1, Scene().m_UnitCmdList[(size_t)last].m_nCmd);
        g_Cursor.m_lpTop->nY = last;
        const size_t depth = Depth();
        Frame(BTN_Z);
        EXPECT_EQ(SE_REFUSE, Sound());
        EXPECT_EQ(MAPPHASE_UNIT_MOVE, Scene().m_nState);
        EXPECT_EQ(2, Scene().m_nSubState);
        // A refused command pushes no cursor level and keeps the unit on its new cell.
        EXPECT_EQ(depth, Depth());
        EXPECT_EQ(unit, Scene().GetUnitAt(2, 1)) << "where it moved";
    }
}

}  // namespace t_game_scenes_map_map_friend_commands_test
