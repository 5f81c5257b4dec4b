// The world map's rules without a display: walking it, the pages in view
// and its stage entries, and turning back from a stage.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "game/GameGlobals.h"
#include "game/SceneManager.h"
#include "game/scenes/worldmap/WorldMapScene.h"
#include "model/Event.h"
#include "tests/game/game_fixture.h"
#include "tests/model/StoredLayout.h"

namespace t_game_scenes_worldmap_world_map_test {

// Index 0 is the plain chip and index 1 the mountain chip; STAGE_NO is the stage the event at (4,
// 2) holds, and COND_VAR is the common variable the conditional pages test.
enum { CHIP_PLAIN = 0, CHIP_MOUNTAIN = 1, STAGE_NO = 5, COND_VAR = 7 };

// Only the type and the stage number are set; every other field keeps the page's defaults.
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
    // SetUp rebuilds the map described above before every test, so each test starts from the same
    // layout.
    void SetUp() override
    {
        GameProject::SetUp();
        g_SceneManager = cSceneManager();
        // The view last drawn is reset so that the first Step of a test draws, as
        // ActivePagesAndTheViewAroundTheParty expects.
        g_WorldMapDrawnView = WORLD_VIEW_MEMORY();
        cWorldMap& map = g_WorldMap;
        map.Resize(6, 5);
        map.ClearMapChips();
        map.m_WorldChip.clear();
        // The chip table has two entries, and only the mountain refuses moves; ClearMapChips
        // leaves every cell on chip 0, the plain.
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
        // The road page comes first and holds only when the variable is 1; otherwise the wall page
        // after it applies.
        AddEvent(1, 1, {road, Page(WORLD_EVENT_WALL)});
        AddEvent(4, 2, {Page(WORLD_EVENT_STAGE, STAGE_NO)});
        g_Party.m_nWorldX = 2;
        g_Party.m_nWorldY = 2;
        g_Party.m_nWorldDir = 0;
        g_Party.m_bReturnPending = 0;
        g_Cursor.Clear();
    }

    // Rows are stored 1 << m_nShift cells apart; for example, with a shift of 6, cell (19, 1) is
    // 19 + 64 = 83, as in AMapStoredInWiderRowsIsWalkedThroughItsShift.
    static int Cell(int x, int y) { return x + (y << g_WorldMap.m_nShift); }
    // With these settings, the cases below hold the page when variable 7 is 1 and fail it when the
    // variable is 0.
    static void SetCondition(cWorldEventPage* page)
    {
        page->m_nGVal = COND_VAR;
        page->m_nGValValue = 1;
        page->m_eGValCmp = 0;
    }
    // The event's pages are cleared first, so it holds exactly the pages given.
    static void AddEvent(int x, int y, std::vector<cWorldEventPage> pages)
    {
        cWorldEvent event;
        event.m_nX = x;
        event.m_nY = y;
        event.m_Pages.clear();
        for (const cWorldEventPage& page : pages) event.m_Pages.push_back(page);
        g_WorldMap.m_Event.push_back(event);
    }
    // Returns a reference into g_WorldMap, so the tests change the stage page in place.
    static cWorldEventPage& StagePage() { return g_WorldMap.GetEventAt(4, 2)->m_Pages.At(0); }
    // The party's cell is read from the cursor's top entry, where PlaceParty and Step put it.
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
        // For facing, down is 0, up is 1, left is 2 and right is 3, as the cases show.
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
        // PlaceParty moves the cursor to the party's new starting cell before each step.
        m_scene.PlaceParty();
        m_scene.Step(c.dir);
        EXPECT_EQ((cPoint{c.toX, c.toY}), PartyCell());
        EXPECT_EQ(c.facing, m_scene.m_nFacing) << "the facing turns even when the step is refused";
        // The party is always drawn at pixel (288, 224), which is view cell (9, 7) at 32 pixels a
        // cell.
        EXPECT_EQ(288, g_Cursor.m_lpTop->nPixelX);
        EXPECT_EQ(224, g_Cursor.m_lpTop->nPixelY);
        // The previous cell is the cell the step started from, even when the step is refused.
        EXPECT_EQ((cPoint{c.fromX, c.fromY}), (cPoint{g_Party.m_nPrevWorldX, g_Party.m_nPrevWorldY}));
    }
}

