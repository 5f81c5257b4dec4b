// Whether an event page may appear, and which units an event concerns.
#include "game/GameUtility.h"
#include "game/Party.h"
#include "game/scenes/map/MapScene.h"
#include "game/scenes/shared/ValueOps.h"
#include "model/Event.h"
#include "model/Globals.h"
#include "model/Stage.h"

namespace {

// Step 0 needs the turn to equal the value, step 1 needs it to be at least the value, and any
// other step needs turn % step to equal the value. For example, turn 8, step 3 and value 2 holds.
bool TurnConditionAHolds(const cEventPage* page, int turn)
{
    const int x = page->m_nTurnA;
    const int y = page->m_nTurnAStep;
    if (y == 0) return turn == x;
    if (y == 1) return turn >= x;
    return turn % y == x;
}

}  // namespace

// Every condition the page enables must hold: turn A, the inclusive turn B range, the event's
// value, and the common variable when its index is nonzero. A first-try-only page also needs
// m_nStageCleared to be 0.
bool cMapScene::CheckPageCondition(const cEventPage* page, const cEvent* event) const
{
    if (page->m_bTurnCondA && !TurnConditionAHolds(page, m_nTurn)) return false;
    if (page->m_bTurnCondB && !(page->m_nTurnBFrom <= m_nTurn && m_nTurn <= page->m_nTurnBTo)) return false;
    // The event's own variable is the stored word the editor leaves alone.
    if (page->m_bEventValCond && !CompareValue(event->m_nSpare, page->m_nEventVal, page->m_eEventValCmp))
        return false;
    if (page->m_nGVal != 0 &&
        !CompareValue(g_Party.m_CommonVal.At(page->m_nGVal), page->m_nGValValue, page->m_eGValCmp))
        return false;
    if (page->m_bFirstTryOnly && m_nStageCleared != 0) return false;
    return true;
}

// The first page in order whose conditions hold is returned, or nullptr if none does.
cEventPage* cMapScene::FindActivePage(cEvent* event) const
{
    for (cEventPage& page : event->m_Pages)
        if (CheckPageCondition(&page, event)) return &page;
    return nullptr;
}

bool cMapScene::IsUnitAtCell(const cChara* unit, const cEvent* event) const
{
    return IsUnitAlive(unit) && unit->m_nX == event->m_nX && unit->m_nY == event->m_nY;
}

bool cMapScene::IsUnitInCells(const cChara* unit, const VECTOR_CLASS<cPoint>& cells) const
{
    return IsUnitAlive(unit) && IsXYInList(unit->m_nX, unit->m_nY, cells);
}

bool cMapScene::MatchesFilter(const UNIT_FILTER& filter, const cChara* unit) const
{
    // Each part is checked only when it is set: a party id needs a non-enemy with that id, and a
    // group or id needs an enemy carrying it. Then the place kind decides: 1 is alive anywhere, 2
    // is on the event's cell, 3 is inside a valid position group, and any other kind fails.
    if (filter.nPartyChara != 0 && (unit->m_bEnemy || unit->m_nId != filter.nPartyChara)) return false;
    if (filter.bGroup && filter.nGroup != 0 &&
        (!unit->m_bEnemy || !unit->m_bHasGroup || unit->m_nGroupNo != filter.nGroup))
        return false;
    if (filter.bId && filter.nId != 0 && (!unit->m_bEnemy || !unit->m_bHasCharaId || unit->m_nCharaId != filter.nId))
        return false;
    switch (filter.nPlaceKind) {
    case 1: return IsUnitAlive(unit);
    case 2: return filter.lpEvent && IsUnitAtCell(unit, filter.lpEvent);
    case 3: {
        const int group = filter.nPositionGroup;
        if (group < 0 || group >= g_Stage.m_GroupPos.Count()) return false;
        return IsUnitInCells(unit, g_Stage.m_GroupPos[group].m_Cells);
    }
    default: return false;
    }
}

// With no list, it returns true at the first match. With a list, it appends every match and
// reports whether the list is non-empty, counting entries that were already there.
bool cMapScene::SelectFromList(LIST_CLASS<cChara*>& units, const UNIT_FILTER& filter)
{
    for (cChara* unit : units) {
        if (!MatchesFilter(filter, unit)) continue;
        if (!filter.lpList) return true;
        filter.lpList->push_back(unit);
    }
    return filter.lpList && !filter.lpList->empty();
}

bool cMapScene::SelectFriends(const UNIT_FILTER& filter) { return SelectFromList(m_FriendUnits, filter); }

bool cMapScene::SelectEnemies(const UNIT_FILTER& filter) { return SelectFromList(m_EnemyUnits, filter); }

bool cMapScene::SelectUnit(const UNIT_FILTER& filter, cChara* unit)
{
    // Place kind 0 succeeds without selecting anything. Otherwise the unit must be alive and
    // match.
    if (filter.nPlaceKind == 0) return true;
    if (!IsUnitAlive(unit) || !MatchesFilter(filter, unit)) return false;
    if (filter.lpList) filter.lpList->push_back(unit);
    return true;
}

// The subject picks the search: 0 is friends and enemies by place, 1 friends by place and party
// id, 2 enemies by place, group and id, 3 the given unit, 4 the leader if the system has one, and
// 5 the event's holder.
bool cMapScene::SelectUnits(LIST_CLASS<cChara*>* list, cChara* unit, cEvent* event, int placeKind, int subject,
                            int positionGroup, int partyChara, int groupFlag, int group, int idFlag, int id)
{
    if (list) list->clear();
    if (placeKind == 0) return true;
    UNIT_FILTER all;
    all.lpList = list;
    all.lpUnit = unit;
    all.lpEvent = event;
    all.nPlaceKind = placeKind;
    all.nPositionGroup = positionGroup;
    all.nPartyChara = partyChara;
    all.bGroup = groupFlag;
    all.nGroup = group;
    all.bId = idFlag;
    all.nId = id;
    UNIT_FILTER placeOnly;
    placeOnly.lpList = list;
    placeOnly.lpEvent = event;
    placeOnly.nPlaceKind = placeKind;
    placeOnly.nPositionGroup = positionGroup;
    switch (subject) {
    case 0: {
        // Both lists are searched even after the friends match, so the list collects every unit.
        const bool friends = SelectFriends(placeOnly);
        const bool enemies = SelectEnemies(placeOnly);
        return friends || enemies;
    }
    case 1: {
        UNIT_FILTER f = placeOnly;
        f.nPartyChara = partyChara;
        return SelectFriends(f);
    }
    case 2: {
        UNIT_FILTER f = all;
        f.nPartyChara = 0;
        return SelectEnemies(f);
    }
    case 3: return SelectUnit(all, unit);
    case 4: {
        if (!g_System.m_bLeader) return false;
        UNIT_FILTER f = placeOnly;
        f.nPartyChara = partyChara;
        return SelectUnit(f, m_lpLeader);
    }
    case 5: return SelectUnit(all, event ? event->m_lpHolder : nullptr);
    default: return false;
    }
}
