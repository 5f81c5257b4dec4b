// Loading and saving a project at the size limits: 9,999 enemies, 999
// friends and classes, 16 skill groups of 999 skills, 1,000 common variables
// and a 64 x 64 default stage with 999 placed enemies and 999 events, built
// with the records' own operations and written to the project's 24 files.
// Prints, for the whole project and for the stage alone, the time of the
// load and of the save against the time of moving the same bytes: one read
// of each whole file into memory, and one write of each through the same
// temporary file, flush and replace. Each figure is the best of three runs,
// in elapsed time and in the process's own processor time (which a busy
// machine does not inflate).
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/LargeStage.h"
#include "common/DataFile.h"
#include "model/Arena.h"
#include "model/Class.h"
#include "model/Database.h"
#include "model/DatabaseFiles.h"
#include "model/EditConfig.h"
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

namespace {

typedef std::chrono::steady_clock Clock;

// Elapsed and processor seconds of one step.
struct Cost {
    double elapsed = 1e9;
    double cpu = 1e9;
};

double ProcessorSeconds()
{
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    auto seconds = [](const FILETIME& t) {
        return (double)(((unsigned long long)t.dwHighDateTime << 32) | t.dwLowDateTime) / 1e7;
    };
    return seconds(kernel) + seconds(user);
}

// The best of three runs of step, each after prepare.
Cost Best(const std::function<void()>& prepare, const std::function<void()>& step)
{
    Cost best;
    for (int run = 0; run < 3; ++run) {
        prepare();
        const double cpu = ProcessorSeconds();
        const Clock::time_point t = Clock::now();
        step();
        best.elapsed = std::min(best.elapsed, std::chrono::duration<double>(Clock::now() - t).count());
        best.cpu = std::min(best.cpu, ProcessorSeconds() - cpu);
    }
    return best;
}

const char* const kFiles[] = {
    GVALINFO_FILE_PATH, COMPATITYPE_FILE_PATH, PARTYVAL_FILE_PATH, CHARAANIM_FILE_PATH, EFFECTANIM_FILE_PATH,
    PICTURE_FILE_PATH, BACK_FILE_PATH, SOUND_FILE_PATH, BGM_FILE_PATH, HELP_FILE_PATH, SYSTEM_FILE_PATH,
    TESTPLAY_FILE_PATH, LAND_FILE_PATH, SKILL_FILE_PATH, CLASS_FILE_PATH, FRIEND_FILE_PATH, ENEMY_FILE_PATH,
    ARENA_FILE_PATH, DEFAULT_STAGE_PATH, MOVEAI_TEMPLATE_FILE_PATH, EVENT_PLT_FILE_PATH,
    EVENT_ACTION_PLT_FILE_PATH, WORLDMAP_FILE_PATH, START_EVENT_FILE_PATH,
};

std::string Numbered(const char* what, int i)
{
    char text[64];
    std::snprintf(text, sizeof text, "%s%d", what, i);
    return text;
}

template <class T, class Base>
void Fill(VECTOR_CLASS<T>& list, int count, const char* name, STRING_CLASS Base::*member)
{
    list.Resize(count);
    for (int i = 1; i < count; ++i) list[(size_t)i].*member = Numbered(name, i);
}

void MakeProject()
{
    g_GValInfoList.Resize(1000);
    for (int i = 0; i < 1000; ++i) g_GValInfoList[(size_t)i].m_sName = Numbered("変数", i);
    g_SkillGroupList.Resize(16);
    for (cSkillList& group : g_SkillGroupList) {
        Fill(group.m_SkillList, 999, "スキル", &cSkill::m_strName);
        // Eight slots a character, so that the characters' tables stay
        // within the memory of the 32-bit programs.
        group.m_nSlotCount = 8;
        group.m_nReserveCount = 8;
    }
    Fill(g_ClassList, 999, "クラス", &cClass::m_strName);
    for (cClass& cls : g_ClassList) cls.Normalize();
    Fill(g_FriendList, 999, "仲間", &cChara::m_strName);
    Fill(g_EnemyList, 9999, "敵", &cChara::m_strName);
    for (cEnemy& enemy : g_EnemyList) {
        enemy.m_nClass = 1 + (int)(&enemy - &g_EnemyList[0]) % 998;
        enemy.m_MoveAI.Resize(4);
    }
    for (cFriend& chara : g_FriendList) chara.m_nClass = 1 + (int)(&chara - &g_FriendList[0]) % 998;
    Fill(g_LandList, 256, "地形", &cLand::m_strName);
    Fill(g_ArenaList, 100, "闘技場", &cArena::m_strName);
    g_MoveAITemplates.Resize(100);
    g_EventPltList.Resize(100);
    g_EventActPltList.Resize(100);
    g_WorldMap.Resize(128, 128);
    MakeLargeStage(g_Stage, 999, 3, 20);
}

int SaveProject()
{
    int ok = 1;
    ok &= SaveListFile(&g_GValInfoList, GVALINFO_FILE_PATH);
    ok &= g_Database.SaveFiles(0);
    ok &= SaveRecordFile(&g_System, SYSTEM_FILE_PATH);
    ok &= SaveRecordFile(&g_TestPlay, TESTPLAY_FILE_PATH);
    ok &= SaveListFile(&g_LandList, LAND_FILE_PATH);
    ok &= SaveListFile(&g_SkillGroupList, SKILL_FILE_PATH);
    ok &= SaveListFile(&g_ClassList, CLASS_FILE_PATH);
    ok &= SaveListFile(&g_FriendList, FRIEND_FILE_PATH);
    ok &= SaveListFile(&g_EnemyList, ENEMY_FILE_PATH);
    ok &= SaveListFile(&g_ArenaList, ARENA_FILE_PATH);
    ok &= SaveRecordFile(&g_Stage, DEFAULT_STAGE_PATH);
    ok &= SaveListFile(&g_MoveAITemplates, MOVEAI_TEMPLATE_FILE_PATH);
    ok &= SaveListFile(&g_EventPltList, EVENT_PLT_FILE_PATH);
    ok &= SaveListFile(&g_EventActPltList, EVENT_ACTION_PLT_FILE_PATH);
    ok &= SaveRecordFile(&g_WorldMap, WORLDMAP_FILE_PATH);
    ok &= SaveRecordFile(&g_StartEvent, START_EVENT_FILE_PATH);
    return ok;
}

// The lists as the editor holds them before its start-up load.
void ForgetProject()
{
    g_GValInfoList.clear();
    g_LandList.clear();
    g_SkillGroupList.clear();
    g_ClassList.clear();
    g_FriendList.clear();
    g_EnemyList.clear();
    g_ArenaList.clear();
    g_MoveAITemplates.clear();
    g_EventPltList.clear();
    g_EventActPltList.clear();
    g_Stage.Init();
    g_WorldMap.SetDefaults();
}

// Room for the largest file, taken before any run.
std::vector<char> g_Bytes;

long long ReadWhole(const char* path)
{
    HANDLE file;
    if (!FileOpenRead(&file, path)) return 0;
    const int size = (int)FileBytesLeft(file);
    if ((size_t)size > g_Bytes.size()) g_Bytes.resize((size_t)size);
    const int read = FileReadCount(file, g_Bytes.data(), size);
    FileClose(&file);
    return read;
}

// The same bytes the way a save moves them: temporary file, flush, replace.
bool WriteWhole(const char* path, int size)
{
    const std::string temporary = std::string(path) + ".tmp";
    HANDLE file;
    if (!FileCreate(&file, temporary.c_str())) return false;
    bool ok = FileWriteCount(file, g_Bytes.data(), size) == size;
    ok = FileFlush(file) && ok;
    ok = FileClose(&file) && ok;
    return ok && FileReplace(temporary.c_str(), path);
}

struct Moved {
    Cost read;
    Cost write;
    long long bytes = 0;
};

Moved MoveBytes(const char* const* paths, int count)
{
    Moved moved;
    for (int i = 0; i < count; ++i) moved.bytes += ReadWhole(paths[i]);
    std::vector<int> sizes;
    moved.read = Best([] {}, [&] {
        sizes.clear();
        for (int i = 0; i < count; ++i) sizes.push_back((int)ReadWhole(paths[i]));
    });
    // Each file is written back with its own bytes, read just before.
    moved.write = Best([] {}, [&] {
        for (int i = 0; i < count; ++i) {
            const int size = (int)ReadWhole(paths[i]);
            if (!WriteWhole(paths[i], size)) std::printf("could not write %s\n", paths[i]);
        }
    });
    // The reads inside the write runs are not the write's.
    moved.write.elapsed = std::max(0.0, moved.write.elapsed - moved.read.elapsed);
    moved.write.cpu = std::max(0.0, moved.write.cpu - moved.read.cpu);
    return moved;
}

void PrintRatios(const char* what, const Cost& load, const Cost& save, const Moved& moved)
{
    std::printf("%s: %.1f MB\n", what, (double)moved.bytes / 1e6);
    std::printf("  load %.3f s against a read of %.3f s: %.1fx (processor %.3f s against %.3f s: %.1fx)\n",
                load.elapsed, moved.read.elapsed, load.elapsed / moved.read.elapsed, load.cpu, moved.read.cpu,
                load.cpu / moved.read.cpu);
    std::printf("  save %.3f s against a write of %.3f s: %.1fx (processor %.3f s against %.3f s: %.1fx)\n",
                save.elapsed, moved.write.elapsed, save.elapsed / moved.write.elapsed, save.cpu, moved.write.cpu,
                save.cpu / moved.write.cpu);
}

}  // namespace

