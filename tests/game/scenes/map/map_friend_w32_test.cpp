// A party unit's turn on the fixture's stage, played with scripted keys on
// the game display in this process: a move cancelled back to its start, an
// attack through the battle and back, a second action after a won battle,
// and the last wait ending the friend turn by itself. The frames are
// written as "friend_*.bmp" into the test's folder.
#include <gtest/gtest.h>

#include <windows.h>

#include "game/GameGlobals.h"
#include "game/GameWindow.h"
#include "game/scenes/battle/BattleChara.h"
#include "game/scenes/map/MapPhases.h"
#include "tests/game/scenes/map/MapDriveFixture.h"

namespace t_game_scenes_map_map_friend_w32_test {

class FriendTurn : public MapDrive {
protected:
    static void SetUpTestSuite() { OpenOnStage("map_friend"); }
    // Every test starts in the player phase of a friend turn, nobody acted.
    void SetUp() override
    {
        ASSERT_TRUE(s_bOpen) << "the game did not start";
        ASSERT_NE(nullptr, s_lpMap) << "the stage did not open";
        ASSERT_EQ(s_lpMap, Map());
        g_System.m_nBattleMode = BATTLEMODE_MANUAL;
        g_System.m_bActAgainOnKill = 0;
        g_System.m_bAutoTurnEnd = 0;
        s_lpMap->m_bFriendTurn = 1;
        for (cChara* unit : s_lpMap->m_FriendUnits) unit->Acted() = 0;
        s_lpMap->m_nState = MAPPHASE_PLAYER;
        s_lpMap->m_nSubState = 0;
        Frame();
    }

