/*
 * Fills g_ArenaBattle for map attacks and arena matches. A map battle sets one friend against one
 * enemy directly. Each arena set-up names its two entrants by side and goes through SetupMatch:
 * SetupMatch clears the tallies, applies the rules, picks the first land, and saves the four
 * skill-slot sets and the party stock. RestoreCharaStates writes the saved states back through
 * whatever combatant pointers are current. NextRound picks a fresh land and clears the round
 * outcome between rounds.
 */
#include "game/scenes/shared/ArenaBattle.h"

#include <cstdlib>

#include "game/Party.h"
#include "model/Arena.h"
#include "model/Chara.h"
#include "model/Clamp.h"

cArenaBattle g_ArenaBattle;

// Returns 0 for a null arena and for an arena number outside the character's list.
int IsArenaCleared(const cChara& c, const cArena* arena)
{
    if (!arena || arena->m_nNo < 0 || arena->m_nNo >= c.m_ArenaList.Count()) return 0;
    return c.m_ArenaList[arena->m_nNo] != 0;
}

// If the cleared percentage turns 100 into 50, two revivals triple that to 150. The product is
// formed in 64 bits and then saturated to int.
int ArenaShare(int on, int amount, int cleared, int percent, int revivals)
{
    if (!on) return 0;
    if (cleared) amount = PercentRound(amount, percent);
    if (revivals >= 1) amount = SaturateInt((long long)amount * (revivals + 1));
    return amount;
}

// Only side A's friend and side B's enemy are set; the other two pointers and the arena are
// cleared. The tallies are left as they are.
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
    // Outside an arena match the stored choice is returned unchanged.
    if (!m_bArena) return m_nLandChoice;
    if (m_lpArena) return m_lpArena->m_nLand;
    const int count = m_lpLandList ? m_lpLandList->Count() : 0;
    // A nonzero choice picks that candidate, or land 0 when it is past the end. A null list counts
    // as 0 candidates, so every choice then gives 0.
    if (m_nLandChoice != 0) return m_nLandChoice < count ? (*m_lpLandList)[m_nLandChoice] : 0;
    // Entry 0 stands for the random choice itself.
    if (count < 2) return 0;
    // With 4 candidates, rand() % 3 gives 0..2, so indexes 1..3 are picked and entry 0 never is.
    return (*m_lpLandList)[1 + rand() % (count - 1)];
}

void cArenaBattle::SetRules(const cArena* arena, const VECTOR_CLASS<int>* lands, int landChoice, int needWins,
                           int aAttacks)
{
    m_lpArena = arena;
    // An arena clears the choice and the candidate list, so ChooseLand takes the arena's own land.
    if (arena) {
        m_nRevive = arena->m_nRevive;
        m_nLandChoice = 0;
        m_lpLandList = nullptr;
        m_nNeedWins = arena->m_nNeedWins;
    } else {
        m_nRevive = 0;
        m_nLandChoice = landChoice;
        m_lpLandList = lands;
        m_nNeedWins = needWins;
    }
    m_bAAttacks = aAttacks;
}

void cArenaBattle::SetupMatch(cChara* aFriend, cChara* bFriend, cChara* aEnemy, cChara* bEnemy, const cArena* arena,
                              const VECTOR_CLASS<int>* lands, int landChoice, int needWins, int aAttacks)
{
    // The tallies and round outcomes are cleared before any rules are set.
    m_nAWins = m_nBWins = 0;
    m_bAWon = m_bBWon = 0;
    m_lpAFriend = aFriend;
    m_lpBFriend = bFriend;
    m_lpAEnemy = aEnemy;
    m_lpBEnemy = bEnemy;
    m_bArena = 1;
    SetRules(arena, lands, landChoice, needWins, aAttacks);
    // The land is chosen after SetRules because ChooseLand reads the rules it stores.
    m_nLand = ChooseLand();
    // Arena matches always save the party stock along with the slots.
    CopyCharaStates(aFriend, bFriend, aEnemy, bEnemy, 1);
}

void cArenaBattle::SetupFriendVsEnemy(cChara* a, cChara* b, const cArena* arena, const VECTOR_CLASS<int>* lands,
                                      int landChoice, int needWins, int aAttacks)
{
    // a stands as the friend on side A, b as the enemy on side B.
    SetupMatch(a, nullptr, nullptr, b, arena, lands, landChoice, needWins, aAttacks);
}

void cArenaBattle::SetupFriendVsFriend(cChara* a, cChara* b, const cArena* arena, const VECTOR_CLASS<int>* lands,
                                       int landChoice, int needWins, int aAttacks)
{
    SetupMatch(a, b, nullptr, nullptr, arena, lands, landChoice, needWins, aAttacks);
}

void cArenaBattle::SetupEnemyVsFriend(cChara* a, cChara* b, const cArena* arena, const VECTOR_CLASS<int>* lands,
                                      int landChoice, int needWins, int aAttacks)
{
    // a is the enemy on side A, b the friend on side B.
    SetupMatch(nullptr, b, a, nullptr, arena, lands, landChoice, needWins, aAttacks);
}

void cArenaBattle::SetupEnemyVsEnemy(cChara* a, cChara* b, const cArena* arena, const VECTOR_CLASS<int>* lands,
                                     int landChoice, int needWins, int aAttacks)
{
    SetupMatch(nullptr, nullptr, a, b, arena, lands, landChoice, needWins, aAttacks);
}

namespace {

// A null character leaves the saved slots as they were.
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
    // The whole party stock is copied.
    if (withStock) m_SavedStock = g_Party.m_StockList;
}

void cArenaBattle::RestoreCharaStates(int withStock)
{
    LoadSlots(m_SavedAFriend, m_lpAFriend);
    LoadSlots(m_SavedBFriend, m_lpBFriend);
    // The enemies are restored through RestoreEnemyStates, which can also be called alone.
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
    // Reloading refills the revivals from the arena, or sets 0 when there is none.
    if (reload) m_nRevive = m_lpArena ? m_lpArena->m_nRevive : 0;
    m_nLand = ChooseLand();
    // Only the round outcome is cleared; the win tallies carry on.
    m_bAWon = m_bBWon = 0;
}
