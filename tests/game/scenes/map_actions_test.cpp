// The event actions with more rules than a line: message codes and the
// places of messages and pictures, the message and picture actions, the
// status operation, the party actions and the actions on the board.
#ifndef _WIN32
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "game/GameGlobals.h"
#include "game/Party.h"
#include "game/SceneManager.h"
#include "game/scenes/EventOverlays.h"
#include "game/scenes/MapEvents.h"
#include "game/scenes/PartyActions.h"
#include "game/scenes/ValueOps.h"
#include "model/Enemy.h"
#include "model/Event.h"
#include "model/Globals.h"
#include "model/GroupPos.h"
#include "model/PartyVariables.h"
#include "model/PtVal.h"
#include "model/Skill.h"
#include "model/SkillList.h"
#include "model/System.h"
#include "model/TestPlay.h"
#include "tests/game/event_fixture.h"
#include "tests/game/scenes/map_fixture.h"

namespace {

// An action with as many parameters as the message action reads.
cEventAct Act(EACT_KIND kind, std::initializer_list<int> ints = {}, const char* text = "")
{
    // MakeEventAct fills only the given ints; the loop pads the list to 26 zeros so a handler that
    // reads high indices (the message tests set index 25) finds zeros past the given values.
    cEventAct act = MakeEventAct(kind, ints);
    while (act.m_Ints.Count() < 26) act.m_Ints.push_back(0);
    // The text list is cleared and refilled so exactly one text, the given one, sits at index 0.
    act.m_Texts.clear();
    act.m_Texts.push_back(STRING_CLASS(text));
    return act;
}

// Returns the text after ExpandMessageText rewrote it in place, as a std::string so EXPECT_EQ
// compares contents rather than pointers.
std::string Expanded(const char* text)
{
    STRING_CLASS s = text;
    ExpandMessageText(s);
    return s.c_str();
}

class MapActions : public MapBoard {
protected:
    // The frame rate is pinned at 60 because timed overlays count frames: the message test expects
    // 61 handler calls at 60 and 31 at 30. Queued requests and pictures are cleared so
    // SoundsPosted and the surface counts start from zero.
    void SetUp() override
    {
        MapBoard::SetUp();
        g_SceneManager.m_nFrameRate = 60;
        g_EventThread.m_MsgList.clear();
        ReleaseEventPictures();
        g_bTestPlayMode = 0;
    }
    void TearDown() override
    {
        g_EventThread.m_MsgList.clear();
        ReleaseEventPictures();
        MapBoard::TearDown();
    }
    // Runs the action's handler until it completes; the calls it took.
    int Run(const cEventAct& act)
    {
        // The handler gets a copy, so a temporary act passed in stays valid through the loop;
        // sub-state 0 makes the handler start at its first step.
        cEventAct copy = act;
        Scene().m_lpAct = &copy;
        Scene().m_nSubState = 0;
        int calls = 1;
        while (!Scene().EventActHandler(copy.m_eKind)(&Scene()) && calls < 10000) ++calls;
        // Reset again so the next Run, or a direct handler call, begins fresh.
        Scene().m_nSubState = 0;
        return calls;
    }
    static int SoundsPosted()
    {
        int n = 0;
        // Counts only the sound requests with value 13 queued for the event thread; each match
        // adds the boolean's 1.
        for (const EVENT_REQUEST& r : g_EventThread.m_MsgList) n += r.nKind == EVREQ_SOUND && r.nValue == 13;
        return n;
    }
    cEvent& AddEventAt(int x, int y)
    {
        g_Stage.m_Event.push_back(cEvent());
        cEvent& event = g_Stage.m_Event.back();
        // The event sits on the given cell and becomes the scene's current event, so actions run
        // afterwards apply to it.
        event.m_nX = x;
        event.m_nY = y;
        Scene().m_lpEvent = &event;
        return event;
    }

    KeepGlobal<LIST_CLASS<cFriend>> m_keepAllies{g_EventAllies};
    KeepGlobal<VECTOR_CLASS<cSkillList>> m_keepSkills{g_SkillGroupList};
};

}  // namespace

