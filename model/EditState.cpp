/*
 * Holds what the stage and world-map editors keep between uses of their windows: palette switching
 * that saves the outgoing palette's tool, selection and block into a view slot and loads the
 * incoming one's, tool choice, resets when a stage or world map is opened, and bounded undo and
 * redo histories of whole snapshots. A stage snapshot is the map cells plus the placed enemies and
 * events; a world-map snapshot is the cells plus the world events. Undo and Redo push the current
 * data onto the opposite history, then take the newest snapshot of the first. Every push first
 * compares an estimated size with g_lpfnFreePhysMemory and clears all histories when it does not
 * fit.
 */
#include "model/EditState.h"

#ifndef QV_GAME
#include "common/SystemInfo.h"
#include "model/EditConfig.h"
#include "model/Globals.h"
#include "model/Stage.h"
#include "model/WorldMap.h"

// Stays null until the editor installs its windows; SetPalette then only stores the choice.
cEditStateWindows* g_lpEditStateWindows = nullptr;
unsigned (*g_lpfnFreePhysMemory)() = GetFreePhysMemory;

namespace {

// The world map's fixed undo depth; unlike the stage it does not follow the settings' m_nUndoMax.
const int WORLD_UNDO_MAX = 3;

void FillBlock(int* cells, int count, int value)
{
    for (int i = 0; i < count; ++i) cells[i] = value;
}

// Sets only the four selection fields; the tool and sub-tool in the slot stay, so a reset keeps
// the tool a palette last had.
void SetViewSlot(int* slot, int entry, int row, int blockW, int blockH)
{
    slot[VIEW_SELENTRY] = entry;
    slot[VIEW_ROW] = row;
    slot[VIEW_BLOCKW] = blockW;
    slot[VIEW_BLOCKH] = blockH;
}

// Both editors keep the same six fields per view slot.
template <class S> void SaveViewOf(S& state, int* view)
{
    view[VIEW_TOOL] = state.m_nTool;
    view[VIEW_SUBTOOL] = state.m_nSubTool;
    SetViewSlot(view, state.m_nSelEntry, state.m_nPaletteRow, state.m_nBlockW, state.m_nBlockH);
}

// The exact inverse of SaveViewOf, so a palette switched away and back returns with the same tool,
// selection and block.
template <class S> void LoadViewOf(S& state, const int* view)
{
    state.m_nTool = view[VIEW_TOOL];
    state.m_nSubTool = view[VIEW_SUBTOOL];
    state.m_nSelEntry = view[VIEW_SELENTRY];
    state.m_nPaletteRow = view[VIEW_ROW];
    state.m_nBlockW = view[VIEW_BLOCKW];
    state.m_nBlockH = view[VIEW_BLOCKH];
}

// Every slot starts with the pen, entry 0, row 0 and a 1 x 1 block.
template <size_t N> void InitViewSlots(int (&slots)[N][VIEW_INTS])
{
    // The slot of the palette in front is filled too, but it is only read after another palette
    // has been in front and SaveView has overwritten it.
    for (int* slot : slots) {
        slot[VIEW_TOOL] = 0;
        slot[VIEW_SUBTOOL] = 0;
        SetViewSlot(slot, 0, 0, 1, 1);
    }
}

template <class T> void DropOldest(LIST_CLASS<T>& list)
{
    // The oldest snapshot is at the front; an empty list is left alone.
    if (!list.empty()) list.pop_front();
}

template <class T> void Append(LIST_CLASS<T>& list, const T& snapshot) { list.push_back(snapshot); }

// The newest snapshot becomes the current state; swapping moves it without a
// copy.
template <class T> void TakeNewest(LIST_CLASS<T>& list, T& current)
{
    // The list must not be empty; StepHistory checks every source list first. The popped element
    // holds the replaced data, which the caller has already pushed onto the other history.
    current.swap(list.back());
    list.pop_back();
}

// A settings file may hold any depth; fewer than one snapshot would leave
// nothing to undo and a negative one would never bound the history.
unsigned UndoDepth()
{
    // For example, a stored depth of 0 or -5 gives 1, and the default 3 gives 3.
    return g_EditConfig.m_nUndoMax < 1 ? 1u : (unsigned)g_EditConfig.m_nUndoMax;
}

}  // namespace

// ---- the stage ----

