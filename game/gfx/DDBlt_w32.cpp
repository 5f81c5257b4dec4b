// Blits and fills. In Direct3D mode a blit onto a render target is a quad
// the card draws; a blit into a plain texture, or from one in system
// memory, is copied pixel by pixel. In DirectDraw mode the card's blitter
// does both.
#include "game/gfx/DDContext.h"

#include "common/Report.h"
#include "game/gfx/DDClip.h"
#include "game/gfx/DrawBatch.h"

namespace {

void SoftwareBlt(SD* lpDst, int x, int y, int w, int h, SD* lpSrc, int sx, int sy, int sw, int sh, int flags)
{
    SURFACE_LOCK dst, src;
    if (!dst.Lock(lpDst, g_nDisplayBpp) || !src.Lock(lpSrc, g_nDisplayBpp)) return;
    const SOFT_COPY_KIND kind = SoftCopyKind(DDSurfaceFormat(dst.m_lpSD), DDSurfaceFormat(src.m_lpSD));
    const BLIT_RECT rect = {x, y, w, h, sx, sy, sw, sh};
    SoftwareStretchCopy(DDLockView(dst), DDLockView(src), rect, flags == 1, kind, g_PixelFormat16);
}

// The card draws the quad of one blit from the source's own vertex buffer,
// or queues it in the open batch.
void CardBlt(SD* lpDst, int x, int y, int w, int h, SD* lpSrc, int sx, int sy, int sw, int sh, int flags)
{
    // A texture released by a restore that found the device still lost.
    if (!lpSrc->lpDT->lpTexture) return;
    if (!DDClipBlt(lpDst, &x, &y, &w, &h, lpSrc, &sx, &sy, &sw, &sh)) return;
    if (g_lpCurrentBatch && g_lpCurrentBatch->bActive) {
        DDQueueBlit(lpDst, x, y, w, h, lpSrc, sx, sy, sw, sh, flags);
        return;
    }
    QUAD_VERTEX quad[4];
    BuildQuad(quad, (float)x, (float)y, (float)w, (float)h, (float)sx, (float)sy, (float)sw, (float)sh,
              lpSrc->nTexWidth, lpSrc->nTexHeight, lpDTCon->dwVertexColor);
    if (!DDWriteOwnQuad(lpSrc, quad) || !DDBeginScene() || !DDSetRenderTarget(lpDst)) return;
    if (flags == 0 && lpSrc->lpDT->bTransparent) DDClearBehindOpaqueCopy(lpDst, x, y, w, h);
    DDApplyStageStates(lpDTCon->StageList, lpDTCon->dwTextureFactor, lpSrc);
    DDDrawOwnQuad(lpSrc);
    DDRestoreRenderTarget();
}

HRESULT DirectDrawBltFast(SD* lpDst, int x, int y, int w, int h, SD* lpSrc, int sx, int sy, int flags)
{
    IDirectDrawSurface7 *dst = DDSurfaceOf(lpDst), *src = DDSurfaceOf(lpSrc);
    if (!dst || !src) return DDERR_INVALIDPARAMS;
    int sw = w, sh = h;
    if (!DDClipBlt(lpDst, &x, &y, &w, &h, lpSrc, &sx, &sy, &sw, &sh)) return DD_OK;
    RECT from = {sx, sy, sx + w, sy + h};
    return dst->BltFast(x, y, src, &from, DDBLTFAST_WAIT | (flags == 1 ? DDBLTFAST_SRCCOLORKEY : 0));
}

void DirectDrawBlt(SD* lpDst, int x, int y, int w, int h, SD* lpSrc, int sx, int sy, int sw, int sh, int flags)
{
    IDirectDrawSurface7 *dst = DDSurfaceOf(lpDst), *src = DDSurfaceOf(lpSrc);
    if (!dst || !src || !DDClipBlt(lpDst, &x, &y, &w, &h, lpSrc, &sx, &sy, &sw, &sh)) return;
    RECT to = {x, y, x + w, y + h}, from = {sx, sy, sx + sw, sy + sh};
    dst->Blt(&to, src, &from, DDBLT_WAIT | (flags == 1 ? DDBLT_KEYSRC : 0), nullptr);
}

// One quad over the rectangle in the colour of the texture factor, blended
// by its alpha with what the target holds.
void FillWithQuad(SD* lpSD, int x, int y, int w, int h, DWORD color)
{
    QUAD_VERTEX quad[4];
    BuildQuad(quad, (float)x, (float)y, (float)w, (float)h, 0, 0, (float)w, (float)h, lpSD->nTexWidth,
              lpSD->nTexHeight, color);
    if (!DDWriteOwnQuad(lpSD, quad) || !DDBeginScene() || !DDSetRenderTarget(lpSD)) return;
    lpDevice->SetRenderState(D3DRS_TEXTUREFACTOR, color);
    lpDevice->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG2);
    lpDevice->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_TFACTOR);
    lpDevice->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG2);
    lpDevice->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_TFACTOR);
    DDDrawOwnQuad(lpSD);
    DDRestoreRenderTarget();
}

