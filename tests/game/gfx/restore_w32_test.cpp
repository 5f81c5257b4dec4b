// Device loss on a real device: the reset itself is real, while whether the
// device can be reset (and whether DirectDraw surfaces were lost) is the
// test's answer, as Wine never loses a device on its own.
#include "GfxFixtures.h"
#include "game/gfx/FadeAngle.h"
#include "game/gfx/Font.h"

namespace t_game_gfx_restore_w32_test {

using namespace gfxtest;

const uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kYellow = 0xFFFF00;

class FakeDeviceStatus : public cDeviceStatus {
public:
    HRESULT cooperativeLevel = D3DERR_DEVICELOST;
    bool surfacesLost = false;
    HRESULT TestCooperativeLevel() override { return cooperativeLevel; }
    HRESULT IsLost(SD*) override { return surfacesLost ? DDERR_SURFACELOST : DD_OK; }
};

class RestoreTest : public LayerTest {
protected:
    FakeDeviceStatus m_Status;
    cDeviceStatus* m_Previous = nullptr;
    Font m_Font;

    void SetUp() override
    {
        LayerTest::SetUp();
        m_Previous = SetDeviceStatus(&m_Status);
        SolidImage("image\\red.bmp", 8, 8, kRed);
        SolidImage("image\\blue.bmp", 8, 8, 0x0000FF);
    }
    void TearDown() override
    {
        m_Font.Release();
        SetDeviceStatus(m_Previous);
        LayerTest::TearDown();
    }
    static void Fill(SD* sd, uint32_t rgb)
    {
        DDFillRectRGB(sd, 0, 0, sd->nWidth, sd->nHeight, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
    }
};

TEST_F(RestoreTest, Direct3DDeviceIsResetAndEverySurfaceRebuilt)
{
    ASSERT_TRUE(StartD3D());
    DDSetTransmit(255, 0, 255);
    SD* file = &m_Surfaces[0];
    SD* work = &m_Surfaces[1];
    SD* system = &m_Surfaces[2];
    SD* alias = &m_Surfaces[3];
    ASSERT_EQ(0, DDCreateSurfaceFromFile(file, "image\\red.bmp", 0, 32, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0, 0, 0, 0));
    ASSERT_TRUE(DDCreateSurface(work, 16, 16, 0, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0));
    ASSERT_EQ(0, DDCreateSurfaceFromFile(system, "image\\blue.bmp", 0, 32, 0, DTMEMORYTYPE_SYSTEM, 0, 0, 0, 0, 0));
    ASSERT_TRUE(DDCreateSurface(alias, 8, 8, 0, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0));
    alias->lpAliasSD = file;
    m_Font.Create("ＭＳ ゴシック", 0, 16, 16, 16, 0xFFFFFFFF, nullptr, 1, 0, nullptr, 1);
    ASSERT_TRUE(m_Font.m_lpFastFont_FullAdd);
    // What the game drew since loading: the file picture and the system
    // texture painted over, the work surface filled.
    Fill(file, kGreen);
    Fill(work, kGreen);
    Fill(system, kYellow);
    ASSERT_EQ(kGreen, Rgb(file, 1, 1));
    const int listed = g_RestoreList.Count();

    // Still lost: the video textures go, the rest stays; drawing with what
    // went draws nothing; asking again releases nothing twice.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(0, DDRestoreSurface()) << attempt;
        EXPECT_EQ(nullptr, file->lpDT->lpTexture);
        EXPECT_EQ(nullptr, work->lpDT->lpTexture);
        EXPECT_EQ(nullptr, g_BackBufferSD.lpDT->lpSurface);
        EXPECT_NE(nullptr, system->lpDT->lpTexture);
        DDBlt(system, 0, 0, 8, 8, file, 0, 0, 0);
        DDBlt(work, 0, 0, 8, 8, file, 0, 0, 0);
        DDBlt(&g_BackBufferSD, 0, 0, 8, 8, system, 0, 0, 0);
        DDBatchBegin(1);
        DDBlt(&g_BackBufferSD, 0, 0, 8, 8, file, 0, 0, 1);
        DDBatchEnd();
        EXPECT_EQ(1, m_Font.Draw(&g_BackBufferSD, 0, 0, "Aあ"));
        EXPECT_FALSE(FadeOutStep(10));
        EXPECT_EQ(kYellow, Rgb(system, 1, 1));
    }
    g_FadeOutAngleD3D = FADE_ANGLE(true);

