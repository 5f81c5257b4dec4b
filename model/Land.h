// A terrain type of the stage map.
#pragma once

#include "common/Serial.h"

class cLand : public cSerial {
public:
    cLand() { Init(); }
    cLand(const cLand& other) = default;
    cLand& operator=(const cLand& other) = default;

    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;
    int Read(HANDLE file) override;
    int Write(HANDLE file) override;

    int Init();
    void Normalize();

    int m_nNo = 0;             // index in the land list; the game renumbers on load
    int m_nMoveCost = 1;
    int m_bNoMove = 0;
    int m_nGraphic = 0;
    int m_bParamPercent = 0;
    int m_nParamMod[9] = {};
    VECTOR_CLASS<int> m_ElemMod;  // percent per element of the system
    int m_nSpecial = 0;        // 0 none, 1 battle-time correction (%)
    int m_nSpecialValue = 0;
    int m_bTraining = 1;
    STRING_CLASS m_strName;
    STRING_CLASS m_strText;
    int m_nBack = 1;           // battle background
};
