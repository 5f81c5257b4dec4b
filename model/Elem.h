// An element of the system data (the attack and defence attributes).
#pragma once

#include "common/Serial.h"

class cElem : public cSerial {
public:
    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;

    STRING_CLASS m_strName;
    int m_nValue = 0;
};
