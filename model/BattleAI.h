// Battle AI of an enemy: which action it takes in battle and under which
// conditions.
#pragma once

#include "common/Serial.h"

class cBattleAICond : public cSerial {
public:
    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;

    int m_nSubject = 0;  // 0 self, 1 opponent
    int m_nParam = 0;    // 0-8 the nine parameters, 9 class, 10 level, 11 turn, 12 turns left, 13 time, 14 land
    int m_nValue = 0;
    int m_nCmp = 0;
    int m_bPercent = 0;
};

class cBattleAI : public cSerial {
public:
    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;

    int Init();
    void Normalize();

    int m_nAction = 0;         // 0 attack, 1 skill, 2 quick
    int m_nSkillGroup = 0;
    int m_nSlot = 0;           // filled by the game's enemy set-up
    int m_nSkill = 1;
    int m_nPriorityLevel = 1;
    int m_nPriorityValue = 10;
    int m_bIgnoreForMoveAI = 0;
    VECTOR_CLASS<cBattleAICond> m_Cond;
};

// In manual battle mode appends one default entry (a normal attack); in
// automatic mode leaves the list alone. The list is not inspected first.
void AddDefaultBattleAI(VECTOR_CLASS<cBattleAI>* list);
