// Drawing the draw and fill batches. Their quads go to the card through
// vertex buffers and one index buffer that live as long as the device and
// grow when a batch needs more: creating buffers for every run would cost
// more than drawing it. The index buffer is managed, so a device reset
// keeps it; the vertex buffers are dynamic and renewed whole by each batch
// (D3DLOCK_DISCARD), so that a lock never waits for the card to draw what
// they held, and are made again after a reset. Successive batches take
// turns over a ring of them.
#include "game/gfx/DDContext.h"

#include <vector>

#include "common/Report.h"
#include "game/gfx/DrawBatch.h"

namespace {

// 16-bit indices reach 65535: one draw call covers at most this many quads.
const UINT kMaxQuadsPerDraw = 16384;

const int kVertexRing = 8;

struct QUAD_BUFFERS {
    IDirect3DVertexBuffer9* lpVB[kVertexRing] = {};
    UINT nVertexQuads[kVertexRing] = {};  // quads each vertex buffer holds
    int nCurrent = 0;                     // the buffer of the batch being drawn
    IDirect3DIndexBuffer9* lpIB = nullptr;
    UINT nIndexQuads = 0;  // quads the index buffer indexes
    std::vector<QUAD_VERTEX> Vertices;
};
QUAD_BUFFERS g_QuadBuffers;

UINT GrownCapacity(UINT have, UINT need)
{
    UINT capacity = have ? have : 256;
    while (capacity < need) capacity *= 2;
    return capacity;
}

bool GrowIndexBuffer(UINT quads)
{
    QUAD_BUFFERS& b = g_QuadBuffers;
    if (quads > kMaxQuadsPerDraw) quads = kMaxQuadsPerDraw;
    if (b.lpIB && b.nIndexQuads >= quads) return true;
    const UINT capacity = GrownCapacity(b.nIndexQuads, quads);
    const UINT indexQuads = capacity > kMaxQuadsPerDraw ? kMaxQuadsPerDraw : capacity;
    ReleaseCom(b.lpIB);
    b.nIndexQuads = 0;
    if (FAILED(lpDevice->CreateIndexBuffer(indexQuads * 6 * sizeof(WORD), D3DUSAGE_WRITEONLY, D3DFMT_INDEX16,
                                           D3DPOOL_MANAGED, &b.lpIB, nullptr))) {
        b.lpIB = nullptr;
        return false;
    }
    WORD* indices = nullptr;
    if (FAILED(b.lpIB->Lock(0, 0, (void**)&indices, 0))) {
        ReleaseCom(b.lpIB);
        return false;
    }
    // Each quad's two triangles as its strip would make them, wound alike.
    for (UINT q = 0; q < indexQuads; ++q) {
        const WORD v = (WORD)(q * 4);
        const WORD quad[6] = {v, (WORD)(v + 1), (WORD)(v + 2), (WORD)(v + 2), (WORD)(v + 1), (WORD)(v + 3)};
        CopyMemory(indices + q * 6, quad, sizeof(quad));
    }
    b.lpIB->Unlock();
    b.nIndexQuads = indexQuads;
    return true;
}

bool GrowVertexBuffer(int slot, UINT quads)
{
    QUAD_BUFFERS& b = g_QuadBuffers;
    if (b.lpVB[slot] && b.nVertexQuads[slot] >= quads) return true;
    const UINT capacity = GrownCapacity(b.nVertexQuads[slot], quads);
    ReleaseCom(b.lpVB[slot]);
    b.nVertexQuads[slot] = 0;
    if (FAILED(DDCreateDynamicQuadBuffer(&b.lpVB[slot], capacity * kQuadBytes))) return false;
    b.nVertexQuads[slot] = capacity;
    return true;
}

// The vertices built in g_QuadBuffers.Vertices, on the card.
bool UploadQuads()
{
    QUAD_BUFFERS& b = g_QuadBuffers;
    const UINT quads = (UINT)(b.Vertices.size() / 4);
    b.nCurrent = (b.nCurrent + 1) % kVertexRing;
    if (!GrowVertexBuffer(b.nCurrent, quads) || !GrowIndexBuffer(quads)) {
        WriteReportEC("CreateVertexBuffer Err");
        return false;
    }
    IDirect3DVertexBuffer9* vb = b.lpVB[b.nCurrent];
    void* memory = nullptr;
    if (FAILED(vb->Lock(0, quads * kQuadBytes, &memory, D3DLOCK_DISCARD))) return false;
    CopyMemory(memory, b.Vertices.data(), quads * kQuadBytes);
    vb->Unlock();
    return true;
}

// One draw for the run, in parts whose indices stay within 16 bits: each
// draw call costs a software renderer about as much as a small quad.
void DrawUploadedQuads(UINT first, UINT count)
{
    QUAD_BUFFERS& b = g_QuadBuffers;
    lpDevice->SetStreamSource(0, b.lpVB[b.nCurrent], 0, sizeof(QUAD_VERTEX));
    lpDevice->SetIndices(b.lpIB);
    lpDevice->SetFVF(kQuadFVF);
    for (UINT part = 0; part < count; part += kMaxQuadsPerDraw) {
        const UINT inPart = count - part < kMaxQuadsPerDraw ? count - part : kMaxQuadsPerDraw;
        const INT base = (INT)((first + part) * 4);
        lpDevice->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, base, 0, 4 * inPart, 0, 2 * inPart);
    }
}

