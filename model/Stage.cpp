/*
 * Holds a stage: its map grid, enemy placements, events, group start positions and end conditions,
 * all with a versioned file layout. Read clears the map, reads it, then checks that the stored
 * width, height, stride and shift can address the cells read. On failure it falls back to Init and
 * sets the damaged-file flag; otherwise it normalizes. Normalize clamps indexes against the global
 * lists and this stage's own bounds. Cells live at x + (y << m_nShift), and Resize keeps width,
 * height, shift and stride consistent.
 */
#include "model/Stage.h"

#include "model/Database.h"
#include "model/Globals.h"
#include "model/Land.h"
#include "model/StageGrid.h"

int cStage::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cStage> w(this, mode, other, file, version);
    w.Value(&cStage::m_nWidth);
    w.Value(&cStage::m_nHeight);
    w.Value(&cStage::m_nStride);
    w.Value(&cStage::m_nShift);
    w.Value(&cStage::m_nStartGroup);
    w.Value(&cStage::m_nRewardVal, Since(87));
    w.Value(&cStage::m_nReward);
    w.Value(&cStage::m_nRewardTurnCut, Since(118));
    w.Value(&cStage::m_bRewardTurnPercent, Since(127));
    w.Value(&cStage::m_nRewardRepeatRate);
    w.Value(&cStage::m_nExpRate);
    w.Value(&cStage::m_nExpClearedRate);
    w.Value(&cStage::m_nMoneyRate, Since(87));
    w.Value(&cStage::m_nMoneyClearedRate, Since(87));
    w.String(&cStage::m_Name);
    w.Value(&cStage::m_nBack, Since(66));
    w.Value(&cStage::m_nBgm);
    w.Value(&cStage::m_bAllGroupsAtStart, Since(47));
    w.Value(&cStage::m_bShowClear, Since(84));
    w.Value(&cStage::m_bShowGameOver, Since(84));
    w.RawVector(&cStage::m_MapChip);
    // Version 68 reordered the four vectors, so both orders must stay readable. In the newer
    // order, old events appear only in files before 108.
    if (version >= 68) {
        w.Vector(&cStage::m_GroupPos);
        w.Vector(&cStage::m_PutEnemy);
        w.Vector(&cStage::m_OldEvent, Until(108));
        w.Vector(&cStage::m_Event);
    } else {
        w.Vector(&cStage::m_PutEnemy);
        w.Vector(&cStage::m_Event);
        w.Vector(&cStage::m_OldEvent);
        w.Vector(&cStage::m_GroupPos);
    }
    w.Vector(&cStage::m_WinCond);
    w.Vector(&cStage::m_LoseCond);
    w.Vector(&cStage::m_OtherCond);
    return w.Result();
}

int cStage::Read(HANDLE file)
{
    // The map must come from this file: a stored count of 0 would otherwise
    // leave the previous stage's cells under the new width and height.
    m_MapChip.clear();
    int result = cSerial::Read(file);
    // The map stays in the layout the file stores, so that it saves back as
    // it was. Cells that layout cannot address: refused as a damaged file,
    // and the stage is left as a usable default stage.
    if (!IsGridAddressable(m_nWidth, m_nHeight, m_nStride, m_nShift, m_MapChip.Count())) {
        // The stage becomes the default stage, and 0 is returned instead of the read's result.
        Init();
        g_bDataFileDamaged = 1;
        return 0;
    }
    Normalize();
    return result;
}

int cStage::Write(HANDLE file)
{
    Normalize();
    return cSerial::Write(file);
}

void cStage::Init()
{
    cSerial::Init();
    m_Name = "ステージ";
    m_lpStartGroup = nullptr;
    // RelayGrid moves any existing cells into the new 20 by 15 layout.
    Resize(20, 15);
    m_PutEnemy.clear();
    m_Event.clear();
    m_GroupPos.clear();
    // A new stage starts with two group positions.
    m_GroupPos.Resize(2);
    m_WinCond.clear();
    m_LoseCond.clear();
    m_OtherCond.clear();
    m_nRewardVal = 1;
    m_nReward = 0;
    m_nRewardTurnCut = 0;
    m_bRewardTurnPercent = 1;
    m_nRewardRepeatRate = 50;
    m_nExpRate = 100;
    m_nExpClearedRate = 50;
    m_nMoneyRate = 100;
    m_nMoneyClearedRate = 50;
    m_nBack = 1;
    m_bAllGroupsAtStart = 1;
    m_bShowClear = 1;
    m_bShowGameOver = 1;
}

