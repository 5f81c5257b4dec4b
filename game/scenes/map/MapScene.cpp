/*
 * Runs the tactical map scene's frame and keeps its board. The constructor fills the phase and
 * event-action tables, saves or restores the roster, party and system state for a retry, and
 * leaves m_nState at -1 so the first Run performs Init before any phase. After that, Run calls one
 * phase handler per frame, chosen by m_nState. PrepareBoard sizes the work grids and m_UnitGrid to
 * the map's cell count, and every occupancy helper indexes them through GetMapIndex. m_UnitGrid
 * records which unit stands on each cell: PutChara, MoveUnit, PlaceOnStartCell and the take-back
 * and clear helpers write it, and the unit look-ups read it.
 */
#include "game/scenes/map/MapScene.h"

#include "common/Platform.h"
#include "common/Report.h"
#include "game/GameGlobals.h"
#include "game/GameUtility.h"
#include "game/Party.h"
#include "game/SceneManager.h"
#include "game/scenes/shared/BattleHooks.h"
#include "model/Database.h"
#include "model/Event.h"
#include "model/Globals.h"
#include "model/PartyVariables.h"
#include "model/PtVal.h"
#include "model/Stage.h"
#include "model/WorldEvent.h"

// Allies placed by events during the stage; PrepareBoard empties the list at each board set-up.
LIST_CLASS<cFriend> g_EventAllies;
// Snapshots taken when the stage is entered from another scene, copied back over the live state on
// a retry together with g_PartyBackup.
VECTOR_CLASS<cFriend> g_RosterBackup;
cSystem g_SystemBackup;
MAP_BLINK g_MapBlink;

// Null whenever g_lpMapScene is null or holds a scene of another class, so callers must test the
// result.
cMapScene* MapScene() { return dynamic_cast<cMapScene*>(g_lpMapScene); }

namespace {

// Frame 0 up to half the period, frame 1 after it, anew at the period.
int StepBlink(int* counter, double half)
{
    // Counter values from 0 up to half give frame 0 and the rest give frame 1. With half 20 that
    // is 21 frames of 0 (counter 0 to 20) and 19 frames of 1 (21 to 39).
    const int frame = *counter <= half ? 0 : 1;
    // The counter returns to 0 when its increment reaches 2 × half, e.g. 39 → 40 → 0 for half 20;
    // half may be fractional when f is not 1.
    if (++*counter >= 2 * half) *counter = 0;
    return frame;
}

// A battle takes its fallen units off this board.
void ClearFallenUnit(cChara* unit)
{
    // Outside the map scene the hook does nothing.
    if (cMapScene* map = MapScene()) map->ClearUnitFromGrid(unit);
}

}  // namespace

int StepMarkBlink(int* counter, double f) { return StepBlink(counter, 20 * f); }
int StepEventBlink(int* counter, double f) { return StepBlink(counter, 30 * f); }

cMapScene::cMapScene()
{
    // The battle's hook is set first, so fallen units are cleared from this scene's grid;
    // ClearFallenUnit looks the scene up through MapScene each time it is called.
    g_BattleHooks.lpfnClearUnitFromGrid = ClearFallenUnit;
    FillTables();
    // Runs before the stage state below, since a retry reloads the stage file and restores the
    // party that later lines read, such as g_Party.m_nStageNo.
    TakeOrRestoreBackups();
    m_nSubState = 0;
    m_nCameraX = 0;
    m_nCameraY = 0;
    m_nTurn = 1;
    m_bFriendTurn = 1;
    m_FriendUnits.clear();
    m_EnemyUnits.clear();
    // Entry 0 stands for no group and starts shown; groups 1 to 100 start hidden, and PrepareBoard
    // may show them all.
    m_GroupShown.assign(ENEMY_GROUP_COUNT, 0);
    m_GroupShown[0] = 1;
    m_nEndRequest = 0;
    const int stageNo = g_Party.m_nStageNo;
    // Stage 0 counts as cleared; any other stage reads the party's clear flag for its number.
    m_nStageCleared = stageNo != 0 ? g_Party.m_ClearFlag.At(stageNo) : 1;
    m_bActAgain = 0;
    m_lpSpecialPage = nullptr;
    ReleaseEventPictures();
    m_Messages.clear();
    m_Pictures.clear();
    // A state of -1 makes the first Run call Init, or leave at once when the stage file could not
    // be read.
    m_nState = -1;
}

