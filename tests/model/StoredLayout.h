// A grid laid out as a file may store it rather than by its record's own
// rule: rows of 1 << shift cells, and spare cells after the last row.
#pragma once

#include <vector>

#include "common/Containers.h"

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

// A stored grid's cells in rows of stride cells with spare cells after
// them: value(x, y) on the map, filler in the padding and the spare cells.
template <class F>
std::vector<int> StoredCells(int width, int height, int stride, int spare, int filler, F value)
{
    std::vector<int> cells((size_t)(stride * height + spare), filler);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) cells[(size_t)(x + y * stride)] = value(x, y);
    return cells;
}

// The map's cells of width x height, row by row, read through its shift.
template <class Map>
std::vector<int> MapCells(const Map& map)
{
    std::vector<int> cells;
    for (int y = 0; y < map.m_nHeight; ++y)
        for (int x = 0; x < map.m_nWidth; ++x) cells.push_back(map.m_MapChip.At(x + (y << map.m_nShift)));
    return cells;
}
