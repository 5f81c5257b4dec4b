// The game's frame in DirectDraw mode, on the game window in this process:
// what a scene draws shows in the window, and surfaces the display took away
// are restored and drawn again before the frame. The display loses them as
// it does for any program when the display mode is set, here to the mode it
// already has.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>

#include "common/MesBox.h"
#include "game/CharaTextures.h"
#include "game/GameGlobals.h"
#include "game/GameLoop.h"
#include "game/ImageTable.h"
#include "game/SceneManager.h"
#include "game/gfx/DDContext.h"
#include "model/Class.h"
#include "model/Globals.h"
#include "tests/editor/WindowShot.h"
#include "tests/game/GameWindowFixtures.h"
#include "tests/game/ProgramFixtures.h"
#include "tests/game/gfx/GfxFixtures.h"
#include "tests/model/Records1Io.h"
#include "tests/model/WorkFolder.h"

namespace t_game_direct_draw_frame_w32_test {

const uint32_t kTitleRgb = 0x2050E0, kCharaRgb = 0xE08020, kKeyRgb = 0xFF00FF;
const uint32_t kBackgrounds[2] = {0x30A040, 0xC03050};

// Each frame: the background of its turn, a picture of the image table and
// the first class's character strip.
class PaintScene : public cScene {
public:
    static inline int s_nFrames = 0;
    void Run() override
    {
        const uint32_t back = kBackgrounds[s_nFrames++ % 2];
        DDFillRectRGB(&g_BackBufferSD, 0, 0, 640, 480, back >> 16, (back >> 8) & 0xFF, back & 0xFF);
        DDBlt(&g_BackBufferSD, 100, 100, 64, 64, &g_Surfaces[IMG_TITLE], 0, 0, 0);
        DDBlt(&g_BackBufferSD, 300, 100, 96, CHARA_STRIP_HEIGHT, &g_CharaTextures[0], 0, 0, 1);
    }
};
cScene* MakePaintScene() { return new PaintScene; }

int g_nBoxes = 0;
int CountBox(const MesBoxRecord&)
{
    ++g_nBoxes;
    return IDOK;
}

// The colour the screen shows at a point of the window's client area, as
// 0xRRGGBB.
uint32_t ScreenRgb(HWND window, int x, int y)
{
    POINT at = {x, y};
    ClientToScreen(window, &at);
    HDC screen = GetDC(nullptr);
    const COLORREF c = GetPixel(screen, at.x, at.y);
    ReleaseDC(nullptr, screen);
    return (uint32_t)GetRValue(c) << 16 | (uint32_t)GetGValue(c) << 8 | GetBValue(c);
}

class DirectDrawFrame : public testing::Test {
protected:
    ScopedWorkFolder m_Folder{testing::UnitTest::GetInstance()->current_test_info()->name()};
    KeepGlobal<VECTOR_CLASS<cClass>> m_KeepClasses{g_ClassList};
    KeepGlobal<cSysIniData> m_KeepIni{g_SysIni};
    SCENE_FACTORY m_SavedFactory = g_SceneFactory[SCENE_TITLE];
    int m_nSavedRate = g_SceneManager.m_nFrameRate;
    MesBoxSinkFn m_SavedSink = nullptr;
    HWND m_hWnd = nullptr;

