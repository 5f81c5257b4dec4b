// Where fonts put things, without drawing: cells of texts with icons and
// spaces, the bracket nudge, text sizes, centred boxes, number digits and
// the layouts of the glyph sheets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/gfx/TextLayout.h"

namespace t_game_gfx_text_layout_test {

// A copy of each piece, its text taken by byte count, since a piece points into the source: "#P3."
// is cut from "#P3.a".
struct Placed {
    TEXT_PIECE_KIND kind;
    std::string text;
    int cx, cy, icon;
};

// Collects the pieces of a text laid out in square cells, 16 pixels unless told otherwise.
std::vector<Placed> Layout(const char* text, int cell = 16)
{
    std::vector<Placed> pieces;
    WalkCellText(text, cell, cell, [&](const TEXT_PIECE& p) {
        pieces.push_back({p.kind, std::string(p.text, p.bytes), p.cx, p.cy, p.icon});
    });
    return pieces;
}

// An icon piece takes one cell whatever its length; a newline piece sits at the cell after the
// last glyph, and the next line starts 16 down at x 0.
TEST(CellText, PiecesAndTheirCells)
{
    const struct {
        const char* name;
        const char* text;
        std::vector<Placed> expected;
    } cases[] = {
        {"an icon code ended by a dot", "#P3.a", {{TEXT_ICON, "#P3.", 0, 0, 3}, {TEXT_GLYPH, "a", 16, 0, -1}}},
        {"an icon code followed by a letter", "#p12x", {{TEXT_ICON, "#p12", 0, 0, 12}, {TEXT_GLYPH, "x", 16, 0, -1}}},
        {"the dot ends the code", "#P1.2",
         {{TEXT_ICON, "#P1.", 0, 0, 1}, {TEXT_GLYPH, "2", 16, 0, -1}}},
        {"both spaces take a cell", "　 b",
         {{TEXT_SPACE, "　", 0, 0, -1}, {TEXT_SPACE, " ", 16, 0, -1}, {TEXT_GLYPH, "b", 32, 0, -1}}},
        {"a pair is one cell; a newline starts the next line", "あ\nbc",
         {{TEXT_GLYPH, "あ", 0, 0, -1},
          {TEXT_NEWLINE, "\n", 16, 0, -1},
          {TEXT_GLYPH, "b", 0, 16, -1},
          {TEXT_GLYPH, "c", 16, 16, -1}}},
        {"#P without digits is text", "#Pa",
         {{TEXT_GLYPH, "#", 0, 0, -1}, {TEXT_GLYPH, "P", 16, 0, -1}, {TEXT_GLYPH, "a", 32, 0, -1}}},
        {"a number too long for an int is no icon", "#P99999999999z",
         {{TEXT_ICON, "#P99999999999", 0, 0, -1}, {TEXT_GLYPH, "z", 16, 0, -1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Placed> got = Layout(c.text);
        ASSERT_EQ(c.expected.size(), got.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(c.expected[i].kind, got[i].kind) << i;
            EXPECT_EQ(c.expected[i].text, got[i].text) << i;
            EXPECT_EQ(c.expected[i].cx, got[i].cx) << i;
            EXPECT_EQ(c.expected[i].cy, got[i].cy) << i;
            EXPECT_EQ(c.expected[i].icon, got[i].icon) << i;
        }
    }
}

// Width is the longest line's cell count times 16; an empty text is still one line high, and a
// closing newline adds a line: "abc\n" is 48 by 32.
TEST(CellText, Sizes)
{
    const struct {
        const char* text;
        int width, height;
    } cases[] = {
        {"ab", 32, 16}, {"あa", 32, 16}, {"a\nbcd", 48, 32}, {"#P12x", 32, 16}, {"", 0, 16}, {"abc\n", 48, 32},
    };
    for (const auto& c : cases) {
        int w = -1, h = -1;
        CellTextSize(c.text, 16, 16, &w, &h);
        EXPECT_EQ(c.width, w) << c.text;
        EXPECT_EQ(c.height, h) << c.text;
    }
}

// Only brackets, full or half width, in kNudgedFace with centring off move, by 4 at a 16-pixel
// cell; centring, another face or another glyph gives 0.
TEST(CellText, BracketNudgeAndGlyphCorner)
{
    const struct {
        const char* glyph;
        int center;
        const char* face;
        int nudge;
    } cases[] = {
        {"（", 0, kNudgedFace, 4}, {"｝", 0, kNudgedFace, 4}, {"(", 0, kNudgedFace, 4},  {"{", 0, kNudgedFace, 4},
        {"（", 1, kNudgedFace, 0}, {"（", 0, "ＭＳ ゴシック", 0}, {"あ", 0, kNudgedFace, 0}, {"a", 0, kNudgedFace, 0},
    };
    for (const auto& c : cases) {
        const int bytes = (int)std::string(c.glyph).size();
        EXPECT_EQ(c.nudge, GlyphNudge(c.glyph, bytes, 16, c.center, c.face)) << c.glyph << " " << c.center;
    }

    int x = 0, y = 0;
    // At a 16-pixel cell a one-byte glyph moves 2 right and a two-byte one stays put; with
    // centring on, a 7 by 13 glyph goes to the cell's middle, 100 + 8 - 3 and 50 + 8 - 6.
    GlyphOrigin(100, 50, 1, 16, 16, 0, 0, 0, &x, &y);
    EXPECT_EQ(102, x);
    EXPECT_EQ(50, y);
    GlyphOrigin(100, 50, 2, 16, 16, 0, 0, 0, &x, &y);
    EXPECT_EQ(100, x);
    EXPECT_EQ(50, y);
    GlyphOrigin(100, 50, 1, 16, 16, 1, 7, 13, &x, &y);
    EXPECT_EQ(100 + 8 - 3, x);
    EXPECT_EQ(50 + 8 - 6, y);
    // At a 32-pixel cell a one-byte glyph moves 4 right and 1 down.
    GlyphOrigin(0, 0, 1, 32, 32, 0, 0, 0, &x, &y);
    EXPECT_EQ(4, x);
    EXPECT_EQ(1, y);
    // A cell under 16 pixels has no row to give: the glyph stays in it.
    GlyphOrigin(1, 1, 1, 10, 10, 0, 0, 0, &x, &y);
    EXPECT_EQ(2, x);
    EXPECT_EQ(1, y);
}

TEST(WindowBoxes, CentredPositionAndNumberDigits)
{
    // kCentredBox gives half the room left, the odd half rounded up: (640 - 200) / 2 = 220, and
    // 329 over 2 gives 165; any other value passes through unchanged, negatives included.
    EXPECT_EQ(220, BoxPosition(kCentredBox, 640, 200));
    EXPECT_EQ(165, BoxPosition(kCentredBox, 480, 151));
    EXPECT_EQ(9999, BoxPosition(9999, 640, 200));
    EXPECT_EQ(-5, BoxPosition(-5, 640, 200));

    const struct {
        int value, minDigits, center;
        std::vector<int> digits;
        int pad;
    } cases[] = {
        {7, 3, 0, {7}, 16}, {7, 3, 1, {7}, 8},           {1234, 2, 0, {1, 2, 3, 4}, 0},
        {0, 1, 0, {0}, 0},  {2147483647, 1, 0, {2, 1, 4, 7, 4, 8, 3, 6, 4, 7}, 0},
        {-3, 2, 0, {}, 16},
    };
    // Padding is the missing digits times the 8-pixel digit width, halved when centred: 7 with
    // three digits wanted pads 2 * 8 = 16, or 8 centred.
    for (const auto& c : cases) {
        int digits[10];
        const int count = NumberDigits(c.value, digits);
        EXPECT_EQ(c.digits, std::vector<int>(digits, digits + count)) << c.value;
        EXPECT_EQ(c.pad, NumberPad(count, c.minDigits, 8, c.center)) << c.value;
    }
}

TEST(GlyphSheets, Layouts)
{
    // Every single byte lands in the cell its value names: 0xB1 in column 1
    // of row 11.
    bool found = false;
    const std::string half = HalfSheetText();
    // One-pixel cells make cx and cy the column and row numbers; only bytes below 0x80 and from
    // 0xA0 to 0xDF are checked, as single glyphs.
    WalkCellText(half.c_str(), 1, 1, [&](const TEXT_PIECE& p) {
        const unsigned char c = (unsigned char)p.text[0];
        if (p.kind == TEXT_GLYPH && p.bytes == 1 && (c < 0x80 || (c >= 0xA0 && c < 0xE0))) {
            EXPECT_EQ(c % 16, p.cx) << (int)c;
            EXPECT_EQ(c / 16, p.cy) << (int)c;
        }
        found = found || c == 0xB1;
    });
    EXPECT_TRUE(found);

    const struct {
        int direct3D, cellW, cellH;
        bool ok;
        int columns, rows;
    } grids[] = {
        {1, 16, 16, true, 32, 32}, {1, 40, 50, true, 25, 20}, {0, 16, 16, true, 32, 30},
        {0, 10, 30, true, 32, 16}, {1, 0, 16, false, 0, 0},   {0, 16, 0, false, 0, 0},
    };
    for (const auto& g : grids) {
        int columns = 0, rows = 0;
        EXPECT_EQ(g.ok, FullSheetGrid(g.direct3D, g.cellW, g.cellH, 640, 480, &columns, &rows));
        EXPECT_EQ(g.columns, columns) << g.cellW;
        EXPECT_EQ(g.rows, rows) << g.cellH;
    }

    // The preset: 258 pairs, "ト" twice; drawn in rows of the sheet's width,
    // character i lands in cell i.
    const std::string preset = kFastFontPreset;
    ASSERT_EQ(516u, preset.size());
    int pairs = 0, to = 0;
    for (size_t i = 0; i < preset.size(); i += 2) {
        EXPECT_TRUE(IsDbcsPair(&preset[i])) << i;
        to += preset.compare(i, 2, "ト") == 0;
        ++pairs;
    }
    EXPECT_EQ(258, pairs);
    EXPECT_EQ(2, to);
    // With a width of 20, character i lands at column i % 20 of row i / 20, so newline pieces are
    // skipped and the count reaches all 258 pairs.
    const std::string text = FullSheetText(preset, 20);
    int index = 0;
    WalkCellText(text.c_str(), 1, 1, [&](const TEXT_PIECE& p) {
        if (p.kind == TEXT_NEWLINE) return;
        EXPECT_EQ(preset.substr(2 * index, 2), std::string(p.text, 2));
        EXPECT_EQ(index % 20, p.cx) << index;
        EXPECT_EQ(index / 20, p.cy) << index;
        ++index;
    });
    EXPECT_EQ(258, index);
}

}  // namespace t_game_gfx_text_layout_test
