// The player's phases of the map scene frame by frame without a display:
// which phase each menu row opens when commands are switched off, the rules
// window's rows, the width of a two-choice window, the turn skip and the
// common-variable editor.
#include <gtest/gtest.h>

#include <vector>

#include "game/scenes/map/MapPhases.h"
#include "model/EndCond.h"
#include "model/GValInfo.h"
#include "model/Globals.h"
#include "model/TestPlay.h"
#include "tests/game/scenes/map/map_fixture.h"

namespace t_game_scenes_map_map_menus_test {

// Sound numbers in the order the scene played them, filled by the hook set in SetUp, so a test can
// check both which sound a key made and that a key made none.
std::vector<int> g_Played;

class MapMenus : public MapBoard {
protected:
    void SetUp() override
    {
        MapBoard::SetUp();
        // Six empty rows of eight cells, so none of the menu tests starts with a unit on the
        // board.
        Board({"........", "........", "........", "........", "........", "........"});
        g_Played.clear();
        // Every sound the scene plays goes through this hook into g_Played instead of to a device.
        g_BattleHooks.lpfnPlaySE = [](int n) { g_Played.push_back(n); };
        g_Input.At(0) = INPUT_CLASS();
        // A copy of the system settings before any test changes them; the table-driven tests copy
        // it back into g_System at the start of each case, so a command switched off in one case
        // is on again in the next.
        m_system = g_System;
    }
    void TearDown() override
    {
        g_BattleHooks.lpfnPlaySE = nullptr;
        g_Input.At(0) = INPUT_CLASS();
        MapBoard::TearDown();
    }

    // Puts the scene straight into a phase: the cursor stack holds one fresh record and the
    // sub-state starts at 0, as if the phase had just been opened.
    void Enter(int phase)
    {
        g_Cursor.Clear();
        g_Cursor.Push(0);
        Scene().m_nState = phase;
        Scene().m_nSubState = 0;
    }
    // The row of the cursor's top record, which is the row the open window points at.
    int Row() const { return g_Cursor.m_lpTop->nY; }

