/*
 * Reads, writes and compares an enemy placed on a stage and keeps its values in range. Each read
 * ends with Normalize and each write starts with it, without stage bounds, so every movement AI
 * entry is normalised too.
 */
#include "model/PutEnemy.h"

#include "model/Enemy.h"
#include "model/StageGrid.h"
#include "model/Globals.h"

int cPutEnemy::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cPutEnemy> w(this, mode, other, file, version);
    w.Value(&cPutEnemy::m_nEnemy);
    w.Value(&cPutEnemy::m_nX);
    w.Value(&cPutEnemy::m_nY);
    // Older files lack the flag; Read derives it from the group number.
    w.Value(&cPutEnemy::m_bHasGroup, Since(46));
    w.Value(&cPutEnemy::m_nGroupNo);
    w.Value(&cPutEnemy::m_bHasCharaId, Since(52));
    w.Value(&cPutEnemy::m_nCharaId, Since(52));
    w.Vector(&cPutEnemy::m_MoveAI);
    return w.Result();
}

int cPutEnemy::Read(HANDLE file)
{
    int result = cSerial::Read(file);
    // Before the flag existed, a group number of 0 meant "no group".
    if (g_nFileVersion < 46) m_bHasGroup = m_nGroupNo != 0 ? 1 : 0;
    Normalize();
    return result;
}

int cPutEnemy::Write(HANDLE file)
{
    // Normalised before writing, so the editor writes an index within its enemy list.
    Normalize();
    return cSerial::Write(file);
}

// In the editor, an enemy index outside g_EnemyList becomes 0; the unsigned cast catches negatives
// too, so with 5 enemies both -1 and 5 become 0.
void cPutEnemy::Normalize(const STAGE_BOUNDS* stage)
{
#ifndef QV_GAME
    // The game keeps the stored enemy index as it is.
    if ((unsigned)m_nEnemy >= g_EnemyList.size()) m_nEnemy = 0;
#endif
    for (cMoveAI& ai : m_MoveAI) ai.Normalize(stage);
}

int cPutEnemy::IsOffMap(int width, int height) const
{
    return IsCellOffMap(m_nX, m_nY, width, height);
}
