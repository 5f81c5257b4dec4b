#include "model/Database.h"

#include "model/Globals.h"
#include "model/SkillList.h"

cDatabase g_Database;

void cDatabase::Clear()
{
    cSerial::Init();
    m_CompatiTypeList.clear();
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
    for (cSkillList& group : g_SkillGroupList)
        for (cSkill& skill : group.m_SkillList) skill.NormalizeClass();
}
