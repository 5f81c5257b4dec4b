// The menu scenes' rules without a display: walking the world map and its
// stage entries, the option values, the save list's opening line, a new
// game's start, and the preparation menu's look-ups and refusals.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "game/GameGlobals.h"
#include "game/Option.h"
#include "game/SceneManager.h"
#include "game/scenes/option/OptionScene.h"
#include "game/scenes/ready/ReadyScene.h"
#include "game/scenes/title/TitleScene.h"
#include "game/scenes/worldmap/WorldMapScene.h"
#include "model/Event.h"
#include "model/TestPlay.h"
#include "tests/game/game_fixture.h"

namespace t_game_scenes_menu_scenes_test {

enum { CHIP_PLAIN = 0, CHIP_MOUNTAIN = 1, STAGE_NO = 5, COND_VAR = 7 };

cWorldEventPage Page(int type, int stageNo = 0)
{
    cWorldEventPage page;
    page.m_eType = type;
    page.m_nStageNo = stageNo;
    return page;
}

// A 6 x 5 world map of plain chips, the party starting at (2, 2):
//   (1, 2) a wall; (2, 1) a mountain; (3, 2) a road on a mountain;
//   (2, 3) a wall whose one page needs common variable 7 = 1;
//   (1, 1) a road page needing variable 7 = 1, then a wall page;
//   (4, 2) stage 5, neither cleared nor passable.
class WorldMapWalk : public GameProject {
protected:
    void SetUp() override
    {
        GameProject::SetUp();
        g_SceneManager = cSceneManager();
        g_WorldMapDrawnView = WORLD_VIEW_MEMORY();
        cWorldMap& map = g_WorldMap;
        map.Resize(6, 5);
        map.ClearMapChips();
        map.m_WorldChip.clear();
        map.m_WorldChip.Resize(2);
        map.m_WorldChip[CHIP_MOUNTAIN].m_bNoMove = 1;
        for (const cPoint& cell : {cPoint{2, 1}, cPoint{3, 2}}) map.m_MapChip.At(Cell(cell.x, cell.y)) = CHIP_MOUNTAIN;
        map.m_Event.clear();
        AddEvent(1, 2, {Page(WORLD_EVENT_WALL)});
        AddEvent(3, 2, {Page(WORLD_EVENT_ROAD)});
        cWorldEventPage failing = Page(WORLD_EVENT_WALL);
        SetCondition(&failing);
        AddEvent(2, 3, {failing});
        cWorldEventPage road = Page(WORLD_EVENT_ROAD);
        SetCondition(&road);
        AddEvent(1, 1, {road, Page(WORLD_EVENT_WALL)});
        AddEvent(4, 2, {Page(WORLD_EVENT_STAGE, STAGE_NO)});
        g_Party.m_nWorldX = 2;
        g_Party.m_nWorldY = 2;
        g_Party.m_nWorldDir = 0;
        g_Party.m_bReturnPending = 0;
        g_Cursor.Clear();
    }

    static int Cell(int x, int y) { return x + (y << g_WorldMap.m_nShift); }
    static void SetCondition(cWorldEventPage* page)
    {
        page->m_nGVal = COND_VAR;
        page->m_nGValValue = 1;
        page->m_eGValCmp = 0;
    }
    static void AddEvent(int x, int y, std::vector<cWorldEventPage> pages)
    {
        cWorldEvent event;
        event.m_nX = x;
        event.m_nY = y;
        event.m_Pages.clear();
        for (const cWorldEventPage& page : pages) event.m_Pages.push_back(page);
        g_WorldMap.m_Event.push_back(event);
    }
    static cWorldEventPage& StagePage() { return g_WorldMap.GetEventAt(4, 2)->m_Pages.At(0); }
    static cPoint PartyCell() { return {g_Cursor.m_lpTop->nX, g_Cursor.m_lpTop->nY}; }

