// The preparation scene's party phases on the game display in this process,
// driven frame by frame with scripted keys on a saved game of the fixture
// project: learning, forgetting and selling skills, moving members on the
// grid, reordering the stock, hiring, reviving and releasing, and taking a
// training entrant from the grid. Frames of the slot commands, the stock,
// the stock's counts, the scout list and the grids are written as
// "ready_*.bmp".
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "game/GameGlobals.h"
#include "game/GameWindow.h"
#include "game/Party.h"
#include "game/SaveFile.h"
#include "game/ScreenPos.h"
#include "game/SkillListView.h"
#include "game/scenes/ready/ReadyScene.h"
#include "game/scenes/ready/ReadyTraining.h"
#include "model/PartyVariables.h"
#include "model/System.h"
#include "tests/game/MenuDriveFixture.h"

namespace t_game_scenes_ready_ready_party_w32_test {

enum { LIMITED = 2, HERB = 3, SAVE_SLOT = 4 };

// Group 0 of the fixture with a use-limited skill and a plain one, forgotten
// skills going back to the stock, shown in the preparation scene and its
// stock list.
void SetUpSkills()
{
    cSkillList& group = g_SkillGroupList.At(0);
    group.m_SkillList.Resize(4);
    const char* names[] = {"", "攻撃", "火球", "薬草"};
    for (int s = 1; s < 4; ++s) {
        cSkill& skill = group.m_SkillList[s];
        skill.m_strName = names[s];
        skill.m_nNo = s;
        skill.m_nNeedSense = 0;
        skill.m_nStockMax = 99;
        skill.m_nPrice = 100;
    }
    group.m_SkillList[LIMITED].m_nResourceType = 1;
    group.m_SkillList[LIMITED].m_nUseCount = 10;
    group.m_nSlotType = SLOTTYPE_UNLIMITED;
    group.m_nSlotCount = 4;
    group.m_bForgetToStock = 1;
    group.m_bRestoreUseCount = 0;
    group.m_bConfirmLearn = 0;
    group.m_bConfirmForget = 0;
    group.m_nMoneyVar = g_System.m_nMoneyVal;
    group.m_nScene.At(SKILLSCENE_FORMATION) = 1;
    group.m_nScene.At(SKILLSCENE_FORMATION_STOCK) = 1;
    g_System.m_nSkillSellRate = 100;
}

// Two members, the first holding the limited skill with 3 of 10 uses; two of
// the plain skill and one of the attack in stock; a recruit and a fallen
// character; then saved and loaded back as a player's save.
bool MakeSavedParty()
{
    mapscreen::NewGameParty();
    g_Party.m_StockList.At(0).clear();
    g_Party.m_StockList.At(0).Resize(4);
    g_Party.AddStock(0, HERB, 2);
    g_Party.AddStock(0, 1, 1);
    cAcqSkill& slot = g_Roster[0].m_Slots.At(0).At(0);
    slot.m_nGroup = 0;
    slot.m_nSkill = LIMITED;
    slot.m_nUses = 3;
    cFriend recruit = g_FriendList.At(2);
    recruit.m_bRehire = 0;
    recruit.Setup();
    g_Party.m_ScoutList.push_back(recruit);
    cFriend fallen = g_FriendList.At(1);
    fallen.Setup();
    fallen.m_bDefeated = 1;
    g_Party.m_FallenList.push_back(fallen);
    SetMoney(1000);
    if (!SaveGame(SAVE_SLOT)) return false;
    ResetRoster(g_Roster);
    g_Party.InitNewGame();
    return LoadGame(SAVE_SLOT) != 0;
}

class ReadyParty : public MenuDrive {
protected:
    static void SetUpTestSuite()
    {
        EnterFolder("ready_party");
        if (!StartGame()) return;
        SetUpSkills();
        g_System.m_nHireVal = g_System.m_nReviveVal = g_System.m_nReleaseVal = g_System.m_nMoneyVal;
        g_System.m_nHireBase = 100;
        g_System.m_nReviveBase = 50;
        g_System.m_nReleaseBase = 30;
        g_System.m_nHirePerLevel = g_System.m_nRevivePerLevel = g_System.m_nReleasePerLevel = 0;
        s_bSaved = MakeSavedParty();
        g_SceneManager.m_nScene = SCENE_READY;
    }
    void SetUp() override
    {
        ASSERT_TRUE(s_bOpen) << "the game did not start";
        ASSERT_TRUE(s_bSaved) << "the party was not saved and loaded";
        ASSERT_TRUE(RunUntil(SCENE_READY, READYPHASE_MAIN_MENU));
        g_Sounds.clear();
    }

