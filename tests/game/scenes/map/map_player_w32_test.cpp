// The fixture's stage played with scripted keys on the game display in this
// process: the party placed, exchanged and taken back before the stage, a
// unit's skills, the rules window, the start of the stage, the player
// phase, the search, the end of the turn, the system menu's retry and game
// end, and the heals of the unit command menu. Each step writes its frame as
// "player_*.bmp" or "commands_*.bmp" into the test's folder.
#include <gtest/gtest.h>

#include <windows.h>

#include "game/GameGlobals.h"
#include "game/GameWindow.h"
#include "game/scenes/battle/BattleChara.h"
#include "game/scenes/map/MapPhases.h"
#include "game/scenes/title/TitleScene.h"
#include "model/EndCond.h"
#include "model/TestPlay.h"
#include "tests/game/scenes/map/MapDriveFixture.h"

namespace t_game_scenes_map_map_player_w32_test {

class MapPlayer : public MapDrive {
protected:
    static void SetUpTestSuite() { OpenWithParty("map_player"); }
    void SetUp() override { ASSERT_TRUE(s_bOpen) << "the game did not start"; }

    static int CellX() { return g_Cursor.m_lpTop->nX; }
    // From the pre-stage menu's first row to the row, then Z.
    static void ChooseRow(int row)
    {
        while (Row() > 0) Press(VK_UP);
        Press(VK_DOWN, row);
        Press('Z');
    }
};

// One road through the stage's phases, in the order a player takes it.
TEST_F(MapPlayer, FromThePreparationIntoTheSecondTurnAndOut)
{
    ASSERT_NE(nullptr, mapscreen::EnterStage());
    ASSERT_EQ(MAPPHASE_PRESTAGE, State());
    cMapScene& map = *Map();
    cFriend& first = g_Roster.At(0);
    cFriend& second = g_Roster.At(1);
    Frame({}, "player_prestage.bmp");

    // Placing: the second member first, on the start cell in the middle of
    // the view (4, 8); the first member refused on a plain cell, then put
    // on (3, 8).
    ChooseRow(0);
    ASSERT_EQ(MAPPHASE_PLACE, State());
    Press(VK_RIGHT);
    Frame({}, "player_place_grid.bmp");
    Press('Z');
    ASSERT_EQ(2, map.m_nSubState);
    EXPECT_EQ(4, CellX());
    Press('Z');
    EXPECT_EQ(&second, map.GetUnitAt(4, 8));
    Press('X');
    Press(VK_LEFT);
    Press('Z');
    Press(VK_LEFT, 2);
    Press('Z');
    EXPECT_EQ(SE_REFUSE, LastSound()) << "(2, 8) is no start cell";
    EXPECT_EQ(0, first.Placed());
    Press(VK_RIGHT);
    Press('Z');
    EXPECT_EQ(SE_DECIDE, LastSound());
    EXPECT_EQ(&first, map.GetUnitAt(3, 8));

    // Refused on a start cell an enemy or an ally of an event holds.
    cChara* enemy = map.GetUnitAt(10, 7);
    ASSERT_NE(nullptr, enemy);
    ASSERT_TRUE(map.MoveUnit(enemy, 3, 9, nullptr));
    Press(VK_DOWN);
    Press('Z');
    EXPECT_EQ(SE_REFUSE, LastSound());
    EXPECT_EQ(enemy, map.GetUnitAt(3, 9));
    ASSERT_TRUE(map.MoveUnit(enemy, 10, 7, nullptr));
    cFriend ally = first;
    ally.Fixed() = 1;
    map.SetUnitCell(&ally, 3, 9);
    Press('Z');
    EXPECT_EQ(SE_REFUSE, LastSound());
    EXPECT_EQ(&ally, map.GetUnitAt(3, 9));
    EXPECT_EQ(&first, map.GetUnitAt(3, 8));
    map.m_UnitGrid.At(GetMapIndex(3, 9)) = nullptr;

    // On the cell of the other member: that one goes back to the grid.
    Press(VK_RIGHT);
    Press(VK_UP);
    Press('Z');
    EXPECT_EQ(&first, map.GetUnitAt(4, 8));
    EXPECT_EQ(0, second.Placed());
    EXPECT_EQ(nullptr, map.GetUnitAt(3, 8));
    Press('X');
    Press('X');
    ASSERT_EQ(MAPPHASE_PRESTAGE, State());
    ASSERT_TRUE(map.PlaceOnStartCell(3, 8, &second));

    // Exchanging the member on (3, 8) with the empty start cell (4, 9).
    ChooseRow(1);
    ASSERT_EQ(3, State());
    Press(VK_LEFT);
    Press('Z');
    Press(VK_RIGHT);
    Press(VK_DOWN);
    Frame({}, "player_exchange.bmp");
    Press('Z');
    EXPECT_EQ(&second, map.GetUnitAt(4, 9));
    EXPECT_EQ(nullptr, map.GetUnitAt(3, 8));
    Press('X');

    // Taking it back, then placing it again.
    ChooseRow(2);
    ASSERT_EQ(4, State());
    EXPECT_EQ(9, g_Cursor.m_lpTop->nY) << "the view follows the last move";
    Press('Z');
    EXPECT_EQ(0, second.Placed());
    Press('X');
    ASSERT_TRUE(map.PlaceOnStartCell(3, 9, &second));

    // A unit's skills from the map view.
    ChooseRow(3);
    ASSERT_EQ(5, State());
    Press(VK_LEFT);
    Press('Z');
    EXPECT_EQ(2, map.m_nSubState) << "the skills of the unit on (3, 9)";
    Frame({}, "player_unit_skills.bmp");
    Press('X');
    EXPECT_EQ(1, map.m_nSubState);
    Press('X');

    // The rules, and a look at the cell of a condition.
    cEndCond rule;
    rule.m_sText = "敵を全て倒せ";
    rule.m_eCursorTarget = 4;
    rule.m_nX = 11;
    rule.m_nY = 9;
    g_Stage.m_WinCond.clear();
    g_Stage.m_WinCond.push_back(rule);
    ChooseRow(4);
    ASSERT_EQ(MAPPHASE_RULES, State());
    Frame();
    Frame({}, "player_rules.bmp");
    EXPECT_EQ(1, Row());
    Press('Z');
    EXPECT_EQ(3, map.m_nSubState);
    EXPECT_EQ(11, CellX());
    Press('X');
    Press('X');
    ASSERT_EQ(MAPPHASE_PRESTAGE, State());
    EXPECT_EQ(4, Row()) << "the menu keeps its row";

    // With the leader rule on and no leader placed the stage does not start.
    g_System.m_bLeader = 1;
    ChooseRow(5);
    Frame({}, "player_no_leader.bmp");
    EXPECT_EQ(7, State());
    Press('Z');
    EXPECT_EQ(MAPPHASE_PRESTAGE, State());
    g_System.m_bLeader = 0;

    // The start: the friend units in roster order.
    ChooseRow(5);
    Frame();
    EXPECT_EQ(1, Row()) << "the confirmation opens on its second row";
    Press(VK_UP);
    Press('Z');
    ASSERT_EQ(MAPPHASE_PLAYER, State());
    ASSERT_EQ(2, map.m_FriendUnits.Count());
    EXPECT_EQ(&first, map.m_FriendUnits.front());
    EXPECT_EQ(&second, map.m_FriendUnits.back());

    // An enemy's reach, and back to the same cell.
    map.SetMapCursor(g_Cursor.m_lpTop, 10, 7);
    Press('Z');
    EXPECT_EQ(3, map.m_nSubState);
    Frame({}, "player_enemy_reach.bmp");
    Press('X');
    EXPECT_EQ(1, map.m_nSubState);
    EXPECT_EQ(10, CellX());

    // With everyone done a friend is refused and the search finds nobody.
    first.Acted() = 1;
    second.Acted() = 1;
    map.SetMapCursor(g_Cursor.m_lpTop, 4, 8);
    Press('Z');
    EXPECT_EQ(SE_REFUSE, LastSound());
    map.SetMapCursor(g_Cursor.m_lpTop, 6, 5);
    Press('Z');
    ASSERT_EQ(MAPPHASE_MAP_MENU, State());
    Frame({}, "player_map_menu.bmp");
    Press('Z');
    Frame();
    EXPECT_EQ(MAPPHASE_PLAYER, State());
    EXPECT_EQ(6, CellX()) << "the middle of the view";

    // The end of the turn: the enemies' turn, then turn 2.
    Press('Z');
    ASSERT_EQ(MAPPHASE_MAP_MENU, State());
    Press(VK_DOWN, 3);
    Press('Z');
    ASSERT_EQ(MAPPHASE_TURN_END, State());
    Frame({}, "player_turn_end.bmp");
    Press(VK_UP);
    Press('Z');
    // The enemies act in steps timed in milliseconds, whatever the frames.
    EXPECT_TRUE(RunUntil(SCENE_MAP, MAPPHASE_PLAYER, 50000));
    EXPECT_EQ(2, map.m_nTurn);
    EXPECT_STREQ("2", g_Party.m_TextVal.At(TEXTVAL_TURN).c_str());
    EXPECT_EQ(0, first.Acted());

    // The system menu of a test play and its common-variable editor.
    g_bTestPlayMode = 1;
    Press('F');
    ASSERT_EQ(MAPPHASE_SYSTEM_MENU, State());
    EXPECT_EQ(5, cCmd::GetCmdCount(map.m_SystemMenu));
    Press(VK_DOWN, 3);
    Press('Z');
    ASSERT_EQ(26, State());
    Frame({}, "player_common_variables.bmp");
    Press('X');
    Press(VK_UP, 3);
    Press('X');
    g_bTestPlayMode = 0;

    // In normal play two rows; a retry brings back the stage as entered.
    Press('F');
    Frame({}, "player_system_menu.bmp");
    EXPECT_EQ(2, cCmd::GetCmdCount(map.m_SystemMenu));
    const int money = g_Party.m_CommonVal.At(1);
    g_Party.m_CommonVal.At(1) = money + 500;
    g_System.m_Text.At(41) = "changed";
    Press('Z');
    ASSERT_EQ(MAPPHASE_RETRY, State());
    Press(VK_UP);
    Press('Z');
    ASSERT_TRUE(RunUntil(SCENE_MAP, MAPPHASE_PRESTAGE));
    EXPECT_EQ(money, g_Party.m_CommonVal.At(1));
    EXPECT_STREQ("リーダーがいません！", g_System.m_Text.At(41).c_str());
    EXPECT_EQ(0, g_Roster.At(0).Placed());
    EXPECT_EQ(1, MapScene()->m_nTurn);

    // Game end goes to the title.
    MapScene()->m_nState = MAPPHASE_PLAYER;
    MapScene()->m_nSubState = 0;
    Frame();
    Press('F');
    Press(VK_DOWN);
    Press('Z');
    ASSERT_EQ(MAPPHASE_GAME_END, State());
    Press(VK_UP);
    Press('Z');
    EXPECT_EQ(SCENE_TITLE, g_SceneManager.m_nNextScene);
    EXPECT_TRUE(RunUntil(SCENE_TITLE, TITLEPHASE_MENU));
}

// A heal from a unit's skill slot and one from the party stock, each on the
// unit beside it, chosen with the keys from the list to the target. The
// commands open as the unit command menu opens them for a unit that has
// moved onto its own cell.
TEST_F(MapPlayer, HealsFromASlotAndFromTheStockOnTheUnitBeside)
{
    ASSERT_NE(nullptr, mapscreen::EnterStage());
    cMapScene& map = *Map();
    mapscreen::PlaceParty(&map);
    cFriend& first = g_Roster.At(0);
    cFriend& second = g_Roster.At(1);
    ASSERT_EQ(&first, map.GetUnitAt(3, 8));
    ASSERT_EQ(&second, map.GetUnitAt(4, 8));

    // The heal: skill 2 of the first group, usable from the slots and the
    // stock, 30 points on the user's side whatever the user's magic, spent
    // from the stock.
    cSkillList& group = g_SkillGroupList[0];
    const int healSkill = 2;
    if (group.m_SkillList.Count() <= healSkill) group.m_SkillList.Resize(healSkill + 1);
    cSkill& heal = group.m_SkillList[healSkill];
    heal.m_nNo = healSkill;
    heal.m_strName = "回復";
    heal.m_nKind = SKILLKIND_RECOVERY;
    heal.m_nTarget = 0;
    heal.m_bMapSkill = 1;
    heal.m_bMapStock = 1;
    heal.m_bStockVanish = 1;
    heal.m_nStockMax = 99;
    heal.m_nEffectValue = 30;
    heal.m_bNoAbilityEffect = 1;
    heal.m_nNeedSense = 0;  // the stock asks that the user could learn it
    heal.m_nDamageRate = 100;
    heal.m_nHitRate = 100;
    heal.m_nSpCost = 0;
    first.m_Slots.At(0).At(1).m_nGroup = 0;
    first.m_Slots.At(0).At(1).m_nSkill = healSkill;
    VECTOR_CLASS<cHasSkill>& stock = g_Party.m_StockList.At(0);
    cHasSkill item;
    item.m_nGroup = 0;
    item.m_nSkill = healSkill;
    item.m_nCount = 2;
    stock.push_back(item);
    const int stockRow = stock.Count() - 1;

    auto openCommand = [&](int phase, cChara* unit) {
        g_Cursor.Clear();
        map.SetMapCursor(g_Cursor.m_lpTop, unit->m_nX, unit->m_nY);
        g_Cursor.Push(1);
        g_Cursor.Push(0);
        g_Cursor.Push(0);
        map.m_lpActive = unit;
        map.BuildUnitCommandList(unit);
        map.m_nState = phase;
        map.m_nSubState = 0;
        Frame();
    };
    auto hurt = [](cChara* unit) {
        cParam& hp = unit->m_Param[PARAM_HP];
        hp.m_nValue = 100;
        hp.m_nNow = 40;
        return hp.m_nNow;
    };

    // From the slot: the first member heals the second on its right.
    const int secondHp = hurt(&second);
    openCommand(15, &first);
    ASSERT_EQ(15, State());
    ASSERT_EQ(1, map.m_nSubState);
    Press(VK_DOWN, 1 - Row());
    ASSERT_EQ(1, Row()) << "the heal's slot";
    Frame({}, "commands_skill_list.bmp");
    Press('Z');
    ASSERT_EQ(3, map.m_nSubState) << "the heal's target";
    Press(VK_RIGHT);
    Frame({}, "commands_skill_target.bmp");
    EXPECT_EQ(&second, map.m_lpTarget);
    Press('Z');
    EXPECT_EQ(SE_MAP_HEAL, LastSound());
    EXPECT_EQ(secondHp + 30, second.m_Param[PARAM_HP].m_nNow);
    Frame();
    EXPECT_EQ(MAPPHASE_PLAYER, State()) << "the heal ended the action";
    EXPECT_EQ(1, first.Acted());
    EXPECT_EQ(1, first.m_nCursor[1]) << "the slot's row remembered";

    // From the stock: the second member heals the first on its left.
    const int firstHp = hurt(&first);
    openCommand(16, &second);
    ASSERT_EQ(1, map.m_nSubState);
    Press(VK_DOWN, stockRow - Row());
    ASSERT_EQ(stockRow, Row()) << "the heal's stock row";
    Frame({}, "commands_stock_list.bmp");
    Press('Z');
    ASSERT_EQ(3, map.m_nSubState);
    Press(VK_LEFT);
    Press('Z');
    EXPECT_EQ(SE_MAP_HEAL, LastSound());
    EXPECT_EQ(firstHp + 30, first.m_Param[PARAM_HP].m_nNow);
    EXPECT_EQ(1, g_Party.m_StockList.At(0).At(stockRow).m_nCount);
    EXPECT_EQ(stockRow, g_Party.m_MapStock.nRow);
    Frame();
    EXPECT_EQ(MAPPHASE_PLAYER, State()) << "the heal ended the action";
    EXPECT_EQ(1, second.Acted());
    map.m_nState = MAPPHASE_PLAYER;
    map.m_nSubState = 0;
}

}  // namespace t_game_scenes_map_map_player_w32_test
