// Device loss. A Direct3D device that was lost is reset and every surface
// of the restore list created again: pictures from files are loaded again,
// pictures the game drew come back empty and marked, so their owners draw
// them again. Lost DirectDraw surfaces are restored and their bitmaps
// copied in again.
#include "game/gfx/DDContext.h"

#include <cstring>
#include <vector>

#include "common/DisplayState.h"
#include "common/MesBox.h"
#include "common/Report.h"
#include "game/gfx/Font.h"

namespace {

cDeviceStatus g_DeviceOwnStatus;
cDeviceStatus* g_lpDeviceStatus = &g_DeviceOwnStatus;

bool HasFileName(const SD* lpSD) { return lpSD->szFileName[0] && std::strcmp(lpSD->szFileName, "E") != 0; }

// What a reset requires gone: every video-memory texture (system-memory
// ones, their copies and the managed quad buffers stay), the fonts' device
// objects and the back buffer.
void ReleaseVideoResources()
{
    for (SD* sd : g_RestoreList) {
        DT* dt = sd->lpDT;
        if (!dt || dt->nMemoryType == DTMEMORYTYPE_SYSTEM) continue;
        ReleaseCom(dt->lpTexture);
        ReleaseCom(dt->lpSurface);
    }
    int i = 0;
    for (Font* font : g_FontList) {
        ECSP("Font i = %d", i++);
        HRESULT hr = S_OK;
        if (font->m_lpFont && FAILED(hr = font->m_lpFont->OnLostDevice())) ECSP("lpFont->OnLostDevice hr = %d", (int)hr);
        if (font->m_lpSprite && FAILED(hr = font->m_lpSprite->OnLostDevice()))
            ECSP("lpFont->OnLostDevice hr = %d", (int)hr);
    }
    if (g_BackBufferSD.lpDT) ReleaseCom(g_BackBufferSD.lpDT->lpSurface);
    // The device's own references to the textures and buffers last bound
    // would keep them alive through the reset.
    for (DWORD stage = 0; stage < 8; ++stage) lpDevice->SetTexture(stage, nullptr);
    lpDevice->SetStreamSource(0, nullptr, 0, 0);
    lpDevice->SetIndices(nullptr);
    DDReleaseDynamicBuffers();
    DDReleaseFrameFences();
}

void RecreateSurfaces()
{
    // A mirrored picture is loaded through a temporary surface that joins
    // and leaves the list meanwhile.
    const std::vector<SD*> entries(g_RestoreList.begin(), g_RestoreList.end());
    int i = 0;
    for (SD* sd : entries) {
        DT* dt = sd->lpDT;
        ECSP("i = %d lpSD->szSurfaceType = %s lpSD->szFileName = %s Size = (%d,%d)", i++, sd->szSurfaceType,
             sd->szFileName, sd->nWidth, sd->nHeight);
        if (!dt) continue;
        const int sizeOnly = sd->lpAliasSD != nullptr;
        bool created = false;
        if (HasFileName(sd)) {
            created = DDCreateSurfaceFromFile(sd, sd->szFileName, dt->bTransparent, g_nDisplayBpp, sd->nDDMemory,
                                              dt->nMemoryType, sizeOnly, 0, sd->nMirrorWidth, sd->nMirrorHeight,
                                              1) == DDSURFACE_OK;
        } else {
            created = DDCreateSurface(sd, sd->nWidth, sd->nHeight, dt->bTransparent, sd->nDDMemory, dt->nMemoryType,
                                      sizeOnly, 1);
            sd->bContentsLost = 1;
        }
        if (!created) ECSP("Err");
    }
}

void RestoreDirectDrawSurface(SD* lpSD)
{
    if (IDirectDrawSurface7* surface = DDSurfaceOf(lpSD)) surface->Restore();
}

}  // namespace

HRESULT cDeviceStatus::TestCooperativeLevel()
{
    return lpDevice ? lpDevice->TestCooperativeLevel() : D3DERR_DEVICELOST;
}

HRESULT cDeviceStatus::IsLost(SD* lpSD)
{
    IDirectDrawSurface7* surface = DDSurfaceOf(lpSD);
    return surface ? surface->IsLost() : DD_OK;
}

cDeviceStatus* SetDeviceStatus(cDeviceStatus* status)
{
    cDeviceStatus* previous = g_lpDeviceStatus;
    g_lpDeviceStatus = status ? status : &g_DeviceOwnStatus;
    return previous;
}

cDeviceStatus& DeviceStatus() { return *g_lpDeviceStatus; }

bool DDIsSurfaceLost(SD* lpSD) { return DDSurfaceOf(lpSD) && DeviceStatus().IsLost(lpSD) == DDERR_SURFACELOST; }

int DDRestoreSurface()
{
    if (!lpDTCon) {
        ECSP("DDではDDRestoreSurfaceは未対応");
        return 1;
    }
    if (!lpDevice) return 0;
    ECSP("Restore In");
    ReleaseVideoResources();
    ECSP("a-");
    if (DeviceStatus().TestCooperativeLevel() != D3DERR_DEVICENOTRESET) {
        // Still lost (inactive or minimised): the next failed flip asks again.
        ECSP("復旧失敗…リセット可能な状態ではありません…");
        return 0;
    }
    ECSP("a");
    // Frames drawn into the lost device may have left a scene open.
    DDEndScene();
    D3DPRESENT_PARAMETERS params = lpDTCon->PresentParams;
    if (FAILED(lpDevice->Reset(&params))) return 0;
    lpDTCon->bSceneOpen = 0;
    DDSetDefaultStates();
    if (g_BackBufferSD.lpDT)
        lpDevice->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &g_BackBufferSD.lpDT->lpSurface);
    RecreateSurfaces();
    for (Font* font : g_FontList) {
        if (font->m_lpFont) font->m_lpFont->OnResetDevice();
        if (font->m_lpSprite) font->m_lpSprite->OnResetDevice();
        font->OnResetDevice();
    }
    // Full screen: a lost device had minimised the window.
    if (!g_bDDWindowed) ShowWindow(g_hDDWnd, SW_SHOWNORMAL);
    ECSP("Restore Out");
    return 1;
}

bool DDRestore()
{
    if (lpDTCon) {
        ECSP("D3DではDDRestoreは未対応");
        return true;
    }
    if (!DDIsSurfaceLost(&g_PrimarySD)) return true;
    RestoreDirectDrawSurface(&g_PrimarySD);
    if (DDIsSurfaceLost(&g_BackBufferSD)) RestoreDirectDrawSurface(&g_BackBufferSD);
    for (int i = 0; i < g_nSurfaceCount && g_lpSurfaceArray; ++i) {
        SD* sd = &g_lpSurfaceArray[i];
        if (!DDIsSurfaceLost(sd)) continue;
        RestoreDirectDrawSurface(sd);
        // System memory keeps its pixels.
        if (sd->nDDMemory != 0) continue;
        if (HasFileName(sd))
            DDReloadBitmap(sd, g_nDisplayBpp);
        else
            sd->bContentsLost = 1;
    }
    for (Font* font : g_FontList) font->OnResetDevice();
    return true;
}
