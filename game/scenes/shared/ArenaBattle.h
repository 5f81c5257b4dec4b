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
    int m_nLandChoice = 0;            // arena: index into the land candidates; 0 random
    const VECTOR_CLASS<int>* m_lpLandList = nullptr;  // arena: lands to choose from
    int m_nNeedWins = 0;              // arena: wins that take the match; 0 a single battle
    int m_bAAttacks = 0;              // side A is the attacking side
    int m_nAWins = 0;
    int m_nBWins = 0;
    int m_bAWon = 0;                  // outcome of the round just fought
    int m_bBWon = 0;
    const cArena* m_lpArena = nullptr;

    // A map battle: the friend unit is always the first combatant.
    void SetMapBattle(cChara* friendUnit, cChara* enemyUnit, int land, int friendAttacks);
    // The land of the next round: the stored choice outside an arena match,
    // the arena's own land, else the chosen candidate or for choice 0 a
    // random one from index 1; land 0 when there is none to choose from.
    int ChooseLand() const;
    // The rules of an arena match: an arena brings its revivals, land and
    // wins; without one the training menu's land choice and wins apply.
    void SetRules(const cArena* arena, const VECTOR_CLASS<int>* lands, int landChoice, int needWins, int aAttacks);
    // A training match between the two entrants, each a member (friend) or
    // an enemy as the name says: the rules, the land of the first round and
    // the skill states to restore afterwards.
    void SetupFriendVsEnemy(cChara* a, cChara* b, const cArena* arena, const VECTOR_CLASS<int>* lands,
                            int landChoice, int needWins, int aAttacks);
    void SetupFriendVsFriend(cChara* a, cChara* b, const cArena* arena, const VECTOR_CLASS<int>* lands,
                             int landChoice, int needWins, int aAttacks);
    void SetupEnemyVsFriend(cChara* a, cChara* b, const cArena* arena, const VECTOR_CLASS<int>* lands,
                            int landChoice, int needWins, int aAttacks);
    void SetupEnemyVsEnemy(cChara* a, cChara* b, const cArena* arena, const VECTOR_CLASS<int>* lands,
                           int landChoice, int needWins, int aAttacks);
    void CopyCharaStates(cChara* aFriend, cChara* bFriend, cChara* aEnemy, cChara* bEnemy, int withStock);
    void RestoreCharaStates(int withStock);
    void RestoreEnemyStates();
    void NextRound(int aAttacks, int reload);

private:
    void SetupMatch(cChara* aFriend, cChara* bFriend, cChara* aEnemy, cChara* bEnemy, const cArena* arena,
                    const VECTOR_CLASS<int>* lands, int landChoice, int needWins, int aAttacks);
};

extern cArenaBattle g_ArenaBattle;

// The character's clear mark of the arena; 0 without an arena.
int IsArenaCleared(const cChara& c, const cArena* arena);
// An arena reward: nothing while its switch is off; the second-clear
// percentage once cleared; one share more for every revival.
int ArenaShare(int on, int amount, int cleared, int percent, int revivals);
