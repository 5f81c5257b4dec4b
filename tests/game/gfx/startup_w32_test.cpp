// Start-up of both back-ends on the game window: what each mode and depth
// yields, the report lines, the state the message boxes read, and release.
#include "GfxFixtures.h"

namespace t_game_gfx_startup_w32_test {

using namespace gfxtest;

class StartupTest : public LayerTest {};

TEST_F(StartupTest, EachModeAndDepth)
{
    struct Case {
        int useD3D, bpp;
        bool started;
        const char* reportLine;  // the start of a line the start-up reports, or null
        const char* traceLine;   // a line it traces, or null
        int boxes;
    };
    const Case cases[] = {
        {1, 32, true, "Device HAL-HARD", nullptr, 0},
        // Wine refuses an A1R5G5B5 window back buffer, with hardware and with
        // software processing; the player is told.
        {1, 16, false, "(CreateDevice Err ", "CreateDevice Err", 1},
        {1, 24, false, nullptr, nullptr, 0},
        {0, 32, true, nullptr, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Direct3D " << c.useD3D << ", " << c.bpp << " bits");
        ResetReport();
        TraceOn();
        const int boxesBefore = Boxes();
        EXPECT_EQ(c.started, Start(c.useD3D, c.bpp));
        EXPECT_EQ(c.boxes, Boxes() - boxesBefore);
        const auto report = ReportLines();
        if (c.reportLine) {
            EXPECT_TRUE(HasLineStarting(report, c.reportLine));
        }
        if (c.traceLine) {
            EXPECT_TRUE(HasLine(TraceLines(), c.traceLine));
        }
        EXPECT_EQ(c.started ? 1 : 0, g_bDDInitialized);
        EXPECT_EQ(c.started && c.useD3D, lpDTCon != nullptr);
        EXPECT_EQ(c.started && !c.useD3D, lpDD != nullptr);
        if (!c.started) {
            EXPECT_FALSE(HasLineStarting(report, "Device HAL"));
            EXPECT_EQ(nullptr, lpD3D);
            EXPECT_EQ(nullptr, lpDevice);
        }
        DDUnInit();
        EXPECT_EQ(nullptr, lpDTCon);
        EXPECT_EQ(nullptr, lpDD);
        EXPECT_EQ(0, g_bDDInitialized);
        EXPECT_EQ(nullptr, g_lpDDDialogHost);
    }
}

TEST_F(StartupTest, Direct3DWindowHasItsScreenSurfaces)
{
    ASSERT_TRUE(StartD3D());
    const auto report = ReportLines();
    EXPECT_TRUE(HasLine(report, "X8R8G8B8"));
    EXPECT_EQ(m_hWnd, g_hDDWnd);
    EXPECT_EQ(1, g_bDDWindowed);
    EXPECT_NE(nullptr, g_lpDDDialogHost);
    EXPECT_EQ(D3DFMT_X8R8G8B8, lpDTCon->BackBufferFormat);
    EXPECT_EQ(D3DFMT_A8R8G8B8, lpDTCon->TextureFormat);
    EXPECT_EQ(&g_BackBufferSD, lpDTCon->lpCurrentTarget);
    EXPECT_EQ(3, lpDTCon->nSurfaceCounter);

    struct Screen {
        SD* sd;
        const char* type;
    } screens[] = {{&g_BackBufferSD, "BackBuffer"}, {&g_VirBackBufferSD, "VirBackBuffer"}, {&g_WorkSD, "WorkSD"}};
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.type);
        EXPECT_STREQ(s.type, s.sd->szSurfaceType);
        EXPECT_EQ(640, s.sd->nWidth);
        EXPECT_EQ(480, s.sd->nHeight);
        ASSERT_NE(nullptr, s.sd->lpDT);
        EXPECT_EQ(1, s.sd->lpDT->bRenderTarget);
        EXPECT_NE(nullptr, s.sd->lpDT->lpSurface);
        EXPECT_NE(nullptr, s.sd->lpDT->lpVB);
    }
    EXPECT_EQ(0, g_BackBufferSD.lpDT->nId);
    EXPECT_EQ(1, g_VirBackBufferSD.lpDT->nId);
    EXPECT_EQ(2, g_WorkSD.lpDT->nId);
    // The two screen-sized targets are on the restore list; the back buffer is not.
    EXPECT_EQ(2, g_RestoreList.Count());

