/*
 * Reads and writes one explanation line with its cursor target, and clamps its group numbers and
 * cell to a stage.
 */
#include "model/EndCond.h"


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

void cEndCond::Normalize(int width, int height, unsigned groups)
{
    // The unsigned cast makes negatives fail too: a group of -1 with 5 groups becomes 1, and an X
    // of 40 on a 30-wide map becomes 29; an out-of-range shown group becomes 0, none.
    if ((unsigned)m_nGroupPosNum >= groups) m_nGroupPosNum = 1;
    if (m_nX >= width) m_nX = width - 1;
    if (m_nY >= height) m_nY = height - 1;
    if ((unsigned)m_nShowGroupPosNum >= groups) m_nShowGroupPosNum = 0;
}