void ClearRect(SD* lpSD, int x, int y, int w, int h, D3DCOLOR color)
{
    const D3DRECT rect = {x, y, x + w, y + h};
    if (DDBeginScene()) DDClearTarget(lpSD, &rect, color);
}

void FillDirectDraw(SD* lpSD, int x, int y, int w, int h, DWORD color)
{
    if (!lpSD->lpDDPart || !lpSD->lpDDPart->lpSurface) return;
    // Cut to the surface on both sides: a rectangle reaching past it is refused.
    RECT rect = {x < 0 ? 0 : x, y < 0 ? 0 : y, x + w, y + h};
    if (rect.right > lpSD->nWidth) rect.right = lpSD->nWidth;
    if (rect.bottom > lpSD->nHeight) rect.bottom = lpSD->nHeight;
    if (rect.right <= rect.left || rect.bottom <= rect.top) return;
    DDBLTFX fx = {};
    fx.dwSize = sizeof(fx);
    fx.dwFillColor = color;
    lpSD->lpDDPart->lpSurface->Blt(&rect, nullptr, nullptr, DDBLT_COLORFILL | DDBLT_WAIT, &fx);
}

}  // namespace

IDirectDrawSurface7* DDSurfaceOf(SD* lpSD) { return lpSD && lpSD->lpDDPart ? lpSD->lpDDPart->lpSurface : nullptr; }

namespace {

// The quads of single blits follow one another in one dynamic buffer: each
// is appended where the card reads nothing (D3DLOCK_NOOVERWRITE), and a
// full buffer is renewed whole (D3DLOCK_DISCARD). Rewriting a quad the
// card has not drawn yet would make every blit wait for it.
const UINT kStreamQuads = 4096;
IDirect3DVertexBuffer9* g_lpQuadStream = nullptr;
UINT g_nStreamNext = 0;   // the first free quad
UINT g_nStreamQuad = 0;   // the quad written last, which the next draw takes

}  // namespace

bool DDWriteOwnQuad(SD* lpSD, const QUAD_VERTEX* quad)
{
    if (!lpSD->lpDT->lpVB) return false;
    if (!g_lpQuadStream) {
        if (FAILED(DDCreateDynamicQuadBuffer(&g_lpQuadStream, kStreamQuads * kQuadBytes))) return false;
        g_nStreamNext = 0;
    }
    if (g_nStreamNext >= kStreamQuads) g_nStreamNext = 0;
    const DWORD flags = g_nStreamNext == 0 ? D3DLOCK_DISCARD : D3DLOCK_NOOVERWRITE;
    void* memory = nullptr;
    if (FAILED(g_lpQuadStream->Lock(g_nStreamNext * kQuadBytes, kQuadBytes, &memory, flags))) return false;
    CopyMemory(memory, quad, kQuadBytes);
    g_lpQuadStream->Unlock();
    g_nStreamQuad = g_nStreamNext++;
    return true;
}

void DDDrawOwnQuad(SD*)
{
    lpDevice->SetStreamSource(0, g_lpQuadStream, 0, sizeof(QUAD_VERTEX));
    lpDevice->SetFVF(kQuadFVF);
    lpDevice->DrawPrimitive(D3DPT_TRIANGLESTRIP, g_nStreamQuad * 4, 2);
}

