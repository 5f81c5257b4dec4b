/*
 * Draws a symbol preview by filling the picture's back surface with black, stretching the symbol's
 * cell from the shared symbol image onto its top-left size-by-size square, and copying that square
 * to the window. The combo variant first turns the combo's current row into a symbol number.
 */
#include "editor/database/SymbolPreview.h"

#include "editor/EditorImages.h"
#include "editor/database/DbMediaRules.h"

void DrawSymbolPreview(CTRL_PICTURE_CLASS& picture, int symbol, int size)
{
    if (!picture.m_WndSurface.m_hDC) return;
    cDibSurface& back = picture.m_BackSurface;
    back.Fill(0);
    cDibSurface& symbols = g_ImageSurfaces[SYMBOL_IMAGE];
    int x = 0, y = 0;
    // A picture too short for the symbol's row has nothing to show for it.
    if (SymbolCell(symbol, symbols.m_nWidth, &x, &y) && y + SYMBOL_CELL_SIZE <= symbols.m_nHeight)
        back.StretchBlt(0, 0, size, size, &symbols, x, y, SYMBOL_CELL_SIZE,
                        SYMBOL_CELL_SIZE, 0);
    // The square is copied even when nothing was stretched, so a failed lookup still replaces the
    // old preview with black.
    picture.m_WndSurface.Blt(0, 0, size, size, &back, 0, 0, 0);
}

void DrawComboSymbol(CTRL_PICTURE_CLASS& picture, CTRL_COMBO_CLASS<int>& combo, int size)
{
    DrawSymbolPreview(picture, combo.IndexToValue((int)SendMessageA(combo.m_hWnd, CB_GETCURSEL, 0, 0)), size);
}
