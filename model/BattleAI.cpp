/*
 * Writes and reads battle AI entries together with their conditions, keeps an entry's skill group
 * and skill index inside the loaded skill lists, and gives an enemy's AI list its default attack
 * entry. Each entry's conditions are written after its own fields.
 */
#include "model/BattleAI.h"

#include "model/Globals.h"
#include "model/SkillList.h"
#include "model/System.h"

int cBattleAICond::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cBattleAICond> w(this, mode, other, file, version);
    w.Value(&cBattleAICond::m_nSubject);
    w.Value(&cBattleAICond::m_nParam);
    w.Value(&cBattleAICond::m_nValue);
    w.Value(&cBattleAICond::m_nCmp);
    w.Value(&cBattleAICond::m_bPercent);
    return w.Result();
}

int cBattleAI::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cBattleAI> w(this, mode, other, file, version);
    w.Value(&cBattleAI::m_nAction);
    w.Value(&cBattleAI::m_nSkillGroup);
    w.Value(&cBattleAI::m_nSlot);
    w.Value(&cBattleAI::m_nSkill);
    w.Value(&cBattleAI::m_nPriorityLevel);
    w.Value(&cBattleAI::m_nPriorityValue);
    w.Value(&cBattleAI::m_bIgnoreForMoveAI, Since(250));
    // The condition list comes after every scalar field of the entry, so the per-entry values are
    // all in place before any conditions are read.
    w.Vector(&cBattleAI::m_Cond);
    return w.Result();
}

int cBattleAI::Init()
{
    int result = cSerial::Init();
    m_nSkill = 1;
    m_nPriorityLevel = 1;
    m_nPriorityValue = 10;
    return result;
}

void cBattleAI::Normalize()
{
    // A normal attack names no skill, so whatever it holds is left alone.
    if (m_nAction != 1 && m_nAction != 2) return;
    // The unsigned cast makes a negative group huge, so it is reset too; for example, -1 becomes
    // 0xFFFFFFFF, which is never below the list size.
    if ((unsigned)m_nSkillGroup >= g_SkillGroupList.size()) m_nSkillGroup = 0;
    // If the skill group list is empty, group 0 is still out of range, so skills becomes 0 and the
    // check below resets any skill to 0.
    unsigned skills = (unsigned)m_nSkillGroup < g_SkillGroupList.size()
                          ? (unsigned)g_SkillGroupList[(size_t)m_nSkillGroup].m_SkillList.size()
                          : 0u;
    // The same unsigned test applies to the skill: in a group of 5 skills, index 7 or -3 becomes
    // 0, and index 4 stays.
    if ((unsigned)m_nSkill >= skills) m_nSkill = 0;
}

void AddDefaultBattleAI(VECTOR_CLASS<cBattleAI>* list)
{
    if (g_System.m_nBattleMode != 0) return;
    // The entry keeps its member defaults (skill 1, priority level 1, priority value 10), and only
    // the action is set.
    cBattleAI attack;
    attack.m_nAction = 0;
    list->push_back(attack);
}
