// Surfaces: created empty or from image files, rounded to what the card
// takes, mirrored cell by cell, kept on the restore list, released.
#include "game/gfx/DDContext.h"

#include <cstdint>
#include <cstring>

#include "common/DisplayState.h"
#include "common/MesBox.h"
#include "common/Path.h"
#include "common/Report.h"
#include "game/gfx/DDRules.h"
#include "game/gfx/ImageHeader.h"

namespace {

void CopyName(char (&dest)[DD_PATH_SIZE], const char* text)
{
    // The copy is truncated to DD_PATH_SIZE-1 characters and always ends with a terminator. A null
    // text becomes an empty name.
    lstrcpynA(dest, text ? text : "", DD_PATH_SIZE);
}

// A texture that cannot be created even in system memory ends the game.
void CloseForTextureFailure()
{
    // The message box is shown only when a failure text was configured. The window is closed in
    // either case.
    if (!lpDTCon->strTexFailMessage.empty()) ErrorBoxF("%s", lpDTCon->strTexFailMessage.c_str());
    PostMessageA(g_hDDWnd, WM_CLOSE, 0, 0);
}

// Everything but the resources of a new (not restoring) Direct3D surface,
// and its id and quad buffer unless it records a size only.
HRESULT StartDT(SD* lpSD, const char* type, const char* fileName, int transparent, int dtMemoryType, int sizeOnly)
{
    // The caller must have called CreateParts so that lpDT exists. All resource pointers are set
    // to null here, so later ReleaseCom calls on a half-built surface see nothing to release.
    DT* dt = lpSD->lpDT;
    CopyName(lpSD->szSurfaceType, type);
    CopyName(lpSD->szFileName, fileName);
    dt->nMemoryType = dtMemoryType;
    dt->lpSurface = nullptr;
    dt->lpSystemSurface = nullptr;
    dt->lpVB = nullptr;
    dt->lpTexture = nullptr;
    dt->nBpp = 32;
    dt->bTransparent = transparent == 1;
    if (sizeOnly) return S_OK;
    // The id is what DDRemoveFromRestoreList later matches on. A size-only surface gets no id and
    // no quad buffer.
    dt->nId = lpDTCon->nSurfaceCounter++;
    return DDCreateQuadBuffer(&dt->lpVB, kQuadBytes);
}

// Level 0 of the texture and its description.
HRESULT TakeLevelZero(DT* dt)
{
    // The previous level-0 surface is dropped first, because a restore reuses the DT and would
    // otherwise leak its old reference.
    ReleaseCom(dt->lpSurface);
    // A memory type none of the three creations knows leaves no texture.
    if (!dt->lpTexture) return D3DERR_INVALIDCALL;
    const HRESULT hr = dt->lpTexture->GetSurfaceLevel(0, &dt->lpSurface);
    if (FAILED(hr)) {
        dt->lpSurface = nullptr;
        return hr;
    }
    dt->lpSurface->GetDesc(&dt->desc);
    return hr;
}

bool CreateDirectDrawSurface(SD* lpSD, int width, int height, int transparent, int ddMemory)
{
    lpSD->CreateParts();
    DDSURFACEDESC2 desc = {};
    desc.dwSize = sizeof(desc);
    desc.dwFlags = DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH;
    desc.dwWidth = (DWORD)width;
    desc.dwHeight = (DWORD)height;
    // ddMemory 1 asks for system memory. Any other value lets DirectDraw choose, which is normally
    // video memory.
    desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN | (ddMemory == 1 ? DDSCAPS_SYSTEMMEMORY : 0);
    IDirectDrawSurface7** surface = &lpSD->lpDDPart->lpSurface;
    int memory = ddMemory;
    if (FAILED(lpDD->CreateSurface(&desc, surface, nullptr))) {
        *surface = nullptr;
        if (ddMemory == 1) {
            WriteReportEC("CreateSurface System Err");
            return false;
        }
        // A failed video-memory creation is retried in system memory. The nDDMemory stored below
        // then records 1, so DDRestore knows the pixels survive a loss.
        desc.ddsCaps.dwCaps |= DDSCAPS_SYSTEMMEMORY;
        if (FAILED(lpDD->CreateSurface(&desc, surface, nullptr))) {
            *surface = nullptr;
            WriteReportEC("CreateSurface Video -> System Err");
            return false;
        }
        memory = 1;
    }
    if (transparent == 1) {
        DDCOLORKEY key = {g_dwColorKey, g_dwColorKey};
        if (FAILED((*surface)->SetColorKey(DDCKEY_SRCBLT, &key))) WriteReportEC("SetColorKey Err");
    }
    lpSD->nWidth = lpSD->nTexWidth = width;
    lpSD->nHeight = lpSD->nTexHeight = height;
    lpSD->nDDMemory = memory;
    // A new surface starts filled with black, so a failed or skipped pixel copy leaves black
    // rather than undefined memory.
    DDFillRectRGB(lpSD, 0, 0, width, height, 0, 0, 0);
    return true;
}

bool ReadImageSize(const char* path, int* width, int* height)
{
    if (HasExtension(path, "png")) return ReadPngSize(width, height, path, 0) != 0;
    return ReadBmpSize(width, height, path, 0) != 0;
}

// The file a name stands for ("name.*" is looked for as PNG, then BMP) and
// its size from the header; false after "LoadImage Err".
bool ResolveImageFile(const char* fileName, char (&path)[DD_PATH_SIZE], int* width, int* height)
{
    // For a "name.*" file, the PNG is tried first and then the BMP. The report then names
    // "png(bmp)" so that both tried forms are visible in the log.
    if (HasExtension(fileName, "*")) {
        ChangeExtension(path, fileName, "png");
        if (ReadPngSize(width, height, path, 0)) return true;
        ChangeExtension(path, fileName, "bmp");
        if (ReadBmpSize(width, height, path, 0)) return true;
        ChangeExtension(path, fileName, "png(bmp)");
        WriteReportEC("LoadImage Err %s", path);
        return false;
    }
    CopyName(path, fileName);
    if (ReadImageSize(path, width, height)) return true;
    WriteReportEC("LoadImage Err %s", path);
    return false;
}

HRESULT LoadTexture(const char* path, int width, int height, DWORD usage, D3DPOOL pool, IDirect3DTexture9** out)
{
    // The texture has one mip level and is loaded at the rounded texture size with no filtering.
    // Pixels of lpDTCon->dwKeyColor become transparent.
    return D3DXCreateTextureFromFileExA(lpDevice, path, (UINT)width, (UINT)height, 1, usage, lpDTCon->TextureFormat,
                                        pool, D3DX_FILTER_NONE, D3DX_DEFAULT, lpDTCon->dwKeyColor, nullptr, nullptr,
                                        out);
}

int CreateD3DSurfaceFromFile(SD* lpSD, const char* fileName, int transparent, int copyDepth, int ddMemory,
                             int dtMemoryType, int sizeOnly, int pixelInfo, int mirrorWidth, int mirrorHeight,
                             int restoring)
{
    lpSD->CreateParts();
    DT* dt = lpSD->lpDT;
    // A restore reuses the DT as it was left after ReleaseVideoResources. Its names, id and quad
    // buffer stay, and only the textures are created again.
    if (!restoring) {
        const HRESULT hr = StartDT(lpSD, "OffScreenFromFile", fileName, transparent, dtMemoryType, sizeOnly);
        if (FAILED(hr)) {
            WriteReportEC("CreateVertexBuffer Err %x", (unsigned)hr);
            return DDSURFACE_CREATE_ERR;
        }
    }
    if (!fileName || !fileName[0]) return DDSURFACE_LOADIMAGE_ERR;
    char path[DD_PATH_SIZE];
    int fileWidth = 0, fileHeight = 0;
    if (!ResolveImageFile(fileName, path, &fileWidth, &fileHeight)) return DDSURFACE_LOADIMAGE_ERR;
    if (!IsLoadableImageSize(fileWidth, fileHeight)) {
        WriteReportEC("LoadImage Err %s", path);
        return DDSURFACE_LOADIMAGE_ERR;
    }
    // A size-only surface reads just the header size and creates no texture. This is also the case
    // RecreateSurfaces asks for on alias surfaces.
    if (sizeOnly) {
        lpSD->nWidth = lpSD->nTexWidth = fileWidth;
        lpSD->nHeight = lpSD->nTexHeight = fileHeight;
    } else {
        int texWidth = fileWidth, texHeight = fileHeight;
        DDRoundTextureSize(&texWidth, &texHeight);
        if (!DDCheckTextureSize(texWidth, texHeight))
            WriteReportEC("上記の理由でテクスチャの描画が失敗する可能性があります。(%s)", path);
        // A video surface that is not a render target is not supported. It is quietly turned into
        // the VIDEO_RT type, but the file's texture is still loaded into the managed pool and not
        // as a render target.
        if (dt->nMemoryType == DTMEMORYTYPE_VIDEO_NORT) {
            ECSP("DDCreateSurfaceFromFile Err DTMEMORYTYPE_VIDEO_NORTの指定は未対応です。DTMEMORYTYPE_VIDEO_RTでテクスチャを作成します。");
            dt->nMemoryType = DTMEMORYTYPE_VIDEO_RT;
        }
        if (dt->nMemoryType == DTMEMORYTYPE_VIDEO_RT) {
            dt->bRenderTarget = 0;
            const HRESULT hr = LoadTexture(path, texWidth, texHeight, 0, D3DPOOL_MANAGED, &dt->lpTexture);
            // Running out of video memory is not fatal. The memory type becomes SYSTEM, so the
            // block below loads the texture into system memory instead.
            if (hr == D3DERR_OUTOFVIDEOMEMORY) {
                dt->lpTexture = nullptr;
                WriteReportEC("VRAM不足のためシステムメモリにテクスチャを作成します。(%s)", path);
                dt->nMemoryType = DTMEMORYTYPE_SYSTEM;
            } else if (FAILED(hr)) {
                dt->lpTexture = nullptr;
                WriteReportEC("テクスチャの作成に失敗。(%s)", path);
                return hr;
            }
        }
        // A restore keeps a system-memory texture; one that has none gets one.
        if (dt->nMemoryType == DTMEMORYTYPE_SYSTEM && (!restoring || !dt->lpTexture)) {
            dt->bRenderTarget = 0;
            const HRESULT hr =
                LoadTexture(path, texWidth, texHeight, D3DUSAGE_DYNAMIC, D3DPOOL_SYSTEMMEM, &dt->lpTexture);
            if (FAILED(hr)) {
                dt->lpTexture = nullptr;
                WriteReportEC("D3DXCreateTextureFromFileEx Err %x %s", (unsigned)hr, path);
                CloseForTextureFailure();
                return hr;
            }
        }
        const HRESULT hr = TakeLevelZero(dt);
        if (FAILED(hr)) return hr;
        lpSD->nWidth = fileWidth;
        lpSD->nHeight = fileHeight;
        // The description gives the size the driver actually made, which may be larger than the
        // file size because of the pow2 or square rounding.
        lpSD->nTexWidth = (int)dt->desc.Width;
        lpSD->nTexHeight = (int)dt->desc.Height;
        if (mirrorWidth || mirrorHeight) {
            // The unmirrored copy is loaded through this same function as a fresh surface with
            // restoring 0. It therefore gets an id and joins the restore list, and
            // DDReleaseSurface takes it off again by that id.
            SD unmirrored;
            CreateD3DSurfaceFromFile(&unmirrored, fileName, transparent, copyDepth, ddMemory, dt->nMemoryType, 0, 0,
                                     0, 0, 0);
            // Only the horizontal cell size is mirrored by DDMirrorCells; a nonzero mirrorHeight
            // makes it leave the picture as loaded.
            DDMirrorCells(lpSD, &unmirrored, mirrorWidth, mirrorHeight);
            DDReleaseSurface(&unmirrored);
        }
        // Added only on first creation, since a restore walks the list and must not grow it.
        if (!restoring) DDAddToRestoreList(lpSD);
    }
    lpSD->nMirrorWidth = mirrorWidth;
    lpSD->nMirrorHeight = mirrorHeight;
    lpSD->nDDMemory = ddMemory;
    dt->lpPixelInfo = nullptr;
    if (pixelInfo && g_nDisplayBpp != 8) DDCreatePixelInfo_PalNum(&dt->lpPixelInfo, lpSD);
    return DDSURFACE_OK;
}

bool IsEmptySurfaceName(const char* name) { return std::strcmp(name, "E") == 0; }

}  // namespace