    KeepGlobal<cSystem> m_keepSystem{g_System};
    KeepGlobal<int> m_keepTestPlay{g_bTestPlayMode};
    cSystem m_system;  // as the project has it
    KeepGlobal<cBattleHooks> m_keepHooks{g_BattleHooks};
};

TEST_F(MapMenus, MenuRowsOpenThePhasesOfTheirCommands)
{
    struct Case {
        const char* name;
        VECTOR_CLASS<cCmd> cSystem::*list;
        // An index into the list; the rows after it move up by one in the menu.
        int off;    // the command switched off; -1 none
        int from;   // the menu's phase
        int row;
        int phase;  // opened by Z on the row
    };
    const Case cases[] = {
        {"pre-stage, all on: rules", &cSystem::m_ReadyCmd, -1, MAPPHASE_PRESTAGE, 4, MAPPHASE_RULES},
        {"pre-stage without taking back: map", &cSystem::m_ReadyCmd, 2, MAPPHASE_PRESTAGE, 2, 5},
        {"pre-stage without taking back: rules", &cSystem::m_ReadyCmd, 2, MAPPHASE_PRESTAGE, 3, MAPPHASE_RULES},
        {"pre-stage without taking back: turn back", &cSystem::m_ReadyCmd, 2, MAPPHASE_PRESTAGE, 5,
         MAPPHASE_TURN_BACK},
        {"map menu without search: rules", &cSystem::m_SystemCmd, 0, MAPPHASE_MAP_MENU, 0, MAPPHASE_MAP_RULES},
        {"map menu without search: turn end", &cSystem::m_SystemCmd, 0, MAPPHASE_MAP_MENU, 2, MAPPHASE_TURN_END},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the project's settings, not from the last case's.
        g_System = m_system;
        // The member pointer picks which list loses the command, so one table covers both the
        // pre-stage menu and the map menu.
        if (c.off >= 0) (g_System.*c.list)[(size_t)c.off].m_bEnable = 0;
        Enter(c.from);
        // Set to -1 so that a phase which does not open the rules window is seen to leave it
        // alone.
        Scene().m_nReturnState = -1;
        Frame();
        // With command 2 switched off, the menu shows one row fewer, so the rules window moves
        // from row 4 up to row 3.
        for (int i = 0; i < c.row; ++i) Frame(0, DIR_DOWN);
        Frame(BTN_Z);
        EXPECT_EQ(c.phase, Scene().m_nState);
        EXPECT_EQ(0, Scene().m_nSubState);
        const bool rules = c.phase == MAPPHASE_RULES || c.phase == MAPPHASE_MAP_RULES;
        EXPECT_EQ(rules ? c.from : -1, Scene().m_nReturnState) << "where the rules window goes back to";
        // Opening a phase pushes a new cursor record, so the menu's row is now in the record below
        // the top one.
        EXPECT_EQ(c.row, g_Cursor.m_lpPrev->nY) << "the menu's row kept below the new record";
    }
}

TEST_F(MapMenus, AMenuWithEveryCommandOffHasNoRowsAndActsOnCommandZero)
{
    // With every row disabled, the up and down keys below have nothing to move to.
    for (cCmd& cmd : g_System.m_ReadyCmd) cmd.m_bEnable = 0;
    Enter(MAPPHASE_PRESTAGE);
    Frame(0, DIR_DOWN);
    Frame(0, DIR_UP);
    EXPECT_EQ(0, Row());
    Frame(BTN_Z);
    // Z still acts on command 0, the first command in the list, even though the menu shows no
    // rows.
    EXPECT_EQ(MAPPHASE_PLACE, Scene().m_nState);
}

TEST_F(MapMenus, ThePreStageMenuHasNoCancel)
{
    Enter(MAPPHASE_PRESTAGE);
    // X is ignored here, and no sound plays.
    Frame(BTN_X);
    EXPECT_EQ(MAPPHASE_PRESTAGE, Scene().m_nState);
    EXPECT_TRUE(g_Played.empty());
}

TEST_F(MapMenus, TheRulesWindowWithoutConditions)
{
    Enter(MAPPHASE_RULES);
    Scene().m_nReturnState = MAPPHASE_PRESTAGE;
    Scene().m_nReturnSubState = 1;
    Frame();
    std::vector<int> rows;
    // Eighteen steps down: rows 1 to 17, and then row 0 again, because the window has 18 rows and
    // wraps around.
    for (int i = 0; i < 18; ++i) {
        Frame(0, DIR_DOWN);
        rows.push_back(Row());
    }
    EXPECT_EQ(17, rows[16]);
    EXPECT_EQ(0, rows[17]) << "18 rows, then round";
    Frame(BTN_Z);
    EXPECT_EQ(1, Scene().m_nSubState);
    // Z changes neither the sub-state nor the sounds when there are no conditions.
    EXPECT_TRUE(g_Played.empty()) << "Z does nothing";
    // X goes back to the phase and sub-state that were stored before the window opened.
    Frame(BTN_X);
    EXPECT_EQ(MAPPHASE_PRESTAGE, Scene().m_nState);
    EXPECT_EQ(1, Scene().m_nSubState);
}

TEST_F(MapMenus, TheRulesWindowSkipsEmptyRowsAndLooksAtTargets)
{
    cEndCond cell;
    cell.m_sText = "cell";
    // Only this condition has a target and a cell; "plain" has neither.
    cell.m_eCursorTarget = 4;
    cell.m_nX = 5;
    cell.m_nY = 4;
    cEndCond plain;
    plain.m_sText = "plain";
    g_Stage.m_WinCond.clear();
    g_Stage.m_WinCond.push_back(cell);
    g_Stage.m_WinCond.push_back(plain);
    g_Stage.m_LoseCond.clear();
    g_Stage.m_LoseCond.push_back(plain);
    g_Stage.m_OtherCond.clear();
    Enter(MAPPHASE_MAP_RULES);
    Scene().m_nReturnState = MAPPHASE_MAP_MENU;
    Scene().m_nReturnSubState = 1;
    Frame();
    // On the first frame the cursor jumps past row 0 to row 1, the first condition row.
    EXPECT_EQ(1, Row()) << "from row 0 at once to the first condition";
    EXPECT_EQ(72 + 32 + 16, g_Cursor.m_lpTop->nPixelY);
    Frame(0, DIR_UP);
    // Upward from the first condition the cursor wraps to row 7, the single lose condition.
    EXPECT_EQ(7, Row()) << "upward round to the last condition";
    Frame(0, DIR_DOWN);
    EXPECT_EQ(1, Row()) << "downward past the last one round to the first";

    Frame(0, DIR_DOWN);
    ASSERT_EQ(2, Row());
    // Row 2 is the win condition "plain", which has no target, so Z only plays the refuse sound.
    Frame(BTN_Z);
    EXPECT_EQ(std::vector<int>{SE_REFUSE}, g_Played) << "no target, no cells";
    EXPECT_EQ(1, Scene().m_nSubState);

    Frame(0, DIR_UP);
    // Z on the "cell" condition opens sub-state 3 with the cursor on the cell (5, 4).
    Frame(BTN_Z);
    EXPECT_EQ(3, Scene().m_nSubState);
    EXPECT_EQ(5, g_Cursor.m_lpTop->nX);
    EXPECT_EQ(4, g_Cursor.m_lpTop->nY);
    // X leaves the target view and returns to the same row; a second X closes the window.
    Frame(BTN_X);
    EXPECT_EQ(1, Scene().m_nSubState);
    EXPECT_EQ(1, Row());
    Frame(BTN_X);
    EXPECT_EQ(MAPPHASE_MAP_MENU, Scene().m_nState);
    EXPECT_EQ(1, Scene().m_nSubState);
}

TEST_F(MapMenus, ATwoChoiceWindowIsCentredByItsWidestLine)
{
    const struct {
        const char* text;
        int x;
    } cases[] = {
        {"引き返す\nやっぱりやめる", 320 - 8 * 7},
        {"abc\nab", 320 - 8 * 3},
        {"", 320},
    };
    // The x position is 320 minus 8 for each character of the widest line: "abc\nab" gives 320 -
    // 24 = 296, and an empty text gives 320.
    for (const auto& c : cases) EXPECT_EQ(c.x, TwoChoiceX(c.text)) << c.text;
}

TEST_F(MapMenus, TheTurnSkipOnlyMovesForward)
{
    Scene().m_nTurn = 3;
    // The turn is 3 when this phase is entered, and that value is the floor the turn cannot go
    // below.
    Enter(25);
    const struct {
        int dir;
        int turn;
    } steps[] = {{DIR_DOWN, 3}, {DIR_UP, 4}, {DIR_RIGHT, 14}, {DIR_LEFT, 4}, {DIR_LEFT, 3}, {DIR_UP | DIR_LEFT, 4}};
    for (const auto& s : steps) {
        Frame(0, s.dir);
        EXPECT_EQ(s.turn, Scene().m_nTurn) << s.dir;
        // The turn's text value follows every step.
        EXPECT_EQ(std::to_string(s.turn), g_Party.m_TextVal.At(TEXTVAL_TURN).c_str());
    }
    Frame(BTN_X);
    EXPECT_EQ(MAPPHASE_SYSTEM_MENU, Scene().m_nState);
    // X puts the turn back to 3, both as a number and as text.
    EXPECT_EQ(3, Scene().m_nTurn);
    EXPECT_STREQ("3", g_Party.m_TextVal.At(TEXTVAL_TURN).c_str());

    Scene().m_nTurn = 995;
    Enter(25);
    Frame(0, DIR_RIGHT);
    // 995 plus 10 is capped at 999.
    EXPECT_EQ(999, Scene().m_nTurn);
    Frame(BTN_Z);
    EXPECT_EQ(999, Scene().m_nTurn) << "Z keeps the new turn";

    g_Played.clear();
    Enter(25);
    Frame();
    // At turn 999 there is nothing to skip, so the phase returns on its first frame without any
    // sound.
    EXPECT_EQ(MAPPHASE_SYSTEM_MENU, Scene().m_nState) << "at 999 back at once";
    EXPECT_TRUE(g_Played.empty());
}

TEST_F(MapMenus, TheCommonVariableEditor)
{
    VECTOR_CLASS<int>& values = g_Party.m_CommonVal;
    ASSERT_EQ(1000, values.Count());
    // The window names every variable it shows, as a project does.
    KeepGlobal<VECTOR_CLASS<cGValInfo>> keepNames(g_GValInfoList);
    // One name entry for each of the 1000 variables.
    g_GValInfoList.Resize(values.Count());
    Scene().m_SystemMenu = g_System.m_TestCmd;  // its heading, as the system menu opens it
    values.At(1) = 5;
    values.At(999) = 999995;
    Enter(26);
    Frame();
    // Page jumps of 19 rows down to the last row, variable 999.
    int jumps = 0;
    // Row r shows variable r + 1, so row 998 is variable 999; 52 jumps of 19 reach row 988, and
    // the 53rd stops at 998 instead of going on to 1007.
    while (Row() < 998 && jumps < 100) {
        Frame(0, DIR_RIGHT);
        ++jumps;
    }
    EXPECT_EQ(998, Row());
    EXPECT_EQ(53, jumps);
    Frame(BTN_Z);
    ASSERT_EQ(2, Scene().m_nSubState);
    Frame(0, DIR_RIGHT);
    // 999995 plus the step is capped at 999999.
    EXPECT_EQ(999999, values.At(999)) << "within 999999";
    Frame(BTN_X);
    // X leaves editing and puts back the value the variable had before the edit.
    EXPECT_EQ(999995, values.At(999)) << "X puts the value back";

    Frame(0, DIR_LEFT);  // a page up, then to the top
    for (int i = 0; i < 60 && Row() > 0; ++i) Frame(0, DIR_LEFT);
    ASSERT_EQ(0, Row());
    Frame(BTN_Z);
    // Each up press adds 1 to variable 1, taking it from 5 to 7.
    Frame(0, DIR_UP);
    Frame(0, DIR_UP);
    Frame(BTN_Z);
    EXPECT_EQ(1, Scene().m_nSubState);
    EXPECT_EQ(7, values.At(1)) << "kept with Z";
    Frame(BTN_C);
    EXPECT_EQ(MAPPHASE_SYSTEM_MENU, Scene().m_nState);
    // C leaves the editor and puts back the values from when it opened, including the one kept
    // with Z.
    EXPECT_EQ(5, values.At(1)) << "C restores even what Z confirmed";
}

TEST_F(MapMenus, TheSystemMenuOutsideTestPlayHasTwoRows)
{
    g_bTestPlayMode = 0;
    Enter(MAPPHASE_SYSTEM_MENU);
    Frame();
    // Outside test play the system menu has two commands.
    EXPECT_EQ(2, cCmd::GetCmdCount(Scene().m_SystemMenu));
    Frame(0, DIR_DOWN);
    Frame(BTN_Z);
    EXPECT_EQ(MAPPHASE_GAME_END, Scene().m_nState);
    Frame();
    // The confirmation opens on row 1; Z there goes back to the system menu.
    EXPECT_EQ(1, Row()) << "the confirmation opens on its second row";
    Frame(BTN_Z);
    EXPECT_EQ(MAPPHASE_SYSTEM_MENU, Scene().m_nState);
    Frame(BTN_X);
    // X in the system menu returns to the player phase.
    EXPECT_EQ(MAPPHASE_PLAYER, Scene().m_nState);
}

// A stage starts only with somebody on the map: with nobody the player
// phase would have no unit and no end.
TEST_F(MapMenus, TheStageStartIsRefusedWhileNobodyIsPlaced)
{
    const struct {
        const char* what;
        const char* row;  // the board's first row
        bool ally;        // an event's ally put on (0, 2)
        int phase;
        int sound;
    } cases[] = {
        {"nobody placed", "........", false, MAPPHASE_PRESTAGE, SE_REFUSE},
        {"an enemy only", "...E....", false, MAPPHASE_PRESTAGE, SE_REFUSE},
        {"a member placed", ".F......", false, MAPPHASE_START, SE_DECIDE},
        {"an event's ally placed", "........", true, MAPPHASE_START, SE_DECIDE},
    };
    // The row of the start command in the pre-stage menu.
    const int startRow = 5;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NewScene();
        // With no members counted, the first row of each case decides whether anybody is placed.
        m_nFriends = 0;
        Board({c.row, "........", "........"});
        if (c.ally) {
            // A copy of friend 1 is marked as an event ally and put on the board, not counted as a
            // placed member.
            g_EventAllies.push_back(g_FriendList.At(1));
            g_EventAllies.back().m_bEventAlly = 1;
            Put(&g_EventAllies.back(), 0, 2);
        }
        g_Played.clear();
        Enter(MAPPHASE_PRESTAGE);
        Frame();
        for (int i = 0; i < startRow; ++i) Frame(0, DIR_DOWN);
        Frame(BTN_Z);
        EXPECT_EQ(c.phase, Scene().m_nState);
        EXPECT_EQ(std::vector<int>{c.sound}, g_Played);
        const bool refused = c.phase == MAPPHASE_PRESTAGE;
        // When the start is refused the cursor stays on row 5; when it is accepted, a record is
        // pushed for the new phase and row 5 is kept in the record below it.
        EXPECT_EQ(startRow, refused ? Row() : g_Cursor.m_lpPrev->nY) << "the menu keeps its row";
    }
}

