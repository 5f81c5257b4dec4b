#include "editor/ChipLayout.h"

cChipFit FitChipPalette(int count, int windowTop, int frameH, int workBottom)
{
    cChipFit fit;
    fit.maxClientH = ChipPaletteRows(count) * CHIP_CELL;
    if (fit.maxClientH + frameH > workBottom) fit.maxClientH = workBottom - frameH;
    fit.windowTop = windowTop < 0 ? 8 : windowTop;
    return fit;
}

int ChipWheelRows(unsigned short wheelWord)
{
    const int n = wheelWord / 120;
    return n >= 0 && n <= 9 ? n : -1;
}