// A surface with no DT, or a null pointer, reports D3DFMT_UNKNOWN.
int DDSurfaceFormat(const SD* lpSD) { return lpSD && lpSD->lpDT ? (int)lpSD->lpDT->desc.Format : (int)D3DFMT_UNKNOWN; }

HRESULT DDCreateQuadBuffer(IDirect3DVertexBuffer9** out, UINT bytes)
{
    // Managed-pool buffers are kept by Direct3D across a device reset. This is why
    // ReleaseVideoResources leaves the quad buffers alone.
    const HRESULT hr = lpDevice->CreateVertexBuffer(bytes, D3DUSAGE_WRITEONLY, kQuadFVF, D3DPOOL_MANAGED, out, nullptr);
    if (FAILED(hr)) *out = nullptr;
    return hr;
}

HRESULT DDCreateDynamicQuadBuffer(IDirect3DVertexBuffer9** out, UINT bytes)
{
    // Default-pool dynamic buffers do not survive a reset and must be released before it, which
    // the restore path does through DDReleaseDynamicBuffers.
    const HRESULT hr = lpDevice->CreateVertexBuffer(bytes, D3DUSAGE_DYNAMIC | D3DUSAGE_WRITEONLY, kQuadFVF,
                                                    D3DPOOL_DEFAULT, out, nullptr);
    if (FAILED(hr)) *out = nullptr;
    return hr;
}

