/*
 * Holds the world map's walking rules, with no drawing. Each step moves the party's cursor one
 * cell, clamps it into the map, and looks up the event on that cell and its active page. The move
 * is undone on a wall page, or on an impassable chip where there is no page. A changed view is
 * recorded in g_WorldMapDrawnView, so only a moved view asks for a redraw. Stage pages are then
 * checked for entry, and ReturnFromStage puts the party back on its previous cell after a stage it
 * has not cleared.
 */
#include "game/scenes/worldmap/WorldMapScene.h"

#include "game/GameGlobals.h"
#include "game/Party.h"
#include "model/Globals.h"
#include "model/WorldMap.h"
#include "game/scenes/shared/ValueOps.h"

// This is global, so it outlives each scene; while bValid is 0, the first step that does not hit a
// wall or blocked chip asks for a redraw.
WORLD_VIEW_MEMORY g_WorldMapDrawnView;

namespace {

// The party always stands on view cell (9, 7), at pixel (288, 224).
const int kPartyPixelX = WORLD_VIEW_PARTY_X * WORLD_CELL;
const int kPartyPixelY = WORLD_VIEW_PARTY_Y * WORLD_CELL;

// A stage number read from a file may lie outside the list: not cleared.
bool IsStageCleared(int stage)
{
    const VECTOR_CLASS<int>& cleared = g_Party.m_ClearFlag;
    return stage >= 0 && stage < cleared.Count() && cleared[(size_t)stage] != 0;
}

// Example: ClampInto(-3, 40) gives 0, and ClampInto(40, 40) gives 39.
int ClampInto(int value, int count) { return value < 0 ? 0 : value >= count ? count - 1 : value; }

}  // namespace

bool IsWorldPageCleared(const cWorldEventPage& page) { return IsStageCleared(page.m_nStageNo); }

bool IsWorldPagePassable(const cWorldEventPage& page) { return page.m_bPassable || IsWorldPageCleared(page); }

cWorldEventPage* FindActiveWorldPage(cWorldEvent* event)
{
    if (!event) return nullptr;
    for (cWorldEventPage& page : event->m_Pages) {
        // A condition stage of 0 means no stage condition; a variable index of 0 likewise means no
        // variable condition.
        if (page.m_nCondStage != 0 && !IsStageCleared(page.m_nCondStage)) continue;
        if (page.m_nGVal != 0 &&
            !CompareValue(g_Party.m_CommonVal.At(page.m_nGVal), page.m_nGValValue, page.m_eGValCmp))
            continue;
        return &page;
    }
    return nullptr;
}

bool IsWorldCellImpassable(int x, int y)
{
    const cWorldMap& map = g_WorldMap;
    // The cell index is x plus y shifted by m_nShift, so rows lie 1 << m_nShift cells apart; with
    // a shift of 6, cell (3, 2) is 131.
    const int cell = ClampInto(x, map.m_nWidth) + (ClampInto(y, map.m_nHeight) << map.m_nShift);
    return map.m_WorldChip.At(map.m_MapChip.At(cell)).m_bNoMove != 0;
}

cWorldMapScene::cWorldMapScene()
{
    m_PhaseTable[WORLDPHASE_FADEIN] = &cWorldMapScene::PhaseFadeIn;
    m_PhaseTable[WORLDPHASE_MAP] = &cWorldMapScene::PhaseMap;
    m_PhaseTable[WORLDPHASE_STAGE_ENTRY] = &cWorldMapScene::PhaseStageEntry;
    m_PhaseTable[WORLDPHASE_FADEOUT] = &cWorldMapScene::PhaseFadeOut;
    m_nState = -1;
}

void cWorldMapScene::Run()
{
    BeginFrame(0x3F);
    if (m_nState >= 0 && m_nState < WORLDPHASE_COUNT) m_PhaseTable[m_nState](this);
}

void cWorldMapScene::PlaceParty()
{
    g_Cursor.Clear();
    g_Cursor.m_lpTop->nX = g_Party.m_nWorldX;
    g_Cursor.m_lpTop->nY = g_Party.m_nWorldY;
    CentreView();
    m_nFacing = g_Party.m_nWorldDir;
    // While a return from a stage is pending, the stored previous cell is kept, so that
    // ReturnFromStage can send the party back there.
    if (!g_Party.m_bReturnPending) {
        g_Party.m_nPrevWorldX = g_Party.m_nWorldX;
        g_Party.m_nPrevWorldY = g_Party.m_nWorldY;
    }
    UpdateCurrent();
    // The saved cursor starts on the party's cell, so a first step that is blocked restores that
    // cell.
    m_SavedCursor = *g_Cursor.m_lpTop;
}

void cWorldMapScene::UpdateCurrent()
{
    m_lpEvent = g_WorldMap.GetEventAt(g_Cursor.m_lpTop->nX, g_Cursor.m_lpTop->nY);
    m_lpPage = FindActiveWorldPage(m_lpEvent);
}

