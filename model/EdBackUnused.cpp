/*
 * Serializes cEdBack_Unused as a kind followed by two values, in that order, through the member
 * walk.
 */
#include "model/EdBackUnused.h"

int cEdBack_Unused::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cEdBack_Unused> w(this, mode, other, file, version);
    w.Value(&cEdBack_Unused::m_nKind);
    w.Value(&cEdBack_Unused::m_dValue1);
    w.Value(&cEdBack_Unused::m_dValue2);
    return w.Result();
}
