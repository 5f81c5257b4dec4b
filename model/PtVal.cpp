/*
 * Gives a party variable its defaults (common variable 1, bounds 0 to 999999, both display options
 * off) and walks its fields for reading, writing and comparing.
 */
#include "model/PtVal.h"

void cPtVal::Init()
{
    cSerial::Init();
    m_nGVal = 1;
    m_nMin = 0;
    m_nMax = 999999;
    m_bShowStatus = 0;
    m_bShowSave = 0;
}

int cPtVal::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cPtVal> w(this, mode, other, file, version);
    w.String(&cPtVal::m_sName);
    w.String(&cPtVal::m_sUnit);
    w.Value(&cPtVal::m_nGVal);
    w.Value(&cPtVal::m_nMin);
    w.Value(&cPtVal::m_nMax);
    w.Value(&cPtVal::m_bShowStatus);
    // Read only from files of version 31 on.
    w.Value(&cPtVal::m_bShowSave, Since(31));
    w.Link(&cPtVal::m_pValue);
    return w.Result();
}