void cWorldMapScene::CentreView()
{
    m_nViewX = g_Cursor.m_lpTop->nX - WORLD_VIEW_PARTY_X;
    m_nViewY = g_Cursor.m_lpTop->nY - WORLD_VIEW_PARTY_Y;
}

bool cWorldMapScene::Step(unsigned short dir)
{
    CURSOR_MEMORY& cell = *g_Cursor.m_lpTop;
    // Any direction stores the current cell as the previous one before the move; a frame with no
    // direction leaves it alone.
    if (dir & (DIR_LEFT | DIR_RIGHT | DIR_UP | DIR_DOWN)) {
        g_Party.m_nPrevWorldX = cell.nX;
        g_Party.m_nPrevWorldY = cell.nY;
        m_SavedCursor = cell;
    }
    // Only one direction acts per frame, checked in the order left, right, up, down.
    if (dir & DIR_LEFT) {
        m_nFacing = 2;
        --cell.nX;
    } else if (dir & DIR_RIGHT) {
        m_nFacing = 3;
        ++cell.nX;
    } else if (dir & DIR_UP) {
        m_nFacing = 1;
        --cell.nY;
    } else if (dir & DIR_DOWN) {
        m_nFacing = 0;
        ++cell.nY;
    }
    cell.nX = ClampInto(cell.nX, g_WorldMap.m_nWidth);
    cell.nY = ClampInto(cell.nY, g_WorldMap.m_nHeight);

    UpdateCurrent();
    const bool wall = m_lpPage && m_lpPage->m_eType == WORLD_EVENT_WALL;
    // A chip blocks only where there is no active page; any page other than a wall lets the party
    // stand there whatever the chip.
    const bool blocked = !m_lpPage && IsWorldCellImpassable(cell.nX, cell.nY);
    bool redraw = false;
    if (wall || blocked) {
        cell = m_SavedCursor;
    } else {
        CentreView();
        g_Party.m_nWorldDir = m_nFacing;
        WORLD_VIEW_MEMORY& drawn = g_WorldMapDrawnView;
        if (!drawn.bValid || drawn.nX != m_nViewX || drawn.nY != m_nViewY) {
            // Only a view that differs from the last one drawn asks for a redraw. For example,
            // stepping left at x 0 clamps back to 0, the view stays the same, and nothing is
            // redrawn.
            drawn = {1, m_nViewX, m_nViewY};
            redraw = true;
        }
    }
    // The cursor's pixel spot is always the party marker's spot.
    g_Cursor.m_lpTop->nPixelX = kPartyPixelX;
    g_Cursor.m_lpTop->nPixelY = kPartyPixelY;
    return redraw;
}

STAGE_ENTRY_CHOICE cWorldMapScene::CheckStageEntry(int decide) const
{
    if (!m_lpPage || m_lpPage->m_eType != WORLD_EVENT_STAGE) return STAGE_ENTRY_NONE;
    // A stage that is neither passable nor cleared opens the question as soon as the party steps
    // on it, with no decide needed.
    if (!IsWorldPagePassable(*m_lpPage)) return STAGE_ENTRY_ENTER;
    if (!decide) return STAGE_ENTRY_NONE;
    // A passable stage waits for decide. Once it is cleared and cannot be replayed, it ends the
    // frame without a question.
    if (IsWorldPageCleared(*m_lpPage) && !m_lpPage->m_bReplayable) return STAGE_ENTRY_END_FRAME;
    return STAGE_ENTRY_ENTER;
}

void cWorldMapScene::EnterStage()
{
    g_Party.m_nWorldX = g_Cursor.m_lpTop->nX;
    g_Party.m_nWorldY = g_Cursor.m_lpTop->nY;
    // A cursor level is pushed for the yes/no question.
    g_Cursor.Push(0);
    m_nState = WORLDPHASE_STAGE_ENTRY;
    m_nSubState = 0;
}

void cWorldMapScene::BackToMap()
{
    if (m_lpPage && IsWorldPagePassable(*m_lpPage))
        g_Cursor.Pop(1);
    else
        *g_Cursor.m_lpTop = m_SavedCursor;
    m_nSubState = 0;
    m_nState = WORLDPHASE_MAP;
}

bool cWorldMapScene::ReturnFromStage()
{
    // The pending flag is cleared on any stage page before clearance is checked, so the return
    // runs at most once.
    if (!m_lpPage || m_lpPage->m_eType != WORLD_EVENT_STAGE || !g_Party.m_bReturnPending) return false;
    g_Party.m_bReturnPending = 0;
    if (IsWorldPageCleared(*m_lpPage)) return false;
    g_Cursor.m_lpTop->nX = g_Party.m_nPrevWorldX;
    g_Cursor.m_lpTop->nY = g_Party.m_nPrevWorldY;
    CentreView();
    return true;
}
