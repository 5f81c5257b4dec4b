// The drawing layer's records and global state: the surface descriptor that
// every picture of the game lives in, the texture-stage setting, one entry of
// the image table, the DirectDraw context and the pixel-format table. No
// DirectX header is needed here; the Direct3D records (DT, DTCon) and the
// device interfaces are only named, so the rules that work on these records
// build natively too.
#pragma once

#include <cstdint>

#include "common/Containers.h"
#include "common/Rect.h"
#include "common/Win32Types.h"

struct IDirect3D9;
struct IDirect3DDevice9;
struct IDirectDraw7;
struct IDirectDrawSurface7;
struct IDirectDrawPalette;
struct IDirectDrawClipper;
struct DT;
struct DTCon;

enum { DD_PATH_SIZE = 260 };

// Where a DT's texture lives.
enum {
    DTMEMORYTYPE_VIDEO_RT = 0,  // render target (empty surfaces) or managed texture (files)
    DTMEMORYTYPE_SYSTEM = 1,    // dynamic system-memory texture, the fallback when video memory runs out
    DTMEMORYTYPE_VIDEO_NORT = 2,
};

// The D3DFORMAT values the layer chooses and tests.
enum {
    DDFMT_A8R8G8B8 = 21,
    DDFMT_X8R8G8B8 = 22,
    DDFMT_R5G6B5 = 23,
    DDFMT_A1R5G5B5 = 25,
};

// The DirectDraw part of an SD.
struct DD_PART {
    IDirectDrawSurface7* lpSurface = nullptr;
    void* lpPixelInfo = nullptr;  // never filled: pixel information is not supported
};

// The surface descriptor. A plain record: arrays and lists of the game hold
// it by value, and what it owns is released only by DDReleaseSurface.
struct SD {
    DT* lpDT = nullptr;
    DD_PART* lpDDPart = nullptr;
    char szSurfaceType[DD_PATH_SIZE] = {};
    int nWidth = 0;
    int nHeight = 0;
    int nTexWidth = 0;
    int nTexHeight = 0;
    char szFileName[DD_PATH_SIZE] = {};
    int nDDMemory = 0;
    int nMirrorWidth = 0;
    int nMirrorHeight = 0;
    SD* lpAliasSD = nullptr;
    int bContentsLost = 0;

    // Allocates the part of the running mode when missing and empties it.
    void CreateParts();
};

// One texture stage: D3DTA_* arguments and D3DTOP_* operations.
struct STAGE_STATE {
    uint32_t dwColorArg1;
    uint32_t dwColorArg2;
    uint32_t dwColorOp;
    uint32_t dwAlphaOp;
    uint32_t dwAlphaArg1;
    uint32_t dwAlphaArg2;

    bool operator==(const STAGE_STATE& o) const
    {
        return dwColorArg1 == o.dwColorArg1 && dwColorArg2 == o.dwColorArg2 && dwColorOp == o.dwColorOp &&
               dwAlphaOp == o.dwAlphaOp && dwAlphaArg1 == o.dwAlphaArg1 && dwAlphaArg2 == o.dwAlphaArg2;
    }
    bool operator!=(const STAGE_STATE& o) const { return !(*this == o); }
};

// The texture's colour times the vertex colour, the texture's alpha.
extern const STAGE_STATE kDefaultStageState;

// One entry of the game's image table.
struct IMAGE_INFO {
    char szFileName[DD_PATH_SIZE];  // "E": an empty surface of nWidth x nHeight; ".*": PNG, then BMP
    int bTransparent;
    int nDDMemory;
    int nDTMemoryType;
    int bSizeOnly;
    int bPixelInfo;
    int bOptional;
    int nMirrorWidth;
    int nMirrorHeight;
    int nWidth;
    int nHeight;
};

// A colour as blue, green, red bytes.
struct DD_RGB {
    uint8_t rgbtBlue;
    uint8_t rgbtGreen;
    uint8_t rgbtRed;
};

// The DirectDraw context.
struct DDCon {
    DD_RGB rgbTransmit = {0, 0, 0};
    int nFontCounter = 0;
};

// Channel positions and sizes of one pixel layout.
enum { PF_RED = 0, PF_GREEN = 1, PF_BLUE = 2, PF_ALPHA = 3 };
struct PIXEL_FORMAT {
    int nShift[4];
    int nMax[4];
};
extern const PIXEL_FORMAT kFormatA8R8G8B8;
extern const PIXEL_FORMAT kFormatA1R5G5B5;
extern const PIXEL_FORMAT kFormatR5G6B5;

// --- global state of the layer (one game-loop thread uses it) ---
extern DTCon* lpDTCon;  // non-null: Direct3D mode
extern IDirect3D9* lpD3D;
extern IDirect3DDevice9* lpDevice;
extern IDirectDraw7* lpDD;
extern DDCon* lpDDCon;  // non-null: DirectDraw mode
extern IDirectDrawPalette* lpPalette;
extern IDirectDrawClipper* lpClipper;

extern int g_bUseD3D;
extern int g_nScreenWidth;
extern int g_nScreenHeight;
extern int g_nDisplayBpp;
extern int g_nBytePerPixel;
extern int g_bVSync;
extern int g_nRefreshRate;
extern int g_bRefreshRequest;
extern int g_nBackBufferFlag;
extern SD* g_lpSurfaceArray;
extern int g_nSurfaceCount;
extern IMAGE_INFO* g_lpImageInfo;
extern unsigned char g_bDDInitOnce;
extern uint32_t g_dwColorKey;
extern cRect g_rcClient;
extern int g_nDesktopBpp;
// Set when start-up switched the display to 60 Hz, so the exit switches back.
extern int g_bDisplayFrequencyChanged;

// The 16-bit Direct3D back buffer's layout, and the layout the processor
// writes (A8R8G8B8 in Direct3D mode, the display's in DirectDraw mode).
extern PIXEL_FORMAT g_PixelFormat16;
extern PIXEL_FORMAT g_PixelFormat;

// Every SD that owns a texture, in creation order.
extern LIST_CLASS<SD*> g_RestoreList;

extern SD g_PrimarySD;        // DirectDraw: the visible surface
extern SD g_BackBufferSD;     // both modes
extern SD g_FadeSD;           // DirectDraw: system-memory copy for the fades
extern SD g_VirBackBufferSD;  // Direct3D: render target the frame may be drawn into
extern SD g_WorkSD;           // Direct3D: screen-sized work render target
