// The chip grids of the stage and the world map: rows of a power-of-two
// stride, so cell (x, y) is element x + (y << shift). The two records pick
// their stride by different rules and both layouts are in the files, so each
// rule is kept as it is.
#pragma once

#include "model/Containers.h"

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

// Whether every cell of width x height can be addressed through the stored
// stride and shift in a grid of count cells.
bool IsGridAddressable(int width, int height, int stride, int shift, int count);
