/*
 * Holds a project's nine lists in one object. Clear gives each list its default entries. LoadFiles
 * reads the list files in a fixed order and stops at the first failure. SaveFiles first fits skill
 * classes and compatibility influences, then writes every file, or with bUpgrade only the old
 * ones. The member walk fixes the order of the lists and their version gates.
 */
#include "model/Database.h"

#include "model/DatabaseFiles.h"
#include "model/Globals.h"
#include "model/ProjectPaths.h"
#include "model/SkillList.h"

void cDatabase::Clear()
{
    cSerial::Init();
    m_CompatiTypeList.clear();
    // Resize after clear gives freshly constructed default entries: two per list, one for help.
    m_CompatiTypeList.Resize(2);
    m_PtValList.clear();
    m_PtValList.Resize(2);
    m_CharaAnimList.clear();
    m_CharaAnimList.Resize(2);
    m_EffectAnimList.clear();
    m_EffectAnimList.Resize(2);
    m_PictureList.clear();
    m_PictureList.Resize(2);
    m_BackList.clear();
    m_BackList.Resize(2);
    m_SoundList.clear();
    m_SoundList.Resize(2);
    m_BgmList.clear();
    m_BgmList.Resize(2);
    m_HelpList.clear();
    m_HelpList.Resize(1);
}

int cDatabase::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cDatabase> w(this, mode, other, file, version);
    w.Vector(&cDatabase::m_CompatiTypeList, Since(99));
    w.Vector(&cDatabase::m_PtValList);
    w.Vector(&cDatabase::m_CharaAnimList);
    w.Vector(&cDatabase::m_EffectAnimList);
    w.Vector(&cDatabase::m_PictureList);
    w.Vector(&cDatabase::m_BackList, Since(66));
    w.Vector(&cDatabase::m_SoundList);
    w.Vector(&cDatabase::m_BgmList);
    w.Vector(&cDatabase::m_HelpList, Since(211));
    return w.Result();
}

void cDatabase::ClampSkillClasses()
{
    // Each skill of each global skill group fits its own class through NormalizeClass.
    for (cSkillList& group : g_SkillGroupList)
        for (cSkill& skill : group.m_SkillList) skill.NormalizeClass();
}

#ifndef QV_GAME
namespace {

template <class T>
int SaveList(VECTOR_CLASS<T>* list, const char* path, int bUpgrade)
{
    // The upgrade rewrites only files an older release wrote; otherwise the list is always saved.
    return bUpgrade ? UpgradeListFile(list, path) : SaveListFile(list, path);
}

}  // namespace
#endif

int cDatabase::LoadFiles()
{
    if (!LoadListFile(&m_CompatiTypeList, COMPATITYPE_FILE_PATH)) return 0;
    // Influences are fitted right after their list is read, because only the whole list knows how
    // many types it holds.
    NormalizeCompatiTypes(&m_CompatiTypeList);
    if (!LoadListFile(&m_PtValList, PARTYVAL_FILE_PATH)) return 0;
    if (!LoadListFile(&m_CharaAnimList, CHARAANIM_FILE_PATH)) return 0;
    if (!LoadListFile(&m_EffectAnimList, EFFECTANIM_FILE_PATH)) return 0;
    if (!LoadListFile(&m_PictureList, PICTURE_FILE_PATH)) return 0;
    if (!LoadListFile(&m_BackList, BACK_FILE_PATH)) return 0;
    if (!LoadListFile(&m_SoundList, SOUND_FILE_PATH)) return 0;
    if (!LoadListFile(&m_BgmList, BGM_FILE_PATH)) return 0;
    // Help entries came with 212; an older project keeps what the list holds.
    if (g_nFileVersion >= 212 && !LoadListFile(&m_HelpList, HELP_FILE_PATH)) return 0;
    return 1;
}

#ifndef QV_GAME
int cDatabase::SaveFiles(int bUpgrade)
{
    // Fitting before the writes keeps every stored skill class and influence target inside its
    // list.
    ClampSkillClasses();
    NormalizeCompatiTypes(&m_CompatiTypeList);
    // The results are combined with AND rather than returned early, so one failed file does not
    // stop the later ones. The result is 0 if any file failed.
    int ok = 1;
    ok &= SaveList(&m_CompatiTypeList, COMPATITYPE_FILE_PATH, bUpgrade);
    ok &= SaveList(&m_PtValList, PARTYVAL_FILE_PATH, bUpgrade);
    ok &= SaveList(&m_PictureList, PICTURE_FILE_PATH, bUpgrade);
    ok &= SaveList(&m_BackList, BACK_FILE_PATH, bUpgrade);
    ok &= SaveList(&m_CharaAnimList, CHARAANIM_FILE_PATH, bUpgrade);
    ok &= SaveList(&m_EffectAnimList, EFFECTANIM_FILE_PATH, bUpgrade);
    ok &= SaveList(&m_SoundList, SOUND_FILE_PATH, bUpgrade);
    ok &= SaveList(&m_BgmList, BGM_FILE_PATH, bUpgrade);
    ok &= SaveList(&m_HelpList, HELP_FILE_PATH, bUpgrade);
    return ok;
}
#endif
