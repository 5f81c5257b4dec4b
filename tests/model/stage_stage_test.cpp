// The stage record: defaults, its file layout, old file versions, the
// normalisation against its own size and the database, and the event cells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/MainWindow.h"
#include "model/Database.h"
#include "model/Globals.h"
#include "model/Land.h"
#include "model/Stage.h"
#include "TestFiles.h"

namespace t_model_stage_stage_test {

// Little-endian file image built field by field.
struct Image {
    std::vector<uint8_t> bytes;
    Image& I(int32_t v) { PutU32(bytes, (uint32_t)v); return *this; }
    Image& S(const std::string& s) { PutString(bytes, s); return *this; }
    Image& Cells(int count, int value = 0)
    {
        I(count);
        for (int i = 0; i < count; ++i) I(value);
        return *this;
    }
    // A position group: centre, name, no cells.
    Image& Group(int cx, int cy, const std::string& name) { return I(cx).I(cy).S(name).I(0); }
    // A position group with cells.
    Image& Group(int cx, int cy, const std::string& name, std::initializer_list<std::pair<int, int>> cells)
    {
        I(cx).I(cy).S(name).I((int)cells.size());
        for (const auto& cell : cells) I(cell.first).I(cell.second);
        return *this;
    }
    // A condition line.
    Image& Line(int target, int group, int x, int y, int shown)
    {
        return I(target).I(0).I(group).I(x).I(y).I(shown).S("line");
    }
    // A stage event without pages.
    Image& Event(int x, int y, const std::string& name) { return I(x).I(y).I(0).I(0).I(0).I(0).S(name).I(0); }
};

class StageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_SavedLands = g_LandList;
        g_LandList.clear();
        g_LandList.Resize(5);
        m_SavedDatabase.CopyFrom(&g_Database);
        g_Database.Clear();  // two party variables, backgrounds and music entries
        // Position groups and condition lines are normalised against g_Stage.
        m_SavedStage.CopyFrom(&g_Stage);
        g_Stage.Init();
        m_nCloses = g_nMainWindowCloseRequests;
    }
    void TearDown() override
    {
        g_LandList = m_SavedLands;
        g_Database.CopyFrom(&m_SavedDatabase);
        g_Stage.CopyFrom(&m_SavedStage);
        EXPECT_EQ(m_nCloses, g_nMainWindowCloseRequests) << "a guarded access went out of range";
    }
    static int LoadImage(cStage* stage, const Image& image, const char* path)
    {
        WriteAllBytes(path, image.bytes);
        return stage->Load(path);
    }

    VECTOR_CLASS<cLand> m_SavedLands;
    cDatabase m_SavedDatabase;
    cStage m_SavedStage;
    int m_nCloses = 0;
};

TEST_F(StageTest, NewStageHoldsTheDefaults)
{
    cStage stage;
    EXPECT_EQ(20, stage.m_nWidth);
    EXPECT_EQ(15, stage.m_nHeight);
    EXPECT_EQ(32, stage.m_nStride);
    EXPECT_EQ(5, stage.m_nShift);
    EXPECT_EQ(480, stage.m_MapChip.Count());
    for (int chip : stage.m_MapChip) EXPECT_EQ(0, chip);
    EXPECT_EQ(std::string("ステージ"), stage.m_Name);
    EXPECT_EQ(2, stage.m_GroupPos.Count());
    EXPECT_TRUE(stage.m_PutEnemy.empty() && stage.m_Event.empty() && stage.m_OldEvent.empty());
    EXPECT_TRUE(stage.m_WinCond.empty() && stage.m_LoseCond.empty() && stage.m_OtherCond.empty());
    EXPECT_EQ(nullptr, stage.m_lpStartGroup);
    const int numbers[] = {stage.m_nStartGroup,       stage.m_nRewardVal,      stage.m_nReward,
                           stage.m_nRewardTurnCut,    stage.m_bRewardTurnPercent, stage.m_nRewardRepeatRate,
                           stage.m_nExpRate,          stage.m_nExpClearedRate, stage.m_nMoneyRate,
                           stage.m_nMoneyClearedRate, stage.m_nBack,           stage.m_nBgm,
                           stage.m_bAllGroupsAtStart, stage.m_bShowClear,      stage.m_bShowGameOver};
    const int expected[] = {0, 1, 0, 0, 1, 50, 100, 50, 100, 50, 1, 0, 1, 1, 1};
    for (size_t i = 0; i < sizeof(expected) / sizeof(expected[0]); ++i) EXPECT_EQ(expected[i], numbers[i]) << i;
}

