#include "model/ProjectLoad.h"

#include <cstring>

#include "common/MainWindow.h"
#include "common/MesBox.h"
#include "common/Picture.h"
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

const int GVALINFO_COUNT = 1000;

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

}  // namespace

#ifndef QV_GAME
const int WORLD_BACK_IMAGE = 19;

namespace {

void SetKeyColour()
{
    const unsigned char* rgb = g_System.m_byColorKey;
    const unsigned char bgr[4] = {rgb[2], rgb[1], rgb[0], 0};
    SetTransparentColor(bgr);
}

// Releases before 221 kept the game search in the editor settings.
void LoadTestPlay()
{
    if (g_TestPlay.Load(TESTPLAY_FILE_PATH)) return;
    if (g_nFileVersion >= 221) return;
    g_TestPlay.SetDefaults();
    g_TestPlay.m_bAutoFind = g_EditConfig.m_bOldAutoFind;
    g_TestPlay.m_GamePath = g_EditConfig.m_OldGamePath;
}

}  // namespace

int LoadDatabase()
{
    if (!LoadListFile(&g_GValInfoList, GVALINFO_FILE_PATH)) return 0;
    if (g_GValInfoList.Count() != GVALINFO_COUNT) g_GValInfoList.Resize(GVALINFO_COUNT);
    if (!g_Database.LoadFiles()) return 0;
    if (!LoadRecordFile(&g_System, SYSTEM_FILE_PATH)) return 0;
    LoadTestPlay();
    SetKeyColour();
    if (!LoadListFile(&g_LandList, LAND_FILE_PATH)) return 0;
    if (!LoadListFile(&g_SkillGroupList, SKILL_FILE_PATH)) return 0;
    NumberSkills();
    if (!LoadListFile(&g_ClassList, CLASS_FILE_PATH)) return 0;
    if (!LoadListFile(&g_FriendList, FRIEND_FILE_PATH)) return 0;
    if (!LoadListFile(&g_EnemyList, ENEMY_FILE_PATH)) return 0;
    if (!VECTOR_CLASS<cArena>::LoadFile(&g_ArenaList, ARENA_FILE_PATH)) {
        // Arenas came with 421; an older project starts with one.
        if (g_nFileVersion >= 421) {
            ReportLoadFailure(ARENA_FILE_PATH);
            return 0;
        }
        g_ArenaList.Resize(1);
    }
    g_Stage.Load(g_EditConfig.m_DefaultStage.c_str());
    if (!LoadListFile(&g_MoveAITemplateList, MOVEAI_TEMPLATE_FILE_PATH)) return 0;
    if (!VECTOR_CLASS<cEvent>::LoadFile(&g_EventPalette, EVENT_PLT_FILE_PATH)) {
        g_EventPalette.Resize(1);
        g_EventPalette[0].m_sName = "デフォルト";
        VECTOR_CLASS<cEvent>::LoadFile(&g_EventPalette, DEFAULT_EVENT_PLT_FILE_PATH);
    }
    if (!LoadListFile(&g_ActionPalette, EVENT_ACTION_PLT_FILE_PATH)) return 0;
    if (!LoadRecordFile(&g_WorldMap, WORLDMAP_FILE_PATH)) return 0;
    if (!LoadRecordFile(&g_StartEvent, START_EVENT_FILE_PATH)) return 0;
    if (!LoadEditorImages()) return 0;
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

int SetWorldBackPicture(const char* path)
{
    if (!path || !*path) return 0;
    PICTURE_INFO& entry = g_ImageTable[WORLD_BACK_IMAGE];
    if (std::strlen(path) >= sizeof(entry.szFileName)) return 0;
    std::memcpy(entry.szFileName, path, std::strlen(path) + 1);
    return 1;
}

#ifndef _WIN32
// The native build has no drawing surfaces; only the table's decisions run.
int LoadEditorImages()
{
    SetWorldBackPicture(g_WorldMap.m_BackImage.c_str());
    return 1;
}
#endif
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

namespace {

template <class T>
bool LoadGameList(VECTOR_CLASS<T>* list, const char* path)
{
    return LoadListFile(list, path, ReportGameLoadFailure);
}

}  // namespace

int LoadGameDatabaseFiles()
{
    VECTOR_CLASS<cGValInfo>::LoadFile(&g_GValInfoList, GVALINFO_FILE_PATH);
    if (!LoadGameList(&g_LandList, LAND_FILE_PATH)) return 0;
    if (!LoadGameList(&g_SkillGroupList, SKILL_FILE_PATH)) return 0;
    NumberSkills();
    if (!LoadGameList(&g_ClassList, CLASS_FILE_PATH)) return 0;
    if (!LoadGameList(&g_FriendList, FRIEND_FILE_PATH)) return 0;
    if (!LoadGameList(&g_EnemyList, ENEMY_FILE_PATH)) return 0;
    if (!LoadGameList(&g_ArenaList, ARENA_FILE_PATH)) return 0;
    if (!LoadGameRecord(&g_WorldMap, WORLDMAP_FILE_PATH)) return 0;
    if (!LoadGameRecord(&g_StartEvent, START_EVENT_FILE_PATH)) return 0;
    return 1;
}
#endif