void cStage::Normalize()
{
    // The unsigned cast catches negatives too; with two group positions, a start group of 2 or -1
    // becomes 0.
    if ((unsigned)m_nStartGroup >= m_GroupPos.size()) m_nStartGroup = 0;
    // An out-of-range reward value falls back to 1, not 0.
    if ((unsigned)m_nRewardVal >= g_Database.m_PtValList.size()) m_nRewardVal = 1;

    const unsigned lands = (unsigned)g_LandList.size();
    for (int y = 0; y < m_nHeight; ++y)
        for (int x = 0; x < m_nWidth; ++x) {
            // Only cells inside the width and height are visited. With shift 5, cell (3, 2) is at
            // 3 + 64 = 67, and the padding up to the stride is left alone.
            int& chip = m_MapChip.At(x + (y << m_nShift));
            if ((unsigned)chip >= lands) chip = 0;
        }

    // Against this stage itself: it may be a file read aside while another
    // stage is still the current one.
    const STAGE_BOUNDS bounds = Bounds();
    for (cPutEnemy& enemy : m_PutEnemy) {
        enemy.Normalize(&bounds);
        // Enemies still off the map after normalizing are parked at (-1, -1).
        if (enemy.IsOffMap(m_nWidth, m_nHeight)) {
            enemy.m_nX = -1;
            enemy.m_nY = -1;
        }
    }

    NormalizeEventsOnMap(m_Event, m_nWidth, m_nHeight, &bounds);

    for (cGroupPos& group : m_GroupPos) group.Normalize(m_nWidth, m_nHeight);
    // All three condition lists get the same map size and group count.
    for (VECTOR_CLASS<cEndCond>* lines : {&m_WinCond, &m_LoseCond, &m_OtherCond})
        for (cEndCond& line : *lines) line.Normalize(m_nWidth, m_nHeight, (unsigned)bounds.nGroups);

    // An out-of-range background falls back to 1, and music falls back to 0.
    if ((unsigned)m_nBack >= g_Database.m_BackList.size()) m_nBack = 1;
    if ((unsigned)m_nBgm >= g_Database.m_BgmList.size()) m_nBgm = 0;
}

// The group count is the number of group start positions.
STAGE_BOUNDS cStage::Bounds() const { return STAGE_BOUNDS{m_nWidth, m_nHeight, m_GroupPos.Count()}; }

void cStage::Resize(int width, int height)
{
    // The shift is computed first, and the members are updated only after RelayGrid has seen both
    // the old and new dimensions. A shift of 5 gives a stride of 32.
    const int shift = StageGridShift(width);
    RelayGrid(&m_MapChip, m_nWidth, m_nHeight, m_nStride, width, height, shift);
    m_nWidth = width;
    m_nHeight = height;
    m_nShift = shift;
    m_nStride = 1 << shift;
}

// Zeros every stored cell, padding included, without changing the layout.
void cStage::ClearMapChips() { m_MapChip.Fill(0); }

int cStage::HasEventAt(int x, int y) const
{
    // The const_cast only feeds the lookup; only whether a match exists is used.
    return FindEventAt(const_cast<VECTOR_CLASS<cEvent>&>(m_Event), x, y) != nullptr;
}

cEvent* cStage::GetEventAt(int x, int y) { return FindEventAt(m_Event, x, y); }

void cStage::PutEvent(cEvent* event, int x, int y) { PutEventAt(m_Event, event, x, y); }

int cStage::RemoveEventAt(int x, int y) { return RemoveEventsAt(m_Event, x, y); }

int cStage::RemoveEvent(const cEvent* event) { return m_Event.Remove(event); }