TEST_F(StageTest, NewStageFileLayout)
{
    cStage stage;
    ASSERT_EQ(1, stage.Save("new.stg2"));

    Image expected;
    expected.I(461).I(20).I(15).I(32).I(5).I(0);
    expected.I(1).I(0).I(0).I(1).I(50).I(100).I(50).I(100).I(50);
    expected.S("ステージ").I(1).I(0).I(1).I(1).I(1);
    expected.Cells(480);
    expected.I(2).Group(0, 0, "").Group(0, 0, "");
    expected.I(0).I(0);             // enemies, events
    expected.I(0).I(0).I(0);        // victory, defeat, other lines
    EXPECT_EQ(expected.bytes, ReadAllBytes("new.stg2"));
}

TEST_F(StageTest, WrittenStageReadsBackEqual)
{
    cStage stage;
    stage.Resize(25, 12);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 25; ++x) stage.m_MapChip.At(x + (y << stage.m_nShift)) = (x + y) % 5;
    stage.m_Name = "砦の戦い";
    stage.m_nReward = 1234;
    stage.m_nRewardTurnCut = 7;
    stage.m_bShowClear = 0;
    stage.m_nStartGroup = 1;
    stage.m_PutEnemy.Resize(2);
    stage.m_PutEnemy[0].m_nX = 3;
    stage.m_PutEnemy[0].m_nY = 4;
    cEvent event;
    event.m_sName = "宝箱";
    stage.PutEvent(&event, 6, 7);
    stage.m_WinCond.Resize(1);
    stage.m_WinCond[0].m_sText = "敵の全滅";
    stage.m_GroupPos[1].m_sName = "味方";
    ASSERT_EQ(1, stage.Save("trip.stg2"));

    cStage back;
    back.Resize(3, 3);
    ASSERT_EQ(1, back.Load("trip.stg2"));
    EXPECT_TRUE(cSerial::IsEqual(&stage, &back));
    EXPECT_EQ(32, back.m_nStride);
    EXPECT_EQ(1, back.m_MapChip.At(1 + (0 << 5)));
}