void DDAddToRestoreList(SD* lpSD) { g_RestoreList.push_back(lpSD); }

void DDRemoveFromRestoreList(int id)
{
    // Every entry whose DT carries this id is removed. Entries without a DT never match.
    g_RestoreList.remove_if([id](SD* s) { return s->lpDT && s->lpDT->nId == id; });
}

void DDRebindRestoreList(const SD* oldBase, size_t count, SD* newBase)
{
    // Compared as addresses only: the old elements are gone.
    const uintptr_t begin = (uintptr_t)oldBase, end = begin + count * sizeof(SD);
    for (SD*& entry : g_RestoreList) {
        const uintptr_t at = (uintptr_t)entry;
        if (at >= begin && at < end) entry = newBase + (at - begin) / sizeof(SD);
    }
}

bool DDCreateSurface(SD* lpSD, int width, int height, int transparent, int ddMemory, int dtMemoryType, int sizeOnly,
                     int restoring)
{
    // Without Direct3D, a DirectDraw surface is made instead, and the DT memory type, size-only
    // flag and restoring flag are all ignored.
    if (!lpDTCon) return CreateDirectDrawSurface(lpSD, width, height, transparent, ddMemory);
    lpSD->CreateParts();
    DT* dt = lpSD->lpDT;
    // The file name "E" marks a surface with no file, which is how the restore path's HasFileName
    // check recognises a drawn surface.
    if (!restoring && FAILED(StartDT(lpSD, "OffScreen", "E", transparent, dtMemoryType, sizeOnly))) {
        WriteReportEC("CreateVertexBuffer Err");
        return false;
    }
    if (sizeOnly) {
        lpSD->nWidth = lpSD->nTexWidth = width;
        lpSD->nHeight = lpSD->nTexHeight = height;
        lpSD->nDDMemory = ddMemory;
        return true;
    }
    int texWidth = width, texHeight = height;
    DDRoundTextureSize(&texWidth, &texHeight);
    if (!DDCheckTextureSize(texWidth, texHeight))
        WriteReportEC("上記の理由でテクスチャの描画が失敗する可能性があります。(空)");
    // An empty surface in video memory always becomes a render target, so the game can draw into
    // it.
    if (dt->nMemoryType == DTMEMORYTYPE_VIDEO_NORT) dt->nMemoryType = DTMEMORYTYPE_VIDEO_RT;
    if (dt->nMemoryType == DTMEMORYTYPE_VIDEO_RT) {
        dt->bRenderTarget = 1;
        // Render targets must live in the default pool. They are lost on reset and released by
        // ReleaseVideoResources, and this call remakes them on restore.
        const HRESULT hr = D3DXCreateTexture(lpDevice, (UINT)texWidth, (UINT)texHeight, 1, D3DUSAGE_RENDERTARGET,
                                             lpDTCon->TextureFormat, D3DPOOL_DEFAULT, &dt->lpTexture);
        if (hr == D3DERR_OUTOFVIDEOMEMORY) {
            dt->lpTexture = nullptr;
            WriteReportEC("VRAM不足のためシステムメモリにテクスチャを作成します。(空)");
            dt->nMemoryType = DTMEMORYTYPE_SYSTEM;
        } else if (FAILED(hr)) {
            dt->lpTexture = nullptr;
            return false;
        }
    }
    // A restore keeps a system-memory texture; one that has none gets one.
    if (dt->nMemoryType == DTMEMORYTYPE_SYSTEM && (!restoring || !dt->lpTexture)) {
        dt->bRenderTarget = 0;
        const HRESULT hr = D3DXCreateTexture(lpDevice, (UINT)texWidth, (UINT)texHeight, 1, D3DUSAGE_DYNAMIC,
                                             lpDTCon->TextureFormat, D3DPOOL_SYSTEMMEM, &dt->lpTexture);
        if (FAILED(hr)) {
            dt->lpTexture = nullptr;
            WriteReportEC("D3DXCreateTexture Err hr = %x", (unsigned)hr);
            CloseForTextureFailure();
            return false;
        }
    }
    HRESULT hr = TakeLevelZero(dt);
    if (FAILED(hr)) {
        WriteReportEC("GetSurfaceLevel Err hr = %x", (unsigned)hr);
        return false;
    }
    // A render target gets a system-memory twin of the same size and format. It is made only on
    // first creation, because a restore keeps the existing one.
    if (dt->nMemoryType == DTMEMORYTYPE_VIDEO_RT && !restoring) {
        hr = lpDevice->CreateOffscreenPlainSurface(dt->desc.Width, dt->desc.Height, dt->desc.Format,
                                                   D3DPOOL_SYSTEMMEM, &dt->lpSystemSurface, nullptr);
        if (FAILED(hr)) {
            dt->lpSystemSurface = nullptr;
            WriteReportEC("CreateOffscreenPlainSurface Err hr = %x", (unsigned)hr);
            CloseForTextureFailure();
            return false;
        }
    }
    lpSD->nWidth = width;
    lpSD->nHeight = height;
    lpSD->nTexWidth = (int)dt->desc.Width;
    lpSD->nTexHeight = (int)dt->desc.Height;
    // A new or recreated render target starts filled with the key colour, which reads as
    // transparent. DDRestoreSurface separately marks its contents as lost.
    if (dt->bRenderTarget) DDClearTarget(lpSD, nullptr, lpDTCon->dwKeyColor);
    if (!restoring) DDAddToRestoreList(lpSD);
    return true;
}

