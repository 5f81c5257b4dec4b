// A class of units: graphic, movement, growth of the nine parameters, the
// sense table, element resistances, normal attack and per-group slot lists.
#pragma once

#include "model/Globals.h"
#include "common/Serial.h"
#include "model/SkillList.h"

const int CLASS_PARAM_COUNT = 9;

// The slot layout of one class for one skill group.
class cOrgSlotList : public cSerial {
public:
    int m_bUseOwn = 0;
    VECTOR_CLASS<cSlot> m_SlotList;

    cOrgSlotList() { Init(); }
    void Init();
    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;
};

class cClass : public cSerial {
public:
    int m_nId = 0;
    int m_nGraphic = 0;
    short m_nHue = 0;
    short m_nSaturation = 0;
    short m_nBrightness = 0;
    int m_nScale = 0;
    int m_nMove = 0;
    int m_bFly = 0;
    int m_nExpRate = 0;
    int m_nMaxLevel = 0;
    int m_nInitParam[CLASS_PARAM_COUNT] = {};
    int m_nFinalParam[CLASS_PARAM_COUNT] = {};
    VECTOR_CLASS<VECTOR_CLASS<int>> m_Sense;  // [skill group][category]
    VECTOR_CLASS<int> m_ElemRate;             // one percentage per element
    int m_nCompatiType = 0;
    int m_nCompatSymbol = 0;
    int m_nAttackGroup = 0;
    int m_nAttackSkill = 0;
    int m_bNoAttack = 0;
    VECTOR_CLASS<cOrgSlotList> m_OrgSlotList;  // one per skill group
    STRING_CLASS m_strName;

    cClass() { Init(); }

    void Init();
    void Normalize();
    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;
    int Read(HANDLE file) override;
    int Write(HANDLE file) override;
};
