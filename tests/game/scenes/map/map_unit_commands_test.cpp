// The unit command menu of a party unit that has moved and the commands
// behind it, frame by frame without a display: which commands the menu
// lists, the special command, equipping, a heal from the unit's slots and
// from the party stock, and the last step of an enemy's action.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/scenes/shared/ArenaBattle.h"
#include "model/Event.h"
#include "model/Globals.h"
#include "model/Stage.h"
#include "tests/game/event_fixture.h"
#include "tests/game/scenes/map/unit_skills_fixture.h"

namespace t_game_scenes_map_map_unit_commands_test {

// Extends the skill fixture so that a command's phase can be driven one frame at a time. Enter
// stacks the cursor records as the unit command menu leaves them, the Expect helpers check where a
// command hands control back, and Healer places an enemy that can heal.
class UnitCommands : public UnitSkills {
protected:
    void SetUp() override
    {
        UnitSkills::SetUp();
        // Each test starts from a default arena battle, so TheEnemyActionEndsByItsKind can check
        // that only the battle kind fills its unit pointers.
        g_ArenaBattle = cArenaBattle();
    }

    // The command's phase as the unit command menu opens it for the unit:
    // below the command's fresh record the menu's, and below that the map
    // cursor on the cell the unit moved to.
    void Enter(int phase, cChara* unit)
    {
        // The records are built bottom to top: first the map cursor, then the unit's cell, then
        // the menu's row, then the command's own fresh record.
        g_Cursor.Clear();
        Scene().SetMapCursor(g_Cursor.m_lpTop, 0, 0);
        g_Cursor.Push(1);
        Scene().SetMapCursor(g_Cursor.m_lpTop, unit->m_nX, unit->m_nY);
        g_Cursor.Push(0);
        // The menu row is the command's index: a phase built as MAPPHASE_UNIT_MOVE + 1 +
        // UNITCMD_EQUIP gives row UNITCMD_EQUIP, the same sum AListOpensScrolledToTheEquippedSlot
        // uses.
        g_Cursor.m_lpTop->nY = phase - MAPPHASE_UNIT_MOVE - 1;
        g_Cursor.Push(0);
        // The camera is set away from the unit so that ExpectBackOnTheMenu can see a return move
        // it back.
        Scene().m_nCameraX = Scene().m_nCameraY = 40;
        Scene().m_lpActive = unit;
        Scene().m_nState = phase;
        // Substate 0 is the command's opening step, and the first Frame() opens its list or runs
        // it.
        Scene().m_nSubState = 0;
    }
    // Back on the menu's row, the camera on the unit's cell again.
    void ExpectBackOnTheMenu(int phase)
    {
        EXPECT_EQ(MAPPHASE_UNIT_MOVE, Scene().m_nState);
        EXPECT_EQ(2, Scene().m_nSubState);
        // Leaving the command pops its record and leaves three, with the menu's record on top
        // holding the command's row.
        EXPECT_EQ(3, g_Cursor.m_Memory.Count());
        EXPECT_EQ(phase - MAPPHASE_UNIT_MOVE - 1, g_Cursor.m_lpTop->nY);
        const cChara* unit = Scene().m_lpActive;
        // The camera keeps the unit at the view's cursor offset: a unit on (2, 1) gives camera (2
        // - VIEW_CURSOR_X, 1 - VIEW_CURSOR_Y).
        EXPECT_EQ(unit->m_nX - VIEW_CURSOR_X, Scene().m_nCameraX);
        EXPECT_EQ(unit->m_nY - VIEW_CURSOR_Y, Scene().m_nCameraY);
    }
    void ExpectFriendActionEnd()
    {
        // A command that spent the unit's action lands in the end-of-action phase, at the substate
        // these tests see after one frame.
        EXPECT_EQ(MAPPHASE_FRIEND_ACTION_END, Scene().m_nState);
        EXPECT_EQ(3, Scene().m_nSubState);
    }
    // Within an open list this is the highlighted entry; on the menu it is the command's index.
    int Row() const { return g_Cursor.m_lpTop->nY; }

