// A grid laid out as a file may store it rather than by its record's own
// rule: rows of 1 << shift cells, and spare cells after the last row.
#pragma once

// The map's cells laid out anew in rows of 1 << shift cells, the padding 0,
// and spare cells holding spareValue after the last row.
template <class Map>
void RelayAsStored(Map* map, int shift, int spare, int spareValue)
{
    const VECTOR_CLASS<int> old = map->m_MapChip;
    const int oldShift = map->m_nShift;
    const int rows = (1 << shift) * map->m_nHeight;
    map->m_MapChip.assign((size_t)(rows + spare), 0);
    for (int i = rows; i < rows + spare; ++i) map->m_MapChip.At(i) = spareValue;
    for (int y = 0; y < map->m_nHeight; ++y)
        for (int x = 0; x < map->m_nWidth; ++x) map->m_MapChip.At(x + (y << shift)) = old.At(x + (y << oldShift));
    map->m_nShift = shift;
    map->m_nStride = 1 << shift;
}
