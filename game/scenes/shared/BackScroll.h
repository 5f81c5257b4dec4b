// The scroll state of a scene's background: a picture tiled over the screen
// and scrolled by its speeds, map chips stretched to a grid, or one colour.
// Several scenes draw a background of the media list this way.
#pragma once

#include "model/EdMedia.h"

struct SD;

class BACK_SCROLL {
public:
    int m_bStarted = 0;    // 0 until the first draw
    double m_dX = 0.0;     // offsets in pixels
    double m_dY = 0.0;

    // The whole 640 x 480 destination from the entry; land picks the map
    // chip of a chip background.
    void Draw(SD* lpDst, SD* lpPicture, const cEdBack& entry, int land);
    void DrawBack(SD* lpDst, SD* lpPicture, const cEdBack& entry) { Draw(lpDst, lpPicture, entry, 0); }

    // The first draw centres a background larger than the screen.
    void Start(const cEdBack& entry);
    // One frame's scroll of a picture of that size, scaled by the frame
    // rate; the integer start column and row it is drawn from.
    void ScrollPicture(const cEdBack& entry, int width, int height, double speedFactor, int* startX, int* startY);
};

// Replaces image-table surface slot by the background entry's picture; any
// entry but a picture with a file leaves the slot empty.
void LoadBackSurface(int slot, const cEdBack& entry);
