/*
 * Tests the event records: actions, pages, events and action palettes. StoredAction builds an
 * action's bytes by hand in the layout of a given version. Reading them through ReadStored checks
 * how old kinds and parameter lists are renumbered, widened and cut to the counts in
 * g_EventActInfo. Further tests cover how Normalize clamps parameters with and without a holding
 * stage's STAGE_BOUNDS and how ShiftIntsUp moves a parameter tail. The rest check the byte order
 * of pages, events and palettes.
 */
#include "model/Event.h"
#include "tests/model/Records2Fixture.h"

class Records2Event : public Records2Project {};

// An action as a release of the given version stored it.
static Bytes StoredAction(unsigned version, int kind, const std::vector<int>& ints,
                          const std::vector<std::string>& texts = {})
{
    Bytes out;
    // The kind, then the parameter count and values, then the text count and strings, each count a
    // 32-bit value.
    PutU32(out, (uint32_t)kind);
    PutU32(out, (uint32_t)ints.size());
    for (int v : ints) PutU32(out, (uint32_t)v);
    PutU32(out, (uint32_t)texts.size());
    for (const std::string& t : texts) PutString(out, t);
    if (version < 55) PutU32(out, 0);  // no shop entries
    return out;
}

static std::vector<int> Counting(int count)
{
    std::vector<int> v;
    // The values 1..count are all distinct, so an upgrade that inserts, moves or drops a parameter
    // shows in the result.
    for (int i = 1; i <= count; ++i) v.push_back(i);
    return v;
}

// A picture action's 18 parameters, the first ones given.
static std::vector<int> Picture(std::vector<int> first)
{
    // Pads with zeros to eighteen values; a longer list would be cut to eighteen.
    first.resize(18, 0);
    return first;
}

static std::vector<int> IntsOf(const cEventAct& act) { return std::vector<int>(act.m_Ints.begin(), act.m_Ints.end()); }

TEST_F(Records2Event, EventActKindTableMatchesTheParameterCounts)
{
    // The expected parameter count of each kind, indexed by kind.
    const int ints[EACT_KIND_COUNT] = {0, 26, 18, 1, 4, 4, 3, 3, 6, 1, 2, 3, 5, 1, 1, 3, 16, 1, 2, 3, 4, 5, 2, 2, 0, 0, 0};
    for (int kind = 0; kind < EACT_KIND_COUNT; ++kind) {
        EXPECT_EQ(ints[kind], g_EventActInfo[kind].m_nInts) << "kind " << kind;
        EXPECT_EQ(kind == EACT_MESSAGE ? 1 : 0, g_EventActInfo[kind].m_nTexts) << "kind " << kind;
        // Only these kinds have m_bStartEvent set; every other kind must have it clear.
        const bool start = kind == 11 || kind == 15 || kind == 16 || kind == 17 || (kind >= 19 && kind <= 23);
        EXPECT_EQ(start ? 1 : 0, g_EventActInfo[kind].m_bStartEvent) << "kind " << kind;
    }
    EXPECT_STREQ("", g_EventActInfo[EACT_NONE].m_sName);
    EXPECT_STREQ("引き返す", g_EventActInfo[EACT_RETURN].m_sName);
}