cMapScene::~cMapScene()
{
    ReleaseMapSurfaces();
    ReleaseEventPictures();
    m_Messages.clear();
    m_Pictures.clear();
    // The global is cleared only while it still points here, so a scene that already replaced this
    // one keeps its pointer.
    if (g_lpMapScene == this) g_lpMapScene = nullptr;
}

void cMapScene::FillTables()
{
    // Every phase without its own handler does nothing rather than call through an unset pointer;
    // the assignments below and FillPlayerPhases overwrite the named phases.
    for (PHASE_FUNC& phase : m_PhaseTable) phase = &cMapScene::PhaseNone;
    m_PhaseTable[MAPPHASE_FADEIN] = &cMapScene::PhaseFadeIn;
    m_PhaseTable[MAPPHASE_BATTLE_START] = &cMapScene::PhaseBattleStart;
    m_PhaseTable[MAPPHASE_STAGE_CLEAR] = &cMapScene::PhaseStageClear;
    m_PhaseTable[MAPPHASE_GAME_OVER] = &cMapScene::PhaseGameOver;
    m_PhaseTable[MAPPHASE_FADEOUT] = &cMapScene::PhaseFadeOut;
    FillPlayerPhases();
    // In kind order.
    const EVENT_ACT_FUNC handlers[EACT_KIND_COUNT] = {
        &cMapScene::ActNone,            // EACT_NONE
        &cMapScene::ActMessage,         // EACT_MESSAGE
        &cMapScene::ActPicture,         // EACT_PICTURE
        &cMapScene::ActWait,            // EACT_WAIT
        &cMapScene::ActSetMapCursor,    // EACT_SETMAPCURSOR
        &cMapScene::ActWarp,            // EACT_WARP
        &cMapScene::ActEnemyGroup,      // EACT_CREASEENEMYGROUP
        &cMapScene::ActCopyEnemy,       // EACT_COPYENEMY
        &cMapScene::ActPutFriend,       // EACT_PUTFRIEND
        &cMapScene::ActChangeStartPos,  // EACT_CHANGESTARTPOS
        &cMapScene::ActEventVal,        // EACT_CREASEEVENTVAL
        &cMapScene::ActCommonVal,       // EACT_CREASEGVAL
        &cMapScene::ActChangeMapChip,   // EACT_CHANGEMAPCHIP
        &cMapScene::ActChangeEventPic,  // EACT_CHANGEEVENTPIC
        &cMapScene::ActPlaySound,       // EACT_PLAYSOUND
        &cMapScene::ActChangeBgm,       // EACT_CHANGEBGM
        &cMapScene::ActStatus,          // EACT_STATUS
        &cMapScene::ActMoney,           // EACT_CREASESALT
        &cMapScene::ActLearnSkill,      // EACT_ACQUIRESKILL
        &cMapScene::ActStock,           // EACT_CREASESTOCK
        &cMapScene::ActAddShopItem,     // EACT_ADDSHOPSKILL
        &cMapScene::ActRandomSkill,     // EACT_GETRANDOMSKILL
        &cMapScene::ActChangeScoutList, // EACT_CHANGEFRIENDSHOP
        &cMapScene::ActChangeParty,     // EACT_CHANGEPARTY
        &cMapScene::ActStageClear,      // EACT_STAGECLEAR
        &cMapScene::ActGameOver,        // EACT_GAMEOVER
        &cMapScene::ActReturn,          // EACT_RETURN
    };
    // Copied by index, so the order of handlers must match the EACT_ kind numbers; a slip would
    // send every later kind to the wrong handler.
    for (int kind = 0; kind < EACT_KIND_COUNT; ++kind) m_EventActTable[kind] = handlers[kind];
}

void cMapScene::TakeOrRestoreBackups()
{
    // Entering from any other scene saves the state the stage starts with.
    if (g_SceneManager.m_nPrevScene != SCENE_MAP) {
        g_RosterBackup = g_Roster;
        g_PartyBackup = g_Party;
        g_SystemBackup = g_System;
        return;
    }
    // A retry: the stage and the party as they were when it was entered.
    if (const cWorldEventPage* page = g_Party.m_lpStagePage)
        m_bStageUnread = !LoadStageFile(page->m_sStageFile.c_str());
    // A stage file that fails to load sets m_bStageUnread, which makes Run leave for the world map
    // instead of calling Init; the restore still happens, so that departure carries the entry
    // state.
    g_Roster = g_RosterBackup;
    g_Party = g_PartyBackup;
    g_System = g_SystemBackup;
    // The party variables point into the common variables of the party.
    BindPartyVariables(g_Database.m_PtValList, g_Party.m_CommonVal);
}

