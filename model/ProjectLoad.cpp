#include "model/ProjectLoad.h"

#include "common/MainWindow.h"
#include "common/MesBox.h"
#include "common/PicturePixels.h"
#include "model/Arena.h"
#include "model/Class.h"
#include "model/Database.h"
#include "model/DatabaseFiles.h"
#include "model/Enemy.h"
#include "model/Event.h"
#include "model/Friend.h"
#include "model/GValInfo.h"
#include "model/Globals.h"
#include "model/Land.h"
#include "model/ProjectPaths.h"
#include "model/SkillList.h"
#include "model/System.h"
#include "model/TestPlay.h"
#include "model/WorldMap.h"
#ifndef QV_GAME
#include "model/EditConfig.h"
#include "model/EditState.h"
#include "model/MoveAI.h"
#include "model/Stage.h"
#endif

namespace {

// ---- what reading one project file does besides the read ----

const int GVALINFO_COUNT = 1000;

void KeepGValInfoCount()
{
    if (g_GValInfoList.Count() != GVALINFO_COUNT) g_GValInfoList.Resize(GVALINFO_COUNT);
}

// Skill groups and their skills are addressed by position.
void NumberSkills()
{
    int i = 0;
    for (cSkillList& group : g_SkillGroupList) {
        group.m_nNo = i++;
        int j = 0;
        for (cSkill& skill : group.m_SkillList) skill.m_nNo = j++;
    }
}

void SetKeyColour()
{
    const unsigned char* rgb = g_System.m_byColorKey;
    const unsigned char bgr[4] = {rgb[2], rgb[1], rgb[0], 0};
    SetTransparentColor(bgr);
}

int ReadDatabaseLists(const char*) { return g_Database.LoadFiles(); }

// The steps that fit one list to another read after it, run once both are
// in: a record's own read sees only the lists read before its file.

// The skills' learning classes, once the classes are in.
void FitSkillClasses() { g_Database.ClampSkillClasses(); }

// The friends' arena bytes, once the arenas are in.
void FitFriendArenas()
{
    for (cFriend& chara : g_FriendList) chara.FitArenas();
}

#ifdef QV_GAME
// The game addresses its records by position.
template <class T, VECTOR_CLASS<T>* LIST, int T::*NUMBER> void NumberByPosition()
{
    int i = 0;
    for (T& record : *LIST) record.*NUMBER = i++;
}

// Entry 0 is the empty record; every record gets its starting values. An
// empty list is reported by the guarded access and closes the game.
template <class T, VECTOR_CLASS<T>* LIST> void PrepareCharacters()
{
    LIST->At(0).m_nClass = 0;
    int i = 0;
    for (T& chara : *LIST) {
        chara.m_nId = i++;
        chara.SetupStatus(0);
    }
}

void PrepareFriends()
{
    PrepareCharacters<cFriend, &g_FriendList>();
    g_bFriendsLoaded = 1;
}

void PrepareClasses()
{
    NumberByPosition<cClass, &g_ClassList, &cClass::m_nId>();
    FitSkillClasses();
}

void PrepareArenas()
{
    NumberByPosition<cArena, &g_ArenaList, &cArena::m_nNo>();
    FitFriendArenas();
}
#endif

template <class T, VECTOR_CLASS<T>* LIST> int ReadList(const char* path)
{
    return VECTOR_CLASS<T>::LoadFile(LIST, path) ? 1 : 0;
}

template <class R, R* RECORD> int ReadRecord(const char* path) { return RECORD->Load(path) ? 1 : 0; }

// Arenas came with 421; an older project starts with one. The version
// looked at is the previous file's (Enemy.dat): the arena file that could
// not be opened read none. An arena file that is there is no older
// project's: one that cannot be read stops the load, as every database file
// does, rather than being written over from the one arena at the next save.
int OneArenaBefore421()
{
    if (g_nFileVersion >= 421 || FileExists(ARENA_FILE_PATH)) return 0;
    g_ArenaList.Resize(1);
    return 1;
}

#ifndef QV_GAME
// Releases before 221 kept the game search in the editor settings. The
// version looked at is the previous file's (System.dat): the test-play file
// that could not be opened read none.
int TakeOldTestPlaySettings()
{
    if (g_nFileVersion >= 221) return 0;
    g_TestPlay.SetDefaults();
    g_TestPlay.m_bAutoFind = g_EditConfig.m_bOldAutoFind;
    g_TestPlay.m_GamePath = g_EditConfig.m_OldGamePath;
    return 1;
}

int ReadDefaultStage(const char*) { return g_Stage.Load(g_EditConfig.m_DefaultStage.c_str()) ? 1 : 0; }

int DefaultEventPalette()
{
    g_EventPltList.Resize(1);
    g_EventPltList[0].m_sName = "デフォルト";
    VECTOR_CLASS<cEvent>::LoadFile(&g_EventPltList, DEFAULT_EVENT_PLT_FILE_PATH);
    return 1;
}
#endif

// ---- the table ----

// What a failed read does in one program.
enum {
    ONFAIL_SKIP,     // the program does not read the file in this walk
    ONFAIL_STOP,     // the load stops after the program's message with the path
    ONFAIL_STOPPED,  // the load stops; the reader gave its own message
    ONFAIL_GO_ON,
};

// How one program reads one file.
struct PROJECT_FILE_USE {
    int nOnFail;
    // Tried first on a failure: 1 when it put usable contents in place and
    // the load goes on.
    int (*lpfnFallback)() = nullptr;
    void (*lpfnAfterRead)() = nullptr;
    // A file the program writes back from what its fallback put in place:
    // one that is there but could not be read is told at once and marked
    // here, so that no save replaces it unasked. A missing file is the first
    // run's and stays silent.
    int* lpbUnread = nullptr;
};

struct PROJECT_FILE {
    const char* lpszPath;               // null: the reader knows its files
    int (*lpfnRead)(const char* path);  // into the file's global object; 1 when read
    PROJECT_FILE_USE editor;
    PROJECT_FILE_USE game;
};

// The editor's objects that the game does not have: their names are left
// out of the game's build, which skips their rows. The game's own steps are
// left out of the editor's.
#ifdef QV_GAME
#define EDITOR_ONLY(...) nullptr
#define GAME_ONLY(...) __VA_ARGS__
#else
#define EDITOR_ONLY(...) __VA_ARGS__
#define GAME_ONLY(...) nullptr
#endif

// Every project file read at start-up, in the order of reading. The game
// reads the nine lists, the system settings and the test-play settings at
// other places of its start-up.
// clang-format off
const PROJECT_FILE kProjectFiles[] = {
    // file, reader
    //     editor                                                game
    {GVALINFO_FILE_PATH, ReadList<cGValInfo, &g_GValInfoList>,
        {ONFAIL_STOP, nullptr, KeepGValInfoCount},             {ONFAIL_GO_ON}},
    {nullptr, ReadDatabaseLists,
        {ONFAIL_STOPPED},                                      {ONFAIL_SKIP}},
    {SYSTEM_FILE_PATH, ReadRecord<cSystem, &g_System>,
        {ONFAIL_STOP, nullptr, SetKeyColour},                  {ONFAIL_SKIP}},
    {TESTPLAY_FILE_PATH, ReadRecord<cTestPlay, &g_TestPlay>,
        {ONFAIL_GO_ON, EDITOR_ONLY(TakeOldTestPlaySettings)},  {ONFAIL_SKIP}},
    {LAND_FILE_PATH, ReadList<cLand, &g_LandList>,
        {ONFAIL_STOP},                                         {ONFAIL_STOP, nullptr,
                                                                GAME_ONLY(NumberByPosition<cLand, &g_LandList, &cLand::m_nNo>)}},
    {SKILL_FILE_PATH, ReadList<cSkillList, &g_SkillGroupList>,
        {ONFAIL_STOP, nullptr, NumberSkills},                  {ONFAIL_STOP, nullptr, NumberSkills}},
    {CLASS_FILE_PATH, ReadList<cClass, &g_ClassList>,
        {ONFAIL_STOP, nullptr, FitSkillClasses},               {ONFAIL_STOP, nullptr, GAME_ONLY(PrepareClasses)}},
    {FRIEND_FILE_PATH, ReadList<cFriend, &g_FriendList>,
        {ONFAIL_STOP},                                         {ONFAIL_STOP, nullptr, GAME_ONLY(PrepareFriends)}},
    {ENEMY_FILE_PATH, ReadList<cEnemy, &g_EnemyList>,
        {ONFAIL_STOP},                                         {ONFAIL_STOP, nullptr,
                                                                GAME_ONLY(PrepareCharacters<cEnemy, &g_EnemyList>)}},
    {ARENA_FILE_PATH, ReadList<cArena, &g_ArenaList>,
        {ONFAIL_STOP, OneArenaBefore421, FitFriendArenas},     {ONFAIL_STOP, nullptr, GAME_ONLY(PrepareArenas)}},
    {nullptr, EDITOR_ONLY(ReadDefaultStage),
        {ONFAIL_GO_ON},                                        {ONFAIL_SKIP}},
    {MOVEAI_TEMPLATE_FILE_PATH, EDITOR_ONLY(ReadList<cMoveAITemplate, &g_MoveAITemplates>),
        {ONFAIL_STOP},                                         {ONFAIL_SKIP}},
    {EVENT_PLT_FILE_PATH, EDITOR_ONLY(ReadList<cEvent, &g_EventPltList>),
        {ONFAIL_GO_ON, EDITOR_ONLY(DefaultEventPalette), nullptr,
         EDITOR_ONLY(&g_StageEditState.m_bEventPltUnread)},    {ONFAIL_SKIP}},
    {EVENT_ACTION_PLT_FILE_PATH, EDITOR_ONLY(ReadList<cEventActPlt, &g_EventActPltList>),
        {ONFAIL_STOP},                                         {ONFAIL_SKIP}},
    {WORLDMAP_FILE_PATH, ReadRecord<cWorldMap, &g_WorldMap>,
        {ONFAIL_STOP},                                         {ONFAIL_STOP}},
    {START_EVENT_FILE_PATH, ReadRecord<cEvent, &g_StartEvent>,
        {ONFAIL_STOP},                                         {ONFAIL_STOP}},
};
// clang-format on
#undef EDITOR_ONLY
#undef GAME_ONLY

// The table in this program's column; 0 at the first failure that stops
// the load, after its message.
int LoadProjectFiles()
{
#ifdef QV_GAME
    const LoadFailureFn report = ReportGameLoadFailure;
#else
    const LoadFailureFn report = ReportLoadFailure;
#endif
    for (const PROJECT_FILE& file : kProjectFiles) {
#ifdef QV_GAME
        const PROJECT_FILE_USE& use = file.game;
#else
        const PROJECT_FILE_USE& use = file.editor;
#endif
        if (use.nOnFail == ONFAIL_SKIP) continue;
        if (use.lpbUnread) *use.lpbUnread = 0;
        if (file.lpfnRead(file.lpszPath)) {
            if (use.lpfnAfterRead) use.lpfnAfterRead();
            continue;
        }
        // Told before the fallback, whose own reads would change what the
        // failed read left in g_bNewerFile.
        if (use.lpbUnread && FileExists(file.lpszPath)) {
            report(file.lpszPath);
            *use.lpbUnread = 1;
        }
        if (use.lpfnFallback && use.lpfnFallback()) continue;
        if (use.nOnFail == ONFAIL_GO_ON) continue;
        if (use.nOnFail == ONFAIL_STOP) report(file.lpszPath);
        return 0;
    }
    return 1;
}

}  // namespace

