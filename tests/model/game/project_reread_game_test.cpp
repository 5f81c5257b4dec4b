// A project read the way the game starts keeps every record as stored,
// whatever the globals held when the read began.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/MesBox.h"
#include "model/ProjectLoad.h"
#include "tests/model/FullProjectFixture.h"
#include "tests/model/WorkFolder.h"

namespace t_model_game_project_reread_game_test {

using namespace full_project;

// The game's files, each written back from what the game holds. The
// characters are left out: the game sets them up for play as it reads them.
struct GAME_FILE {
    const char* lpszPath;
    int (*lpfnWrite)(const char* path);
};

template <class T, VECTOR_CLASS<T>* LIST>
int WriteList(const char* path)
{
    return SaveListToFile(*LIST, path);
}

template <class T, VECTOR_CLASS<T> cDatabase::*LIST>
int WriteDatabaseList(const char* path)
{
    return SaveListToFile(g_Database.*LIST, path);
}

template <class R, R* RECORD>
int WriteRecord(const char* path)
{
    return RECORD->Save(path);
}

const GAME_FILE kGameFiles[] = {
    {COMPATITYPE_FILE_PATH, WriteDatabaseList<cCompatiType, &cDatabase::m_CompatiTypeList>},
    {PARTYVAL_FILE_PATH, WriteDatabaseList<cPtVal, &cDatabase::m_PtValList>},
    {CHARAANIM_FILE_PATH, WriteDatabaseList<cCharaAnimPat, &cDatabase::m_CharaAnimList>},
    {EFFECTANIM_FILE_PATH, WriteDatabaseList<cEffectAnimPat, &cDatabase::m_EffectAnimList>},
    {PICTURE_FILE_PATH, WriteDatabaseList<cEdPicture, &cDatabase::m_PictureList>},
    {BACK_FILE_PATH, WriteDatabaseList<cEdBack, &cDatabase::m_BackList>},
    {SOUND_FILE_PATH, WriteDatabaseList<cEdSound, &cDatabase::m_SoundList>},
    {BGM_FILE_PATH, WriteDatabaseList<cEdBgm, &cDatabase::m_BgmList>},
    {HELP_FILE_PATH, WriteDatabaseList<cEdHelp, &cDatabase::m_HelpList>},
    {SYSTEM_FILE_PATH, WriteRecord<cSystem, &g_System>},
    {GVALINFO_FILE_PATH, WriteList<cGValInfo, &g_GValInfoList>},
    {LAND_FILE_PATH, WriteList<cLand, &g_LandList>},
    {SKILL_FILE_PATH, WriteList<cSkillList, &g_SkillGroupList>},
    {CLASS_FILE_PATH, WriteList<cClass, &g_ClassList>},
    {ARENA_FILE_PATH, WriteList<cArena, &g_ArenaList>},
    {WORLDMAP_FILE_PATH, WriteRecord<cWorldMap, &g_WorldMap>},
    {START_EVENT_FILE_PATH, WriteRecord<cEvent, &g_StartEvent>},
};

struct GAME_PROJECT {
    PROJECT_FILES files;
    VECTOR_CLASS<cFriend> friends;
    VECTOR_CLASS<cEnemy> enemies;
};

// The project of `count` entries a list in the files the game reads, in a
// folder of its own, with its characters as written.
GAME_PROJECT WriteGameProject(int count)
{
    ScopedWorkFolder folder("reread_game_written_" + std::to_string(count));
    PutFiles({});
    ReturnToStartUp();
    FillProject(count);
    GAME_PROJECT project;
    for (const GAME_FILE& file : kGameFiles) EXPECT_EQ(1, file.lpfnWrite(file.lpszPath)) << file.lpszPath;
    EXPECT_EQ(1, SaveListToFile(g_FriendList, FRIEND_FILE_PATH));
    EXPECT_EQ(1, SaveListToFile(g_EnemyList, ENEMY_FILE_PATH));
    for (const GAME_FILE& file : kGameFiles) project.files[file.lpszPath] = ReadAllBytes(file.lpszPath);
    for (const char* path : {FRIEND_FILE_PATH, ENEMY_FILE_PATH}) project.files[path] = ReadAllBytes(path);
    project.friends = g_FriendList;
    project.enemies = g_EnemyList;
    return project;
}

// As the game's start-up reads them: the media lists, the system settings,
// then the database files.
void ReadAsTheGameStarts()
{
    const int boxes = MesBoxCount();
    const int fixUp = g_bFixUpOnRead;
    g_bFixUpOnRead = 1;
    EXPECT_EQ(1, g_Database.LoadFiles());
    EXPECT_EQ(1, LoadGameRecord(&g_System, SYSTEM_FILE_PATH));
    EXPECT_EQ(1, LoadGameDatabaseFiles());
    g_bFixUpOnRead = fixUp;
    EXPECT_EQ(boxes, MesBoxCount()) << LastMesBoxText();
}

// What of a character names other lists' entries (the set-up for play
// leaves these alone).
std::vector<int> Indexes(const cChara& chara)
{
    std::vector<int> out = {chara.m_nClass, chara.m_nLevel, chara.m_nPartyVar, chara.m_nCompatiType};
    out.insert(out.end(), std::begin(chara.m_nCursor), std::end(chara.m_nCursor));
    for (const SKILL_SLOTS* lists : {&chara.m_Slots, &chara.m_Reserve}) {
        out.push_back(lists->Count());
        for (const VECTOR_CLASS<cAcqSkill>& list : *lists)
            for (const cAcqSkill& entry : list) out.push_back(entry.m_nSkill);
    }
    for (const cLearnSkill& entry : chara.m_LearnList)
        out.insert(out.end(), {entry.m_nGroup, entry.m_nSkill, entry.m_nLevel});
    out.push_back(-1);
    for (char arena : chara.m_ArenaList) out.push_back(arena);
    return out;
}

std::vector<int> Indexes(const cEnemy& chara)
{
    std::vector<int> out = Indexes(static_cast<const cChara&>(chara));
    for (const cBattleAI& ai : chara.m_BattleAI) out.insert(out.end(), {ai.m_nAction, ai.m_nSkillGroup, ai.m_nSkill});
    for (const cMoveAI& ai : chara.m_MoveAI) out.insert(out.end(), {ai.m_nSkillGroup, ai.m_nSkill, ai.m_nDest});
    return out;
}

template <class C>
void ExpectSameIndexes(const VECTOR_CLASS<C>& expected, const VECTOR_CLASS<C>& actual, const char* what)
{
    ASSERT_EQ(expected.Count(), actual.Count()) << what;
    for (int i = 0; i < expected.Count(); ++i)
        EXPECT_EQ(Indexes(expected[(size_t)i]), Indexes(actual[(size_t)i])) << what << " " << i;
}

TEST(GameProjectReread, EveryRecordReadAtTheGamesStartIsAsStored)
{
    const GAME_PROJECT project = WriteGameProject(4);
    const GAME_PROJECT smaller = WriteGameProject(2);
    const struct {
        const char* what;
        const GAME_PROJECT* before;  // the project the game held when the read began
    } cases[] = {{"read at the program's start", nullptr}, {"read over a smaller project", &smaller}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ReturnToStartUp();
        if (c.before) {
            ScopedWorkFolder folder("reread_game_before");
            PutFiles(c.before->files);
            ReadAsTheGameStarts();
        }
        ScopedWorkFolder folder("reread_game_project");
        PutFiles(project.files);
        ReadAsTheGameStarts();
        ExpectSameIndexes(project.friends, g_FriendList, "friend");
        ExpectSameIndexes(project.enemies, g_EnemyList, "enemy");
        for (const GAME_FILE& file : kGameFiles) {
            ASSERT_EQ(1, file.lpfnWrite(file.lpszPath)) << file.lpszPath;
            EXPECT_EQ("", Difference(project.files.at(file.lpszPath), ReadAllBytes(file.lpszPath))) << file.lpszPath;
        }
    }
}

}  // namespace t_model_game_project_reread_game_test
