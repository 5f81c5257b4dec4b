/*
 * Tests for the game's helper functions: map cell lookup on the stage, point lists, end-rule
 * targets, icon sheet cells, command menus that skip switched-off commands, cursor grid cells,
 * land information text, screen places, and the wrap, compare and character-count helpers. Tests
 * that change g_Stage or g_System hold a KeepGlobal, so each global is put back after its test.
 * The expected values are worked out by hand from the fixture data.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "common/Cursor.h"
#include "game/GameUtility.h"
#include "game/ScreenPos.h"
#include "game/scenes/shared/ValueOps.h"
#include "model/EndCond.h"
#include "model/Globals.h"
#include "model/Land.h"
#include "model/Stage.h"
#include "model/System.h"
#include "tests/model/Records1Io.h"

namespace t_game_game_utility_test {

// Builds a command list from name and switch pairs; the pair's second value becomes m_bEnable, so
// 0 makes a switched-off command.
VECTOR_CLASS<cCmd> Menu(std::initializer_list<std::pair<const char*, int>> entries)
{
    VECTOR_CLASS<cCmd> list;
    for (const auto& e : entries) {
        cCmd cmd(e.first);
        cmd.m_bEnable = e.second;
        list.push_back(cmd);
    }
    return list;
}

// A 20 x 15 stage whose chip at index i is i % 7, so a chip lookup can be checked against the
// index it should hit.
class StageCells : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_Stage.Init();
        g_Stage.Resize(20, 15);
        // Fills the whole chip array, not only the 20 x 15 cells, so every index GetMapIndex can
        // return has a known chip.
        for (int i = 0; i < g_Stage.m_MapChip.Count(); ++i) g_Stage.m_MapChip[(size_t)i] = i % 7;
    }
    KeepGlobal<cStage> m_keep{g_Stage};
};

// A shift of 5 makes rows 32 cells apart. For example, (-5, 3) clamps x to 0 and gives 3 * 32 =
// 96. (25, -1) clamps x to 19, and its negative row yields 19. (4, 99) clamps y to 14 and gives 4
// + 448.
TEST_F(StageCells, IndexClampsXAndTakesANegativeRowAsTheClampedX)
{
    ASSERT_EQ(5, g_Stage.m_nShift);
    const struct {
        int x, y, index;
    } cases[] = {{-5, 3, 96}, {25, -1, 19}, {-1, -7, 0}, {4, 99, 4 + 14 * 32}, {19, 14, 19 + 14 * 32}, {3, 0, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.index, GetMapIndex(c.x, c.y)) << c.x << "," << c.y;
        const cPoint p{c.x, c.y};
        EXPECT_EQ(c.index, GetMapIndexOfPoint(p));
        EXPECT_EQ(c.index, GetMapIndexOfPointRef(&p));
        EXPECT_EQ(c.index % 7, GetMapChipAt(c.x, c.y));
        EXPECT_EQ(c.index % 7, GetMapChipAtPointRef(&p));
    }
}

TEST(GameUtility, PointsInAListMatchBothCoordinates)
{
    VECTOR_CLASS<cPoint> list;
    list.push_back(cPoint{2, 3});
    list.push_back(cPoint{3, 2});
    EXPECT_EQ(1, IsXYInList(3, 2, list));
    EXPECT_EQ(1, IsPointInList(cPoint{2, 3}, list));
    EXPECT_EQ(0, IsXYInList(2, 2, list));
    EXPECT_EQ(0, IsXYInList(0, 0, VECTOR_CLASS<cPoint>()));
}

TEST(GameUtility, ARuleHasATargetByItsKindOrItsShownGroup)
{
    cEndCond cond;
    EXPECT_EQ(0, HasCondTarget(cond));
    cond.m_nShowGroupPosNum = 2;
    EXPECT_NE(0, HasCondTarget(cond));
    cond.m_nShowGroupPosNum = 0;
    cond.m_eCursorTarget = 4;
    EXPECT_NE(0, HasCondTarget(cond));
}

// Icons are 16-pixel cells, 32 to a row. Icon 511 is column 31 and row 15, so (496, 240). Icon -1
// lands at (-16, 0), because C++ division truncates toward zero, and CellInSheet must then refuse
// it.
TEST(GameUtility, IconCellsAreThirtyTwoToARowAndOutsideCellsAreRefused)
{
    const struct {
        int n, sx, sy;
    } icons[] = {{0, 0, 0}, {33, 16, 16}, {31, 496, 0}, {511, 496, 240}, {-1, -16, 0}};
    for (const auto& c : icons) {
        int sx = 0, sy = 0;
        IconSource(c.n, &sx, &sy);
        EXPECT_EQ(c.sx, sx) << c.n;
        EXPECT_EQ(c.sy, sy) << c.n;
    }
    EXPECT_TRUE(CellInSheet(496, 240, 16, 16, 512, 256));
    EXPECT_FALSE(CellInSheet(496, 256, 16, 16, 512, 256));  // icon 512: below the sheet
    EXPECT_FALSE(CellInSheet(-16, 0, 16, 16, 512, 256));
    EXPECT_FALSE(CellInSheet(0, 0, 16, 16, 0, 0));         // no picture loaded
}

// GetCmdNum maps the nth switched-on row to its command number, and a row past the count or below
// zero yields 0. In the second menu the widest switched-on name is 3 characters, plus one makes 4
// cells of 16, which is 64 pixels; centring on 320 gives a left of 320 - 32 = 288.
TEST(GameUtility, CommandMenusCountOnlySwitchedOnCommands)
{
    const VECTOR_CLASS<cCmd> menu = Menu({{"開始", 1}, {"ロード", 0}, {"オプション", 0}, {"続き", 1}, {"終了", 1}});
    EXPECT_EQ(3, cCmd::GetCmdCount(menu));
    const int numbers[] = {0, 3, 4};
    for (int pos = 0; pos < 3; ++pos) EXPECT_EQ(numbers[pos], cCmd::GetCmdNum(pos, menu)) << pos;
    EXPECT_EQ(0, cCmd::GetCmdNum(3, menu));
    EXPECT_EQ(0, cCmd::GetCmdNum(-1, menu));

    // Names of 2 and 3 characters: 3 + 1 cells of 16, centred on 320.
    const VECTOR_CLASS<cCmd> two = Menu({{"はい", 1}, {"いいえ", 1}, {"とても長い名前", 0}});
    EXPECT_EQ(3, CmdListWidthChars(two));
    EXPECT_EQ(288, GetCmdListLeft(320, two));
    EXPECT_EQ(320, GetCmdListLeft(320, Menu({{"はい", 0}})));

    // Five switched-on commands (one off between them), three rows from top.
    const VECTOR_CLASS<cCmd> five = Menu({{"a", 1}, {"b", 1}, {"x", 0}, {"c", 1}, {"d", 1}, {"e", 1}});
    // A row limit of 0, or one above the switched-on count, shows every switched-on command.
    EXPECT_EQ(3, CmdListRows(five, 3));
    EXPECT_EQ(5, CmdListRows(five, 0));
    EXPECT_EQ(5, CmdListRows(five, 9));
    EXPECT_EQ((std::vector<int>{0, 1, 3}), CmdListRowNumbers(five, 3, 0));
    // With the top at switched-on row 1, the three shown rows are commands 1, 3 and 4; command 2
    // is off, so it is skipped.
    EXPECT_EQ((std::vector<int>{1, 3, 4}), CmdListRowNumbers(five, 3, 1));
    EXPECT_EQ((std::vector<int>{0, 1, 3, 4, 5}), CmdListRowNumbers(five, 0, 0));
}

TEST(GameUtility, CursorRowsAndCommandNumbersAroundASwitchedOffCommand)
{
    // Command 1 is off: rows 0, 1, 2 are commands 0, 2, 3.
    const VECTOR_CLASS<cCmd> menu = Menu({{"はじめ", 1}, {"つづき", 0}, {"設定", 1}, {"おわり", 1}});
    const struct {
        int row, number;
    } rows[] = {{0, 0}, {1, 2}, {2, 3}, {3, 0}};  // row 3 = the count: none there
    for (const auto& r : rows) EXPECT_EQ(r.number, cCmd::GetCmdNum(r.row, menu)) << r.row;
    const struct {
        int number, row;
    } numbers[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 0}, {-1, 0}, {INT_MIN, 0}};
    for (const auto& n : numbers) EXPECT_EQ(n.row, cCmd::GetCursorPos(n.number, menu)) << n.number;

    // The widest switched-on name (3) plus one, in characters of 16 pixels;
    // with everything off one character.
    EXPECT_EQ(64, cCmd::GetMaxWidth(menu, 16));
    EXPECT_EQ(16, cCmd::GetMaxWidth(Menu({{"とても長い", 0}, {"x", 0}}), 16));
    EXPECT_EQ(16, cCmd::GetMaxWidth(VECTOR_CLASS<cCmd>(), 16));
}

// Cells are eight to a row: (3, 2) is 2 * 8 + 3 = 19, and (7, 7) is 63. Only nX and nY take part.
TEST(GameUtility, GridCells)
{
    CURSOR_MEMORY a, b;
    a.nX = 3, a.nY = 2, a.nPixelX = 10;
    b.nX = 3, b.nY = 2, b.nPixelX = 99;
    EXPECT_EQ(19, GridIndex(a));
    EXPECT_EQ(19, GridIndexAt(3, 2));
    EXPECT_EQ(63, GridIndexAt(7, 7));
    EXPECT_TRUE(SameCell(a, b)) << "pixels do not count";
    b.nY = 3;
    EXPECT_FALSE(SameCell(a, b));
    for (int index : {0, 7, 8, 19, 63}) {
        SetGridCell(b, index);
        EXPECT_EQ(index, GridIndex(b)) << index;
        EXPECT_EQ(99, b.nPixelX) << "the next move places the pixels";
    }
}

// The heading line uses terms from g_System, so SetDefaults fixes them. With the heading off, only
// the description is returned; with no entry, the no-entry term comes before the name and the cost
// is left out.
TEST(GameUtility, LandInformationHeadsWithCostOrTheNoEntryTerm)
{
    KeepGlobal<cSystem> keep(g_System);
    g_System.SetDefaults();
    cLand land;
    land.m_strName = "森";
    land.m_strText = "身を隠せる";
    land.m_nMoveCost = 2;
    EXPECT_EQ("森   移動コスト 2\n身を隠せる", LandInfoText(land, 1));
    EXPECT_EQ("身を隠せる", LandInfoText(land, 0));
    land.m_bNoMove = 1;
    EXPECT_EQ("移動不可   森\n身を隠せる", LandInfoText(land, 1));
}

// The window is centred: (640 - 200) / 2 = 220. In a battle the character place is 50 lower, 242
// against 192. Calling it twice gives the same result, and the stored constant keeps 192, so the
// lowering is never written back.
TEST(ScreenPos, PlacesAreReadOnlyAndTheBattleLowersFromTheConstant)
{
    // A window 200 wide at the land information place, on the 640 skin.
    EXPECT_EQ(220, BoxPosition(g_MapLandInfoPos.x, 640, 200));
    EXPECT_EQ(440, BoxPosition(g_MapLandInfoPos.y, 480, 16));
    for (int battle = 0; battle < 2; ++battle) {
        EXPECT_EQ(242, BattlePlace(g_BattleCharaPos[0], 1).y);
        EXPECT_EQ(242, BattlePlace(g_BattleCharaPos[1], 1).y);
    }
    EXPECT_EQ(192, BattlePlace(g_BattleCharaPos[0], 0).y);
    EXPECT_EQ(192, g_BattleCharaPos[0].y);
    EXPECT_EQ(0, g_BattleCharaPos[0].w);
}

TEST(MenuHelpers, NumbersWrapCompareAndCount)
{
    const struct {
        int value, delta, min, max, result;
    } wraps[] = {{9, 2, 0, 10, 0}, {0, -1, 0, 10, 10}, {4, 3, 0, 10, 7}, {INT_MAX, 1, 0, INT_MAX, 0},
                 {INT_MIN, -1, INT_MIN, 5, 5}};
    for (const auto& w : wraps) {
        int v = w.value;
        EXPECT_EQ(w.result, AddWrap(&v, w.delta, w.min, w.max)) << w.value << "+" << w.delta;
        EXPECT_EQ(w.result, v);
    }
    double d = 9.5;
    EXPECT_EQ(0.0, AddWrapDouble(&d, 2, 0, 10));

    const struct {
        int a, b, op, result;
    } compares[] = {{-7, 7, 6, 1}, {5, 0, 6, 1}, {5, 0, 7, 0}, {7, 2, 7, 1}, {3, 3, 0, 1}, {3, 4, 1, 1},
                    {4, 4, 2, 1}, {5, 4, 3, 0}, {5, 4, 4, 1}, {5, 4, 5, 0}, {1, 1, 8, 0}, {1, 1, -1, 0},
                    {INT_MIN, -1, 6, 1}, {INT_MIN, 3, 7, 1}};
    for (const auto& c : compares)
        EXPECT_EQ(c.result, CompareValue(c.a, c.b, c.op)) << c.a << " op" << c.op << " " << c.b;

    const struct {
        const char* text;
        int widest, all;
    } texts[] = {{"", 0, 0},
                 {"abc\n", 3, 3},
                 {"ab\nあいうえ\n#P12.x", 4, 8},
                 // 0x5C is the trail byte of "表", never a line feed; 0x0A cannot be one.
                 {"表示\nx", 2, 3}};
    for (const auto& t : texts) {
        // Multibyte characters count as one each; the widest line and the total are checked
        // separately.
        EXPECT_EQ(t.widest, CountMaxLineChars(t.text)) << t.text;
        EXPECT_EQ(t.all, CountMessageCharsStr(t.text)) << t.text;
    }
}

}  // namespace t_game_game_utility_test