TEST_F(Records2Event, EventActUpgradesKindsAndParametersOfOldFiles)
{
    // Message of 61: 1..23 kept, 255 inserted at index 23, the tail shifted and 26 lost.
    std::vector<int> message61 = Counting(23);
    message61.insert(message61.end(), {255, 24, 25});
    std::vector<int> zeros26(26, 0);
    // Message of 56: from all zeros it gets 255 at index 23 and 100 at index 25.
    std::vector<int> message56 = zeros26;
    message56[23] = 255;
    message56[25] = 100;
    // Picture of 61: 255 goes in at index 11 and 18 falls off the end; at 59 the last value also
    // becomes 0.
    std::vector<int> picture61 = Counting(11);
    picture61.insert(picture61.end(), {255, 12, 13, 14, 15, 16, 17});
    std::vector<int> picture59 = Counting(11);
    picture59.insert(picture59.end(), {255, 12, 13, 14, 15, 16, 0});
    struct Case {
        const char* what;
        unsigned version;
        int kind;
        std::vector<int> ints;
        int expectedKind;
        std::vector<int> expectedInts;
    } cases[] = {
        {"kind 6 of 24 renumbered four times", 24, 6, {1, 1, 0}, 10, {1, 1}},
        {"message of 61 gets its opacity", 61, 1, Counting(26), 1, message61},
        {"message of 56 gets opacity and scale", 56, 1, zeros26, 1, message56},
        {"picture of 61 gets its opacity", 61, 2, Counting(18), 2, picture61},
        {"picture of 59", 59, 2, Counting(18), 2, picture59},
        {"kind 15 of 70 is emptied, then renumbered", 70, 15, {5, 1, 1}, 16, std::vector<int>(16, 0)},
        {"map chip of 125 gets a parameter at 1", 125, 12, {7, 1, 2, 1, 9}, 12, {7, 0, 1, 2, 1}},
        {"kind 21 of 102 becomes the friend shop", 102, 21, {5, 0, 0, 0, 0}, 22, {2, 0}},
        {"sound of 280 has one parameter only", 280, 14, {2}, 14, {2}},
        // Its group (0) is fitted by the stage that holds the action.
        {"map chip of 60 from kind 10", 60, 10, {3, 4}, 12, {3, 0, 0, 0, 0}},
        {"current file is not upgraded", 461, 2, Counting(18), 2, Counting(18)},
    };
    // Each case is written in its version's layout and read at that version, and must yield the
    // current kind with exactly the expected parameters. Kind 15 of 70 loses its three values for
    // sixteen zeros. Map chip of 125 gains a 0 at index 1 and loses its last value 9. Kind 6 of 24
    // drops its third value because kind 10 takes two.
    for (const Case& c : cases) {
        cEventAct act;
        ReadStored(act, c.version, StoredAction(c.version, c.kind, c.ints));
        EXPECT_EQ(c.expectedKind, act.m_eKind) << c.what;
        EXPECT_EQ(c.expectedInts, IntsOf(act)) << c.what;
    }
}

TEST_F(Records2Event, EventActKindOutsideTheTableBecomesNoAction)
{
    struct Case {
        unsigned version;
        int kind;
    } cases[] = {{461, 27}, {461, 1000}, {461, -3}, {200, 99}, {24, 26}, {94, 26}};
    // Kinds past the table, negative kinds and old numbers with no current kind all become
    // EACT_NONE, and their parameters and texts are dropped.
    for (const Case& c : cases) {
        cEventAct act;
        ReadStored(act, c.version, StoredAction(c.version, c.kind, {1, 2, 3}, {"x"}));
        EXPECT_EQ(EACT_NONE, act.m_eKind) << "kind " << c.kind << " of " << c.version;
        EXPECT_TRUE(act.m_Ints.empty());
        EXPECT_TRUE(act.m_Texts.empty());
    }
    // Kinds 0, 24, 25 and 26 are valid but take no parameters or texts, so whatever was stored is
    // dropped.
    for (int kind : {0, 24, 25, 26}) {
        cEventAct act;
        ReadStored(act, DATA_VERSION, StoredAction(DATA_VERSION, kind, {1, 2}, {"a", "b"}));
        EXPECT_EQ(kind, act.m_eKind);
        EXPECT_TRUE(act.m_Ints.empty());
        EXPECT_TRUE(act.m_Texts.empty());
    }
}

