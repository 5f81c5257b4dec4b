/*
 * Defines the shared display values, zero or null until the drawing layer sets them.
 */
#include "common/DisplayState.h"

int g_bDDInitialized = 0;
int g_bDDWindowed = 0;
HWND g_hDDWnd = nullptr;
cDDDialogHost* g_lpDDDialogHost = nullptr;
