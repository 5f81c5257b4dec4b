#include "model/WorldMap.h"

#include <vector>

#include "model/Database.h"
#include "model/Globals.h"
#include "model/StageGrid.h"

namespace {
const int kMaxStageNo = 999;
// Files below this version had no chip kinds of their own.
const unsigned kFirstVersionWithChips = 98;
const int kOldDefaultChips = 10;
const int kOldImpassableChips = 5;
}  // namespace

int cWorldMap::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cWorldMap> w(this, mode, other, file, version);
    w.Value(&cWorldMap::m_nWidth);
    w.Value(&cWorldMap::m_nHeight);
    w.Value(&cWorldMap::m_nStride);
    w.Value(&cWorldMap::m_nShift);
    w.Value(&cWorldMap::m_StartPos);                 // x, then y
    w.Value(&cWorldMap::m_nBack, Since(66));
    w.Dropped(1, Between(20, 66));
    w.Dropped(1, Between(20, 66));
    w.Dropped(1, Between(20, 66));
    w.Dropped(4, Until(20));
    w.Value(&cWorldMap::m_bBackImage);
    w.String(&cWorldMap::m_Name);
    w.String(&cWorldMap::m_BackImage);
    w.Vector(&cWorldMap::m_WorldChip);
    w.RawVector(&cWorldMap::m_MapChip);
    w.Vector(&cWorldMap::m_Event);
    w.Vector(&cWorldMap::m_EventPlt);
    return w.Result();
}

int cWorldMap::Read(HANDLE file)
{
    // The cells must come from this file, never from the map held before.
    m_MapChip.clear();
    int result = cSerial::Read(file);
    // A damaged file is refused as it stands: its sizes may be anything, so
    // nothing is repaired or computed from them. So are cells the stored
    // layout cannot address; any layout that can is kept as stored, so that
    // the map saves back as it was. Either way the record is left as a
    // usable default world map.
    if (!result || g_bDataFileDamaged ||
        !IsGridAddressable(m_nWidth, m_nHeight, m_nStride, m_nShift, m_MapChip.Count())) {
        SetDefaults();
        g_bDataFileDamaged = 1;
        return 0;
    }
    if (g_nFileVersion <= 460 && g_nFileVersion < kFirstVersionWithChips) GiveOldDefaultChips();
    Normalize();
    return result;
}

int cWorldMap::Write(HANDLE file)
{
    Normalize();
    return cSerial::Write(file);
}

void cWorldMap::GiveOldDefaultChips()
{
    m_WorldChip.Resize(kOldDefaultChips);
    for (int k = 0; k < kOldDefaultChips; ++k) {
        cWorldChip& chip = m_WorldChip[(size_t)k];
        chip.m_nGraphic = k;
        chip.m_bNoMove = k < kOldImpassableChips ? 1 : 0;
        chip.m_strText = "";
    }
}

void cWorldMap::SetDefaults()
{
    cSerial::Init();
    m_Name = "ワールド";
    m_StartPos = cPoint{9, 7};
    m_nBack = 1;
    m_bBackImage = 0;
    Resize(20, 15);
    m_Event.clear();
    m_EventPlt.clear();
    m_EventPlt.Resize(1);
    m_EventPlt[0].m_sName = "デフォルト";
}

void cWorldMap::Normalize()
{
    if (m_StartPos.x >= m_nWidth) m_StartPos.x = m_nWidth - 1;
    if (m_StartPos.y >= m_nHeight) m_StartPos.y = m_nHeight - 1;

    const unsigned chips = (unsigned)m_WorldChip.size();
    for (int y = 0; y < m_nHeight; ++y)
        for (int x = 0; x < m_nWidth; ++x) {
            int& chip = m_MapChip.At(x + (y << m_nShift));
            if ((unsigned)chip >= chips) chip = 0;
        }

    NormalizeEventsOnMap(m_Event, m_nWidth, m_nHeight);
    for (cWorldEvent& event : m_EventPlt) event.Normalize();

    if ((unsigned)m_nBack >= g_Database.m_BackList.size()) m_nBack = 1;
}

void cWorldMap::Resize(int width, int height)
{
    const int shift = WorldMapGridShift(width);
    RelayGrid(&m_MapChip, m_nWidth, m_nHeight, m_nStride, width, height, shift);
    m_nWidth = width;
    m_nHeight = height;
    m_nShift = shift;
    m_nStride = 1 << shift;
}

void cWorldMap::ClearMapChips() { m_MapChip.Fill(0); }

int cWorldMap::HasEventAt(int x, int y) const
{
    return FindEventAt(const_cast<VECTOR_CLASS<cWorldEvent>&>(m_Event), x, y) != nullptr;
}

cWorldEvent* cWorldMap::GetEventAt(int x, int y) { return FindEventAt(m_Event, x, y); }

void cWorldMap::PutEvent(cWorldEvent* event, int x, int y) { PutEventAt(m_Event, event, x, y); }

int cWorldMap::RemoveEventAt(int x, int y) { return RemoveEventsAt(m_Event, x, y); }

int cWorldMap::RemoveEvent(const cWorldEvent* event) { return m_Event.Remove(event); }

int cWorldMap::FindFreeStageNo(const cWorldEvent* except) const
{
    std::vector<bool> used(kMaxStageNo + 1, false);
    for (const cWorldEvent& event : m_Event) {
        if (&event == except) continue;
        for (const cWorldEventPage& page : event.m_Pages)
            if (page.m_eType == 0 && page.m_nStageNo >= 1 && page.m_nStageNo <= kMaxStageNo)
                used[(size_t)page.m_nStageNo] = true;
    }
    for (int n = 1; n <= kMaxStageNo; ++n)
        if (!used[(size_t)n]) return n;
    return 0;
}

void cWorldMap::AssignStageNo(cWorldEvent* event, const cWorldEvent* except)
{
    for (cWorldEventPage& page : event->m_Pages)
        if (page.m_eType == 0) page.m_nStageNo = FindFreeStageNo(except);
}
