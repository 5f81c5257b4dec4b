// The rules of the media, help and compatibility pages: the name taken from
// a file, the background's enables and swatch, symbol cells and influence
// rows.
#include <gtest/gtest.h>

#include <cstring>

#include "editor/database/DbMediaRules.h"

TEST(MediaRules, NameComesFromTheFileNameWithoutFoldersAndExtension)
{
    struct {
        const char* path;
        int changed;
        const char* name;
    } cases[] = {
        {".\\image\\picture\\sky.png", 1, "sky"},
        {"wave\\決定.wav", 1, "決定"},
        {"bgm\\a.b\\song.mid", 1, "song"},
        {"song.ogg", 1, "song"},
        // The trail byte of 表 and ソ is a backslash, but no separator.
        {"image\\表.png", 1, "表"},
        {"ソ\\ソ.wav", 1, "ソ"},
        {"wave\\表示ソフト.wav", 1, "表示ソフト"},
        // Without a "." the name stays as it was.
        {"wave\\noextension", 0, "old"},
        {"", 0, "old"},
        // Cut to 12 characters, a double-byte one counting as one.
        {"bgm\\abcdefghijklmnop.mid", 1, "abcdefghijkl"},
        {"bgm\\あいうえおかきくけこさしすせ.mid", 1, "あいうえおかきくけこさし"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::string name = "old";
        EXPECT_EQ(NameFromFile(c.path, &name), c.changed);
        EXPECT_EQ(name, c.name);
    }
}

TEST(MediaRules, BackgroundEnablesFollowTheDisplayType)
{
    struct {
        int type;
        int known;
        cBackEnables enables;
    } cases[] = {
        {0, 1, {1, 0, 0}},
        {1, 1, {0, 1, 0}},
        {2, 1, {0, 0, 1}},
        // No selection (or a value past the table) changes nothing.
        {-1, 0, {7, 7, 7}},
        {3, 0, {7, 7, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        cBackEnables enables = {7, 7, 7};
        EXPECT_EQ(BackTypeEnables(c.type, &enables), c.known);
        EXPECT_EQ(enables.chipSize, c.enables.chipSize);
        EXPECT_EQ(enables.picture, c.enables.picture);
        EXPECT_EQ(enables.colour, c.enables.colour);
    }
}

TEST(MediaRules, SwatchIsRedInTheLowByte)
{
    EXPECT_EQ(SwatchColour(255, 0, 0), 0x0000FFu);
    EXPECT_EQ(SwatchColour(0, 255, 0), 0x00FF00u);
    EXPECT_EQ(SwatchColour(0x12, 0x34, 0x56), 0x563412u);
}

TEST(MediaRules, SymbolCellsAreNumberedRowByRow)
{
    struct {
        int symbol, width;
        int found, x, y;
    } cases[] = {
        {0, 256, 1, 0, 0},
        {17, 256, 1, 16, 16},  // column 1 of row 1
        {15, 256, 1, 240, 0},
        {3, 32, 1, 16, 16},
        {5, 16, 1, 0, 80},
        // No whole symbol in a row, or no symbol chosen: nothing to draw.
        {0, 15, 0, -1, -1},
        {0, 0, 0, -1, -1},
        {-1, 256, 0, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.symbol << " at width " << c.width);
        int x = -1, y = -1;
        EXPECT_EQ(SymbolCell(c.symbol, c.width, &x, &y), c.found);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
}

TEST(MediaRules, InfluenceRowsNameTheTypeKindAndOperation)
{
    VECTOR_CLASS<cCompatiType> types;
    types.Resize(3);
    types[1].m_sName = "剣";
    types[2].m_sName = "鎧";
    struct {
        int target, kind, op, value;
        const char* text;
    } cases[] = {
        {2, 2, 3, 150, "鎧 に対して ダメージ × 150"},
        {1, 0, 0, 0, "剣 に対して 命中率 ＝ 0"},
        {1, 1, 6, -5, "剣 に対して 必殺率 X ％ -5"},
        {1, 0, 5, 3, "剣 に対して 命中率 ÷ X の余り 3"},
        // Outside the list or the tables: that part is empty.
        {3, 2, 1, 1, " に対して ダメージ ＋ 1"},
        {-1, 3, 7, 1, " に対して   1"},
        {2, -1, -1, 9, "鎧 に対して   9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        cInfl infl;
        infl.m_nTarget = c.target;
        // As a file may hold them: any number in the enum fields.
        std::memcpy(&infl.m_eParam, &c.kind, sizeof(int));
        std::memcpy(&infl.m_eOp, &c.op, sizeof(int));
        infl.m_nOperand = c.value;
        std::string text;
        InflItemText(text, infl, types);
        EXPECT_EQ(text, c.text);
    }
}
