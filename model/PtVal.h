// One party variable: a named view on a common variable with a unit, bounds
// and two display options.
#pragma once

#include "common/Serial.h"

class cPtVal : public cSerial {
public:
    STRING_CLASS m_sName;
    STRING_CLASS m_sUnit;
    int m_nGVal = 0;  // index of the common variable holding the value
    int m_nMin = 0;
    int m_nMax = 0;
    int m_bShowStatus = 0;
    int m_bShowSave = 0;
    // The game links it to the common variable after loading. Files keep a
    // 32-bit slot for it that is written as 0 and ignored on reading, since
    // an address has no meaning in a file (nor fits 32 bits everywhere).
    int* m_pValue = nullptr;

    cPtVal() { Init(); }
    void Init();
    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;
};