int main()
{
    for (const char* folder : {"data/database", "data/stg", "e_data"}) std::filesystem::create_directories(folder);
    g_nDataVersion = DATA_VERSION;
    MakeProject();

    // The first save normalises every record and so gives the characters
    // their tables; the runs after it are the ones timed.
    if (!SaveProject()) {
        std::printf("the project could not be saved\n");
        return 1;
    }
    int saved = 1;
    const Cost save = Best([] {}, [&] { saved &= SaveProject(); });
    int loaded = 1;
    const Cost load = Best(ForgetProject, [&] { loaded &= LoadDatabase(nullptr); });
    if (!saved || !loaded) {
        std::printf("the project could not be %s\n", saved ? "loaded" : "saved");
        return 1;
    }
    std::printf("%d enemies, %d friends, %d classes, %d skill groups of %d skills, %d variables\n",
                g_EnemyList.Count(), g_FriendList.Count(), g_ClassList.Count(), g_SkillGroupList.Count(),
                g_SkillGroupList[0].m_SkillList.Count(), g_GValInfoList.Count());
    const int fileCount = (int)(sizeof kFiles / sizeof kFiles[0]);
    PrintRatios("project (24 files)", load, save, MoveBytes(kFiles, fileCount));

    // The stage alone, each way.
    cStage stage;
    const Cost stageLoad = Best([] {}, [&] { stage.Load(DEFAULT_STAGE_PATH); });
    const Cost stageSave = Best([] {}, [&] { stage.Save(DEFAULT_STAGE_PATH); });
    std::printf("stage: %d x %d, %d placed enemies, %d events\n", stage.m_nWidth, stage.m_nHeight,
                stage.m_PutEnemy.Count(), stage.m_Event.Count());
    PrintRatios("stage", stageLoad, stageSave, MoveBytes(&kFiles[18], 1));
    return 0;
}
