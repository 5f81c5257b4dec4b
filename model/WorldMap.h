// The project's one world map: a grid of world-chip numbers, the chip kinds,
// the world events placed on it, the event palette, the cursor's start cell
// and the backgrounds. Kept in g_WorldMap by both programs.
#pragma once

#include "model/Point.h"
#include "model/ProjectPaths.h"
#include "common/Serial.h"
#include "model/WorldChip.h"
#include "model/WorldEvent.h"


class cWorldMap : public cSerial {
public:
    int m_nWidth = 20;                          // always
    int m_nHeight = 15;                         // always
    int m_nStride = 32;                         // always; 1 << m_nShift
    int m_nShift = 5;                           // always; halvings of width - 1 when resized, else as read
    VECTOR_CLASS<cWorldChip> m_WorldChip;       // always
    VECTOR_CLASS<int> m_MapChip;                // always; indices into m_WorldChip, at least stride x height
    VECTOR_CLASS<cWorldEvent> m_Event;          // always; placed on the map
    VECTOR_CLASS<cWorldEvent> m_EventPlt;       // always; templates, not placed
    cPoint m_StartPos;                          // always; x, then y
    int m_nBack = 1;                            // from 66; older files hold dropped bytes here
    int m_bBackImage = 0;                       // always
    STRING_CLASS m_Name;                        // always
    STRING_CLASS m_BackImage;                   // always; relative to the program folder

    cWorldMap() { SetDefaults(); }

    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;
    int ReadAside(HANDLE file) override { return ReadAsideCopy(this, file); }
    int Read(HANDLE file) override;
    int Write(HANDLE file) override;

    void SetDefaults();
    void Normalize();
    // Re-lays the map, keeping the cells inside both the old and new size.
    void Resize(int width, int height);
    void ClearMapChips();

    int HasEventAt(int x, int y) const;
    cWorldEvent* GetEventAt(int x, int y);
    // The event at the point a record's first member refers to.
    cWorldEvent* GetEventAtPointRef(const cPoint* point) { return GetEventAt(point->x, point->y); }
    // Puts a copy of event on the cell in place of whatever stood there.
    void PutEvent(cWorldEvent* event, int x, int y);
    int RemoveEventAt(int x, int y);
    int RemoveEvent(const cWorldEvent* event);

    // The lowest stage number 1-999 that no stage page of a placed event
    // other than except uses; 0 when all are taken.
    int FindFreeStageNo(const cWorldEvent* except) const;
    void AssignStageNo(cWorldEvent* event, const cWorldEvent* except);

private:
    void GiveOldDefaultChips();
};
