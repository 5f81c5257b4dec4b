// The sample game the generator writes for the end-to-end play: its files
// read back whole, and it holds what the play depends on, in numbers that
// make the play the same whatever the random seed.
#ifdef Q2_SAMPLE_DIR

#include <gtest/gtest.h>

#include <string>

#include "common/Serial.h"
#include "model/Enemy.h"
#include "model/Event.h"
#include "model/Friend.h"
#include "model/Globals.h"
#include "model/Land.h"
#include "model/PutEnemy.h"
#include "model/SkillList.h"
#include "model/Stage.h"
#include "model/System.h"
#include "model/WorldMap.h"

namespace t_tools_sample_test {

std::string Sample(const std::string& relative) { return std::string(Q2_SAMPLE_DIR) + "/data/" + relative; }

// Reads the record or list to the file's end; fails on a damaged or short
// read.
template <class T>
void ReadWhole(const std::string& relative, T* out)
{
    SCOPED_TRACE(relative);
    HANDLE file = OpenDataFile(Sample(relative).c_str());
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    out->Read(file);
    EXPECT_FALSE(g_bDataFileDamaged);
    EXPECT_EQ(DataFileBytesLeft(file), 0);
    CloseDataFile(file);
}

int CountActs(const cEventPage& page, EACT_KIND kind)
{
    int n = 0;
    for (const cEventAct& act : page.m_Acts) n += act.m_eKind == kind;
    return n;
}

TEST(SampleGame, ReadsBackWithTheRecordsThePlayNeeds)
{
    cSystem system;
    VECTOR_CLASS<cSkillList> skills;
    VECTOR_CLASS<cLand> lands;
    VECTOR_CLASS<cFriend> friends;
    VECTOR_CLASS<cEnemy> enemies;
    cEvent start;
    cWorldMap world;
    ReadWhole("database/System.dat", &system);
    ReadWhole("database/Skill.dat", &skills);
    ReadWhole("database/Land.dat", &lands);
    ReadWhole("database/Friend.dat", &friends);
    // Move-AI entries check their heal against the skill list as they read.
    g_SkillGroupList.swap(skills);
    ReadWhole("database/Enemy.dat", &enemies);
    g_SkillGroupList.swap(skills);
    ReadWhole("database/StartEvent.dat", &start);
    ReadWhole("database/WorldMap.dat", &world);
    // The world map's stage below the start cell is the sample's stage.
    ASSERT_FALSE(world.m_Event.empty());
    const std::string stagePath = world.m_Event.At(0).m_Pages.At(0).m_sStageFile.c_str();
    ASSERT_EQ(0u, stagePath.rfind("data\\", 0)) << stagePath;
    std::string relative = stagePath.substr(5);
    for (char& c : relative)
        if (c == '\\') c = '/';
    // The stage checks its enemies against the enemy list as it reads, and
    // its placements' move AI against the skill list.
    cStage stage;
    g_EnemyList.swap(enemies);
    g_SkillGroupList.swap(skills);
    ReadWhole(relative, &stage);
    g_SkillGroupList.swap(skills);
    g_EnemyList.swap(enemies);
    if (HasFatalFailure()) return;

    // Nothing left to chance.
    EXPECT_EQ(100, system.m_nDamageRateMin);
    EXPECT_EQ(100, system.m_nDamageRateMax);
    EXPECT_EQ(0.0, system.m_dCriticalRate);
    EXPECT_EQ(0.0, system.m_dHitRate);
    for (const cSkill& skill : skills.At(0).m_SkillList) {
        EXPECT_EQ(100, skill.m_nHitRate) << skill.m_strName.c_str();
        EXPECT_EQ(0, skill.m_nCriticalRate) << skill.m_strName.c_str();
    }
    for (const cFriend& chara : friends) EXPECT_EQ(0, chara.m_bRandomName + chara.m_bRandomGrowth);

    // Three friends, two joining through the start event with the money.
    EXPECT_EQ(4, friends.Count());
    const cEventPage& newGame = start.m_Pages.At(0);
    EXPECT_EQ(2, CountActs(newGame, EACT_CHANGEPARTY));
    EXPECT_EQ(1, CountActs(newGame, EACT_CREASESALT));
    // A heal in the group, a land no unit enters.
    EXPECT_EQ(SKILLKIND_RECOVERY, skills.At(0).m_SkillList.At(2).m_nKind);
    bool impassable = false;
    for (const cLand& land : lands) impassable = impassable || land.m_bNoMove;
    EXPECT_TRUE(impassable);

    // Two enemies on the stage, steered by the move AI of their placements
    // (not of their records): the first heals its most wounded fellow with
    // the group's heal, which its battle AI makes it hold (the heal asks for
    // no aptitude and aims at its user's side); the other fights the
    // nearest friend.
    ASSERT_EQ(2u, stage.m_PutEnemy.size());
    const cPutEnemy& healer = stage.m_PutEnemy[0];
    const cPutEnemy& attacker = stage.m_PutEnemy[1];
    ASSERT_EQ(1, healer.m_MoveAI.Count());
    EXPECT_EQ(8, healer.m_MoveAI.At(0).m_nTarget);
    EXPECT_EQ(2, healer.m_MoveAI.At(0).m_nAction);
    EXPECT_EQ(2, healer.m_MoveAI.At(0).m_nSkill);
    ASSERT_EQ(1, attacker.m_MoveAI.Count());
    EXPECT_EQ(0, attacker.m_MoveAI.At(0).m_nTarget);
    EXPECT_EQ(1, attacker.m_MoveAI.At(0).m_nAction);
    const cEnemy& healerRecord = enemies.At(healer.m_nEnemy);
    ASSERT_EQ(1, healerRecord.m_BattleAI.Count());
    EXPECT_EQ(2, healerRecord.m_BattleAI.At(0).m_nSkill);
    const cSkill& heal = skills.At(0).m_SkillList.At(2);
    EXPECT_EQ(0, heal.m_nTarget);
    EXPECT_EQ(0, heal.m_nNeedSense);

    // The stage's pages: a message before the start, a special command, a
    // carried event, the clear when no enemy is left, a page before the
    // clear; and a reward.
    struct Expected {
        int timing;
        EACT_KIND act;
    };
    const Expected pages[] = {{21, EACT_MESSAGE}, {3, EACT_CREASESALT}, {18, EACT_CREASESALT},
                              {9, EACT_STAGECLEAR}, {22, EACT_CREASESALT}};
    ASSERT_EQ(5u, stage.m_Event.size());
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const cEventPage& page = stage.m_Event[i].m_Pages.At(0);
        EXPECT_EQ(pages[i].timing, page.m_eTiming);
        EXPECT_EQ(1, CountActs(page, pages[i].act));
    }
    EXPECT_EQ("調べる", std::string(stage.m_Event[1].m_Pages.At(0).m_sCommandName.c_str()));
    EXPECT_EQ(1, stage.m_Event[2].m_bCharaHold);
    EXPECT_GT(stage.m_nReward, 0);
}

}  // namespace t_tools_sample_test

#endif
