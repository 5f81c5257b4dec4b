/*
 * Walks an element's value before its name, the reverse of the declaration order.
 */
#include "model/Elem.h"

int cElem::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cElem> w(this, mode, other, file, version);
    w.Value(&cElem::m_nValue);
    w.String(&cElem::m_strName);
    return w.Result();
}