// The stage global is built after this one: the first reset assumes the
// default stage, which has no events.
cStageEditState::cStageEditState()
    : m_bStageOpen(0), m_bStageChanged(0), m_bEventPltChanged(0), m_bWorldMapChanged(0), m_nPalette(0),
      m_nTool(0), m_nSubTool(0), m_lpEditPutEnemy(nullptr), m_PltEvent(cBeforeMain()), m_lpEditEvent(nullptr),
      m_bEditExistingEvent(0), m_bEventClipboard(0), m_EventClipboard(cBeforeMain()), m_nSelEntry(0),
      m_nPaletteRow(0), m_nPickX(-1), m_nPickY(-1), m_nBlockW(1), m_nBlockH(1), m_nLineX(0), m_nLineY(0),
      m_nPenX(-1), m_nPenY(-1), m_nRectX(0), m_nRectY(0), m_nRectW(0), m_nRectH(0), m_bToolStroke(0)
{
    // Chip cells start at 0 and enemy cells at -1, no enemy.
    FillBlock(&m_ChipBlock[0][0], 64 * 64, 0);
    FillBlock(&m_EnemyBlock[0][0], 64 * 64, -1);
    InitViewSlots(m_View);
    // With zero stage events the event palette's slot starts with nothing selected.
    ResetWith(0);
}

cStageEditState* cStageEditState::Reset()
{
    // Reads the event count of g_Stage, so it belongs after the stage has been loaded; returning
    // this lets a caller chain on the reset state.
    ResetWith(g_Stage.m_Event.Count());
    return this;
}

// The marks of the event palette and the world map stay: a reset reloads
// neither, and what they mark is still changed in memory, to be asked about
// at the editor's close (or, for a palette file that could not be read,
// still not the editor's to replace unasked).
void cStageEditState::ResetWith(int stageEvents)
{
    m_bStageOpen = 0;
    m_bStageChanged = 0;
    m_nPalette = 0;
    m_nTool = 0;
    m_nSubTool = 0;
    m_lpEditPutEnemy = nullptr;
    m_lpEditEvent = nullptr;
    m_nSelEntry = 0;
    m_nPickX = -1;
    m_nPickY = -1;
    m_nBlockW = 1;
    m_nBlockH = 1;
    m_bToolStroke = 0;
    // The enemy palette's slot starts with nothing selected: entry -1, row -1 and a 0 x 0 block.
    SetViewSlot(m_View[1], -1, -1, 0, 0);
    // A stage with, say, 3 events gets entry 0, row 0 and a 1 x 1 block in the event slot; a stage
    // with none gets entry -1 and a 0 x 0 block.
    if (stageEvents > 0)
        SetViewSlot(m_View[2], 0, 0, 1, 1);
    else
        SetViewSlot(m_View[2], -1, 0, 0, 0);
}

void cStageEditState::SetPalette(int n)
{
    // Only 0 to 2 are accepted; any other n changes nothing and the windows are not told.
    if (n < 0 || n > 2) return;
    // Choosing the palette already in front skips the save and load, so its tool and selection
    // stay; the windows are still updated.
    if (n != m_nPalette) {
        SaveView(m_nPalette);
        LoadView(n);
    }
    m_nPalette = n;
    if (!g_lpEditStateWindows) return;
    g_lpEditStateWindows->UpdatePaletteMenu();
    g_lpEditStateWindows->UpdatePaletteButtons();
    g_lpEditStateWindows->OpenPalette(n);
}

// Cycles 0, 1, 2, 0; any value of 2 or more goes back to 0.
void cStageEditState::NextPalette() { SetPalette(m_nPalette >= 2 ? 0 : m_nPalette + 1); }

void cStageEditState::SetTool(int t)
{
    m_nTool = t;
    // Any t is stored as the tool, but only 0 to 3 also become the sub-tool; t = 5 leaves the
    // sub-tool as it was.
    if (t >= 0 && t <= 3) m_nSubTool = t;
}

void cStageEditState::SaveView(int slot) { SaveViewOf(*this, m_View[slot]); }

void cStageEditState::LoadView(int slot) { LoadViewOf(*this, m_View[slot]); }

unsigned cStageEditState::GetHistorySize(const VECTOR_CLASS<int>& map, const VECTOR_CLASS<cPutEnemy>& enemies,
                                         const VECTOR_CLASS<cEvent>& events)
{
    // An estimate: 4 bytes per map cell, 56 per placed enemy plus 24 per move-AI entry, 80 per
    // event plus 24 per page. For 5000 cells, two enemies of 3 AI entries and one event of 2
    // pages: 20000 + 2 x 128 + 128 = 20384.
    unsigned size = 4u * (unsigned)map.size();
    for (const cPutEnemy& enemy : enemies) size += 56u + 24u * (unsigned)enemy.m_MoveAI.size();
    for (const cEvent& event : events) size += 80u + 24u * (unsigned)event.m_Pages.size();
    return size;
}

