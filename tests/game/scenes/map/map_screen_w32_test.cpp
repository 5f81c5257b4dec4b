// The fixture's stage on the game display: the map's layers as the frame
// shows them, the keys that hide units and show HP bars, a camera partly
// outside the map, and the marks' blinking at 30 frames a second. Each test
// writes its frames as "map_*.bmp" into the test's folder.
#include <gtest/gtest.h>

#include "game/GameGlobals.h"
#include "game/ImageTable.h"
#include "game/gfx/DDLayer.h"
#include "game/ScreenPos.h"
#include "game/scenes/map/MapPhases.h"
#include "model/EndCond.h"
#include "model/Stage.h"
#include "tests/game/MapStageFixture.h"
#include "tests/model/StoredLayout.h"

namespace t_game_scenes_map_map_screen_w32_test {

using mapscreen::BackBufferPixels;
using mapscreen::WriteFrame;
using Frame = std::vector<uint32_t>;

const uint32_t GREY = 0x505050;

class MapScreen : public mapscreen::MapStage {
protected:
    static void SetUpTestSuite() { OpenOnStage("map_screen"); }
    void SetUp() override
    {
        ASSERT_TRUE(s_bOpen) << "the game did not start";
        ASSERT_NE(nullptr, s_lpMap) << "the stage did not open";
        g_Input.At(0).m_wButton = 0;
    }

    // One map frame as a phase draws it, with the buttons held, written out.
    static Frame Draw(const char* picture, unsigned short buttons = 0)
    {
        g_Input.At(0).m_wButton = buttons;
        s_lpMap->DrawMapFrame();
        g_Input.At(0).m_wButton = 0;
        Frame pixels = BackBufferPixels();
        if (picture) WriteFrame(picture, pixels);
        PresentFrame();
        return pixels;
    }
    // The 32 x 32 pixels of a cell of the screen.
    static Frame Cell(const Frame& frame, int vx, int vy)
    {
        Frame block;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) block.push_back(frame.at((size_t)(vy * 32 + y) * 640 + vx * 32 + x));
        return block;
    }
    static void LookAt(int x, int y) { s_lpMap->SetMapCursor(g_Cursor.m_lpTop, x, y); }

};


TEST_F(MapScreen, TheStageOpensWithItsEnemiesAndBackground)
{
    EXPECT_EQ(MAPPHASE_PRESTAGE, s_lpMap->m_nState);
    EXPECT_TRUE(HasPicture(g_Surfaces[IMG_BACK_STAGEMAP])) << "the stage's background picture";
    for (int image : g_MapImageList) EXPECT_TRUE(HasPicture(g_Surfaces[image])) << image;
    ASSERT_EQ(3, s_lpMap->m_EnemyUnits.Count());
    std::vector<cChara*> enemies(s_lpMap->m_EnemyUnits.begin(), s_lpMap->m_EnemyUnits.end());
    EXPECT_EQ(enemies[0], s_lpMap->GetUnitAt(10, 7));
    EXPECT_EQ(enemies[1], s_lpMap->GetUnitAt(11, 9));
    EXPECT_EQ(0, enemies[2]->Placed()) << "group 3 is not shown yet";
    EXPECT_EQ(2, s_lpMap->m_FriendUnits.Count());
}

