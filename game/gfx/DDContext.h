// The Direct3D records of the drawing layer and what its Win32 files share.
// Included by the layer's *_w32.cpp files only.
#pragma once

#include <windows.h>
#include <d3d9.h>
#include <d3dx9.h>
#include <ddraw.h>

#include <string>

#include "game/gfx/DDLayer.h"
#include "game/gfx/DDPixels.h"

// The Direct3D part of an SD.
struct DT {
    int nId = 0;  // the restore list is searched by it; the back buffer has 0
    IDirect3DSurface9* lpSurface = nullptr;        // level 0 of the texture, or the back buffer
    IDirect3DSurface9* lpSystemSurface = nullptr;  // system-memory copy of a render target
    IDirect3DVertexBuffer9* lpVB = nullptr;        // the quad of a blit from this SD
    IDirect3DTexture9* lpTexture = nullptr;
    int nBpp = 32;
    D3DSURFACE_DESC desc = {};
    int nMemoryType = DTMEMORYTYPE_VIDEO_RT;
    int bTransparent = 0;
    int bRenderTarget = 0;
    void* lpPixelInfo = nullptr;
};

// The Direct3D context.
struct DTCon {
    D3DFORMAT BackBufferFormat = D3DFMT_UNKNOWN;
    D3DFORMAT TextureFormat = D3DFMT_A8R8G8B8;
    D3DPRESENT_PARAMETERS PresentParams = {};
    UINT nAdapter = 0;
    D3DDEVTYPE DeviceType = D3DDEVTYPE_HAL;
    D3DFORMAT BackBufferFormatCopy = D3DFMT_UNKNOWN;
    D3DCAPS9 Caps = {};
    int bPow2 = 0;
    int bSquareOnly = 0;
    int bDynamicTextures = 0;
    int bVirBackBuffer = 0;
    SD* lpCurrentTarget = nullptr;
    int bCopyingVirBackBuffer = 0;
    DD_RGB rgbTransmit = {0, 0, 0};
    D3DCOLOR dwClearTransparent = 0;
    D3DCOLOR dwKeyColor = 0;
    int bSceneOpen = 0;
    D3DCOLOR dwVertexColor = 0xFFFFFFFF;
    D3DCOLOR dwTextureFactor = 0xFFFFFFFF;
    VECTOR_CLASS<STAGE_STATE> StageList;
    int nSurfaceCounter = 0;
    int nFontCounter = 0;
    std::string strTexFailMessage;

    DTCon();
};

// One corner of a quad: FVF 324 (XYZRHW | DIFFUSE | TEX1), 28 bytes.
struct QUAD_VERTEX {
    float x, y, z, rhw;
    D3DCOLOR color;
    float u, v;
};
const DWORD kQuadFVF = D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1;
const UINT kQuadBytes = 4 * sizeof(QUAD_VERTEX);

template <class T>
void ReleaseCom(T*& p)
{
    if (p) p->Release();
    p = nullptr;
}

// The D3DFORMAT of an SD's pixels; D3DFMT_UNKNOWN without a DT.
int DDSurfaceFormat(const SD* lpSD);
// A managed, write-only vertex buffer of FVF 324.
HRESULT DDCreateQuadBuffer(IDirect3DVertexBuffer9** out, UINT bytes);
// A dynamic one, for vertices written every frame: locked with
// D3DLOCK_DISCARD or D3DLOCK_NOOVERWRITE it never waits for the card. It is
// lost with the device (DDReleaseDynamicBuffers before a reset).
HRESULT DDCreateDynamicQuadBuffer(IDirect3DVertexBuffer9** out, UINT bytes);
// The four corners of a blit of (sx, sy, sw, sh) of a texture of texW x texH
// onto (x, y, w, h), in strip order.
void BuildQuad(QUAD_VERTEX* v, float x, float y, float w, float h, float sx, float sy, float sw, float sh,
               int texW, int texH, D3DCOLOR color);
// Clears one rectangle (or, null, the whole target) of a render target.
bool DDClearTarget(SD* lpSD, const D3DRECT* rect, D3DCOLOR color);
// Back to the context's current target after drawing into another one.
int DDRestoreRenderTarget();
// Before an opaque copy of a transparent picture: its rectangle cleared, so
// that the picture's transparent parts stay transparent (the key colour on
// the back buffer) whatever the target held.
void DDClearBehindOpaqueCopy(SD* lpDst, int x, int y, int w, int h);

// The quad of one blit from the SD, and that quad drawn onto the render
// target set.
bool DDWriteOwnQuad(SD* lpSD, const QUAD_VERTEX* quad);
void DDDrawOwnQuad(SD* lpSD);

// Queues a clipped blit in the current batch.
void DDQueueBlit(SD* lpDst, int x, int y, int w, int h, SD* lpSrc, int sx, int sy, int sw, int sh, int flags);
// Frees the batch buffers and forgets open batches and fills.
void DDReleaseDrawState();
// Frees the dynamic vertex buffers, which a device reset cannot keep; they
// are made again when next drawn with.
void DDReleaseDynamicBuffers();
void DDReleaseQuadStream();
// Frees the marker the frame's presentation waits on (before a reset and
// with the device).
void DDReleaseFrameFences();

// The restore list.
void DDAddToRestoreList(SD* lpSD);
void DDRemoveFromRestoreList(int id);
// After a vector of SDs grew and moved from oldBase to newBase, the list's
// entries that pointed into the old storage point to the same elements again.
void DDRebindRestoreList(const SD* oldBase, size_t count, SD* newBase);

bool DDLock(SD* lpSD, DDSURFACEDESC2* desc, void** bits, int bpp);
// A locked SD as a pixel view bounded by its nWidth x nHeight.
PIXEL_VIEW DDLockView(const SURFACE_LOCK& lock);

// The DirectDraw loading of a BMP file, the branch of DDCreateSurfaceFromFile.
int DDCreateSurfaceFromBitmap(SD* lpSD, const char* fileName, int transparent, int copyDepth, int ddMemory,
                              int pixelInfo, int mirrorWidth, int mirrorHeight);

// What the device says of itself: whether a lost Direct3D device can be
// reset, whether a DirectDraw surface was lost. Tests answer in its place
// (a device under Wine is never lost).
class cDeviceStatus {
public:
    virtual ~cDeviceStatus() {}
    virtual HRESULT TestCooperativeLevel();
    virtual HRESULT IsLost(SD* lpSD);
};
// The status the layer asks (the device's own until another is set);
// returns the one it replaces. Null puts the device's own back.
cDeviceStatus* SetDeviceStatus(cDeviceStatus* status);
cDeviceStatus& DeviceStatus();
// The SD's DirectDraw surface; null without one.
IDirectDrawSurface7* DDSurfaceOf(SD* lpSD);
