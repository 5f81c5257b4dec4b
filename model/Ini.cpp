/*
 * Reads and writes one System.ini key record: its kind, key name, integer value and text value, in
 * that order.
 */
#include "model/Ini.h"

int cIni::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cIni> w(this, mode, other, file, version);
    w.Value(&cIni::m_nKind);
    w.String(&cIni::m_Key);
    w.Value(&cIni::m_nValue);
    w.String(&cIni::m_Value);
    return w.Result();
}

void cIni::SetInt(const char* key, int value)
{
    m_Key = key;
    m_nKind = INI_KIND_INT;
    m_nValue = value;
}
