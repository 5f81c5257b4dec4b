// One line of a stage's victory, defeat or special-rule explanation, with
// what the map cursor does when the line is selected.
#pragma once

#include "common/Serial.h"

class cEndCond : public cSerial {
public:
    cEndCond() {}
    cEndCond(const cEndCond& other) = default;
    cEndCond& operator=(const cEndCond& other)
    {
        Assign(other);
        return *this;
    }

    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;

    // Run by the stage's normalisation only, against that stage's size and
    // group count.
    void Normalize(int width, int height, unsigned groups);

    int m_eCursorTarget = 0;  // 0 none, 1 leader, 2 enemy by id, 3 position group, 4 cell
    int m_nCharaId = 0;
    int m_nGroupPosNum = 0;
    int m_nX = 0;
    int m_nY = 0;
    int m_nShowGroupPosNum = 0;  // 0: none
    STRING_CLASS m_sText;
};