void cMapScene::Run()
{
    // Only the first input's state drives the map.
    INPUT_CLASS& input = g_Input.At(0);
    input.Repeat();
    // V is always left out of the bits passed to Trigger; C is left out too, except on the one
    // frame after m_bCOneShot was set, and the flag is cleared here.
    if (m_bCOneShot) {
        input.Trigger(0xFF & ~BTN_V);
        m_bCOneShot = 0;
    } else {
        input.Trigger(0xFF & ~(BTN_C | BTN_V));
    }
    // Checked before Init, so an unread stage is never initialised.
    if (m_nState == -1 && m_bStageUnread) {
        LeaveUnplayed();
        return;
    }
    if (m_nState == -1) {
        // Init reports failure by throwing a C string. The text is logged and the main window
        // asked to close, and m_nState still becomes 0, so this frame runs phase 0.
        try {
            Init();
        } catch (const char* text) {
            ECSP("%s", text);
            PostMainWindowClose();
        }
        m_nState = 0;
    }
    // A state outside the table runs no phase.
    if (m_nState >= 0 && m_nState < MAP_PHASE_COUNT) m_PhaseTable[m_nState](this);
}

// What is left in g_Stage is the stage as played, not as entered: the party
// turns back to the world map as from the pre-stage menu, with everything as
// it was when the stage was entered. The screen is black after the retry's
// fade-out, so the world map fades in at once.
void cMapScene::LeaveUnplayed()
{
    // Both the next and the current scene are set, and the previous scene is recorded as the map.
    g_Party.m_bReturnPending = 1;
    g_SceneManager.m_nNextScene = SCENE_WORLDMAP;
    g_SceneManager.m_nScene = SCENE_WORLDMAP;
    g_SceneManager.m_nPrevScene = SCENE_MAP;
}

void cMapScene::PrepareBoard()
{
    // Each work grid holds one int per map chip and is zeroed here, so no range from a former
    // board survives.
    const int cells = g_Stage.m_MapChip.Count();
    for (VECTOR_CLASS<int>* grid : {&m_MoveGrid, &m_AttackGrid, &m_ReachGrid, &m_RegionGrid, &m_GoalDistGrid,
                                    &m_VisitedGrid, &m_ReverseDistGrid, &m_FreeCellGrid})
        grid->assign((size_t)cells, 0);
    m_UnitGrid.assign((size_t)cells, nullptr);
    m_GroupZones.clear();
    m_GroupZones.Resize(ENEMY_GROUP_COUNT);
    g_EventAllies.clear();
    // With all groups shown at start the flags invert: every group from 1 to 100 is shown and
    // entry 0 is hidden.
    if (g_Stage.m_bAllGroupsAtStart) {
        m_GroupShown.assign(ENEMY_GROUP_COUNT, 1);
        m_GroupShown[0] = 0;
    }
    m_UnitGrid.assign((size_t)cells, nullptr);
    m_lpLeader = nullptr;
    // Each roster member's turn state is reset. When the leader rule is on, the last member with a
    // non-zero class and the leader flag becomes m_lpLeader.
    for (cFriend& member : g_Roster) {
        member.ResetTurnState();
        if (g_System.m_bLeader && member.m_nClass != 0 && member.m_bLeader) m_lpLeader = &member;
    }
    PlaceStageEnemies(m_EnemyStorage, m_EnemyUnits, g_Stage.m_PutEnemy);
    const int start = g_Stage.m_nStartGroup;
    // A start group number outside the position list leaves no start group, so IsStartCell refuses
    // every cell and the cursor keeps its place.
    const bool named = start >= 0 && start < g_Stage.m_GroupPos.Count();
    g_Stage.m_lpStartGroup = named ? &g_Stage.m_GroupPos[start] : nullptr;
    if (g_Stage.m_lpStartGroup)
        SetMapCursor(g_Cursor.m_lpTop, g_Stage.m_lpStartGroup->m_nCenterX, g_Stage.m_lpStartGroup->m_nCenterY);
    // A world-map page with a variation writes its value into the common variable it names before
    // play starts.
    if (const cWorldEventPage* page = g_Party.m_lpStagePage)
        if (page->m_bVariation) g_Party.m_CommonVal.At(page->m_nVariationGVal) = page->m_nVariationValue;
    g_Party.ResetTextVariables();
    g_Cursor.Clear();
}

