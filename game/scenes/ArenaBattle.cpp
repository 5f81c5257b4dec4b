/*
 * Holds the one global battle record. SetMapBattle fills it for a map attack and clears the arena
 * fields. CopyCharaStates saves slots and stock, and the Restore functions write them back into
 * the pointers held at that time. NextRound resets each round's outcome and picks its land.
 */
#include "game/scenes/ArenaBattle.h"

#include <cstdlib>

#include "game/Party.h"
#include "model/Arena.h"

cArenaBattle g_ArenaBattle;

void cArenaBattle::SetMapBattle(cChara* friendUnit, cChara* enemyUnit, int land, int friendAttacks)
{
    m_bArena = 0;
    m_lpAFriend = friendUnit;
    m_lpBFriend = nullptr;
    m_lpAEnemy = nullptr;
    m_lpBEnemy = enemyUnit;
    m_nRevive = 0;
    m_nLand = land;
    m_lpLandList = nullptr;
    m_nNeedWins = 0;
    m_bAAttacks = friendAttacks;
    m_lpArena = nullptr;
}

int cArenaBattle::ChooseLand() const
{
    // A map battle takes m_nLandChoice as it stands.
    if (!m_bArena) return m_nLandChoice;
    if (m_lpArena) return m_lpArena->m_nLand;
    const int count = m_lpLandList ? m_lpLandList->Count() : 0;
    // A fixed choice past the list's end gives land 0.
    if (m_nLandChoice != 0) return m_nLandChoice < count ? (*m_lpLandList)[m_nLandChoice] : 0;
    // Entry 0 stands for the random choice itself.
    if (count < 2) return 0;
    // With lands {5, 7, 9}, entry 0 is skipped and rand picks index 1 or 2, giving 7 or 9.
    return (*m_lpLandList)[1 + rand() % (count - 1)];
}

namespace {

void SaveSlots(SKILL_SLOTS& saved, const cChara* chara)
{
    if (chara) saved = chara->m_Slots;
}

void LoadSlots(const SKILL_SLOTS& saved, cChara* chara)
{
    if (chara) chara->m_Slots = saved;
}

}  // namespace

void cArenaBattle::CopyCharaStates(cChara* aFriend, cChara* bFriend, cChara* aEnemy, cChara* bEnemy, int withStock)
{
    SaveSlots(m_SavedAFriend, aFriend);
    SaveSlots(m_SavedBFriend, bFriend);
    SaveSlots(m_SavedAEnemy, aEnemy);
    SaveSlots(m_SavedBEnemy, bEnemy);
    if (withStock) m_SavedStock = g_Party.m_StockList;
}

void cArenaBattle::RestoreCharaStates(int withStock)
{
    LoadSlots(m_SavedAFriend, m_lpAFriend);
    LoadSlots(m_SavedBFriend, m_lpBFriend);
    RestoreEnemyStates();
    if (withStock) g_Party.m_StockList = m_SavedStock;
}

void cArenaBattle::RestoreEnemyStates()
{
    LoadSlots(m_SavedAEnemy, m_lpAEnemy);
    LoadSlots(m_SavedBEnemy, m_lpBEnemy);
}

void cArenaBattle::NextRound(int aAttacks, int reload)
{
    m_bAAttacks = aAttacks;
    // Without reload m_nRevive keeps its current value.
    if (reload) m_nRevive = m_lpArena ? m_lpArena->m_nRevive : 0;
    m_nLand = ChooseLand();
    m_bAWon = m_bBWon = 0;
}
