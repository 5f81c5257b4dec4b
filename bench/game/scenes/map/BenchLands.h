// The lands of the map benchmarks: plain, impassable, and two of costs 2
// and 3, drawn onto a stage in a fixed mix (six plains in ten cells).
#pragma once

#include <random>

#include "model/Globals.h"
#include "model/Land.h"

enum { LAND_PLAIN, LAND_WALL, LAND_HILL, LAND_FOREST };

inline void SetUpBenchLands()
{
    g_LandList.clear();
    g_LandList.Resize(4);
    g_LandList[LAND_WALL].m_bNoMove = 1;
    g_LandList[LAND_HILL].m_nMoveCost = 2;
    g_LandList[LAND_FOREST].m_nMoveCost = 3;
}

inline int RandomBenchLand(std::mt19937& rng)
{
    static const int kMix[] = {LAND_PLAIN, LAND_PLAIN, LAND_PLAIN, LAND_PLAIN,  LAND_PLAIN,
                               LAND_PLAIN, LAND_HILL,  LAND_HILL,  LAND_FOREST, LAND_WALL};
    return kMix[rng() % 10];
}
