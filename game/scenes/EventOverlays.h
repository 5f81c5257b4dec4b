// What event actions put over the map: messages and pictures. The map keeps
// them in lists and draws them each frame; the actions that fill the lists
// give them their windows and images.
#pragma once

#include "common/Containers.h"
#include "game/gfx/DDTypes.h"

class cEventMessage {
public:
    int m_bFinished = 1;  // its time or its button has passed
};

class cEventPicture {
public:
    int m_bEnded = 1;     // its display has ended
    SD* m_lpSurface = nullptr;  // its entry in g_PictureSurfaces
};

// The surfaces of the event pictures and their image entries, in drawing order.
extern LIST_CLASS<SD> g_PictureSurfaces;
extern LIST_CLASS<IMAGE_INFO> g_PictureImages;

// Releases every event picture's surface and empties both lists.
void ReleaseEventPictures();
