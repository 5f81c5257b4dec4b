// The whole project: written from the program's own defaults, loaded back,
// upgraded where older releases wrote it, and the failures of single files.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/MesBox.h"
#include "model/Arena.h"
#include "model/Class.h"
#include "model/Database.h"
#include "model/DlgInitData.h"
#include "model/DatabaseFiles.h"
#include "model/EditConfig.h"
#include "model/EditState.h"
#include "model/Enemy.h"
#include "model/Event.h"
#include "model/Friend.h"
#include "model/GValInfo.h"
#include "model/Globals.h"
#include "model/Land.h"
#include "model/MoveAI.h"
#include "model/ProjectLoad.h"
#include "model/ProjectPaths.h"
#include "model/SkillList.h"
#include "model/Stage.h"
#include "model/System.h"
#include "model/TestPlay.h"
#include "model/WorldMap.h"
#include "tests/TestFiles.h"
#include "tests/model/WorkFolder.h"

namespace t_model_project_load_test {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

const char* const kAllFiles[] = {
    GVALINFO_FILE_PATH, COMPATITYPE_FILE_PATH, PARTYVAL_FILE_PATH, CHARAANIM_FILE_PATH, EFFECTANIM_FILE_PATH,
    PICTURE_FILE_PATH, BACK_FILE_PATH, SOUND_FILE_PATH, BGM_FILE_PATH, HELP_FILE_PATH, SYSTEM_FILE_PATH,
    TESTPLAY_FILE_PATH, LAND_FILE_PATH, SKILL_FILE_PATH, CLASS_FILE_PATH, FRIEND_FILE_PATH, ENEMY_FILE_PATH,
    ARENA_FILE_PATH, DEFAULT_STAGE_PATH, MOVEAI_TEMPLATE_FILE_PATH, EVENT_PLT_FILE_PATH,
    EVENT_ACTION_PLT_FILE_PATH, WORLDMAP_FILE_PATH, START_EVENT_FILE_PATH,
};

template <class T>
void WriteList(const char* path, int count)
{
    VECTOR_CLASS<T> list;
    list.Resize(count);
    ASSERT_TRUE(SaveListFile(&list, path)) << path;
}

void SetVersionWord(const char* path, uint32_t version)
{
    Bytes bytes = ReadAllBytes(path);
    ASSERT_GE(bytes.size(), 4u);
    for (int i = 0; i < 4; ++i) bytes[(size_t)i] = (uint8_t)(version >> (8 * i));
    WriteAllBytes(path, bytes);
}

uint32_t VersionWord(const char* path)
{
    Bytes bytes = ReadAllBytes(path);
    return bytes.size() < 4 ? 0 : (uint32_t)(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | (uint32_t)bytes[3] << 24);
}

// Each test works in a project folder of its own, made from the defaults.
class ProjectLoad : public ::testing::Test {
protected:
    std::unique_ptr<ScopedWorkFolder> m_folder;

    void SetUp() override { NewProject(""); }
    void TearDown() override { m_folder.reset(); }

