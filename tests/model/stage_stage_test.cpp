// The stage record: defaults, its file layout, old file versions, the
// normalisation against its own size and the database, and the event cells.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/MainWindow.h"
#include "model/Database.h"
#include "model/Globals.h"
#include "model/Land.h"
#include "model/Stage.h"
#include "TestFiles.h"
#include "tests/model/StoredLayout.h"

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

// A stage of 30 x 20 cells and three groups; the lines point at group 2
// and the far corner, all inside this stage but outside the held ones.
Image GroupsAndLinesStage(int version)
{
    auto groups = [](Image& image) {
        image.I(3).Group(0, 0, "").Group(25, 18, "A", {{26, 19}, {2, 2}}).Group(3, 3, "B", {{29, 0}});
    };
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
        image.I(0);                     // enemies
        if (version < 108) image.I(0);  // second event list
        image.I(0);
    }
    image.I(1).Line(4, 2, 28, 19, 2);
    image.I(1).Line(3, 2, 0, 0, 2);
    image.I(0);
    return image;
}

void CheckGroupsAndLines(const cStage& stage)
{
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
}

// What the events and the enemy of a 40 x 40 stage of six groups point at.
struct EventTargets {
    int warpX, warpY;
    int cursorGroup, cursorX, cursorY;
    int pageGroup;
    int aiDest;
};

// Inside the stage, but past the default stage's size and groups.
const EventTargets kInside{35, 36, 4, 33, 34, 5, 5};
// Past the stage's own size and groups, as a damaged file may hold them.
const EventTargets kPastItsEdge{45, 50, 7, 41, 2, 6, 6};
const EventTargets kPastItsEdgeTidied{39, 39, 5, 39, 2, 0, 0};

// An event at (38, 37) with one page on a position group, holding a warp
// and a map-cursor action, and an enemy at (37, 35) whose movement AI heads
// for a position group; the file as the current version writes it.
Image EventsAndAIStage(const EventTargets& t)
{
    Image image;
    image.I(DATA_VERSION).I(40).I(40).I(64).I(6).I(0);
    image.I(1).I(0).I(0).I(1).I(50).I(100).I(50).I(100).I(50);
    image.S("遠征").I(1).I(0).I(1).I(1).I(1);
    image.Cells(64 * 40, 1);
    image.I(6).Group(0, 0, "");
    for (int k = 1; k <= 3; ++k) image.Group(k * 6, k * 6 + 1, "G");
    image.Group(33, 34, "砦", {{33, 34}, {34, 34}}).Group(30, 31, "出口", {{38, 39}});
    // The enemy: index, cell, group flag and number, id flag and id.
    image.I(1).I(0).I(37).I(35).I(0).I(0).I(0).I(0);
    image.I(1).I(0).I(10).I(0).I(0).I(0).I(t.aiDest);  // one movement AI: to a group
    for (int k = 0; k < 15; ++k) image.I(k == 9 ? 1 : 0);
    image.I(1).I(38).I(37).I(0).I(0).I(0).I(0).S("扉").I(1);
    for (int k = 0; k < 24; ++k) image.I(k == 14 ? 3 : k == 18 ? t.pageGroup : 0);  // area 3: a group
    image.S("").I(0);
    image.I(2);
    image.I(EACT_WARP).I(4).I(0).I(t.warpX).I(t.warpY).I(0).I(0);
    image.I(EACT_SETMAPCURSOR).I(4).I(2).I(t.cursorGroup).I(t.cursorX).I(t.cursorY).I(0);
    image.I(0).I(0).I(0);
    return image;
}

void CheckTargets(const cStage& stage, const EventTargets& t)
{
    ASSERT_EQ(6, stage.m_GroupPos.Count());
    ASSERT_EQ(1, stage.m_Event.Count());
    ASSERT_EQ(1, stage.m_Event[0].m_Pages.Count());
    const cEventPage& page = stage.m_Event[0].m_Pages[0];
    EXPECT_EQ(t.pageGroup, page.m_nGroupPosNum);
    ASSERT_EQ(2, page.m_Acts.Count());
    EXPECT_EQ((std::vector<int>{0, t.warpX, t.warpY, 0}),
              std::vector<int>(page.m_Acts[0].m_Ints.begin(), page.m_Acts[0].m_Ints.end()));
    EXPECT_EQ((std::vector<int>{2, t.cursorGroup, t.cursorX, t.cursorY}),
              std::vector<int>(page.m_Acts[1].m_Ints.begin(), page.m_Acts[1].m_Ints.end()));
    ASSERT_EQ(1, stage.m_PutEnemy.Count());
    EXPECT_EQ(37, stage.m_PutEnemy[0].m_nX);
    ASSERT_EQ(1, stage.m_PutEnemy[0].m_MoveAI.Count());
    EXPECT_EQ(t.aiDest, stage.m_PutEnemy[0].m_MoveAI[0].m_nDest);
}

