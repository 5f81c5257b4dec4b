/*
 * Draws a scene background by its display type. A picture is tiled across the screen from its
 * scrolled offset. Map chips are stretched into a scrolling grid. Otherwise the screen is filled
 * with one colour, and a chip background whose sheet is absent also falls to that fill. Draw
 * checks the destination, runs Start once, and then dispatches. LoadBackSurface reloads an image
 * slot from an entry's picture file.
 */
#include "game/scenes/shared/BackScroll.h"

#include <windows.h>

#include <cstdio>

#include "game/GameUtility.h"
#include "game/ImageTable.h"
#include "game/SceneManager.h"
#include "game/gfx/DDLayer.h"
#include "model/Globals.h"
#include "model/Land.h"

namespace {

const int SCREEN_W = 640;
const int SCREEN_H = 480;
const int MAX_TILES = 1000;

// The remainder is kept non-negative: Wrap(-5, 640) is 635.
int Wrap(int value, int size)
{
    const int r = value % size;
    return r < 0 ? r + size : r;
}

void DrawPicture(BACK_SCROLL* scroll, SD* lpDst, SD* lpPicture, const cEdBack& entry)
{
    // When there is no picture or its size is zero, nothing is drawn.
    if (!HasPicture(*lpPicture)) return;
    const int pw = lpPicture->nWidth;
    const int ph = lpPicture->nHeight;
    if (pw <= 0 || ph <= 0) return;
    int startX = 0;
    int startY = 0;
    // Advances the scroll offset and returns the integer pixel to start from.
    scroll->ScrollPicture(entry, pw, ph, g_SceneManager.m_dTimeScale, &startX, &startY);
    const int v = Wrap(startY, ph);
    const int u = Wrap(startX, pw);
    DDBatchBegin(0);
    int y = 0;
    // Only the first row and column begin part-way into the picture. With pw = 256 and u = 100 the
    // widths are 156, 256 and 256, which reach 668 and so cover 640. MAX_TILES bounds both loops.
    for (int row = 0; row < MAX_TILES && y < SCREEN_H; ++row) {
        const int sy = row == 0 ? v : 0;
        const int h = ph - sy;
        int x = 0;
        for (int col = 0; col < MAX_TILES && x < SCREEN_W; ++col) {
            const int sx = col == 0 ? u : 0;
            const int w = pw - sx;
            DDBlt(lpDst, x, y, w, h, lpPicture, sx, sy, 1);
            x += w;
        }
        y += h;
    }
    DDBatchEnd();
}

// Returns false when there is no chip sheet, so the colour fill follows.
bool DrawChips(BACK_SCROLL* scroll, SD* lpDst, const cEdBack& entry, int land)
{
    SD* chips = &g_Surfaces[IMG_MAPCHIP];
    if (!HasPicture(*chips)) return false;
    const int cw = entry.m_nChipWidth;
    const int ch = entry.m_nChipHeight;
    // The offsets move even when the size check below returns early.
    AddWrapDouble(&scroll->m_dX, -(entry.m_dScrollX * g_SceneManager.m_dTimeScale), 0, cw);
    AddWrapDouble(&scroll->m_dY, -(entry.m_dScrollY * g_SceneManager.m_dTimeScale), 0, ch);
    // A zero size would never reach the screen's edge.
    if (cw <= 0 || ch <= 0) return true;
    // The land's chip indexes a sheet 8 chips wide of 32-pixel chips: chip 10 reads from (64, 32).
    const int chip = g_LandList.At(land).m_nGraphic;
    const int sx = (chip % 8) * 32;
    const int sy = (chip / 8) * 32;
    DDBatchBegin(0);
    for (int i = 0; i < MAX_TILES; ++i) {
        // The grid starts at minus the offset, so its first row and column can begin off screen.
        const int y = (int)(i * ch - scroll->m_dY);
        if (y > SCREEN_H - 1) break;
        for (int j = 0; j < MAX_TILES; ++j) {
            const int x = (int)(j * cw - scroll->m_dX);
            if (x > SCREEN_W - 1) break;
            DDBltStretch(lpDst, x, y, cw, ch, chips, sx, sy, 32, 32, 0);
        }
    }
    DDBatchEnd();
    return true;
}

}  // namespace

void BACK_SCROLL::Draw(SD* lpDst, SD* lpPicture, const cEdBack& entry, int land)
{
    // The destination needs one of its surface parts or must be the back buffer.
    if (!lpDst || (!lpDst->lpDT && !lpDst->lpDDPart && lpDst != &g_BackBufferSD)) return;
    Start(entry);
    switch (entry.m_eDisplayType) {
    case BACK_DISPLAY_PICTURE:
        DrawPicture(this, lpDst, lpPicture, entry);
        return;
    case BACK_DISPLAY_CHIPS:
        if (DrawChips(this, lpDst, entry, land)) return;
        [[fallthrough]];
    case BACK_DISPLAY_COLOR:
        // The entry's red, green and blue are packed with a full alpha byte.
        DDFillRect(lpDst, 0, 0, SCREEN_W, SCREEN_H,
                   0xFF000000u | ((DWORD)entry.m_byRed << 16) | ((DWORD)entry.m_byGreen << 8) | entry.m_byBlue);
        return;
    default:
        return;
    }
}

void LoadBackSurface(int slot, const cEdBack& entry)
{
    SD* sd = &g_Surfaces[slot];
    // The slot is released first, so every entry but a picture with a path leaves it empty.
    DDReleaseSurface(sd);
    if (entry.m_eDisplayType != BACK_DISPLAY_PICTURE || entry.m_sPath.empty()) return;
    IMAGE_INFO& info = g_ImageTable[slot];
    // The path is copied into the table's name buffer and cut to its size.
    std::snprintf(info.szFileName, sizeof(info.szFileName), "%s", entry.m_sPath.c_str());
    const int code = DDCreateSurfaceFromFile(sd, info.szFileName, info.bTransparent, g_nDisplayBpp, info.nDDMemory,
                                             info.nDTMemoryType, info.bSizeOnly, info.bPixelInfo, info.nMirrorWidth,
                                             info.nMirrorHeight, 0);
    // A surface whose load fails is released.
    if (!DDCheckSurfaceResult(code)) DDReleaseSurface(sd);
}