TEST_F(MapScreen, TheLayers)
{
    // Camera at the map's corner: screen cells are map cells. Land 1 lies
    // where (x + y) is a multiple of 7.
    s_lpMap->m_nCameraX = 0;
    s_lpMap->m_nCameraY = 0;
    g_Party.m_bShowHpBar = 0;
    const Frame frame = Draw("map_layers.bmp");
    const Frame plain = Cell(frame, 2, 2);
    const Frame forest = Cell(frame, 3, 4);
    EXPECT_NE(plain, forest) << "each land its own chip";
    EXPECT_EQ(plain, Cell(frame, 3, 2));
    EXPECT_NE(plain, Cell(frame, 7, 6)) << "an event whose second page holds";
    EXPECT_NE(forest, Cell(frame, 8, 6)) << "an event shown on the first try";
    EXPECT_EQ(plain, Cell(frame, 9, 6)) << "an event whose pages all fail";
    EXPECT_NE(plain, Cell(frame, 10, 7)) << "an enemy";
    EXPECT_NE(plain, Cell(frame, 3, 8)) << "a party member";
    EXPECT_EQ(plain, Cell(frame, 12, 8)) << "an enemy of a group not shown";

    // V held hides every unit, and only the units.
    const Frame hidden = Draw("map_v_held.bmp", BTN_V);
    EXPECT_EQ(plain, Cell(hidden, 10, 7));
    EXPECT_EQ(plain, Cell(hidden, 3, 8));
    EXPECT_EQ(Cell(frame, 7, 6), Cell(hidden, 7, 6));
    EXPECT_NE(plain, Cell(Draw(nullptr), 10, 7)) << "back once V is let go";

    // D shows the HP bars and hides them again.
    const Frame bars = Draw("map_hp_bars.bmp", BTN_D);
    EXPECT_EQ(1, g_Party.m_bShowHpBar);
    EXPECT_NE(Cell(frame, 10, 7), Cell(bars, 10, 7));
    EXPECT_EQ(Cell(frame, 12, 7), Cell(bars, 12, 7)) << "no unit, no bar";
    Draw(nullptr, BTN_D);
    EXPECT_EQ(0, g_Party.m_bShowHpBar);
}

TEST_F(MapScreen, ACameraPartlyOutsideTheMapKeepsTheBackground)
{
    LookAt(0, 0);
    EXPECT_EQ(-9, s_lpMap->m_nCameraX);
    EXPECT_EQ(-7, s_lpMap->m_nCameraY);
    const Frame frame = Draw("map_camera_outside.bmp");
    // The grass background, not the grey under it, where the map has no cells.
    EXPECT_EQ(0x3C8232u, frame[16 * 640 + 16]);
    EXPECT_EQ(0x3C8232u, frame[16 * 640 + 8 * 32 + 16]);
    s_lpMap->m_nCameraX = 0;
    s_lpMap->m_nCameraY = 0;
    const Frame corner = Draw(nullptr);
    EXPECT_EQ(Cell(corner, 0, 0), Cell(frame, 9, 7)) << "map cell (0, 0) at the cursor";
}

TEST_F(MapScreen, MarksChangeEveryThirdOfASecondAtThirtyFrames)
{
    const double ratio = g_SceneManager.m_dFrameRatio;
    g_SceneManager.m_dFrameRatio = 0.5;
    s_lpMap->m_nCameraX = 0;
    s_lpMap->m_nCameraY = 0;
    VECTOR_CLASS<int> moves((int)g_Stage.m_MapChip.size());
    moves.At(GetMapIndex(5, 3)) = 2;
    std::vector<uint32_t> shown;
    for (int frame = 0; frame < 45; ++frame) {
        s_lpMap->DrawMapFrame();
        s_lpMap->DrawRangeOverlay(&moves, nullptr);
        const Frame pixels = BackBufferPixels();
        if (frame == 0) WriteFrame("map_move_mark.bmp", pixels);
        shown.push_back(pixels[(3 * 32 + 16) * 640 + 5 * 32 + 16]);
        PresentFrame();
    }
    g_SceneManager.m_dFrameRatio = ratio;
    std::vector<int> runs(1, 1);
    for (size_t i = 1; i < shown.size(); ++i) {
        if (shown[i] == shown[i - 1])
            ++runs.back();
        else
            runs.push_back(1);
    }
    ASSERT_GE(runs.size(), 4u);
    // Ten frames a third of a second, give or take the counter's first frame.
    for (size_t i = 1; i + 1 < runs.size(); ++i) EXPECT_NEAR(10, runs[i], 1) << "run " << i;
}

