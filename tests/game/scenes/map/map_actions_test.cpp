// The event actions with more rules than a line: message codes and the
// places of messages and pictures, the message and picture actions, the
// status operation, the party actions and the actions on the board.
#ifndef _WIN32
#include <gtest/gtest.h>

#include <initializer_list>
#include <iterator>
#include <utility>
#include <string>

#include "game/GameGlobals.h"
#include "game/Party.h"
#include "game/SceneManager.h"
#include "game/scenes/map/EventOverlays.h"
#include "game/scenes/map/MapEvents.h"
#include "game/scenes/map/PartyActions.h"
#include "game/scenes/shared/ValueOps.h"
#include "model/Enemy.h"
#include "model/Event.h"
#include "model/Globals.h"
#include "model/GroupPos.h"
#include "model/HasSkill.h"
#include "model/PartyVariables.h"
#include "model/PtVal.h"
#include "model/Skill.h"
#include "model/SkillList.h"
#include "model/System.h"
#include "model/TestPlay.h"
#include "tests/game/event_fixture.h"
#include "tests/game/scenes/map/map_fixture.h"
#include "tests/model/FarStageFixture.h"

namespace t_game_scenes_map_map_actions_test {

// An action with as many parameters as the message action reads.
cEventAct Act(EACT_KIND kind, std::initializer_list<int> ints = {}, const char* text = "")
{
    // MakeEventAct fills only the given ints; the loop pads them with zeros up to 26 entries so a
    // handler can read any index up to int[25], which the message helper below sets. The texts are
    // then replaced by the single text given.
    cEventAct act = MakeEventAct(kind, ints);
    while (act.m_Ints.Count() < 26) act.m_Ints.push_back(0);
    act.m_Texts.clear();
    act.m_Texts.push_back(STRING_CLASS(text));
    return act;
}

// Runs ExpandMessageText on a copy and returns a std::string, so EXPECT_EQ compares the text and
// not two pointers.
std::string Expanded(const char* text)
{
    STRING_CLASS s = text;
    ExpandMessageText(s);
    return s.c_str();
}

// Adds to the board fixture a known frame rate, an empty request queue, no event pictures and test
// play off. The kept globals below hold the lists that these actions change.
class MapActions : public MapBoard {
protected:
    void SetUp() override
    {
        MapBoard::SetUp();
        // The timed cases count handler calls against this rate: a timed message of 10 takes 61
        // calls at 60.
        g_SceneManager.m_nFrameRate = 60;
        // Cleared so SoundsPosted counts only the requests of the current test.
        g_EventThread.m_MsgList.clear();
        ReleaseEventPictures();
        g_bTestPlayMode = 0;
    }
    void TearDown() override
    {
        // Done before the base teardown so no message request or picture surface outlives the
        // test.
        g_EventThread.m_MsgList.clear();
        ReleaseEventPictures();
        MapBoard::TearDown();
    }
    // Runs the action's handler until it completes; the calls it took.
    int Run(const cEventAct& act)
    {
        // The scene is pointed at a copy, so nothing the handler writes through m_lpAct reaches
        // the caller's act.
        cEventAct copy = act;
        Scene().m_lpAct = &copy;
        // Sub-state 0 makes the handler start from its first step.
        Scene().m_nSubState = 0;
        // Counts every call, including the one that returns nonzero. The cap of 10000 ends a
        // handler that never finishes instead of hanging the test; the test then sees 10000.
        int calls = 1;
        while (!Scene().EventActHandler(copy.m_eKind)(&Scene()) && calls < 10000) ++calls;
        // Reset again so a later Run, or a direct call on the scene, starts fresh.
        Scene().m_nSubState = 0;
        return calls;
    }
    // Counts the queued sound requests whose value is 13; each comparison adds 0 or 1.
    static int SoundsPosted()
    {
        int n = 0;
        for (const EVENT_REQUEST& r : g_EventThread.m_MsgList) n += r.nKind == EVREQ_SOUND && r.nValue == 13;
        return n;
    }
    // Appends a blank event at (x, y) and makes it the scene's current event, as the board actions
    // read it.
    cEvent& AddEventAt(int x, int y)
    {
        g_Stage.m_Event.push_back(cEvent());
        cEvent& event = g_Stage.m_Event.back();
        event.m_nX = x;
        event.m_nY = y;
        Scene().m_lpEvent = &event;
        return event;
    }

