// Event messages and pictures on the game display: the message and picture
// actions run frame by frame on this thread, drawing the map with their
// windows and pictures. The frames are written as "overlay_*.bmp" into the
// test's folder to be looked at.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/GameGlobals.h"
#include "game/gfx/Thread.h"
#include "game/scenes/map/EventOverlays.h"
#include "model/EdMedia.h"
#include "model/Event.h"
#include "tests/game/event_fixture.h"
#include "tests/game/MapStageFixture.h"

namespace t_game_scenes_map_map_overlays_w32_test {

using Frame = std::vector<uint32_t>;
using mapscreen::BackBufferPixels;
using mapscreen::WriteFrame;

// The picture is written into the working directory, and the database below points at it by this
// path.
const char* const kPictureFile = "overlay_picture.bmp";

// A 64 x 32 picture that shows its flips: a red left half with a white
// stripe along the top, a blue right half.
bool WritePicture(const char* path)
{
    const int w = 64, h = 32, stride = w * 3;
    BITMAPFILEHEADER file = {};
    BITMAPINFOHEADER info = {};
    // The "BM" signature that starts a BMP file.
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof(file) + sizeof(info);
    file.bfSize = file.bfOffBits + stride * h;
    info.biSize = sizeof(info);
    info.biWidth = w;
    info.biHeight = h;
    info.biPlanes = 1;
    info.biBitCount = 24;
    // The stride is 64 × 3 = 192 bytes, a multiple of 4, so the rows need no padding.
    std::vector<uint8_t> rows((size_t)stride * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // BMP rows are stored bottom-up, so row y from the top goes at h - 1 - y.
            uint8_t* p = &rows[(size_t)(h - 1 - y) * stride + x * 3];
            const bool stripe = y < 6;
            // The bytes are in blue, green, red order: white in the top 6 rows, otherwise red on
            // the left half and blue on the right half.
            p[0] = stripe ? 255 : (x < w / 2 ? 40 : 230);
            p[1] = stripe ? 255 : 40;
            p[2] = stripe ? 255 : (x < w / 2 ? 230 : 40);
        }
    FILE* fp = std::fopen(path, "wb");
    if (!fp) return false;
    bool ok = std::fwrite(&file, sizeof(file), 1, fp) == 1 && std::fwrite(&info, sizeof(info), 1, fp) == 1 &&
              std::fwrite(rows.data(), 1, rows.size(), fp) == rows.size();
    // The picture counts as written only if every write and the close succeed.
    return std::fclose(fp) == 0 && ok;
}

cEventAct Act(EACT_KIND kind, std::initializer_list<int> ints, const char* text = "")
{
    cEventAct act = MakeEventAct(kind, ints);
    while (act.m_Ints.Count() < 26) act.m_Ints.push_back(0);
    act.m_Texts.clear();
    act.m_Texts.push_back(STRING_CLASS(text));
    return act;
}

class MapOverlays : public mapscreen::MapStage {
protected:
    static void SetUpTestSuite()
    {
        OpenOnStage("map_overlays");
        if (!s_bOpen) return;
        WritePicture(kPictureFile);
        cEdPicture picture;
        picture.m_sName = "test";
        picture.m_sPath = kPictureFile;
        // The picture list holds only this picture, named "test".
        g_Database.m_PictureList.clear();
        g_Database.m_PictureList.push_back(picture);
    }
    void SetUp() override
    {
        ASSERT_TRUE(s_bOpen) << "the game did not start";
        ASSERT_NE(nullptr, s_lpMap) << "the stage did not open";
        g_Input.At(0).m_wButton = 0;
        // The event thread's request queue is emptied, so Sounds counts only the requests made by
        // this test.
        g_EventThread.m_MsgList.clear();
        g_SceneManager.m_nFrameRate = 60;
    }
    void TearDown() override { g_EventThread.m_MsgList.clear(); }