int cStageEditState::PushHistory(MAP_HISTORY& mapList, ENEMY_HISTORY& enemyList, EVENT_HISTORY& eventList,
                                 const VECTOR_CLASS<int>& map, const VECTOR_CLASS<cPutEnemy>& enemies,
                                 const VECTOR_CLASS<cEvent>& events)
{
    // The size is checked before any snapshot is added; when it does not fit, the undo and redo
    // lists of both directions are cleared, not only the target.
    if (GetHistorySize(map, enemies, events) >= g_lpfnFreePhysMemory()) {
        ClearHistory();
        return 0;
    }
    // The depth is measured on the map list alone, as the three lists always grow and shrink
    // together. The same depth bounds the redo lists, which StepHistory fills through here. With
    // depth 3 and 3 held, the oldest goes before the fourth is appended.
    if ((unsigned)mapList.size() >= UndoDepth()) {
        DropOldest(mapList);
        DropOldest(enemyList);
        DropOldest(eventList);
    }
    Append(mapList, map);
    Append(enemyList, enemies);
    Append(eventList, events);
    return 1;
}

void cStageEditState::PushUndo(const VECTOR_CLASS<int>& map, const VECTOR_CLASS<cPutEnemy>& enemies,
                               const VECTOR_CLASS<cEvent>& events)
{
    // The result is not needed here: on failure PushHistory has already cleared both histories.
    PushHistory(m_UndoMap, m_UndoEnemy, m_UndoEvent, map, enemies, events);
    m_RedoMap.clear();
    m_RedoEnemy.clear();
    m_RedoEvent.clear();
}

void cStageEditState::StepHistory(MAP_HISTORY& fromMap, ENEMY_HISTORY& fromEnemy, EVENT_HISTORY& fromEvent,
                                  MAP_HISTORY& toMap, ENEMY_HISTORY& toEnemy, EVENT_HISTORY& toEvent,
                                  VECTOR_CLASS<int>& map, VECTOR_CLASS<cPutEnemy>& enemies,
                                  VECTOR_CLASS<cEvent>& events)
{
    // With no snapshot to take, as right after a reset, nothing changes.
    if (fromMap.empty() || fromEnemy.empty() || fromEvent.empty()) return;
    // The current data goes onto the opposite history first; if memory runs short there, all lists
    // are emptied and the current data stays as it is.
    if (!PushHistory(toMap, toEnemy, toEvent, map, enemies, events)) return;
    // Undo with A and B held and C current: C goes onto redo, B becomes current, undo keeps A.
    TakeNewest(fromMap, map);
    TakeNewest(fromEnemy, enemies);
    TakeNewest(fromEvent, events);
}

void cStageEditState::Undo(VECTOR_CLASS<int>& map, VECTOR_CLASS<cPutEnemy>& enemies, VECTOR_CLASS<cEvent>& events)
{
    StepHistory(m_UndoMap, m_UndoEnemy, m_UndoEvent, m_RedoMap, m_RedoEnemy, m_RedoEvent, map, enemies, events);
}

void cStageEditState::Redo(VECTOR_CLASS<int>& map, VECTOR_CLASS<cPutEnemy>& enemies, VECTOR_CLASS<cEvent>& events)
{
    // Redo is the same step with the two histories swapped.
    StepHistory(m_RedoMap, m_RedoEnemy, m_RedoEvent, m_UndoMap, m_UndoEnemy, m_UndoEvent, map, enemies, events);
}

void cStageEditState::ClearHistory()
{
    m_UndoMap.clear();
    m_UndoEnemy.clear();
    m_UndoEvent.clear();
    m_RedoMap.clear();
    m_RedoEnemy.clear();
    m_RedoEvent.clear();
}

// ---- the world map ----

cWorldMapEditState::cWorldMapEditState() : m_lpEditEvent(nullptr)
{
    // All 150 x 200 chip cells start at 0.
    FillBlock(&m_ChipBlock[0][0], 150 * 200, 0);
    InitViewSlots(m_View);
    ResetFields();
}

void cWorldMapEditState::ResetFields()
{
    // Shared by the constructor and Reset; unlike the stage reset it also drops the event
    // clipboard flag and the picking flag, and leaves m_PltEvent to Reset.
    m_lpEditEvent = nullptr;
    m_nPalette = 0;
    m_nTool = 0;
    m_nSubTool = 0;
    m_nSelEntry = 0;
    m_nPaletteRow = 0;
    m_nBlockW = 1;
    m_nBlockH = 1;
    m_nPickX = -1;
    m_nPickY = -1;
    m_bPicking = 0;
    m_bEventClipboard = 0;
}

