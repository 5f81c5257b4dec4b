/*
 * Reads and writes a common variable's name, its only stored field.
 */
#include "model/GValInfo.h"

int cGValInfo::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cGValInfo> w(this, mode, other, file, version);
    w.String(&cGValInfo::m_sName);
    return w.Result();
}