int DDCreateSurfaceFromFile(SD* lpSD, const char* fileName, int transparent, int copyDepth, int ddMemory,
                            int dtMemoryType, int sizeOnly, int pixelInfo, int mirrorWidth, int mirrorHeight,
                            int restoring)
{
    if (!lpDTCon)
        return DDCreateSurfaceFromBitmap(lpSD, fileName, transparent, copyDepth, ddMemory, pixelInfo, mirrorWidth,
                                         mirrorHeight);
    return CreateD3DSurfaceFromFile(lpSD, fileName, transparent, copyDepth, ddMemory, dtMemoryType, sizeOnly,
                                    pixelInfo, mirrorWidth, mirrorHeight, restoring);
}

bool DDCheckSurfaceResult(int code)
{
    // The two error codes are logged by name. Any other negative code is a failed HRESULT passed
    // up from Direct3D.
    if (code == DDSURFACE_CREATE_ERR) {
        ECWriteLine("CREATESURFACE_ERR");
        return false;
    }
    if (code == DDSURFACE_LOADIMAGE_ERR) {
        ECWriteLine("LOADIMAGE_ERR");
        return false;
    }
    // A Direct3D failure leaves the surface without a texture.
    return code >= 0;
}

void DDRoundTextureSize(int* width, int* height)
{
    // Under DirectDraw the size is left as given.
    if (lpDTCon) RoundTextureSize(width, height, lpDTCon->bPow2, lpDTCon->bSquareOnly);
}

