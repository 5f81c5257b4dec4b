// The drawing side of event messages and pictures: their surfaces in the
// picture surface lists, the message window's text, the picture's image and
// the blits onto the frame.
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "common/MainWindow.h"
#include "common/MesBox.h"
#include "common/Report.h"
#include "game/GameFonts.h"
#include "game/Party.h"
#include "game/gfx/DDLayer.h"
#include "game/gfx/TextLayout.h"
#include "game/scenes/map/EventOverlays.h"
#include "model/Database.h"
#include "model/EdMedia.h"

namespace {

// A key colour the fills leave transparent.
const DWORD kClear = 0x00000000;

// The message window's font, used both to measure the text and to render it.
Font& WindowFont() { return g_Fonts[FONT_TEXT]; }

// A record that is set to hide with the info display is skipped while the party's info display is
// off.
bool Hidden(int hideWithInfo) { return hideWithInfo && !g_Party.m_bShowInfo; }

// An image entry for an overlay surface: transparent, in video memory, named by the file and sized
// w x h. snprintf cuts a long name to fit its buffer.
IMAGE_INFO OverlayImageInfo(const char* file, int w, int h)
{
    IMAGE_INFO image = {};
    std::snprintf(image.szFileName, sizeof(image.szFileName), "%s", file);
    image.bTransparent = 1;
    image.nDTMemoryType = DTMEMORYTYPE_VIDEO_RT;
    image.nWidth = w;
    image.nHeight = h;
    return image;
}

}  // namespace

// The width is the largest pixel extent of any line between newlines, and the height is the line
// count times the cell height. For example, "ab\ncdef" keeps the wider extent of "cdef". The font
// is selected into dc only while measuring.
void MeasureText(const Font& font, int* size, HDC dc, const char* text)
{
    HGDIOBJ old = font.m_hFont ? SelectObject(dc, (HGDIOBJ)font.m_hFont) : nullptr;
    int widest = 0;
    const char* line = text;
    for (;;) {
        const char* end = std::strchr(line, '\n');
        const int length = end ? (int)(end - line) : (int)std::strlen(line);
        SIZE extent = {0, 0};
        // Empty lines and failed extent calls leave widest as it is.
        if (length > 0 && GetTextExtentPoint32A(dc, line, length, &extent) && extent.cx > widest) widest = extent.cx;
        if (!end) break;
        line = end + 1;
    }
    if (old) SelectObject(dc, old);
    size[0] = widest;
    size[1] = CountTextLines(text) * font.m_nCellHeight;
}

// A font with a fixed cell width is measured by counting characters. Any other font is measured by
// GDI extents in the window's device context, which is released afterwards.
void Font::MeasureMessage(int* size, HWND__* window, const char* text)
{
    if (m_nCellWidth > 0) {
        ParseMessageText(*this, size, text);
        return;
    }
    HDC dc = GetDC(window);
    MeasureText(*this, size, dc, text);
    ReleaseDC(window, dc);
}

void MeasureMessageWindowText(int* size, const char* text) { WindowFont().MeasureMessage(size, g_hMainWnd, text); }

// ---- messages ----

void cEventMessage::CreateSurface()
{
    // A message always goes at the end of both lists. If the surface cannot be created, the main
    // window is asked to close.
    m_lpSurface = InsertOverlaySurface(0, 0, OverlayImageInfo("E", m_nWidth, m_nHeight));
    if (!DDCreateSurface(m_lpSurface, m_nWidth, m_nHeight, 1, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0))
        PostMessageA(g_hMainWnd, WM_CLOSE, 0, 0);
}

void cEventMessage::ReleaseSurface()
{
    if (m_lpSurface) DDListEraseSurface(g_PictureSurfaces, g_PictureImages, m_lpSurface);
    m_lpSurface = nullptr;
}

