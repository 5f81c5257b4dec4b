/*
 * On Windows, the full-screen client area comes from the system metrics.
 */
#include "model/WndPosInfo.h"

#include <windows.h>

void GetFullScreenClientSize(int* cx, int* cy)
{
    *cx = GetSystemMetrics(SM_CXFULLSCREEN);
    *cy = GetSystemMetrics(SM_CYFULLSCREEN);
}
