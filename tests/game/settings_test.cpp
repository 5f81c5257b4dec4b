// What start-up derives from "System.ini" and the options.
#include <gtest/gtest.h>

#include "game/CharaTextures.h"
#include "game/GameSettings.h"
#include "tests/TestFiles.h"
#include "game/ImageTable.h"

namespace {

cSysIniData Ini(int frameRate, int vsync, int direct3D = 1)
{
    cSysIniData ini = {};
    ini.Direct3DMode = direct3D;
    ini.WindowMode = 1;
    ini.FrameRate = frameRate;
    ini.VSync = vsync;
    return ini;
}

}  // namespace

TEST(FrameRate, FromSystemIni)
{
    struct Case {
        int frameRate, vsync, direct3D;
        int rate, fade, delay, interval;
    };
    // The expected rows keep fade × rate at 600, delay at rate × 3 / 10 and interval at rate / 10,
    // so rate 30 gives 20, 9 and 3. A rate of 10 is raised to 20, and 100 is lowered to 60.
    const Case cases[] = {
        {10, 0, 1, 20, 30, 6, 2},   // below the range
        {100, 0, 1, 60, 10, 18, 6}, // above it
        {30, 0, 1, 30, 20, 9, 3},
        {30, 2, 1, 60, 10, 18, 6},  // vertical sync fixes 60 whatever the rate says
        {30, 1, 0, 30, 20, 9, 3},   // only in Direct3D mode
    };
    for (const Case& c : cases) {
        cSysIniData ini = Ini(c.frameRate, c.vsync, c.direct3D);
        const FRAME_RATE_INFO info = DeriveFrameRate(&ini);
        SCOPED_TRACE(testing::Message() << c.frameRate << " vsync " << c.vsync);
        EXPECT_EQ(c.rate, info.nFrameRate);
        EXPECT_EQ(c.fade, info.nFadeFrames);
        EXPECT_EQ(c.delay, info.nRepeatDelay);
        EXPECT_EQ(c.interval, info.nRepeatInterval);
        // The frame ratio and time scale are reciprocal: at rate 30 they are 0.5 and 2.0.
        EXPECT_DOUBLE_EQ(c.rate / 60.0, info.dFrameRatio);
        EXPECT_DOUBLE_EQ(60.0 / c.rate, info.dTimeScale);
    }
    // A VSync of 2 is written back into the record as 1, so DeriveFrameRate changes its input as
    // well as returning the result.
    cSysIniData ini = Ini(40, 2);
    DeriveFrameRate(&ini);
    EXPECT_EQ(1, ini.VSync);
}

TEST(ScreenMode, DepthChecks)
{
    struct Case {
        int windowMode, color, desktop;
        int bpp;
        SCREEN_MODE_ERROR error;
    };
    // In window mode a Color of 0 takes the desktop depth. A Color that differs from the desktop
    // is returned with a window-depth error, and a 24-bit desktop is rejected. Full screen turns 0
    // into 32, accepts 16 and rejects 8.
    const Case cases[] = {
        {1, 0, 32, 32, SCREEN_MODE_OK},
        {1, 16, 32, 16, SCREEN_MODE_WINDOW_DEPTH},
        {1, 0, 24, 24, SCREEN_MODE_BAD_DEPTH},
        {0, 0, 24, 32, SCREEN_MODE_OK},   // full screen picks its own depth
        {0, 16, 32, 16, SCREEN_MODE_OK},
        {0, 8, 32, 8, SCREEN_MODE_BAD_DEPTH},
    };
    for (const Case& c : cases) {
        cSysIniData ini = {};
        ini.WindowMode = c.windowMode;
        ini.Color = c.color;
        SCREEN_MODE_ERROR error;
        EXPECT_EQ(c.bpp, ChooseScreenBpp(ini, c.desktop, &error));
        EXPECT_EQ(c.error, error) << c.windowMode << " " << c.color << " " << c.desktop;
    }
}

TEST(SoundVolume, LevelsAndDamagedLevels)
{
    // ClampSeLevel keeps the index inside the volume table: 11 reads the same entry as 10 (0), and
    // -5 the same as 0 (-10000).
    EXPECT_EQ(-10000, SE_VOLUME_DB[ClampSeLevel(0)]);
    EXPECT_EQ(-300, SE_VOLUME_DB[ClampSeLevel(6)]);
    EXPECT_EQ(0, SE_VOLUME_DB[ClampSeLevel(10)]);
    EXPECT_EQ(0, SE_VOLUME_DB[ClampSeLevel(11)]);
    EXPECT_EQ(-10000, SE_VOLUME_DB[ClampSeLevel(-5)]);
}

