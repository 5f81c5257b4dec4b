// A project in the globals whose every list holds more entries than the
// program starts with, and whose every index names the last entry of its
// list, or the last cell and position group of its stage: a tidy-up that
// counts a list other than the one the index belongs to cuts it.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "model/Arena.h"
#include "model/Class.h"
#include "model/Database.h"
#include "model/Enemy.h"
#include "model/Event.h"
#include "model/Friend.h"
#include "model/GValInfo.h"
#include "model/Globals.h"
#include "model/Land.h"
#include "model/ProjectPaths.h"
#include "model/SkillList.h"
#include "model/Stage.h"
#include "model/System.h"
#include "model/TestPlay.h"
#include "model/WorldMap.h"
#include "tests/TestFiles.h"
#ifndef QV_GAME
#include "model/EditConfig.h"
#include "model/EditState.h"
#include "model/MoveAI.h"
#endif

namespace full_project {

// The stage the project opens, larger than its default stage.
const char kOpenStagePath[] = "data\\stg\\Far.stg2";

template <class T>
int Last(const VECTOR_CLASS<T>& list)
{
    return list.Count() - 1;
}

// Entry i of every list is told apart by its name.
template <class T, class Named>
void Fill(VECTOR_CLASS<T>* list, int count, STRING_CLASS Named::*name, const char* what)
{
    list->Resize(count);
    for (int i = 0; i < count; ++i) (*list)[(size_t)i].*name = what + std::to_string(i);
}

// Every global as it is when a program starts.
inline void ReturnToStartUp()
{
    g_GValInfoList.clear();
    g_Database = cDatabase();
    g_System = cSystem();
    g_TestPlay = cTestPlay();
    g_LandList.clear();
    g_SkillGroupList.clear();
    g_ClassList.clear();
    g_FriendList.clear();
    g_EnemyList.clear();
    g_ArenaList.clear();
    g_Stage = cStage();
    g_WorldMap = cWorldMap();
    g_StartEvent = cEvent(cBeforeMain());
#ifdef QV_GAME
    g_bFriendsLoaded = 0;
#else
    g_MoveAITemplates.clear();
    g_EventPltList.clear();
    g_EventActPltList.clear();
    g_EditConfig = cEditConfig();
    g_StageEditState.m_bStageOpen = 0;
    g_StageEditState.m_StagePath = "";
    g_StageEditState.m_nPalette = 0;
#endif
}

inline int LastSkill(int group) { return Last(g_SkillGroupList.At(group).m_SkillList); }

// One action of every kind that names an entry of a list, a cell or a
// position group, each naming the last one (the cells and groups of a stage
// of width x height with the given groups).
inline VECTOR_CLASS<cEventAct> LastActs(int width, int height, int groups)
{
    const int group = Last(g_SkillGroupList);
    const int friends = Last(g_FriendList);
    const int lands = Last(g_LandList);
    const struct {
        EACT_KIND kind;
        std::vector<std::pair<int, int>> ints;  // parameter, value
    } acts[] = {
        {EACT_PICTURE, {{0, Last(g_Database.m_PictureList)}}},
        {EACT_SETMAPCURSOR, {{1, groups - 1}, {2, width - 1}, {3, height - 1}}},
        {EACT_WARP, {{1, width - 1}, {2, height - 1}}},
        {EACT_PUTFRIEND, {{0, friends}, {3, width - 1}, {4, height - 1}}},
        {EACT_CHANGESTARTPOS, {{0, groups - 1}}},
        {EACT_CHANGEMAPCHIP, {{2, lands}, {3, lands}, {4, groups - 1}}},
        {EACT_PLAYSOUND, {{0, Last(g_Database.m_SoundList)}}},
        {EACT_CHANGEBGM, {{1, Last(g_Database.m_BgmList)}}},
        {EACT_ACQUIRESKILL, {{0, group}, {1, LastSkill(group)}}},
        {EACT_CREASESTOCK, {{0, group}, {1, LastSkill(group)}}},
        {EACT_ADDSHOPSKILL, {{0, group}, {1, LastSkill(group)}}},
        {EACT_GETRANDOMSKILL, {{0, group}}},
        {EACT_CHANGEFRIENDSHOP, {{0, friends}}},
        {EACT_CHANGEPARTY, {{0, friends}}},
    };
    VECTOR_CLASS<cEventAct> list;
    for (const auto& a : acts) {
        cEventAct act;
        act.m_eKind = a.kind;
        act.Normalize();
        for (const auto& [index, value] : a.ints) act.m_Ints.At(index) = value;
        list.push_back(act);
    }
    return list;
}

// An event on the last cell whose page stands on the last position group,
// asks for the last friend and runs every action above.
inline cEvent LastEvent(int width, int height, int groups)
{
    cEvent event;
    event.m_sName = "最後";
    event.m_nX = width - 1;
    event.m_nY = height - 1;
    cEventPage& page = event.m_Pages.At(0);
    page.m_eArea = 3;
    page.m_nGroupPosNum = groups - 1;
    page.m_nFriend = Last(g_FriendList);
    page.m_nGVal = Last(g_GValInfoList);
    page.m_Acts = LastActs(width, height, groups);
    return event;
}

inline cMoveAI LastMoveAI(int groups)
{
    cMoveAI ai;
    ai.m_nTarget = 10;
    ai.m_nAction = 2;
    ai.m_nSkillGroup = Last(g_SkillGroupList);
    ai.m_nSkill = LastSkill(ai.m_nSkillGroup);
    ai.m_nDest = groups - 1;
    ai.m_nCondVar = Last(g_GValInfoList);
    return ai;
}

// A stage of width x height with the given position groups: every chip the
// last land, and an enemy, an event, the groups and the condition lines on
// its last cell.
inline void FillStage(cStage* stage, int width, int height, int groups)
{
    stage->Init();
    stage->Resize(width, height);
    for (int& chip : stage->m_MapChip) chip = Last(g_LandList);
    stage->m_GroupPos.Resize(groups);
    for (cGroupPos& group : stage->m_GroupPos) {
        group.m_nCenterX = width - 1;
        group.m_nCenterY = height - 1;
        group.m_Cells.push_back(cPoint{width - 1, height - 1});
    }
    stage->m_nStartGroup = groups - 1;
    stage->m_nRewardVal = Last(g_Database.m_PtValList);
    stage->m_nBack = Last(g_Database.m_BackList);
    stage->m_nBgm = Last(g_Database.m_BgmList);
    cPutEnemy enemy;
    enemy.m_nEnemy = Last(g_EnemyList);
    enemy.m_nX = width - 1;
    enemy.m_nY = height - 1;
    enemy.m_MoveAI.push_back(LastMoveAI(groups));
    stage->m_PutEnemy.push_back(enemy);
    stage->m_Event.push_back(LastEvent(width, height, groups));
    cEndCond line;
    line.m_eCursorTarget = 4;
    line.m_nGroupPosNum = groups - 1;
    line.m_nShowGroupPosNum = groups - 1;
    line.m_nX = width - 1;
    line.m_nY = height - 1;
    line.m_sText = "最後のマス";
    for (VECTOR_CLASS<cEndCond>* lines : {&stage->m_WinCond, &stage->m_LoseCond, &stage->m_OtherCond})
        lines->push_back(line);
}

// The project's default stage: the current stage when the editor reads the
// stage it opens, and smaller than that one.
inline cStage DefaultStage()
{
    cStage stage;
    const int count = g_LandList.Count();
    FillStage(&stage, count + 6, count + 4, 2);
    return stage;
}

// Friends and enemies: entry 0 is the empty record; the others have the last
// class at its last level and hold the last skill of every group in their
// last slot, learn it, and name the last party variable and type.
template <class C>
void FillCharacters(VECTOR_CLASS<C>* list, int count, const char* what)
{
    Fill(list, count, &C::m_strName, what);
    const int classNo = Last(g_ClassList);
    for (int i = 0; i < count; ++i) {
        C& chara = (*list)[(size_t)i];
        chara.m_nId = i;
        chara.m_nClass = i == 0 ? 0 : classNo;
        if (i == 0) continue;
        chara.m_nLevel = g_ClassList[(size_t)classNo].m_nMaxLevel;
        chara.m_nPartyVar = Last(g_Database.m_PtValList);
        chara.m_nCompatiType = Last(g_Database.m_CompatiTypeList);
        chara.Normalize();
        for (int g = 0; g < g_SkillGroupList.Count(); ++g) {
            chara.m_Slots[(size_t)g].At(Last(chara.m_Slots[(size_t)g])).m_nSkill = LastSkill(g);
            if (!chara.m_Reserve[(size_t)g].empty())
                chara.m_Reserve[(size_t)g].At(Last(chara.m_Reserve[(size_t)g])).m_nSkill = LastSkill(g);
        }
        cLearnSkill learn;
        learn.m_nGroup = Last(g_SkillGroupList);
        learn.m_nSkill = LastSkill(learn.m_nGroup);
        learn.m_nLevel = chara.m_nLevel;
        chara.m_LearnList.push_back(learn);
        for (int c = 0; c < CHARA_CURSOR_COUNT; c += 2) {
            chara.m_nCursor[c] = Last(chara.m_Slots);
            chara.m_nCursor[c + 1] = Last(chara.m_Slots.At(chara.m_nCursor[c]));
        }
    }
}

// The whole project, every list `count` entries long (the common variables
// always 1000, as the editor keeps them). In the order of the load, since a
// record is fitted to the lists before it as it is made.
inline void FillProject(int count)
{
    Fill(&g_GValInfoList, 1000, &cGValInfo::m_sName, "変数");

    Fill(&g_Database.m_CompatiTypeList, count, &cCompatiType::m_sName, "相性");
    for (cCompatiType& type : g_Database.m_CompatiTypeList) {
        cInfl infl;
        infl.m_nTarget = count - 1;
        infl.m_nOperand = 150;
        type.m_Infl.push_back(infl);
    }
    Fill(&g_Database.m_PtValList, count, &cPtVal::m_sName, "パーティー変数");
    for (cPtVal& var : g_Database.m_PtValList) var.m_nGVal = Last(g_GValInfoList);
    Fill(&g_Database.m_CharaAnimList, count, &cCharaAnimPat::m_sName, "キャラアニメ");
    Fill(&g_Database.m_EffectAnimList, count, &cEffectAnimPat::m_sName, "エフェクトアニメ");
    Fill(&g_Database.m_PictureList, count, &cEdPicture::m_sName, "ピクチャー");
    Fill(&g_Database.m_BackList, count, &cEdBack::m_sName, "背景");
    Fill(&g_Database.m_SoundList, count, &cEdSound::m_sName, "効果音");
    Fill(&g_Database.m_BgmList, count, &cEdBgm::m_sName, "BGM");
    Fill(&g_Database.m_HelpList, count, &cEdHelp::m_sTitle, "ヘルプ");

    g_System.SetDefaults();
    g_System.m_Elem.Resize(count);
    for (int* var : {&g_System.m_nScoutPowerVal, &g_System.m_nMoneyVal, &g_System.m_nHireVal,
                     &g_System.m_nReviveVal, &g_System.m_nReleaseVal, &g_System.m_nDifficultyVal})
        *var = Last(g_Database.m_PtValList);
    g_System.m_nFormBack = Last(g_Database.m_BackList);
    for (int& bgm : g_System.m_Bgm) bgm = Last(g_Database.m_BgmList);

    Fill(&g_LandList, count, &cLand::m_strName, "地形");
    for (int i = 0; i < count; ++i) {
        g_LandList[(size_t)i].m_nNo = i;
        g_LandList[(size_t)i].m_nBack = Last(g_Database.m_BackList);
    }

    Fill(&g_SkillGroupList, count, &cSkillList::m_strName, "スキルグループ");
    for (int g = 0; g < count; ++g) {
        cSkillList& group = g_SkillGroupList[(size_t)g];
        group.m_nNo = g;
        group.m_nSlotCount = count;
        group.m_nReserveCount = count;
        group.m_nMoneyVar = Last(g_Database.m_PtValList);
        Fill(&group.m_CategList, count, &cCateg::m_strName, "カテゴリー");
        cAcqCond cond;
        cond.m_nCateg = count - 1;
        group.m_SlotList.At(0).m_AcqCondList.push_back(cond);
        Fill(&group.m_SkillList, count, &cSkill::m_strName, "スキル");
        for (int j = 0; j < count; ++j) {
            cSkill& skill = group.m_SkillList[(size_t)j];
            skill.m_nNo = j;
            skill.m_nCateg = count - 1;
            skill.m_nNeedSense = 0;
            skill.m_nLearnClass = count - 1;
            skill.m_nCompatiType = Last(g_Database.m_CompatiTypeList);
            skill.m_nElem = Last(g_System.m_Elem);
            skill.m_nCharaAnim = Last(g_Database.m_CharaAnimList);
            skill.m_nEffectAnim = Last(g_Database.m_EffectAnimList);
            skill.m_nSound = Last(g_Database.m_SoundList);
        }
    }

    Fill(&g_ClassList, count, &cClass::m_strName, "クラス");
    for (int i = 0; i < count; ++i) {
        cClass& cls = g_ClassList[(size_t)i];
        cls.m_nId = i;
        cls.m_nMaxLevel = 10 + i;
        cls.m_nCompatiType = Last(g_Database.m_CompatiTypeList);
        cls.m_nAttackGroup = Last(g_SkillGroupList);
        cls.m_nAttackSkill = LastSkill(cls.m_nAttackGroup);
    }

    FillCharacters(&g_FriendList, count, "仲間");
    for (cFriend& chara : g_FriendList)
        if (chara.m_nClass != 0) chara.m_ArenaList.assign((size_t)count, 1);
    FillCharacters(&g_EnemyList, count, "敵");
    for (cEnemy& chara : g_EnemyList) {
        if (chara.m_nClass == 0) continue;
        cBattleAI ai;
        ai.m_nAction = 1;
        ai.m_nSkillGroup = Last(g_SkillGroupList);
        ai.m_nSkill = LastSkill(ai.m_nSkillGroup);
        chara.m_BattleAI.push_back(ai);
        chara.m_MoveAI.push_back(LastMoveAI(count));
    }

    Fill(&g_ArenaList, count, &cArena::m_strName, "アリーナ");
    for (int i = 0; i < count; ++i) {
        cArena& arena = g_ArenaList[(size_t)i];
        arena.m_nNo = i;
        arena.m_nEnemy = Last(g_EnemyList);
        arena.m_nLand = Last(g_LandList);
        arena.m_nRewardVar = Last(g_Database.m_PtValList);
    }

    // The stage the project opens (larger than its default stage).
    const int side = 10 * count, groups = count + 2;
    FillStage(&g_Stage, side, side - 1, groups);

    g_WorldMap.SetDefaults();
    g_WorldMap.Resize(side, side - 1);
    Fill(&g_WorldMap.m_WorldChip, count, &cWorldChip::m_strName, "チップ");
    for (int& chip : g_WorldMap.m_MapChip) chip = Last(g_WorldMap.m_WorldChip);
    g_WorldMap.m_StartPos = cPoint{side - 1, side - 2};
    g_WorldMap.m_nBack = Last(g_Database.m_BackList);
    Fill(&g_WorldMap.m_EventPlt, count, &cWorldEvent::m_sName, "ワールドイベント");
    cWorldEvent placed = g_WorldMap.m_EventPlt.At(Last(g_WorldMap.m_EventPlt));
    placed.m_Pages.At(0).m_nGVal = Last(g_GValInfoList);
    placed.m_Pages.At(0).m_nVariationGVal = Last(g_GValInfoList);
    g_WorldMap.PutEvent(&placed, side - 1, side - 2);

    g_StartEvent = LastEvent(side, side - 1, groups);

#ifndef QV_GAME
    Fill(&g_MoveAITemplates, count, &cMoveAITemplate::m_strName, "移動AI");
    for (cMoveAITemplate& entry : g_MoveAITemplates) entry.m_MoveAI.push_back(LastMoveAI(groups));
    g_EventPltList.assign((size_t)count, LastEvent(side, side - 1, groups));
    Fill(&g_EventPltList, count, &cEvent::m_sName, "パレット");
    Fill(&g_EventActPltList, count, &cEventActPlt::m_sName, "アクション");
    for (cEventActPlt& entry : g_EventActPltList) entry.m_Acts = LastActs(side, side - 1, groups);

    g_EditConfig.m_LastStage = kOpenStagePath;
    g_EditConfig.m_DefaultStage = DEFAULT_STAGE_PATH;
    g_EditConfig.m_nPalette = 2;
#endif
}

// A project's files by path, as they lie on the disk.
typedef std::map<std::string, std::vector<uint8_t>> PROJECT_FILES;

inline PROJECT_FILES ReadFiles(std::initializer_list<const char*> paths)
{
    PROJECT_FILES files;
    for (const char* path : paths) files[path] = ReadAllBytes(path);
    return files;
}

// The files into the current folder, with the folders they lie in.
inline void PutFiles(const PROJECT_FILES& files)
{
    for (const char* folder : {"data\\database", "data\\stg", "data\\plt", "e_data"})
        std::filesystem::create_directories(HostPath(folder));
    for (const auto& [path, bytes] : files) WriteAllBytes(path, bytes);
}

// Empty when the bytes are the same; else where they part.
inline std::string Difference(const std::vector<uint8_t>& expected, const std::vector<uint8_t>& actual)
{
    size_t at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
    if (at == expected.size() && at == actual.size()) return "";
    return std::to_string(actual.size()) + " bytes for " + std::to_string(expected.size()) +
           ", the first difference at byte " + std::to_string(at);
}

}  // namespace full_project
