// The picker's cell formulas, the recolouring of a band and the chip
// palette's arithmetic.
#include <gtest/gtest.h>

#include <vector>

#include "editor/ChipLayout.h"
#include "editor/GraphicCells.h"

namespace t_editor_graphic_cells_test {

TEST(GraphicCells, PickerIndexUnderTheMouse)
{
    struct Case {
        int kind, x, y, index;
    } cases[] = {
        {GRAPHIC_MAPCHIP, 260, 40, 136}, {GRAPHIC_MAPCHIP, 40, 40, 9},   {GRAPHIC_EVENT, 40, 40, 17},
        {GRAPHIC_CHARA, 4 * 48 + 5, 7 * 48 + 5, 47}, {GRAPHIC_EFFECT, 130, 70, 17}, {7, 10, 10, 33},
    };
    for (const Case& c : cases) EXPECT_EQ(c.index, SelectGraphicIndex(c.kind, c.x, c.y, 33)) << c.kind << " " << c.x;
    // The frame goes round the cell the index names.
    int x, y, w, h;
    ASSERT_TRUE(SelectGraphicFrame(GRAPHIC_CHARA, 47, 0, 0, &x, &y, &w, &h));
    EXPECT_EQ(192, x);
    EXPECT_EQ(336, y);
    EXPECT_EQ(48, w);
    ASSERT_TRUE(SelectGraphicFrame(GRAPHIC_MAPCHIP, 136, 260, 40, &x, &y, &w, &h));
    EXPECT_EQ(256, x);
    EXPECT_EQ(32, y);
    EXPECT_FALSE(SelectGraphicFrame(4, 0, 0, 0, &x, &y, &w, &h));
    int cw, ch;
    SelectGraphicSize(GRAPHIC_EVENT, &cw, &ch);
    EXPECT_EQ(1024, cw);
    EXPECT_EQ(512, ch);
    SelectGraphicSize(-1, &cw, &ch);
    EXPECT_EQ(0, cw);
}

TEST(GraphicCells, DrawnGraphicNumbers)
{
    struct Case {
        int n, count;
        bool drawn;
    } cases[] = {{0, CHARA_GRAPHIC_COUNT, false},  {1, CHARA_GRAPHIC_COUNT, true},  {159, CHARA_GRAPHIC_COUNT, true},
                 {160, CHARA_GRAPHIC_COUNT, false}, {-3, EVENT_GRAPHIC_COUNT, false}, {511, EVENT_GRAPHIC_COUNT, true},
                 {128, EFFECT_GRAPHIC_COUNT, false}};
    for (const Case& c : cases) EXPECT_EQ(c.drawn, IsDrawnGraphic(c.n, c.count)) << c.n;
}

TEST(GraphicCells, HsvShiftWrapsHueAndKeepsTheScale)
{
    struct Case {
        short h, s, v;
        int dh, ds, dv;
        short eh, es, ev;
    } cases[] = {
        {100, 50, 50, 300, 0, 0, 40, 50, 50},
        {10, 200, 50, -30, 100, 0, 340, 255, 50},
        {0, 50, 20, 0, -100, -100, 0, 0, 0},
        {359, 0, 255, 1, 0, 10, 0, 0, 255},
    };
    for (const Case& c : cases) {
        short h = c.h, s = c.s, v = c.v;
        ShiftHsv(&h, &s, &v, c.dh, c.ds, c.dv);
        EXPECT_EQ(c.eh, h) << c.h << "+" << c.dh;
        EXPECT_EQ(c.es, s) << c.s << "+" << c.ds;
        EXPECT_EQ(c.ev, v) << c.v << "+" << c.dv;
    }
}

// A 24-bit picture of w x h pixels, every pixel one colour.
struct Pixels {
    int w, h;
    std::vector<unsigned char> bytes;
    Pixels(int width, int height, unsigned char b, unsigned char g, unsigned char r) : w(width), h(height)
    {
        bytes.resize((size_t)DibStride(w, 24) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) Set(x, y, b, g, r);
    }
    void Set(int x, int y, unsigned char b, unsigned char g, unsigned char r)
    {
        unsigned char* p = &bytes[(size_t)(y * DibStride(w, 24) + x * 3)];
        p[0] = b, p[1] = g, p[2] = r;
    }
    PixelView View()
    {
        PixelView view;
        view.top = bytes.data();
        view.stride = DibStride(w, 24);
        view.width = w;
        view.height = h;
        view.bitCount = 24;
        return view;
    }
};

TEST(GraphicCells, RecolouringSkipsTheKeyColour)
{
    const unsigned char key[3] = {255, 0, 255};
    // A mask transparent everywhere leaves the band as it was.
    Pixels mask(6, 8, 255, 0, 255);
    Pixels band(6, 2, 10, 20, 30);
    const std::vector<unsigned char> before = band.bytes;
    RecolorBand(mask.View(), 4, 2, band.View(), 120, 50, 50, key);
    EXPECT_EQ(before, band.bytes);
    // Painted pixels of the band's rows take the shifted colour, in place.
    mask.Set(1, 5, 0, 0, 200);  // pure red, row 1 of the band at 4
    RecolorBand(mask.View(), 4, 2, band.View(), 120, 0, 0, key);
    const unsigned char* shifted = &band.bytes[(size_t)(DibStride(6, 24) + 3)];
    EXPECT_EQ(0, shifted[2]);
    EXPECT_EQ(200, shifted[1]);
    EXPECT_EQ(0, shifted[0]);
    band.bytes[(size_t)(DibStride(6, 24) + 3)] = before[0];
    band.bytes[(size_t)(DibStride(6, 24) + 4)] = before[1];
    band.bytes[(size_t)(DibStride(6, 24) + 5)] = before[2];
    EXPECT_EQ(before, band.bytes);
    // A band past the source's bottom reads nothing.
    RecolorBand(mask.View(), 8, 2, band.View(), 120, 0, 0, key);
    EXPECT_EQ(before, band.bytes);
}

TEST(ChipLayout, RowsClicksFitAndWheel)
{
    struct Rows {
        int count, rows;
    } rows[] = {{1, 1}, {8, 1}, {9, 2}, {40, 5}, {0, 1}};
    for (const Rows& r : rows) EXPECT_EQ(r.rows, ChipPaletteRows(r.count)) << r.count;
    EXPECT_EQ(3 + 2 * 8, ChipIndexAt(100, 40, 1));
    EXPECT_EQ(7, ChipIndexAt(255, 31, 0));

    // 40 lands on a tall screen: 160 pixels; a short work area cuts it; a
    // top above the screen comes down to 8. A monitor above the primary
    // one, or beside it, counts from its own top.
    struct Fit {
        int count, top, frameH, workTop, workBottom, maxH, newTop;
    } fits[] = {{40, 100, 70, 0, 1000, 160, 100},    {40, -30, 70, 0, 200, 130, 8},
                {300, 0, 70, 0, 738, 668, 0},        {300, -900, 70, -1080, -40, 970, -900},
                {300, -1200, 70, -1080, -40, 970, -1072}, {40, 130, 70, 100, 300, 130, 130}};
    for (const Fit& f : fits) {
        cRect work;
        work.Set(0, f.workTop, 1920, f.workBottom);
        const cChipFit fit = FitChipPalette(f.count, f.top, f.frameH, work);
        EXPECT_EQ(f.maxH, fit.maxClientH) << f.count;
        EXPECT_EQ(f.newTop, fit.windowTop) << f.count;
    }

    struct Wheel {
        short delta;
        int rows;
    } wheels[] = {{240, 2}, {120, 1}, {1080, 9}, {1200, -1}, {-120, -1}, {-480, -1}, {60, 0}};
    for (const Wheel& w : wheels) EXPECT_EQ(w.rows, ChipWheelRows((unsigned short)w.delta)) << w.delta;
}

}  // namespace t_editor_graphic_cells_test