void cEventMessage::Render()
{
    // There is nothing to render into until the surface has a backing store of either kind.
    if (!m_lpSurface || (!m_lpSurface->lpDT && !m_lpSurface->lpDDPart)) return;
    DDFillSurface(m_lpSurface, kClear);
    if (m_Text.empty()) return;
    if (m_bShowWindow)
        WindowFont().DrawTextWindowRect(m_lpSurface, 1, 1, m_nWidth - 2, m_nHeight - 2, m_Text.c_str(), 0);
    else
        WindowFont().Draw(m_lpSurface, 1, 1, m_Text.c_str());
}

void cEventMessage::Draw(SD* lpTarget)
{
    if (Hidden(m_bHideWithInfo)) return;
    // With auto update, the raw text is expanded again on each draw. Only a changed result
    // re-renders, and only a changed size recreates the surface, which then sits at the lists'
    // end.
    if (m_bAutoUpdate) {
        STRING_CLASS now = m_RawText;
        ExpandMessageText(now);
        if (now != m_Text) {
            m_Text = now;
            int w = 0, h = 0;
            GetMessageWindowSize(m_nWidthKind, &w, &h, m_Text.c_str());
            if (w != m_nWidth || h != m_nHeight) {
                ReleaseSurface();
                m_nWidth = w;
                m_nHeight = h;
                CreateSurface();
            }
            Render();
        }
    }
    int x = 0, y = 0;
    GetPosition(x, y);
    // A surface whose contents were lost is redrawn before the blit.
    if (m_lpSurface && m_lpSurface->bContentsLost) {
        Render();
        m_lpSurface->bContentsLost = 0;
    }
    if (m_Text.empty() || !m_lpSurface) return;
    DDBlt(lpTarget, x, y, m_nWidth, m_nHeight, m_lpSurface, 0, 0, 1);
}

// ---- pictures ----

bool LoadEventPictureSurface(cEventPicture* picture, int insert, int index)
{
    // If the load fails, the file is reported, the main window is asked to close and false is
    // returned. The inserted entry stays as m_lpSurface.
    const char* file = g_Database.m_PictureList.At(picture->m_nPicture).m_sPath.c_str();
    const IMAGE_INFO image = OverlayImageInfo(file, 0, 0);
    SD* surface = InsertOverlaySurface(insert, index, image);
    picture->m_lpSurface = surface;
    const int code = DDCreateSurfaceFromFile(surface, image.szFileName, 1, g_nDisplayBpp, 0, image.nDTMemoryType, 0, 0,
                                             0, 0, 0);
    if (!DDCheckSurfaceResult(code)) {
        ErrorBoxF("%s 読み込み失敗！", file);
        WriteReport("%s 読み込み失敗！", file);
        PostMessageA(g_hMainWnd, WM_CLOSE, 0, 0);
        return false;
    }
    // The alpha is applied once to the whole image, at load time.
    DDAdjustHSV(surface, 0, 0, surface->nWidth, surface->nHeight, 0, 0, 0, (unsigned char)picture->m_nAlpha);
    return true;
}

void cEventPicture::ReleaseSurface()
{
    if (m_lpSurface) DDListEraseSurface(g_PictureSurfaces, g_PictureImages, m_lpSurface);
    m_lpSurface = nullptr;
}

void cEventPicture::Draw(SD* lpTarget)
{
    if (Hidden(m_bHideWithInfo) || !m_lpSurface) return;
    int x = 0, y = 0;
    GetPosition(&x, &y);
    // An unstretched picture blits 1:1. The stretch path flips by starting at the far edge with a
    // negative size. For example, a 64-wide image flipped horizontally reads from x 64 with width
    // -64.
    if (!m_bStretch) {
        DDBlt(lpTarget, x, y, m_nWidth, m_nHeight, m_lpSurface, 0, 0, 1);
        return;
    }
    const int W = m_lpSurface->nWidth;
    const int H = m_lpSurface->nHeight;
    DDBltStretch(lpTarget, x, y, m_nWidth, m_nHeight, m_lpSurface, m_bFlipH ? W : 0, m_bFlipV ? H : 0,
                 m_bFlipH ? -W : W, m_bFlipV ? -H : H, 1);
}
