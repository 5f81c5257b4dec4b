/*
 * Checks the stored layout and read-time repairs of enemy placements, position groups and
 * end-condition lines, plus the off-map test shared by enemies and events. Images come from the
 * fixture's byte helpers and are compared with StoredBytes or read with ReadStored at a chosen
 * version. Groups and condition lines are written exactly as held. Their Normalize calls, given
 * the stage size and group count, are what clamp or drop bad values.
 */
#include "model/EndCond.h"
#include "model/GroupPos.h"
#include "model/PutEnemy.h"
#include "tests/model/Records2Fixture.h"

class Records2Placement : public Records2Project {};

TEST_F(Records2Placement, PutEnemyStoresItsMembersInOrderAndReadsThemBack)
{
    cPutEnemy enemy;
    EXPECT_EQ(-1, enemy.m_nX);
    EXPECT_EQ(-1, enemy.m_nY);
    enemy.m_nEnemy = 3;
    enemy.m_nX = 4;
    enemy.m_nY = 5;
    enemy.m_bHasGroup = 1;
    enemy.m_nGroupNo = 6;
    enemy.m_bHasCharaId = 1;
    enemy.m_nCharaId = 8;
    enemy.m_MoveAI.Resize(1);
    // Enemy index, x, y, group flag, group number, id flag, id, then the movement-AI count 1
    // followed by that AI's own bytes.
    Bytes expected = U32s({3, 4, 5, 1, 6, 1, 8, 1});
    Append(expected, StoredBytes(enemy.m_MoveAI[0]));
    EXPECT_EQ(expected, StoredBytes(enemy));
    cPutEnemy back = RoundTrip(enemy);
    EXPECT_TRUE(cSerial::IsEqual(&enemy, &back));
}

TEST_F(Records2Placement, PutEnemyOfOldFilesDerivesTheGroupFlag)
{
    // Version 45 derives the flag from the group number (3 gives 1, 0 gives 0) whatever flag was
    // set; from 46 the stored flag is read as it is.
    struct Case {
        unsigned version;
        int hasGroup, groupNo;
        int expectedHasGroup;
    } cases[] = {{45, 0, 3, 1}, {45, 1, 0, 0}, {46, 0, 3, 0}, {46, 1, 0, 1}};
    for (const Case& c : cases) {
        cPutEnemy old;
        old.m_bHasGroup = c.hasGroup;
        old.m_nGroupNo = c.groupNo;
        old.m_bHasCharaId = 1;
        old.m_nCharaId = 9;
        cPutEnemy back;
        ReadStored(back, c.version, StoredBytes(old, c.version));
        EXPECT_EQ(c.expectedHasGroup, back.m_bHasGroup) << "version " << c.version << " group " << c.groupNo;
    }
    cPutEnemy old;
    old.m_bHasCharaId = 1;
    old.m_nCharaId = 9;
    cPutEnemy back;
    // A version-51 image brings back neither the id flag nor the id, though both were set to 1 and
    // 9.
    ReadStored(back, 51, StoredBytes(old, 51));
    EXPECT_EQ(0, back.m_bHasCharaId);
    EXPECT_EQ(0, back.m_nCharaId);
}

TEST_F(Records2Placement, PutEnemyKeepsItsEnemyInsideTheList)
{
    // With the fixture's enemy list, index 3 is kept while -1, 4 and 9 fall back to 0.
    for (int stored : {-1, 4, 9}) {
        // Enemy index, cell (1, 1), then zeros for both flags, their values and the movement-AI
        // count.
        Bytes image = U32s({(uint32_t)stored, 1, 1, 0, 0, 0, 0, 0});
        cPutEnemy back;
        ReadStored(back, DATA_VERSION, image);
        EXPECT_EQ(0, back.m_nEnemy) << stored;
    }
    cPutEnemy kept;
    ReadStored(kept, DATA_VERSION, U32s({3, 1, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(3, kept.m_nEnemy);
}

TEST_F(Records2Placement, NegativeCellsLieOffTheMapLikeCellsPastTheEdge)
{
    // On a 20 x 15 map the last cell is (19, 14); a negative coordinate counts as off the map just
    // as x 20 or y 15 does, for enemies and events alike.
    struct Case {
        int x, y, off;
    } cases[] = {{-1, -1, 1}, {-1, 3, 1}, {3, -1, 1}, {0, 0, 0}, {19, 14, 0}, {20, 0, 1}, {0, 15, 1}};
    for (const Case& c : cases) {
        cPutEnemy enemy;
        enemy.m_nX = c.x;
        enemy.m_nY = c.y;
        cEvent event;
        event.m_nX = c.x;
        event.m_nY = c.y;
        EXPECT_EQ(c.off, enemy.IsOffMap(20, 15)) << c.x << "," << c.y;
        EXPECT_EQ(c.off, event.IsOffMap(20, 15)) << c.x << "," << c.y;
    }
}

TEST_F(Records2Placement, GroupPosStoresCentreAndNameBeforeItsCellsAndDropsCellsOffTheMap)
{
    cGroupPos group;
    group.m_nCenterX = 30;
    group.m_nCenterY = 10;
    group.m_sName = "出口";
    group.m_Cells = {cPoint{3, 4}, cPoint{25, 2}, cPoint{-1, 0}, cPoint{5, 15}};
    Bytes expected = U32s({30, 10});
    PutString(expected, "出口");
    Append(expected, U32s({4, 3, 4, 25, 2, (uint32_t)-1, 0, 5, 15}));
    EXPECT_EQ(expected, StoredBytes(group));  // written as it is: only the stage normalises it
    // Centre x 30 lies past width 20 and becomes 0; cells (25, 2) and (5, 15) reach an edge and
    // go, while (-1, 0) stays in place.
    group.Normalize(20, 15);
    EXPECT_EQ(0, group.m_nCenterX);
    ASSERT_EQ(2u, group.m_Cells.size());
    EXPECT_EQ((cPoint{3, 4}), group.m_Cells[0]);
    EXPECT_EQ((cPoint{-1, 0}), group.m_Cells[1]);
    cGroupPos back = RoundTrip(group);
    EXPECT_TRUE(cSerial::IsEqual(&group, &back));
}

TEST_F(Records2Placement, EndCondKeepsItsCellAndGroupsInsideTheStage)
{
    // The global stage also gets two position groups, matching the count passed to Normalize
    // below.
    g_Stage.m_GroupPos.Resize(2);
    cEndCond line;
    line.m_eCursorTarget = 4;
    line.m_nX = 40;
    line.m_nY = 3;
    line.m_nGroupPosNum = 5;
    line.m_nShowGroupPosNum = 5;
    line.m_sText = "全滅させる";
    // Cursor target, a zero word, group number, x, y, shown group number, then the text.
    Bytes expected = U32s({4, 0, 5, 40, 3, 5});
    PutString(expected, "全滅させる");
    EXPECT_EQ(expected, StoredBytes(line));  // written as it is: only the stage normalises it
    // Width 20, height 15, two groups: x 40 is clamped to 19 and group 5 to the last group, 1, but
    // the shown group 5 becomes 0.
    line.Normalize(20, 15, 2);
    EXPECT_EQ(19, line.m_nX);
    EXPECT_EQ(3, line.m_nY);
    EXPECT_EQ(1, line.m_nGroupPosNum);
    EXPECT_EQ(0, line.m_nShowGroupPosNum);
    cEndCond back = RoundTrip(line);
    EXPECT_TRUE(cSerial::IsEqual(&line, &back));
}
