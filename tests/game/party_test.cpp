/*
 * Tests of the party record and of the scene-music plan, run on the GameProject fixture: each test
 * sets the game's global lists, calls one group of party methods and checks the lists and values
 * those calls leave behind. The Party fixture adds two helpers, random names for friend 1 and a
 * roster with no free entry, that several tests share to reach their refusal cases.
 */
#include "game/SceneBgm.h"
#include "tests/game/game_fixture.h"

namespace t_game_party_test {

class Party : public GameProject {
protected:
    // Friend 1 takes its name from list 0 ("Aki", "Ren").
    void UseRandomNames()
    {
        // One name list is made, so list 0 is the only list a name can be drawn from.
        g_RandomNames.Resize(1);
        g_RandomNames[0].push_back(STRING_CLASS("Aki"));
        g_RandomNames[0].push_back(STRING_CLASS("Ren"));
        g_FriendList[1].m_bRandomName = 1;
    }
    static void FillRoster()
    {
        // Every roster entry becomes a copy of friend 2, so no entry is free; the later calls are
        // expected to refuse to add, scout or revive.
        for (cFriend& entry : g_Roster) entry = g_FriendList[2];
    }
};

TEST_F(Party, NormalizeFitsTheRecordToTheProject)
{
    // Each row gives a world position and where Normalize is expected to put it: (20, 3) becomes
    // (9, 3), (3, 15) becomes (3, 7), and (19, 14) stays.
    const struct {
        int x, y, fitX, fitY;
    } positions[] = {{20, 3, 9, 3}, {3, 15, 3, 7}, {19, 14, 19, 14}};
    for (const auto& p : positions) {
        g_Party.m_nWorldX = p.x;
        g_Party.m_nWorldY = p.y;
        g_Party.Normalize();
        EXPECT_EQ(p.fitX, g_Party.m_nWorldX) << p.x << "," << p.y;
        EXPECT_EQ(p.fitY, g_Party.m_nWorldY) << p.x << "," << p.y;
    }

    // The shop is lengthened to 10 and skill group 0 to 8, so the test can tell that Normalize
    // fits the stock to the group but leaves the shop alone.
    g_Party.m_ShopList[0].Resize(10);
    g_SkillGroupList[0].m_SkillList.Resize(8);
    g_Party.m_MapStock.nGroup = 3;
    g_Party.m_MapStock.nRow = 7;
    // Row 8 of a group with 8 skills is expected to fall back to 0, while the map stock's group 3
    // falls back to group 0 and keeps its row 7.
    g_Party.m_BattleStock.nGroup = 0;
    g_Party.m_BattleStock.nRow = 8;
    g_Party.Normalize();
    EXPECT_EQ(8, g_Party.m_StockList[0].Count()) << "a longer group lengthens its stock";
    EXPECT_EQ(10, g_Party.m_ShopList[0].Count()) << "the shop keeps its length";
    EXPECT_EQ(0, g_Party.m_MapStock.nGroup);
    EXPECT_EQ(7, g_Party.m_MapStock.nRow);
    EXPECT_EQ(0, g_Party.m_BattleStock.nRow);
    EXPECT_EQ(g_EnemyList.Count(), g_Party.m_DefeatFlag.Count());
    SetMoney(5);
    EXPECT_EQ(5, g_Party.m_CommonVal[VAR_MONEY]) << "the variables are bound to the party";
}

TEST_F(Party, ScoutingKeepsRepeatableCharactersRolledAnew)
{
    UseRandomNames();
    g_FriendList[1].m_bRehire = 1;
    g_FriendList[2].m_bRehire = 0;
    // With the draw sequence {0}, friend 1's name is taken from entry 0 of list 0, "Aki"; friend 2
    // keeps its own name, "Mei".
    SetRandomSequence({0});
    g_Party.InitScoutList();
    VECTOR_CLASS<cFriend>& scouts = g_Party.m_ScoutList;
    ASSERT_EQ(2, scouts.Count());
    EXPECT_EQ("Aki", scouts[0].m_strName);
    EXPECT_EQ("Mei", scouts[1].m_strName);

    // The next draw is 1, so the repeatable friend 1 stays in the shop and is given a new name,
    // "Ren", after it is scouted.
    SetRandomSequence({1});
    EXPECT_EQ(1, g_Party.Scout(&scouts[0]));
    EXPECT_EQ("Aki", g_Roster[0].m_strName);
    ASSERT_EQ(2, scouts.Count());
    EXPECT_EQ("Ren", scouts[0].m_strName);
    EXPECT_EQ(1, g_Party.Scout(&scouts[1]));
    EXPECT_EQ("Mei", g_Roster[1].m_strName);
    EXPECT_EQ(1, scouts.Count()) << "a single character leaves the shop";
    EXPECT_EQ(2, CountMembersInUse(g_Roster));

    // Adding friend 1 again returns 1 but leaves the count at 1; friend 0 is refused with 0;
    // friend 2 is added and writes its name out.
    EXPECT_EQ(1, g_Party.AddToScoutList(g_FriendList[1], nullptr));
    EXPECT_EQ(1, scouts.Count()) << "a repeatable character is offered once";
    EXPECT_EQ(0, g_Party.AddToScoutList(g_FriendList[0], nullptr));
    STRING_CLASS name;
    EXPECT_EQ(1, g_Party.AddToScoutList(g_FriendList[2], &name));
    EXPECT_EQ("Mei", name);
    EXPECT_EQ(2, scouts.Count());

    FillRoster();
    // The roster is full, so Scout and AddMember return 0 and the scout list keeps both entries.
    EXPECT_EQ(0, g_Party.Scout(&scouts[1]));
    EXPECT_EQ(0, g_Party.AddMember(g_FriendList[1], 1, &name));
    EXPECT_EQ(2, scouts.Count());
    EXPECT_EQ(0, g_Party.Scout(nullptr));
}

TEST_F(Party, RefreshRegeneratesOnlyMarkedRecruits)
{
    UseRandomNames();
    g_FriendList[1].m_bRegenerate = 1;
    g_FriendList[2].m_bRegenerate = 0;
    SetRandomSequence({0});
    g_Party.InitScoutList();
    // Entry 1 is renamed so that a refresh that rolled it again would show up.
    g_Party.m_ScoutList[1].m_strName = "kept";
    SetRandomSequence({1});
    g_Party.RefreshScoutList();
    EXPECT_EQ("Ren", g_Party.m_ScoutList[0].m_strName);
    EXPECT_EQ("kept", g_Party.m_ScoutList[1].m_strName);
}

TEST_F(Party, MembersAddedWithOrWithoutSetUp)
{
    UseRandomNames();
    STRING_CLASS name;
    SetRandomSequence({1});
    // With set-up on, a name is drawn ("Ren"); with set-up off, the stored name "Aoi" and friend
    // 1's other values are copied in as they are.
    EXPECT_EQ(1, g_Party.AddMember(g_FriendList[1], 1, &name));
    EXPECT_EQ("Ren", name);
    EXPECT_EQ(1, g_Party.AddMember(g_FriendList[1], 0, &name));
    EXPECT_EQ("Aoi", g_Roster[1].m_strName);
    EXPECT_EQ(1, g_Roster[1].m_bRehire) << "the recruit values come along";
}

TEST_F(Party, LeaderAndTextVariables)
{
    g_Roster[0] = g_FriendList[1];
    g_Roster[1] = g_FriendList[2];
    // With the system's leader switch off, SetLeader marks no one and the leader text stays empty,
    // even after ResetTextVariables.
    g_System.m_bLeader = 0;
    g_Party.SetLeader(1);
    EXPECT_EQ(0, g_Roster[1].m_bLeader);
    EXPECT_EQ("", g_Party.m_TextVal[TEXTVAL_LEADER]);
    g_Party.m_TextVal[TEXTVAL_BEFORE] = "x";
    g_Party.ResetTextVariables();
    EXPECT_EQ("", g_Party.m_TextVal[TEXTVAL_BEFORE]);
    EXPECT_EQ("1", g_Party.m_TextVal[TEXTVAL_TURN]);
    EXPECT_EQ("", g_Party.m_TextVal[TEXTVAL_LEADER]);

    g_System.m_bLeader = 1;
    g_Party.SetLeader(1);
    EXPECT_EQ("Mei", g_Party.m_TextVal[TEXTVAL_LEADER]);
    g_Party.SetLeader(0);
    EXPECT_EQ(1, g_Roster[0].m_bLeader);
    EXPECT_EQ(0, g_Roster[1].m_bLeader);
    g_Party.ResetTextVariables();
    EXPECT_EQ("Aoi", g_Party.m_TextVal[TEXTVAL_LEADER]);
    EXPECT_STREQ("LEADER", g_TextValNames[TEXTVAL_LEADER]);
}

TEST_F(Party, FallenMembersAndRevival)
{
    // The group forgets on death, so the fallen copy is expected to lose skill 3 to the stock and
    // to have its current value reset to its full value.
    g_SkillGroupList[0].m_bForgetOnDeath = 1;
    cFriend member = FriendHolding({3});
    member.m_Param[0].m_nNow = 1;
    member.m_bDefeated = 1;
    EXPECT_EQ(1, g_Party.AddToFallen(member));
    ASSERT_EQ(1, g_Party.m_FallenList.Count());
    cFriend& fallen = g_Party.m_FallenList[0];
    EXPECT_EQ(0, fallen.m_Slots[0][0].m_nSkill);
    EXPECT_EQ(1, g_Party.GetStockCount(0, 3)) << "its skills went back to the stock";
    EXPECT_EQ(fallen.m_Param[0].m_nValue, fallen.m_Param[0].m_nNow);
    cFriend empty;
    // A member with class 0 is refused by AddToFallen.
    empty.m_nClass = 0;
    EXPECT_EQ(0, g_Party.AddToFallen(empty));

    FillRoster();
    EXPECT_EQ(0, g_Party.Revive(&fallen));
    // Class 0 also frees roster entry 7, so the revive that failed on the full roster now succeeds
    // and empties the fallen list.
    g_Roster[7].m_nClass = 0;
    EXPECT_EQ(1, g_Party.Revive(&g_Party.m_FallenList[0]));
    EXPECT_EQ(0, g_Roster[7].m_bDefeated);
    EXPECT_EQ(0, g_Party.m_FallenList.Count());
}

TEST_F(Party, NextRoundClearsTheStagesAndStartsOver)
{
    g_Party.m_ClearFlag[5] = 1;
    g_Party.m_nWorldX = 1;
    g_Party.m_nWorldY = 2;
    // A new round sets the round to 1, keeps stage 0 cleared, clears the rest and puts the party
    // at (9, 7).
    g_Party.StartNextRound();
    EXPECT_EQ(1, g_Party.m_nRound);
    EXPECT_EQ(1, g_Party.m_ClearFlag[0]) << "stage number 0 is always cleared";
    EXPECT_EQ(0, g_Party.m_ClearFlag[5]);
    EXPECT_EQ(9, g_Party.m_nWorldX);
    EXPECT_EQ(7, g_Party.m_nWorldY);

    g_Party.SetSceneBgmList(VECTOR_CLASS<int>{4, 5});
    // Setting kind 3 on a two-entry list grows it to five entries, with zeros in the gaps: {4, 5,
    // 0, 6, 0}.
    g_Party.SetSceneBgm(3, 6);
    EXPECT_EQ((VECTOR_CLASS<int>{4, 5, 0, 6, 0}), g_Party.m_SceneBgm);
}

TEST_F(Party, ShopAndStock)
{
    cHasSkill item;
    item.m_nSkill = 2;
    const struct {
        int count, after;
    } steps[] = {{3, 3}, {2, 5}, {SHOP_UNLIMITED, SHOP_UNLIMITED}, {4, SHOP_UNLIMITED}, {-9, SHOP_UNLIMITED}};
    for (const auto& step : steps) {
        g_Party.AddShopItem(item, step.count);
        EXPECT_EQ(step.after, GetStockEntryCount(g_Party.m_ShopList[0], 2)) << "adding " << step.count;
    }
    item.m_nSkill = 3;
    g_Party.AddShopItem(item, SHOP_UNLIMITED);
    EXPECT_EQ(SHOP_UNLIMITED, GetStockEntryCount(g_Party.m_ShopList[0], 3)) << "beyond the stock's maximum";
    // Skill 3 is given the sort number 0.5, and SortShop is expected to put it ahead of skill 2.
    Skill(3).m_bSortNo = 1;
    Skill(3).m_dSortNo = 0.5;
    g_Party.SortShop();
    EXPECT_EQ(3, g_Party.m_ShopList[0][0].m_nSkill);
    EXPECT_EQ(2, g_Party.m_ShopList[0][1].m_nSkill);

    cSkillList& group = g_SkillGroupList[0];
    group.m_bTestStockAll = 1;
    group.m_bTestLearnAll = 1;
    group.m_bSameKindMulti = 1;
    Skill(4).m_bUnused = 1;
    // Skills 1 to 5 are expected to be stocked once each, except skill 4, which is marked unused.
    g_Party.StockAllSkills();
    for (int s = 1; s < 6; ++s) EXPECT_EQ(s == 4 ? 0 : 1, g_Party.GetStockCount(0, s)) << "skill " << s;
    // This takes skill 1's stock from 1 to 0; EquipFromStock below then returns skill 1 to the
    // stock (back to 1) and takes skill 2 (down to 0).
    EXPECT_EQ(1, g_Party.AddStock(0, 1, -1));

    cFriend member = g_FriendList[1];
    member.LearnAllSkills();
    EXPECT_EQ(1, member.m_Slots[0][0].m_nSkill);
    EXPECT_EQ(3, member.m_Slots[0][2].m_nSkill);
    EXPECT_EQ(5, member.m_Reserve[0][0].m_nSkill);
    EXPECT_EQ(1, g_Party.EquipFromStock(member, 0, 0, 2));
    EXPECT_EQ(2, member.m_Slots[0][0].m_nSkill);
    EXPECT_EQ(1, g_Party.GetStockCount(0, 1));
    EXPECT_EQ(0, g_Party.GetStockCount(0, 2));
}

TEST(SceneBgm, KindsChooseSlotTrackAndFile)
{
    const VECTOR_CLASS<int> system{11, 12, 13, 14, 15};
    const VECTOR_CLASS<char> loop{1, 0, 1, 0, 1};
    const VECTOR_CLASS<int> party{0, 21, 22, 23, 0};
    // The scene numbers that the previous-scene field is compared against in the cases.
    const int kWorldMap = 2, kBattle = 4, kPreparation = 1;
    const struct {
        int kind, eventThread, prevScene, ownMidi;
        int step, track, slot, file, volumeOf, loop, pause;
    } cases[] = {
        {0, 0, 0, 0, SCENE_BGM_PLAY, 0, 0, 11, 11, 1, 0},
        {4, 0, 0, 0, SCENE_BGM_PLAY, 0, 4, 15, 15, 1, 0},
        {1, 0, 0, 0, SCENE_BGM_PLAY, 0, 1, 21, 12, 0, 0},
        {3, 0, 0, 0, SCENE_BGM_PLAY, 1, 3, 23, 14, 0, 0},
        {2, 1, kPreparation, 0, SCENE_BGM_PLAY, 0, 2, 22, 13, 1, 1},
        {2, 0, kWorldMap, 0, SCENE_BGM_PLAY, 0, 2, 22, 13, 1, 1},
        {2, 0, kBattle, 1, SCENE_BGM_PLAY, 0, 2, 0, 13, 1, 1},
        {2, 0, kBattle, 0, SCENE_BGM_RESUME, 0, 2, 0, 13, 1, 1},
        {2, 0, kPreparation, 0, SCENE_BGM_NOTHING, 0, 0, 0, 0, 0, 0},
        {5, 0, 0, 0, SCENE_BGM_NOTHING, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCENE_BGM_STATE state;
        state.bEventThread = c.eventThread;
        state.nPrevScene = c.prevScene;
        state.bOwnMidiOnTrack0 = c.ownMidi;
        state.bStageLoop = 1;
        const SCENE_BGM_PLAN plan = PlanSceneBgm(c.kind, state, system, loop, party);
        const int got[] = {plan.nStep, plan.nTrack, plan.nSlot, plan.nFile, plan.nVolumeOf, plan.bLoop, plan.bPause};
        const int want[] = {c.step, c.track, c.slot, c.file, c.volumeOf, c.loop, c.pause};
        // The pointer difference gives the failing case's index in the table.
        for (int i = 0; i < 7; ++i) EXPECT_EQ(want[i], got[i]) << "case " << (&c - cases) << " field " << i;
        if (plan.nStep != SCENE_BGM_NOTHING) {
            // Every plan that plays or resumes music is expected to be forced.
            EXPECT_EQ(1, plan.bForced);
        }
    }
    // No music chosen for the kind stops the music.
    SCENE_BGM_STATE fromWorldMap;
    fromWorldMap.nPrevScene = kWorldMap;
    const VECTOR_CLASS<int> none{0, 0, 0, 0, 0};
    // Coming from the world map, with no music chosen in either list, every kind from 0 to 4 is
    // expected to stop the music.
    for (int kind = 0; kind < 5; ++kind)
        EXPECT_EQ(SCENE_BGM_STOP, PlanSceneBgm(kind, fromWorldMap, none, loop, none).nStep) << "kind " << kind;
}

}  // namespace t_game_party_test
