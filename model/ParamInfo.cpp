/*
 * Holds one character parameter's display settings, defaulting to shown, three digits and a
 * maximum of 999, and reads and writes them after the name.
 */
#include "model/ParamInfo.h"

cParamInfo::cParamInfo()
{
    cSerial::Init();
    m_bShow = 1;
    m_nDigits = 3;
    m_nMax = 999;
}

int cParamInfo::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cParamInfo> w(this, mode, other, file, version);
    w.String(&cParamInfo::m_Name);
    w.Value(&cParamInfo::m_bShow);
    w.Value(&cParamInfo::m_nDigits);
    w.Value(&cParamInfo::m_nMax, Since(9));
    return w.Result();
}