cWorldMapEditState* cWorldMapEditState::Reset()
{
    ResetFields();
    // The event palette's slot selects entry 0 only when the world map has placed events;
    // m_nSelEntry is 0 after ResetFields, so the palette's first entry is copied into m_PltEvent
    // when there is one.
    if (!g_WorldMap.m_Event.empty()) {
        SetViewSlot(m_View[1], 0, 0, 1, 1);
        // A world map may hold placed events and an empty palette.
        if (m_nSelEntry < g_WorldMap.m_EventPlt.Count()) m_PltEvent = g_WorldMap.m_EventPlt[m_nSelEntry];
    } else {
        SetViewSlot(m_View[1], -1, -1, 0, 0);
    }
    // Unlike the stage reset, this reset also empties the undo and redo histories.
    ClearHistory();
    return this;
}

void cWorldMapEditState::SetPalette(int n)
{
    // Only the two world palettes, 0 and 1, are accepted.
    if (n < 0 || n > 1) return;
    if (n != m_nPalette) {
        SaveView(m_nPalette);
        LoadView(n);
    }
    m_nPalette = n;
    if (!g_lpEditStateWindows) return;
    g_lpEditStateWindows->UpdateWorldPaletteMenu();
    g_lpEditStateWindows->UpdateWorldPaletteButtons();
    g_lpEditStateWindows->OpenWorldPalette(n);
}

// Toggles between the two; any value other than 0 goes to 0.
void cWorldMapEditState::NextPalette() { SetPalette(m_nPalette == 0 ? 1 : 0); }

void cWorldMapEditState::SetTool(int t)
{
    m_nTool = t;
    // Any t is stored; only the pen, 0, also sets the sub-tool to 0, and other tools keep the
    // previous sub-tool.
    if (t == 0) m_nSubTool = 0;
}

void cWorldMapEditState::SaveView(int slot) { SaveViewOf(*this, m_View[slot]); }

void cWorldMapEditState::LoadView(int slot) { LoadViewOf(*this, m_View[slot]); }

unsigned cWorldMapEditState::GetHistorySize(const VECTOR_CLASS<int>& map, const VECTOR_CLASS<cWorldEvent>& events)
{
    // 4 bytes per cell plus 64 per world event and 24 per page: 30000 cells and two one-page
    // events give 120000 + 2 x 88 = 120176.
    unsigned size = 4u * (unsigned)map.size();
    for (const cWorldEvent& event : events) size += 64u + 24u * (unsigned)event.m_Pages.size();
    return size;
}

int cWorldMapEditState::PushHistory(MAP_HISTORY& mapList, WORLD_EVENT_HISTORY& eventList,
                                    const VECTOR_CLASS<int>& map, const VECTOR_CLASS<cWorldEvent>& events)
{
    if (GetHistorySize(map, events) >= g_lpfnFreePhysMemory()) {
        ClearHistory();
        return 0;
    }
    // A fixed depth of 3 for both histories; with 3 held the oldest is dropped before the new
    // snapshot is appended.
    if (mapList.size() >= (size_t)WORLD_UNDO_MAX) {
        DropOldest(mapList);
        DropOldest(eventList);
    }
    Append(mapList, map);
    Append(eventList, events);
    return 1;
}

void cWorldMapEditState::StepHistory(MAP_HISTORY& fromMap, WORLD_EVENT_HISTORY& fromEvent, MAP_HISTORY& toMap,
                                     WORLD_EVENT_HISTORY& toEvent, VECTOR_CLASS<int>& map,
                                     VECTOR_CLASS<cWorldEvent>& events)
{
    if (fromMap.empty() || fromEvent.empty()) return;
    // As for the stage, a push that runs short of memory empties every list, so nothing is taken
    // and the current data stays.
    if (!PushHistory(toMap, toEvent, map, events)) return;
    TakeNewest(fromMap, map);
    TakeNewest(fromEvent, events);
}

void cWorldMapEditState::Undo(VECTOR_CLASS<int>& map, VECTOR_CLASS<cWorldEvent>& events)
{
    StepHistory(m_UndoMap, m_UndoEvent, m_RedoMap, m_RedoEvent, map, events);
}

void cWorldMapEditState::Redo(VECTOR_CLASS<int>& map, VECTOR_CLASS<cWorldEvent>& events)
{
    StepHistory(m_RedoMap, m_RedoEvent, m_UndoMap, m_UndoEvent, map, events);
}

void cWorldMapEditState::ClearHistory()
{
    m_UndoMap.clear();
    m_UndoEvent.clear();
    m_RedoMap.clear();
    m_RedoEvent.clear();
}
#endif