TEST_F(Records2Event, EventActOfVersion54DropsItsShopEntriesAtTheNextWrite)
{
    cShopSkill shop;
    shop.m_nGroup = 1;
    shop.m_nSkill = 2;
    // A body in the version-60 layout has no shop count, so the count 1 and one entry in the 54
    // layout are appended by hand.
    Bytes stored = StoredAction(60, EACT_WAIT, {30});
    PutU32(stored, 1);
    Append(stored, StoredBytes(shop, 54));
    cEventAct act;
    ReadStored(act, 54, stored);
    EXPECT_EQ(1u, act.m_OldShopSkills.size());
    EXPECT_EQ((std::vector<int>{30}), IntsOf(act));

    cEventAct assigned;
    // Assignment leaves the old shop entries behind and IsEqual ignores them.
    assigned = act;
    EXPECT_TRUE(assigned.m_OldShopSkills.empty());
    EXPECT_TRUE(cSerial::IsEqual(&act, &assigned));

    // Written now, the action has the current layout with no trailing shop count.
    EXPECT_EQ(StoredAction(DATA_VERSION, EACT_WAIT, {30}), StoredBytes(act));
}

// Cells and position groups are clamped against the stage that holds the
// action (here 20 x 15 with three groups); an action outside any stage (the
// start event, a palette) keeps them, whatever stage is current.
TEST_F(Records2Event, EventActClampsItsParametersAgainstTheProject)
{
    struct Case {
        int kind;
        std::vector<int> ints;
        std::vector<int> expected;
        std::vector<int> expectedAlone;  // empty: as on the stage
    } cases[] = {
        {EACT_PICTURE, Picture({9}), Picture({4})},
        {EACT_SETMAPCURSOR, {0, 0, 99, -1}, {0, 1, 19, 0}, {0, 0, 99, -1}},
        {EACT_WARP, {0, 40, 14, 1}, {0, 19, 14, 1}, {0, 40, 14, 1}},
        {EACT_PUTFRIEND, {0, 0, 0, -5, 15, 0}, {1, 0, 0, 0, 14, 0}, {1, 0, 0, -5, 15, 0}},
        {EACT_PUTFRIEND, {7, 0, 0, 3, 4, 0}, {2, 0, 0, 3, 4, 0}},
        {EACT_CHANGESTARTPOS, {7}, {2}, {7}},
        {EACT_CHANGEMAPCHIP, {9, 9, 9, -1, 0}, {9, 9, 3, 0, 1}, {9, 9, 3, 0, 0}},
        {EACT_CHANGEEVENTPIC, {-9}, {-9}},
        {EACT_PLAYSOUND, {0}, {1}},
        {EACT_CHANGEBGM, {9, 9, 9}, {9, 3, 9}},
        {EACT_STATUS, std::vector<int>(16, -1), std::vector<int>(16, -1)},
        {EACT_ACQUIRESKILL, {5, 2}, {0, 1}},
        {EACT_CREASESTOCK, {1, 7, 4}, {1, 1, 4}},
        {EACT_ADDSHOPSKILL, {1, 2, 3, 4}, {1, 2, 3, 4}},
        {EACT_GETRANDOMSKILL, {-1, 2, 3, 4, 5}, {0, 2, 3, 4, 5}},
        {EACT_CHANGEFRIENDSHOP, {9, 1}, {2, 1}},
        {EACT_CHANGEPARTY, {0, 1}, {1, 1}},
    };
    const STAGE_BOUNDS stage = g_Stage.Bounds();
    // alone is a copy taken before the stage is applied and normalised without a STAGE_BOUNDS. On
    // the stage, x is clamped to 0..19 and y to 0..14 (99 and 40 give 19, 15 gives 14, -5 gives
    // 0), and a stage group to 0..2 (7 gives 2). Alone, cells and stage groups keep their values,
    // while a friend index is still clamped (0 gives 1, 7 gives 2).
    for (const Case& c : cases) {
        cEventAct act;
        act.m_eKind = (EACT_KIND)c.kind;
        act.m_Ints.assign(c.ints.begin(), c.ints.end());
        cEventAct alone(act);
        act.Normalize(&stage);
        EXPECT_EQ(c.expected, IntsOf(act)) << "kind " << c.kind;
        alone.Normalize();
        EXPECT_EQ(c.expectedAlone.empty() ? c.expected : c.expectedAlone, IntsOf(alone)) << "kind " << c.kind;
    }
}

