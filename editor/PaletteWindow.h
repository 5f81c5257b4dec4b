// What the palettes beside the stage and world-map editors share: where a
// palette opens, the placement it leaves in the editor settings when it
// closes, and the keys it hands on to the main dialog.
#pragma once

#include <windows.h>

#include "editor/framework/CtrlList.h"

class DLG_CLASS;
class cWndPosInfo;

// At the saved corner when there is one, else right of the window beside,
// 10 pixels below its top.
void PlacePalette(DLG_CLASS* palette, const cWndPosInfo& saved, HWND beside);
// The window's corner and size, marked valid.
void StorePalettePlacement(HWND hWnd, cWndPosInfo& pos);
// Space asks the main dialog for the next palette, F5 for a test play, once
// the palette's handler has returned.
void PassPaletteKey(DLG_CLASS* main, WPARAM key);

// The shortcut and popup item of a palette list's insertion (table 117,
// popup 116), which opens the event editor on the new element.
int IsPaletteInsertCommand(unsigned short id);
// Its copy and cut, after which the first copied element is the map's
// clipboard too.
int IsPaletteCopyCommand(unsigned short id);

// The list's selection as the pen's brush in the edit state: the row kept
// for the next opening; a data row's element as a 1 x 1 brush, else no
// brush (-1, 0 x 0).
template <class STATE, class T>
void SetPaletteBrush(STATE& state, CTRL_LIST_CLASS<T>& list, const VECTOR_CLASS<T>& palette)
{
    state.m_nPaletteRow = list.m_nCurSel;
    const int element = list.GetSelectedIndex();
    const int shown = element >= 0 && element < palette.Count();
    state.m_nSelEntry = shown ? element : -1;
    if (shown) state.m_PltEvent = palette[(size_t)element];
    state.m_nBlockW = shown ? 1 : 0;
    state.m_nBlockH = shown ? 1 : 0;
}
