/*
 * Reads, writes and resets an enemy record. Serialize walks the character base first and then the
 * enemy's own fields, and version gates decide which of those fields are present. Init, Read and
 * Write each end in Normalize, so the battle-AI entries and skill bonuses are refit whenever the
 * record is built, loaded or stored.
 */
#include "model/Enemy.h"

#include "model/Globals.h"

int cEnemy::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    // A failed base walk stops here, before any enemy field is touched.
    if (!cChara::Serialize(mode, other, file, version)) return 0;
    cSerialWalk<cEnemy> w(this, mode, other, file, version);
    w.Dropped(4, Between(33, 34));
    w.Dropped(4, Between(33, 34));
    w.Value(&cEnemy::m_nEnemyValue, Since(51));
    w.Dropped(4, Between(44, 45));
    w.Value(&cEnemy::m_nTraining);
    w.Vector(&cEnemy::m_MoveAI);
    w.Vector(&cEnemy::m_BattleAI);
    return w.Result();
}

void cEnemy::Init()
{
    cSerial::Init();
    cChara::Init();
    Normalize();
    m_bEnemy = 1;
    m_bRandomGrowth = 0;
    m_bRandomSkill = 0;
    m_MoveAI.clear();
    m_BattleAI.clear();
    AddDefaultBattleAI();
}

void cEnemy::Normalize()
{
    cChara::Normalize();
    for (cBattleAI& ai : m_BattleAI) ai.Normalize();
    ApplySkillBonuses();
}

void cEnemy::AddDefaultBattleAI() { ::AddDefaultBattleAI(&m_BattleAI); }

int cEnemy::Read(HANDLE file)
{
    const int result = cSerial::Read(file);
    if (g_nFileVersion < 104) m_nTraining = 0;
    Normalize();
#ifdef QV_GAME
    if (g_nFileVersion < 425) CacheRandomSums();
#endif
    return result;
}

int cEnemy::Write(HANDLE file)
{
    Normalize();
    return cSerial::Write(file);
}
