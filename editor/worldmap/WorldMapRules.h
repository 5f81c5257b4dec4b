// The cell arithmetic of the world-map editor, apart from its windows: how
// the pen lays a chip brush onto the map, how a rectangle picked on the map
// becomes the brush, where the view puts a stage number, and how the chip
// palette lays out and picks its chips. Pure.
#pragma once

#include "model/EditState.h"
#include "model/WorldMap.h"

// The view's and the palettes' cells, in pixels.
const int WORLD_CELL = 32;
// Chips in a row of the chip picture and of the chip palette.
const int WORLD_CHIPS_PER_ROW = 8;
// The brush's rows and columns: the largest map.
const int WORLD_BRUSH_ROWS = 150;
const int WORLD_BRUSH_COLUMNS = 200;

struct cCellRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

// The cell under a point of the view (pixels, already clamped into it).
inline int ViewCellX(int px, int scrollX) { return px / WORLD_CELL + scrollX; }
inline int ViewCellY(int py, int scrollY) { return py / WORLD_CELL + scrollY; }

// The pen's chip step: brush cell (i, j) onto map cell (x + j, y + i) for the
// cells inside the map whose brush chip is one of the map's chips. Returns
// how many cells were written.
int PaintChipBrush(cWorldMap& map, const int brush[WORLD_BRUSH_ROWS][WORLD_BRUSH_COLUMNS], int brushW,
                   int brushH, int x, int y);

// The rectangle between the pick's start cell and the cursor cell, either
// corner first.
cCellRect PickRect(int startX, int startY, int cursorX, int cursorY);

// The picked rectangle into the brush: its size (at most the brush's), and
// the cells that lie inside the map; brush cells over the map's edge keep
// what they held.
void PickChipBrush(const cWorldMap& map, const cCellRect& rect, int brush[WORLD_BRUSH_ROWS][WORLD_BRUSH_COLUMNS],
                   int* brushW, int* brushH);

// The left edge of a stage number written over an event's 16 x 16 square at
// px: one digit inset, two flush, three reaching left.
int StageNoTextX(int px, int stageNo);

// The chip palette: rows of eight chips, the most client height that shows
// them all (no more than available), and the chip under a point.
int ChipPaletteRows(int chipCount);
int ChipPaletteMaxHeight(int chipCount, int available);
int ChipAtPoint(int px, int py, int topRow);