#ifndef QV_GAME

int LoadDatabase(int (*loadImages)())
{
    if (!LoadProjectFiles()) return 0;
    if (loadImages && !loadImages()) return 0;
    g_StageEditState.m_bStageOpen = 0;
    g_StageEditState.m_StagePath = "";
    UpgradeDatabaseFiles();
    return 1;
}

int UpgradeDatabaseFiles()
{
    int ok = g_Database.SaveFiles(1);
    if (IsOldDataFile(CLASS_FILE_PATH)) {
        ECMSP("更新！");
        ok &= SaveListFile(&g_ClassList, CLASS_FILE_PATH);
    }
    ok &= UpgradeListFile(&g_FriendList, FRIEND_FILE_PATH);
    ok &= UpgradeListFile(&g_EnemyList, ENEMY_FILE_PATH);
    ok &= UpgradeListFile(&g_LandList, LAND_FILE_PATH);
    ok &= UpgradeListFile(&g_SkillGroupList, SKILL_FILE_PATH);
    ok &= g_System.SaveFile(1);
    if (IsOldDataFile(WORLDMAP_FILE_PATH)) ok &= SaveRecordFile(&g_WorldMap, WORLDMAP_FILE_PATH);
    return ok;
}

int g_bDatabaseUnsaved = 0;

