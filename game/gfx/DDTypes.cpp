/*
 * Defines the shared records and globals that the header declares: the default texture stage,
 * three pixel-format tables, the device and context pointers, the display settings, the restore
 * list and the five fixed surface descriptors. Every pointer starts null and every number starts
 * at zero. Nothing reads as a live Direct3D or DirectDraw mode until start-up fills them in.
 */
#include "game/gfx/DDTypes.h"

namespace {
// D3DTA_* and D3DTOP_* values.
const uint32_t kTaDiffuse = 0, kTaTexture = 2, kTopSelectArg1 = 2, kTopModulate = 4;
}  // namespace

// The colour modulates the texture by the diffuse colour, and the alpha selects the texture's
// alpha alone.
const STAGE_STATE kDefaultStageState = {kTaTexture, kTaDiffuse, kTopModulate, kTopSelectArg1, kTaTexture, kTaDiffuse};

const PIXEL_FORMAT kFormatA8R8G8B8 = {{16, 8, 0, 24}, {255, 255, 255, 255}};
// nShift is each channel's lowest bit and nMax its largest value. In R5G6B5, green starts at bit 5
// and runs 0..63, and an alpha maximum of 0 means there is no alpha channel.
const PIXEL_FORMAT kFormatA1R5G5B5 = {{10, 5, 0, 15}, {31, 31, 31, 1}};
const PIXEL_FORMAT kFormatR5G6B5 = {{11, 5, 0, 16}, {31, 63, 31, 0}};

DTCon* lpDTCon = nullptr;
IDirect3D9* lpD3D = nullptr;
IDirect3DDevice9* lpDevice = nullptr;
IDirectDraw7* lpDD = nullptr;
DDCon* lpDDCon = nullptr;
IDirectDrawPalette* lpPalette = nullptr;
IDirectDrawClipper* lpClipper = nullptr;

int g_bUseD3D = 0;
int g_nScreenWidth = 0;
int g_nScreenHeight = 0;
int g_nDisplayBpp = 0;
int g_nBytePerPixel = 0;
int g_bVSync = 0;
int g_nRefreshRate = 0;
int g_bRefreshRequest = 0;
int g_nBackBufferFlag = 0;
SD* g_lpSurfaceArray = nullptr;
int g_nSurfaceCount = 0;
IMAGE_INFO* g_lpImageInfo = nullptr;
unsigned char g_bDDInitOnce = 0;
uint32_t g_dwColorKey = 0;
cRect g_rcClient;
int g_nDesktopBpp = 0;
int g_bDisplayFrequencyChanged = 0;

PIXEL_FORMAT g_PixelFormat16 = kFormatR5G6B5;
PIXEL_FORMAT g_PixelFormat = kFormatA8R8G8B8;

LIST_CLASS<SD*> g_RestoreList;

SD g_PrimarySD;
SD g_BackBufferSD;
SD g_FadeSD;
SD g_VirBackBufferSD;
SD g_WorkSD;
