// The game's drawing layer: one set of DD functions over two back-ends,
// Direct3D 9 (every picture a texture, every blit a textured quad) and
// DirectDraw 7 (off-screen surfaces copied by the card's blitter). DDInit
// chooses the back-end once; afterwards lpDTCon tells which one runs.
#pragma once

#include <cstdio>

#include "game/gfx/DDTypes.h"
#include "game/gfx/DrawBatch.h"

// --- start-up and shutdown ---
bool DDInit(int useD3D, HWND hwnd, int width, int height, int bpp, int vsync, int windowMode, int backBufferFlag,
            int frameRate, int refreshRequest, SD* surfaces, IMAGE_INFO* images, int imageCount);
// 1 success, 0 failure. The last two arguments are not used.
int DDInitD3D(HWND hwnd, int width, int height, int bpp, int backBufferFlag);
// 0 success, else a start-up result code (DDCheckInitResult).
int DDInitFullScreen(HWND hwnd, int width, int height, int bpp, int backBufferFlag);
int DDInitWindow(HWND hwnd);
// False for the codes of a failed DirectDraw start-up, whose name it traces.
bool DDCheckInitResult(int code);
void DDSetDefaultStates();
void DDReleaseAll();
void DDUnInit();

// DirectDraw start-up result codes.
enum {
    DDINIT_CREATEEX_ERR = 1,
    DDINIT_SETCOOPLEVEL_ERR = 2,
    DDINIT_SETDISPLAYMODE_ERR = 3,
    DDINIT_CREATESURFACE_ERR = 4,
    DDINIT_GETATTACHEDSURFACE_ERR = 5,
    DDINIT_CREATEPALETTE_ERR = 6,
    DDINIT_SETPALETTE_ERR = 7,
    DDINIT_CLIPPER_ERR = 10,
    DDINIT_SETHWND_ERR = 11,
    DDINIT_SETCLIPPER_ERR = 12,
};

// --- surfaces ---
// Result codes of DDCreateSurfaceFromFile besides a negative HRESULT.
enum { DDSURFACE_OK = 0, DDSURFACE_CREATE_ERR = 4, DDSURFACE_LOADIMAGE_ERR = 8 };

bool DDCreateSurface(SD* lpSD, int width, int height, int transparent, int ddMemory, int dtMemoryType, int sizeOnly,
                     int restoring);
int DDCreateSurfaceFromFile(SD* lpSD, const char* fileName, int transparent, int copyDepth, int ddMemory,
                            int dtMemoryType, int sizeOnly, int pixelInfo, int mirrorWidth, int mirrorHeight,
                            int restoring);
// True only for a surface that was created.
bool DDCheckSurfaceResult(int code);
bool DDLoadSurfaceSet(SD* surfaces, const int* indices, int count);
bool DDAddSurface(VECTOR_CLASS<SD>& surfaces, VECTOR_CLASS<IMAGE_INFO>& images, int width, int height,
                  int transparent, int ddMemory, int dtMemoryType, int sizeOnly);
bool DDAddSurfaceToList(LIST_CLASS<SD>& surfaces, LIST_CLASS<IMAGE_INFO>& images, int width, int height,
                        int transparent, int ddMemory, int dtMemoryType, int sizeOnly);
void DDReleaseSurface(SD* lpSD);
void DDDestroySurface(SD* lpSD);
void DDReleaseSurfaceVector(VECTOR_CLASS<SD>& surfaces);
void DDReleaseSurfaceList(LIST_CLASS<SD>& surfaces);
int DDListEraseSurface(LIST_CLASS<SD>& surfaces, LIST_CLASS<IMAGE_INFO>& images, SD* lpSD);
SD* DDResolveAlias(SD** pp);
int DDMapBackBuffer(SD** pp);
void DDRoundTextureSize(int* width, int* height);
bool DDCheckTextureSize(int width, int height);
bool DDMirrorCells(SD* lpDst, SD* lpSrc, int cellWidth, int cellHeight);

// --- the transparent colour and DirectDraw bitmaps ---
void DDSetTransmit(unsigned char cbRed, unsigned char cbGreen, unsigned char cbBlue);
bool CopyBitmap(SD* lpSD, const char* fileName, int copyDepth, int pixelInfo, int mirrorWidth, int mirrorHeight);
bool DDReloadBitmap(SD* lpSD, int copyDepth);
int DDCreatePixelInfo_PalNum(void** info, SD* lpSD);
// Reads the display's channel layout into the working pixel format.
void DDCreatePixelInfo(PIXEL_FORMAT* format);

// --- drawing ---
int DDBeginScene();
int DDSetRenderTarget(SD* lpSD);
// flags 1: transparent. In DirectDraw mode the result of BltFast.
long DDBlt(SD* lpDst, int x, int y, int w, int h, SD* lpSrc, int sx, int sy, int flags);
// A negative sw or sh takes the source mirrored.
void DDBltStretch(SD* lpDst, int x, int y, int w, int h, SD* lpSrc, int sx, int sy, int sw, int sh, int flags);
void DDBltStretchBlend(SD* lpDst, int x, int y, int w, int h, SD* lpSrc, int sx, int sy, int sw, int sh, int flags,
                       const BLEND_PARAM* blend);
void DDBltBlend(SD* lpDst, int x, int y, int w, int h, SD* lpSrc, int sx, int sy, int flags,
                const BLEND_PARAM* blend);
void DDFillRect(SD* lpSD, int x, int y, int w, int h, DWORD color);
void DDFillSurface(SD* lpSD, DWORD color);
void DDFillRectRGB(SD* lpSD, int x, int y, int w, int h, unsigned char red, unsigned char green,
                   unsigned char blue);