void AddQuadVertices(float x, float y, float w, float h, float sx, float sy, float sw, float sh, const SD* tex,
                     D3DCOLOR color)
{
    QUAD_VERTEX v[4];
    BuildQuad(v, x, y, w, h, sx, sy, sw, sh, tex->nTexWidth, tex->nTexHeight, color);
    g_QuadBuffers.Vertices.insert(g_QuadBuffers.Vertices.end(), v, v + 4);
}

void DrawRun(const DRAW_BATCH& batch, size_t begin, size_t end)
{
    const BATCH_QUAD& first = batch.Quads[begin];
    // A texture released by a restore that found the device still lost.
    if (!first.lpSrc->lpDT->lpTexture) return;
    if (!DDBeginScene() || !DDSetRenderTarget(first.lpDst)) return;
    if (first.nFlags == 0 && first.lpSrc->lpDT->bTransparent) {
        for (size_t i = begin; i < end; ++i) {
            const BATCH_QUAD& q = batch.Quads[i];
            DDClearBehindOpaqueCopy(q.lpDst, q.x, q.y, q.w, q.h);
        }
    }
    DDSetBlendState(&first.Stage);
    DDApplyStageStates(lpDTCon->StageList, lpDTCon->dwTextureFactor, first.lpSrc);
    DrawUploadedQuads((UINT)begin, (UINT)(end - begin));
    DDRestoreRenderTarget();
}

void DrawBatchQuads(DRAW_BATCH& batch)
{
    if (batch.bSorted) batch.Sort();
    g_QuadBuffers.Vertices.clear();
    for (const BATCH_QUAD& q : batch.Quads)
        AddQuadVertices((float)q.x, (float)q.y, (float)q.w, (float)q.h, (float)q.sx, (float)q.sy, (float)q.sw,
                        (float)q.sh, q.lpSrc, q.dwColor);
    if (!UploadQuads()) return;
    for (size_t begin = 0; begin < batch.Quads.size();) {
        const size_t end = batch.RunEnd(begin);
        DrawRun(batch, begin, end);
        begin = end;
    }
}

void DrawFillRun(size_t begin, size_t end)
{
    SD* target = g_FillBatch.Rects[begin].lpSD;
    if (!DDBeginScene() || !DDSetRenderTarget(target)) return;
    lpDevice->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG2);
    lpDevice->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    lpDevice->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
    lpDevice->SetTexture(0, g_WorkSD.lpDT ? g_WorkSD.lpDT->lpTexture : nullptr);
    DrawUploadedQuads((UINT)begin, (UINT)(end - begin));
    DDRestoreRenderTarget();
}

}  // namespace

void DDReleaseDynamicBuffers()
{
    for (int i = 0; i < kVertexRing; ++i) {
        ReleaseCom(g_QuadBuffers.lpVB[i]);
        g_QuadBuffers.nVertexQuads[i] = 0;
    }
    DDReleaseQuadStream();
}

void DDReleaseDrawState()
{
    DDReleaseDynamicBuffers();
    DDReleaseFrameFences();
    ReleaseCom(g_QuadBuffers.lpIB);
    g_QuadBuffers.nIndexQuads = 0;
    g_QuadBuffers.Vertices.clear();
    g_BatchStack.clear();
    g_lpCurrentBatch = nullptr;
    g_nIgnoredBatches = 0;
    g_FillBatch.bCollecting = 0;
    g_FillBatch.Clear(1);
}

