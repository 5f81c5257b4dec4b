// An arena opponent: which enemy, under which conditions, for which reward.
#pragma once

#include "common/Serial.h"

class cArena : public cSerial {
public:
    cArena() { Init(); }
    cArena(const cArena& other) = default;
    cArena& operator=(const cArena& other) = default;

    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;

    int Init();

    int m_nNo = 0;
    STRING_CLASS m_strName;
    int m_bEnemyName = 0;
    int m_nEntryType = 0;   // 0 after defeating it on a stage, 1 from the start
    int m_nNeedLevel = 0;
    int m_nEnemy = 1;
    int m_nRevive = 0;
    int m_nLand = 0;
    int m_nNeedWins = 1;
    int m_nRewardVar = 1;   // party variable
    int m_nRewardValue = 0;
    int m_nGainLevel = 0;
};
