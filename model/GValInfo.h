// One common variable: only its name is stored; the values belong to the
// game's run-time state.
#pragma once

#include "model/Globals.h"
#include "common/Serial.h"

class cGValInfo : public cSerial {
public:
    STRING_CLASS m_sName;

    cGValInfo() { Init(); }
    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;
};