// A stage is tidied against its own size and groups, whatever stage was held
// while it was read: a stage loaded over another one equals the same file
// loaded over itself, and a file the stage already fits is written back as
// it was read.
TEST_F(StageTest, LoadedStageIsTidiedAgainstItself)
{
    const auto groupsAndLines = [](int version) {
        return [version] { return GroupsAndLinesStage(version); };
    };
    const struct {
        std::function<Image()> file;
        int heldWidth, heldHeight, heldGroups;
        std::function<void(const cStage&)> check;
        bool savedAsRead;
    } cases[] = {
        {groupsAndLines(46), 20, 15, 2, CheckGroupsAndLines, false},
        {groupsAndLines(46), 10, 8, 1, CheckGroupsAndLines, false},
        {groupsAndLines(100), 20, 15, 2, CheckGroupsAndLines, false},
        {groupsAndLines(100), 10, 8, 1, CheckGroupsAndLines, false},
        {groupsAndLines(461), 20, 15, 2, CheckGroupsAndLines, true},
        {groupsAndLines(461), 12, 25, 1, CheckGroupsAndLines, true},
        // Events, their pages and actions, and the enemies' movement AI.
        {[] { return EventsAndAIStage(kInside); }, 20, 15, 2, [](const cStage& s) { CheckTargets(s, kInside); }, true},
        {[] { return EventsAndAIStage(kInside); }, 64, 50, 8, [](const cStage& s) { CheckTargets(s, kInside); }, true},
        {[] { return EventsAndAIStage(kPastItsEdge); }, 64, 50, 8,
         [](const cStage& s) { CheckTargets(s, kPastItsEdgeTidied); }, false},
        {[] { return EventsAndAIStage(kPastItsEdge); }, 20, 15, 2,
         [](const cStage& s) { CheckTargets(s, kPastItsEdgeTidied); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases) << " over " << c.heldWidth << "x"
                                        << c.heldHeight);
        const Image file = c.file();
        g_Stage.Init();
        g_Stage.Resize(c.heldWidth, c.heldHeight);
        g_Stage.m_GroupPos.Resize(c.heldGroups);
        ASSERT_EQ(1, LoadImage(&g_Stage, file, "old.stg2"));
        cStage overAnother(g_Stage);
        ASSERT_EQ(1, g_Stage.Load("old.stg2"));
        EXPECT_TRUE(cSerial::IsEqual(&overAnother, &g_Stage));
        c.check(overAnother);

        // Written back, both give the same file; the held stage is a third
        // one, as in the editor's save of a stage read aside.
        g_Stage.Init();
        g_Stage.Resize(c.heldWidth, c.heldHeight);
        g_Stage.m_GroupPos.Resize(c.heldGroups);
        ASSERT_EQ(1, overAnother.Save("another.stg2"));
        g_Stage.Load("old.stg2");
        ASSERT_EQ(1, g_Stage.Save("itself.stg2"));
        EXPECT_EQ(ReadAllBytes("itself.stg2"), ReadAllBytes("another.stg2"));
        if (c.savedAsRead) EXPECT_EQ(file.bytes, ReadAllBytes("another.stg2"));
    }
}