// Files of older versions: members the version lacks keep what the record
// held before the read, and the lists come in the order of that version.
TEST_F(StageTest, Version46KeepsLaterMembersAndReadsListsInTheOldOrder)
{
    cStage stage;
    stage.m_nRewardVal = 0;
    stage.m_nMoneyRate = 71;
    stage.m_nMoneyClearedRate = 72;
    stage.m_nRewardTurnCut = 73;
    stage.m_bRewardTurnPercent = 0;
    stage.m_nBack = 0;
    stage.m_bAllGroupsAtStart = 0;
    stage.m_bShowClear = 0;
    stage.m_bShowGameOver = 0;

    Image image;
    image.I(46).I(20).I(15).I(32).I(5).I(0);
    image.I(500).I(60).I(110).I(40);  // reward, repeat-clear rate, experience rates
    image.S("Old").I(1);              // name, music
    image.Cells(480, 2);
    image.I(0).I(0).I(0);             // enemies, events, second event list
    image.I(1).Group(3, 4, "G");      // position groups last
    image.I(0).I(0).I(0);
    ASSERT_EQ(1, LoadImage(&stage, image, "v46.stg2"));

    EXPECT_EQ(500, stage.m_nReward);
    EXPECT_EQ(60, stage.m_nRewardRepeatRate);
    EXPECT_EQ(110, stage.m_nExpRate);
    EXPECT_EQ(40, stage.m_nExpClearedRate);
    EXPECT_EQ(std::string("Old"), stage.m_Name);
    EXPECT_EQ(1, stage.m_nBgm);
    EXPECT_EQ(2, stage.m_MapChip.At(19 + (14 << 5)));
    ASSERT_EQ(1, stage.m_GroupPos.Count());
    EXPECT_EQ(3, stage.m_GroupPos[0].m_nCenterX);
    EXPECT_EQ(4, stage.m_GroupPos[0].m_nCenterY);
    EXPECT_TRUE(stage.m_WinCond.empty() && stage.m_LoseCond.empty() && stage.m_OtherCond.empty());

    const int kept[] = {stage.m_nRewardVal,     stage.m_nMoneyRate,        stage.m_nMoneyClearedRate,
                        stage.m_nRewardTurnCut, stage.m_bRewardTurnPercent, stage.m_nBack,
                        stage.m_bAllGroupsAtStart, stage.m_bShowClear,     stage.m_bShowGameOver};
    const int before[] = {0, 71, 72, 73, 0, 0, 0, 0, 0};
    for (size_t i = 0; i < sizeof(before) / sizeof(before[0]); ++i) EXPECT_EQ(before[i], kept[i]) << i;
}

TEST_F(StageTest, Version100DropsTheSecondEventList)
{
    Image image;
    image.I(100).I(20).I(15).I(32).I(5).I(0);
    image.I(1).I(0).I(50).I(100).I(50).I(100).I(50);  // no turn cut, no percent flag
    image.S("S").I(1).I(0).I(1).I(1).I(1);
    image.Cells(480);
    image.I(1).Group(5, 6, "G");
    image.I(0);                                        // enemies
    image.I(1).Event(7, 7, "old");                     // second event list
    image.I(1).Event(2, 3, "new");
    image.I(0).I(0).I(0);
    cStage stage;
    ASSERT_EQ(1, LoadImage(&stage, image, "v100.stg2"));

    ASSERT_EQ(1, stage.m_GroupPos.Count());
    EXPECT_EQ(5, stage.m_GroupPos[0].m_nCenterX);
    ASSERT_EQ(1, stage.m_Event.Count());
    EXPECT_EQ(std::string("new"), stage.m_Event[0].m_sName);
    EXPECT_EQ(2, stage.m_Event[0].m_nX);

    // Written again, only the event list is in the file.
    cStage copy;
    copy.CopyFrom(&stage);
    EXPECT_TRUE(copy.m_OldEvent.empty());
    ASSERT_EQ(1, stage.Save("v100_again.stg2"));
    ASSERT_EQ(1, copy.Save("v100_copy.stg2"));
    EXPECT_EQ(ReadAllBytes("v100_copy.stg2"), ReadAllBytes("v100_again.stg2"));
    cStage back;
    ASSERT_EQ(1, back.Load("v100_again.stg2"));
    ASSERT_EQ(1, back.m_Event.Count());
    EXPECT_EQ(std::string("new"), back.m_Event[0].m_sName);
}

