/*
 * Computes the chip palette's height limit and wheel step declared in ChipLayout.h.
 */
#include "editor/ChipLayout.h"

cChipFit FitChipPalette(int count, int windowTop, int frameH, const cRect& workArea)
{
    cChipFit fit;
    fit.maxClientH = ChipPaletteRows(count) * CHIP_CELL;
    const int workH = workArea.bottom - workArea.top;
    // Example: 100 chips give 13 rows, or 416 pixels; with a work height of 400 and frameH of 60
    // this is cut to 340.
    if (fit.maxClientH + frameH > workH) fit.maxClientH = workH - frameH;
    fit.windowTop = windowTop < workArea.top ? workArea.top + 8 : windowTop;
    return fit;
}

int ChipWheelRows(unsigned short wheelWord)
{
    // A downward turn arrives as a large unsigned value; -120 reads as 65416, which gives 545, so
    // -1.
    const int n = wheelWord / 120;
    return n >= 0 && n <= 9 ? n : -1;
}