void DDReleaseQuadStream()
{
    ReleaseCom(g_lpQuadStream);
    g_nStreamNext = 0;
}

void BuildQuad(QUAD_VERTEX* v, float x, float y, float w, float h, float sx, float sy, float sw, float sh, int texW,
               int texH, D3DCOLOR color)
{
    const float left = x - 0.5f, top = y - 0.5f, right = x + w - 0.5f, bottom = y + h - 0.5f;
    const float tw = texW > 0 ? (float)texW : 1.0f, th = texH > 0 ? (float)texH : 1.0f;
    const float u0 = sx / tw, u1 = (sx + sw) / tw, v0 = sy / th, v1 = (sy + sh) / th;
    v[0] = {left, top, 0.0f, 1.0f, color, u0, v0};
    v[1] = {left, bottom, 0.0f, 1.0f, color, u0, v1};
    v[2] = {right, top, 0.0f, 1.0f, color, u1, v0};
    v[3] = {right, bottom, 0.0f, 1.0f, color, u1, v1};
}

int DDBeginScene()
{
    if (!lpDevice) return 0;
    if (lpDTCon->bSceneOpen) return 1;
    const HRESULT hr = lpDevice->BeginScene();
    if (FAILED(hr)) {
        WriteReportEC("BeginScene Err %x", (unsigned)hr);
        return 0;
    }
    lpDTCon->bSceneOpen = 1;
    return 1;
}

int DDSetRenderTarget(SD* lpSD)
{
    if (!lpSD || !lpSD->lpDT || !lpSD->lpDT->bRenderTarget) return 0;
    const HRESULT hr = lpDevice->SetRenderTarget(0, lpSD->lpDT->lpSurface);
    if (FAILED(hr)) {
        WriteReportEC("SetRenderTarget Err %x (%s)", (unsigned)hr, lpSD->szFileName);
        return 0;
    }
    return 1;
}

int DDRestoreRenderTarget() { return DDSetRenderTarget(lpDTCon->lpCurrentTarget); }

void DDClearBehindOpaqueCopy(SD* lpDst, int x, int y, int w, int h)
{
    const D3DRECT rect = {x, y, x + w, y + h};
    const D3DCOLOR clear = lpDst == &g_BackBufferSD ? lpDTCon->dwKeyColor : lpDTCon->dwClearTransparent;
    lpDevice->Clear(1, &rect, D3DCLEAR_TARGET, clear, 1.0f, 0);
}

bool DDClearTarget(SD* lpSD, const D3DRECT* rect, D3DCOLOR color)
{
    if (!DDSetRenderTarget(lpSD)) return false;
    const HRESULT hr = lpDevice->Clear(rect ? 1 : 0, rect, D3DCLEAR_TARGET, color, 1.0f, 0);
    DDRestoreRenderTarget();
    return SUCCEEDED(hr);
}

long DDBlt(SD* lpDst, int x, int y, int w, int h, SD* lpSrc, int sx, int sy, int flags)
{
    if (!lpDTCon) return DirectDrawBltFast(lpDst, x, y, w, h, lpSrc, sx, sy, flags);
    DDBltStretch(lpDst, x, y, w, h, lpSrc, sx, sy, w, h, flags);
    return 0;
}

void DDBltStretch(SD* lpDst, int x, int y, int w, int h, SD* lpSrc, int sx, int sy, int sw, int sh, int flags)
{
    if (!lpDTCon) {
        DirectDrawBlt(lpDst, x, y, w, h, lpSrc, sx, sy, sw, sh, flags);
        return;
    }
    if (!lpDst || !lpSrc) return;
    if (lpSrc->lpAliasSD) DDMirrorSource(lpSrc, &sx, &sy, &sw, &sh);
    DDResolveAlias(&lpSrc);
    DDResolveAlias(&lpDst);
    if (lpDTCon->bCopyingVirBackBuffer) {
        lpDst = &g_BackBufferSD;
        lpSrc = &g_VirBackBufferSD;
    } else {
        DDMapBackBuffer(&lpDst);
        DDMapBackBuffer(&lpSrc);
    }
    if (!lpDst->lpDT || !lpSrc->lpDT) return;
    if (lpDst->lpDT->bRenderTarget && lpSrc->lpDT->nMemoryType != DTMEMORYTYPE_SYSTEM)
        CardBlt(lpDst, x, y, w, h, lpSrc, sx, sy, sw, sh, flags);
    else
        SoftwareBlt(lpDst, x, y, w, h, lpSrc, sx, sy, sw, sh, flags);
}

