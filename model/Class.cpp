/*
 * Sets up, fits and serializes unit classes and their per-skill-group slot lists. Normalize sizes
 * the sense table, element rates and slot lists to the global skill groups and the system's
 * elements, and pulls the normal attack back into range. Read runs it after loading and Write
 * before saving, so stored sizes match the current lists.
 */
#include "model/Class.h"

#include "model/Globals.h"
#include "model/System.h"

void cOrgSlotList::Init()
{
    cSerial::Init();
    m_SlotList.clear();
    m_SlotList.Resize(1);
}

int cOrgSlotList::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cOrgSlotList> w(this, mode, other, file, version);
    w.Value(&cOrgSlotList::m_bUseOwn);
    w.Vector(&cOrgSlotList::m_SlotList);
    return w.Result();
}

void cClass::Init()
{
    cSerial::Init();
    // Runs before the fields so that the sense table and element rates already have their sizes
    // when Fill below sets every rate to 100.
    Normalize();
    m_nGraphic = 1;
    m_nScale = 200;
    m_nMove = 4;
    m_bFly = 0;
    m_nExpRate = 100;
    m_nMaxLevel = 30;
    for (int i = 0; i < CLASS_PARAM_COUNT; ++i) {
        m_nInitParam[i] = 1;
        m_nFinalParam[i] = 1;
    }
    m_ElemRate.Fill(100);
    m_nCompatiType = 0;
    m_nAttackGroup = 0;
    m_nAttackSkill = 1;
    // One slot list only; the next Normalize gives one per skill group.
    m_OrgSlotList.clear();
    m_OrgSlotList.Resize(1);
}

void cClass::Normalize()
{
    const size_t groups = g_SkillGroupList.size();
    m_Sense.Resize((int)groups);
    for (size_t i = 0; i < groups; ++i) m_Sense[i].Resize(g_SkillGroupList[i].m_CategList.Count());

    const int elems = g_System.m_Elem.Count();
    const int had = m_ElemRate.Count();
    m_ElemRate.Resize(elems);
    // Only the entries added by this resize get 100; existing rates are kept. For example, with 3
    // rates and 5 elements, indexes 3 and 4 become 100.
    for (int i = had; i < elems; ++i) m_ElemRate[(size_t)i] = 100;

    m_OrgSlotList.Resize((int)groups);

    // The unsigned cast turns a negative group into a huge value, so it is reset to 0 as well.
    if ((unsigned)m_nAttackGroup >= groups) m_nAttackGroup = 0;
    // With no skill group at all there is no skill count to check against.
    if (groups != 0 && (unsigned)m_nAttackSkill >= g_SkillGroupList[(size_t)m_nAttackGroup].m_SkillList.size())
        m_nAttackSkill = 1;
}

int cClass::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cClass> w(this, mode, other, file, version);
    w.Value(&cClass::m_nId);
    w.Value(&cClass::m_nGraphic);
    w.Value(&cClass::m_nHue, Since(40));
    w.Value(&cClass::m_nSaturation, Since(40));
    w.Value(&cClass::m_nBrightness, Since(40));
    w.Value(&cClass::m_nScale, Since(36));
    w.Value(&cClass::m_nMove);
    w.Value(&cClass::m_bFly);
    w.Value(&cClass::m_nExpRate);
    w.Value(&cClass::m_nMaxLevel);
    w.Array(&cClass::m_nInitParam);
    w.Array(&cClass::m_nFinalParam);
    // Three 4-byte values that only files gated by Until(35) hold; no member receives them.
    w.Dropped(4, Until(35));
    w.Dropped(4, Until(35));
    w.Dropped(4, Until(35));
    w.Value(&cClass::m_nCompatiType, Since(341));
    w.Value(&cClass::m_nCompatSymbol, Since(341));
    w.Value(&cClass::m_nAttackGroup, Since(16));
    w.Value(&cClass::m_nAttackSkill, Since(16));
    w.Value(&cClass::m_bNoAttack, Since(116));
    w.Vector(&cClass::m_OrgSlotList, Since(83));
    w.String(&cClass::m_strName);
    w.IntVectors(&cClass::m_Sense);
    w.RawVector(&cClass::m_ElemRate);
    return w.Result();
}

int cClass::Read(HANDLE file)
{
    int result = cSerial::Read(file);
    // Scale is gated Since(36), so an older file leaves it unread; it then takes the default 200
    // rather than the value already held.
    if (g_nFileVersion < 36) m_nScale = 200;
    Normalize();
    return result;
}

int cClass::Write(HANDLE file)
{
    // Fitting first means the written sense table, element rates and slot lists have the sizes the
    // current lists give.
    Normalize();
    return cSerial::Write(file);
}
