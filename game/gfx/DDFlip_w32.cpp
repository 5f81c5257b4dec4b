// The end of a frame and the virtual back buffer.
#include "game/gfx/DDContext.h"

void DDSetVirtualBackBuffer(int on)
{
    if (!lpDTCon) return;
    lpDTCon->bVirBackBuffer = on;
    lpDTCon->lpCurrentTarget = on ? &g_VirBackBufferSD : &g_BackBufferSD;
    SD* target = lpDTCon->lpCurrentTarget;
    if (target->lpDT && target->lpDT->lpSurface) DDSetRenderTarget(target);
}
