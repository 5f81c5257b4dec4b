/*
 * The hook table is a global, so its entries start null; each call forwards to its entry or falls
 * back to no effect, 0, or a factor of 1.
 */
#include "game/scenes/BattleHooks.h"

cBattleHooks g_BattleHooks;

void RemoveUnitFromMap(cChara* unit)
{
    if (g_BattleHooks.lpfnClearUnitFromGrid) g_BattleHooks.lpfnClearUnitFromGrid(unit);
}

int IsLeavingGuest(const cChara* unit)
{
    return g_BattleHooks.lpfnIsLeavingGuest ? g_BattleHooks.lpfnIsLeavingGuest(unit) : 0;
}

void PlayBattleSE(int n)
{
    if (g_BattleHooks.lpfnPlaySE) g_BattleHooks.lpfnPlaySE(n);
}

double BattleFrameFactor() { return g_BattleHooks.lpfnFrameFactor ? g_BattleHooks.lpfnFrameFactor() : 1.0; }