    // One call of the action's handler; the frame it drew.
    static int Call(cEventAct* act, unsigned short buttons = 0)
    {
        g_Input.At(0).m_wButton = buttons;
        s_lpMap->m_lpAct = act;
        // Returns nonzero once the action is complete, and 0 while it is still waiting.
        return s_lpMap->EventActHandler(act->m_eKind)(s_lpMap);
    }
    // Calls until the action completes; the calls it took.
    static int RunToEnd(cEventAct act)
    {
        // The sub-state is reset before and after, so every action starts fresh and leaves nothing
        // behind; the count stops at 1000 calls.
        s_lpMap->m_nSubState = 0;
        int calls = 1;
        while (!Call(&act) && calls < 1000) ++calls;
        s_lpMap->m_nSubState = 0;
        return calls;
    }
    static int Sounds()
    {
        int n = 0;
        // Counts the sound requests for sound 13 in the event thread's queue.
        for (const EVENT_REQUEST& r : g_EventThread.m_MsgList) n += r.nKind == EVREQ_SOUND && r.nValue == 13;
        return n;
    }
    static Frame PlainMap()
    {
        s_lpMap->DrawMapFrame();
        return BackBufferPixels();
    }

};


TEST_F(MapOverlays, AMessageWithItsPictureWaitsForZAndPlaysSound13Twice)
{
    // These are the values that the placeholders in the message text read.
    g_Party.m_CommonVal.At(1) = 7;
    g_Party.m_TextVal.At(TEXTVAL_TURN) = "3";
    const Frame plain = PlainMap();
    // Window shown, picture above at the left quarter, flipped, half size,
    // half translucent.
    cEventAct act = Act(EACT_MESSAGE, {}, "ターン #turn. 変数 #C1_3z.");
    act.m_Ints.At(10) = 1;
    act.m_Ints.At(16) = 1;
    act.m_Ints.At(18) = 1;
    act.m_Ints.At(21) = 1;
    act.m_Ints.At(23) = 128;
    act.m_Ints.At(25) = 150;
    s_lpMap->m_nSubState = 0;
    // Three calls without Z each return 0, because the message stays up.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(0, Call(&act));
    const Frame shown = BackBufferPixels();
    WriteFrame("overlay_message.bmp", shown);
    EXPECT_NE(plain, shown);
    EXPECT_EQ(1, Sounds()) << "on showing";
    ASSERT_EQ(1, s_lpMap->m_Messages.Count());
    EXPECT_EQ("ターン 3 変数 007", std::string(s_lpMap->m_Messages.front().m_Text.c_str()));
    ASSERT_EQ(1, s_lpMap->m_Pictures.Count());
    EXPECT_EQ(96, s_lpMap->m_Pictures.front().m_nWidth);
    // Z completes the message on this call.
    EXPECT_EQ(1, Call(&act, BTN_Z));
    s_lpMap->m_nSubState = 0;
    EXPECT_EQ(2, Sounds()) << "and on dismissing";
    EXPECT_TRUE(s_lpMap->m_Messages.empty());
    EXPECT_TRUE(s_lpMap->m_Pictures.empty());
    // Dismissing the message also releases the picture's surface.
    EXPECT_TRUE(g_PictureSurfaces.empty());
    EXPECT_EQ(plain, PlainMap());
}

TEST_F(MapOverlays, ATimedMessageLastsItsTimeAtTheFrameRate)
{
    for (int rate : {60, 30}) {
        g_SceneManager.m_nFrameRate = rate;
        // At rate 60 the action completes on call 61, and at rate 30 on call 31, so its length
        // follows the frame rate.
        EXPECT_EQ(rate + 1, RunToEnd(Act(EACT_MESSAGE, {0, 0, 0, 0, 0, 0, 0, 2, 10}, "timed"))) << rate;
    }
    EXPECT_EQ(0, Sounds());
}

TEST_F(MapOverlays, APictureReplacedByIdKeepsItsPlaceAndIsErased)
{
    const Frame plain = PlainMap();
    // ID flag 1, ID 2, erase 3, position 4, cell 5 and 6, flips 9 and 10,
    // opacity 11, keep inside 12, scale 14, duration 15.
    auto picture = [](int id, int pos, int scale, int flipH, int flipV, int alpha) {
        return Act(EACT_PICTURE, {0, 1, id, 0, pos, 0, 0, 0, 0, flipH, flipV, alpha, 1, 0, scale, 1});
    };
    RunToEnd(picture(1, 1, 100, 0, 0, 255));
    RunToEnd(picture(2, 2, 100, 0, 0, 255));
    WriteFrame("overlay_pictures.bmp", BackBufferPixels());
    // The same ID 1 again, at twice the scale, flipped and half translucent, takes over the first
    // picture's place.
    RunToEnd(picture(1, 0, 200, 1, 1, 128));
    ASSERT_EQ(2, s_lpMap->m_Pictures.Count());
    EXPECT_EQ(1, s_lpMap->m_Pictures.front().m_nId) << "in the replaced picture's place";
    // The first picture uses the first surface.
    EXPECT_EQ(&g_PictureSurfaces.front(), s_lpMap->m_Pictures.front().m_lpSurface);
    EXPECT_EQ(128, s_lpMap->m_Pictures.front().m_nWidth);
    const Frame replaced = PlainMap();
    WriteFrame("overlay_replaced.bmp", replaced);
    EXPECT_NE(plain, replaced);
    for (int id : {1, 2}) {
        cEventAct erase = picture(id, 0, 100, 0, 0, 255);
        // Index 3 is set to erase; each erase completes in a single call.
        erase.m_Ints.At(3) = 1;
        EXPECT_EQ(1, RunToEnd(erase));
    }
    EXPECT_TRUE(s_lpMap->m_Pictures.empty());
    EXPECT_TRUE(g_PictureSurfaces.empty());
    // Once both pictures are erased, the map draws as it did before.
    EXPECT_EQ(plain, PlainMap());
}

}  // namespace t_game_scenes_map_map_overlays_w32_test