void DDFillBatchBegin();
void DDFillBatchEnd();
void DDBatchBegin(int sorted);
// 1 when a batch was drawn and closed.
int DDBatchEnd();
void DDAddBatchGroup(SD* lpSrc);
void DDAddBatchGroupAt(SD* lpSrc, int sx, int sy);
BATCH_GROUP* DDFindOrAddBatchGroup(SD* lpSrc, int positional, int sx, int sy);
void DDSetBlendColor(DWORD color);
void DDResetBlendColor();
void DDSetBlendState(const STAGE_STATE* state);
void DDResetBlendState();
void DDSetStageAlphaOp(int stage, DWORD alphaOp);
void DDApplyStageStates(const VECTOR_CLASS<STAGE_STATE>& list, DWORD factor, SD* lpSrc);

// --- pixel work, distortion blits and fades ---
// Recolouring by hue, saturation and value (Direct3D mode only; nothing in
// DirectDraw mode or at display depths other than 16 and 32). The shift and
// adjust skip fully transparent pixels; alpha 255 leaves alpha as it is.
void DDShiftHSV(SD* lpSD, int x, int y, int w, int h, short hue, short sat, short val);
void DDAdjustHSV(SD* lpSD, int x, int y, int w, int h, short hue, short sat, short val, unsigned char alpha);
void DDAdjustHSVCopy(SD* lpDst, int x, int y, int w, int h, SD* lpSrc, short hue, short sat, short val,
                     unsigned char alpha);
// The region bent into a sine wave: columns moved up and down (columns
// non-zero) or rows moved left and right, in one unsorted batch. 0 when
// nothing is drawn.
long DDBltWave(SD* lpDst, int x, int y, int w, int h, int waves, double amplitude, int phase, int strip, SD* lpSrc,
               int sx, int sy, int flags, int columns);
// The region cut into strips moved alternately by -offset and +offset;
// strip 0 is one plain blit.
long DDBltStripe(SD* lpDst, int x, int y, int w, int h, int strip, int offset, SD* lpSrc, int sx, int sy, int flags,
                 int columns);
// One frame of a scene's fade to black (from black); true on the frame that
// completes it.
bool FadeOutStep(double speed);
bool FadeInStep(double speed);
// The colour is the one faded to in DirectDraw mode; Direct3D mode fades to
// black. finish completes the fade in this call.
bool DDFadeOut(unsigned char red, unsigned char green, unsigned char blue, double speed, bool finish);
bool DDFadeIn(unsigned char red, unsigned char green, unsigned char blue, double speed, bool finish);
// Every pixel of lpDst: lpSrc's weighted level (0..256), the colour 256 -
// level. 0 when a surface cannot be locked; 1 otherwise (in Direct3D mode
// without drawing).
int DDFade_UnPal(SD* lpDst, int level, unsigned char red, unsigned char green, unsigned char blue, SD* lpSrc);

// --- device loss ---
// Resets a lost Direct3D device and rebuilds every surface of the restore
// list and the fonts; 0 while the device cannot be reset yet.
int DDRestoreSurface();
// Restores lost DirectDraw surfaces and reloads their bitmaps; always true.
bool DDRestore();
// True when the SD's DirectDraw surface was lost, and its picture with it.
bool DDIsSurfaceLost(SD* lpSD);

// --- the end of a frame ---
// 1 presented (or nothing to do), 0 the device is lost.
int DDFlip(int fps, int showFps, SD* glyphSheet);
// One pacing test; true when the frame may be presented now.
bool DDWaitFrame(int fps, int showFps, SD* glyphSheet);
void DDSetVirtualBackBuffer(int on);
void DDCopyVirBackBuffer(SD* lpBack, SD* lpVirtual);
void DDPrintfBitmapText(SD* lpDst, int x, int y, int cellW, int cellH, SD* glyphSheet, const char* format, ...);
void DDPrintBitmapText(SD* lpDst, int x, int y, int cellW, int cellH, SD* glyphSheet, const char* text);

// --- the display block of the report ---
int WriteDisplayInfo(int withFormats);
int WriteD3DInfo(FILE* file, int withFormats);
int GetDriverDDIVersion();
// The DxDiag part of GetDriverDDIVersion, which systems from 6.0 on skip.
int ReadDriverDDIVersion();

// Scoped processor access to the pixels of an SD: a Direct3D texture, render
// target or back buffer, or a DirectDraw surface. The destructor unlocks.
class SURFACE_LOCK {
public:
    SD* m_lpSD = nullptr;
    unsigned char* m_lpBits = nullptr;
    int m_nPitch = 0;  // in pixels
    int m_nBpp = 32;
    int m_nBytePerPixel = 4;

    SURFACE_LOCK() = default;
    SURFACE_LOCK(const SURFACE_LOCK&) = delete;
    SURFACE_LOCK& operator=(const SURFACE_LOCK&) = delete;
    ~SURFACE_LOCK() { Unlock(); }

    // 1 when the pixels can be reached through m_lpBits and m_nPitch. bpp is
    // the display's depth, used in DirectDraw mode only.
    int Lock(SD* lpSD, int bpp);
    void Unlock();
};

int DDIsCopy32To16(SD* lpDst, SD* lpSrc);
int DDIsCopy32To32(SD* lpDst, SD* lpSrc);
int DDIs16BitFormat(SD* lpSD);
int DDIsA8R8G8B8(SD* lpSD);