void DDBltStretchBlend(SD* lpDst, int x, int y, int w, int h, SD* lpSrc, int sx, int sy, int sw, int sh, int flags,
                       const BLEND_PARAM* blend)
{
    if (!lpDTCon) {
        DDBltStretch(lpDst, x, y, w, h, lpSrc, sx, sy, sw, sh, flags);
        return;
    }
    DDSetBlendColor(blend->dwColor);
    DDSetBlendState(&blend->Stage);
    DDBltStretch(lpDst, x, y, w, h, lpSrc, sx, sy, sw, sh, flags);
    DDResetBlendColor();
    DDResetBlendState();
}

void DDBltBlend(SD* lpDst, int x, int y, int w, int h, SD* lpSrc, int sx, int sy, int flags,
                const BLEND_PARAM* blend)
{
    if (lpDTCon)
        DDBltStretchBlend(lpDst, x, y, w, h, lpSrc, sx, sy, w, h, flags, blend);
    else
        DDBlt(lpDst, x, y, w, h, lpSrc, sx, sy, flags);
}

void DDFillRect(SD* lpSD, int x, int y, int w, int h, DWORD color)
{
    if (!lpSD) return;
    if (!lpDTCon) {
        FillDirectDraw(lpSD, x, y, w, h, color);
        return;
    }
    DDResolveAlias(&lpSD);
    DDMapBackBuffer(&lpSD);
    DT* dt = lpSD->lpDT;
    if (!dt) return;
    if (!dt->bRenderTarget) {
        SURFACE_LOCK lock;
        if (lock.Lock(lpSD, g_nDisplayBpp)) SoftwareFill(DDLockView(lock), x, y, w, h, color);
        return;
    }
    if (dt->bTransparent && color == lpDTCon->dwKeyColor) {
        // The key colour on a transparent target means "nothing here".
        ClearRect(lpSD, x, y, w, h, lpDTCon->dwClearTransparent);
        return;
    }
    if (g_FillBatch.bCollecting) {
        g_FillBatch.Rects.push_back({lpSD, x, y, w, h, color});
        return;
    }
    // An opaque colour blended over anything is that colour: a clear gives
    // the same pixels without shading each one, which a software renderer
    // feels on every full-screen fill of every frame.
    if ((color >> 24) == 0xFF) {
        ClearRect(lpSD, x, y, w, h, color);
        return;
    }
    FillWithQuad(lpSD, x, y, w, h, color);
}

void DDFillSurface(SD* lpSD, DWORD color)
{
    if (lpSD) DDFillRect(lpSD, 0, 0, lpSD->nWidth, lpSD->nHeight, color);
}

void DDFillRectRGB(SD* lpSD, int x, int y, int w, int h, unsigned char red, unsigned char green, unsigned char blue)
{
    if (lpDTCon) {
        DDFillRect(lpSD, x, y, w, h, 0xFF000000u | (DWORD)red << 16 | (DWORD)green << 8 | blue);
        return;
    }
    // The colour in the display's own layout, so red stays red on any display.
    uint32_t color = 0;
    if (!MakeDisplayColor(red, green, blue, g_nDisplayBpp, g_PixelFormat, &color))
        color = (uint32_t)blue << 16 | (uint32_t)green << 8 | red;
    DDFillRect(lpSD, x, y, w, h, color);
}

void DDSetBlendColor(DWORD color)
{
    if (lpDTCon) lpDTCon->dwVertexColor = color;
}

void DDResetBlendColor() { DDSetBlendColor(0xFFFFFFFF); }

void DDSetBlendState(const STAGE_STATE* state)
{
    if (!lpDTCon || !state) return;
    lpDTCon->StageList.clear();
    lpDTCon->StageList.push_back(*state);
}

void DDResetBlendState() { DDSetBlendState(&kDefaultStageState); }
