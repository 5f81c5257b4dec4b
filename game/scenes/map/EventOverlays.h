// What event actions put over the map: messages and pictures. The map keeps
// them in lists and draws them each frame; the actions that fill the lists
// give them their windows and images. Placement, sizes and the message codes
// build without the display; surfaces, loading and drawing are in the _w32
// file beside this one.
#pragma once

#include "common/Containers.h"
#include "common/Serial.h"
#include "game/gfx/DDTypes.h"

class cEventPicture;
class Font;

// The screen the windows and pictures are kept inside.
const int OVERLAY_SCREEN_W = 640;
const int OVERLAY_SCREEN_H = 480;
// The size of a message window of fixed width.
const int MESSAGE_FIXED_W = 482;
const int MESSAGE_FIXED_H = 66;

// Placement kinds of messages and pictures.
enum OVERLAY_POS {
    OVERLAY_POS_SCREEN_CELL = 9,  // cell coordinates on the screen
    OVERLAY_POS_STAGE_CELL = 10,  // cell coordinates on the stage
};
// How long a message or a picture stays.
enum OVERLAY_MODE {
    OVERLAY_UNTIL_BUTTON = 0,
    OVERLAY_UNTIL_STAGE_END = 1,
    OVERLAY_TIMED = 2,
};

// Where a message or picture of a placement kind goes and how it follows the
// map; shared by both records.
struct OVERLAY_PLACE {
    int nPos = 0;
    int nCellX = 0;
    int nCellY = 0;
    int nOffsetX = 0;
    int nOffsetY = 0;
    int bKeepInside = 1;
    int bFixedOnScreen = 0;
    int bRemembered = 0;
    int nRememberedX = 0;
    int nRememberedY = 0;

    // The top-left corner of a w x h box with the camera at the cell
    // (cameraX, cameraY); remembers the first position it gives.
    void GetPosition(int w, int h, int cameraX, int cameraY, int* x, int* y);
};

// x and y moved so that the w x h box lies inside the screen.
void KeepInsideScreen(int w, int h, int* x, int* y);

class cEventMessage {
public:
    SD* m_lpSurface = nullptr;  // its entry in g_PictureSurfaces
    STRING_CLASS m_Text;        // after the codes were expanded
    STRING_CLASS m_RawText;
    int m_bAutoUpdate = 0;
    int m_nUpdateConst = 60;
    int m_bShowWindow = 0;
    OVERLAY_PLACE m_Place;
    int m_nWidthKind = 0;  // 0 the window fits the text, 1 fixed size
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nMode = 0;
    int m_bWaits = 0;
    int m_bHasId = 0;
    int m_nId = 0;
    int m_bHideWithInfo = 0;
    int m_nTime = 0;  // frames left in the timed mode
    cEventPicture* m_lpPicture = nullptr;
    int m_bFinished = 0;  // taken off the map by its drawing

    cEventMessage() = default;
    // A new message with its set-up run (it makes its window surface).
    cEventMessage(const char* text, int pos, int cellX, int cellY, int offsetX, int offsetY, int keepInside,
                  int fixedOnScreen, int mode, int time, int hideWithInfo, int extra1, int extra2, int autoUpdate,
                  int showWindow, int widthKind, int hasId, int id, int noSurface)
    {
        Setup(text, pos, cellX, cellY, offsetX, offsetY, keepInside, fixedOnScreen, mode, time, hideWithInfo,
              extra1, extra2, autoUpdate, showWindow, widthKind, hasId, id, noSurface);
    }

    // keepInside, extra1 and extra2 are not read: a message is always kept
    // inside the screen.
    void Setup(const char* text, int pos, int cellX, int cellY, int offsetX, int offsetY, int keepInside,
               int fixedOnScreen, int mode, int time, int hideWithInfo, int extra1, int extra2, int autoUpdate,
               int showWindow, int widthKind, int hasId, int id, int noSurface);
    // The set-up again on this record, keeping its surface.
    void SetupAgain(const char* text, int pos, int cellX, int cellY, int offsetX, int offsetY, int keepInside,
                    int fixedOnScreen, int mode, int time, int hideWithInfo, int extra1, int extra2, int autoUpdate,
                    int showWindow, int widthKind, int hasId, int id)
    {
        Setup(text, pos, cellX, cellY, offsetX, offsetY, keepInside, fixedOnScreen, mode, time, hideWithInfo,
              extra1, extra2, autoUpdate, showWindow, widthKind, hasId, id, 1);
    }
    void GetPosition(int& x, int& y);
    // The drawing side (the _w32 file; natively they keep only the lists).
    void Render();
    void CreateSurface();
    void Draw(SD* lpTarget);
    // Takes its surface out of the picture surface lists.
    void ReleaseSurface();
};

class cEventPicture {
public:
    SD* m_lpSurface = nullptr;  // its entry in g_PictureSurfaces
    int m_nPicture = 0;         // into the media database's picture list
    OVERLAY_PLACE m_Place;
    int m_nWidth = 0;  // as drawn
    int m_nHeight = 0;
    int m_bStretch = 0;
    int m_nScale = 100;
    int m_bFlipH = 0;
    int m_bFlipV = 0;
    int m_nAlpha = 255;
    int m_nMode = 0;
    int m_nTime = 0;  // frames left in the timed mode
    int m_nExtra = 0;
    int m_bHasId = 0;
    int m_nId = 0;
    int m_bHideWithInfo = 0;
    cEventMessage* m_lpMessage = nullptr;
    int m_bEnded = 0;  // taken off the map by its drawing

    // insert: the surface goes into the lists before the entry at index
    // (the place of the picture it replaces) instead of at their end.
    cEventPicture& Setup(int picture, int pos, int cellX, int cellY, int offsetX, int offsetY, int keepInside,
                         int fixedOnScreen, int scale, int flipH, int flipV, int alpha, int mode, int time,
                         int hideWithInfo, int extra, int hasId, int id, int insert, int index,
                         cEventMessage* message, int besideKind);
    void Draw(SD* lpTarget);
    void ReleaseSurface();

    // The drawn size of a w x h image at the record's scale.
    void SetDrawnSize(int imageWidth, int imageHeight);
    // Screen coordinates beside the message's window, by besideKind 0-8.
    void PlaceBeside(cEventMessage& message, int besideKind);
    // Its top-left corner on the screen now.
    void GetPosition(int* x, int* y);
};

// The surfaces of the event messages and pictures and their image entries,
// in drawing order.
extern LIST_CLASS<SD> g_PictureSurfaces;
extern LIST_CLASS<IMAGE_INFO> g_PictureImages;

// A new empty surface and its image entry, put into both lists before the
// entry at index when insert is set, else at their ends.
SD* InsertOverlaySurface(int insert, int index, const IMAGE_INFO& image);
// Releases every event picture's surface and empties both lists.
void ReleaseEventPictures();

// The codes of a message: "#C" common variables (with "_" options), "#P"
// symbols kept, and the names of the text variables.
void ExpandMessageText(STRING_CLASS& text);
// 482 x 66 for a fixed width, else the text's size plus 2 each way; never
// larger than the screen.
void GetMessageWindowSize(int widthKind, int* w, int* h, const char* text);
// The size of a text in a font of fixed cells: size[0] the widest line's
// characters (a pair and a "#P" code one each) times the cell width,
// size[1] its lines times the line height.
void ParseMessageText(const Font& font, int* size, const char* text);
// The text's size in the window font (the _w32 file measures a proportional
// font with the window's device context).
void MeasureMessageWindowText(int* size, const char* text);

// The camera of the running map, in cells; (0, 0) without one.
void GetOverlayCamera(int* x, int* y);