TEST_F(StageTest, TurnCutFrom118AndPercentFlagFrom127)
{
    const struct { int version; bool percentStored; } cases[] = {{120, false}, {127, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        Image image;
        image.I(c.version).I(20).I(15).I(32).I(5).I(0);
        image.I(1).I(900).I(33);          // reward variable, reward, turn cut
        if (c.percentStored) image.I(1);  // percent flag
        image.I(51).I(101).I(52).I(102).I(53);
        image.S("S").I(1).I(0).I(1).I(1).I(1);
        image.Cells(480);
        image.I(0).I(0).I(0).I(0).I(0).I(0);
        cStage stage;
        stage.m_bRewardTurnPercent = 0;
        ASSERT_EQ(1, LoadImage(&stage, image, "turncut.stg2"));
        EXPECT_EQ(900, stage.m_nReward);
        EXPECT_EQ(33, stage.m_nRewardTurnCut);
        EXPECT_EQ(c.percentStored ? 1 : 0, stage.m_bRewardTurnPercent);
        EXPECT_EQ(51, stage.m_nRewardRepeatRate);
        EXPECT_EQ(53, stage.m_nMoneyClearedRate);
    }
}

// A stage is tidied against its own size and groups, whatever stage was held
// while it was read: a stage loaded over another one equals the same file
// loaded over itself.
TEST_F(StageTest, LoadedStageIsTidiedAgainstItself)
{
    // 30 x 20 cells, three groups; the lines point at group 2 and the far
    // corner, all inside this stage but outside the held ones.
    auto groups = [](Image& image) {
        image.I(3).Group(0, 0, "").Group(25, 18, "A", {{26, 19}, {2, 2}}).Group(3, 3, "B", {{29, 0}});
    };
    auto lines = [](Image& image) {
        image.I(1).Line(4, 2, 28, 19, 2);
        image.I(1).Line(3, 2, 0, 0, 2);
        image.I(0);
    };
    auto stageFile = [&](int version) {
        Image image;
        image.I(version).I(30).I(20).I(32).I(5).I(0);
        if (version < 87) {
            image.I(0).I(50).I(100).I(50).S("Old").I(0);
        } else {
            image.I(1).I(0);
            if (version >= 118) image.I(0);
            if (version >= 127) image.I(1);
            image.I(50).I(100).I(50).I(100).I(50).S("Old").I(1).I(0).I(1).I(1).I(1);
        }
        image.Cells(32 * 20, 1);
        if (version < 68) {
            image.I(0).I(0).I(0);  // enemies, events, second event list
            groups(image);
        } else {
            groups(image);
            image.I(0);               // enemies
            if (version < 108) image.I(0);  // second event list
            image.I(0);
        }
        lines(image);
        return image;
    };
    const struct { int version; int heldWidth, heldHeight, heldGroups; } cases[] = {
        {46, 20, 15, 2}, {46, 10, 8, 1}, {100, 20, 15, 2}, {100, 10, 8, 1}, {461, 20, 15, 2}, {461, 12, 25, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "version " << c.version << " over " << c.heldWidth << "x"
                                        << c.heldHeight);
        g_Stage.Init();
        g_Stage.Resize(c.heldWidth, c.heldHeight);
        g_Stage.m_GroupPos.Resize(c.heldGroups);
        ASSERT_EQ(1, LoadImage(&g_Stage, stageFile(c.version), "old.stg2"));
        cStage overAnother(g_Stage);
        ASSERT_EQ(1, g_Stage.Load("old.stg2"));
        EXPECT_TRUE(cSerial::IsEqual(&overAnother, &g_Stage));

        const cStage& stage = overAnother;
        ASSERT_EQ(3, stage.m_GroupPos.Count());
        EXPECT_EQ(25, stage.m_GroupPos[1].m_nCenterX);
        EXPECT_EQ(18, stage.m_GroupPos[1].m_nCenterY);
        EXPECT_EQ(2u, stage.m_GroupPos[1].m_Cells.size());
        ASSERT_EQ(1u, stage.m_GroupPos[2].m_Cells.size());
        EXPECT_EQ(29, stage.m_GroupPos[2].m_Cells[0].x);
        ASSERT_EQ(1, stage.m_WinCond.Count());
        EXPECT_EQ(2, stage.m_WinCond[0].m_nGroupPosNum);
        EXPECT_EQ(28, stage.m_WinCond[0].m_nX);
        EXPECT_EQ(19, stage.m_WinCond[0].m_nY);
        EXPECT_EQ(2, stage.m_WinCond[0].m_nShowGroupPosNum);
        ASSERT_EQ(1, stage.m_LoseCond.Count());
        EXPECT_EQ(2, stage.m_LoseCond[0].m_nGroupPosNum);

        // Written back, both give the same file.
        ASSERT_EQ(1, overAnother.Save("another.stg2"));
        ASSERT_EQ(1, g_Stage.Save("itself.stg2"));
        EXPECT_EQ(ReadAllBytes("itself.stg2"), ReadAllBytes("another.stg2"));
    }
}

// A stage file whose map cannot be addressed through its stored size is
// refused; the stage keeps all it held, never its map under the new size.
TEST_F(StageTest, UnaddressableMapIsRefused)
{
    const struct { const char* what; int width, stride, shift, cells; } cases[] = {
        {"no cells", 20, 32, 5, 0},
        {"too few cells", 20, 32, 5, 100},
        {"stride below the width", 20, 16, 4, 16 * 15},
        {"stride and shift disagree", 20, 32, 6, 64 * 15},
        {"negative width", -3, 32, 5, 32 * 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cStage stage;
        stage.Resize(10, 10);
        stage.m_MapChip.Fill(4);
        stage.m_Name = "前のステージ";
        const cStage before(stage);

        Image image;
        image.I(461).I(c.width).I(15).I(c.stride).I(c.shift).I(0);
        image.I(1).I(0).I(0).I(1).I(50).I(100).I(50).I(100).I(50);
        image.S("S").I(1).I(0).I(1).I(1).I(1);
        image.Cells(c.cells, 3);
        image.I(0).I(0).I(0).I(0).I(0).I(0);
        EXPECT_EQ(0, LoadImage(&stage, image, "bad.stg2"));
        EXPECT_TRUE(cSerial::IsEqual(&before, &stage));
    }
}

// A map laid out in rows of another power of two that still holds every
// cell is re-laid in the stage's own stride, cells kept.
TEST_F(StageTest, MapInAnotherStrideIsReLaid)
{
    Image image;
    image.I(461).I(32).I(15).I(32).I(5).I(0);
    image.I(1).I(0).I(0).I(1).I(50).I(100).I(50).I(100).I(50);
    image.S("S").I(1).I(0).I(1).I(1).I(1);
    image.I(32 * 15);
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 32; ++x) image.I((x + y) % 5);
    image.I(0).I(0).I(0).I(0).I(0).I(0);
    cStage stage;
    ASSERT_EQ(1, LoadImage(&stage, image, "relay.stg2"));
    EXPECT_EQ(64, stage.m_nStride);
    EXPECT_EQ(6, stage.m_nShift);
    ASSERT_EQ(64 * 15, stage.m_MapChip.Count());
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 64; ++x) ASSERT_EQ(x < 32 ? (x + y) % 5 : 0, stage.m_MapChip.At(x + (y << 6)));
}