bool DDCheckTextureSize(int width, int height)
{
    const D3DCAPS9& caps = lpDTCon->Caps;
    bool fits = true;
    // Zero and negative sizes are not checked. Both sides are always tested, so both reports can
    // appear for one picture.
    if (width > 0 && (DWORD)width > caps.MaxTextureWidth) {
        WriteReportEC("このビデオカードでは横幅%dを超える画像はサポートされていません！", (int)caps.MaxTextureWidth);
        fits = false;
    }
    if (height > 0 && (DWORD)height > caps.MaxTextureHeight) {
        WriteReportEC("このビデオカードでは縦幅%dを超える画像はサポートされていません！", (int)caps.MaxTextureHeight);
        fits = false;
    }
    return fits;
}

bool DDMirrorCells(SD* lpDst, SD* lpSrc, int cellWidth, int cellHeight)
{
    // This does nothing (and still returns true) under DirectDraw, for a cell width of 0 or less,
    // or when a cell height is given. The DirectDraw bitmap copy handles mirroring there.
    if (!lpDTCon || cellWidth <= 0 || cellHeight != 0) return true;
    if (lpDst->lpDT && lpDst->lpDT->bRenderTarget) DDClearTarget(lpDst, nullptr, lpDTCon->dwClearTransparent);
    const int cells = lpSrc->nWidth / cellWidth;
    for (int k = 0; k < cells; ++k)
        DDBltStretch(lpDst, k * cellWidth, 0, cellWidth, lpSrc->nHeight, lpSrc, (k + 1) * cellWidth, 0, -cellWidth,
                     lpSrc->nHeight, 0);
    return true;
}