void DDQueueBlit(SD* lpDst, int x, int y, int w, int h, SD* lpSrc, int sx, int sy, int sw, int sh, int flags)
{
    const STAGE_STATE& stage = lpDTCon->StageList.empty() ? kDefaultStageState : lpDTCon->StageList[0];
    g_lpCurrentBatch->Queue(BATCH_QUAD(0, 0, lpDst, lpSrc, x, y, w, h, sx, sy, sw, sh, flags, lpDTCon->dwVertexColor,
                                       lpDTCon->dwTextureFactor, stage, 0, 0));
}

void DDBatchBegin(int sorted)
{
    if (lpDTCon) PushDrawBatch(sorted);
}

int DDBatchEnd()
{
    if (!lpDTCon) return 0;
    DRAW_BATCH* batch = BatchToClose();
    if (!batch) return 0;
    if (!batch->Quads.empty()) DrawBatchQuads(*batch);
    PopDrawBatch();
    return 1;
}

BATCH_GROUP* DDFindOrAddBatchGroup(SD* lpSrc, int positional, int sx, int sy)
{
    if (!lpDTCon || !g_lpCurrentBatch || !g_lpCurrentBatch->bActive || !g_lpCurrentBatch->bSorted) return nullptr;
    DDResolveAlias(&lpSrc);
    return g_lpCurrentBatch->FindOrAddGroup(lpSrc, positional, sx, sy);
}

void DDAddBatchGroup(SD* lpSrc) { DDFindOrAddBatchGroup(lpSrc, 0, 0, 0); }

void DDAddBatchGroupAt(SD* lpSrc, int sx, int sy) { DDFindOrAddBatchGroup(lpSrc, 1, sx, sy); }

void DDApplyStageStates(const VECTOR_CLASS<STAGE_STATE>& list, DWORD factor, SD* lpSrc)
{
    IDirect3DTexture9* texture = lpSrc && lpSrc->lpDT ? lpSrc->lpDT->lpTexture : nullptr;
    for (DWORD i = 0; i < (DWORD)list.size(); ++i) {
        const STAGE_STATE& s = list[i];
        if (s.dwColorArg1 == D3DTA_TFACTOR || s.dwColorArg2 == D3DTA_TFACTOR)
            lpDevice->SetRenderState(D3DRS_TEXTUREFACTOR, factor);
        lpDevice->SetTextureStageState(i, D3DTSS_COLOROP, s.dwColorOp);
        lpDevice->SetTextureStageState(i, D3DTSS_COLORARG1, s.dwColorArg1);
        lpDevice->SetTextureStageState(i, D3DTSS_COLORARG2, s.dwColorArg2);
        lpDevice->SetTextureStageState(i, D3DTSS_ALPHAOP, s.dwAlphaOp);
        lpDevice->SetTextureStageState(i, D3DTSS_ALPHAARG1, s.dwAlphaArg1);
        lpDevice->SetTextureStageState(i, D3DTSS_ALPHAARG2, s.dwAlphaArg2);
        lpDevice->SetTexture(i, texture);
    }
}

void DDSetStageAlphaOp(int stage, DWORD alphaOp)
{
    if (!lpDTCon || stage < 0) return;
    while (lpDTCon->StageList.Count() <= stage) lpDTCon->StageList.push_back(kDefaultStageState);
    lpDTCon->StageList[(size_t)stage].dwAlphaOp = alphaOp;
}

void DDFillBatchBegin()
{
    if (!lpDTCon) return;
    g_FillBatch.bCollecting = 1;
    g_FillBatch.Clear(1);
}

void DDFillBatchEnd()
{
    if (!lpDTCon) return;
    FILL_BATCH& fills = g_FillBatch;
    g_QuadBuffers.Vertices.clear();
    for (const FILL_RECT& r : fills.Rects)
        AddQuadVertices((float)r.x, (float)r.y, (float)r.w, (float)r.h, 0, 0, (float)r.w, (float)r.h, r.lpSD,
                        r.dwColor);
    if (!fills.Rects.empty() && UploadQuads()) {
        for (size_t begin = 0; begin < fills.Rects.size();) {
            const size_t end = fills.RunEnd(begin);
            DrawFillRun(begin, end);
            begin = end;
        }
    }
    fills.Clear(1);
    fills.bCollecting = 0;
}
