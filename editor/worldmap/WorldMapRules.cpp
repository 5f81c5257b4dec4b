/*
 * Holds the window-free cell arithmetic of the world-map editor. The pen copies the brush onto map
 * chips, a picked rectangle is copied back into the brush, stage numbers get a text position, and
 * palette rows and hits are worked out. Every map access skips cells off the map and uses the row
 * stride 1 << m_nShift.
 */
#include "editor/worldmap/WorldMapRules.h"

#include <cstdlib>

#include "model/StageGrid.h"

namespace {

int Smaller(int a, int b) { return a < b ? a : b; }

}  // namespace

int PaintChipBrush(cWorldMap& map, const int brush[WORLD_BRUSH_ROWS][WORLD_BRUSH_COLUMNS], int brushW,
                   int brushH, int x, int y)
{
    const int chips = map.m_WorldChip.Count();
    // The brush is clamped to the map's size and to the brush array, so a 10 x 3 brush on a 6-wide
    // map writes at most 6 columns.
    const int rows = Smaller(Smaller(brushH, map.m_nHeight), WORLD_BRUSH_ROWS);
    const int columns = Smaller(Smaller(brushW, map.m_nWidth), WORLD_BRUSH_COLUMNS);
    int written = 0;
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            const int tx = x + j;
            const int ty = y + i;
            if (IsCellOffMap(tx, ty, map.m_nWidth, map.m_nHeight)) continue;
            const int chip = brush[i][j];
            // Brush cells that are not valid chip numbers, such as negative ones, leave the map
            // cell unchanged.
            if (chip < 0 || chip >= chips) continue;
            map.m_MapChip.At(tx + (ty << map.m_nShift)) = chip;
            ++written;
        }
    }
    return written;
}

cCellRect PickRect(int startX, int startY, int cursorX, int cursorY)
{
    cCellRect rect;
    rect.x = Smaller(startX, cursorX);
    rect.y = Smaller(startY, cursorY);
    // The width and height include both ends: a drag from column 5 back to column 2 gives x = 2
    // and w = 4.
    rect.w = std::abs(cursorX - startX) + 1;
    rect.h = std::abs(cursorY - startY) + 1;
    return rect;
}

void PickChipBrush(const cWorldMap& map, const cCellRect& rect, int brush[WORLD_BRUSH_ROWS][WORLD_BRUSH_COLUMNS],
                   int* brushW, int* brushH)
{
    // A rectangle dragged past the map while the view scrolls can be wider
    // than the brush holds.
    *brushW = Smaller(rect.w, WORLD_BRUSH_COLUMNS);
    *brushH = Smaller(rect.h, WORLD_BRUSH_ROWS);
    for (int i = 0; i < *brushH; ++i) {
        for (int j = 0; j < *brushW; ++j) {
            const int mx = rect.x + j;
            const int my = rect.y + i;
            if (IsCellOffMap(mx, my, map.m_nWidth, map.m_nHeight)) continue;
            brush[i][j] = map.m_MapChip.At(mx + (my << map.m_nShift));
        }
    }
}

int StageNoTextX(int px, int stageNo)
{
    // Numbers of 100 or more start 8 pixels left of the square, two-digit numbers start at its
    // edge, and one-digit numbers start 4 pixels in.
    if (stageNo >= 100) return px - 8;
    if (stageNo >= 10) return px;
    return px + 4;
}

// The row count rounds up: 8 chips give 1 row, 9 give 2, and 0 gives none.
int ChipPaletteRows(int chipCount) { return chipCount <= 0 ? 0 : (chipCount - 1) / WORLD_CHIPS_PER_ROW + 1; }

int ChipPaletteMaxHeight(int chipCount, int available)
{
    return Smaller(ChipPaletteRows(chipCount) * WORLD_CELL, available);
}

int ChipAtPoint(int px, int py, int topRow)
{
    // The hit test does not check the column against the chip count. For example, (70, 40) with
    // top row 3 gives (1 + 3) * 8 + 2 = 34.
    return (py / WORLD_CELL + topRow) * WORLD_CHIPS_PER_ROW + px / WORLD_CELL;
}
