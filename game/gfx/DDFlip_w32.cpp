// The end of a frame: pacing, presenting, a lost device, the frame-time
// overlay in bitmap text, and the virtual back buffer.
#include "game/gfx/DDContext.h"

#include <mmsystem.h>

#include <cstdarg>
#include <cstdio>

#include "common/DisplayState.h"
#include "common/MesBox.h"
#include "common/Utility.h"
#include "game/gfx/DDClip.h"
#include "game/gfx/FramePacing.h"

namespace {

// Present only queues a frame for the renderer, but once the renderer is
// behind the runtime's Present spins until it catches up, keeping this
// thread busy all that while. A marker put after each frame's drawing lets
// the thread sleep instead until the renderer has taken in the frame
// before, so the renderer still draws one frame while the next is made.
struct FRAME_FENCE {
    enum { MAX_WAIT_MS = 100 };
    IDirect3DQuery9* lpQuery = nullptr;
    bool bIssued = false;

    void WaitForTheFrameBefore()
    {
        if (!bIssued) return;
        // A driver that never reports the marker cannot stop the game.
        const DWORD from = timeGetTime();
        while (lpQuery->GetData(nullptr, 0, D3DGETDATA_FLUSH) == S_FALSE && timeGetTime() - from < MAX_WAIT_MS)
            ::Sleep(1);
    }
    void MarkTheFrame()
    {
        if (!lpQuery && FAILED(lpDevice->CreateQuery(D3DQUERYTYPE_EVENT, &lpQuery))) lpQuery = nullptr;
        bIssued = lpQuery && SUCCEEDED(lpQuery->Issue(D3DISSUE_END));
    }
};
FRAME_FENCE g_FrameFence;

class cSystemFrameClock : public cFrameClock {
public:
    unsigned Now() override { return timeGetTime(); }
    void Sleep(unsigned ms) override { ::Sleep(ms); }
    long Present() override
    {
        if (!lpDevice) return D3D_OK;
        g_FrameFence.WaitForTheFrameBefore();
        g_FrameFence.MarkTheFrame();
        return lpDevice->Present(nullptr, nullptr, nullptr, nullptr);
    }
};

}  // namespace

void DDReleaseFrameFences()
{
    ReleaseCom(g_FrameFence.lpQuery);
    g_FrameFence.bIssued = false;
}

cFrameClock* SystemFrameClock()
{
    static cSystemFrameClock clock;
    return &clock;
}

int DDFlip(int fps, int showFps, SD* glyphSheet)
{
    if (!lpDTCon) return 1;
    if (lpDTCon->bVirBackBuffer) DDCopyVirBackBuffer(&g_BackBufferSD, &g_VirBackBufferSD);
    // With vertical sync Present itself waits. Without it the thread sleeps
    // until the frame is due rather than waking every millisecond to ask.
    if (!g_bVSync)
        while (!DDWaitFrame(fps, showFps, glyphSheet)) {
            const unsigned wait = g_FrameWait.WaitMs(fps, FrameClock().Now());
            FrameClock().Sleep(wait > 1 ? wait : 1);
        }
    DDEndScene();
    if (FrameClock().Present() != D3DERR_DEVICELOST) return 1;
    // Full screen: out of the way, so the user can come back to it.
    if (!g_bDDWindowed) ShowWindow(g_hDDWnd, SW_SHOWMINNOACTIVE);
    return 0;
}

bool DDWaitFrame(int fps, int showFps, SD* glyphSheet)
{
    if (!lpDTCon || fps == 0) return true;
    const bool overlay = showFps && glyphSheet;
    if (overlay && g_FpsOverlay.bReady) g_FpsOverlay.Sample((unsigned)GetFrameElapsed(0), (unsigned)CountFps(0));
    if (!g_FrameWait.Due(fps, FrameClock().Now())) return false;
    if (overlay) {
        DDPrintfBitmapText(&g_BackBufferSD, 0, 16, 8, 16, glyphSheet,
                           "FPS-Ave %u(%u)\ndwTime_OneSec %u\nnFrameCt_OneSec %u", g_FpsOverlay.nMeanFps,
                           g_FpsOverlay.nMeanWork, g_FrameWait.nWindowStart, (unsigned)g_FrameWait.nFrames);
        g_FpsOverlay.bReady = 1;
    }
    return true;
}

void DDSetVirtualBackBuffer(int on)
{
    if (!lpDTCon) return;
    if (!on && lpDTCon->bVirBackBuffer && g_VirBackBufferSD.lpDT && g_VirBackBufferSD.lpDT->lpTexture)
        DDCopyVirBackBuffer(&g_BackBufferSD, &g_VirBackBufferSD);
    lpDTCon->bVirBackBuffer = on;
    lpDTCon->lpCurrentTarget = on ? &g_VirBackBufferSD : &g_BackBufferSD;
    SD* target = lpDTCon->lpCurrentTarget;
    if (target->lpDT && target->lpDT->lpSurface) DDSetRenderTarget(target);
}

void DDCopyVirBackBuffer(SD* lpBack, SD* lpVirtual)
{
    if (!lpDTCon) return;
    lpDTCon->bCopyingVirBackBuffer = 1;
    DDResetBlendState();
    // The frame's alpha is not the screen's business.
    DDSetStageAlphaOp(0, D3DTOP_DISABLE);
    DDBlt(lpBack, 0, 0, lpVirtual->nWidth, lpVirtual->nHeight, lpVirtual, 0, 0, 0);
    DDResetBlendState();
    lpDTCon->bCopyingVirBackBuffer = 0;
}

void DDPrintfBitmapText(SD* lpDst, int x, int y, int cellW, int cellH, SD* glyphSheet, const char* format, ...)
{
    char text[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    DDPrintBitmapText(lpDst, x, y, cellW, cellH, glyphSheet, text);
}

void DDPrintBitmapText(SD* lpDst, int x, int y, int cellW, int cellH, SD* glyphSheet, const char* text)
{
    if (!text) return;
    if (lpDTCon) DDBatchBegin(0);
    int penX = x, penY = y;
    for (const unsigned char* p = (const unsigned char*)text; *p; ++p) {
        if (*p == '\n') {
            penX = x;
            penY += cellH;
            continue;
        }
        DDBlt(lpDst, penX, penY, cellW, cellH, glyphSheet, BitmapGlyphColumn(*p) * cellW, BitmapGlyphRow(*p) * cellH,
              1);
        penX += cellW;
        if (penX >= g_nScreenWidth) {
            penX = x;
            penY += cellH;
        }
    }
    if (lpDTCon) DDBatchEnd();
}
