// A grid laid out as a file may store it rather than by its record's own
// rule: rows of 1 << shift cells, and spare cells after the last row.
#pragma once

// The map all land 0 (or chip 0) in that layout, its spare cells holding
// spareValue.
template <class Map>
void LayOutAsStored(Map* map, int width, int height, int shift, int spare, int spareValue)
{
    map->m_nWidth = width;
    map->m_nHeight = height;
    map->m_nShift = shift;
    map->m_nStride = 1 << shift;
    const int rows = map->m_nStride * height;
    map->m_MapChip.assign((size_t)(rows + spare), 0);
    for (int i = rows; i < rows + spare; ++i) map->m_MapChip.At(i) = spareValue;
}
