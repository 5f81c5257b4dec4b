// A tile type of the world map.
#pragma once

#include "common/Serial.h"

class cWorldChip : public cSerial {
public:
    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;

    int m_nNo = 0;
    int m_bNoMove = 0;
    int m_nGraphic = 0;
    STRING_CLASS m_strName;
    STRING_CLASS m_strText;
};
