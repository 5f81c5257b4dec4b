/*
 * Reads, writes and repairs movement AI entries and their templates. Read brings files older than
 * DATA_VERSION up to the current target numbering and condition switch, then Normalize fits the
 * recovery skill and the destination to the loaded skill groups and, when given, to the stage's
 * group count. Write normalizes before saving. A template stores a name, a text and a vector of
 * entries.
 */
#include "model/MoveAI.h"

#include "model/Globals.h"
#include "model/SkillList.h"

namespace {

const int kMoveAITargets = 11;  // the targets of the current files, 0-10

}  // namespace

int cMoveAI::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cMoveAI> w(this, mode, other, file, version);
    w.Value(&cMoveAI::m_nRange);
    w.Value(&cMoveAI::m_nTarget);
    w.Value(&cMoveAI::m_nAction);
    w.Value(&cMoveAI::m_nSkillGroup);
    w.Value(&cMoveAI::m_nSkill);
    w.Value(&cMoveAI::m_nDest);
    w.Value(&cMoveAI::m_bCond, Since(113));
    w.Value(&cMoveAI::m_bCondGroupRange, Since(44));
    w.Value(&cMoveAI::m_bCondLatch, Since(44));
    w.Value(&cMoveAI::m_bCondStatus, Since(44));
    w.Value(&cMoveAI::m_nCondStatusParam, Since(44));
    w.Value(&cMoveAI::m_nCondStatusValue, Since(44));
    w.Value(&cMoveAI::m_bCondStatusPercent, Since(44));
    w.Value(&cMoveAI::m_nCondStatusCmp, Since(44));
    w.Value(&cMoveAI::m_bCondVar, Since(44));
    w.Value(&cMoveAI::m_nCondVar, Since(44));
    w.Value(&cMoveAI::m_nCondVarValue, Since(44));
    w.Value(&cMoveAI::m_nCondVarCmp, Since(44));
    w.Value(&cMoveAI::m_bCondMoved, Since(51));
    w.Value(&cMoveAI::m_nCondType, Since(112));
    w.Value(&cMoveAI::m_bCondHeld, Since(45));
    return w.Result();
}

int cMoveAI::Init()
{
    int result = cSerial::Init();
    m_nCondVar = 1;
    return result;
}

int cMoveAI::Read(HANDLE file)
{
    int result = cSerial::Read(file);
    if (g_nFileVersion < DATA_VERSION) {
        // Two targets were added in between; older numbers move up. A number
        // the old file could not have held would be stepped past the list
        // (or overflow), so it becomes the default first.
        const int oldTargets = kMoveAITargets - (g_nFileVersion < 48) - (g_nFileVersion < 50);
        if (g_nFileVersion < 50 && (m_nTarget < 0 || m_nTarget >= oldTargets)) m_nTarget = 0;
        // The order of these steps matters: under version 47, old target 5 becomes 6 and then 7,
        // old 3 becomes 4, and old 2 stays 2.
        if (g_nFileVersion < 48 && m_nTarget >= 5) ++m_nTarget;
        if (g_nFileVersion < 50 && m_nTarget >= 3) ++m_nTarget;
        // Before the switch existed, any set condition meant "has a condition".
        if (g_nFileVersion < 113 && HasCondition()) m_bCond = 1;
    }
    Normalize();
    return result;
}

int cMoveAI::Write(HANDLE file)
{
    Normalize();
    return cSerial::Write(file);
}

void cMoveAI::Normalize(const STAGE_BOUNDS* stage)
{
    // An out-of-range group resets to 0 and its skill count then bounds the skill; with no groups
    // at all both become 0, and negative indexes fail the unsigned comparison too.
    if ((unsigned)m_nSkillGroup >= g_SkillGroupList.size()) m_nSkillGroup = 0;
    unsigned skills = (unsigned)m_nSkillGroup < g_SkillGroupList.size()
                          ? (unsigned)g_SkillGroupList[(size_t)m_nSkillGroup].m_SkillList.size()
                          : 0u;
    if ((unsigned)m_nSkill >= skills) m_nSkill = 0;
    // A destination of -1 becomes 0 even without a stage; with a stage of 3 groups, a destination
    // of 3 or more becomes 0.
    if (m_nDest == -1)
        m_nDest = 0;
    else if (stage && (unsigned)m_nDest >= (unsigned)stage->nGroups)
        m_nDest = 0;
}

int cMoveAI::HasCondition() const { return m_bCondGroupRange || m_bCondStatus || m_bCondVar || m_bCondMoved; }

int cMoveAITemplate::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cMoveAITemplate> w(this, mode, other, file, version);
    w.String(&cMoveAITemplate::m_strName, Since(49));
    w.String(&cMoveAITemplate::m_strText, Since(58));
    w.Vector(&cMoveAITemplate::m_MoveAI);
    return w.Result();
}

