// The game's reading of the project files after its system settings: the
// files it reads, the ones whose failure it passes over, and its own
// message for the others.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/MesBox.h"
#include "model/Arena.h"
#include "model/Class.h"
#include "model/DlgInitData.h"
#include "model/Enemy.h"
#include "model/Event.h"
#include "model/Friend.h"
#include "model/GValInfo.h"
#include "model/Globals.h"
#include "model/Land.h"
#include "model/ProjectLoad.h"
#include "model/ProjectPaths.h"
#include "model/SkillList.h"
#include "model/System.h"
#include "model/TestPlay.h"
#include "model/WorldMap.h"
#include "tests/model/WorkFolder.h"

namespace t_model_game_project_load_game_test {

namespace fs = std::filesystem;

template <class T> void WriteList(const char* path, int count)
{
    VECTOR_CLASS<T> list;
    list.Resize(count);
    HANDLE file = INVALID_HANDLE_VALUE;
    ASSERT_TRUE(CreateDataFile(&file, path)) << path;
    list.Write(file);
    ASSERT_TRUE(CloseDataFile(file)) << path;
}

// Only the files the game reads here; none of the editor's palettes.
void WriteGameProject()
{
    fs::create_directories(HostPath("data\\database"));
    WriteList<cGValInfo>(GVALINFO_FILE_PATH, 12);
    WriteList<cLand>(LAND_FILE_PATH, 2);
    VECTOR_CLASS<cSkillList> groups;
    groups.Resize(2);
    groups[1].m_nNo = 7;
    groups[1].m_SkillList.Resize(2);
    groups[1].m_SkillList[1].m_nNo = 9;
    HANDLE file = INVALID_HANDLE_VALUE;
    ASSERT_TRUE(CreateDataFile(&file, SKILL_FILE_PATH));
    groups.Write(file);
    ASSERT_TRUE(CloseDataFile(file));
    WriteList<cClass>(CLASS_FILE_PATH, 2);
    WriteList<cFriend>(FRIEND_FILE_PATH, 2);
    WriteList<cEnemy>(ENEMY_FILE_PATH, 2);
    WriteList<cArena>(ARENA_FILE_PATH, 2);
    cWorldMap world;
    ASSERT_TRUE(world.Save(WORLDMAP_FILE_PATH));
    cEvent start;
    ASSERT_TRUE(start.Save(START_EVENT_FILE_PATH));
}

TEST(GameProjectLoad, ReadsItsFilesAndStopsOnlyWhereTheGameSays)
{
    struct Case {
        const char* remove;  // null: the whole project
        int result;
        const char* box;  // null: no message
    } cases[] = {
        {nullptr, 1, nullptr},
        {GVALINFO_FILE_PATH, 1, nullptr},
        {FRIEND_FILE_PATH, 0, "data\\database\\Friend.dat のロードに失敗！"},
        // No older-project fallback in the game.
        {ARENA_FILE_PATH, 0, "data\\database\\Arena.dat のロードに失敗！"},
        {START_EVENT_FILE_PATH, 0, "data\\database\\StartEvent.dat のロードに失敗！"},
    };
    for (const Case& c : cases) {
        const std::string what = c.remove ? c.remove : "whole project";
        ScopedWorkFolder folder("game_project_" + std::to_string(&c - cases));
        WriteGameProject();
        if (c.remove) fs::remove(HostPath(c.remove));
        g_GValInfoList.clear();
        g_EnemyList.clear();
        const int boxes = MesBoxCount();
        EXPECT_EQ(c.result, LoadGameDatabaseFiles()) << what;
        if (c.box) {
            EXPECT_EQ(boxes + 1, MesBoxCount()) << what;
            EXPECT_EQ(c.box, LastMesBoxText()) << what;
        } else {
            EXPECT_EQ(boxes, MesBoxCount()) << what;
        }
        if (c.remove == FRIEND_FILE_PATH) {
            EXPECT_EQ(0, g_EnemyList.Count()) << "nothing is read after the failure";
        }
        if (!c.remove) {
            // The game keeps the common variables the file holds, and numbers
            // the skill groups and skills by position.
            EXPECT_EQ(12, g_GValInfoList.Count());
            ASSERT_EQ(2, g_SkillGroupList.Count());
            EXPECT_EQ(1, g_SkillGroupList[1].m_nNo);
            EXPECT_EQ(1, g_SkillGroupList[1].m_SkillList[1].m_nNo);
        }
    }
}

TEST(GameProjectLoad, NumbersRecordsAndPreparesCharacters)
{
    ScopedWorkFolder folder("game_project_numbers");
    // A friend written or read while arenas are known takes their count.
    g_ArenaList.clear();
    g_FriendList.clear();
    WriteGameProject();
    VECTOR_CLASS<cFriend> friends;
    friends.Resize(3);
    for (cFriend& f : friends) f.m_nId = 40;
    friends[2].m_nClass = 0;
    HANDLE file = INVALID_HANDLE_VALUE;
    ASSERT_TRUE(CreateDataFile(&file, FRIEND_FILE_PATH));
    friends.Write(file);
    ASSERT_TRUE(CloseDataFile(file));
    g_bFriendsLoaded = 0;
    ASSERT_EQ(1, LoadGameDatabaseFiles());

    EXPECT_EQ(1, g_bFriendsLoaded);
    ASSERT_EQ(3, g_FriendList.Count());
    EXPECT_EQ(0, g_FriendList[0].m_nClass);  // the empty record
    for (int i = 0; i < 3; ++i) EXPECT_EQ(i, g_FriendList[i].m_nId);
    // Friends with a class have one entry per arena.
    EXPECT_EQ(0, g_FriendList[0].m_ArenaList.Count());
    EXPECT_EQ(2, g_FriendList[1].m_ArenaList.Count());
    EXPECT_EQ(0, g_FriendList[2].m_ArenaList.Count());
    EXPECT_EQ(0, g_EnemyList[0].m_nClass);
    EXPECT_EQ(1, g_EnemyList[1].m_nId);
    EXPECT_EQ(1, g_LandList[1].m_nNo);
    EXPECT_EQ(1, g_ClassList[1].m_nId);
    EXPECT_EQ(1, g_ArenaList[1].m_nNo);
}

// A skill names a class of the classes read with it as its learning class, or
// none: the classes are read after the skills.
TEST(GameProjectLoad, LearningClassesFitTheClassesReadAfterTheSkills)
{
    ScopedWorkFolder folder("game_project_learning_class");
    WriteGameProject();
    VECTOR_CLASS<cSkillList> groups;
    groups.Resize(1);
    groups[0].m_SkillList.Resize(3);
    groups[0].m_SkillList[1].m_nLearnClass = 1;
    groups[0].m_SkillList[2].m_nLearnClass = 2;
    ASSERT_TRUE(SaveListToFile(groups, SKILL_FILE_PATH));
    g_ClassList.Resize(3);
    ASSERT_EQ(1, LoadGameDatabaseFiles());
    ASSERT_EQ(2, g_ClassList.Count());
    EXPECT_EQ(1, g_SkillGroupList[0].m_SkillList[1].m_nLearnClass);
    EXPECT_EQ(0, g_SkillGroupList[0].m_SkillList[2].m_nLearnClass);
}

// "全ての敵と闘えてアリーナレベルも最大になる" raises the arena level of the
// characters a test play reads; a normal game reads them as stored.
TEST(GameProjectLoad, TestPlayTrainingOptionRaisesTheArenaLevelOnlyInATestPlay)
{
    ASSERT_GT(g_System.m_ParamInfo.Count(), 12);
    const int maximum = g_System.m_ParamInfo[12].m_nMax;
    ASSERT_NE(2, maximum);
    const struct {
        int testPlay, training, expected;
    } cases[] = {{1, 3, maximum}, {0, 3, 2}, {1, 2, 2}};
    const cTestPlay savedTestPlay = g_TestPlay;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "test play " << c.testPlay << ", training " << c.training);
        ScopedWorkFolder folder("game_project_arena_" + std::to_string(&c - cases));
        WriteGameProject();
        VECTOR_CLASS<cFriend> friends;
        friends.Resize(2);
        friends[1].m_nArenaLevel = 2;
        HANDLE file = INVALID_HANDLE_VALUE;
        ASSERT_TRUE(CreateDataFile(&file, FRIEND_FILE_PATH));
        friends.Write(file);
        ASSERT_TRUE(CloseDataFile(file));
        g_bTestPlayMode = c.testPlay;
        g_TestPlay.m_nTraining = c.training;
        g_bFriendsLoaded = 0;
        const int loaded = LoadGameDatabaseFiles();
        g_bTestPlayMode = 0;
        g_TestPlay = savedTestPlay;
        ASSERT_EQ(1, loaded);
        ASSERT_EQ(2, g_FriendList.Count());
        EXPECT_EQ(c.expected, g_FriendList[1].m_nArenaLevel);
    }
}

// The record that tells the programs apart holds the game's value.
TEST(ProjectGlobals, ProgramKindIsTheGames) { EXPECT_EQ(DLGINIT_GAME, g_DlgInitData.m_eProgram); }

}  // namespace t_model_game_project_load_game_test