    // Each call appends an event whose only page has the timing; the page's command name is the
    // text the menu shows.
    static cEventPage& AddPage(int timing, const char* text)
    {
        g_Stage.m_Event.push_back(cEvent());
        cEvent& event = g_Stage.m_Event.back();
        // A default cEvent's pages are dropped, so the returned page is the event's first and only
        // one, as SpecialCommandsComeFirstInEventOrder expects at Pages.At(0).
        event.m_Pages.clear();
        event.m_Pages.push_back(cEventPage());
        cEventPage& page = event.m_Pages.back();
        page.m_eTiming = timing;
        page.m_sCommandName = text;
        return page;
    }
    // An enemy holding the heal in its second slot.
    cChara* Healer(int x, int y)
    {
        m_enemies.push_back(g_EnemyList[1]);
        cChara* enemy = &m_enemies.back();
        enemy->m_bEnemy = 1;
        enemy->m_Slots.At(0).At(1).m_nSkill = SKILL_HEAL;
        // Magic is set to 0; the heal checks then expect exactly 40 + HEAL_POWER.
        enemy->m_Param[PARAM_MAG].m_nNow = 0;
        SetLife(enemy, FULL, FULL);
        return Put(enemy, x, y);
    }

    KeepGlobal<cArenaBattle> m_keepBattle{g_ArenaBattle};
};

// Gathers the menu texts in list order, so a whole command list compares in one EXPECT_EQ.
std::vector<std::string> Texts(const VECTOR_CLASS<cUnitCmd>& list)
{
    std::vector<std::string> texts;
    for (const cUnitCmd& entry : list) texts.push_back(entry.m_strText.c_str());
    return texts;
}

// The battle entry appears first, and only when a living enemy stands on one of the four cells
// beside the unit; the four other entries follow in a fixed order.
TEST_F(UnitCommands, TheBattleCommandNeedsALivingEnemyOrthogonallyNext)
{
    struct Case {
        const char* name;
        std::vector<std::string> board;  // the unit on (1, 1)
        bool defeated;                   // the enemies are
        bool battle;
    };
    const Case cases[] = {
        {"an enemy to the right", {"...", ".FE", "..."}, false, true},
        {"an enemy above", {".E.", ".F.", "..."}, false, true},
        {"enemies on every diagonal", {"E.E", ".F.", "E.E"}, false, false},
        {"friends beside", {".F.", "FFF", ".F."}, false, false},
        {"a defeated enemy beside", {"...", "EF.", "..."}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewScene();
        // Friend numbering restarts with each case's board.
        m_nFriends = 0;
        Board(c.board);
        // Defeat is applied to every enemy on the board, so the defeated case has no living enemy
        // at all.
        for (cChara* enemy : Scene().m_EnemyUnits) enemy->m_bDefeated = c.defeated;
        Scene().BuildUnitCommandList(Scene().GetUnitAt(1, 1));
        const std::vector<std::string> rest = {"待機", "装備", "スキル", "ストック"};
        std::vector<std::string> expected = rest;
        if (c.battle) expected.insert(expected.begin(), "戦闘");
        EXPECT_EQ(expected, Texts(Scene().m_UnitCmdList));
    }
}

TEST_F(UnitCommands, SpecialCommandsComeFirstInEventOrder)
{
    struct Case {
        const char* name;
        std::vector<int> off;  // commands switched off
        std::vector<std::string> texts;
    };
    // The cases show the system command indices: 0 special, 1 battle, 2 wait, 3 equip, 4 skill, 5
    // stock. Switching off 0 still lists the event pages.
    const Case cases[] = {
        {"every command on", {}, {"祈る", "調べる", "戦闘", "待機", "装備", "スキル", "ストック"}},
        {"the special command off", {0}, {"祈る", "調べる", "戦闘", "待機", "装備", "スキル", "ストック"}},
        {"only the wait on", {0, 1, 3, 4, 5}, {"祈る", "調べる", "待機"}},
        {"every command off", {0, 1, 2, 3, 4, 5}, {"祈る", "調べる"}},
    };
    Board({"FE", ".."});
    AddPage(TRIGGER_FRIEND_SPECIAL, "祈る");
    AddPage(TRIGGER_FRIEND_ACTION_END, "行動後");
    // The turn-3 page is left out on the current turn, and the action-end page never becomes a
    // menu entry.
    cEventPage& later = AddPage(TRIGGER_FRIEND_SPECIAL, "天候");
    later.m_bTurnCondA = 1;
    later.m_nTurnA = 3;  // on turn 3 only
    later.m_nTurnAStep = 0;
    AddPage(TRIGGER_HOLDER_SPECIAL, "調べる");
    // The copy lets each case start again with every command switched on.
    const cSystem system = g_System;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_System = system;
        for (int j : c.off) g_System.m_ActCmd.At(j).m_bEnable = 0;
        Scene().BuildUnitCommandList(Scene().GetUnitAt(0, 0));
        EXPECT_EQ(c.texts, Texts(Scene().m_UnitCmdList));
        const VECTOR_CLASS<cUnitCmd>& list = Scene().m_UnitCmdList;
        EXPECT_EQ(&g_Stage.m_Event.At(0).m_Pages.At(0), list[0].m_lpPage);
        EXPECT_EQ(&g_Stage.m_Event.At(3).m_Pages.At(0), list[1].m_lpPage);
        // Only special entries carry a page, and each points at the page it came from.
        for (const cUnitCmd& entry : list) EXPECT_EQ(entry.m_lpPage != nullptr, entry.m_nCmd == UNITCMD_SPECIAL);
    }
}

TEST_F(UnitCommands, TheSpecialCommandRunsItsPageAndEndsTheAction)
{
    Board({"F.", ".."});
    cChara* unit = Scene().GetUnitAt(0, 0);
    // Phase 11 is the special command's phase; with no special page chosen, one frame ends the
    // action.
    Enter(11, unit);
    Frame();
    ExpectFriendActionEnd();

#ifndef _WIN32
    // There the page runs on the event thread, which waits for frames of
    // the game window this program does not open.
    cEventPage& page = AddPage(TRIGGER_FRIEND_SPECIAL, "降参");
    page.m_Acts.push_back(MakeEventAct(EACT_GAMEOVER));
    // The command runs the page held in m_lpSpecialPage, and its game-over act moves the map to
    // MAPPHASE_GAME_OVER within one frame.
    Scene().m_lpSpecialPage = &page;
    Enter(11, unit);
    Frame();
    EXPECT_EQ(MAPPHASE_GAME_OVER, Scene().m_nState) << "the page ended the stage";
#endif
}

TEST_F(UnitCommands, EquipIsRefusedInTheManualBattle)
{
    g_System.m_nBattleMode = BATTLEMODE_MANUAL;
    Board({"....", "...."});
    // In manual battle mode, equip is refused even though the unit holds an equippable attack.
    cChara* unit = Holder(2, 1, {SKILL_ATTACK});
    Enter(14, unit);
    Frame();
    EXPECT_EQ(SE_REFUSE, LastSound());
    ExpectBackOnTheMenu(14);
}

TEST_F(UnitCommands, EquipOpensOnTheEquippedSlotAndStaysToShowTheNewMark)
{
    g_System.m_nBattleMode = BATTLEMODE_AUTO;
    Board({"....", "...."});
    cChara* unit = Holder(2, 1, {SKILL_MAGIC_WEAPON, SKILL_ATTACK, SKILL_COUNTED});
    // Slot 1 is equipped beforehand, so the list must open on row 1.
    ASSERT_TRUE(unit->EquipSkill(0, 1));
    Enter(14, unit);
    Frame();
    EXPECT_EQ(1, Row());

    // Moving up to row 0 and confirming picks the magic weapon, which cannot be equipped.
    Frame(BTN_Z, DIR_UP);
    EXPECT_EQ(SE_REFUSE, LastSound()) << "a magic weapon";
    Frame(0, DIR_DOWN);
    // This moves from row 1 to row 2, the counted skill, and confirms it.
    Frame(BTN_Z, DIR_DOWN);
    EXPECT_EQ(SE_EQUIP, LastSound()) << "a counted skill without uses may be equipped";
    EXPECT_EQ(1, SlotOf(unit, 2).m_bEquip);
    // The mark moves: only the new slot is equipped.
    EXPECT_EQ(0, SlotOf(unit, 1).m_bEquip);
    EXPECT_EQ(14, Scene().m_nState);
    // The command stays open on its list, substate 1, so the new mark is shown until cancel.
    EXPECT_EQ(1, Scene().m_nSubState);

    Frame(BTN_X);
    EXPECT_EQ(SE_CANCEL, LastSound());
    ExpectBackOnTheMenu(14);
}

// The first row each list shows for an equipped slot among twelve: the
// equip list puts the slot on its first row as far as the list reaches, the
// battle list scrolls only once the slot lies below its ten rows.
TEST_F(UnitCommands, AListOpensScrolledToTheEquippedSlot)
{
    g_System.m_nBattleMode = BATTLEMODE_AUTO;
    Board({"....", "...."});
    cChara* unit = Holder(2, 1, {});
    VECTOR_CLASS<cAcqSkill>& slots = unit->m_Slots.At(0);
    // Twelve attack slots in group 0 give the list more rows than both lists show at once.
    slots.Resize(12);
    for (cAcqSkill& slot : slots) {
        slot.m_nGroup = 0;
        slot.m_nSkill = SKILL_ATTACK;
    }
    const int equip = MAPPHASE_UNIT_MOVE + 1 + UNITCMD_EQUIP;
    const int battle = MAPPHASE_UNIT_MOVE + 1 + UNITCMD_BATTLE;
    const struct {
        int phase, slot, firstRow;
    } cases[] = {{equip, 1, 1}, {equip, 5, 2}, {equip, 11, 2}, {battle, 5, 0}, {battle, 9, 0}, {battle, 11, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "phase " << c.phase << ", slot " << c.slot);
        ASSERT_TRUE(unit->EquipSkill(0, c.slot));
        Enter(c.phase, unit);
        Frame();
        EXPECT_EQ(c.slot, Row());
        EXPECT_EQ(c.firstRow, Scene().m_ListRows.nFirst);
    }
}

TEST_F(UnitCommands, ASkillHealsAUnitBesideAndTheNextListOpensOnIt)
{
    Board({"......", "......", "......", "......"});
    cChara* user = Holder(2, 1, {SKILL_ATTACK, SKILL_HEAL});
    cChara* below = Holder(2, 2, {});
    cChara* diagonal = Holder(3, 2, {});
    SetLife(below, 40, FULL);
    SetLife(diagonal, 40, FULL);
    Enter(15, user);
    Frame();
    // Nothing is remembered for this unit yet, so the list opens on row 0.
    EXPECT_EQ(0, Row()) << "nothing remembered: the first row";
    Frame(BTN_Z);
    EXPECT_EQ(SE_REFUSE, LastSound()) << "no heal";
    // Row 1 holds the heal; confirming it enters target choice, substate 3, with the cursor on the
    // user's cell.
    Frame(BTN_Z, DIR_DOWN);
    EXPECT_EQ(SE_DECIDE, LastSound());
    ASSERT_EQ(3, Scene().m_nSubState);
    EXPECT_EQ(2, g_Cursor.m_lpTop->nX);
    EXPECT_EQ(1, g_Cursor.m_lpTop->nY);

    // The cursor can reach the diagonal unit, but the heal refuses it.
    Frame(0, DIR_RIGHT | DIR_DOWN);
    EXPECT_EQ(diagonal, Scene().m_lpTarget);
    Frame(BTN_Z);
    EXPECT_EQ(SE_REFUSE, LastSound()) << "a diagonal cell is out of reach";
    // Cancelling from target choice returns to the list, substate 1, still on the heal's row.
    Frame(BTN_X);
    EXPECT_EQ(1, Scene().m_nSubState);
    EXPECT_EQ(1, Row()) << "back on the heal's row";

    Frame(BTN_Z);
    // The first press re-picks the heal, and the second aims it at the unhurt user.
    Frame(BTN_Z);
    EXPECT_EQ(SE_REFUSE, LastSound()) << "the user itself is not hurt";
    Frame(0, DIR_DOWN);
    Frame(BTN_Z);
    EXPECT_EQ(SE_MAP_HEAL, LastSound());
    // Only the unit below is healed; the diagonal unit keeps its 40.
    EXPECT_EQ(40 + HEAL_POWER, Hp(below));
    EXPECT_EQ(40, Hp(diagonal));
    ExpectFriendActionEnd();

    // Reopening the command finds the remembered heal row.
    Enter(15, user);
    Frame();
    EXPECT_EQ(1, Row()) << "the remembered row";
}

TEST_F(UnitCommands, AStockHealSpendsAnItemAndTheNextListOpensOnIt)
{
    Board({"......", "......", "......"});
    // The stock's first row, which the fixture sets up, is copied to row 1, and row 0 becomes a
    // single attack. The usable item now sits on the second row.
    StockRow(1) = StockRow(0);
    StockRow(0).m_nSkill = SKILL_ATTACK;
    StockRow(0).m_nCount = 1;
    cChara* user = Holder(2, 1, {});
    cChara* left = Holder(1, 1, {});
    SetLife(left, 40, FULL);
    Enter(16, user);
    Frame();
    EXPECT_EQ(0, Row());
    Frame(BTN_Z);
    EXPECT_EQ(SE_REFUSE, LastSound());
    Frame(BTN_Z, DIR_DOWN);
    ASSERT_EQ(3, Scene().m_nSubState);
    Frame(0, DIR_LEFT);
    Frame(BTN_Z);
    EXPECT_EQ(SE_MAP_HEAL, LastSound());
    EXPECT_EQ(40 + HEAL_POWER, Hp(left));
    // One use is spent from the copied row, which is left at 2.
    EXPECT_EQ(2, StockRow(1).m_nCount);
    ExpectFriendActionEnd();

    Enter(16, user);
    Frame();
    // The stock list remembers its row for the party, not for the unit.
    EXPECT_EQ(1, Row()) << "the party's remembered row";
    Frame(BTN_X);
    ExpectBackOnTheMenu(16);
}

TEST_F(UnitCommands, NoGroupShownRefusesTheListAtOnce)
{
    Board({"....", "...."});
    cChara* unit = Holder(2, 1, {SKILL_HEAL});
    for (int phase : {15, 16}) {
        SCOPED_TRACE(phase);
        // Clearing group 0's shown flag for the command's list leaves nothing to show, so the
        // command is refused on its first frame.
        g_SkillGroupList[0].m_nScene.At(phase == 15 ? SKILLSCENE_MAP_SKILL : SKILLSCENE_MAP_STOCK) = 0;
        Enter(phase, unit);
        Frame();
        EXPECT_EQ(SE_REFUSE, LastSound());
        ExpectBackOnTheMenu(phase);
    }
}

TEST_F(UnitCommands, TheEnemyActionEndsByItsKind)
{
    Board({"....", "....", "...."});
    cChara* healer = Healer(1, 1);
    cChara* hurt = Healer(2, 1);
    SetLife(hurt, 40, FULL);
    cChara* party = Holder(1, 2, {});
    // Group 0, row 1 is the slot where Healer put the heal.
    Scene().m_nSkillGroup = 0;
    Scene().m_nSkillRow = 1;

    Scene().m_nEnemyActKind = ENEMYACT_WAIT;
    // The wait and heal kinds return 0; the wait plays no sound and leaves the battle empty.
    EXPECT_EQ(0, Scene().ExecuteEnemyAction(healer, party));
    EXPECT_EQ(nullptr, g_ArenaBattle.m_lpBEnemy) << "no battle";
    EXPECT_TRUE(s_played.empty());

    Scene().m_nEnemyActKind = ENEMYACT_HEAL;
    EXPECT_EQ(0, Scene().ExecuteEnemyAction(healer, hurt));
    EXPECT_EQ(40 + HEAL_POWER, Hp(hurt));
    EXPECT_EQ(SE_MAP_HEAL, LastSound());

    Scene().m_nEnemyActKind = ENEMYACT_BATTLE;
    // Only the battle kind returns 1, filling the arena battle with the party unit as side A's
    // friend and the acting enemy as side B's enemy.
    Scene().m_bFriendTurn = 0;
    EXPECT_EQ(1, Scene().ExecuteEnemyAction(healer, party));
    EXPECT_EQ(party, g_ArenaBattle.m_lpAFriend);
    EXPECT_EQ(healer, g_ArenaBattle.m_lpBEnemy);
}

}  // namespace t_game_scenes_map_map_unit_commands_test