// The start event and the two palettes hold actions and pages that belong to
// no stage: whatever stage is current when they are read or written, their
// cells and groups stay as they were.
TEST_F(StageTest, ActionsOutsideAnyStageKeepTheirCellsAndGroups)
{
    cEvent event;
    event.m_Pages[0].m_nGroupPosNum = 5;
    cEventAct warp;
    warp.m_eKind = EACT_WARP;
    warp.Normalize();
    warp.m_Ints[1] = 35;
    warp.m_Ints[2] = 36;
    cEventAct cursor;
    cursor.m_eKind = EACT_SETMAPCURSOR;
    cursor.Normalize();
    cursor.m_Ints[0] = 2;
    cursor.m_Ints[1] = 4;
    cursor.m_Ints[2] = 33;
    cursor.m_Ints[3] = 34;
    event.m_Pages[0].m_Acts.push_back(warp);
    event.m_Pages[0].m_Acts.push_back(cursor);
    cEventActPlt entry;
    entry.m_sName = "移動";
    entry.m_Acts = event.m_Pages[0].m_Acts;

    auto checkActs = [](const VECTOR_CLASS<cEventAct>& acts) {
        ASSERT_EQ(2, acts.Count());
        EXPECT_EQ(35, acts[0].m_Ints[1]);
        EXPECT_EQ(36, acts[0].m_Ints[2]);
        EXPECT_EQ(4, acts[1].m_Ints[1]);
        EXPECT_EQ(33, acts[1].m_Ints[2]);
        EXPECT_EQ(34, acts[1].m_Ints[3]);
    };
    const struct { int width, height, groups; } current[] = {{20, 15, 2}, {10, 8, 1}, {64, 50, 8}};
    for (const auto& c : current) {
        SCOPED_TRACE(testing::Message() << "current stage " << c.width << "x" << c.height);
        g_Stage.Init();
        g_Stage.Resize(c.width, c.height);
        g_Stage.m_GroupPos.Resize(c.groups);

        ASSERT_EQ(1, event.Save("start.dat"));
        cEvent start;
        ASSERT_EQ(1, start.Load("start.dat"));
        EXPECT_EQ(5, start.m_Pages[0].m_nGroupPosNum);
        checkActs(start.m_Pages[0].m_Acts);
        ASSERT_EQ(1, start.Save("start_again.dat"));
        EXPECT_EQ(ReadAllBytes("start.dat"), ReadAllBytes("start_again.dat"));

        VECTOR_CLASS<cEvent> events;
        events.push_back(event);
        ASSERT_EQ(1, SaveListToFile(events, "events.dat"));
        VECTOR_CLASS<cEvent> eventsBack;
        ASSERT_EQ(1, VECTOR_CLASS<cEvent>::LoadFile(&eventsBack, "events.dat"));
        ASSERT_EQ(1, eventsBack.Count());
        EXPECT_EQ(5, eventsBack[0].m_Pages[0].m_nGroupPosNum);
        checkActs(eventsBack[0].m_Pages[0].m_Acts);

        VECTOR_CLASS<cEventActPlt> palette;
        palette.push_back(entry);
        ASSERT_EQ(1, SaveListToFile(palette, "acts.dat"));
        VECTOR_CLASS<cEventActPlt> paletteBack;
        ASSERT_EQ(1, VECTOR_CLASS<cEventActPlt>::LoadFile(&paletteBack, "acts.dat"));
        ASSERT_EQ(1, paletteBack.Count());
        checkActs(paletteBack[0].m_Acts);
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

// Any layout that addresses every cell is kept as the file stores it: a
// stride other than the stage's own rule, padding that is not 0, and cells
// past stride x height, all read in place and written back byte for byte.
TEST_F(StageTest, MapIsKeptInItsStoredLayout)
{
    const struct { const char* what; int width, height, stride, shift, spare; } cases[] = {
        {"stride 64 at width 20", 20, 15, 64, 6, 0},
        {"spare cells", 20, 15, 32, 5, 7},
        {"stride 64 and spare cells", 20, 15, 64, 6, 3},
        {"stride equal to the width", 32, 4, 32, 5, 0},
        {"width 1 in rows of 1", 1, 3, 1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Lands 0-4 on the map; padding and spare cells hold numbers no
        // land has, which nothing may tidy, as they are no cells of the map.
        const std::vector<int> cells = StoredCells(c.width, c.height, c.stride, c.spare, 9,
                                                   [](int x, int y) { return (x + 3 * y) % 5; });
        Image image;
        image.I(461).I(c.width).I(c.height).I(c.stride).I(c.shift).I(0);
        image.I(1).I(0).I(0).I(1).I(50).I(100).I(50).I(100).I(50);
        image.S("S").I(1).I(0).I(1).I(1).I(1);
        image.I((int)cells.size());
        for (int cell : cells) image.I(cell);
        image.I(2).Group(0, 0, "").Group(0, 0, "").I(0).I(0).I(0).I(0).I(0);

        cStage stage;
        ASSERT_EQ(1, LoadImage(&stage, image, "kept.stg2"));
        EXPECT_EQ(c.stride, stage.m_nStride);
        EXPECT_EQ(c.shift, stage.m_nShift);
        EXPECT_EQ(cells, std::vector<int>(stage.m_MapChip.begin(), stage.m_MapChip.end()));
        ASSERT_EQ(1, stage.Save("kept_again.stg2"));
        EXPECT_EQ(image.bytes, ReadAllBytes("kept_again.stg2"));

        // Resizing lays the rows out by the rule again, from the stored rows:
        // every cell kept, the spare cells gone.
        const std::vector<int> kept = MapCells(stage);
        stage.Resize(c.width, c.height);
        EXPECT_EQ(StageGridShift(c.width), stage.m_nShift);
        EXPECT_EQ(stage.m_nStride * c.height, stage.m_MapChip.Count());
        EXPECT_EQ(kept, MapCells(stage));
    }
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