// A command list longer than its menu (a damaged file): the rows past the
// menu's commands are refused and change nothing.
TEST_F(MapMenus, CommandsBeyondTheMenuAreRefused)
{
    struct Case {
        const char* name;
        VECTOR_CLASS<cCmd> cSystem::*list;
        int from;
        int commands;
    };
    const Case cases[] = {
        {"pre-stage, an 8th command", &cSystem::m_ReadyCmd, MAPPHASE_PRESTAGE, 8},
        {"pre-stage, a 30th command", &cSystem::m_ReadyCmd, MAPPHASE_PRESTAGE, 30},
        {"map menu, a 5th command", &cSystem::m_SystemCmd, MAPPHASE_MAP_MENU, 5},
        {"map menu, a 30th command", &cSystem::m_SystemCmd, MAPPHASE_MAP_MENU, 30},
        {"system menu, a 30th command", &cSystem::m_TestCmd, MAPPHASE_SYSTEM_MENU, 30},
    };
    // Test play is switched on so that the system menu uses the test commands in m_TestCmd.
    g_bTestPlayMode = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_System = m_system;
        VECTOR_CLASS<cCmd>& list = g_System.*c.list;
        // The list grows past the rows the menu has, and every command, old or new, is enabled.
        list.Resize(c.commands);
        for (cCmd& cmd : list) cmd.m_bEnable = 1;
        Enter(c.from);
        Frame();
        // The cursor is moved down to the last command in the list.
        for (int i = 0; i < c.commands - 1; ++i) Frame(0, DIR_DOWN);
        ASSERT_EQ(c.commands - 1, Row());
        g_Played.clear();
        const size_t depth = g_Cursor.m_Memory.size();
        Frame(BTN_Z);
        EXPECT_EQ(c.from, Scene().m_nState);
        EXPECT_EQ(std::vector<int>{SE_REFUSE}, g_Played);
        // Refusing the command pushes no cursor record, so the stack stays as deep as before.
        EXPECT_EQ(depth, g_Cursor.m_Memory.size()) << "no record pushed";
    }
}

}  // namespace t_game_scenes_map_map_menus_test
