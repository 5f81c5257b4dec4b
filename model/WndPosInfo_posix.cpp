// The native build has no display; a fixed client area stands in so that
// the clamping around it runs under the sanitizers.
#ifndef _WIN32
#include "model/WndPosInfo.h"

void GetFullScreenClientSize(int* cx, int* cy)
{
    *cx = 1024;
    *cy = 742;
}
#endif
