// Enemy units on the board: made from the stage's placements or by events,
// owned by the map scene's enemy storage.
#include <iterator>

#include "game/scenes/map/MapScene.h"
#include "model/Globals.h"
#include "model/PutEnemy.h"
#include "model/Stage.h"

namespace {

template <class T>
typename LIST_CLASS<T>::iterator PositionOf(LIST_CLASS<T>& list, int index)
{
    // The index is clamped to 0..Count, so -1 means the front and anything past the end means the
    // back.
    auto it = list.begin();
    std::advance(it, index < 0 ? 0 : (index > list.Count() ? list.Count() : index));
    return it;
}

}  // namespace

// Returns 0 when no enemy is given or the put on the board fails, and 1 when the unit was put or
// waits off the board. The unit enters both lists at the same index either way.
int PlaceUnit(LIST_CLASS<cEnemy>& units, LIST_CLASS<cChara*>& order, int index, const cPutEnemy& putEnemy, int flag)
{
    if (putEnemy.m_nEnemy == 0) return 0;
    // The unit starts as a copy of the enemy's list entry, then takes the placement's data.
    cEnemy& unit = *units.insert(PositionOf(units, index), g_EnemyList.At(putEnemy.m_nEnemy));
    unit.SetFromPutEnemy(putEnemy);
    unit.Setup();
    order.insert(PositionOf(order, index), &unit);
    cMapScene* map = MapScene();
    const bool onBoard = map && map->IsOnMap(unit.m_nX, unit.m_nY) && map->IsUnitGroupShown(&unit);
    if (onBoard) {
        unit.Placed() = 1;
        if (map->PutChara(&unit, unit.m_nX, unit.m_nY, flag)) return 1;
    }
    unit.Placed() = 0;
    unit.Fixed() = 0;
    // Off the map, or in a group not shown yet, the unit waits off the board.
    return onBoard ? 0 : 1;
}

void PlaceStageEnemies(LIST_CLASS<cEnemy>& units, LIST_CLASS<cChara*>& order, const VECTOR_CLASS<cPutEnemy>& list)
{
    units.clear();
    order.clear();
    int index = 0;
    for (const cPutEnemy& putEnemy : list) {
        // An enemy of 0 or out of range is skipped, so each call inserts and index stays equal to
        // the unit's list position.
        if (putEnemy.m_nEnemy == 0 || putEnemy.m_nEnemy >= g_EnemyList.Count()) continue;
        PlaceUnit(units, order, index++, putEnemy, 0);
    }
}

int PlaceEnemy(LIST_CLASS<cEnemy>& units, LIST_CLASS<cChara*>& order, int index, int enemy, int x, int y,
               const int (&extra)[4], const VECTOR_CLASS<cMoveAI>& moveAIs, int flag)
{
    cPutEnemy putEnemy;
    putEnemy.m_nEnemy = enemy;
    putEnemy.m_nX = x;
    putEnemy.m_nY = y;
    // extra holds, in order: has-group flag, group number, has-id flag and id.
    putEnemy.m_bHasGroup = extra[0];
    putEnemy.m_nGroupNo = extra[1];
    putEnemy.m_bHasCharaId = extra[2];
    putEnemy.m_nCharaId = extra[3];
    putEnemy.m_MoveAI = moveAIs;
    return PlaceUnit(units, order, index, putEnemy, flag);
}

int PlaceEnemyCopy(LIST_CLASS<cEnemy>& units, LIST_CLASS<cChara*>& order, int index, const cChara& unit, int flag)
{
    cPutEnemy putEnemy;
    putEnemy.m_nEnemy = unit.m_nId;
    putEnemy.m_nX = unit.m_nX;
    putEnemy.m_nY = unit.m_nY;
    if (const cEnemy* enemy = dynamic_cast<const cEnemy*>(&unit)) putEnemy.m_MoveAI = enemy->m_MoveAI;
    const int before = units.Count();
    if (!PlaceUnit(units, order, index, putEnemy, flag)) return 0;
    // No growth in the list means nothing was inserted, so there is no copy to fill.
    if (units.Count() == before) return 0;
    // The same clamp as PositionOf, using the count before insertion, finds the new unit, whose
    // first two current values, slots and reserve are then copied from the source.
    cEnemy& placed = *PositionOf(units, index < 0 ? 0 : (index > before ? before : index));
    placed.m_Param[0].m_nNow = unit.m_Param[0].m_nNow;
    placed.m_Param[1].m_nNow = unit.m_Param[1].m_nNow;
    placed.m_Slots = unit.m_Slots;
    placed.m_Reserve = unit.m_Reserve;
    return 1;
}
