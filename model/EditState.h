// What the stage and world-map editors remember outside their windows: the
// open stage, the palette in front, the drawing tool and the block it
// paints with, one view slot per palette, the event clipboards, and the
// undo and redo histories of snapshots. Both objects are globals, so they
// outlive every rebuild of the main dialog.
#pragma once

#ifndef QV_GAME
#include "common/Containers.h"
#include "model/Event.h"
#include "model/PutEnemy.h"
#include "model/WorldEvent.h"

// What the edit states ask of the editor's windows when the palette in
// front changes. The editor installs its windows at start-up; while none is
// installed (tests of the states alone) nothing is shown.
class cEditStateWindows {
public:
    virtual ~cEditStateWindows() {}
    // The stage editor: check the palette's menu item and toolbar button,
    // then open the palette (0 map chips, 1 enemies, 2 events).
    virtual void UpdatePaletteMenu() = 0;
    virtual void UpdatePaletteButtons() = 0;
    virtual void OpenPalette(int palette) = 0;
    // The world-map editor: the same for its two palettes (0 chips, 1 events).
    virtual void UpdateWorldPaletteMenu() = 0;
    virtual void UpdateWorldPaletteButtons() = 0;
    virtual void OpenWorldPalette(int palette) = 0;
};
extern cEditStateWindows* g_lpEditStateWindows;

// The available physical memory in bytes, read before each snapshot; tests
// replace it to run short of memory.
extern unsigned (*g_lpfnFreePhysMemory)();

// One snapshot history: each snapshot is one element of every list, newest
// last.
typedef LIST_CLASS<VECTOR_CLASS<int>> MAP_HISTORY;
typedef LIST_CLASS<VECTOR_CLASS<cPutEnemy>> ENEMY_HISTORY;
typedef LIST_CLASS<VECTOR_CLASS<cEvent>> EVENT_HISTORY;
typedef LIST_CLASS<VECTOR_CLASS<cWorldEvent>> WORLD_EVENT_HISTORY;

// The six ints a palette keeps while another palette is in front.
enum {
    VIEW_TOOL = 0,
    VIEW_SUBTOOL = 1,
    VIEW_SELENTRY = 2,
    VIEW_ROW = 3,
    VIEW_BLOCKW = 4,
    VIEW_BLOCKH = 5,
    VIEW_INTS = 6,
};

// The sub-tool while a block is being picked with the right button.
const int SUBTOOL_PICK = 5;

class cStageEditState {
public:
    int m_bStageOpen;
    STRING_CLASS m_StagePath;           // empty for a stage never saved
    int m_bStageChanged;
    int m_bEventPltChanged;
    // data\EventPlt.dat was there at start but could not be read: the
    // palette in memory is the default, and the file is still the author's
    // until a save the author agreed to writes it.
    int m_bEventPltUnread = 0;
    int m_bWorldMapChanged;
    int m_nPalette;                     // 0 map chips, 1 enemies, 2 events
    int m_nTool;                        // 0 pen, 1 line, 2 rectangle, 3 fill
    int m_nSubTool;                     // the tool, or SUBTOOL_PICK
    int m_ChipBlock[64][64];
    int m_EnemyBlock[64][64];           // placed-enemy indices, -1 none
    cPutEnemy* m_lpEditPutEnemy;
    cEvent m_PltEvent;
    cEvent* m_lpEditEvent;
    int m_bEditExistingEvent;
    int m_bEventClipboard;
    cEvent m_EventClipboard;
    VECTOR_CLASS<cMoveAI> m_MoveAIClipboard;
    VECTOR_CLASS<cEventPage> m_PageClipboard;
    VECTOR_CLASS<cEventAct> m_ActClipboard;
    int m_nSelEntry;                    // -1 none
    int m_nPaletteRow;
    int m_nPickX, m_nPickY;
    int m_nBlockW, m_nBlockH;
    int m_nLineX, m_nLineY;
    int m_nPenX, m_nPenY;               // the pen stroke's last cell; -1 between strokes
    int m_nRectX, m_nRectY, m_nRectW, m_nRectH;
    int m_bToolStroke;                  // the line or rectangle tool was pressed on the map
    int m_View[3][VIEW_INTS];
    MAP_HISTORY m_UndoMap;
    ENEMY_HISTORY m_UndoEnemy;
    EVENT_HISTORY m_UndoEvent;
    MAP_HISTORY m_RedoMap;
    ENEMY_HISTORY m_RedoEnemy;
    EVENT_HISTORY m_RedoEvent;

