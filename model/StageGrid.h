// The chip grids of the stage and the world map: rows of a power-of-two
// stride, so cell (x, y) is element x + (y << shift). The two records lay out
// a resized grid by different rules; a file keeps the stride and shift it
// was written with, which need not be its record's rule, so every cell is
// addressed through the stored shift.
#pragma once

#include "common/Containers.h"

// How many times n can be halved (signed, truncating) before it is 0.
int CountHalvings(int n);
// Stage rows: the bit length of the width, so a stage row is always longer
// than the width (width 32 gives 64).
inline int StageGridShift(int width) { return CountHalvings(width); }
// World-map rows: the smallest power of two not below the width.
inline int WorldMapGridShift(int width) { return CountHalvings(width - 1); }

// Copies the cells that lie inside both the old and the new size from the
// old layout into chips (already sized to the new layout and zeroed).
void CopyGridOverlap(VECTOR_CLASS<int>* chips, const VECTOR_CLASS<int>& old, int oldWidth, int oldHeight,
                     int oldStride, int newWidth, int newHeight, int newStride);

// Lays chips out anew for width x height in rows of 1 << shift cells, all
// zero but the cells that lie inside both the old and the new size.
void RelayGrid(VECTOR_CLASS<int>* chips, int oldWidth, int oldHeight, int oldStride, int width, int height,
               int shift);

// The measures of the stage that holds a record, for the part of its tidying
// that depends on them. A stage file is read aside while another stage is
// the current one, so nested records are fitted to the stage they belong to.
struct STAGE_BOUNDS {
    int nWidth;
    int nHeight;
    int nGroups;  // position groups, entry 0 included
};

// Whether a cell lies outside a map of width x height; a negative
// coordinate counts as past the edge.
inline bool IsCellOffMap(int x, int y, int width, int height)
{
    return x < 0 || y < 0 || x >= width || y >= height;
}

// Whether every cell of width x height can be addressed through the stored
// stride and shift in a grid of count cells. Cells past stride x height are
// allowed: they are kept and written back, never addressed.
bool IsGridAddressable(int width, int height, int stride, int shift, int count);

// Events placed on cells, shared by the stage and the world map: at most one
// event stands on a cell.
template <class E>
E* FindEventAt(VECTOR_CLASS<E>& events, int x, int y)
{
    for (E& event : events)
        if (event.m_nX == x && event.m_nY == y) return &event;
    return nullptr;
}

template <class E>
int RemoveEventsAt(VECTOR_CLASS<E>& events, int x, int y)
{
    int removed = 0;
    for (size_t i = 0; i < events.size();) {
        if (events[i].m_nX == x && events[i].m_nY == y) {
            events.RemoveAt((unsigned)i);
            removed = 1;
        } else {
            ++i;
        }
    }
    return removed;
}

// Normalises every event (with the arguments given) and drops those standing
// off a map of width x height. Kept events move down in one pass: erasing each dropped one on its
// own would copy the rest of the list every time.
template <class E, class... Args>
void NormalizeEventsOnMap(VECTOR_CLASS<E>& events, int width, int height, const Args&... normalizeArgs)
{
    size_t kept = 0;
    for (size_t i = 0; i < events.size(); ++i) {
        events[i].Normalize(normalizeArgs...);
        if (IsCellOffMap(events[i].m_nX, events[i].m_nY, width, height)) continue;
        if (kept != i) events[kept] = events[i];
        ++kept;
    }
    events.Resize((int)kept);
}

template <class E>
void PutEventAt(VECTOR_CLASS<E>& events, E* event, int x, int y)
{
    // Copied first: event may be an element of the list that is about to
    // lose the events on this cell.
    E placed(*event);
    placed.m_nX = x;
    placed.m_nY = y;
    bool inList = false;
    for (const E& element : events) inList = inList || &element == event;
    if (!inList) {
        event->m_nX = x;
        event->m_nY = y;
    }
    RemoveEventsAt(events, x, y);
    events.push_back(placed);
}
