#include "model/WndPosInfo.h"

#ifndef QV_GAME
#include "model/Clamp.h"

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

int cWndPosInfo::Read(HANDLE file)
{
    int result = cSerial::Read(file);
    ClampToScreen();
    return result;
}

void cWndPosInfo::ClampToScreen()
{
    int cx = 0;
    int cy = 0;
    GetFullScreenClientSize(&cx, &cy);
    Clamp(&m_nLeft, 0, cx);
    Clamp(&m_nTop, 0, cy);
}
#endif