bool DDLoadSurfaceSet(SD* surfaces, const int* indices, int count)
{
    // Each index selects both the surface and its g_lpImageInfo entry, so both arrays must be in
    // the same order. Surfaces are released first, so a set can be loaded again over itself.
    for (int n = 0; n < count; ++n) {
        const int i = indices[n];
        SD* sd = &surfaces[i];
        const IMAGE_INFO& info = g_lpImageInfo[i];
        DDReleaseSurface(sd);
        if (!IsEmptySurfaceName(info.szFileName)) {
            const int code = DDCreateSurfaceFromFile(sd, info.szFileName, info.bTransparent, g_nDisplayBpp,
                                                     info.nDDMemory, info.nDTMemoryType, info.bSizeOnly,
                                                     info.bPixelInfo, info.nMirrorWidth, info.nMirrorHeight, 0);
            if (DDCheckSurfaceResult(code)) continue;
            DDReleaseSurface(sd);
            // An optional picture that fails to load is left released and skipped. A required one
            // stops the whole set at the first failure.
            if (info.bOptional) continue;
            ErrorBoxF("%s の読み込みに失敗！", info.szFileName);
            return false;
        }
        if (DDCreateSurface(sd, info.nWidth, info.nHeight, info.bTransparent, info.nDDMemory, info.nDTMemoryType,
                            info.bSizeOnly, 0))
            continue;
        DDReleaseSurface(sd);
        if (info.bOptional) continue;
        // A failure to create an empty surface is treated as out of memory. OutOfMemoryClose is
        // called and the loading stops.
        OutOfMemoryClose();
        return false;
    }
    return true;
}

namespace {

IMAGE_INFO MakeWorkImageInfo(int width, int height, int transparent, int ddMemory, int dtMemoryType, int sizeOnly)
{
    IMAGE_INFO info = {};
    info.bTransparent = transparent;
    info.nDDMemory = ddMemory;
    info.nDTMemoryType = dtMemoryType;
    info.bSizeOnly = sizeOnly;
    info.nWidth = width;
    info.nHeight = height;
    return info;
}

}  // namespace

bool DDAddSurface(VECTOR_CLASS<SD>& surfaces, VECTOR_CLASS<IMAGE_INFO>& images, int width, int height,
                  int transparent, int ddMemory, int dtMemoryType, int sizeOnly)
{
    // push_back may move every SD in the vector. Entries on the restore list that pointed into the
    // old block are rebound to the new one before anything else runs.
    const SD* oldBase = surfaces.data();
    const size_t oldCount = surfaces.size();
    surfaces.push_back(SD());
    if (surfaces.data() != oldBase) DDRebindRestoreList(oldBase, oldCount, surfaces.data());
    // The image entry is added at the same position as its surface, so the two vectors stay
    // parallel for DDLoadSurfaceSet.
    images.push_back(MakeWorkImageInfo(width, height, transparent, ddMemory, dtMemoryType, sizeOnly));
    return DDCreateSurface(&surfaces.back(), width, height, transparent, ddMemory, dtMemoryType, sizeOnly, 0);
}

