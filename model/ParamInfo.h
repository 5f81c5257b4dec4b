// One character parameter of the system settings: its display name, whether
// it is shown, its column width in digits and its upper limit.
#pragma once

#include "common/Serial.h"

class cParamInfo : public cSerial {
public:
    cParamInfo();
    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;

    STRING_CLASS m_Name;  // always
    int m_bShow = 1;      // always
    int m_nDigits = 3;    // always; derived from m_nMax by the system record
    int m_nMax = 999;     // from 9
};