TEST_F(MapScreen, TheRangesOfAPartyMemberAndAnEnemysWayToIt)
{
    // The first member on (3, 8), 4 movement points; the forest (cost 2)
    // lies where (x + y) is a multiple of 7.
    cChara* member = s_lpMap->GetUnitAt(3, 8);
    ASSERT_NE(nullptr, member);
    s_lpMap->CalcMoveRange(member, 3, 8);
    s_lpMap->CalcAttackRange(member, 3, 8);
    const VECTOR_CLASS<int>& moves = s_lpMap->m_MoveGrid;
    const VECTOR_CLASS<int>& attacks = s_lpMap->m_AttackGrid;
    EXPECT_EQ(5, moves.At(GetMapIndex(3, 8)));
    EXPECT_EQ(4, moves.At(GetMapIndex(4, 8))) << "the other member's cell is passed";
    EXPECT_EQ(2, moves.At(GetMapIndex(3, 5)));
    EXPECT_EQ(0, moves.At(GetMapIndex(3, 4))) << "forest one point too dear";
    EXPECT_EQ(1, attacks.At(GetMapIndex(3, 4)));
    EXPECT_EQ(0, attacks.At(GetMapIndex(3, 2)));

    s_lpMap->m_nCameraX = 0;
    s_lpMap->m_nCameraY = 0;
    const Frame plain = Draw(nullptr);
    s_lpMap->DrawMapFrame();
    s_lpMap->DrawRangeOverlay(&moves, &attacks);
    const Frame marked = BackBufferPixels();
    WriteFrame("map_ranges.bmp", marked);
    PresentFrame();
    EXPECT_NE(Cell(plain, 3, 5), Cell(marked, 3, 5)) << "a cell to move to";
    EXPECT_NE(Cell(plain, 3, 4), Cell(marked, 3, 4)) << "a cell only to attack";
    EXPECT_NE(Cell(marked, 3, 5), Cell(marked, 3, 4)) << "each kind its own mark";
    EXPECT_EQ(Cell(plain, 3, 2), Cell(marked, 3, 2)) << "out of range";

    // The enemy on (10, 7) toward the member: it can get there, and this
    // turn it goes as near as its range lets it.
    cChara* enemy = s_lpMap->GetUnitAt(10, 7);
    ASSERT_NE(nullptr, enemy);
    EXPECT_TRUE(s_lpMap->CanReach(enemy, 10, 7, 3, 8));
    EXPECT_EQ(9, s_lpMap->m_GoalDistGrid.At(GetMapIndex(10, 7))) << "seven plain cells and one forest";
    // Its 4 points do not carry it across the forest band between them; of
    // the cells before the band, (7, 8) is the nearest to the member.
    s_lpMap->CalcMoveRange(enemy, 10, 7);
    enemy->DestX() = 10;
    enemy->DestY() = 7;
    s_lpMap->ChooseDestination(enemy, 10, 7, 3, 8);
    EXPECT_EQ(7, enemy->DestX());
    EXPECT_EQ(8, enemy->DestY());
    int outX = 0, outY = 0;
    EXPECT_EQ(10, s_lpMap->GetPathCost(enemy, 3, 8, 10, 7, &outX, &outY)) << "the cost of the way + 1";
}

// D switches the HP bars and S the affinity marks where the map's key
// toggles are on. The pre-stage menu and its placement choice draw the map
// with them off: D does nothing there, and S switches the marks once,
// through the party grid drawn over the map.
TEST_F(MapScreen, TheKeyTogglesAreOffInThePreStageScreens)
{
    g_System.m_bShowCompatiMark = 1;
    const struct {
        const char* screen;
        void (*draw)();
        int hpBars, marks;  // switched on by D, by S
    } screens[] = {
        {"map frame", [] { s_lpMap->DrawMapFrame(); }, 1, 1},
        {"marked map frame", [] { s_lpMap->DrawMapFrameMarked(0, nullptr); }, 1, 1},
        {"pre-stage menu", [] { s_lpMap->DrawPreStageScreen(0); }, 0, 1},
        {"pre-stage choice", [] { s_lpMap->DrawPreStageScreen(1); }, 0, 1},
    };
    for (const auto& screen : screens)
        for (const char* key : {"D", "S"}) {
            SCOPED_TRACE(std::string(screen.screen) + ", " + key);
            const bool d = key[0] == 'D';
            int* shown = d ? &g_Party.m_bShowHpBar : &g_Party.m_bShowMarks;
            *shown = 0;
            g_Input.At(0).m_wButton = d ? BTN_D : BTN_S;
            screen.draw();
            g_Input.At(0).m_wButton = 0;
            PresentFrame();
            EXPECT_EQ(d ? screen.hpBars : screen.marks, *shown);
        }
    g_Party.m_bShowHpBar = 0;
    g_Party.m_bShowMarks = 1;
}