// A world map as a file may store it: 20 cells wide in rows of 64, with
// spare cells. The mountain the file holds at (19, 1) refuses the steps onto
// it from every side, and no other cell does.
TEST_F(WorldMapWalk, AMapStoredInWiderRowsIsWalkedThroughItsShift)
{
    cWorldMap stored;
    stored.m_WorldChip = g_WorldMap.m_WorldChip;
    // Save and then Load go through the file, so the shift of 6 is what Load reads back from it.
    RelayAsStored(&stored, 6, 5, CHIP_MOUNTAIN);  // 20 x 15 in rows of 64
    stored.m_MapChip.At(19 + (1 << 6)) = CHIP_MOUNTAIN;
    ASSERT_EQ(1, stored.Save("stored_world.dat"));
    ASSERT_EQ(1, g_WorldMap.Load("stored_world.dat"));
    ASSERT_EQ(6, g_WorldMap.m_nShift);
    const struct {
        int fromX, fromY;
        unsigned short dir;
        int toX, toY;
    } cases[] = {
        {18, 1, DIR_RIGHT, 18, 1}, {19, 0, DIR_DOWN, 19, 0}, {19, 2, DIR_UP, 19, 2},
        {18, 2, DIR_RIGHT, 19, 2}, {0, 1, DIR_UP, 0, 0},     {19, 13, DIR_DOWN, 19, 14},
    };
    for (const auto& c : cases) {
        g_Party.m_nWorldX = c.fromX;
        g_Party.m_nWorldY = c.fromY;
        m_scene.PlaceParty();
        m_scene.Step(c.dir);
        EXPECT_EQ((cPoint{c.toX, c.toY}), PartyCell()) << c.fromX << "," << c.fromY;
    }
}

TEST_F(WorldMapWalk, ActivePagesAndTheViewAroundTheParty)
{
    g_Party.m_CommonVal.At(COND_VAR) = 0;
    // The event at (2, 3) has no page whose condition holds, so no page is active and nothing is
    // drawn there.
    EXPECT_EQ(nullptr, FindActiveWorldPage(g_WorldMap.GetEventAt(2, 3))) << "not drawn";
    EXPECT_EQ(WORLD_EVENT_WALL, FindActiveWorldPage(g_WorldMap.GetEventAt(1, 1))->m_eType);
    g_Party.m_CommonVal.At(COND_VAR) = 1;
    EXPECT_EQ(WORLD_EVENT_ROAD, FindActiveWorldPage(g_WorldMap.GetEventAt(1, 1))->m_eType);

    // A page shown only after a stage is cleared.
    cWorldEventPage& stage = StagePage();
    // This page is active only once stage 9 is cleared.
    stage.m_nCondStage = 9;
    EXPECT_EQ(nullptr, FindActiveWorldPage(g_WorldMap.GetEventAt(4, 2)));
    g_Party.m_ClearFlag.At(9) = 1;
    EXPECT_EQ(&stage, FindActiveWorldPage(g_WorldMap.GetEventAt(4, 2)));

    // The view keeps the party on view cell (9, 7), past the map's corner.
    m_scene.PlaceParty();
    // The party at (2, 2) sits on view cell (9, 7), so the view starts at 2 - 9 = -7 and 2 - 7 =
    // -5.
    EXPECT_EQ(-7, m_scene.m_nViewX);
    EXPECT_EQ(-5, m_scene.m_nViewY);
    // Direction 0 does not move the party; whether Step returns true depends only on whether the
    // view differs from the one last drawn.
    EXPECT_TRUE(m_scene.Step(0)) << "the first step draws";
    EXPECT_FALSE(m_scene.Step(0)) << "the same view is not drawn again";
    // Moving right onto the road at (3, 2) shifts the view, so this step draws again.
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
        // Stage 0 counts as cleared, while numbers far outside the list, including negative ones,
        // read as not cleared; with m_bPassable at 0, a page is passable only when its stage is
        // cleared.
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
    // PlaceParty on the stage cell gives the scene the page that CheckStageEntry reads; m_lpPage
    // is cleared at the end of the test to show that no page gives STAGE_ENTRY_NONE.
    m_scene.PlaceParty();
    for (const auto& c : cases) {
        // Each case sets all three flags, so no case depends on the one before it.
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
    // BackToMap returns the party to (3, 2), the cell the step came from.
    EXPECT_EQ((cPoint{3, 2}), PartyCell());
    EXPECT_EQ(WORLDPHASE_MAP, m_scene.m_nState);

    // A passable stage keeps the party on it.
    page.m_bPassable = 1;
    // The party stands on (3, 2) again, so this step repeats the move onto the stage.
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
        // With a return pending, PlaceParty keeps the previous cell, and ReturnFromStage moves the
        // party back to it only when the stage is not cleared.
        m_scene.PlaceParty();
        EXPECT_EQ(3, g_Party.m_nPrevWorldX) << "the previous cell is kept for the return";
        EXPECT_EQ(!cleared, m_scene.ReturnFromStage());
        EXPECT_EQ(0, g_Party.m_bReturnPending);
        EXPECT_EQ(cleared ? (cPoint{4, 2}) : (cPoint{3, 2}), PartyCell());
        // After the return, the view again keeps the party on view column 9.
        EXPECT_EQ(PartyCell().x - 9, m_scene.m_nViewX);
    }
}

}  // namespace t_game_scenes_worldmap_world_map_test