TEST_F(StageTest, NormaliseRepairsIndicesAndPositions)
{
    cStage stage;
    stage.m_nStartGroup = 2;    // two groups
    stage.m_nRewardVal = -1;
    stage.m_nBack = 2;          // two backgrounds by default
    stage.m_nBgm = 5;
    stage.m_MapChip.At(0) = 5;  // five lands
    stage.m_MapChip.At(1) = -1;
    stage.m_MapChip.At(2) = 4;
    stage.m_MapChip.At(20) = 9;  // spare column: not a cell
    stage.m_PutEnemy.Resize(3);
    stage.m_PutEnemy[0].m_nX = 15;
    stage.m_PutEnemy[0].m_nY = 2;
    stage.m_PutEnemy[1].m_nX = 4;
    stage.m_PutEnemy[1].m_nY = 4;
    cEvent event;
    event.m_sName = "a";
    stage.PutEvent(&event, 15, 1);
    event.m_sName = "b";
    stage.PutEvent(&event, 3, 3);
    event.m_sName = "c";
    stage.PutEvent(&event, 18, 12);
    event.m_sName = "d";
    stage.PutEvent(&event, 1, 9);

    stage.Resize(10, 10);
    stage.m_MapChip.At(0) = 5;
    stage.m_MapChip.At(1) = -1;
    stage.m_MapChip.At(2) = 4;
    stage.Normalize();

    EXPECT_EQ(0, stage.m_nStartGroup);
    EXPECT_EQ(1, stage.m_nRewardVal);
    EXPECT_EQ(1, stage.m_nBack);
    EXPECT_EQ(0, stage.m_nBgm);
    EXPECT_EQ(0, stage.m_MapChip.At(0));
    EXPECT_EQ(0, stage.m_MapChip.At(1));
    EXPECT_EQ(4, stage.m_MapChip.At(2));
    EXPECT_EQ(-1, stage.m_PutEnemy[0].m_nX);
    EXPECT_EQ(-1, stage.m_PutEnemy[0].m_nY);
    EXPECT_EQ(4, stage.m_PutEnemy[1].m_nX);
    EXPECT_EQ(-1, stage.m_PutEnemy[2].m_nX);
    ASSERT_EQ(2, stage.m_Event.Count());  // the kept ones in their order
    EXPECT_EQ(std::string("b"), stage.m_Event[0].m_sName);
    EXPECT_EQ(std::string("d"), stage.m_Event[1].m_sName);
}

