// The previews of a chosen symbol: its cell of the symbol picture
// ("image\Symbol.*") stretched onto a square picture control, 32 x 32
// unless the control is smaller.
#pragma once

#include "editor/framework/CtrlCombo.h"
#include "editor/framework/CtrlPicture.h"

const int SYMBOL_PREVIEW_SIZE = 32;

// Black with the symbol on it; only black when no symbol is chosen (a
// negative number) or the symbol picture holds no whole symbol in a row.
// Nothing happens while the control has no device context.
void DrawSymbolPreview(CTRL_PICTURE_CLASS& picture, int symbol, int size = SYMBOL_PREVIEW_SIZE);
// The symbol whose number the combo shows now (no choice: none).
void DrawComboSymbol(CTRL_PICTURE_CLASS& picture, CTRL_COMBO_CLASS<int>& combo, int size = SYMBOL_PREVIEW_SIZE);
