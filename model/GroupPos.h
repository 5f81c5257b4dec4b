// A position group of a stage: a name, a centre cell and the group's cells.
#pragma once

#include "model/Point.h"
#include "common/Serial.h"

class cGroupPos : public cSerial {
public:
    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;

    int Init();
    // Against the size of the stage that holds the group: a stage being read
    // is not yet the current one.
    void Normalize(int width, int height);

    VECTOR_CLASS<cPoint> m_Cells;
    int m_nCenterX = 0;
    int m_nCenterY = 0;
    STRING_CLASS m_sName;
};