    // Resettable: pictures from files come back from their files, work
    // surfaces come back empty and marked, the system texture keeps its
    // picture, the alias stays a size that draws the picture it stands for.
    m_Status.cooperativeLevel = D3DERR_DEVICENOTRESET;
    EXPECT_EQ(1, DDRestoreSurface());
    EXPECT_EQ(kRed, Rgb(file, 1, 1));
    EXPECT_EQ(0, file->bContentsLost);
    EXPECT_EQ(1, work->bContentsLost);
    EXPECT_NE(kGreen, Rgb(work, 1, 1));
    EXPECT_EQ(kYellow, Rgb(system, 1, 1));
    EXPECT_EQ(nullptr, alias->lpDT->lpTexture);
    EXPECT_EQ(8, alias->nWidth);
    EXPECT_EQ(listed, g_RestoreList.Count());
    Fill(work, 0);
    DDBlt(work, 0, 0, 8, 8, alias, 0, 0, 0);
    EXPECT_EQ(kRed, Rgb(work, 1, 1));
    // The glyph sheets were drawn again; the frame draws.
    EXPECT_EQ(0, m_Font.m_lpFastFont_FullAdd->m_SheetSD.bContentsLost);
    EXPECT_EQ(1, g_WorkSD.bContentsLost);
    const std::vector<uint32_t> cell = PixelsOf(&m_Font.m_lpFastFont_FullAdd->m_SheetSD, 0, 0, 16, 16);
    int inked = 0;
    for (uint32_t p : cell) inked += (p >> 24) > 0x40;
    EXPECT_GT(inked, 4);
    Fill(&g_BackBufferSD, 0);
    m_Font.Draw(&g_BackBufferSD, 0, 0, "A");
    DDBlt(&g_BackBufferSD, 32, 0, 8, 8, file, 0, 0, 0);
    EXPECT_EQ(kRed, Rgb(&g_BackBufferSD, 33, 1));
    SetFrameClock(nullptr);
    EXPECT_EQ(1, DDFlip(0, 0, nullptr));

    EXPECT_TRUE(DDRestore());
    alias->lpAliasSD = nullptr;

    // Full screen, as far as the layer can tell: the lost device had
    // minimised the window; the restore shows it again.
    ShowWindow(m_hWnd, SW_SHOWMINNOACTIVE);
    Pump();
    ASSERT_TRUE(IsIconic(m_hWnd));
    g_bDDWindowed = 0;
    EXPECT_EQ(1, DDRestoreSurface());
    g_bDDWindowed = 1;
    Pump();
    EXPECT_FALSE(IsIconic(m_hWnd));
}

TEST_F(RestoreTest, DirectDrawSurfacesAreRestoredAndReloaded)
{
    ASSERT_TRUE(StartDirectDraw());
    SD* file = &m_Surfaces[0];
    SD* work = &m_Surfaces[1];
    SD* system = &m_Surfaces[2];
    ASSERT_EQ(0, DDCreateSurfaceFromFile(file, "image\\red.bmp", 0, 32, 0, 0, 0, 0, 0, 0, 0));
    ASSERT_TRUE(DDCreateSurface(work, 16, 16, 0, 0, 0, 0, 0));
    ASSERT_EQ(0, DDCreateSurfaceFromFile(system, "image\\blue.bmp", 0, 32, 1, 0, 0, 0, 0, 0, 0));
    m_Font.Create("ＭＳ ゴシック", 0, 16, 16, 16, 0xFFFFFFFF, nullptr, 1, 0, nullptr, 0);
    for (SD* sd : {file, work, system}) Fill(sd, kGreen);

    // Nothing lost: nothing happens.
    EXPECT_TRUE(DDRestore());
    EXPECT_EQ(kGreen, Rgb(file, 1, 1));
    EXPECT_EQ(0, work->bContentsLost);

    m_Status.surfacesLost = true;
    EXPECT_TRUE(DDRestore());
    EXPECT_EQ(kRed, Rgb(file, 1, 1));
    EXPECT_EQ(0, file->bContentsLost);
    EXPECT_EQ(1, work->bContentsLost);
    EXPECT_EQ(kGreen, Rgb(system, 1, 1));
    EXPECT_EQ(0, system->bContentsLost);
    EXPECT_EQ(1, DDRestoreSurface());
    Fill(&g_BackBufferSD, 0);
    EXPECT_EQ(1, m_Font.Draw(&g_BackBufferSD, 0, 0, "WW"));
}

}  // namespace t_game_gfx_restore_w32_test
