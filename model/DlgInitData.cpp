/*
 * Serializes the record's single field, the program value.
 */
#include "model/DlgInitData.h"

int cDlgInitData::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cDlgInitData> w(this, mode, other, file, version);
    w.Value(&cDlgInitData::m_eProgram);
    return w.Result();
}