// ---- cells, camera and cursor ----

bool cMapScene::IsOnMap(int x, int y) const
{
    return x >= 0 && y >= 0 && x < g_Stage.m_nWidth && y < g_Stage.m_nHeight;
}

// Places the camera's top-left cell so that the given cell lands on view cell (9, 7). Cell (12,
// 10) gives camera (3, 3) and cell (2, 1) gives (-7, -6); nothing clamps the result.
void cMapScene::CentreCamera(const CURSOR_MEMORY* cell)
{
    m_nCameraX = cell->nX - VIEW_CURSOR_X;
    m_nCameraY = cell->nY - VIEW_CURSOR_Y;
}

// The reverse of CentreCamera: the cell under view cell (9, 7) for the current camera, e.g. camera
// (3, 3) → cell (12, 10).
void cMapScene::CursorToViewCentre(CURSOR_MEMORY* cursor)
{
    cursor->nX = m_nCameraX + VIEW_CURSOR_X;
    cursor->nY = m_nCameraY + VIEW_CURSOR_Y;
    cursor->nPixelX = VIEW_CURSOR_X * MAP_CELL_SIZE;
    cursor->nPixelY = VIEW_CURSOR_Y * MAP_CELL_SIZE;
}

void cMapScene::SetMapCursor(CURSOR_MEMORY* cursor, int x, int y)
{
    cursor->nX = x;
    cursor->nY = y;
    CentreCamera(cursor);
    // The cursor always sits at pixel (288, 224), which is view cell (9, 7) times 32; the map
    // scrolls under it.
    cursor->nPixelX = VIEW_CURSOR_X * MAP_CELL_SIZE;
    cursor->nPixelY = VIEW_CURSOR_Y * MAP_CELL_SIZE;
}

void cMapScene::MoveMapCursor(CURSOR_MEMORY* cursor, const INPUT_CLASS* input)
{
    // Holding C moves three cells a frame. Left wins over right and up over down, but a horizontal
    // and a vertical step combine into a diagonal.
    const int step = (input->m_wButton & BTN_C) ? 3 : 1;
    const unsigned short dir = input->m_wDir;
    int x = cursor->nX;
    int y = cursor->nY;
    if (dir & DIR_LEFT)
        x -= step;
    else if (dir & DIR_RIGHT)
        x += step;
    if (dir & DIR_UP)
        y -= step;
    else if (dir & DIR_DOWN)
        y += step;
    // Clamped to the map: with width 20, x 18 moved right with C gives 21, kept at 19; x 1 moved
    // left with C gives -2, kept at 0.
    x = x > g_Stage.m_nWidth - 1 ? g_Stage.m_nWidth - 1 : x;
    y = y > g_Stage.m_nHeight - 1 ? g_Stage.m_nHeight - 1 : y;
    cursor->nX = x < 0 ? 0 : x;
    cursor->nY = y < 0 ? 0 : y;
    // Re-centres the camera on the clamped cell.
    SetMapCursor(cursor, cursor->nX, cursor->nY);
}

// ---- occupancy ----

cChara* cMapScene::GetUnitAt(int x, int y) { return m_UnitGrid.At(GetMapIndex(x, y)); }

cChara* cMapScene::GetUnitAtCursor(const CURSOR_MEMORY* cursor) { return GetUnitAt(cursor->nX, cursor->nY); }

// Writes the new cell only and leaves the unit's old cell untouched, so callers that move a unit
// must clear the old cell first, as MoveUnit does.
void cMapScene::SetUnitCell(cChara* unit, int x, int y)
{
    unit->m_nX = x;
    unit->m_nY = y;
    unit->SyncCarriedEvent();
    m_UnitGrid.At(GetMapIndex(x, y)) = unit;
}