// The rules window of a stage with one victory and one defeat condition:
// each text is drawn on the row the window's cursor stops on for it.
TEST_F(MapScreen, EachRuleIsDrawnOnItsCursorRow)
{
    const VECTOR_CLASS<cEndCond> wins = g_Stage.m_WinCond, losses = g_Stage.m_LoseCond, others = g_Stage.m_OtherCond;
    g_Stage.m_WinCond.assign(1, cEndCond());
    g_Stage.m_LoseCond.assign(1, cEndCond());
    g_Stage.m_OtherCond.clear();
    const char* texts[2] = {"敵を全て倒せ", "味方が全滅する"};
    auto drawn = [&] {
        g_Stage.m_WinCond[0].m_sText = texts[0];
        g_Stage.m_LoseCond[0].m_sText = texts[1];
        // On black: the map under the window blinks from frame to frame.
        DDFillSurface(&g_BackBufferSD, 0xFF000000);
        s_lpMap->DrawRulesWindow();
        return BackBufferPixels();
    };
    const Frame both = drawn();
    WriteFrame("map_rules_rows.bmp", both);

    // The cursor's rows: the first condition's, then the next one down.
    const int state = s_lpMap->m_nState, subState = s_lpMap->m_nSubState;
    g_Cursor.Push(0);
    s_lpMap->m_nState = MAPPHASE_RULES;
    s_lpMap->m_nSubState = 0;
    s_lpMap->RulesPhase();
    int rows[2] = {g_Cursor.m_lpTop->nY, 0};
    g_Input.At(0).m_wDir = DIR_DOWN;
    s_lpMap->RulesPhase();
    g_Input.At(0).m_wDir = 0;
    rows[1] = g_Cursor.m_lpTop->nY;
    g_Cursor.Pop(1);
    s_lpMap->m_nState = state;
    s_lpMap->m_nSubState = subState;

    for (int t = 0; t < 2; ++t) {
        SCOPED_TRACE(texts[t]);
        const int rowTop = g_MapRulesPos.y + 32 + 16 * rows[t];
        // The lines that change when only this text is left out.
        const char* kept = texts[t];
        texts[t] = "";
        const Frame without = drawn();
        texts[t] = kept;
        // Their middle: a glyph drawn again elsewhere may differ in a pixel
        // or two, the text itself in hundreds.
        long long changed = 0, ySum = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                if (both[(size_t)y * 640 + x] != without[(size_t)y * 640 + x]) {
                    ++changed;
                    ySum += y;
                }
        ASSERT_GT(changed, 100) << "the text is drawn";
        const long long middle = ySum / changed;
        EXPECT_GE(middle, rowTop);
        EXPECT_LT(middle, rowTop + 16);
    }
    g_Stage.m_WinCond = wins;
    g_Stage.m_LoseCond = losses;
    g_Stage.m_OtherCond = others;
    PresentFrame();
}

// The fixture's stage stored in rows of 64 with spare cells after them,
// where its own rule lays it in rows of 32: the game enters it as stored.
class WideRowsMapScreen : public MapScreen {
protected:
    static void SetUpTestSuite()
    {
        s_lpMap = nullptr;
        EnterFolder("map_screen_wide_rows");
        if (!StartGame()) return;
        const std::string path = g_WorldMap.m_Event.At(0).m_Pages.At(0).m_sStageFile.c_str();
        cStage stage;
        if (!stage.Load(path.c_str())) return;
        RelayAsStored(&stage, 6, 3, 1);
        if (stage.Save(path.c_str())) EnterStageWithParty();
    }
};

TEST_F(WideRowsMapScreen, EveryLandIsDrawnWhereTheFileHasIt)
{
    ASSERT_EQ(6, g_Stage.m_nShift);
    ASSERT_EQ(64 * 18 + 3, g_Stage.m_MapChip.Count());
    // Land 1 lies where (x + y) is a multiple of 7; V held hides the units,
    // and the events shown stand on (7, 6) and (8, 6).
    s_lpMap->m_nCameraX = 0;
    s_lpMap->m_nCameraY = 0;
    g_Party.m_bShowHpBar = 0;
    const Frame frame = Draw("map_wide_rows.bmp", BTN_V);
    const Frame plain = Cell(frame, 2, 2);
    const Frame forest = Cell(frame, 3, 4);
    EXPECT_NE(plain, forest);
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 20; ++x) {
            if (y == 6 && (x == 7 || x == 8)) continue;
            EXPECT_EQ((x + y) % 7 == 0 ? forest : plain, Cell(frame, x, y)) << x << "," << y;
        }
}

}  // namespace t_game_scenes_map_map_screen_w32_test
