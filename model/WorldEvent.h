// Events of the world map: a stage to enter, a road or a wall.
#pragma once

#include "common/Serial.h"

class cWorldEventPage : public cSerial {
public:
    cWorldEventPage() { Init(); }
    cWorldEventPage(const cWorldEventPage& other) = default;
    cWorldEventPage& operator=(const cWorldEventPage& other) = default;

    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;
    int Read(HANDLE file) override;
    int Write(HANDLE file) override;

    int Init();
    void Normalize() {}

    int m_eType = 0;          // 0 stage, 1 road, 2 wall
    int m_nGraphic = 0;
    int m_nStageNo = 0;       // 0: no number, always counted as cleared
    int m_bPassable = 0;
    int m_bReplayable = 0;
    int m_eGameClear = 0;     // 0 no, 1 second playthrough, 2 end of the game
    int m_nCondStage = 0;     // 0: always shown
    int m_nGVal = 0;          // 0: no common-variable condition
    int m_nGValValue = 0;
    int m_eGValCmp = 0;
    int m_bVariation = 0;
    int m_nVariationGVal = 1;
    int m_nVariationValue = 0;
    STRING_CLASS m_sStageName;
    STRING_CLASS m_sStageFile;
};

class cWorldEvent : public cSerial {
public:
    cWorldEvent() { Init(); }
    cWorldEvent(const cWorldEvent& other) = default;
    cWorldEvent& operator=(const cWorldEvent& other) = default;

    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;
    int Read(HANDLE file) override;
    int Write(HANDLE file) override;

    int Init();
    void Normalize();

    int m_nX = 0;
    int m_nY = 0;
    STRING_CLASS m_sName;
    VECTOR_CLASS<cWorldEventPage> m_Pages;
};