    // Each wraps one global that the tests below change: the ally action adds to g_EventAllies,
    // the skill test resizes group 0, and the party test edits g_FriendList.
    KeepGlobal<LIST_CLASS<cFriend>> m_keepAllies{g_EventAllies};
    KeepGlobal<VECTOR_CLASS<cSkillList>> m_keepSkills{g_SkillGroupList};
    KeepGlobal<VECTOR_CLASS<cFriend>> m_keepFriendList{g_FriendList};
};

TEST_F(MapActions, MessageCodesExpandCommonVariablesAndTextVariables)
{
    // Common variable 1 is 7, the turn text is "3" and the character text is empty; every case
    // reads only these.
    g_Party.m_CommonVal.At(1) = 7;
    g_Party.m_TextVal.At(TEXTVAL_TURN) = "3";
    g_Party.m_TextVal.At(TEXTVAL_CHARA) = "";
    // A code ends at a "." that it consumes or at the next non-digit. "_3" pads to width 3, with
    // zeros when "z" is given and with spaces otherwise, and "p" adds a sign. Variable numbers 0
    // and 1000 are left as written, as are unknown names and "#P". An empty text variable expands
    // to nothing, so "[#chara.]" becomes "[]".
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
    // Kind 1 gives a fixed 482 × 66 window, whatever the text.
    GetMessageWindowSize(1, &w, &h, "x");
    EXPECT_EQ(482, w);
    EXPECT_EQ(66, h);
    // Kind 0 sizes the window to the text. "ab\nc" has a longest line of 2 characters and 2 lines,
    // so each side is 2 × 16 + 2 = 34.
    GetMessageWindowSize(0, &w, &h, "ab\nc");
    EXPECT_EQ(2 * 16 + 2, w);
    EXPECT_EQ(2 * 16 + 2, h);
    // 100 characters would need 100 × 16 + 2 = 1602 pixels; the width is capped at 640.
    GetMessageWindowSize(0, &w, &h, std::string(100, 'x').c_str());
    EXPECT_EQ(640, w) << "a window never outgrows the screen";

    cEventMessage right;
    // With these arguments the window would reach past x 640, so GetPosition moves it left.
    right.Setup("0123456789", 5, 0, 0, 200, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1);
    int x = 0, y = 0;
    right.GetPosition(x, y);
    EXPECT_EQ(640 - right.m_nWidth, x) << "pulled left to end at 640";

    // Stage cell 5 with the camera at 0 puts the window at 5 × 32 = 160. Moving the camera 2 cells
    // gives (5 − 2) × 32 = 96 for a window that follows the stage, while a fixed one (eighth
    // argument 1) stays at 160.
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
    // A two-character kind-0 message; its position and size set the expected offsets below.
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
    // For a 64 × 32 picture: kind 1 is above the message at its left edge, and kind 2 is above it
    // at its right edge (x + width − 64). Kind 4 is below it, and kind 6 is left of it, centred on
    // its height (y + height / 2 − 16). Kind 8 leaves both offsets at 0.
    for (const auto& c : cases) {
        cEventPicture picture;
        picture.m_nScale = 100;
        picture.SetDrawnSize(64, 32);
        picture.PlaceBeside(message, c.kind);
        EXPECT_EQ(OVERLAY_POS_SCREEN_CELL, picture.m_Place.nPos);
        EXPECT_EQ(c.x, picture.m_Place.nOffsetX) << "kind " << c.kind;
        EXPECT_EQ(c.y, picture.m_Place.nOffsetY) << "kind " << c.kind;
    }
    // Half of 33 is 16.5, rounded to 17; half of 64 is 32.
    cEventPicture half;
    half.m_nScale = 50;
    half.SetDrawnSize(33, 64);
    EXPECT_EQ(17, half.m_nWidth);
    EXPECT_EQ(32, half.m_nHeight);
}

TEST_F(MapActions, MessagesWaitForTheButtonOrTheirTimeAndPlaySound13)
{
    // One input slot with no button held, so the message keeps waiting.
    g_Input.Resize(1);
    g_Input.At(0).m_wButton = 0;
    cEventAct wait = Act(EACT_MESSAGE, {}, "hello");
    Scene().m_lpAct = &wait;
    Scene().m_nSubState = 0;
    // Five calls without a button all return 0, and only the first posts the sound.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(0, cMapScene::ActMessage(&Scene()));
    EXPECT_EQ(1, SoundsPosted()) << "on showing";
    EXPECT_EQ(1, Scene().m_Messages.Count());
    g_Input.At(0).m_wButton = BTN_Z;
    // Z ends the message, posts the second sound, and releases the window along with its surface.
    EXPECT_EQ(1, cMapScene::ActMessage(&Scene()));
    g_Input.At(0).m_wButton = 0;
    EXPECT_EQ(2, SoundsPosted()) << "and on dismissing";
    EXPECT_TRUE(Scene().m_Messages.empty());
    EXPECT_TRUE(g_PictureSurfaces.empty());

    for (int rate : {60, 30}) {
        g_SceneManager.m_nFrameRate = rate;
        g_EventThread.m_MsgList.clear();
        // A timed message of 10 finishes after rate + 1 calls, 61 at 60 and 31 at 30, and posts no
        // sound.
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
    // The first message carries a picture (int[16] = 1), so the scene holds one picture and two
    // messages, which the assert checks as 1 + 2 − 1 = 2.
    Run(message("one", 1, 0, 1));
    Run(message("two", 2, 0, 0));
    ASSERT_EQ(2, Scene().m_Pictures.Count() + Scene().m_Messages.Count() - 1);
    // The surface pointer is kept to show that a replacement of the same size reuses it.
    SD* kept = Scene().m_Messages.front().m_lpSurface;
    Run(message("six", 1, 0, 0));
    EXPECT_EQ(kept, Scene().m_Messages.front().m_lpSurface) << "a text of the same size keeps the window";
    EXPECT_EQ("six", std::string(Scene().m_Messages.front().m_Text.c_str()));
    EXPECT_TRUE(Scene().m_Pictures.empty()) << "the replaced message's picture goes with it";
    Run(message("longer", 1, 0, 0));
    EXPECT_EQ("longer", std::string(Scene().m_Messages.front().m_Text.c_str())) << "a new window in the same place";
    // An erase of an unknown ID finishes in its first call and removes nothing.
    EXPECT_EQ(1, Run(message("", 9, 1, 0)));
    EXPECT_EQ(2, Scene().m_Messages.Count()) << "erasing an unknown ID does nothing";
    // Erasing ID 1 leaves only the message with ID 2.
    Run(message("", 1, 1, 0));
    ASSERT_EQ(1, Scene().m_Messages.Count());
    EXPECT_EQ("two", std::string(Scene().m_Messages.front().m_Text.c_str()));

    // Pictures: ID flag 1, ID 2, erase 3, scale 14, duration 15.
    auto picture = [](int id, int erase, int scale) {
        return Act(EACT_PICTURE, {0, 1, id, erase, 0, 0, 0, 0, 0, 0, 0, 255, 1, 0, scale, OVERLAY_UNTIL_STAGE_END});
    };
    // Pictures 1 and 2 at scale 100, then picture 1 again at scale 50. The width of 32 shows the
    // new scale replaced the old picture, which stays first in the list.
    Run(picture(1, 0, 100));
    Run(picture(2, 0, 100));
    Run(picture(1, 0, 50));
    ASSERT_EQ(2, Scene().m_Pictures.Count());
    EXPECT_EQ(1, Scene().m_Pictures.front().m_nId) << "the replacement takes the old place";
    EXPECT_EQ(32, Scene().m_Pictures.front().m_nWidth);
    EXPECT_EQ(0, Scene().m_nPicturePos);
    // The first surface belongs to the remaining message's window; the second is picture 1's.
    auto surface = g_PictureSurfaces.begin();
    ++surface;  // after the message's window
    EXPECT_EQ(&*surface, Scene().m_Pictures.front().m_lpSurface) << "and its surface the old surface's place";
    // Erasing picture 1 leaves picture 2 and two surfaces, the message window and picture 2. The
    // image list shrinks with the surfaces.
    Run(picture(1, 1, 100));
    ASSERT_EQ(1, Scene().m_Pictures.Count());
    EXPECT_EQ(2, Scene().m_Pictures.front().m_nId);
    EXPECT_EQ(2, g_PictureSurfaces.Count());
    EXPECT_EQ(g_PictureSurfaces.Count(), g_PictureImages.Count());

    // At 30 frames a second a picture's time is not scaled.
    g_SceneManager.m_nFrameRate = 30;
    // The same timed value of 10 at 30 frames a second takes 61 calls here, where the message took
    // 31.
    EXPECT_EQ(61, Run(Act(EACT_PICTURE, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 1, 0, 100, OVERLAY_TIMED, 10})));
}

TEST_F(MapActions, StatusOperationsClampAndFailAsTheRulesSay)
{
    // Unit a has a maximum HP of 101 and a maximum SP of 20. The act reads the parameter from
    // int[4], the operation from int[5] and the value from int[7]; int[14] = 1 makes the value a
    // percentage.
    Board({"....", "...."});
    cChara* a = Put(Friend(), 0, 0);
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
        // Reset to HP 50 and SP 10 before each case so the cases do not build on each other.
        a->m_Param[0].m_nNow = 50;
        a->m_Param[1].m_nNow = 10;
        cEventAct act = Act(EACT_STATUS, {0, 0, 0, 0, c.param, c.op, 0, c.value});
        act.m_Ints.At(14) = c.percent;
        EXPECT_EQ(1, DoStatusOperation(a, act, 0));
        EXPECT_EQ(c.hp, a->m_Param[0].m_nNow);
        EXPECT_EQ(c.sp, a->m_Param[1].m_nNow);
    }

