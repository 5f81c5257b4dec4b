// What the palettes beside the stage and world-map editors share: where a
// palette opens, the placement it leaves in the editor settings when it
// closes, and the keys it hands on to the main dialog.
#pragma once

#include <windows.h>

class DLG_CLASS;
class cWndPosInfo;

// At the saved corner when there is one, else right of the window beside,
// 10 pixels below its top.
void PlacePalette(DLG_CLASS* palette, const cWndPosInfo& saved, HWND beside);
// The window's corner and size, marked valid.
void StorePalettePlacement(HWND hWnd, cWndPosInfo& pos);
// Space asks the main dialog for the next palette, F5 for a test play.
void PassPaletteKey(DLG_CLASS* main, WPARAM key);