int SaveDatabaseFiles()
{
    int ok = g_Database.SaveFiles(0);
    ok &= SaveListFile(&g_ClassList, CLASS_FILE_PATH);
    ok &= SaveListFile(&g_FriendList, FRIEND_FILE_PATH);
    ok &= SaveListFile(&g_EnemyList, ENEMY_FILE_PATH);
    ok &= SaveListFile(&g_ArenaList, ARENA_FILE_PATH);
    ok &= SaveListFile(&g_LandList, LAND_FILE_PATH);
    ok &= SaveListFile(&g_SkillGroupList, SKILL_FILE_PATH);
    ok &= g_System.SaveFile(0);
    ok &= SaveRecordFile(&g_WorldMap, WORLDMAP_FILE_PATH);
    g_bDatabaseUnsaved = !ok;
    return ok;
}

// The file is read back rather than a copy kept: the commands that rename a
// variable and write the file at once then count as written too.
int SaveChangedGValInfo()
{
    VECTOR_CLASS<cGValInfo> stored;
    bool same = VECTOR_CLASS<cGValInfo>::LoadFile(&stored, GVALINFO_FILE_PATH) &&
                stored.Count() == g_GValInfoList.Count();
    for (int i = 0; same && i < stored.Count(); ++i) same = cSerial::IsEqual(&stored.At(i), &g_GValInfoList.At(i));
    return same ? 1 : SaveListFile(&g_GValInfoList, GVALINFO_FILE_PATH);
}

int LoadStageFile(const char* path)
{
    if (!path || !*path) {
        g_StageEditState.m_bStageOpen = 0;
        g_StageEditState.m_StagePath = "";
        return 0;
    }
    if (g_Stage.Load(path)) {
        g_StageEditState.m_bStageOpen = 1;
        g_StageEditState.m_StagePath = path;
        return 1;
    }
    g_Stage.Init();
    g_StageEditState.m_bStageOpen = 0;
    g_StageEditState.m_StagePath = "";
    return 0;
}
#endif  // QV_GAME

#ifdef QV_GAME
void LoadGameTestPlay()
{
    if (!g_TestPlay.Load(TESTPLAY_FILE_PATH)) g_TestPlay.SetDefaults();
}

void ReportGameLoadFailure(const char* path)
{
    ErrorBoxF("%s のロードに失敗！", path);
    CloseMainWindow(0);
}

int LoadGameRecord(cSerial* record, const char* path)
{
    return LoadRecordFile(record, path, ReportGameLoadFailure) ? 1 : 0;
}

int LoadGameDatabaseFiles()
{
    // The friend table read anew is not rebuilt from the one it replaces.
    g_bFriendsLoaded = 0;
    return LoadProjectFiles();
}
#endif
