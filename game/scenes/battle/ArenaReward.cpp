// What an arena match pays for a defeated opponent.
#include "model/Chara.h"
#include "model/Clamp.h"
#include "model/Enemy.h"
#include "model/Globals.h"
#include "model/System.h"

namespace {

// Pays nothing while the option is off. When the low byte of the scale flag is set, the amount is
// scaled by the percent, and from one win on it is multiplied by wins+1. For example, 50 with 3
// wins gives 200, saturated.
int ArenaShare(int on, int amount, int scaleFlag, int percent, int wins)
{
    if (!on) return 0;
    if (scaleFlag & 0xFF) amount = PercentRound(amount, percent);
    if (wins >= 1) amount = SaturateInt((long long)amount * (wins + 1));
    return amount;
}

}  // namespace

int cEnemy::GetArenaExpReward(int amount, int scaleFlag, int wins)
{
    return ArenaShare(g_System.m_bArenaExp, amount, scaleFlag, g_System.m_nArenaRepeatExp, wins);
}

int cEnemy::GetArenaMoneyReward(int amount, int scaleFlag, int wins)
{
    return ArenaShare(g_System.m_bArenaMoney, amount, scaleFlag, g_System.m_nArenaRepeatMoney, wins);
}