// True when the unit ends on the board. It lands on (x, y) if that cell is free or already its
// own; otherwise, unless bNoSearch forbids the search, it lands on the free cell SearchFreeCell
// finds within PATH_BUDGET steps.
bool cMapScene::PutChara(cChara* unit, int x, int y, int bNoSearch)
{
    if (!IsOnMap(x, y)) return false;
    cChara* there = GetUnitAt(x, y);
    if (there == unit) return true;
    if (!there) {
        SetUnitCell(unit, x, y);
        return true;
    }
    if (bNoSearch) return false;
    // The visit grid and the best cell are reset so a former search's marks cannot block this one;
    // nBestBudget -1 means nothing found.
    m_FreeCellGrid.assign(m_UnitGrid.size(), 0);
    g_PathSearch.nBestBudget = -1;
    g_PathSearch.nBestX = -1;
    g_PathSearch.nBestY = -1;
    g_PathSearch.lpMover = unit;
    SearchFreeCell(x, y, PATH_BUDGET);
    if (g_PathSearch.nBestBudget < 0) return false;
    SetUnitCell(unit, g_PathSearch.nBestX, g_PathSearch.nBestY);
    return true;
}

// The nearest cell by orthogonal steps that holds no living unit; among
// equally near ones the first a depth-first walk up, down, left, right
// reaches.
void cMapScene::SearchFreeCell(int x, int y, int budget)
{
    PATH_SEARCH& search = g_PathSearch;
    const CELL_ORDER order = FixedOrder();
    // Each visited cell holds the budget left plus one, so 0 means unvisited. A cell is taken
    // again only when reached with strictly more budget than before, and never when b + 1 cannot
    // beat the best free cell already found. Each step costs 1, so more budget left means nearer:
    // from budget 10, a free cell two steps away records 9, and a free cell three steps away (8)
    // is refused.
    auto enter = [&](int cx, int cy, int b) {
        int& value = m_FreeCellGrid.At(GetMapIndex(cx, cy));
        if (value > b) return false;
        if (b + 1 <= search.nBestBudget) return false;
        value = b + 1;
        cChara* unit = GetUnitAt(cx, cy);
        // An empty cell, or one whose unit is not alive on the map, counts as free, the start cell
        // included.
        if (!unit || !unit->IsAliveOnMap()) {
            search.nBestBudget = b + 1;
            search.nBestX = cx;
            search.nBestY = cy;
        }
        return true;
    };
    // Steps pass through occupied cells; only leaving the map stops them.
    auto child = [&](int cx, int cy, int b, int i, int* nx, int* ny, int* nb) {
        *nx = cx + order.dx[i];
        *ny = cy + order.dy[i];
        *nb = b - 1;
        return IsCellOnMap(*nx, *ny);
    };
    WalkDepthFirst(x, y, budget, enter, child);
}

bool cMapScene::MoveUnit(cChara* unit, int x, int y, const VECTOR_CLASS<int>* rangeGrid)
{
    // With a range grid, any cell marked below 1 is out of range; without one, any cell is
    // allowed.
    if (rangeGrid && rangeGrid->At(GetMapIndex(x, y)) < 1) {
        ECSP("移動範囲外？ (%d,%d)", x, y);
        return false;
    }
    cChara* there = GetUnitAt(x, y);
    // The unit's own cell counts as free, so a move onto itself succeeds.
    if (there && there != unit) return false;
    // The old cell is emptied before the new one is written, which keeps a move onto the same cell
    // filled.
    m_UnitGrid.At(GetMapIndex(unit->m_nX, unit->m_nY)) = nullptr;
    SetUnitCell(unit, x, y);
    return true;
}

void cMapScene::ClearUnitFromGrid(const cChara* unit)
{
    // Clears every cell holding the unit, not only the cell at its recorded x and y.
    for (cChara*& cell : m_UnitGrid)
        if (cell == unit) cell = nullptr;
}

// ---- start cells ----

bool cMapScene::TakeBackPlacedUnit(cChara* unit)
{
    // Fixed units stay put. Otherwise the first cell holding the unit is emptied and its placed
    // and fixed flags are reset; the result is false when it holds no cell.
    if (!unit || unit->Fixed()) return false;
    for (cChara*& cell : m_UnitGrid) {
        if (cell != unit) continue;
        cell = nullptr;
        unit->Placed() = 0;
        unit->Fixed() = 0;
        return true;
    }
    return false;
}

namespace {

bool IsStartCell(int x, int y)
{
    const cGroupPos* group = g_Stage.m_lpStartGroup;
    // No start group means no start cells.
    return group && IsXYInList(x, y, group->m_Cells);
}

}  // namespace