TEST_F(StageTest, EventCells)
{
    cStage stage;
    stage.m_Event.Resize(3);
    stage.m_Event[0].m_nX = 2; stage.m_Event[0].m_nY = 2; stage.m_Event[0].m_sName = "first";
    stage.m_Event[1].m_nX = 5; stage.m_Event[1].m_nY = 1; stage.m_Event[1].m_sName = "other";
    stage.m_Event[2].m_nX = 2; stage.m_Event[2].m_nY = 2; stage.m_Event[2].m_sName = "second";

    EXPECT_EQ(1, stage.HasEventAt(2, 2));
    EXPECT_EQ(0, stage.HasEventAt(2, 3));
    ASSERT_NE(nullptr, stage.GetEventAt(2, 2));
    EXPECT_EQ(std::string("first"), stage.GetEventAt(2, 2)->m_sName);
    EXPECT_EQ(nullptr, stage.GetEventAt(0, 0));

    cStage both;
    both.CopyFrom(&stage);
    EXPECT_EQ(1, both.RemoveEventAt(2, 2));
    ASSERT_EQ(1, both.m_Event.Count());
    EXPECT_EQ(std::string("other"), both.m_Event[0].m_sName);

    cEvent put;
    put.m_sName = "put";
    stage.PutEvent(&put, 2, 2);
    EXPECT_EQ(2, put.m_nX);
    ASSERT_EQ(2, stage.m_Event.Count());
    EXPECT_EQ(std::string("other"), stage.m_Event[0].m_sName);
    EXPECT_EQ(std::string("put"), stage.m_Event[1].m_sName);

    // An event of the list put back on its own cell stays one event.
    stage.PutEvent(stage.GetEventAt(2, 2), 2, 2);
    ASSERT_EQ(2, stage.m_Event.Count());
    EXPECT_EQ(std::string("put"), stage.m_Event[1].m_sName);

    EXPECT_EQ(0, stage.RemoveEvent(&put));  // matched by address, not content
    EXPECT_EQ(1, stage.RemoveEvent(&stage.m_Event[0]));
    EXPECT_EQ(1, stage.RemoveEventAt(2, 2));
    EXPECT_EQ(0, stage.RemoveEventAt(2, 2));
    EXPECT_TRUE(stage.m_Event.empty());
}

}  // namespace t_model_stage_stage_test
