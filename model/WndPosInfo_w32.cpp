#include "model/WndPosInfo.h"

#ifndef QV_GAME
#include <windows.h>

void GetFullScreenClientSize(int* cx, int* cy)
{
    *cx = GetSystemMetrics(SM_CXFULLSCREEN);
    *cy = GetSystemMetrics(SM_CYFULLSCREEN);
}
#endif
