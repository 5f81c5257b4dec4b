// A retired background record. The system settings still carry a vector of
// them so that files that hold one keep reading; nothing uses the values.
#pragma once

#include "common/Serial.h"

class cEdBack_Unused : public cSerial {
public:
    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;

    int m_nKind = 1;          // always
    double m_dValue1 = -0.1;  // always
    double m_dValue2 = 0.1;   // always
};
