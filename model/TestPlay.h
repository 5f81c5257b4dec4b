// The settings of a test play: how the editor finds the game program, and
// the options that change the game's rules only while it runs as the
// editor's test play. Stored in "e_data\Testplay.dat".
#pragma once

#include "common/Serial.h"

class cTestPlay : public cSerial {
public:
    cTestPlay();
    ~cTestPlay() override {}
    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;
    int ReadAside(HANDLE file) override { return ReadAsideCopy(this, file); }

    int m_bAutoFind = 1;         // "自動で取得"
    STRING_CLASS m_GamePath;     // used when m_bAutoFind is 0
    int m_bNoRandomGrowth = 0;   // "ランダム能力値成長を無効化"
    int m_bNoRandomSense = 0;    // "ランダムセンス上昇を無効化"
    int m_nRandomSkill = 0;      // "ランダムスキル習得": 0 unchanged, 1 learn all, 2 off
    int m_nSkillLevel = 0;       // "ランダムスキル習得におけるスキルの習得レベル": 0 unchanged, 1 middle, 2 min, 3 max
    int m_nTraining = 2;         // "トレーニング": 0 unchanged .. 3 all enemies and maximum arena level

    // The values of a new record (also what a failed load in the game falls back to).
    void SetDefaults();
};

#ifdef QV_GAME
// Nonzero while the game runs as the editor's test play (started with
// SW_SHOW); set once at start-up. The test-play settings count only then.
extern int g_bTestPlayMode;
#endif

// The four rule overrides of a test play. They count only while the game
// runs as the editor's test play; in the editor and in a normal game they
// leave every rule as it is.
inline int TestPlayNoRandomGrowth()
{
#ifdef QV_GAME
    extern cTestPlay g_TestPlay;
    return g_bTestPlayMode && g_TestPlay.m_bNoRandomGrowth;
#else
    return 0;
#endif
}

inline int TestPlayNoRandomSense()
{
#ifdef QV_GAME
    extern cTestPlay g_TestPlay;
    return g_bTestPlayMode && g_TestPlay.m_bNoRandomSense;
#else
    return 0;
#endif
}

// "ランダムスキル習得": 0 unchanged, 1 every possible skill, 2 none; another value acts as 0.
inline int TestPlayRandomSkill()
{
#ifdef QV_GAME
    extern cTestPlay g_TestPlay;
    if (!g_bTestPlayMode) return 0;
    int value = g_TestPlay.m_nRandomSkill;
    return value == 1 || value == 2 ? value : 0;
#else
    return 0;
#endif
}

// "トレーニング" 3, "全ての敵と闘えてアリーナレベルも最大になる": the test play's
// characters reach the maximum arena level.
inline int TestPlayMaxArenaLevel()
{
#ifdef QV_GAME
    extern cTestPlay g_TestPlay;
    return g_bTestPlayMode && g_TestPlay.m_nTraining == 3;
#else
    return 0;
#endif
}

// "ランダムスキル習得におけるスキルの習得レベル": 0 drawn, 1 middle, 2 minimum, 3 maximum.
inline int TestPlaySkillLevel()
{
#ifdef QV_GAME
    extern cTestPlay g_TestPlay;
    if (!g_bTestPlayMode) return 0;
    int value = g_TestPlay.m_nSkillLevel;
    return value >= 1 && value <= 3 ? value : 0;
#else
    return 0;
#endif
}