    cWorldMapScene m_scene;
};

TEST_F(WorldMapWalk, StepsWalkRoadsAndAreRefusedByWallsAndMountains)
{
    const struct {
        const char* name;
        int fromX, fromY;
        unsigned short dir;
        int condition;  // common variable 7
        int toX, toY, facing;
    } cases[] = {
        {"wall on a plain", 2, 2, DIR_LEFT, 0, 2, 2, 2},
        {"mountain without event", 2, 2, DIR_UP, 0, 2, 2, 1},
        {"road on a mountain", 2, 2, DIR_RIGHT, 0, 3, 2, 3},
        {"event whose pages all fail", 2, 2, DIR_DOWN, 0, 2, 3, 0},
        {"its page holds: a wall", 2, 2, DIR_DOWN, 1, 2, 2, 0},
        {"first page holds: a road", 2, 1, DIR_LEFT, 1, 1, 1, 2},
        {"first page fails: the wall", 2, 1, DIR_LEFT, 0, 2, 1, 2},
        {"held inside the map", 0, 0, DIR_UP, 0, 0, 0, 1},
        {"left wins over down", 3, 3, DIR_LEFT | DIR_DOWN, 0, 2, 3, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g_Party.m_CommonVal.At(COND_VAR) = c.condition;
        g_Party.m_nWorldX = c.fromX;
        g_Party.m_nWorldY = c.fromY;
        m_scene.PlaceParty();
        m_scene.Step(c.dir);
        EXPECT_EQ((cPoint{c.toX, c.toY}), PartyCell());
        EXPECT_EQ(c.facing, m_scene.m_nFacing) << "the facing turns even when the step is refused";
        EXPECT_EQ(288, g_Cursor.m_lpTop->nPixelX);
        EXPECT_EQ(224, g_Cursor.m_lpTop->nPixelY);
        EXPECT_EQ((cPoint{c.fromX, c.fromY}), (cPoint{g_Party.m_nPrevWorldX, g_Party.m_nPrevWorldY}));
    }
}

TEST_F(WorldMapWalk, ActivePagesAndTheViewAroundTheParty)
{
    g_Party.m_CommonVal.At(COND_VAR) = 0;
    EXPECT_EQ(nullptr, FindActiveWorldPage(g_WorldMap.GetEventAt(2, 3))) << "not drawn";
    EXPECT_EQ(WORLD_EVENT_WALL, FindActiveWorldPage(g_WorldMap.GetEventAt(1, 1))->m_eType);
    g_Party.m_CommonVal.At(COND_VAR) = 1;
    EXPECT_EQ(WORLD_EVENT_ROAD, FindActiveWorldPage(g_WorldMap.GetEventAt(1, 1))->m_eType);

    // A page shown only after a stage is cleared.
    cWorldEventPage& stage = StagePage();
    stage.m_nCondStage = 9;
    EXPECT_EQ(nullptr, FindActiveWorldPage(g_WorldMap.GetEventAt(4, 2)));
    g_Party.m_ClearFlag.At(9) = 1;
    EXPECT_EQ(&stage, FindActiveWorldPage(g_WorldMap.GetEventAt(4, 2)));

    // The view keeps the party on view cell (9, 7), past the map's corner.
    m_scene.PlaceParty();
    EXPECT_EQ(-7, m_scene.m_nViewX);
    EXPECT_EQ(-5, m_scene.m_nViewY);
    EXPECT_TRUE(m_scene.Step(0)) << "the first step draws";
    EXPECT_FALSE(m_scene.Step(0)) << "the same view is not drawn again";
    EXPECT_TRUE(m_scene.Step(DIR_RIGHT));
}

TEST_F(WorldMapWalk, StagesOutsideTheClearedListAreNotCleared)
{
    cWorldEventPage& page = StagePage();
    const struct {
        int stageNo;
        bool cleared;
    } cases[] = {{0, true}, {STAGE_NO, false}, {999, false}, {1000, false}, {-1, false}, {INT_MIN, false}};
    for (const auto& c : cases) {
        page.m_nStageNo = c.stageNo;
        EXPECT_EQ(c.cleared, IsWorldPageCleared(page)) << c.stageNo;
        EXPECT_EQ(c.cleared, IsWorldPagePassable(page)) << c.stageNo;
    }
    page.m_bPassable = 1;
    EXPECT_TRUE(IsWorldPagePassable(page));
}

TEST_F(WorldMapWalk, StageEntries)
{
    cWorldEventPage& page = StagePage();
    const struct {
        const char* name;
        int cleared, passable, replayable, decide;
        STAGE_ENTRY_CHOICE choice;
    } cases[] = {
        {"not passable: at once", 0, 0, 0, 0, STAGE_ENTRY_ENTER},
        {"passable: waits for Z", 0, 1, 0, 0, STAGE_ENTRY_NONE},
        {"passable with Z", 0, 1, 0, 1, STAGE_ENTRY_ENTER},
        {"cleared, not again", 1, 0, 0, 1, STAGE_ENTRY_END_FRAME},
        {"cleared, again", 1, 0, 1, 1, STAGE_ENTRY_ENTER},
        {"cleared without Z", 1, 0, 1, 0, STAGE_ENTRY_NONE},
    };
    g_Party.m_nWorldX = 4;
    g_Party.m_nWorldY = 2;
    m_scene.PlaceParty();
    for (const auto& c : cases) {
        g_Party.m_ClearFlag.At(STAGE_NO) = c.cleared;
        page.m_bPassable = c.passable;
        page.m_bReplayable = c.replayable;
        EXPECT_EQ(c.choice, m_scene.CheckStageEntry(c.decide)) << c.name;
    }
    m_scene.m_lpPage = nullptr;
    EXPECT_EQ(STAGE_ENTRY_NONE, m_scene.CheckStageEntry(1)) << "no page";
}

TEST_F(WorldMapWalk, TurningBackFromAStage)
{
    cWorldEventPage& page = StagePage();
    // Stepping onto the uncleared stage opens the question at once; no
    // puts the party back on the cell it came from.
    g_Party.m_nWorldX = 3;
    g_Party.m_nWorldY = 2;
    m_scene.PlaceParty();
    m_scene.Step(DIR_RIGHT);
    ASSERT_EQ(STAGE_ENTRY_ENTER, m_scene.CheckStageEntry(0));
    m_scene.EnterStage();
    EXPECT_EQ(WORLDPHASE_STAGE_ENTRY, m_scene.m_nState);
    EXPECT_EQ(4, g_Party.m_nWorldX);
    m_scene.BackToMap();
    EXPECT_EQ((cPoint{3, 2}), PartyCell());
    EXPECT_EQ(WORLDPHASE_MAP, m_scene.m_nState);

    // A passable stage keeps the party on it.
    page.m_bPassable = 1;
    m_scene.Step(DIR_RIGHT);
    m_scene.EnterStage();
    m_scene.BackToMap();
    EXPECT_EQ((cPoint{4, 2}), PartyCell());

    // Back from the stage itself: on the cell before it unless cleared.
    for (int cleared : {0, 1}) {
        SCOPED_TRACE(cleared);
        page.m_bPassable = 0;
        g_Party.m_ClearFlag.At(STAGE_NO) = cleared;
        g_Party.m_nWorldX = 4;
        g_Party.m_nWorldY = 2;
        g_Party.m_nPrevWorldX = 3;
        g_Party.m_nPrevWorldY = 2;
        g_Party.m_bReturnPending = 1;
        m_scene.PlaceParty();
        EXPECT_EQ(3, g_Party.m_nPrevWorldX) << "the previous cell is kept for the return";
        EXPECT_EQ(!cleared, m_scene.ReturnFromStage());
        EXPECT_EQ(0, g_Party.m_bReturnPending);
        EXPECT_EQ(cleared ? (cPoint{4, 2}) : (cPoint{3, 2}), PartyCell());
        EXPECT_EQ(PartyCell().x - 9, m_scene.m_nViewX);
    }
}

class OptionEdit : public GameProject {
protected:
    KeepGlobal<cOption> m_keepOption{g_Option};
    cOptionScene m_scene;
};

TEST_F(OptionEdit, ValuesWrapAndCancelRestores)
{
    const struct {
        int command, from;
        unsigned short dir;
        int to;
    } steps[] = {
        {OPTIONCMD_SE, 10, DIR_UP, 0},   {OPTIONCMD_SE, 0, DIR_DOWN, 10}, {OPTIONCMD_SE, 4, DIR_UP, 5},
        {OPTIONCMD_BGM, 1, DIR_UP, 0},   {OPTIONCMD_BGM, 0, DIR_DOWN, 1}, {OPTIONCMD_SE, 6, DIR_LEFT, 6},
        {OPTIONCMD_SE, 6, DIR_UP | DIR_DOWN, 6},
    };
    for (const auto& s : steps) {
        int& value = s.command == OPTIONCMD_BGM ? g_Option.m_bBgm : g_Option.m_nSeLevel;
        value = s.from;
        ASSERT_TRUE(m_scene.BeginEdit(s.command));
        m_scene.EditStep(s.dir);
        EXPECT_EQ(s.to, value) << s.command << " from " << s.from;
    }
    EXPECT_FALSE(m_scene.BeginEdit(OPTIONCMD_BACK));

    g_Option.m_nSeLevel = 7;
    m_scene.BeginEdit(OPTIONCMD_SE);
    for (int i = 0; i < 4; ++i) m_scene.EditStep(DIR_DOWN);
    EXPECT_EQ(3, g_Option.m_nSeLevel);
    m_scene.CancelEdit();
    EXPECT_EQ(7, g_Option.m_nSeLevel);
}

TEST_F(OptionEdit, RowsAreTheSwitchedOnCommandsOfTheThree)
{
    const struct {
        std::vector<int> enabled;
        std::vector<int> rows;
    } cases[] = {
        {{1, 1, 1}, {0, 1, 2}},
        {{0, 1, 1}, {1, 2}},
        {{0, 0, 0}, {0}},
        {{1, 0, 1, 1, 1}, {0, 2}},  // commands past the three are not listed
        {{0, 0, 0, 1}, {0}},
    };
    for (const auto& c : cases) {
        VECTOR_CLASS<cCmd>& list = g_System.m_OptionCmd;
        list.clear();
        for (int on : c.enabled) {
            cCmd cmd("x");
            cmd.m_bEnable = on;
            list.push_back(cmd);
        }
        m_scene.FillRows();
        EXPECT_EQ(c.rows, std::vector<int>(m_scene.m_RowCmd, m_scene.m_RowCmd + m_scene.m_nRows))
            << c.enabled.size();
    }
}

class TitleStart : public GameProject {};

TEST_F(TitleStart, TheSaveListOpensOnTheNewestSlot)
{
    const auto at = [](int day, int second) {
        SAVE_TIME time;
        time.wYear = 2024, time.wMonth = 5, time.wDay = (uint16_t)day, time.wHour = 10, time.wSecond = (uint16_t)second;
        return time;
    };
    const struct {
        const char* name;
        std::vector<std::pair<int, SAVE_TIME>> saves;
        int slot, firstLine, cursorY;
    } cases[] = {
        {"no save", {}, 0, 0, 48},
        {"newest at 29", {{3, at(2, 0)}, {29, at(3, 0)}, {40, at(1, 59)}}, 29, 18, 48 + 16 * 11},
        {"newest at 98", {{98, at(9, 0)}, {0, at(8, 0)}}, 98, 79, 48 + 16 * 19},
        {"equal times", {{12, at(4, 30)}, {5, at(4, 30)}, {30, at(4, 29)}}, 5, 0, 48 + 16 * 5},
        {"a second later", {{12, at(4, 31)}, {5, at(4, 30)}}, 12, 0, 48 + 16 * 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g_SaveFileInfo.clear();
        g_SaveFileInfo.Resize(SAVE_SLOT_COUNT);
        for (const auto& save : c.saves) {
            g_SaveFileInfo[(size_t)save.first].m_bExists = 1;
            g_SaveFileInfo[(size_t)save.first].m_Time = save.second;
        }
        const int slot = FindNewestSaveSlot(g_SaveFileInfo);
        EXPECT_EQ(c.slot, slot);
        // The list's own movement holds the first line within the list.
        int first = SaveListFirstLine(slot);
        g_Cursor.Clear();
        g_Cursor.m_lpTop->nY = slot;
        const unsigned short still = 0;
        g_Cursor.MoveList(&still, 1, &first, 48, 16, 8, SAVE_LIST_LINES, SAVE_SLOT_COUNT, 1, nullptr);
        EXPECT_EQ(c.firstLine, first);
        EXPECT_EQ(c.cursorY, g_Cursor.m_lpTop->nPixelY);
    }
}

TEST_F(TitleStart, ANewGameStartsFromTheProjectAndRunsTheStartEvent)
{
    KeepGlobal<cEvent> keepStart(g_StartEvent);
    g_WorldMap.m_StartPos = cPoint{4, 3};
    g_System.m_sWinColor = 200;
    g_System.m_sWinBright = -20;
    g_System.m_sWinAlpha = 180;
    // Left over from a game played before.
    g_Party.m_nRound = 2;
    g_Party.m_ClearFlag.At(3) = 1;
    g_Party.m_ShopList.At(0).Resize(4);
    g_Roster[5] = g_FriendList[1];
    SetMoney(70);

    cEventPage page;
    cEventAct money;
    money.m_eKind = EACT_CREASESALT;
    money.Normalize();
    money.m_Ints.At(0) = 500;
    cEventAct stock;
    stock.m_eKind = EACT_CREASESTOCK;
    stock.Normalize();
    stock.m_Ints.At(0) = 0;
    stock.m_Ints.At(1) = 2;
    stock.m_Ints.At(2) = 3;
    page.m_Acts.clear();
    page.m_Acts.push_back(money);
    page.m_Acts.push_back(stock);
    g_StartEvent.m_Pages.clear();
    g_StartEvent.m_Pages.push_back(page);

    StartNewGame();
    EXPECT_EQ(0, CountMembersInUse(g_Roster));
    EXPECT_EQ(ROSTER_SIZE, g_Roster.Count());
    EXPECT_EQ(0, g_Party.m_nRound);
    EXPECT_EQ(0, g_Party.m_ClearFlag.At(3));
    EXPECT_EQ(1, g_Party.m_ClearFlag.At(0));
    EXPECT_EQ(4, g_Party.m_nWorldX);
    EXPECT_EQ(3, g_Party.m_nWorldY);
    ASSERT_EQ(g_SkillGroupList.Count(), g_Party.m_StockList.Count());
    EXPECT_EQ(g_SkillGroupList[0].m_SkillList.Count(), g_Party.m_StockList[0].Count());
    EXPECT_EQ(0, g_Party.m_ShopList.At(0).Count());
    EXPECT_EQ(g_EnemyList.Count(), g_Party.m_DefeatFlag.Count());
    EXPECT_EQ(200, g_Party.m_nWinHue);
    EXPECT_EQ(-20, g_Party.m_nWinSat);
    EXPECT_EQ(180, g_Party.m_nWinVal);
    // The start event, run at once.
    EXPECT_EQ(500, GetMoney());
    EXPECT_EQ("0", g_Party.m_TextVal.At(TEXTVAL_BEFORE));
    EXPECT_EQ("500", g_Party.m_TextVal.At(TEXTVAL_CHANGE));
    EXPECT_EQ(3, g_Party.GetStockCount(0, 2));
    const cSkill& skill = g_SkillGroupList[0].m_SkillList[2];
    EXPECT_EQ("#P" + std::to_string(g_SkillGroupList[0].m_CategList.At(skill.m_nCateg).m_nSymbol) + skill.m_strName,
              g_Party.m_TextVal.At(TEXTVAL_SKILL));
}

class ReadyRoster : public GameProject {};

TEST_F(ReadyRoster, LeaderPartyCharaAndCellLookUps)
{
    g_Roster[3] = g_FriendList[1];
    g_Roster[9] = g_FriendList[2];
    g_Roster[12] = g_FriendList[2];
    g_Roster[12].m_bLeader = 1;
    g_Roster[20].m_bLeader = 1;  // a free entry's mark does not count

    g_System.m_bLeader = 0;
    EXPECT_EQ(-1, FindLeaderIndex());
    g_System.m_bLeader = 1;
    EXPECT_EQ(12, FindLeaderIndex());
    g_Roster[12].m_bLeader = 0;
    EXPECT_EQ(-1, FindLeaderIndex());

    EXPECT_EQ(&g_Roster[9], FindPartyChara(2));
    g_Roster[9].Placed() = 1;
    EXPECT_EQ(&g_Roster[12], FindPartyChara(2)) << "a member on the map already is passed over";
    EXPECT_EQ(nullptr, FindPartyChara(7));

    CURSOR_MEMORY cell;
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
    g_System.m_bLeader = 0;
    EXPECT_TRUE(IsReadyCommandRefused(READYCMD_LEADER));
    EXPECT_TRUE(IsReadyCommandRefused(READYCMD_SCOUT));
    EXPECT_TRUE(IsReadyCommandRefused(READYCMD_REVIVE));
    g_System.m_bLeader = 1;
    g_Party.m_ScoutList.push_back(g_FriendList[1]);
    g_Party.m_FallenList.push_back(g_FriendList[2]);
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
    EXPECT_EQ("所持金 1200G  難度 3", PartyValuesText());
}

}  // namespace t_game_scenes_menu_scenes_test