    cStageEditState();

    cStageEditState* Reset();
    void SetPalette(int n);
    void NextPalette();
    void SetTool(int t);
    void SaveView(int slot);
    void LoadView(int slot);
    static unsigned GetHistorySize(const VECTOR_CLASS<int>& map, const VECTOR_CLASS<cPutEnemy>& enemies,
                                   const VECTOR_CLASS<cEvent>& events);
    // 0 when memory ran short: the whole history is then gone.
    int PushHistory(MAP_HISTORY& mapList, ENEMY_HISTORY& enemyList, EVENT_HISTORY& eventList,
                    const VECTOR_CLASS<int>& map, const VECTOR_CLASS<cPutEnemy>& enemies,
                    const VECTOR_CLASS<cEvent>& events);
    // The snapshot before an edit: onto the undo history, and the redo
    // history is gone.
    void PushUndo(const VECTOR_CLASS<int>& map, const VECTOR_CLASS<cPutEnemy>& enemies,
                  const VECTOR_CLASS<cEvent>& events);
    void Undo(VECTOR_CLASS<int>& map, VECTOR_CLASS<cPutEnemy>& enemies, VECTOR_CLASS<cEvent>& events);
    void Redo(VECTOR_CLASS<int>& map, VECTOR_CLASS<cPutEnemy>& enemies, VECTOR_CLASS<cEvent>& events);
    void ClearHistory();

private:
    void ResetWith(int stageEvents);
    void StepHistory(MAP_HISTORY& fromMap, ENEMY_HISTORY& fromEnemy, EVENT_HISTORY& fromEvent, MAP_HISTORY& toMap,
                     ENEMY_HISTORY& toEnemy, EVENT_HISTORY& toEvent, VECTOR_CLASS<int>& map,
                     VECTOR_CLASS<cPutEnemy>& enemies, VECTOR_CLASS<cEvent>& events);
};

class cWorldMapEditState {
public:
    int m_nPalette;                     // 0 world-map chips, 1 world events
    int m_nTool;                        // 0 the plain pen
    int m_nSubTool;
    int m_ChipBlock[150][200];
    cWorldEvent m_PltEvent;
    cWorldEvent* m_lpEditEvent;
    int m_bEventClipboard;
    cWorldEvent m_EventClipboard;
    int m_nSelEntry;
    int m_nPaletteRow;
    int m_nPickX, m_nPickY;
    int m_nBlockW, m_nBlockH;
    int m_bPicking;
    int m_View[2][VIEW_INTS];
    MAP_HISTORY m_UndoMap;
    WORLD_EVENT_HISTORY m_UndoEvent;
    MAP_HISTORY m_RedoMap;
    WORLD_EVENT_HISTORY m_RedoEvent;

    cWorldMapEditState();

    cWorldMapEditState* Reset();
    void SetPalette(int n);
    void NextPalette();
    void SetTool(int t);
    void SaveView(int slot);
    void LoadView(int slot);
    static unsigned GetHistorySize(const VECTOR_CLASS<int>& map, const VECTOR_CLASS<cWorldEvent>& events);
    int PushHistory(MAP_HISTORY& mapList, WORLD_EVENT_HISTORY& eventList, const VECTOR_CLASS<int>& map,
                    const VECTOR_CLASS<cWorldEvent>& events);
    void Undo(VECTOR_CLASS<int>& map, VECTOR_CLASS<cWorldEvent>& events);
    void Redo(VECTOR_CLASS<int>& map, VECTOR_CLASS<cWorldEvent>& events);
    void ClearHistory();

private:
    void ResetFields();
    void StepHistory(MAP_HISTORY& fromMap, WORLD_EVENT_HISTORY& fromEvent, MAP_HISTORY& toMap,
                     WORLD_EVENT_HISTORY& toEvent, VECTOR_CLASS<int>& map, VECTOR_CLASS<cWorldEvent>& events);
};
#endif
