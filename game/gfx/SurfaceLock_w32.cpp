// Processor access to the pixels of an SD. A Direct3D render target lives on
// the card: its pixels are read into the system-memory copy, and written
// back when the lock ends.
#include "game/gfx/DDContext.h"

#include "common/MesBox.h"
#include "common/Report.h"

namespace {

// Render targets other than the back buffer are read back through the system copy; the back buffer
// is locked directly.
bool IsReadBackTarget(const SD* lpSD) { return lpSD->lpDT->bRenderTarget && lpSD != &g_BackBufferSD; }

}  // namespace

int SURFACE_LOCK::Lock(SD* lpSD, int bpp)
{
    // Any earlier lock is released first. Without lpDTCon the DirectDraw path uses the caller's
    // bpp; otherwise the depth comes from the texture.
    Unlock();
    if (!lpSD) return 0;
    if (!lpDTCon) {
        m_lpSD = lpSD;
        m_nBpp = bpp;
        m_nBytePerPixel = bpp / 8;
        m_lpBits = nullptr;
        DDSURFACEDESC2 desc = {};
        void* bits = nullptr;
        // A bpp below 8 gives 0 bytes per pixel and is refused before anything is locked.
        if (m_nBytePerPixel <= 0 || !DDLock(lpSD, &desc, &bits, bpp)) {
            m_lpSD = nullptr;
            return 0;
        }
        m_lpBits = (unsigned char*)bits;
        // The pitch is kept in pixels: a 2560-byte pitch at 32 bpp is 640.
        m_nPitch = (int)desc.lPitch / m_nBytePerPixel;
        return 1;
    }
    // Aliases and the back buffer mapping are resolved first, since they can change lpSD and so
    // which lpDT is read.
    DDResolveAlias(&lpSD);
    DDMapBackBuffer(&lpSD);
    DT* dt = lpSD->lpDT;
    if (!dt) return 0;
    m_nBpp = dt->nBpp;
    m_nBytePerPixel = m_nBpp / 8;
    m_lpBits = nullptr;
    D3DLOCKED_RECT locked = {};
    // Every lock copies the card's current pixels into the system surface, so drawing done since
    // the last lock is seen.
    if (IsReadBackTarget(lpSD)) {
        if (!dt->lpSurface || !dt->lpSystemSurface ||
            FAILED(lpDevice->GetRenderTargetData(dt->lpSurface, dt->lpSystemSurface))) {
            ECSP("FAILED( lpDevice->GetRenderTargetData(lpSD->lpDT->lpSurface,lpSD->lpDT->lpSystemSurface) )");
            return 0;
        }
        if (FAILED(dt->lpSystemSurface->LockRect(&locked, nullptr, 0))) {
            ECSP("FAILED( lpSD->lpDT->lpSystemSurface->LockRect(&lock, NULL, 0) )");
            return 0;
        }
    } else {
        if (!dt->lpSurface) return 0;
        if (FAILED(dt->lpSurface->LockRect(&locked, nullptr, 0))) {
            ECMSP("FAILED( lpSD->lpDT->lpSurface->LockRect(&(lock), NULL, 0) )");
            return 0;
        }
    }
    // m_lpSD is set only on success; after a failed Lock it stays null from the Unlock above, and
    // a later Unlock does nothing.
    m_lpSD = lpSD;
    m_lpBits = (unsigned char*)locked.pBits;
    m_nPitch = m_nBytePerPixel > 0 ? locked.Pitch / m_nBytePerPixel : 0;
    return 1;
}

void SURFACE_LOCK::Unlock()
{
    if (!m_lpSD) return;
    SD* sd = m_lpSD;
    // The fields are cleared before releasing, so a failed unlock still leaves this object
    // unlocked.
    m_lpSD = nullptr;
    m_lpBits = nullptr;
    // The path is chosen by lpDTCon as it is now, so it has to match the path Lock took.
    if (!lpDTCon) {
        if (sd->lpDDPart && sd->lpDDPart->lpSurface) sd->lpDDPart->lpSurface->Unlock(nullptr);
        return;
    }
    DT* dt = sd->lpDT;
    if (!dt) return;
    if (sd == &g_BackBufferSD) {
        if (dt->lpSurface && dt->lpSurface->UnlockRect() != D3D_OK)
            ECSP("Back :: D3D_OK != m_lpSD->lpDT->lpSurface->UnlockRect();");
        return;
    }
    // The system copy is unlocked and then uploaded to the card; when the unlock fails nothing is
    // uploaded.
    if (dt->bRenderTarget) {
        if (dt->lpSystemSurface->UnlockRect() != D3D_OK) {
            ECSP("D3D_OK != m_lpSD->lpDT->lpSystemSurface->UnlockRect();");
            return;
        }
        if (FAILED(lpDevice->UpdateSurface(dt->lpSystemSurface, nullptr, dt->lpSurface, nullptr)))
            ECMSP("FAILED( lpDevice->UpdateSurface(m_lpSD->lpDT->lpSystemSurface, NULL, m_lpSD->lpDT->lpSurface, "
                  "NULL)");
        return;
    }
    if (dt->lpSurface && dt->lpSurface->UnlockRect() != D3D_OK)
        ECSP("D3D_OK != m_lpSD->lpDT->lpSurface->UnlockRect();");
}

PIXEL_VIEW DDLockView(const SURFACE_LOCK& lock)
{
    PIXEL_VIEW view;
    view.bits = lock.m_lpBits;
    view.pitch = lock.m_nPitch;
    view.bytesPerPixel = lock.m_nBytePerPixel;
    // Without a lock bits is null and the size stays as PIXEL_VIEW's defaults.
    if (lock.m_lpSD) {
        view.width = lock.m_lpSD->nWidth;
        view.height = lock.m_lpSD->nHeight;
    }
    return view;
}

// These four wrappers answer by the formats DDSurfaceFormat gives for the surfaces.
int DDIsCopy32To16(SD* lpDst, SD* lpSrc) { return IsCopy32To16Format(DDSurfaceFormat(lpDst), DDSurfaceFormat(lpSrc)); }
int DDIsCopy32To32(SD* lpDst, SD* lpSrc) { return IsCopy32To32Format(DDSurfaceFormat(lpDst), DDSurfaceFormat(lpSrc)); }
int DDIs16BitFormat(SD* lpSD) { return Is16BitFormat(DDSurfaceFormat(lpSD)); }
int DDIsA8R8G8B8(SD* lpSD) { return IsA8R8G8B8Format(DDSurfaceFormat(lpSD)); }
