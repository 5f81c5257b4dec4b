// The world map between stages (scene 2): the party walks cell by cell over
// the author's world map; world events show the first of their pages whose
// conditions hold; a stage page leads, after a question, into the stage, and
// cancel goes back to the preparation. The walking rules build without the
// display; the frames and drawing live in WorldMapScene_w32.cpp.
#pragma once

#include "common/Cursor.h"
#include "game/Scene.h"
#include "game/scenes/shared/BackScroll.h"

class cWorldEvent;
class cWorldEventPage;

enum WORLDMAP_PHASE {
    WORLDPHASE_FADEIN = 0,
    WORLDPHASE_MAP = 1,
    WORLDPHASE_STAGE_ENTRY = 2,
    WORLDPHASE_FADEOUT = 3,
    WORLDPHASE_COUNT = 4,
};

enum WORLD_EVENT_TYPE { WORLD_EVENT_STAGE = 0, WORLD_EVENT_ROAD = 1, WORLD_EVENT_WALL = 2 };

// The view is 20 x 15 cells with the party on view cell (9, 7), drawn at
// pixel (288, 224).
const int WORLD_VIEW_CELLS_X = 20;
const int WORLD_VIEW_CELLS_Y = 15;
const int WORLD_VIEW_PARTY_X = 9;
const int WORLD_VIEW_PARTY_Y = 7;
const int WORLD_CELL = 32;

// The page's stage is marked cleared in the party's list; a stage number
// outside the list counts as not cleared.
bool IsWorldPageCleared(const cWorldEventPage& page);
// The party may stand on the page's cell without entering its stage.
bool IsWorldPagePassable(const cWorldEventPage& page);
// The first page, in list order, whose appearance stage is cleared (or 0)
// and whose common-variable condition holds; null when none does.
cWorldEventPage* FindActiveWorldPage(cWorldEvent* event);
// The world chip on the cell (clamped into the map) forbids walking.
bool IsWorldCellImpassable(int x, int y);

// What the world map does with a stage page on the party's cell.
enum STAGE_ENTRY_CHOICE {
    STAGE_ENTRY_NONE = 0,       // go on with the frame
    STAGE_ENTRY_ENTER = 1,      // open the question
    STAGE_ENTRY_END_FRAME = 2,  // a cleared stage that cannot be played again: nothing more this frame
};

class cWorldMapScene : public cScene {
public:
    typedef void (*PHASE_FUNC)(cWorldMapScene* scene);

    PHASE_FUNC m_PhaseTable[WORLDPHASE_COUNT];
    int m_nViewX = 0;  // map cell in the view's top-left corner
    int m_nViewY = 0;
    cWorldEvent* m_lpEvent = nullptr;        // the event on the party's cell
    cWorldEventPage* m_lpPage = nullptr;     // its active page
    int m_nFacing = 0;                       // 0 down, 1 up, 2 left, 3 right
    CURSOR_MEMORY m_SavedCursor;             // the party's cell before the last step
    BACK_SCROLL m_BackScroll;
    int m_bStageLoaded = 0;                  // the entered page's stage file was read

    cWorldMapScene();
    ~cWorldMapScene() override;
    cWorldMapScene(const cWorldMapScene&) = delete;
    cWorldMapScene& operator=(const cWorldMapScene&) = delete;

    void Run() override;
    void Init() override;
    void FadeIn() override;
    void FadeOut() override;

    static void PhaseFadeIn(cWorldMapScene* scene) { scene->FadeIn(); }
    static void PhaseMap(cWorldMapScene* scene) { scene->MapPhase(); }
    static void PhaseStageEntry(cWorldMapScene* scene) { scene->StageEntryPhase(); }
    static void PhaseFadeOut(cWorldMapScene* scene) { scene->FadeOut(); }
    void MapPhase();
    void StageEntryPhase();

    // The walking rules.
    // Set-up of the party's cell, view, facing and current event.
    void PlaceParty();
    // The event and active page of the party's cell.
    void UpdateCurrent();
    void CentreView();
    // One frame's step by the direction bits; true when the world map must
    // be drawn again (the view moved since the last step that drew it).
    bool Step(unsigned short dir);
    STAGE_ENTRY_CHOICE CheckStageEntry(int decide) const;
    void EnterStage();
    // Leaves the question: on the stage's cell when it is passable, else
    // back on the cell the party came from.
    void BackToMap();
    // The party turned back from a stage it has not cleared: it stands on
    // the cell it came from. True when the view moved.
    bool ReturnFromStage();

    // Drawing (WorldMapScene_w32.cpp).
    void DrawWorldMap();
    void DrawWorldMapScreen();
};

// The view of the last redraw a step made; it outlives the scene.
struct WORLD_VIEW_MEMORY {
    int bValid = 0;
    int nX = 0;
    int nY = 0;
};
extern WORLD_VIEW_MEMORY g_WorldMapDrawnView;