TEST_F(MapActions, MessageCodesExpandCommonVariablesAndTextVariables)
{
    // Variable 1 holds 7, the turn text is "3" and the chara text is empty. The cases show that _3
    // pads to width 3 with spaces, z pads with zeros and p adds a sign. The code is matched in any
    // case, and the closing period may be left out. Indices 0 and 1000, unknown names and "#P"
    // stay as written, and an empty text variable expands to nothing.
    g_Party.m_CommonVal.At(1) = 7;
    g_Party.m_TextVal.At(TEXTVAL_TURN) = "3";
    g_Party.m_TextVal.At(TEXTVAL_CHARA) = "";
    const struct {
        const char* text;
        const char* expanded;
    } cases[] = {
        {"#C1_3z.", "007"},
        {"#C1_3zp.", "+007"},
        {"#C1_3.", "  7"},
        {"a#c1 b", "a7 b"},
        {"#C0.", "#C0."},
        {"#C1000.", "#C1000."},
        {"#turn.", "3"},
        {"#TURNX.", "#TURNX."},
        {"[#chara.]", "[]"},
        {"#P12.x", "#P12.x"},
        {"\x81#C1.", "\x81#C1."},  // the "#" is the second byte of a pair
        {"#C1#C1", "77"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.expanded, Expanded(c.text)) << c.text;
}

TEST_F(MapActions, MessageWindowsAreSizedPlacedAndScrolled)
{
    int w = 0, h = 0;
    // Style 1 gives a fixed 482 by 66 window, even for a single character.
    GetMessageWindowSize(1, &w, &h, "x");
    EXPECT_EQ(482, w);
    EXPECT_EQ(66, h);
    // Style 0 sizes the window from the text: the widest line has two characters and there are two
    // lines, 16 pixels each plus 2.
    GetMessageWindowSize(0, &w, &h, "ab\nc");
    EXPECT_EQ(2 * 16 + 2, w);
    EXPECT_EQ(2 * 16 + 2, h);
    // One hundred characters would give 100 * 16 + 2 = 1602 pixels; the width is capped at 640.
    GetMessageWindowSize(0, &w, &h, std::string(100, 'x').c_str());
    EXPECT_EQ(640, w) << "a window never outgrows the screen";

    cEventMessage right;
    // A ten-character message placed at x 200 would run past the screen's edge, so GetPosition
    // moves it left.
    right.Setup("0123456789", 5, 0, 0, 200, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1);
    int x = 0, y = 0;
    right.GetPosition(x, y);
    EXPECT_EQ(640 - right.m_nWidth, x) << "pulled left to end at 640";

    // At cell (5, 5) the message's x is 160, i.e. 32 pixels a cell. With the camera two cells
    // over, an unfixed message follows the board to 160 - 64 = 96, while a fixed one stays at 160.
    for (int fixed : {0, 1}) {
        Scene().m_nCameraX = 0;
        Scene().m_nCameraY = 0;
        cEventMessage onStage;
        onStage.Setup("a", OVERLAY_POS_STAGE_CELL, 5, 5, 0, 0, 0, fixed, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
        onStage.GetPosition(x, y);
        EXPECT_EQ(160, x);
        Scene().m_nCameraX = 2;
        onStage.GetPosition(x, y);
        EXPECT_EQ(fixed ? 160 : 96, x) << "fixed " << fixed;
    }
}

TEST_F(MapActions, PicturesBesideAMessageKeepToItsEdgesAndScaleRounded)
{
    cEventMessage message;
    message.Setup("ab", 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1);
    int mx = 0, my = 0;
    message.GetPosition(mx, my);
    const struct {
        int kind, x, y;
    } cases[] = {
        {1, mx, my - 32},
        {2, mx + message.m_nWidth - 64, my - 32},
        {4, mx, my + message.m_nHeight},
        {6, mx - 64, my + message.m_nHeight / 2 - 16},
        {8, 0, 0},
    };
    for (const auto& c : cases) {
        cEventPicture picture;
        picture.m_nScale = 100;
        picture.SetDrawnSize(64, 32);
        picture.PlaceBeside(message, c.kind);
        // Every kind switches the picture to screen-cell placement.
        EXPECT_EQ(OVERLAY_POS_SCREEN_CELL, picture.m_Place.nPos);
        EXPECT_EQ(c.x, picture.m_Place.nOffsetX) << "kind " << c.kind;
        EXPECT_EQ(c.y, picture.m_Place.nOffsetY) << "kind " << c.kind;
    }
    cEventPicture half;
    half.m_nScale = 50;
    // At 50 percent, 33 gives 16.5, which rounds up to 17; 64 gives 32.
    half.SetDrawnSize(33, 64);
    EXPECT_EQ(17, half.m_nWidth);
    EXPECT_EQ(32, half.m_nHeight);
}

TEST_F(MapActions, MessagesWaitForTheButtonOrTheirTimeAndPlaySound13)
{
    // One input with no button held, so the message waits.
    g_Input.Resize(1);
    g_Input.At(0).m_wButton = 0;
    cEventAct wait = Act(EACT_MESSAGE, {}, "hello");
    Scene().m_lpAct = &wait;
    Scene().m_nSubState = 0;
    // Five waiting calls post the sound only once, not once per frame.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(0, cMapScene::ActMessage(&Scene()));
    EXPECT_EQ(1, SoundsPosted()) << "on showing";
    EXPECT_EQ(1, Scene().m_Messages.Count());
    // Z finishes the message, posting the second sound and freeing the message and every picture
    // surface.
    g_Input.At(0).m_wButton = BTN_Z;
    EXPECT_EQ(1, cMapScene::ActMessage(&Scene()));
    g_Input.At(0).m_wButton = 0;
    EXPECT_EQ(2, SoundsPosted()) << "and on dismissing";
    EXPECT_TRUE(Scene().m_Messages.empty());
    EXPECT_TRUE(g_PictureSurfaces.empty());

    for (int rate : {60, 30}) {
        g_SceneManager.m_nFrameRate = rate;
        g_EventThread.m_MsgList.clear();
        // Index 7 makes the message timed and index 8 gives its duration of 10. It finishes after
        // rate + 1 calls and posts no sound.
        EXPECT_EQ(rate + 1, Run(Act(EACT_MESSAGE, {0, 0, 0, 0, 0, 0, 0, OVERLAY_TIMED, 10}, "t"))) << rate;
        EXPECT_EQ(0, SoundsPosted());
    }
}

TEST_F(MapActions, MessagesAndPicturesAreReplacedInPlaceAndErasedById)
{
    // Message: duration 1, ID flag 13, ID 14, erase 15, picture 16.
    auto message = [](const char* text, int id, int erase, int picture) {
        cEventAct act = Act(EACT_MESSAGE, {}, text);
        act.m_Ints.At(7) = OVERLAY_UNTIL_STAGE_END;
        act.m_Ints.At(13) = 1;
        act.m_Ints.At(14) = id;
        act.m_Ints.At(15) = erase;
        act.m_Ints.At(16) = picture;
        act.m_Ints.At(25) = 100;
        return act;
    };
    // "one" brings a picture with it and "two" does not, so there are two messages and one
    // picture.
    Run(message("one", 1, 0, 1));
    Run(message("two", 2, 0, 0));
    ASSERT_EQ(2, Scene().m_Pictures.Count() + Scene().m_Messages.Count() - 1);
    SD* kept = Scene().m_Messages.front().m_lpSurface;
    // "six" has as many characters as "one", so the same surface is reused.
    Run(message("six", 1, 0, 0));
    EXPECT_EQ(kept, Scene().m_Messages.front().m_lpSurface) << "a text of the same size keeps the window";
    EXPECT_EQ("six", std::string(Scene().m_Messages.front().m_Text.c_str()));
    EXPECT_TRUE(Scene().m_Pictures.empty()) << "the replaced message's picture goes with it";
    Run(message("longer", 1, 0, 0));
    EXPECT_EQ("longer", std::string(Scene().m_Messages.front().m_Text.c_str())) << "a new window in the same place";
    // Erasing unknown ID 9 finishes on its first call.
    EXPECT_EQ(1, Run(message("", 9, 1, 0)));
    EXPECT_EQ(2, Scene().m_Messages.Count()) << "erasing an unknown ID does nothing";
    Run(message("", 1, 1, 0));
    ASSERT_EQ(1, Scene().m_Messages.Count());
    EXPECT_EQ("two", std::string(Scene().m_Messages.front().m_Text.c_str()));

    // Pictures: ID flag 1, ID 2, erase 3, scale 14, duration 15.
    auto picture = [](int id, int erase, int scale) {
        return Act(EACT_PICTURE, {0, 1, id, erase, 0, 0, 0, 0, 0, 0, 0, 255, 1, 0, scale, OVERLAY_UNTIL_STAGE_END});
    };
    Run(picture(1, 0, 100));
    Run(picture(2, 0, 100));
    // Replacing picture 1 at half scale gives width 32 and keeps it at the front.
    Run(picture(1, 0, 50));
    ASSERT_EQ(2, Scene().m_Pictures.Count());
    EXPECT_EQ(1, Scene().m_Pictures.front().m_nId) << "the replacement takes the old place";
    EXPECT_EQ(32, Scene().m_Pictures.front().m_nWidth);
    EXPECT_EQ(0, Scene().m_nPicturePos);
    // The first surface is the window of message "two"; the replacement picture's surface comes
    // second.
    auto surface = g_PictureSurfaces.begin();
    ++surface;  // after the message's window
    EXPECT_EQ(&*surface, Scene().m_Pictures.front().m_lpSurface) << "and its surface the old surface's place";
    // After erasing ID 1, the two surfaces left are the window of message "two" and the surface of
    // picture 2. The image list stays as long as the surface list.
    Run(picture(1, 1, 100));
    ASSERT_EQ(1, Scene().m_Pictures.Count());
    EXPECT_EQ(2, Scene().m_Pictures.front().m_nId);
    EXPECT_EQ(2, g_PictureSurfaces.Count());
    EXPECT_EQ(g_PictureSurfaces.Count(), g_PictureImages.Count());

    // At 30 frames a second a picture's time is not scaled.
    g_SceneManager.m_nFrameRate = 30;
    // Sixty-one calls here, against 31 for a timed message at this rate.
    EXPECT_EQ(61, Run(Act(EACT_PICTURE, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 1, 0, 100, OVERLAY_TIMED, 10})));
}

TEST_F(MapActions, StatusOperationsClampAndFailAsTheRulesSay)
{
    Board({"....", "...."});
    cChara* a = Put(Friend(), 0, 0);
    // Parameter 0 (HP here) has a maximum of 101 and parameter 1 (SP) a maximum of 20. Each case
    // starts from 50 and 10.
    a->m_Param[0].m_nValue = 101;
    a->m_Param[1].m_nValue = 20;
    enum { OP = 5 };
    const struct {
        int param, op, value, percent, hp, sp;
    } cases[] = {
        {0, VALUE_OP_SUB, 500, 0, 1, 10},   // HP never below 1
        {1, VALUE_OP_SUB, 500, 0, 50, 0},   // SP to 0
        {0, VALUE_OP_SET, 50, 1, 51, 10},   // 50 % of 101, rounded half away
        {0, VALUE_OP_ADD, 500, 0, 101, 10}, // not above the maximum
    };
    for (const auto& c : cases) {
        a->m_Param[0].m_nNow = 50;
        a->m_Param[1].m_nNow = 10;
        // Index 4 picks the parameter, 5 the operation and 7 the value; index 14 treats the value
        // as a percent of the maximum. A successful operation returns 1.
        cEventAct act = Act(EACT_STATUS, {0, 0, 0, 0, c.param, c.op, 0, c.value});
        act.m_Ints.At(14) = c.percent;
        EXPECT_EQ(1, DoStatusOperation(a, act, 0));
        EXPECT_EQ(c.hp, a->m_Param[0].m_nNow);
        EXPECT_EQ(c.sp, a->m_Param[1].m_nNow);
    }

    // A random range upside down draws from the same range.
    for (int i = 0; i < 50; ++i) {
        // A first int of 1 targets common variable 500. Index 6 = 1 draws at random between
        // indices 8 and 9; given as 9 then 3, every draw still lands in 3..9.
        DoStatusOperation(nullptr, Act(EACT_STATUS, {1, 0, 500, 0, 0, VALUE_OP_SET, 1, 0, 9, 3}), 0);
        EXPECT_GE(g_Party.m_CommonVal.At(500), 3);
        EXPECT_LE(g_Party.m_CommonVal.At(500), 9);
    }

    // A character on the right side with several subjects fails.
    cChara* b = Put(Friend(), 1, 0);
    b->m_Param[0].m_nValue = b->m_Param[0].m_nNow = 30;
    a->m_Param[0].m_nNow = 40;
    Scene().m_SelectedUnits.clear();
    Scene().m_SelectedUnits.push_back(a);
    Scene().m_SelectedUnits.push_back(b);
    // Index 6 = 2 takes the value from a character. With two selected units and a third argument
    // of 1, the call returns 0, and running the action leaves both HP values as they were.
    const cEventAct fromChara = Act(EACT_STATUS, {0, 0, 0, 0, 0, VALUE_OP_SET, 2});
    EXPECT_EQ(0, DoStatusOperation(a, fromChara, 1));
    Run(fromChara);
    EXPECT_EQ(40, a->m_Param[0].m_nNow);
    EXPECT_EQ(30, b->m_Param[0].m_nNow);

    // A common variable bound to a party variable is clamped before
    // "CHANGE" and "AFTER" are written.
    const int money = g_Database.m_PtValList.At(g_System.m_nMoneyVal).m_nGVal;
    const int upper = g_Database.m_PtValList.At(g_System.m_nMoneyVal).m_nMax;
    g_Party.m_CommonVal.At(money) = upper - 5;
    DoStatusOperation(nullptr, Act(EACT_STATUS, {1, 0, money, 0, 0, VALUE_OP_ADD, 0, 100}), 0);
    EXPECT_EQ(upper, g_Party.m_CommonVal.At(money));
    EXPECT_EQ("5", std::string(g_Party.m_TextVal.At(TEXTVAL_CHANGE).c_str()));
    EXPECT_EQ(std::to_string(upper), std::string(g_Party.m_TextVal.At(TEXTVAL_AFTER).c_str()));
    EXPECT_EQ(StartEventStatusOperation, g_StartEventActTable[EACT_STATUS]);
}
#endif
