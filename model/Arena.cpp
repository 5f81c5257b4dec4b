/*
 * Writes and reads an arena record one field at a time through cSerialWalk, and gives a new record
 * its starting values after the base reset.
 */
#include "model/Arena.h"

#include "model/Globals.h"

int cArena::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cArena> w(this, mode, other, file, version);
    w.Value(&cArena::m_nNo);
    w.String(&cArena::m_strName);
    w.Value(&cArena::m_bEnemyName);
    w.Value(&cArena::m_nEntryType);
    w.Value(&cArena::m_nNeedLevel);
    w.Value(&cArena::m_nEnemy);
    w.Value(&cArena::m_nRevive);
    w.Value(&cArena::m_nLand);
    w.Value(&cArena::m_nNeedWins);
    w.Value(&cArena::m_nRewardVar);
    w.Value(&cArena::m_nRewardValue);
    w.Value(&cArena::m_nGainLevel);
    return w.Result();
}

int cArena::Init()
{
    // The base reset runs first, so the three fields set to 1 below are not cleared again; Init
    // returns whatever that base reset returned.
    int result = cSerial::Init();
    m_nEnemy = 1;
    m_nNeedWins = 1;
    m_nRewardVar = 1;
    return result;
}
