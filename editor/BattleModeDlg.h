// The choice of the battle mode on the editor's first start (dialog 233).
#pragma once

#include <windows.h>

#include "model/OptionLabels.h"

// The chosen mode goes into the system settings, which are saved; the
// dialog ends with 1. It offers no way out but OK.
INT_PTR CALLBACK BattleModeDlgProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam);
