// The map-chip palette's arithmetic: eight chips of 32 pixels a row, the
// chip under a click, the height the window may take, and the wheel rule.
// Pure; DLG_CHIP (DlgChip.h) applies it to its window.
#pragma once

#include "common/Rect.h"

enum { CHIP_COLUMNS = 8, CHIP_CELL = 32 };

// Rows for count chips (one row even for none).
inline int ChipPaletteRows(int count) { return (count - 1) / CHIP_COLUMNS + 1; }
// The chip index under a client point, the palette scrolled to topRow; it
// may lie past the last chip.
inline int ChipIndexAt(int x, int y, int topRow) { return x / CHIP_CELL + (y / CHIP_CELL + topRow) * CHIP_COLUMNS; }

// The largest client height for count chips, cut so that the window (frameH
// pixels higher than its client area) fits the height of the work area of
// its monitor; a window top above that area moves to 8 below its top.
struct cChipFit {
    int maxClientH;
    int windowTop;
};
cChipFit FitChipPalette(int count, int windowTop, int frameH, const cRect& workArea);

// Rows a wheel message scrolls back: the turns of 120 up to nine; any other
// reading (every turn down among them) counts as one row forward (-1).
int ChipWheelRows(unsigned short wheelWord);
