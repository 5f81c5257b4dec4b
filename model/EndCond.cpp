#include "model/EndCond.h"

#include "model/Globals.h"
#include "model/Stage.h"

int cEndCond::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cEndCond> w(this, mode, other, file, version);
    w.Value(&cEndCond::m_eCursorTarget);
    w.Value(&cEndCond::m_nCharaId);
    w.Value(&cEndCond::m_nGroupPosNum);
    w.Value(&cEndCond::m_nX);
    w.Value(&cEndCond::m_nY);
    w.Value(&cEndCond::m_nShowGroupPosNum);
    w.String(&cEndCond::m_sText);
    return w.Result();
}

void cEndCond::Normalize()
{
    const unsigned groups = (unsigned)g_Stage.m_GroupPos.size();
    if ((unsigned)m_nGroupPosNum >= groups) m_nGroupPosNum = 1;
    if (m_nX >= g_Stage.m_nWidth) m_nX = g_Stage.m_nWidth - 1;
    if (m_nY >= g_Stage.m_nHeight) m_nY = g_Stage.m_nHeight - 1;
    if ((unsigned)m_nShowGroupPosNum >= groups) m_nShowGroupPosNum = 0;
}
