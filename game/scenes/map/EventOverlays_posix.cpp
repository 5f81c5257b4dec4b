// The native build has no display: messages and pictures keep their entries
// in the surface lists, sized as they would be, and draw nothing.
#ifndef _WIN32
#include "game/GameFonts.h"
#include "game/gfx/TextLayout.h"
#include "game/scenes/map/EventOverlays.h"

namespace {

void EraseOverlaySurface(SD* surface)
{
    auto image = g_PictureImages.begin();
    for (auto it = g_PictureSurfaces.begin(); it != g_PictureSurfaces.end(); ++it, ++image)
        if (&*it == surface) {
            g_PictureSurfaces.erase(it);
            if (image != g_PictureImages.end()) g_PictureImages.erase(image);
            return;
        }
}

}  // namespace

void MeasureMessageWindowText(int* size, const char* text)
{
    const FONT_ROW& font = g_FontRows[FONT_TEXT];
    CellTextSize(text, font.nCellWidth, font.nCellHeight, &size[0], &size[1]);
}

void cEventMessage::Render() {}
void cEventMessage::Draw(SD*) {}

void cEventMessage::CreateSurface()
{
    IMAGE_INFO image = {};
    image.nWidth = m_nWidth;
    image.nHeight = m_nHeight;
    m_lpSurface = InsertOverlaySurface(0, 0, image);
    m_lpSurface->nWidth = m_nWidth;
    m_lpSurface->nHeight = m_nHeight;
}

void cEventMessage::ReleaseSurface()
{
    EraseOverlaySurface(m_lpSurface);
    m_lpSurface = nullptr;
}

// Natively every picture is a 64 x 32 image.
bool LoadEventPictureSurface(cEventPicture* picture, int insert, int index)
{
    IMAGE_INFO image = {};
    picture->m_lpSurface = InsertOverlaySurface(insert, index, image);
    picture->m_lpSurface->nWidth = 64;
    picture->m_lpSurface->nHeight = 32;
    return true;
}

void cEventPicture::Draw(SD*) {}

void cEventPicture::ReleaseSurface()
{
    EraseOverlaySurface(m_lpSurface);
    m_lpSurface = nullptr;
}
#endif