    // The player phase's Z on the unit: its move opens.
    static void Select(cChara* unit)
    {
        Map()->SetMapCursor(g_Cursor.m_lpTop, unit->m_nX, unit->m_nY);
        Press('Z');
    }
    // The unit command menu's row of the command, then Z.
    static void Choose(int command)
    {
        const VECTOR_CLASS<cUnitCmd>& list = Map()->m_UnitCmdList;
        int row = 0;
        while (row < list.Count() && list[(size_t)row].m_nCmd != command) ++row;
        ASSERT_LT(row, list.Count()) << "command " << command << " in the menu";
        while (g_Cursor.m_lpTop->nY > row) Press(VK_UP);
        while (g_Cursor.m_lpTop->nY < row) Press(VK_DOWN);
        Press('Z');
    }
    // The unit moves dx cells right and dy down and stays there; its
    // command menu opens.
    static void Move(cChara* unit, int dx, int dy)
    {
        Select(unit);
        ASSERT_EQ(MAPPHASE_UNIT_MOVE, State());
        Press(dx < 0 ? VK_LEFT : VK_RIGHT, dx < 0 ? -dx : dx);
        Press(VK_DOWN, dy);
        Press('Z');
        ASSERT_EQ(2, Map()->m_nSubState) << "the unit command menu";
    }
    // The enemy put on a cell next to the party's side.
    static cChara* EnemyAt(int index, int x, int y)
    {
        cChara* enemy = *std::next(Map()->m_EnemyUnits.begin(), index);
        EXPECT_TRUE(Map()->MoveUnit(enemy, x, y, nullptr));
        return enemy;
    }
    // Frames through the battle, Z on every fourth, until the map is back
    // in the player phase; false when it never comes back.
    static bool FightAndReturn()
    {
        bool fought = false;
        for (int n = 0; n < 4000; ++n) {
            Frame(n % 4 == 3 ? std::initializer_list<int>{'Z'} : std::initializer_list<int>{});
            fought = fought || g_SceneManager.m_nScene == SCENE_BATTLE;
            if (fought && g_SceneManager.m_nScene == SCENE_MAP && State() == MAPPHASE_PLAYER) return true;
        }
        return false;
    }
};

TEST_F(FriendTurn, AMoveCancelledGoesBackToAStartTheMoveGridNoLongerHolds)
{
    cChara* unit = *Map()->m_FriendUnits.begin();
    const int startX = unit->m_nX;
    const int startY = unit->m_nY;
    Select(unit);
    ASSERT_EQ(MAPPHASE_UNIT_MOVE, State());
    Press(VK_RIGHT, 2);
    Frame({}, "friend_destination.bmp");
    Press('Z');
    ASSERT_EQ(unit, Map()->GetUnitAt(startX + 2, startY));
    Frame({}, "friend_command_menu.bmp");
    Map()->m_MoveGrid.Fill(0);
    Press('X');
    EXPECT_EQ(SE_CANCEL, LastSound());
    EXPECT_EQ(unit, Map()->GetUnitAt(startX, startY));
    EXPECT_EQ(nullptr, Map()->GetUnitAt(startX + 2, startY));
    EXPECT_EQ(1, Map()->m_nSubState) << "choosing the destination again";
    EXPECT_EQ(startX, g_Cursor.m_lpTop->nX);
    Press('X');
    EXPECT_EQ(MAPPHASE_PLAYER, State());
    EXPECT_EQ(0, unit->Acted());
}

TEST_F(FriendTurn, AnAttackFightsTheBattleAndComesBackToTheMap)
{
    cChara* unit = *Map()->m_FriendUnits.begin();
    unit->m_Param[PARAM_ATK].m_nValue = unit->m_Param[PARAM_ATK].m_nNow = 900;  // one blow is enough
    cChara* enemy = EnemyAt(0, unit->m_nX + 3, unit->m_nY);
    Move(unit, 2, 0);
    Choose(UNITCMD_BATTLE);
    ASSERT_EQ(12, State());
    Press(VK_RIGHT);
    Frame({}, "friend_battle_target.bmp");
    EXPECT_EQ(enemy, Map()->m_lpTarget);
    Press('Z');
    EXPECT_EQ(SE_DECIDE, LastSound());
    ASSERT_TRUE(FightAndReturn());
    EXPECT_EQ(s_lpMap, Map());
    EXPECT_NE(0, enemy->m_bDefeated);
    EXPECT_EQ(1, unit->Acted()) << "the attack was its action";
    Frame({}, "friend_after_battle.bmp");
}

TEST_F(FriendTurn, AfterAWonBattleTheUnitActsAgainOnce)
{
    g_System.m_nBattleMode = BATTLEMODE_AUTO;
    g_System.m_bActAgainOnKill = 1;
    g_System.m_bEffectWindow = 1;
    g_System.m_EffectItem.assign(4, 1);
    cChara* unit = *std::next(Map()->m_FriendUnits.begin());
    // It strikes first and surely, and once is enough.
    for (int param : {PARAM_ATK, PARAM_MAG, PARAM_SKL, PARAM_AGI})
        unit->m_Param[param].m_nValue = unit->m_Param[param].m_nNow = 900;
    // The fixture's friends hold no skill: the group's attack, aimed at the
    // opponent, in the third slot.
    g_SkillGroupList.At(0).m_SkillList.At(1).m_nTarget = 1;
    cAcqSkill& attack = unit->m_Slots.At(0).At(2);
    attack.m_nGroup = 0;
    attack.m_nSkill = 1;
    cChara* enemy = EnemyAt(1, unit->m_nX, unit->m_nY + 2);
    Move(unit, 0, 1);
    Choose(UNITCMD_BATTLE);
    ASSERT_EQ(12, State());
    ASSERT_EQ(2, Map()->m_nSubState) << "the battle skill list";
    ASSERT_EQ(0, Map()->m_nSkillGroup);
    Press('Z');
    EXPECT_EQ(SE_REFUSE, LastSound()) << "an empty slot";
    Press(VK_DOWN, 2);
    Frame({}, "friend_battle_skills.bmp");
    Press('Z');
    ASSERT_EQ(1, Map()->m_nSubState);
    EXPECT_EQ(2, unit->GetEquippedSlotIndex());
    Press(VK_DOWN);
    Frame({}, "friend_battle_forecast.bmp");
    Press('Z');
    ASSERT_TRUE(FightAndReturn());
    EXPECT_NE(0, enemy->m_bDefeated);
    EXPECT_EQ(0, unit->Acted()) << "it may act again";
    EXPECT_EQ(0, Map()->m_bActAgain) << "spent by that action's end";

    // Its second action, a wait, is its last.
    Move(unit, 0, 0);
    Choose(UNITCMD_WAIT);
    ASSERT_EQ(MAPPHASE_FRIEND_ACTION_END, State());
    Frame({}, "friend_wait_skills.bmp");
    Press('Z');
    EXPECT_EQ(SE_EQUIP, LastSound());
    EXPECT_EQ(MAPPHASE_PLAYER, State());
    EXPECT_EQ(1, unit->Acted());
}

TEST_F(FriendTurn, TheLastWaitEndsTheFriendTurnAfterAPause)
{
    g_System.m_bAutoTurnEnd = 1;
    cChara* first = *Map()->m_FriendUnits.begin();
    cChara* second = *std::next(Map()->m_FriendUnits.begin());
    ASSERT_TRUE(Map()->IsUnitAlive(first) && Map()->IsUnitAlive(second));
    Move(first, 0, 0);
    Choose(UNITCMD_WAIT);
    EXPECT_EQ(MAPPHASE_PLAYER, State()) << "another friend still to act";
    EXPECT_EQ(1, first->Acted());
    EXPECT_EQ(1, Map()->m_bFriendTurn);

    Move(second, 0, 0);
    const DWORD before = timeGetTime();
    Choose(UNITCMD_WAIT);
    const DWORD took = timeGetTime() - before;
    EXPECT_EQ(MAPPHASE_ENEMY_TURN, Map()->m_nState) << "the enemy turn, after the pause";
    EXPECT_EQ(0, Map()->m_bFriendTurn);
    EXPECT_GE(took, 990u);
    EXPECT_EQ(1u, g_Cursor.m_Memory.size());
}

}  // namespace t_game_scenes_map_map_friend_w32_test
