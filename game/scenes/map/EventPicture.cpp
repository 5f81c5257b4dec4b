// Event pictures without the display: their set-up, drawn size and place,
// alone or beside a message.
#include <algorithm>

#include "game/scenes/map/EventOverlays.h"
#include "model/Chara.h"
#include "model/Clamp.h"

// Loads the picture's image into a new entry of the surface lists (the _w32
// file); false after the failure was reported.
bool LoadEventPictureSurface(cEventPicture* picture, int insert, int index);

// Resets the placement, copies the arguments and loads the image. If the load fails, it returns
// with the drawn size and place unset. Any scale other than 100, or any flip, needs the stretch
// blit.
cEventPicture& cEventPicture::Setup(int picture, int pos, int cellX, int cellY, int offsetX, int offsetY,
                                    int keepInside, int fixedOnScreen, int scale, int flipH, int flipV, int alpha,
                                    int mode, int time, int hideWithInfo, int extra, int hasId, int id, int insert,
                                    int index, cEventMessage* message, int besideKind)
{
    m_nPicture = picture;
    m_Place = OVERLAY_PLACE();
    m_Place.nPos = pos;
    m_Place.nCellX = cellX;
    m_Place.nCellY = cellY;
    m_Place.nOffsetX = offsetX;
    m_Place.nOffsetY = offsetY;
    m_Place.bKeepInside = keepInside;
    m_Place.bFixedOnScreen = fixedOnScreen;
    m_nScale = scale;
    m_bFlipH = flipH;
    m_bFlipV = flipV;
    m_nAlpha = alpha;
    m_nMode = mode;
    m_nExtra = extra;
    m_bHasId = hasId;
    m_nId = id;
    m_lpMessage = message;
    m_bEnded = 0;
    m_bStretch = scale != 100 || flipH || flipV;
    // The time is counted in steps of 6 frames and saturated, so 10 gives 60 frames and a huge
    // value cannot overflow.
    m_nTime = SaturateInt((long long)time * 6);
    // Only a picture that stays until the stage end can hide with the info display.
    m_bHideWithInfo = mode == OVERLAY_UNTIL_STAGE_END ? hideWithInfo : 0;
    if (!LoadEventPictureSurface(this, insert, index)) return *this;
    SetDrawnSize(m_lpSurface->nWidth, m_lpSurface->nHeight);
    if (message) PlaceBeside(*message, besideKind);
    return *this;
}

void cEventPicture::SetDrawnSize(int imageWidth, int imageHeight)
{
    // For example, a 64 x 32 image at scale 150 is drawn at 96 x 48.
    m_nWidth = PercentRound(imageWidth, m_nScale);
    m_nHeight = PercentRound(imageHeight, m_nScale);
}

void cEventPicture::PlaceBeside(cEventMessage& message, int besideKind)
{
    int mx = 0, my = 0;
    message.GetPosition(mx, my);
    const int mw = message.m_nWidth;
    const int mh = message.m_nHeight;
    const int w = m_nWidth;
    const int h = m_nHeight;
    const int cx = mx + mw / 2;
    int x = 0, y = 0;
    // Kinds 0-2 go above the window and 3-5 below it. Kinds 0 and 3 are centred, 1 and 4 are near
    // the left quarter and 2 and 5 near the right quarter. Kind 6 goes to the left and kind 7 to
    // the right, centred vertically. Other kinds give (0, 0).
    const int row = besideKind <= 2 ? my - h : my + mh;
    switch (besideKind) {
    case 0:
    case 3:
        x = cx - w / 2;
        y = row;
        break;
    case 1:
    case 4:
        // For example, with mx 0, mw 400 and w 100, the quarter gives 50 and the centre 150, so x
        // is 50. With w 300, x would be -50 and is raised to 0.
        x = std::max(std::min(mx + mw / 4 - w / 2, cx - w / 2), mx);
        y = row;
        break;
    case 2:
    case 5:
        x = std::min(std::max(mx + 3 * (mw / 4) - w / 2, cx - w / 2), mx + mw - w);
        y = row;
        break;
    case 6:
        x = mx - w;
        y = my + mh / 2 - h / 2;
        break;
    case 7:
        x = mx + mw;
        y = my + mh / 2 - h / 2;
        break;
    default:
        break;
    }
    // The offsets from Setup are added to the spot beside the message, as a screen-cell position
    // at cell (0, 0).
    m_Place.nPos = OVERLAY_POS_SCREEN_CELL;
    m_Place.nCellX = 0;
    m_Place.nCellY = 0;
    m_Place.nOffsetX = x + m_Place.nOffsetX;
    m_Place.nOffsetY = y + m_Place.nOffsetY;
}

void cEventPicture::GetPosition(int* x, int* y)
{
    int cameraX = 0, cameraY = 0;
    GetOverlayCamera(&cameraX, &cameraY);
    m_Place.GetPosition(m_nWidth, m_nHeight, cameraX, cameraY, x, y);
}
