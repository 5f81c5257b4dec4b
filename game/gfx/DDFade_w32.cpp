// The scenes' fades. Direct3D draws a black quad of its own alpha over the
// finished frame; DirectDraw keeps the fade's first frame and computes every
// later one from it on the processor.
#include "game/gfx/DDContext.h"

#include "common/Report.h"
#include "game/gfx/FadeAngle.h"
#include "game/gfx/PixelWork.h"

namespace {

enum OVERLAY_RESULT { OVERLAY_DRAWN, OVERLAY_SKIPPED, OVERLAY_FAILED };

// The whole target covered by one quad of the colour; texture stage 0 takes
// colour and alpha from the vertices alone (left so for the next blit to
// set again).
OVERLAY_RESULT DrawOverlay(SD* target, D3DCOLOR color)
{
    if (!target->lpDT) return OVERLAY_SKIPPED;
    QUAD_VERTEX quad[4];
    const float w = (float)target->nWidth, h = (float)target->nHeight;
    BuildQuad(quad, 0, 0, w, h, 0, 0, w, h, target->nTexWidth, target->nTexHeight, color);
    lpDevice->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG2);
    lpDevice->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    lpDevice->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG2);
    lpDevice->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
    if (!DDWriteOwnQuad(target, quad)) return OVERLAY_SKIPPED;
    if (!DDBeginScene() || !DDSetRenderTarget(target)) return OVERLAY_FAILED;
    DDDrawOwnQuad(target);
    return DDRestoreRenderTarget() ? OVERLAY_DRAWN : OVERLAY_FAILED;
}

bool FadeD3D(FADE_ANGLE& angle, double speed, bool finish)
{
    if (finish) angle.Finish();
    SD* target = &g_BackBufferSD;
    DDMapBackBuffer(&target);
    // A frame that could not be drawn is tried again; the angle waits.
    if (DrawOverlay(target, (D3DCOLOR)FadeOverlayAlpha(angle.dAngle) << 24) == OVERLAY_FAILED) return false;
    return angle.Step(speed);
}

bool FadeDirectDraw(FADE_ANGLE& angle, unsigned char red, unsigned char green, unsigned char blue, double speed,
                    bool finish)
{
    if (angle.AtStart() && g_nDisplayBpp != 8)
        DDBlt(&g_FadeSD, 0, 0, g_FadeSD.nWidth, g_FadeSD.nHeight, &g_BackBufferSD, 0, 0, 0);
    if (finish) angle.Finish();
    if (g_nDisplayBpp == 16 || g_nDisplayBpp == 24 || g_nDisplayBpp == 32)
        DDFade_UnPal(&g_BackBufferSD, FadeLevel(angle.dAngle), red, green, blue, &g_FadeSD);
    return angle.Step(speed);
}

}  // namespace

bool FadeOutStep(double speed) { return DDFadeOut(0, 0, 0, speed, false); }

bool FadeInStep(double speed) { return DDFadeIn(0, 0, 0, speed, false); }

bool DDFadeOut(unsigned char red, unsigned char green, unsigned char blue, double speed, bool finish)
{
    if (lpDTCon) return FadeD3D(g_FadeOutAngleD3D, speed, finish);
    return FadeDirectDraw(g_FadeOutAngleDD, red, green, blue, speed, finish);
}

bool DDFadeIn(unsigned char red, unsigned char green, unsigned char blue, double speed, bool finish)
{
    if (lpDTCon) return FadeD3D(g_FadeInAngleD3D, speed, finish);
    return FadeDirectDraw(g_FadeInAngleDD, red, green, blue, speed, finish);
}

int DDFade_UnPal(SD* lpDst, int level, unsigned char red, unsigned char green, unsigned char blue, SD* lpSrc)
{
    if (lpDTCon) {
        ECSP("D3DではDDFade_UnPalは未対応");
        return 1;
    }
    // The source is released first.
    SURFACE_LOCK dst, src;
    if (!dst.Lock(lpDst, g_nDisplayBpp) || !src.Lock(lpSrc, g_nDisplayBpp)) return 0;
    FadeMixPixels(DDLockView(dst), DDLockView(src), level, red, green, blue, g_nDisplayBpp, g_PixelFormat);
    return 1;
}
