/*
 * Defines the test-play flag in the game build and gives cTestPlay its defaults and its stored
 * field order.
 */
#include "model/TestPlay.h"

#include "model/Globals.h"

#ifdef QV_GAME
int g_bTestPlayMode = 0;
#endif

cTestPlay::cTestPlay() { SetDefaults(); }

void cTestPlay::SetDefaults()
{
    // Runs first, so the three assignments below override it.
    cSerial::Init();
    m_bAutoFind = 1;
    m_GamePath = "";
    m_nTraining = 2;
}

int cTestPlay::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cTestPlay> w(this, mode, other, file, version);
    // The two game-finding fields are stored only from version 221 on; the five options after them
    // are stored in every version.
    w.Value(&cTestPlay::m_bAutoFind, Since(221));
    w.String(&cTestPlay::m_GamePath, Since(221));
    w.Value(&cTestPlay::m_bNoRandomGrowth);
    w.Value(&cTestPlay::m_bNoRandomSense);
    w.Value(&cTestPlay::m_nRandomSkill);
    w.Value(&cTestPlay::m_nSkillLevel);
    w.Value(&cTestPlay::m_nTraining);
    return w.Result();
}