bool DDAddSurfaceToList(LIST_CLASS<SD>& surfaces, LIST_CLASS<IMAGE_INFO>& images, int width, int height,
                        int transparent, int ddMemory, int dtMemoryType, int sizeOnly)
{
    // List nodes do not move, so no rebinding is needed here.
    surfaces.push_back(SD());
    images.push_back(MakeWorkImageInfo(width, height, transparent, ddMemory, dtMemoryType, sizeOnly));
    return DDCreateSurface(&surfaces.back(), width, height, transparent, ddMemory, dtMemoryType, sizeOnly, 0);
}

void DDDestroySurface(SD* lpSD)
{
    if (!lpSD) return;
    if (DT* dt = lpSD->lpDT) {
        // An alias shares its target's resources, so only its own DT block is freed and the list
        // and COM objects stay with the target.
        if (!lpSD->lpAliasSD) {
            ReleaseCom(dt->lpTexture);
            ReleaseCom(dt->lpVB);
            ReleaseCom(dt->lpSystemSurface);
            ReleaseCom(dt->lpSurface);
            // An id of 0 is taken to mean the surface was never added to the restore list.
            if (dt->nId != 0) DDRemoveFromRestoreList(dt->nId);
        }
        delete dt;
        lpSD->lpDT = nullptr;
    }
    if (DD_PART* part = lpSD->lpDDPart) {
        ReleaseCom(part->lpSurface);
        delete part;
        lpSD->lpDDPart = nullptr;
    }
}

void DDReleaseSurface(SD* lpSD) { DDDestroySurface(lpSD); }

void DDReleaseSurfaceVector(VECTOR_CLASS<SD>& surfaces)
{
    for (SD& sd : surfaces) DDReleaseSurface(&sd);
}

void DDReleaseSurfaceList(LIST_CLASS<SD>& surfaces)
{
    for (SD& sd : surfaces) DDReleaseSurface(&sd);
}

int DDListEraseSurface(LIST_CLASS<SD>& surfaces, LIST_CLASS<IMAGE_INFO>& images, SD* lpSD)
{
    // The images list is walked one step behind each surface, so the image at the surface's
    // position is erased with it. It returns 1 when the surface was found and 0 otherwise.
    auto image = images.begin();
    for (auto it = surfaces.begin(); it != surfaces.end(); ++it) {
        if (&*it == lpSD) {
            DDReleaseSurface(lpSD);
            surfaces.erase(it);
            if (image != images.end()) images.erase(image);
            return 1;
        }
        if (image != images.end()) ++image;
    }
    return 0;
}

SD* DDResolveAlias(SD** pp)
{
    // This returns null and leaves *pp unchanged when there is no alias or Direct3D is off.
    // Otherwise *pp now points to the aliased surface.
    if (!lpDTCon || !*pp || !(*pp)->lpAliasSD) return nullptr;
    *pp = (*pp)->lpAliasSD;
    return *pp;
}

int DDMapBackBuffer(SD** pp)
{
    // Only when a virtual back buffer is in use does the real back buffer redirect to it. The
    // return value tells whether *pp was changed.
    if (!lpDTCon || !lpDTCon->bVirBackBuffer || *pp != &g_BackBufferSD) return 0;
    *pp = &g_VirBackBufferSD;
    return 1;
}

bool DDLock(SD* lpSD, DDSURFACEDESC2* desc, void** bits, int bpp)
{
    if (lpDTCon) {
        ECSP("D3DではDDLockは未対応");
        // Under Direct3D this reports success without filling desc or bits.
        return true;
    }
    if (!lpSD || !lpSD->lpDDPart || !lpSD->lpDDPart->lpSurface) return false;
    std::memset(desc, 0, sizeof(*desc));
    desc->dwSize = sizeof(*desc);
    if (FAILED(lpSD->lpDDPart->lpSurface->Lock(nullptr, desc, DDLOCK_WAIT, nullptr))) return false;
    // For other depths the lock is still held, but bits is left untouched.
    if (bpp == 8 || bpp == 16 || bpp == 24 || bpp == 32) *bits = desc->lpSurface;
    return true;
}
