// An enemy placed on a stage, with its movement AI.
#pragma once

#include "model/MoveAI.h"
#include "common/Serial.h"

class cPutEnemy : public cSerial {
public:
    cPutEnemy() {}
    cPutEnemy(const cPutEnemy& other) = default;
    cPutEnemy& operator=(const cPutEnemy& other) = default;

    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;
    int Read(HANDLE file) override;
    int Write(HANDLE file) override;

    // The movement AI against the stage that holds the enemy, when given.
    void Normalize(const STAGE_BOUNDS* stage = nullptr);
    // Whether the enemy's cell lies off a map of that size; a negative cell
    // (the "not placed" cell included) is as far off as one past the edge.
    int IsOffMap(int width, int height) const;

    int m_nEnemy = 0;
    int m_nX = -1;            // -1: not placed
    int m_nY = -1;
    int m_bHasGroup = 0;
    int m_nGroupNo = 0;
    int m_bHasCharaId = 0;
    int m_nCharaId = 0;
    VECTOR_CLASS<cMoveAI> m_MoveAI;
};