    // A random range upside down draws from the same range.
    for (int i = 0; i < 50; ++i) {
        // int[0] = 1 targets common variable int[2] = 500. With int[6] = 1 the value comes from
        // int[8] and int[9]; given as 9 and 3, every one of 50 draws still lands in 3 to 9.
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
    const cEventAct fromChara = Act(EACT_STATUS, {0, 0, 0, 0, 0, VALUE_OP_SET, 2});
    // The direct call with the third argument 1 returns 0. The full handler run then leaves HP at
    // 40 and 30, as set.
    EXPECT_EQ(0, DoStatusOperation(a, fromChara, 1));
    Run(fromChara);
    EXPECT_EQ(40, a->m_Param[0].m_nNow);
    EXPECT_EQ(30, b->m_Param[0].m_nNow);

    // A common variable bound to a party variable is clamped before
    // "CHANGE" and "AFTER" are written.
    const int money = g_Database.m_PtValList.At(g_System.m_nMoneyVal).m_nGVal;
    const int upper = g_Database.m_PtValList.At(g_System.m_nMoneyVal).m_nMax;
    // Money starts 5 below its maximum, so adding 100 stops at the maximum. The change text
    // records the 5 actually added, not 100.
    g_Party.m_CommonVal.At(money) = upper - 5;
    DoStatusOperation(nullptr, Act(EACT_STATUS, {1, 0, money, 0, 0, VALUE_OP_ADD, 0, 100}), 0);
    EXPECT_EQ(upper, g_Party.m_CommonVal.At(money));
    EXPECT_EQ("5", std::string(g_Party.m_TextVal.At(TEXTVAL_CHANGE).c_str()));
    EXPECT_EQ(std::to_string(upper), std::string(g_Party.m_TextVal.At(TEXTVAL_AFTER).c_str()));
    // The start table maps the status action to its start function.
    EXPECT_EQ(StartEventStatusOperation, g_StartEventActTable[EACT_STATUS]);
}
TEST_F(MapActions, PartyActionsAddAndRemoveMembersButNeverTheLeader)
{
    KeepGlobal<cSystem> keepSystem(g_System);
    // The leader option is on, so the first member added to an empty roster leads.
    g_System.m_bLeader = 1;
    ResetRoster(g_Roster);
    // Adds two members of ally 1, and the character text takes that ally's name.
    ChangePartyCount(1, 2);
    EXPECT_EQ(2, CountMembersInUse(g_Roster)) << "two separate members";
    EXPECT_EQ(1, g_Roster[0].m_bLeader) << "the first member of an empty roster leads";
    EXPECT_EQ(0, g_Roster[1].m_bLeader);
    EXPECT_EQ(std::string(g_FriendList[1].m_strName.c_str()), std::string(g_Party.m_TextVal.At(TEXTVAL_CHARA).c_str()));
    // With one member of ally 2 added, the roster holds 3. Removing up to 5 of ally 1 keeps the
    // leader in slot 0, takes out the member in slot 1 and stops, leaving 2 in use. Slot 2 stays
    // where it was.
    ChangePartyCount(2, 1);
    ChangePartyCount(1, -5);
    EXPECT_EQ(2, CountMembersInUse(g_Roster)) << "the leader stays; the removal stops at the first miss";
    EXPECT_EQ(1, g_Roster[0].m_bLeader);
    EXPECT_EQ(2, g_Roster[2].m_nId);
    // One index past the friend list and −1 are both outside it, so neither call changes the
    // roster.
    ChangePartyCount(g_FriendList.Count(), 1);
    ChangePartyCount(-1, 1);
    EXPECT_EQ(2, CountMembersInUse(g_Roster)) << "an ally number out of range does nothing";

    g_Party.m_ScoutList.clear();
    g_FriendList[1].m_bRehire = 0;  // a repeatable recruit is listed once
    // Adding 2 of ally 1 lists two entries; then −3 empties the list.
    DoChangeScoutList(Act(EACT_CHANGEFRIENDSHOP, {1, 2}));
    EXPECT_EQ(2, g_Party.m_ScoutList.Count());
    DoChangeScoutList(Act(EACT_CHANGEFRIENDSHOP, {1, -3}));
    EXPECT_EQ(0, g_Party.m_ScoutList.Count());
}

TEST_F(MapActions, SkillActionsFillTheShopAndDrawOnlySkillsOfTheRanks)
{
    cSkillList& group = g_SkillGroupList.At(0);
    // Skill 2 is the only one whose rank range holds 3 and whose rarity is nonzero. Skill 3 has
    // rank 3 but rarity 0, and skill 4's range from 4 to 2 does not take in 3.
    group.m_SkillList.Resize(5);
    const struct {
        int rarity, low, high;
    } skills[] = {{0, 0, 0}, {100, 1, 2}, {100, 3, 3}, {0, 3, 3}, {100, 4, 2}};
    for (int i = 0; i < 5; ++i) {
        cSkill& skill = group.m_SkillList.At(i);
        skill.m_nNo = i;
        skill.m_nRarity = skills[i].rarity;
        skill.m_nRankMin = skills[i].low;
        skill.m_nRankMax = skills[i].high;
        skill.m_strName = "s" + std::to_string(i);
    }
    // Normalize first so shop list 0 exists before it is cleared.
    g_Party.Normalize();
    g_Party.m_ShopList.At(0).clear();
    DoRandomSkill(Act(EACT_GETRANDOMSKILL, {0, 3, 3, 1, 4}));
    ASSERT_EQ(1, g_Party.m_ShopList.At(0).Count()) << "only skill 2 has rank 3 and a rarity";
    EXPECT_EQ(2, g_Party.m_ShopList.At(0)[0].m_nSkill);
    EXPECT_NE(std::string::npos, std::string(g_Party.m_TextVal.At(TEXTVAL_SKILL).c_str()).find("s2"));
    // Emptied so the next check shows that a draw with no match writes nothing.
    g_Party.m_TextVal.At(TEXTVAL_SKILL) = "";
    DoRandomSkill(Act(EACT_GETRANDOMSKILL, {0, 5, 9, 1, 4}));
    EXPECT_EQ(1, g_Party.m_ShopList.At(0).Count()) << "no skill of those ranks: nothing";
    EXPECT_EQ("", std::string(g_Party.m_TextVal.At(TEXTVAL_SKILL).c_str()));

    // With these parameters the entry for skill 1 is stocked as SHOP_UNLIMITED.
    DoAddShopItem(Act(EACT_ADDSHOPSKILL, {0, 1, 1, 3}));
    const int at = FindStockEntry(g_Party.m_ShopList.At(0), 1);
    ASSERT_GE(at, 0);
    EXPECT_EQ(SHOP_UNLIMITED, g_Party.m_ShopList.At(0)[at].m_nCount);
}

TEST(ArenaReward, PaysPerWinWhileTheSwitchIsOn)
{
    KeepGlobal<cSystem> keepSystem(g_System);
    // Money reward on and exp reward off; the five expected values rest on these three settings.
    g_System.m_bArenaMoney = 1;
    g_System.m_nArenaRepeatMoney = 50;
    g_System.m_bArenaExp = 0;
    cEnemy enemy;
    enemy.m_nPartyVarAmount = 100;
    EXPECT_EQ(100, enemy.GetArenaReward(0, 0));
    EXPECT_EQ(300, enemy.GetArenaReward(0, 2));
    EXPECT_EQ(150, enemy.GetArenaReward(0x101, 2)) << "only the low byte scales";
    EXPECT_EQ(0, cEnemy::GetArenaExpReward(100, 0, 2));
}

// A stage entered while a smaller one is held keeps its events' cells and
// groups: its warp lands on the cell it names, and its enemy's movement AI
// heads for the group it names.
TEST_F(MapActions, AWarpOfAStageEnteredOverASmallerOneLandsOnItsCell)
{
    MakeStage(40, 40);
    FillFarStage(&g_Stage);
    ASSERT_EQ(1, g_Stage.Save("far.stg2"));

    // The small stage is current when the file is loaded. The checks show that the loaded group
    // numbers, warp ints and AI destinations keep their values beyond 8 × 6.
    MakeStage(8, 6);
    ASSERT_EQ(1, LoadStageFile("far.stg2"));
    ASSERT_EQ(40, g_Stage.m_nWidth);
    ASSERT_EQ(1, g_Stage.m_Event.Count());
    const cEventPage& entered = g_Stage.m_Event[0].m_Pages[0];
    EXPECT_EQ(5, entered.m_nGroupPosNum);
    EXPECT_EQ(4, entered.m_Acts[1].m_Ints[1]);
    EXPECT_EQ(33, entered.m_Acts[1].m_Ints[2]);
    EXPECT_EQ(5, g_Stage.m_PutEnemy[0].m_MoveAI[0].m_nDest);

    // The grid is rebuilt for the loaded 40 × 40 stage before the unit is put on it.
    Scene().PrepareBoard();
    cChara* unit = Put(Friend(), 1, 1);
    Scene().m_SelectedUnits.clear();
    Scene().m_SelectedUnits.push_back(unit);
    // The warp is run as the loaded stage's event, the current event the action reads.
    Scene().m_lpEvent = &g_Stage.m_Event[0];
    Run(entered.m_Acts[0]);
    EXPECT_EQ(35, unit->m_nX);
    EXPECT_EQ(36, unit->m_nY);
    EXPECT_EQ(unit, Scene().GetUnitAt(35, 36));
}

TEST_F(MapActions, BoardActionsKeepUnitsOffOccupiedCellsAndStayOnTheMap)
{
    Board({"E...", "E...", "....", "...."});
    cChara* first = Scene().m_EnemyUnits.front();
    cChara* second = Scene().m_EnemyUnits.back();
    for (cChara* unit : {first, second}) {
        unit->m_bHasGroup = 1;
        unit->m_nGroupNo = 3;
        unit->m_nId = 1;
    }
    // A group switched to the value it has does nothing, even with units
    // off the board; switched on with int[2] an occupied cell keeps its unit off.
    Scene().ClearUnitFromGrid(second);
    second->Placed() = 0;
    Scene().m_GroupShown.At(3) = 1;
    // Group 3 is already shown, so showing it again leaves the second enemy off the board.
    Run(Act(EACT_CREASEENEMYGROUP, {3, 1, 1}));
    EXPECT_EQ(0, second->Placed());
    Run(Act(EACT_CREASEENEMYGROUP, {3, 0}));
    EXPECT_EQ(0, first->Placed());
    EXPECT_EQ(nullptr, Scene().GetUnitAt(0, 0));
    // The friend now holds the second enemy's cell, so when the group is shown again only the
    // first enemy returns, to (0, 0).
    cChara* blocker = Put(Friend(), 0, 1);
    Run(Act(EACT_CREASEENEMYGROUP, {3, 1, 1}));
    EXPECT_EQ(1, first->Placed());
    EXPECT_EQ(0, second->Placed());
    EXPECT_EQ(1, Scene().m_GroupShown.At(3));

    // A copy with int[1] set goes into the list before its source, unplaced;
    // copies are not copied again.
    Run(Act(EACT_COPYENEMY, {3, 1, 0}));
    ASSERT_EQ(4, Scene().m_EnemyUnits.Count());
    EXPECT_EQ(first, *std::next(Scene().m_EnemyUnits.begin()));
    EXPECT_EQ(second, Scene().m_EnemyUnits.back());
    EXPECT_EQ(0, Scene().m_EnemyUnits.front()->Placed());
    EXPECT_EQ(0, Scene().m_EnemyUnits.front()->m_bHasGroup);
    EXPECT_EQ(1, first->Acted());

    // A warp onto an occupied cell stays with int[3], else moves to the
    // nearest free cell.
    Scene().m_SelectedUnits.clear();
    Scene().m_SelectedUnits.push_back(blocker);
    // (0, 0) holds the first enemy; with int[3] = 1 the friend stays on (0, 1).
    Run(Act(EACT_WARP, {0, 0, 0, 1}));
    EXPECT_EQ(0, blocker->m_nX);
    EXPECT_EQ(1, blocker->m_nY);
    // With int[3] = 0 the friend goes to the nearest free cell instead.
    Run(Act(EACT_WARP, {0, 0, 0, 0}));
    EXPECT_EQ(blocker, Scene().GetUnitAt(blocker->m_nX, blocker->m_nY));
    EXPECT_NE(std::make_pair(0, 0), std::make_pair(blocker->m_nX, blocker->m_nY));
    EXPECT_EQ(nullptr, Scene().GetUnitAt(0, 1)) << "the old cell is left empty";

    // An ally at (3, height) does nothing; the land above an event on row 0
    // stays.
    AddEventAt(2, 0);
    Scene().m_nTriggerKind = TRIGGER_STAGE_START;
    const int allies = g_EventAllies.Count();
    // The board has 4 rows, so row 4 is off the map and no ally is added; row 3 with int[5] = 1
    // adds one.
    Run(Act(EACT_PUTFRIEND, {1, 0, 0, 3, 4}));
    EXPECT_EQ(allies, g_EventAllies.Count());
    Run(Act(EACT_PUTFRIEND, {1, 0, 0, 3, 3, 1}));
    ASSERT_EQ(allies + 1, g_EventAllies.Count());
    EXPECT_EQ(&g_EventAllies.back(), Scene().GetUnitAt(3, 3));
    EXPECT_EQ(1, g_EventAllies.back().m_bJoinsAfterStage);
    VECTOR_CLASS<int> before = g_Stage.m_MapChip;
    // With int[0] = 2 the board is unchanged; with int[0] = 3 the cell below the event, (2, 1),
    // becomes a wall.
    Run(Act(EACT_CHANGEMAPCHIP, {2, 0, 0, LAND_WALL}));
    EXPECT_EQ(before, g_Stage.m_MapChip);
    Run(Act(EACT_CHANGEMAPCHIP, {3, 0, 0, LAND_WALL}));
    EXPECT_EQ(LAND_WALL, g_Stage.m_MapChip.At(GetMapIndex(2, 1)));

    // A position group listing a cell of a stage made smaller is skipped.
    g_Stage.m_GroupPos.Resize(1);
    g_Stage.m_GroupPos.At(0).m_Cells.clear();
    g_Stage.m_GroupPos.At(0).m_Cells.push_back(cPoint{9, 0});
    before = g_Stage.m_MapChip;
    Run(Act(EACT_CHANGEMAPCHIP, {6, 0, 0, LAND_WALL, 0}));
    EXPECT_EQ(before, g_Stage.m_MapChip);
}

}  // namespace t_game_scenes_map_map_actions_test

#endif
