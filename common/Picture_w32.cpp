/*
 * Adapts a cDibSurface to the cPictureTarget interface, so the shared picture loader can create,
 * view and release the surface's image and mask. Each Load method builds a cSurfaceTarget on the
 * stack around this surface and hands it to the matching loader function for the length of the
 * call.
 */
#include "common/DibSurface.h"
#include "common/Picture.h"

#include <cstring>

namespace {

// The surface as the picture loader sees it.
class cSurfaceTarget : public cPictureTarget {
public:
    // Holds a reference to the surface, so a target must not outlive the surface it wraps.
    explicit cSurfaceTarget(cDibSurface& surface) : m_Surface(surface) {}

    int CreateImage(int width, int height, int bitCount, int withMask) override
    {
        return m_Surface.Create(width, height, bitCount, withMask);
    }
    void ReleaseImage() override { m_Surface.Release(); }
    PixelView ImageView() override { return View(m_Surface.m_pBits); }
    PixelView MaskView() override { return View(m_Surface.m_pMaskBits); }
    void SetAlpha(int alpha) override { m_Surface.m_bAlpha = alpha; }
    int Alpha() const override { return m_Surface.m_bAlpha; }

private:
    PixelView View(unsigned char* bits) { return GetSurfacePixels(m_Surface, bits); }

    cDibSurface& m_Surface;
};

}  // namespace

int cDibSurface::LoadPicture(const PICTURE_INFO* info)
{
    cSurfaceTarget target(*this);
    return LoadPictureInto(target, info);
}

int cDibSurface::LoadPictureFile(const char* path, int bitCount, int withMask, int cellWidth, int cellHeight)
{
    PICTURE_INFO info;
    // The zeroed struct plus copying at most size - 1 bytes keeps szFileName terminated; a longer
    // path is cut short. Fields that are not set here stay 0.
    std::memset(&info, 0, sizeof(info));
    std::strncpy(info.szFileName, path, sizeof(info.szFileName) - 1);
    info.nBitCount = bitCount;
    info.bMask = withMask;
    info.nCellWidth = cellWidth;
    info.nCellHeight = cellHeight;
    return LoadPicture(&info);
}

int cDibSurface::LoadPng(const char* path, const PICTURE_INFO* info, int reportMissing)
{
    cSurfaceTarget target(*this);
    return LoadPngInto(target, path, info, reportMissing);
}

int cDibSurface::LoadBmp(const char* path, const PICTURE_INFO* info, int reportMissing)
{
    cSurfaceTarget target(*this);
    return LoadBmpInto(target, path, info, reportMissing);
}
