// The preparation menu's look-ups and refusals without a display.
#include <gtest/gtest.h>

#include "game/GameGlobals.h"
#include "game/scenes/ready/ReadyScene.h"
#include "model/TestPlay.h"
#include "tests/game/game_fixture.h"

namespace t_game_scenes_ready_ready_roster_test {

class ReadyRoster : public GameProject {};

TEST_F(ReadyRoster, LeaderPartyCharaAndCellLookUps)
{
    // Entries 3, 9 and 12 hold members and entry 20 stays free; entries 9 and 12 are both copies
    // of friend 2.
    g_Roster[3] = g_FriendList[1];
    g_Roster[9] = g_FriendList[2];
    g_Roster[12] = g_FriendList[2];
    g_Roster[12].m_bLeader = 1;
    g_Roster[20].m_bLeader = 1;  // a free entry's mark does not count

    // The leader look-up finds nothing while the system's leader setting is off, whatever marks
    // the roster holds.
    g_System.m_bLeader = 0;
    EXPECT_EQ(-1, FindLeaderIndex());
    g_System.m_bLeader = 1;
    EXPECT_EQ(12, FindLeaderIndex());
    g_Roster[12].m_bLeader = 0;
    EXPECT_EQ(-1, FindLeaderIndex());

    // FindPartyChara goes by roster order: of the two copies of friend 2, entry 9 comes first.
    // Friend 7 matches no entry.
    EXPECT_EQ(&g_Roster[9], FindPartyChara(2));
    g_Roster[9].Placed() = 1;
    EXPECT_EQ(&g_Roster[12], FindPartyChara(2)) << "a member on the map already is passed over";
    EXPECT_EQ(nullptr, FindPartyChara(7));

    CURSOR_MEMORY cell;
    // A cell maps to roster index y·8 + x: (3,0) gives 3, (1,1) gives 9, (4,2) gives the free
    // entry 20 and (7,7) the empty entry 63. Cells outside the 8 × 8 grid give null.
    const struct {
        int x, y;
        cFriend* chara;
    } cells[] = {{3, 0, &g_Roster[3]}, {1, 1, &g_Roster[9]}, {4, 2, nullptr}, {7, 7, nullptr}, {8, 0, nullptr},
                 {0, 8, nullptr},      {-1, 1, nullptr}};
    for (const auto& c : cells) {
        cell.nX = c.x;
        cell.nY = c.y;
        EXPECT_EQ(c.chara, GetPartyCharaAt(cell)) << c.x << "," << c.y;
    }
}

TEST_F(ReadyRoster, MenuRefusalsTrainingAndPartyValues)
{
    // With no leader, the leader, scout and revive commands are refused.
    g_System.m_bLeader = 0;
    EXPECT_TRUE(IsReadyCommandRefused(READYCMD_LEADER));
    EXPECT_TRUE(IsReadyCommandRefused(READYCMD_SCOUT));
    EXPECT_TRUE(IsReadyCommandRefused(READYCMD_REVIVE));
    g_System.m_bLeader = 1;
    g_Party.m_ScoutList.push_back(g_FriendList[1]);
    g_Party.m_FallenList.push_back(g_FriendList[2]);
    // With a leader, a scout and a fallen member, none of commands 0–12 is refused.
    for (int command = 0; command <= 12; ++command) EXPECT_FALSE(IsReadyCommandRefused(command)) << command;

    g_System.m_FormCmd.At(READYCMD_TRAINING).m_bEnable = 0;
    const struct {
        int testPlay, training, shown;
    } cases[] = {{1, 2, 1}, {1, 0, 0}, {1, 3, 1}, {1, 4, 0}, {0, 2, 0}};
    for (const auto& c : cases) {
        g_bTestPlayMode = c.testPlay;
        g_TestPlay.m_nTraining = c.training;
        EXPECT_EQ(c.shown, ReadyCommandList().At(READYCMD_TRAINING).m_bEnable) << c.testPlay << " " << c.training;
    }
    g_bTestPlayMode = 0;

    EXPECT_EQ("", PartyValuesText());
    g_Database.m_PtValList[VAR_MONEY].m_sName = "所持金";
    g_Database.m_PtValList[VAR_MONEY].m_bShowStatus = 1;
    g_Database.m_PtValList[VAR_DIFFICULTY].m_sName = "難度";
    g_Database.m_PtValList[VAR_DIFFICULTY].m_bShowStatus = 1;
    SetMoney(1200);
    SetDifficulty(3);
    // Each shown variable is written as its name, a space and its value, with G after the money,
    // and two spaces separate the variables.
    EXPECT_EQ("所持金 1200G  難度 3", PartyValuesText());
}

}  // namespace t_game_scenes_ready_ready_roster_test