    void SetUp() override
    {
        m_SavedSink = SetMesBoxSink(CountBox);
        g_nBoxes = 0;
        g_SysIni.ShowFps = 0;
        g_SceneFactory[SCENE_TITLE] = MakePaintScene;
        g_SceneManager.m_nScene = SCENE_TITLE;
        g_SceneManager.m_nFrameRate = 60;
        PaintScene::s_nFrames = 0;
        m_hWnd = gametest::CreateGameWindow();
        // Over the windows other tests of this program leave open.
        SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        SetForegroundWindow(m_hWnd);
        gametest::PumpFor(50);
        ASSERT_TRUE(DDInit(0, m_hWnd, 640, 480, 32, 0, 1, 1, 60, 0, g_Surfaces, g_ImageTable, IMAGE_COUNT));
        DDSetTransmit(0xFF, 0x00, 0xFF);
        gfxtest::SolidImage("image\\title.bmp", 64, 64, kTitleRgb);
        // The strip of class picture 0: two frames, the second keyed out.
        gfxtest::WriteImage("image\\chara.bmp", gfxtest::RgbBmp(96, CHARA_STRIP_HEIGHT, [](int x, int) {
                                return x < CHARA_FRAME_WIDTH ? kCharaRgb : kKeyRgb;
                            }));
        ASSERT_EQ(0, DDCreateSurfaceFromFile(&g_Surfaces[IMG_TITLE], "image\\title.bmp", 0, 32, 0, 0, 0, 0, 0, 0, 0));
        ASSERT_EQ(0,
                  DDCreateSurfaceFromFile(&g_Surfaces[IMG_CHARACTER], "image\\chara.bmp", 1, 32, 0, 0, 0, 0, 0, 0, 0));
        g_ClassList.Resize(1);
        g_ClassList[0].m_nGraphic = 0;
        BuildCharaTextures();
        ASSERT_EQ(2u, g_CharaTextures.size());
    }
    void TearDown() override
    {
        g_SceneManager.DeleteAll();
        ReleaseCharaTextures();
        for (SD& sd : g_Surfaces) DDReleaseSurface(&sd);
        DDUnInit();
        if (m_hWnd) DestroyWindow(m_hWnd);
        gametest::DropQuit();
        g_SceneFactory[SCENE_TITLE] = m_SavedFactory;
        g_SceneManager.m_nFrameRate = m_nSavedRate;
        EXPECT_EQ(0, g_nBoxes);
        SetMesBoxSink(m_SavedSink);
    }

    // The frame's three parts as the window shows them; the screen may take
    // a moment to show what was presented.
    void ExpectShown(uint32_t background)
    {
        const struct {
            int x, y;
            uint32_t rgb;
        } points[] = {{20, 20, background}, {132, 132, kTitleRgb}, {320, 120, kCharaRgb}, {370, 120, background}};
        for (int tries = 0; tries < 50 && ScreenRgb(m_hWnd, 20, 20) != background; ++tries) gametest::PumpFor(20);
        for (const auto& p : points) EXPECT_EQ(p.rgb, ScreenRgb(m_hWnd, p.x, p.y)) << p.x << ", " << p.y;
    }
};

TEST_F(DirectDrawFrame, AFrameShowsInTheWindow)
{
    ASSERT_EQ(1, g_SceneManager.Frame());
    ExpectShown(kBackgrounds[0]);
    gametest::ShotsIntoTheTestFolder();
    SaveWindowShot(m_hWnd, "direct_draw_frame");
    // The next frame replaces it.
    ASSERT_EQ(1, g_SceneManager.Frame());
    ExpectShown(kBackgrounds[1]);
}

TEST_F(DirectDrawFrame, LostSurfacesAreRestoredAndDrawnAgainBeforeTheFrame)
{
    ASSERT_EQ(1, g_SceneManager.Frame());
    ExpectShown(kBackgrounds[0]);
    // Pictures spoilt before the loss show whether they are made again.
    DDFillRectRGB(&g_Surfaces[IMG_TITLE], 0, 0, 64, 64, 0, 0, 0);
    DDFillRectRGB(&g_CharaTextures[0], 0, 0, 96, CHARA_STRIP_HEIGHT, 0, 0, 0);
    DDSURFACEDESC2 mode = {};
    mode.dwSize = sizeof(mode);
    ASSERT_EQ(DD_OK, lpDD->GetDisplayMode(&mode));
    ASSERT_EQ(DD_OK, lpDD->SetDisplayMode(mode.dwWidth, mode.dwHeight, mode.ddpfPixelFormat.dwRGBBitCount, 0, 0));
    for (SD* sd : {&g_PrimarySD, &g_BackBufferSD, &g_Surfaces[IMG_TITLE], &g_CharaTextures[0]})
        ASSERT_TRUE(DDIsSurfaceLost(sd)) << sd->szFileName;

    ASSERT_EQ(1, g_SceneManager.Frame());
    for (SD* sd : {&g_PrimarySD, &g_BackBufferSD, &g_Surfaces[IMG_TITLE], &g_CharaTextures[0]})
        EXPECT_FALSE(DDIsSurfaceLost(sd)) << sd->szFileName;
    for (const SD& sd : g_CharaTextures) EXPECT_EQ(0, sd.bContentsLost);
    ExpectShown(kBackgrounds[1]);
    gametest::ShotsIntoTheTestFolder();
    SaveWindowShot(m_hWnd, "direct_draw_frame_restored");
}

}  // namespace t_game_direct_draw_frame_w32_test