bool cMapScene::PlaceOnStartCell(int x, int y, cChara* unit)
{
    if (!IsStartCell(x, y)) return false;
    cChara* there = GetUnitAt(x, y);
    // A null unit empties the cell: true if the cell is already empty or its friend came off,
    // false for an enemy or a fixed unit.
    if (!unit) {
        if (!there) return true;
        if (there->m_bEnemy) return false;
        return TakeBackPlacedUnit(there);
    }
    // Enemies on start cells are never displaced. A different friend there is taken back first,
    // and a unit already placed elsewhere is lifted from its old cell. E.g. A on (3, 4) placed on
    // (5, 4), held by B: B comes off, A leaves (3, 4) and A goes to (5, 4). If B is fixed, the
    // call fails with nothing changed.
    if (there && there->m_bEnemy) return false;
    if (there && there != unit && !TakeBackPlacedUnit(there)) return false;
    if (unit->Placed() && there != unit && !TakeBackPlacedUnit(unit)) return false;
    unit->Placed() = 1;
    unit->m_nX = x;
    unit->m_nY = y;
    m_UnitGrid.At(GetMapIndex(x, y)) = unit;
    return true;
}

bool cMapScene::PlaceOnStartCellAtCursor(cChara* unit, const CURSOR_MEMORY* cursor)
{
    return PlaceOnStartCell(cursor->nX, cursor->nY, unit);
}

int cMapScene::FindPlacedLeader()
{
    // Returns the cell index of the first placed friend leader in grid order, not the unit itself;
    // -1 when the leader rule is off or no leader is placed.
    if (!g_System.m_bLeader) return -1;
    for (int i = 0; i < m_UnitGrid.Count(); ++i) {
        const cChara* unit = m_UnitGrid[i];
        if (unit && !unit->m_bEnemy && unit->m_bLeader) return i;
    }
    return -1;
}

bool cMapScene::HasPlacedFriend() const
{
    for (const cChara* unit : m_UnitGrid)
        if (unit && !unit->m_bEnemy) return true;
    return false;
}

void cMapScene::AttachEventsToUnits()
{
    // Holders are reset first, so an event whose cell is now empty ends with no holder.
    for (cEvent& event : g_Stage.m_Event) event.m_lpHolder = nullptr;
    for (cEvent& event : g_Stage.m_Event) {
        if (!event.m_bCharaHold) continue;
        // Friends are searched before enemies. The break ends only the current list, so a matching
        // enemy found after a matching friend takes the event.
        for (LIST_CLASS<cChara*>* units : {&m_FriendUnits, &m_EnemyUnits}) {
            for (cChara* unit : *units) {
                if (unit->m_nX != event.m_nX || unit->m_nY != event.m_nY) continue;
                event.m_lpHolder = unit;
                unit->m_lpCarriedEvent = &event;
                break;
            }
        }
    }
}

// ---- unit tests and look-ups ----

bool cMapScene::IsUnitPlaced(const cChara* unit) const { return unit->m_nTurnMark1 != 0; }

bool cMapScene::IsUnitAlive(const cChara* unit) const { return unit && unit->IsAliveOnMap(); }

bool cMapScene::CanUnitAct(const cChara* unit) const
{
    // A unit acts only while alive, with m_nTurnMark3 clear, and on the side whose turn it is.
    if (!IsUnitAlive(unit) || unit->m_nTurnMark3) return false;
    return m_bFriendTurn ? !unit->m_bEnemy : unit->m_bEnemy != 0;
}

bool cMapScene::IsOpponentUnit(const cChara* unit, const cChara* other) const
{
    // other must not be null; unit may be.
    return IsUnitAlive(unit) && unit->m_bEnemy != other->m_bEnemy;
}

bool cMapScene::IsUnitCellMarked(const cChara* unit, const VECTOR_CLASS<int>& grid) const
{
    return grid.At(GetMapIndex(unit->m_nX, unit->m_nY)) != 0;
}

cChara* cMapScene::FindFirstLivingFriend()
{
    for (cChara* unit : m_FriendUnits)
        if (IsUnitAlive(unit)) return unit;
    return nullptr;
}

cChara* cMapScene::FindEnemyByCharaId(LIST_CLASS<cChara*>& list, int id)
{
    // Only units with a character id can match, and the first match in list order is returned.
    for (cChara* unit : list)
        if (unit->m_bHasCharaId && unit->m_nCharaId == id) return unit;
    return nullptr;
}

bool cMapScene::IsUnitGroupShown(const cChara* unit) const
{
    // Units outside any group are always shown; otherwise the group's flag decides.
    return unit->m_bHasGroup == 0 || m_GroupShown.At(unit->m_nGroupNo) != 0;
}
