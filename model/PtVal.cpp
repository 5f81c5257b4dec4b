#include "model/PtVal.h"

namespace {

// The 32-bit slot that files keep for the value link: copied and compared
// with the record, written as 0, and its stored bytes skipped on reading.
int SerialValueLink(SERIALMODE mode, int** member, int* const* other, HANDLE file)
{
    switch (mode) {
    case SERIALMODE_RESET: *member = nullptr; return 1;
    case SERIALMODE_COPY: if (other) *member = *other; return 1;
    case SERIALMODE_COMPARE: return other && *member == *other;
    case SERIALMODE_READ: {
        int32_t stored = 0;
        ReadMember(file, &stored, 4);
        return 1;
    }
    case SERIALMODE_WRITE: {
        const int32_t none = 0;
        WriteMember(file, &none, 4);
        return 1;
    }
    default: return 1;
    }
}

}  // namespace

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
    w.Value(&cPtVal::m_bShowSave, Since(31));
    if (!w.Result()) return 0;
    return SerialValueLink(mode, &m_pValue, w.Other() ? &w.Other()->m_pValue : nullptr, file);
}
