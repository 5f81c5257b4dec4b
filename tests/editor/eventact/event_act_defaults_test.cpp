// What a new action of each kind starts with, and the sizing of an action's
// parameters when its kind changes.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "editor/eventact/EventActDefaults.h"
#include "model/EventActInfo.h"

namespace t_editor_eventact_event_act_defaults_test {

struct NewActCase {
    EACT_KIND kind;
    int ints;
    int texts;
    std::map<int, int> values;  // every other int is 0
};

const NewActCase kNewActs[] = {
    {EACT_MESSAGE, 26, 1, {{0, 3}, {5, 1}, {6, 1}, {8, 30}, {10, 1}, {12, 1}, {17, 1}, {23, 255}, {24, 1}, {25, 100}}},
    {EACT_PICTURE, 18, 0, {{0, 1}, {11, 255}, {12, 1}, {13, 1}, {14, 100}, {16, 30}}},
    {EACT_WAIT, 1, 0, {{0, 10}}},
    {EACT_SETMAPCURSOR, 4, 0, {{1, 1}}},
    {EACT_WARP, 4, 0, {{3, 1}}},
    {EACT_CREASEENEMYGROUP, 3, 0, {{0, 1}, {1, 1}}},
    {EACT_COPYENEMY, 3, 0, {{0, 1}, {1, 1}}},
    {EACT_PUTFRIEND, 6, 0, {{0, 1}, {1, 1}, {2, 1}}},
    {EACT_CHANGESTARTPOS, 1, 0, {{0, 1}}},
    {EACT_CREASEEVENTVAL, 2, 0, {}},
    {EACT_CREASEGVAL, 3, 0, {{0, 1}}},
    {EACT_CHANGEMAPCHIP, 5, 0, {{4, 1}}},
    {EACT_CHANGEEVENTPIC, 1, 0, {}},
    {EACT_PLAYSOUND, 1, 0, {{0, 1}}},
    {EACT_CHANGEBGM, 3, 0, {{0, 2}, {2, 1}}},
    {EACT_STATUS, 16, 0, {{2, 1}, {11, 1}}},
    {EACT_CREASESALT, 1, 0, {}},
    {EACT_ACQUIRESKILL, 2, 0, {{1, 1}}},
    {EACT_CREASESTOCK, 3, 0, {{1, 1}, {2, 1}}},
    {EACT_ADDSHOPSKILL, 4, 0, {{1, 1}, {2, 1}, {3, 1}}},
    {EACT_GETRANDOMSKILL, 5, 0, {{4, 1}}},
    {EACT_CHANGEFRIENDSHOP, 2, 0, {{0, 1}}},
    {EACT_CHANGEPARTY, 2, 0, {{0, 1}, {1, 1}}},
};

std::vector<int> Ints(const cEventAct& act) { return std::vector<int>(act.m_Ints.begin(), act.m_Ints.end()); }

// An inserted action has no parameters; the chooser sets the kind, the
// dialog sizes the vectors and writes the defaults.
TEST(NewEventAct, EveryKindWithADialogStartsWithItsDefaults)
{
    for (const NewActCase& c : kNewActs) {
        SCOPED_TRACE(c.kind);
        cEventAct act;
        act.m_eKind = c.kind;
        SizeEventActParams(&act);
        WriteEventActDefaults(&act);
        std::vector<int> expected((size_t)c.ints, 0);
        for (const auto& value : c.values) expected[(size_t)value.first] = value.second;
        EXPECT_EQ(Ints(act), expected);
        ASSERT_EQ(act.m_Texts.Count(), c.texts);
        for (const STRING_CLASS& text : act.m_Texts) EXPECT_EQ(text, "");
        EXPECT_NE(EventActDialogId(c.kind), 0);
        EXPECT_EQ(EventActKindOfDialog(EventActDialogId(c.kind)), c.kind);
    }
}

TEST(NewEventAct, KindsWithoutADialogKeepEmptyParameters)
{
    for (EACT_KIND kind : {EACT_NONE, EACT_STAGECLEAR, EACT_GAMEOVER, EACT_RETURN}) {
        cEventAct act;
        act.m_eKind = kind;
        SizeEventActParams(&act);
        WriteEventActDefaults(&act);
        EXPECT_TRUE(act.m_Ints.empty());
        EXPECT_TRUE(act.m_Texts.empty());
        EXPECT_EQ(EventActDialogId(kind), 0);
    }
    EXPECT_EQ(EventActKindOfDialog(0), -1);
    EXPECT_EQ(EventActKindOfDialog(167), -1);
}

// An existing action whose kind changed keeps its leading values; the
// sizing writes no defaults and leaves a kind outside the table alone.
TEST(NewEventAct, SizingKeepsLeadingValues)
{
    cEventAct act;
    act.m_eKind = EACT_MESSAGE;
    act.m_Ints = VECTOR_CLASS<int>{7, 8, 9};
    act.m_Texts.Resize(2);
    act.m_Texts[1] = "gone";
    SizeEventActParams(&act);
    ASSERT_EQ(act.m_Ints.Count(), 26);
    EXPECT_EQ(act.m_Ints[0], 7);
    EXPECT_EQ(act.m_Ints[2], 9);
    EXPECT_EQ(act.m_Ints[25], 0);
    EXPECT_EQ(act.m_Texts.Count(), 1);

    act.m_eKind = EACT_WAIT;
    SizeEventActParams(&act);
    EXPECT_EQ(Ints(act), std::vector<int>{7});

    act.m_eKind = (EACT_KIND)40;
    SizeEventActParams(&act);
    EXPECT_EQ(Ints(act), std::vector<int>{7});
}

}  // namespace t_editor_eventact_event_act_defaults_test
