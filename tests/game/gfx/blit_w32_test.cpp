// Blits, fills and batches drawn by the card (or DirectDraw's blitter) and
// read back: clipping in both modes, batch order, transparency, blending,
// bitmap text and the virtual back buffer.
#include "GfxFixtures.h"

namespace t_game_gfx_blit_w32_test {

using namespace gfxtest;

const uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kYellow = 0xFFFF00;
const uint32_t kUntouched = 0xFFFFFFFF;

class BlitTest : public LayerTest {
protected:
    // A 64 x 64 target: a render target in Direct3D mode, an off-screen
    // surface in DirectDraw mode; black.
    SD* Target()
    {
        SD* target = &m_Surfaces[3];
        if (!target->lpDT && !target->lpDDPart) DDCreateSurface(target, 64, 64, 0, 0, 0, 0, 0);
        DDFillRectRGB(target, 0, 0, 64, 64, 0, 0, 0);
        return target;
    }
    int LoadImage(SD* sd, const char* name, int transparent = 0)
    {
        return DDCreateSurfaceFromFile(sd, name, transparent, 32, 0, 0, 0, 0, 0, 0, 0);
    }
};

struct BlitCase {
    const char* name;
    bool direct3DOnly;
    int x, w, sx, sw;
    // The source column that target column j shows, or -1 for none.
    int (*column)(int j);
};

TEST_F(BlitTest, ClippedBlitsInBothModes)
{
    WriteImage("image\\columns.bmp", RgbBmp(32, 32, ColumnColour));
    const BlitCase cases[] = {
        {"x -8 draws the right 24 columns at 0", false, -8, 32, 0, 32, [](int j) { return j < 24 ? j + 8 : -1; }},
        {"sx -8 draws columns 0-23 at x", false, 10, 32, -8, 32,
         [](int j) { return j >= 10 && j < 34 ? j - 10 : -1; }},
        {"w 0 draws nothing", false, 0, 0, 0, 32, [](int) { return -1; }},
        {"sw 0 draws nothing", false, 0, 32, 0, 0, [](int) { return -1; }},
        {"sx 32, sw -32 draws columns 0-31 mirrored", true, 0, 32, 32, -32,
         [](int j) { return j < 32 ? 31 - j : -1; }},
        {"scaled twice and cut at the left edge", false, -16, 64, 0, 32,
         [](int j) { return j < 48 ? 8 + j / 2 : -1; }},
    };
    for (int useD3D : {1, 0}) {
        ASSERT_TRUE(Start(useD3D, 32));
        ASSERT_EQ(0, LoadImage(&m_Surfaces[0], "image\\columns.bmp"));
        for (const BlitCase& c : cases) {
            if (c.direct3DOnly && !useD3D) continue;
            SCOPED_TRACE(testing::Message() << (useD3D ? "Direct3D: " : "DirectDraw: ") << c.name);
            SD* target = Target();
            if (c.sw == c.w)
                DDBlt(target, c.x, 0, c.w, 32, &m_Surfaces[0], c.sx, 0, 0);
            else
                DDBltStretch(target, c.x, 0, c.w, 32, &m_Surfaces[0], c.sx, 0, c.sw, 32, 0);
            for (int j = 0; j < 64; ++j) {
                const int from = c.column(j);
                EXPECT_EQ(from < 0 ? 0u : ColumnColour(from, 0), Rgb(target, j, 5)) << "column " << j;
            }
        }
        DDReleaseSurface(&m_Surfaces[0]);
        DDReleaseSurface(&m_Surfaces[3]);
        DDUnInit();
    }
}

TEST_F(BlitTest, SortedBatchDrawsEachTexturesQuadsTogether)
{
    ASSERT_TRUE(StartD3D());
    SolidImage("image\\a.bmp", 8, 8, kRed);
    SolidImage("image\\b.bmp", 8, 8, kGreen);
    SolidImage("image\\c.bmp", 8, 8, kBlue);
    SD* a = &m_Surfaces[0];
    SD* b = &m_Surfaces[1];
    SD* c = &m_Surfaces[2];
    ASSERT_EQ(0, LoadImage(a, "image\\a.bmp"));
    ASSERT_EQ(0, LoadImage(b, "image\\b.bmp"));
    ASSERT_EQ(0, LoadImage(c, "image\\c.bmp"));
    SD* target = nullptr;

    // The same place five times: what shows is what was drawn last.
    for (int sorted : {1, 0}) {
        target = Target();
        DDBatchBegin(sorted);
        for (SD* s : {a, b, a, c, b}) DDBlt(target, 0, 0, 8, 8, s, 0, 0, 0);
        EXPECT_EQ(0u, Rgb(target, 4, 4)) << "queued, not drawn";
        EXPECT_EQ(1, DDBatchEnd());
        EXPECT_EQ(sorted ? kBlue : kGreen, Rgb(target, 4, 4)) << "sorted " << sorted;
    }

    // A texture registered with a group draws after all that are not.
    DDBatchBegin(1);
    DDAddBatchGroup(c);
    DDBlt(target, 0, 0, 8, 8, c, 0, 0, 0);
    DDBlt(target, 0, 0, 8, 8, a, 0, 0, 0);
    DDBatchEnd();
    EXPECT_EQ(kBlue, Rgb(target, 4, 4));
}

TEST_F(BlitTest, BatchEndsWithoutQuadsOrBatchAndBeyondTheLimit)
{
    ASSERT_TRUE(StartD3D());
    SolidImage("image\\a.bmp", 8, 8, kRed);
    ASSERT_EQ(0, LoadImage(&m_Surfaces[0], "image\\a.bmp"));
    SD* target = Target();
    EXPECT_EQ(0, DDBatchEnd());
    DDBatchBegin(1);
    EXPECT_EQ(1, DDBatchEnd());
    EXPECT_EQ(0, g_BatchStack.Count());

    // The 101st opening is ignored, and so is its closing: the quad queued
    // in the 100th batch is drawn only when that batch closes.
    for (int i = 0; i < kMaxOpenBatches + 1; ++i) DDBatchBegin(0);
    DDBlt(target, 0, 0, 8, 8, &m_Surfaces[0], 0, 0, 0);
    EXPECT_EQ(0, DDBatchEnd());
    EXPECT_EQ(0u, Rgb(target, 1, 1));
    EXPECT_EQ(1, DDBatchEnd());
    EXPECT_EQ(kRed, Rgb(target, 1, 1));
    while (DDBatchEnd()) {
    }
    EXPECT_EQ(0, g_BatchStack.Count());
}

TEST_F(BlitTest, ARunBeyondSixteenBitIndicesIsDrawnWhole)
{
    ASSERT_TRUE(StartD3D());
    SolidImage("image\\dot.bmp", 1, 1, kRed);
    ASSERT_EQ(0, LoadImage(&m_Surfaces[0], "image\\dot.bmp"));
    ASSERT_TRUE(DDCreateSurface(&m_Surfaces[1], 128, 130, 0, 0, 0, 0, 0));
    SD* target = &m_Surfaces[1];
    const int quads = 16384 + 130;  // one run: same source, target and state
    DDBatchBegin(0);
    for (int k = 0; k < quads; ++k) DDBlt(target, k % 128, k / 128, 1, 1, &m_Surfaces[0], 0, 0, 0);
    DDBatchEnd();
    for (int k : {0, 16383, 16384, quads - 1}) EXPECT_EQ(kRed, Rgb(target, k % 128, k / 128)) << k;
    EXPECT_EQ(0u, Rgb(target, quads % 128, quads / 128));
}

TEST_F(BlitTest, BlendedBlitsLeaveTheDefaultsBehind)
{
    ASSERT_TRUE(StartD3D());
    SolidImage("image\\a.bmp", 8, 8, kRed);
    ASSERT_EQ(0, LoadImage(&m_Surfaces[0], "image\\a.bmp"));
    SD* target = Target();
    // Half the texture's alpha, by the vertex colour and a stage that
    // modulates alpha too (the default one takes the texture's).
    const BLEND_PARAM half = {0x80FFFFFF, {D3DTA_TEXTURE, D3DTA_DIFFUSE, D3DTOP_MODULATE, D3DTOP_MODULATE,
                                           D3DTA_TEXTURE, D3DTA_DIFFUSE}};
    DDBltBlend(target, 0, 0, 8, 8, &m_Surfaces[0], 0, 0, 0, &half);
    EXPECT_NEAR(128, (int)(Rgb(target, 2, 2) >> 16), 2);
    // The vertex colour alone, by a stage that selects it.
    const BLEND_PARAM green = {0xFF00FF00, {D3DTA_TEXTURE, D3DTA_DIFFUSE, D3DTOP_SELECTARG2, D3DTOP_SELECTARG1,
                                            D3DTA_TEXTURE, D3DTA_DIFFUSE}};
    DDBltStretchBlend(target, 8, 0, 16, 16, &m_Surfaces[0], 0, 0, 8, 8, 0, &green);
    EXPECT_EQ(kGreen, Rgb(target, 20, 12));
    EXPECT_EQ(0xFFFFFFFFu, lpDTCon->dwVertexColor);
    ASSERT_EQ(1, lpDTCon->StageList.Count());
    EXPECT_TRUE(lpDTCon->StageList[0] == kDefaultStageState);
    DDBlt(target, 32, 0, 8, 8, &m_Surfaces[0], 0, 0, 0);
    EXPECT_EQ(kRed, Rgb(target, 33, 1));
}

TEST_F(BlitTest, OpaqueAndTransparentBlitsOfATransparentPicture)
{
    ASSERT_TRUE(StartD3D());
    DDSetTransmit(255, 0, 255);
    WriteImage("image\\holed.bmp", RgbBmp(8, 8, [](int x, int) { return x < 4 ? 0xFF00FFu : kBlue; }));
    ASSERT_EQ(0, LoadImage(&m_Surfaces[0], "image\\holed.bmp", 1));
    ASSERT_TRUE(DDCreateSurface(&m_Surfaces[1], 32, 32, 1, 0, 0, 0, 0));
    SD* work = &m_Surfaces[1];
    for (int batched : {0, 1}) {
        SCOPED_TRACE(batched ? "in a batch" : "immediate");
        DDFillRectRGB(work, 0, 0, 32, 32, 0, 255, 0);
        if (batched) DDBatchBegin(0);
        DDBlt(work, 0, 0, 8, 8, &m_Surfaces[0], 0, 0, 0);
        DDBlt(work, 16, 0, 8, 8, &m_Surfaces[0], 0, 0, 1);
        if (batched) DDBatchEnd();
        EXPECT_EQ(0u, PixelAt(work, 1, 1) >> 24);  // opaque copy: transparent where the picture is
        EXPECT_EQ(0xFF0000FFu, PixelAt(work, 6, 1));
        EXPECT_EQ(0xFF00FF00u, PixelAt(work, 17, 1));  // transparent copy: the old contents show
        EXPECT_EQ(0xFF0000FFu, PixelAt(work, 22, 1));
    }
    // The key colour filled into a transparent target makes it transparent.
    DDFillRectRGB(work, 0, 0, 32, 32, 255, 0, 255);
    EXPECT_EQ(0u, PixelAt(work, 3, 3) >> 24);
}

TEST_F(BlitTest, FillsBlendAndBatch)
{
    ASSERT_TRUE(StartD3D());
    DDFillRectRGB(&g_BackBufferSD, 0, 0, 16, 16, 0, 0, 200);
    DDFillRect(&g_BackBufferSD, 0, 0, 16, 16, 0x80FF0000);
    const uint32_t mixed = Rgb(&g_BackBufferSD, 8, 8);
    EXPECT_NEAR(128, (int)(mixed >> 16), 2);
    EXPECT_NEAR(100, (int)(mixed & 0xFF), 2);

    SD* target = Target();
    DDFillBatchBegin();
    DDFillRect(target, 0, 0, 8, 8, 0xFFFF0000);
    DDFillSurface(&m_Surfaces[3], 0xFF000000);
    DDFillRect(target, 8, 0, 8, 8, 0xFF00FF00);
    EXPECT_EQ(3, g_FillBatch.Rects.Count());
    DDFillBatchEnd();
    EXPECT_EQ(0, g_FillBatch.bCollecting);
    EXPECT_EQ(0, g_FillBatch.Rects.Count());
    EXPECT_EQ(0u, Rgb(target, 2, 2));  // drawn in order: the whole-surface fill covers the first
    EXPECT_EQ(kGreen, Rgb(target, 10, 2));
}

// An opaque fill gives its colour, alpha included, over whatever the target
// held, and only inside its rectangle, however far that reaches past an edge.
TEST_F(BlitTest, OpaqueFillsCoverExactlyTheirRectangle)
{
    ASSERT_TRUE(StartD3D());
    struct {
        int x, y, w, h;
        int inside[2], outside[2];
    } const cases[] = {
        {8, 8, 16, 16, {8, 8}, {24, 8}},
        {-8, -8, 16, 16, {7, 7}, {8, 0}},
        {56, 60, 20, 20, {63, 63}, {55, 63}},
        {0, 0, 64, 64, {63, 0}, {-1, -1}},
    };
    for (const auto& c : cases) {
        SD* target = Target();
        DDFillRect(target, 0, 0, 64, 64, 0x40FF0000);  // a see-through pixel under the fill
        DDFillRect(target, c.x, c.y, c.w, c.h, 0xFF00FF00);
        EXPECT_EQ(0xFF00FF00u, PixelAt(target, c.inside[0], c.inside[1])) << c.x << "," << c.y;
        if (c.outside[0] >= 0) {
            EXPECT_NE(kGreen, Rgb(target, c.outside[0], c.outside[1])) << c.x << "," << c.y;
        }
    }
    DDFillSurface(&g_BackBufferSD, 0xFF0000FF);
    EXPECT_EQ(kBlue, Rgb(&g_BackBufferSD, 639, 479));
}

TEST_F(BlitTest, BitmapTextTakesItsGlyphCells)
{
    ASSERT_TRUE(StartD3D());
    // Each 8 x 16 cell of the sheet in a colour of its own: row r, column c
    // is 0x40 + r, 0x80 + c, 0x20.
    WriteImage("image\\cells.bmp", RgbBmp(128, 256, [](int x, int y) {
                   return (uint32_t)(0x40 + y / 16) << 16 | (uint32_t)(0x80 + x / 8) << 8 | 0x20u;
               }));
    ASSERT_EQ(0, LoadImage(&m_Surfaces[0], "image\\cells.bmp"));
    SD* target = Target();
    DDPrintBitmapText(target, 0, 0, 8, 16, &m_Surfaces[0], "\xB1\xC1" "A\nB");
    auto cell = [](int row, int column) { return (uint32_t)(0x40 + row) << 16 | (uint32_t)(0x80 + column) << 8 | 0x20u; };
    EXPECT_EQ(cell(1, 1), Rgb(target, 3, 3));
    EXPECT_EQ(cell(8, 1), Rgb(target, 11, 3));
    EXPECT_EQ(cell(4, 1), Rgb(target, 19, 3));
    EXPECT_EQ(cell(4, 2), Rgb(target, 3, 19));
    EXPECT_EQ(0u, Rgb(target, 27, 3));
    EXPECT_EQ(0, g_BatchStack.Count());
}

TEST_F(BlitTest, VirtualBackBufferTakesTheFrameUntilCopied)
{
    ASSERT_TRUE(StartD3D());
    DDFillRectRGB(&g_BackBufferSD, 0, 0, 640, 480, 0, 0, 0);
    DDSetVirtualBackBuffer(1);
    EXPECT_EQ(&g_VirBackBufferSD, lpDTCon->lpCurrentTarget);
    DDFillRectRGB(&g_BackBufferSD, 0, 0, 32, 32, 255, 255, 0);
    EXPECT_EQ(kYellow, Rgb(&g_VirBackBufferSD, 4, 4));
    {
        SURFACE_LOCK lock;  // the back buffer itself, as the lock sees it, is the virtual one now
        ASSERT_EQ(1, lock.Lock(&g_BackBufferSD, 32));
        EXPECT_EQ(&g_VirBackBufferSD, lock.m_lpSD);
    }
    DDSetVirtualBackBuffer(0);
    EXPECT_EQ(&g_BackBufferSD, lpDTCon->lpCurrentTarget);
    EXPECT_EQ(kYellow, Rgb(&g_BackBufferSD, 4, 4));
    EXPECT_EQ(0u, Rgb(&g_BackBufferSD, 40, 40));
}

}  // namespace t_game_gfx_blit_w32_test