    // Leaves the current project folder before entering a fresh one.
    void NewProject(const std::string& suffix)
    {
        m_folder.reset();
        m_folder = std::make_unique<ScopedWorkFolder>(
            "project_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + suffix);
        for (const char* folder : {"data\\database", "data\\stg", "data\\plt", "e_data"})
            fs::create_directories(HostPath(folder));
        g_nDataVersion = DATA_VERSION;
        g_bNewerFile = 0;
        ResetGlobals();
        WriteProject();
        ResetGlobals();
    }

    static void ResetGlobals()
    {
        g_GValInfoList.clear();
        g_Database.Clear();
        g_System.SetDefaults();
        g_TestPlay.SetDefaults();
        g_LandList.clear();
        g_SkillGroupList.clear();
        g_ClassList.clear();
        g_FriendList.clear();
        g_EnemyList.clear();
        g_ArenaList.clear();
        g_MoveAITemplates.clear();
        g_EventPltList.clear();
        g_EventActPltList.clear();
        g_EditConfig.Init();
    }

    static void WriteProject()
    {
        // The records normalise against these counts when written, as after a load.
        g_SkillGroupList.Resize(2);
        g_ClassList.Resize(2);
        g_LandList.Resize(2);
        WriteList<cGValInfo>(GVALINFO_FILE_PATH, 1000);
        ASSERT_TRUE(g_Database.SaveFiles(0));
        ASSERT_TRUE(g_System.SaveFile(0));
        ASSERT_TRUE(g_TestPlay.Save(TESTPLAY_FILE_PATH));
        WriteList<cLand>(LAND_FILE_PATH, 2);
        WriteList<cSkillList>(SKILL_FILE_PATH, 2);
        WriteList<cClass>(CLASS_FILE_PATH, 2);
        WriteList<cFriend>(FRIEND_FILE_PATH, 2);
        WriteList<cEnemy>(ENEMY_FILE_PATH, 2);
        WriteList<cArena>(ARENA_FILE_PATH, 2);
        cStage stage;
        ASSERT_TRUE(stage.Save(DEFAULT_STAGE_PATH));
        WriteList<cMoveAITemplate>(MOVEAI_TEMPLATE_FILE_PATH, 1);
        WriteList<cEvent>(EVENT_PLT_FILE_PATH, 2);
        WriteList<cEventActPlt>(EVENT_ACTION_PLT_FILE_PATH, 1);
        cWorldMap world;
        ASSERT_TRUE(world.Save(WORLDMAP_FILE_PATH));
        cEvent start;
        ASSERT_TRUE(start.Save(START_EVENT_FILE_PATH));
    }
};

TEST_F(ProjectLoad, DefaultProjectLoadsSilentlyAndWritesBackUnchanged)
{
    std::map<std::string, Bytes> before;
    for (const char* path : kAllFiles) before[path] = ReadAllBytes(path);
    g_StageEditState.m_bStageOpen = 1;
    int boxes = MesBoxCount();
    ASSERT_EQ(1, LoadDatabase());
    EXPECT_EQ(boxes, MesBoxCount());
    EXPECT_EQ(0, g_StageEditState.m_bStageOpen);
    EXPECT_EQ(1000, g_GValInfoList.Count());
    for (const char* path : kAllFiles) EXPECT_EQ(before[path], ReadAllBytes(path)) << path;
    // Written back from memory, every database file is byte-identical.
    ASSERT_TRUE(g_Database.SaveFiles(0));
    ASSERT_TRUE(g_System.SaveFile(0));
    ASSERT_TRUE(SaveListFile(&g_ClassList, CLASS_FILE_PATH));
    ASSERT_TRUE(SaveRecordFile(&g_WorldMap, WORLDMAP_FILE_PATH));
    for (const char* path : kAllFiles) EXPECT_EQ(before[path], ReadAllBytes(path)) << path;
}

TEST_F(ProjectLoad, OlderFilesAreRewrittenOnlyWhereTheUpgradeCovers)
{
    // Older version words on files the upgrade rewrites and on ones it leaves.
    for (const char* path : {CLASS_FILE_PATH, PARTYVAL_FILE_PATH, WORLDMAP_FILE_PATH, GVALINFO_FILE_PATH,
                             ARENA_FILE_PATH})
        SetVersionWord(path, 460);
    ASSERT_EQ(1, LoadDatabase());
    EXPECT_EQ(461u, VersionWord(CLASS_FILE_PATH));
    EXPECT_EQ(461u, VersionWord(PARTYVAL_FILE_PATH));
    EXPECT_EQ(461u, VersionWord(WORLDMAP_FILE_PATH));
    EXPECT_EQ(460u, VersionWord(GVALINFO_FILE_PATH));
    EXPECT_EQ(460u, VersionWord(ARENA_FILE_PATH));
}

// The event palette goes on with the default palette; one that is there but
// cannot be read is told and marked, so that no save replaces it unasked.
TEST_F(ProjectLoad, MissingOrNewerFilesGiveTheirMessage)
{
    struct Case {
        const char* remove;
        const char* newer;
        int result;
        const char* text;  // start of the box, or null for no box
        const char* cut = nullptr;  // cut to half its length
        int paletteUnread = 0;
    } cases[] = {
        {FRIEND_FILE_PATH, nullptr, 0, "data\\database\\Friend.dat の読み込みに失敗しました！\nこのファイルが存在しない"},
        {nullptr, SKILL_FILE_PATH, 0, "data\\database\\Skill.dat の読み込みに失敗しました！\n実行ファイル(.exe)より上位"},
        {TESTPLAY_FILE_PATH, nullptr, 1, nullptr},
        {DEFAULT_STAGE_PATH, nullptr, 1, nullptr},
        {HELP_FILE_PATH, nullptr, 0, "data\\database\\Help.dat の読み込みに失敗しました！"},
        {EVENT_PLT_FILE_PATH, nullptr, 1, nullptr},
        {nullptr, nullptr, 1, "data\\EventPlt.dat の読み込みに失敗しました！\nこのファイルが存在しない", EVENT_PLT_FILE_PATH, 1},
        {nullptr, EVENT_PLT_FILE_PATH, 1, "data\\EventPlt.dat の読み込みに失敗しました！\n実行ファイル(.exe)より上位",
         nullptr, 1},
    };
    for (const Case& c : cases) {
        const std::string what = c.remove ? c.remove : c.newer ? c.newer : c.cut;
        NewProject("_" + std::to_string(&c - cases));
        if (c.remove) fs::remove(HostPath(c.remove));
        if (c.newer) SetVersionWord(c.newer, 462);
        if (c.cut) {
            Bytes bytes = ReadAllBytes(c.cut);
            bytes.resize(bytes.size() / 2);
            WriteAllBytes(c.cut, bytes);
        }
        // A mark left from before is the load's to set or clear.
        g_StageEditState.m_bEventPltUnread = 1;
        int boxes = MesBoxCount();
        EXPECT_EQ(c.result, LoadDatabase()) << what;
        if (c.text) {
            EXPECT_EQ(boxes + 1, MesBoxCount()) << what;
            EXPECT_EQ(0u, LastMesBoxText().find(c.text)) << LastMesBoxText();
        } else {
            EXPECT_EQ(boxes, MesBoxCount()) << what;
        }
        if (c.result) {
            EXPECT_EQ(c.paletteUnread, g_StageEditState.m_bEventPltUnread) << what;
        }
    }
    g_StageEditState.m_bEventPltUnread = 0;
}

TEST_F(ProjectLoad, ArenaFallbackAndHelpGateFollowTheVersionBefore)
{
    fs::remove(HostPath(ARENA_FILE_PATH));
    SetVersionWord(ENEMY_FILE_PATH, 420);
    int boxes = MesBoxCount();
    EXPECT_EQ(1, LoadDatabase());
    EXPECT_EQ(boxes, MesBoxCount());
    EXPECT_EQ(1, g_ArenaList.Count());

    SetVersionWord(ENEMY_FILE_PATH, 421);
    EXPECT_EQ(0, LoadDatabase());
    EXPECT_NE(std::string::npos, LastMesBoxText().find("Arena.dat"));

    // An arena file that is there, too short to open, is no older project's:
    // the load stops on it rather than going on with one arena, which the
    // database's next save would write over it.
    SetVersionWord(ENEMY_FILE_PATH, 420);
    WriteAllBytes(ARENA_FILE_PATH, Bytes{1, 2});
    boxes = MesBoxCount();
    EXPECT_EQ(0, LoadDatabase());
    EXPECT_EQ(boxes + 1, MesBoxCount());
    EXPECT_NE(std::string::npos, LastMesBoxText().find("Arena.dat"));
    EXPECT_EQ((Bytes{1, 2}), ReadAllBytes(ARENA_FILE_PATH));

    // Bgm.dat of 211: Help.dat is not read, so its absence is no failure.
    NewProject("_help");
    fs::remove(HostPath(HELP_FILE_PATH));
    SetVersionWord(BGM_FILE_PATH, 211);
    g_Database.m_HelpList.Resize(3);
    EXPECT_EQ(1, g_Database.LoadFiles());
    EXPECT_EQ(3, g_Database.m_HelpList.Count());
}

TEST_F(ProjectLoad, MissingTestPlayFileTakesTheOldSettingsOnlyBelow221)
{
    // Without "e_data\\Testplay.dat" the version that decides is the system file's.
    struct Case {
        uint32_t systemVersion;
        int autoFind;
        const char* gamePath;
        int training;
    } cases[] = {
        {220, 0, "old\\Game.exe", 2},  // reset, then the editor settings' pair moved over
        {221, 1, "", 3},                 // kept as it was
    };
    for (const Case& c : cases) {
        NewProject("_" + std::to_string(c.systemVersion));
        fs::remove(HostPath(TESTPLAY_FILE_PATH));
        // A system file as that release wrote it.
        g_nDataVersion = c.systemVersion;
        ASSERT_TRUE(g_System.Save(SYSTEM_FILE_PATH));
        g_nDataVersion = DATA_VERSION;
        ASSERT_EQ(c.systemVersion, VersionWord(SYSTEM_FILE_PATH));
        g_EditConfig.m_bOldAutoFind = 0;
        g_EditConfig.m_OldGamePath = "old\\Game.exe";
        g_TestPlay.m_nTraining = 3;
        g_TestPlay.m_bNoRandomGrowth = 1;
        EXPECT_EQ(1, LoadDatabase()) << c.systemVersion;
        EXPECT_EQ(c.autoFind, g_TestPlay.m_bAutoFind) << c.systemVersion;
        EXPECT_EQ(std::string(c.gamePath), g_TestPlay.m_GamePath) << c.systemVersion;
        EXPECT_EQ(c.training, g_TestPlay.m_nTraining) << c.systemVersion;
        EXPECT_EQ(c.systemVersion < 221 ? 0 : 1, g_TestPlay.m_bNoRandomGrowth) << c.systemVersion;
    }
}

// The test-play option that raises the arena level is the game's alone: the
// editor's load and its next database save leave the characters as stored.
TEST_F(ProjectLoad, TestPlayTrainingOptionLeavesTheCharactersFileAlone)
{
    // The characters file as the editor writes it for this project.
    ASSERT_EQ(1, LoadDatabase());
    ASSERT_TRUE(SaveListFile(&g_FriendList, FRIEND_FILE_PATH));
    const Bytes before = ReadAllBytes(FRIEND_FILE_PATH);

    g_TestPlay.m_nTraining = 3;
    ASSERT_TRUE(g_TestPlay.Save(TESTPLAY_FILE_PATH));
    ResetGlobals();
    ASSERT_EQ(1, LoadDatabase());
    ASSERT_EQ(3, g_TestPlay.m_nTraining);
    ASSERT_EQ(2, g_FriendList.Count());
    EXPECT_EQ(0, g_FriendList[1].m_nArenaLevel);
    ASSERT_TRUE(SaveListFile(&g_FriendList, FRIEND_FILE_PATH));
    EXPECT_EQ(before, ReadAllBytes(FRIEND_FILE_PATH));
}

// An influence is kept when its target is a type of the list it is read or
// saved with, whatever the types held in memory before.
TEST_F(ProjectLoad, InfluencesFitTheTypeListTheyAreReadOrSavedWith)
{
    auto targets = [](const cCompatiType& type) {
        std::vector<int> out;
        for (const cInfl& infl : type.m_Infl) out.push_back(infl.m_nTarget);
        return out;
    };
    VECTOR_CLASS<cCompatiType> types;
    types.Resize(3);
    for (int target : {3, 0, -1, 2}) {
        cInfl infl;
        infl.m_nTarget = target;
        types[1].m_Infl.push_back(infl);
    }
    ASSERT_TRUE(SaveListToFile(types, COMPATITYPE_FILE_PATH));
    g_Database.m_CompatiTypeList.Resize(1);
    ASSERT_EQ(1, g_Database.LoadFiles());
    ASSERT_EQ(3, g_Database.m_CompatiTypeList.Count());
    EXPECT_EQ((std::vector<int>{0, 2}), targets(g_Database.m_CompatiTypeList[1]));

    // Saved without the last type, the influence on it goes too.
    g_Database.m_CompatiTypeList.Resize(2);
    ASSERT_TRUE(g_Database.SaveFiles(0));
    ASSERT_TRUE(VECTOR_CLASS<cCompatiType>::LoadFile(&types, COMPATITYPE_FILE_PATH));
    ASSERT_EQ(2, types.Count());
    EXPECT_EQ((std::vector<int>{0}), targets(types[1]));
}

// A friend's arena bytes follow the arenas read with it, not the arenas held
// when the friends were read; a free entry has none.
TEST_F(ProjectLoad, FriendsTakeTheirArenaBytesFromTheArenasReadWithThem)
{
    VECTOR_CLASS<cFriend> friends;
    friends.Resize(3);
    friends[1].m_ArenaList.assign(2, 1);
    friends[2].m_nClass = 0;
    ASSERT_TRUE(SaveListToFile(friends, FRIEND_FILE_PATH));
    g_ArenaList.Resize(3);
    ASSERT_EQ(1, LoadDatabase());
    ASSERT_EQ(2, g_ArenaList.Count());
    ASSERT_EQ(3, g_FriendList.Count());
    EXPECT_EQ((VECTOR_CLASS<char>{1, 1}), g_FriendList[1].m_ArenaList);
    EXPECT_EQ(0, g_FriendList[2].m_ArenaList.Count());
}

TEST_F(ProjectLoad, SaveThatCannotWriteIsReportedAndKeepsTheOldFile)
{
    Bytes before = ReadAllBytes(CLASS_FILE_PATH);
    // A folder where the file's temporary twin would go cannot be created.
    fs::remove(HostPath("data\\database\\Class.dat"));
    fs::create_directories(HostPath("data\\database\\Class.dat"));
    int boxes = MesBoxCount();
    EXPECT_EQ(0, SaveListFile(&g_ClassList, CLASS_FILE_PATH));
    EXPECT_EQ(boxes + 1, MesBoxCount());
    EXPECT_EQ(0u, LastMesBoxText().find("data\\database\\Class.dat の保存に失敗しました！"));
    EXPECT_TRUE(fs::is_directory(HostPath(CLASS_FILE_PATH)));
}

TEST_F(ProjectLoad, StageFile)
{
    g_Stage.m_nReward = 77;
    EXPECT_EQ(0, LoadStageFile(""));
    EXPECT_EQ(77, g_Stage.m_nReward);
    EXPECT_EQ(0, LoadStageFile("data\\stg\\missing.stg2"));
    EXPECT_EQ(0, g_Stage.m_nReward);
    EXPECT_EQ(1, LoadStageFile(DEFAULT_STAGE_PATH));
    EXPECT_EQ(1, g_StageEditState.m_bStageOpen);
    EXPECT_EQ(std::string(DEFAULT_STAGE_PATH), g_StageEditState.m_StagePath);
}

// The record that tells the programs apart holds the editor's value.
TEST(ProjectGlobals, ProgramKindIsTheEditors) { EXPECT_EQ(DLGINIT_EDITOR, g_DlgInitData.m_eProgram); }

}  // namespace t_model_project_load_test