    static cReadyScene* Scene() { return dynamic_cast<cReadyScene*>(g_SceneManager.CurrentScene()); }
    // From the main menu into the phase of the command.
    static void Open(int command)
    {
        for (int i = 0; i < 16 && cCmd::GetCmdNum(g_Cursor.m_lpTop->nY, Scene()->m_CmdList) != command; ++i)
            Press(VK_DOWN);
        Press('Z');
        ASSERT_EQ(command + 2, Scene()->m_nState);
    }
    static void SetMoney(int value) { AddPartyVariable(g_System.m_nMoneyVal, value - GetMoney()); }
    static int Step() { return Scene()->m_nSubState; }
    static int Stock(int skill) { return g_Party.GetStockCount(0, skill); }
    static cAcqSkill& SlotOf(int member, int slot) { return g_Roster[member].m_Slots.At(0).At(slot); }

    inline static bool s_bSaved = false;
};

// Learn a stock skill into an empty slot, forget it back into the stock,
// sell the limited skill, then move the member to a free cell.
TEST_F(ReadyParty, StatusLearnsForgetsSellsAndMovesMembers)
{
    Open(0);
    Frame();
    Press('Z');
    ASSERT_EQ(3, Step()) << "the first member's slot list";
    ASSERT_EQ(&g_Roster[0], Scene()->m_lpSelected);
    ASSERT_EQ(3, SlotOf(0, 0).m_nUses);

    Press(VK_DOWN);
    Press('Z');
    ASSERT_EQ(7, Step());
    ExpectWindowsAt({{"status", g_ReadyStatusPos}, {"skills", g_ReadyPlainSkillPos}, {"slot commands", g_ReadyViewCmdPos}});
    Frame({}, "ready_slot_commands.bmp");
    Press('Z');  // learn
    ASSERT_EQ(8, Step());
    const int herbRow = FindStockEntry(g_Party.m_StockList.At(0), HERB);
    ASSERT_GE(herbRow, 0);
    Press(VK_DOWN, herbRow);
    ExpectWindowsAt({{"stock beside the skills", g_ReadyViewListPos}});
    Frame({}, "ready_learn_stock.bmp");
    g_Sounds.clear();
    Press('Z');
    EXPECT_EQ(std::vector<int>{SE_LEARN}, g_Sounds);
    EXPECT_EQ(3, Step()) << "back on the slot list";
    EXPECT_EQ(HERB, SlotOf(0, 1).m_nSkill);
    EXPECT_EQ(1, Stock(HERB));

    Press('Z');
    Press(VK_DOWN, 5);  // forget
    g_Sounds.clear();
    Press('Z');
    EXPECT_EQ(std::vector<int>{SE_DECIDE}, g_Sounds);
    EXPECT_EQ(3, Step());
    EXPECT_EQ(0, SlotOf(0, 1).m_nSkill);
    EXPECT_EQ(2, Stock(HERB)) << "forgotten back into the stock";

    // 3 of 10 uses of a 100-price skill sell for 30.
    Press(VK_UP);
    Press('Z');
    Press(VK_DOWN, 4);  // sell
    Press('Z');
    ASSERT_EQ(15, Step());
    EXPECT_EQ(1, Row()) << "the sale asks on its second line";
    Press(VK_UP);
    Frame({}, "ready_sell_confirm.bmp");
    g_Sounds.clear();
    Press('Z');
    EXPECT_EQ(std::vector<int>{SE_TRADE}, g_Sounds);
    EXPECT_EQ(1030, GetMoney());
    EXPECT_EQ(0, SlotOf(0, 0).m_nSkill);
    EXPECT_EQ(0, Stock(LIMITED)) << "a sold skill does not go to the stock";

    Press('X');
    ASSERT_EQ(1, Step());
    EXPECT_EQ(0, GridIndex(*g_Cursor.m_lpTop)) << "the grid cursor on the member's cell";
    // F then Z on the same cell changes nothing; on a free cell the member moves.
    g_Sounds.clear();
    Press('F');
    Press('Z');
    EXPECT_EQ((std::vector<int>{SE_DECIDE, SE_REFUSE}), g_Sounds);
    EXPECT_NE(0, g_Roster[0].m_nClass);
    Press('F');
    Press(VK_RIGHT, 3);
    ExpectWindowsAt({{"main menu", g_ReadyMenuPos}, {"party grid", g_ReadyPartyPos}, {"party values", g_ReadyValuesPos}});
    EXPECT_EQ(g_ReadyPartyPos.x + 3 * 32, g_Cursor.m_lpTop->nPixelX) << "the cursor on the grid's fourth cell";
    EXPECT_EQ(g_ReadyPartyPos.y, g_Cursor.m_lpTop->nPixelY);
    Frame({}, "ready_grid_exchange.bmp");
    Press('Z');
    EXPECT_EQ(1, Step());
    EXPECT_EQ(0, g_Roster[0].m_nClass);
    EXPECT_EQ(1, g_Roster[3].m_nId);
    Press('X');
    EXPECT_EQ(READYPHASE_MAIN_MENU, Scene()->m_nState);
}

// The stock reordered: a row with itself stays, two rows exchange.
TEST_F(ReadyParty, StockExchangesTwoEntries)
{
    Open(1);
    ExpectWindowsAt({{"stock", g_ReadyStockPos}});
    Frame({}, "ready_stock.bmp");
    const VECTOR_CLASS<cHasSkill> before = g_Party.m_StockList.At(0);
    const auto skills = [] {
        std::vector<int> list;
        for (const cHasSkill& entry : g_Party.m_StockList.At(0)) list.push_back(entry.m_nSkill * 100 + entry.m_nCount);
        return list;
    };
    const std::vector<int> original = skills();
    Press('F');
    Press('Z');
    EXPECT_EQ(original, skills()) << "a row exchanged with itself";
    Press('F');
    Press(VK_DOWN);
    Press('Z');
    std::vector<int> swapped = original;
    std::swap(swapped[0], swapped[1]);
    EXPECT_EQ(swapped, skills());
    EXPECT_EQ(1, Step());
    Press('X');
    EXPECT_EQ(READYPHASE_MAIN_MENU, Scene()->m_nState);
}

// The counts of the stock list show in its window: right of the window's
// frame, up to where a second list would stand, the frame is the main
// menu's; in the window, the first row's count column differs from that of
// the empty third row, 32 pixels lower on the same map cells.
TEST_F(ReadyParty, StockCountsShowInsideTheStockWindow)
{
    const std::vector<uint32_t> menu = FramePixels();
    Open(1);
    Frame();
    const std::vector<uint32_t> stock = FramePixels();
    ASSERT_EQ(menu.size(), stock.size());
    mapscreen::WriteFrame("ready_stock_counts.bmp", stock);
    const VECTOR_CLASS<cHasSkill>& list = g_Party.m_StockList.At(0);
    ASSERT_EQ(4, list.Count());
    ASSERT_GT(list[0].m_nCount, 0);
    ASSERT_EQ(0, list[2].m_nSkill);
    const auto at = [](const std::vector<uint32_t>& frame, int x, int y) { return frame[(size_t)y * 640 + x]; };
    const int top = g_ReadyStockPos.y + 16;
    const int frameRight = g_ReadyStockPos.x + StockListWidth(0, 0);
    int outside = 0;
    for (int y = top; y < top + list.Count() * 16; ++y)
        for (int x = frameRight + 1; x < g_ReadySecondStockPos.x; ++x) outside += at(menu, x, y) != at(stock, x, y);
    EXPECT_EQ(0, outside) << "pixels of the list right of its window";
    const int countX = StockCountX(g_ReadyStockPos.x, 0);
    int count = 0;
    for (int y = top; y < top + 16; ++y)
        for (int x = countX; x < countX + 30; ++x) count += at(stock, x, y) != at(stock, x, y + 32);
    EXPECT_GT(count, 10) << "the first row's count";
    Press('X');
    EXPECT_EQ(READYPHASE_MAIN_MENU, Scene()->m_nState);
}

// Hire the recruit and revive the fallen character, each paying its fee;
// release a member, whose cell is freed and whose money is paid.
TEST_F(ReadyParty, HireReviveAndRelease)
{
    const int members = CountMembersInUse(g_Roster);
    SetMoney(1000);
    Open(4);
    Frame({}, "ready_scout_list.bmp");
    Press('Z');
    ASSERT_EQ(2, Step());
    EXPECT_EQ(2, Row()) << "the menu opens on its back command";
    Frame({}, "ready_scout_commands.bmp");
    Press(VK_UP);
    g_Sounds.clear();
    Press('Z');
    EXPECT_EQ(std::vector<int>{SE_HIRE}, g_Sounds);
    EXPECT_EQ(900, GetMoney());
    EXPECT_EQ(members + 1, CountMembersInUse(g_Roster));
    EXPECT_TRUE(g_Party.m_ScoutList.empty());
    g_Sounds.clear();
    Press('Z');
    EXPECT_EQ(std::vector<int>{SE_REFUSE}, g_Sounds) << "nothing left to choose";
    Press('X');

    Open(5);
    Press('Z');
    Press(VK_UP);
    g_Sounds.clear();
    Press('Z');
    EXPECT_EQ(std::vector<int>{SE_REVIVE}, g_Sounds);
    EXPECT_EQ(850, GetMoney());
    EXPECT_EQ(members + 2, CountMembersInUse(g_Roster));
    EXPECT_TRUE(g_Party.m_FallenList.empty());
    Press('X');

    Open(6);
    const int cell = 1;  // the second member of the saved party
    ASSERT_NE(0, g_Roster[cell].m_nClass);
    Press(VK_RIGHT, cell);
    Press('Z');
    ASSERT_EQ(2, Step());
    EXPECT_EQ(1, Row()) << "the release menu opens on its back command";
    Frame({}, "ready_release.bmp");
    Press(VK_UP);
    g_Sounds.clear();
    Press('Z');
    EXPECT_EQ(std::vector<int>{SE_RELEASE}, g_Sounds);
    EXPECT_EQ(0, g_Roster[cell].m_nClass);
    EXPECT_EQ(880, GetMoney());
    EXPECT_EQ(members + 1, CountMembersInUse(g_Roster));
    g_Sounds.clear();
    Press('Z');
    EXPECT_EQ(std::vector<int>{SE_REFUSE}, g_Sounds) << "a free cell";
    Press('X');
    EXPECT_EQ(READYPHASE_MAIN_MENU, Scene()->m_nState);
}

// The training's member grid opens on the member the party remembers for the
// entry, moves like the status grid and remembers the member taken.
TEST_F(ReadyParty, TrainingTakesAnEntrantFromThePartyGrid)
{
    std::vector<int> members;
    for (int i = 0; i < g_Roster.Count(); ++i)
        if (g_Roster[i].m_nClass != 0) members.push_back(i);
    ASSERT_GE(members.size(), 2u);
    const int from = members[0], to = members[1];
    g_Party.m_Training.m_nEntryKind[0] = TRAINKIND_MEMBER;
    g_Party.m_Training.m_nEntryPos[0] = from;
    Scene()->m_CmdList.At(READYCMD_TRAINING).m_bEnable = 1;
    Open(READYCMD_TRAINING);
    Frame();
    ASSERT_EQ(1, Step()) << "the training menu";
    Press(VK_DOWN, cCmd::GetCursorPos(TRAINCMD_ENTRY1, g_System.m_TrainCmd) - Row());
    Press('Z');
    ASSERT_EQ(3, Step()) << "the kind menu";
    Press(VK_DOWN, cCmd::GetCursorPos(KINDCMD_MEMBER, g_TrainingState.KindMenu) - Row());
    Press('Z');
    ASSERT_EQ(5, Step()) << "the member grid";
    EXPECT_EQ(from, GridIndex(*g_Cursor.m_lpTop)) << "on the remembered member";

    const int columns = to % 8 - from % 8;
    Press(columns < 0 ? VK_LEFT : VK_RIGHT, columns < 0 ? -columns : columns);
    Press(VK_DOWN, to / 8 - from / 8);
    EXPECT_EQ(to, GridIndex(*g_Cursor.m_lpTop));
    EXPECT_EQ(&g_Roster[to], g_TrainingState.Candidate.lpFriend);
    ExpectWindowsAt({{"party grid", g_ReadyPartyPos}, {"status", g_ReadyStatusPos}});
    Frame({}, "ready_training_members.bmp");

    Press('Z');
    ASSERT_EQ(7, Step()) << "the candidate menu";
    Press(VK_DOWN, cCmd::GetCursorPos(CANDCMD_ENTRY, g_System.m_EntryTargetCmd) - Row());
    Press('Z');
    ASSERT_EQ(1, Step()) << "back on the training menu";
    EXPECT_EQ(TRAINKIND_MEMBER, g_Party.m_Training.m_nEntryKind[0]);
    EXPECT_EQ(to, g_Party.m_Training.m_nEntryPos[0]);
    EXPECT_EQ(&g_Roster[to], g_TrainingState.Entry[0].lpFriend);
    Press('X');
    EXPECT_EQ(READYPHASE_MAIN_MENU, Scene()->m_nState);
}

}  // namespace t_game_scenes_ready_ready_party_w32_test
