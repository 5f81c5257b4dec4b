/*
 * Stores a window placement, in the editor build only: the flag, left, top, the two sizes and the
 * extra value, always in that order.
 */
#include "model/WndPosInfo.h"

#ifndef QV_GAME

int cWndPosInfo::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cWndPosInfo> w(this, mode, other, file, version);
    w.Value(&cWndPosInfo::m_bValid);
    w.Value(&cWndPosInfo::m_nLeft);
    w.Value(&cWndPosInfo::m_nTop);
    w.Value(&cWndPosInfo::m_nCx);
    w.Value(&cWndPosInfo::m_nCy);
    w.Value(&cWndPosInfo::m_nExtra);
    return w.Result();
}
#endif