TEST_F(Records2Event, EventActClampsOfTooShortListsGiveUsableIndices)
{
    // One friend, no pictures and no skill groups. The party index comes out 0 from both 0 and 3,
    // the picture becomes 0, and the acquired skill still reads 1.
    g_FriendList.Resize(1);
    g_Database.m_PictureList.clear();
    g_SkillGroupList.clear();
    struct Case {
        int kind;
        std::vector<int> ints;
        std::vector<int> expected;
    } cases[] = {
        {EACT_CHANGEPARTY, {0, 0}, {0, 0}},
        {EACT_CHANGEPARTY, {3, 0}, {0, 0}},
        {EACT_PICTURE, Picture({2}), Picture({0})},
        {EACT_ACQUIRESKILL, {0, 0}, {0, 1}},
        {EACT_GETRANDOMSKILL, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        cEventAct act;
        act.m_eKind = (EACT_KIND)c.kind;
        act.m_Ints.assign(c.ints.begin(), c.ints.end());
        act.Normalize();
        EXPECT_EQ(c.expected, IntsOf(act)) << "kind " << c.kind;
    }
}

TEST_F(Records2Event, ShiftIntsUpMovesTheTailAndLosesTheLast)
{
    struct Case {
        VECTOR_CLASS<int> v;
        int i;
        VECTOR_CLASS<int> expected;
    } cases[] = {
        {{1, 2, 3, 4}, 1, {1, 2, 2, 3}},
        {{1, 2, 3, 4}, 0, {1, 1, 2, 3}},
        {{1, 2, 3, 4}, 3, {1, 2, 3, 4}},
        {{1, 2, 3, 4}, 9, {1, 2, 3, 4}},
        {{}, 0, {}},
    };
    // Copies the value at i to i+1, moves the rest right and loses the last value. An i at or past
    // the last index, or an empty list, leaves the list unchanged.
    for (Case& c : cases) {
        ShiftIntsUp(c.v, c.i);
        EXPECT_EQ(c.expected, c.v) << "at " << c.i;
    }
}

TEST_F(Records2Event, PageStoresItsMembersInOrderAndKeepsDefaultsOfOldFiles)
{
    cEventPage page;
    int* ints[] = {&page.m_nGraphic, &page.m_bTurnCondA, &page.m_nTurnA, &page.m_nTurnAStep, &page.m_bTurnCondB,
                   &page.m_nTurnBFrom, &page.m_nTurnBTo, &page.m_bEventValCond, &page.m_nEventVal,
                   &page.m_eEventValCmp, &page.m_nGVal, &page.m_nGValValue, &page.m_eGValCmp,
                   &page.m_bFirstTryOnly, &page.m_eArea, &page.m_eWho, &page.m_ePresence, &page.m_nFriend,
                   &page.m_nGroupPosNum, &page.m_bEnemyGroupCond, &page.m_nEnemyGroup, &page.m_bEnemyCharaCond,
                   &page.m_nEnemyCharaId, &page.m_eTiming};
    for (int i = 0; i < 24; ++i) *ints[i] = 1 + i % 2;  // friend and group 1 or 2 stay valid
    page.m_sCommandName = "調べる";
    page.m_bContinue = 1;
    page.m_Acts.Resize(1);
    Bytes expected;
    // The 24 values in the order of the pointer array, the command name, the continue flag and the
    // action count (both 1), then one empty action.
    for (int i = 0; i < 24; ++i) PutU32(expected, (uint32_t)(1 + i % 2));
    PutString(expected, "調べる");
    Append(expected, U32s({1, 1}));
    Append(expected, StoredAction(DATA_VERSION, 0, {}));
    EXPECT_EQ(expected, StoredBytes(page));
    cEventPage back = RoundTrip(page);
    EXPECT_TRUE(cSerial::IsEqual(&page, &back));

    cEventPage old26;
    // Read at 26, the turn conditions keep constructor values rather than the 1s and 2s written:
    // m_nTurnAStep, written as 2, reads 0.
    ReadStored(old26, 26, StoredBytes(page, 26));
    EXPECT_EQ(0, old26.m_bTurnCondA);
    EXPECT_EQ(1, old26.m_nTurnA);
    EXPECT_EQ(0, old26.m_nTurnAStep);
    EXPECT_EQ(0, old26.m_bTurnCondB);
    EXPECT_EQ(0, old26.m_nTurnBFrom);
    EXPECT_EQ(0, old26.m_nTurnBTo);
    cEventPage old74;
    // At 74 the continue flag reads 0, while m_nTurnBTo, written as 1, survives.
    ReadStored(old74, 74, StoredBytes(page, 74));
    EXPECT_EQ(0, old74.m_bContinue);
    EXPECT_EQ(1, old74.m_nTurnBTo);
}

TEST_F(Records2Event, PageKeepsGroupAndFriendInsideTheirLists)
{
    // The group against the stage that holds the page, whatever is current.
    struct Case {
        int groups;
        int expected;
    } cases[] = {{1, 0}, {2, 1}};
    for (const Case& c : cases) {
        // A stage of one group leaves only index 0; two groups allow the default 1.
        const STAGE_BOUNDS stage{20, 15, c.groups};
        cEventPage held;
        held.Normalize(&stage);
        EXPECT_EQ(c.expected, held.m_nGroupPosNum) << c.groups << " groups";
    }
    g_Stage.m_GroupPos.Resize(1);
    // The constructor does not clamp against the current stage: one group in g_Stage still gives
    // 1.
    EXPECT_EQ(1, cEventPage().m_nGroupPosNum);

    cEventPage page;
    page.m_nFriend = 2;
    Bytes stored = StoredBytes(page);
    // m_nFriend is the eighteenth 32-bit value. Its bytes are overwritten with -1, which reading
    // clamps to 0 without any stage.
    size_t friendAt = 17 * 4;
    std::memcpy(&stored[friendAt], "\xff\xff\xff\xff", 4);
    ReadStored(page, DATA_VERSION, stored);
    EXPECT_EQ(0, page.m_nFriend);
}

TEST_F(Records2Event, EventAndActionPaletteReadBackWhatWasWritten)
{
    cEvent fresh;
    ASSERT_EQ(1u, fresh.m_Pages.size());

    cEvent event;
    event.m_nX = 3;
    event.m_nY = 4;
    event.m_bCharaHold = 1;
    event.m_nSpare = 7;
    event.m_sName = "宝箱";
    event.m_Pages.Resize(2);
    cEventAct act;
    act.m_eKind = EACT_MESSAGE;
    // Normalize gives the message action its parameter and text slots, so m_Texts[0] exists to be
    // set.
    act.Normalize();
    act.m_Texts[0] = "こんにちは";
    event.m_Pages[1].m_Acts.push_back(act);
    Bytes stored = StoredBytes(event);
    // x, y and the hold flag, then the spare value between two zeros, then the name and the page
    // count 2.
    Bytes head = U32s({3, 4, 1, 0, 7, 0});
    PutString(head, "宝箱");
    PutU32(head, 2);
    EXPECT_TRUE(std::equal(head.begin(), head.end(), stored.begin()));
    cEvent back = RoundTrip(event);
    EXPECT_TRUE(cSerial::IsEqual(&event, &back));

    cEventActPlt plt;
    plt.m_sName = "n";
    plt.m_sDescription = "d";
    plt.m_Acts.push_back(act);
    // A palette stores its name, its description, the action count and then each action as it is
    // stored alone.
    Bytes pltExpected;
    PutString(pltExpected, "n");
    PutString(pltExpected, "d");
    PutU32(pltExpected, 1);
    Append(pltExpected, StoredBytes(act));
    EXPECT_EQ(pltExpected, StoredBytes(plt));
    cEventActPlt pltBack = RoundTrip(plt);
    EXPECT_TRUE(cSerial::IsEqual(&plt, &pltBack));
}