    // The host ends an open scene for a box over the display.
    ASSERT_TRUE(DDBeginScene());
    EXPECT_TRUE(g_lpDDDialogHost->IsSceneOpen());
    DDEndScene();
    EXPECT_FALSE(g_lpDDDialogHost->IsSceneOpen());
}

TEST_F(StartupTest, VerticalSyncAskedReportsTheRefreshRate)
{
    ASSERT_TRUE(Start(1, 32, 1));
    D3DDISPLAYMODE mode = {};
    lpD3D->GetAdapterDisplayMode(D3DADAPTER_DEFAULT, &mode);
    const auto report = ReportLines();
    EXPECT_TRUE(HasLine(report, "RefreshRate : " + std::to_string(mode.RefreshRate)));
    const bool at60 = mode.RefreshRate == 60;
    EXPECT_EQ(!at60, HasLine(report, "リフレッシュレートの変更に失敗しました！垂直同期が無効になります！"));
    EXPECT_EQ(at60 ? 1 : 0, g_bVSync);
    EXPECT_EQ(at60 ? (UINT)D3DPRESENT_INTERVAL_DEFAULT : (UINT)D3DPRESENT_INTERVAL_IMMEDIATE,
              lpDTCon->PresentParams.PresentationInterval);
}

TEST_F(StartupTest, DirectDrawWindowHasItsScreenSurfaces)
{
    ASSERT_TRUE(StartDirectDraw());
    EXPECT_EQ(nullptr, lpDTCon);
    ASSERT_NE(nullptr, lpDDCon);
    EXPECT_NE(nullptr, lpClipper);
    EXPECT_EQ(32, g_nDesktopBpp);
    EXPECT_EQ(640, g_rcClient.right - g_rcClient.left);
    EXPECT_EQ(480, g_rcClient.bottom - g_rcClient.top);
    for (SD* sd : {&g_PrimarySD, &g_BackBufferSD, &g_FadeSD}) {
        ASSERT_NE(nullptr, sd->lpDDPart);
        EXPECT_NE(nullptr, sd->lpDDPart->lpSurface);
        EXPECT_EQ(640, sd->nWidth);
        EXPECT_EQ(480, sd->nHeight);
    }
    EXPECT_EQ(0, g_BackBufferSD.nDDMemory);
    EXPECT_EQ(1, g_FadeSD.nDDMemory);
    // The working pixel layout is the desktop's.
    EXPECT_EQ(16, g_PixelFormat.nShift[PF_RED]);
    EXPECT_EQ(255, g_PixelFormat.nMax[PF_BLUE]);
}

TEST_F(StartupTest, SecondDirectDrawStartReleasesTheFirstSet)
{
    ASSERT_TRUE(StartDirectDraw());
    ASSERT_TRUE(DDCreateSurface(&m_Surfaces[0], 32, 32, 0, 0, 0, 0, 0));
    ASSERT_TRUE(StartDirectDraw());
    EXPECT_EQ(nullptr, m_Surfaces[0].lpDDPart);
    EXPECT_NE(nullptr, g_BackBufferSD.lpDDPart->lpSurface);
    // A surface left over would have kept the first DirectDraw object alive,
    // which the release reports in a box.
    EXPECT_EQ(0, Boxes());
}

TEST_F(StartupTest, InitResultNames)
{
    TraceOn();
    const struct {
        int code;
        const char* name;
    } failures[] = {{1, "CREATEEX_ERR"},           {2, "SETCOOPLEVEL_ERR"},  {3, "SETDISPLAYMODE_ERR"},
                    {4, "CREATESURFACE_ERR"},      {5, "GETATTACHEDSURFACE_ERR"}, {6, "CREATEPALETTE_ERR"},
                    {7, "SETPALETTE_ERR"},         {10, "CLIPPER_ERR"},      {11, "SETHWND_ERR"},
                    {12, "SETCLIPPER_ERR"}};
    std::vector<std::string> expected;
    for (const auto& f : failures) {
        EXPECT_FALSE(DDCheckInitResult(f.code)) << f.code;
        expected.push_back(f.name);
    }
    for (int success : {0, 8, 9, 13}) EXPECT_TRUE(DDCheckInitResult(success)) << success;
    EXPECT_EQ(expected, TraceLines());
}

}  // namespace t_game_gfx_startup_w32_test