TEST(CharaStrips, ClassPictureToSheetAndStrip)
{
    int sheet = -1, strip = -1;
    // The expected pairs fit 20 strips per sheet with sheets counted from 1. So 25 = 20 + 5 gives
    // Character2 strip 5, and 159 = 7 × 20 + 19 gives Character8 strip 19. 160 is rejected like
    // -1.
    ASSERT_TRUE(CharaStripOf(25, &sheet, &strip));
    EXPECT_STREQ("image\\Character2.*", g_ImageTable[sheet].szFileName);
    EXPECT_EQ(5, strip);
    ASSERT_TRUE(CharaStripOf(159, &sheet, &strip));
    EXPECT_STREQ("image\\Character8.*", g_ImageTable[sheet].szFileName);
    EXPECT_EQ(19, strip);
    EXPECT_FALSE(CharaStripOf(160, &sheet, &strip));
    EXPECT_FALSE(CharaStripOf(-1, &sheet, &strip));
}

#ifdef Q2_DIST_DIR
#include "common/PictureDecode.h"

// Every file the game's image table names is shipped, as a PNG the loader
// reads, and the sheets the scenes cut have the sizes they cut from.
TEST(GameImages, EveryTableFileIsShipped)
{
    // These are minimum sizes for the sheets the scenes cut regions from; a shipped file may be
    // larger.
    struct Size {
        int index, width, height;
    };
    const Size sizes[] = {
        {IMG_CHARACTER, 960, 960}, {IMG_ACCESSORY, 256, 288}, {IMG_TIME, 556, 32},
        {IMG_NUMBER, 160, 128},    {IMG_WORD, 320, 256},      {IMG_MAPCHARA, 512, 640},
    };
    for (int i = 0; i < IMAGE_COUNT; ++i) {
        std::string name = g_ImageTable[i].szFileName;
        // Entries named "E" are skipped rather than looked up.
        if (name == "E") continue;
        SCOPED_TRACE(name);
        for (char& c : name)
            if (c == '\\') c = '/';
        // A trailing asterisk becomes "png", so image\Character2.* is read as
        // image/Character2.png.
        if (name.size() > 2 && name.compare(name.size() - 2, 2, ".*") == 0) name.replace(name.size() - 1, 1, "png");
        DecodedPicture picture;
        const std::string path = std::string(Q2_DIST_DIR) + "/" + name;
        // Only names ending in .bmp go to the BMP reader. Everything else, including the rewritten
        // wildcards, is decoded as PNG, and both readers report success as 1.
        const int read = name.size() > 4 && name.compare(name.size() - 4, 4, ".bmp") == 0
                             ? ReadBmpFile(path.c_str(), 1, &picture)
                             : ReadPngFile(path.c_str(), 1, &picture);
        ASSERT_EQ(1, read);
        for (const Size& s : sizes)
            if (s.index == i) {
                EXPECT_GE(picture.width, s.width);
                EXPECT_GE(picture.height, s.height);
            }
    }
}
#endif

#include "game/Option.h"
#include "tests/model/WorkFolder.h"

TEST(Options, FileOfTwelveBytesAndADamagedLevel)
{
    ScopedWorkFolder folder("options");
    cOption option;
    // A fresh cOption has BGM on, and its default SE level of 7 maps to -150.
    EXPECT_EQ(1, option.m_bBgm);
    EXPECT_EQ(-150, option.GetVolumeDb());  // level 7
    // Level 99 is outside the 0 to 10 range. Save still succeeds with a 12-byte file, and the
    // loaded copy reads level 10, which plays at 0 dB.
    option.m_nSeLevel = 99;
    ASSERT_TRUE(option.Save("Option.dat"));
    EXPECT_EQ(12u, ReadAllBytes("Option.dat").size());
    cOption read;
    ASSERT_TRUE(read.Load("Option.dat"));
    EXPECT_EQ(10, read.m_nSeLevel);
    EXPECT_EQ(0, read.GetVolumeDb());
    read.m_nSeLevel = 0;
    EXPECT_EQ(-10000, read.GetVolumeDb());
}
