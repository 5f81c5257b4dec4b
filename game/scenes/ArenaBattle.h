// The set-up record of every battle: who fights on which side, on which
// land, and, in an arena (training) match, the tallies across its rounds and
// the skill states saved at its start. The map writes it for each attack, the
// preparation scene for each arena match; the battle reads it.
#pragma once

#include "common/Serial.h"
#include "model/Chara.h"
#include "model/HasSkill.h"

class cArena;

class cArenaBattle {
public:
    int m_bArena = 0;                 // 1 while an arena match runs; 0 for a map battle
    SKILL_SLOTS m_SavedAFriend;       // skill slots saved at the start of an arena match
    SKILL_SLOTS m_SavedBFriend;
    SKILL_SLOTS m_SavedAEnemy;
    SKILL_SLOTS m_SavedBEnemy;
    SKILL_STOCK m_SavedStock;         // the party stock saved likewise
    // Side A is the first combatant, side B the second. Of each side one
    // pointer is set, the friend taking precedence.
    cChara* m_lpAFriend = nullptr;
    cChara* m_lpBFriend = nullptr;
    cChara* m_lpAEnemy = nullptr;
    cChara* m_lpBEnemy = nullptr;
    int m_nRevive = 0;                // arena: revivals of the opposing side left
    int m_nLand = 0;                  // land index of the battle
    const VECTOR_CLASS<int>* m_lpLandList = nullptr;  // arena: lands to choose from
    int m_nNeedWins = 0;              // arena: wins that take the match; 0 a single battle
    int m_bAAttacks = 0;              // side A is the attacking side
    int m_nAWins = 0;
    int m_nBWins = 0;
    int m_bAWon = 0;                  // outcome of the round just fought
    int m_bBWon = 0;
    const cArena* m_lpArena = nullptr;
};

extern cArenaBattle g_ArenaBattle;
