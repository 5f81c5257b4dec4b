// An enemy character: the character base plus its move-AI and battle-AI
// lists and when it can be fought in training. The table is
// data\database\Enemy.dat.
#pragma once

#include "model/BattleAI.h"
#include "model/Chara.h"
#include "model/MoveAI.h"

class cEnemy : public cChara {
public:
    VECTOR_CLASS<cMoveAI> m_MoveAI;
    VECTOR_CLASS<cBattleAI> m_BattleAI;  // "戦闘AI"
    int m_nEnemyValue = 0;
    int m_nTraining = 0;  // "トレーニング": 0 after it was defeated, 1 from the start, 2 never

    cEnemy() { Init(); }
    cEnemy(const cEnemy& other) = default;
    cEnemy& operator=(const cEnemy& other) = default;
    ~cEnemy() override {}

    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;
    int Read(HANDLE file) override;
    int Write(HANDLE file) override;
    void Init() override;
    void Normalize();
    void AddDefaultBattleAI();
#ifdef QV_GAME
    void Setup() override;
    void SelectAttackSkill() override;
    // What an arena pays for a defeated opponent: nothing while the system's
    // switch is off; the repeat percentage when the low byte of scaleFlag is
    // set; wins + 1 shares once wins is 1 or more. Experience from the gain
    // given, money from the record's reward (or from an amount, for an
    // opponent that is no enemy record).
    static int GetArenaExpReward(int amount, int scaleFlag, int wins);
    int GetArenaReward(int scaleFlag, int wins) const { return GetArenaMoneyReward(m_nPartyVarAmount, scaleFlag, wins); }
    static int GetArenaMoneyReward(int amount, int scaleFlag, int wins);
#endif
};
