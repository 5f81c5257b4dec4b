// Start-up and shutdown of both back-ends, and the part of the message
// boxes that needs the devices.
#include "game/gfx/DDContext.h"

#include "common/DisplayState.h"
#include "common/MesBox.h"
#include "common/Report.h"

namespace {

// What a box over the full-screen display asks of the devices.
class cLayerDialogHost : public cDDDialogHost {
public:
    // Each answer reads the layer's globals at the time of asking, so a box shown before start-up
    // or after shutdown sees no context or device.
    bool HasD3DContext() override { return lpDTCon != nullptr; }
    bool HasD3DDevice() override { return lpDevice != nullptr; }
    bool IsSceneOpen() override { return lpDTCon && lpDTCon->bSceneOpen; }
    // Expects both a device and a context. Ending the scene clears bSceneOpen, so the context no
    // longer records an open scene.
    void EndDeviceScene() override
    {
        lpDevice->EndScene();
        lpDTCon->bSceneOpen = 0;
    }
    // True only when a device exists and SetDialogBoxMode succeeds.
    bool SetDialogBoxMode(bool enable) override
    {
        return lpDevice && SUCCEEDED(lpDevice->SetDialogBoxMode(enable ? TRUE : FALSE));
    }
    // Only DirectDraw is asked; answers false without it.
    bool FlipToGDISurface() override { return lpDD && SUCCEEDED(lpDD->FlipToGDISurface()); }
};

// DDInit hands this host to g_lpDDDialogHost on success, and DDReleaseAll takes it back.
cLayerDialogHost g_DialogHost;

// Names the back-buffer format for the report. Any format other than these three gives an empty
// line.
const char* BackBufferFormatName(D3DFORMAT format)
{
    switch (format) {
    case D3DFMT_X8R8G8B8: return "X8R8G8B8";
    case D3DFMT_R5G6B5: return "R5G6B5";
    case D3DFMT_A1R5G5B5: return "A1R5G5B5";
    default: return "";
    }
}

void HideCursorCompletely()
{
    // ShowCursor moves a display counter, and the cursor shows while the counter is 0 or more.
    // Lowering it until negative hides the cursor however many earlier calls raised it; from 2, it
    // takes three calls to reach -1.
    while (ShowCursor(FALSE) >= 0) {
    }
}

void ShowCursorAgain()
{
    // Raises the counter until it is 0 or more, so the cursor shows whatever count it had.
    while (ShowCursor(TRUE) < 0) {
    }
}

// Asks the display for 60 Hz so that presenting with vertical sync paces the
// game; a display that stays at another rate turns vertical sync off.
void RequestSixtyHertz()
{
    DEVMODEA mode = {};
    mode.dmSize = sizeof(mode);
    mode.dmFields = DM_DISPLAYFREQUENCY;
    mode.dmDisplayFrequency = 60;
    // The rate is only tested first. CDS_FULLSCREEN then applies it without storing it as the
    // lasting setting, and g_bDisplayFrequencyChanged tells DDReleaseAll to put the stored mode
    // back.
    if (ChangeDisplaySettingsA(&mode, CDS_TEST) != DISP_CHANGE_SUCCESSFUL) {
        WriteReportEC("ChangeDisplaySettings != DISP_CHANGE_SUCCESSFUL");
    } else {
        const LONG result = ChangeDisplaySettingsA(&mode, CDS_FULLSCREEN);
        if (result != DISP_CHANGE_SUCCESSFUL)
            WriteReportEC("ChangeDisplaySettings Err = %x", (unsigned)result);
        else
            g_bDisplayFrequencyChanged = 1;
    }
    // The mode is read back whether or not the change ran. A display already at 60 Hz therefore
    // keeps vertical sync even when the change was refused.
    D3DDISPLAYMODE current = {};
    lpD3D->GetAdapterDisplayMode(D3DADAPTER_DEFAULT, &current);
    WriteReportEC("RefreshRate : %d", (int)current.RefreshRate);
    if (current.RefreshRate != 60) {
        g_bVSync = 0;
        WriteReportEC("リフレッシュレートの変更に失敗しました！垂直同期が無効になります！");
    }
}

bool ChooseBackBufferFormat()
{
    // At 16 bits, windowed uses A1R5G5B5 and full screen R5G6B5, and g_PixelFormat16 records the
    // matching layout. Any depth other than 16 or 32 makes the Direct3D start-up fail.
    if (g_nDisplayBpp == 16) {
        lpDTCon->BackBufferFormat = g_bDDWindowed ? D3DFMT_A1R5G5B5 : D3DFMT_R5G6B5;
        g_PixelFormat16 = g_bDDWindowed ? kFormatA1R5G5B5 : kFormatR5G6B5;
    } else if (g_nDisplayBpp == 32) {
        lpDTCon->BackBufferFormat = D3DFMT_X8R8G8B8;
    } else {
        return false;
    }
    // Textures are A8R8G8B8 with either back buffer.
    lpDTCon->TextureFormat = D3DFMT_A8R8G8B8;
    g_PixelFormat = kFormatA8R8G8B8;
    return true;
}

bool CreateDevice(HWND hwnd)
{
    // CreateDevice gets a copy, which it may fill in, for example a zero windowed size. The retry
    // starts again from the stored parameters, trying software vertex processing after hardware.
    D3DPRESENT_PARAMETERS params = lpDTCon->PresentParams;
    HRESULT hr = lpD3D->CreateDevice(lpDTCon->nAdapter, lpDTCon->DeviceType, hwnd,
                                     D3DCREATE_HARDWARE_VERTEXPROCESSING, &params, &lpDevice);
    const char* kind = "Device HAL-HARD";
    if (FAILED(hr)) {
        params = lpDTCon->PresentParams;
        hr = lpD3D->CreateDevice(lpDTCon->nAdapter, lpDTCon->DeviceType, hwnd,
                                 D3DCREATE_SOFTWARE_VERTEXPROCESSING, &params, &lpDevice);
        kind = "Device HAL-SOFT";
    }
    if (FAILED(hr)) {
        // After both attempts fail, lpDevice is null, so later checks see no device.
        lpDevice = nullptr;
        ECSP("CreateDevice Err");
        // Without a device the game ends before it shows anything: the
        // player is told why, and the report keeps it.
        WriteReportBox("%s\n(CreateDevice Err %x)",
                       g_bDDWindowed ? "画面を作成できませんでした！\nSystem.ini の画面の設定を見直して下さい！"
                                     : "フルスクリーンの画面を作成できませんでした！\nSystem.ini の WindowMode "
                                       "でウインドウモードを選んで下さい！",
                       (unsigned)hr);
        return false;
    }
    WriteReportEC("%s", kind);
    WriteReportEC("%s", BackBufferFormatName(lpDTCon->BackBufferFormat));
    // The parameters as the device filled them replace the requested ones, and
    // BackBufferFormatCopy keeps the format it chose.
    lpDTCon->PresentParams = params;
    lpDTCon->BackBufferFormatCopy = params.BackBufferFormat;
    return true;
}

// The back buffer SD has no texture; its surface is the device's back buffer. Its quad buffer is
// made here, and both its size and its texture size are the screen size.
bool CreateBackBufferSD()
{
    SD* back = &g_BackBufferSD;
    back->CreateParts();
    DT* dt = back->lpDT;
    dt->nMemoryType = DTMEMORYTYPE_VIDEO_RT;
    dt->bRenderTarget = 1;
    dt->bTransparent = 0;
    dt->nBpp = g_nDisplayBpp;
    dt->desc.Format = lpDTCon->BackBufferFormat;
    dt->desc.Width = (UINT)g_nScreenWidth;
    dt->desc.Height = (UINT)g_nScreenHeight;
    back->nWidth = back->nTexWidth = g_nScreenWidth;
    back->nHeight = back->nTexHeight = g_nScreenHeight;
    lstrcpyA(back->szSurfaceType, "BackBuffer");
    const HRESULT hr = DDCreateQuadBuffer(&dt->lpVB, kQuadBytes);
    if (FAILED(hr)) {
        WriteReportEC("Back CreateVertexBuffer Err %x", (unsigned)hr);
        return false;
    }
    lpDevice->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &dt->lpSurface);
    dt->nId = 0;
    // The back buffer holds id 0, so the surface counter starts at 1.
    lpDTCon->nSurfaceCounter = 1;
    lpDTCon->nFontCounter = 0;
    return true;
}

void CreateScreenTarget(SD* lpSD, const char* type)
{
    DDCreateSurface(lpSD, g_nScreenWidth, g_nScreenHeight, 0, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0);
    lstrcpyA(lpSD->szSurfaceType, type);
}

// A DirectDraw start-up step that failed: its report line and its code.
int InitFailure(const char* message, int code)
{
    // Returns the code, so a failing step can write its line and return in one statement.
    WriteReportEC("%s", message);
    return code;
}

void SetScreenSurfaceSizes(int width, int height)
{
    // Sizes the primary, back buffer and fade SDs, and makes sure each has its parts before
    // surfaces are stored in them.
    SD* screens[3] = {&g_PrimarySD, &g_BackBufferSD, &g_FadeSD};
    for (SD* s : screens) {
        s->CreateParts();
        s->nWidth = s->nTexWidth = width;
        s->nHeight = s->nTexHeight = height;
    }
    g_PrimarySD.nDDMemory = 0;
    g_BackBufferSD.nDDMemory = 0;
    g_FadeSD.nDDMemory = 1;
}

int CreateDirectDraw(HWND hwnd, DWORD cooperation)
{
    // lpDD is set null when creation fails. When SetCooperativeLevel fails, it is kept for
    // DDReleaseAll to release.
    if (FAILED(DirectDrawCreateEx(nullptr, (void**)&lpDD, IID_IDirectDraw7, nullptr))) {
        lpDD = nullptr;
        return InitFailure("DirectDrawCreateEx Err", DDINIT_CREATEEX_ERR);
    }
    if (FAILED(lpDD->SetCooperativeLevel(hwnd, cooperation)))
        return InitFailure("SetCooperativeLevel Err", DDINIT_SETCOOPLEVEL_ERR);
    return 0;
}

// The palette of an 8-bit display, and on deeper displays the working pixel
// format read from the primary surface.
int SetUpPalette(const PALETTEENTRY* entries, int displayBpp)
{
    // The palette is made at every depth and kept in lpPalette for ReleaseDirectDraw. Only an
    // 8-bit display attaches it to the primary; deeper ones read their pixel format into
    // g_PixelFormat instead.
    if (FAILED(lpDD->CreatePalette(DDPCAPS_8BIT | DDPCAPS_ALLOW256, (PALETTEENTRY*)entries, &lpPalette, nullptr))) {
        lpPalette = nullptr;
        return InitFailure("CreatePalette Err", DDINIT_CREATEPALETTE_ERR);
    }
    if (displayBpp > 8) {
        DDCreatePixelInfo(&g_PixelFormat);
        return 0;
    }
    if (FAILED(g_PrimarySD.lpDDPart->lpSurface->SetPalette(lpPalette)))
        return InitFailure("SetPalette Err", DDINIT_SETPALETTE_ERR);
    return 0;
}

void SetPaletteEntry(PALETTEENTRY* e, int red, int green, int blue, BYTE flags)
{
    e->peRed = (BYTE)red;
    e->peGreen = (BYTE)green;
    e->peBlue = (BYTE)blue;
    e->peFlags = flags;
}

void ReleaseDirectDraw()
{
    // Game surfaces go first, then the clipper, the palette and the screen SDs, so that those
    // references are gone before the DirectDraw object is released.
    for (int i = 0; i < g_nSurfaceCount && g_lpSurfaceArray; ++i) DDReleaseSurface(&g_lpSurfaceArray[i]);
    ReleaseCom(lpClipper);
    ReleaseCom(lpPalette);
    DDReleaseSurface(&g_BackBufferSD);
    DDReleaseSurface(&g_PrimarySD);
    DDReleaseSurface(&g_FadeSD);
    const ULONG left = lpDD->Release();
    lpDD = nullptr;
    // A count left above zero after this Release means some object still holds DirectDraw, and a
    // box says so.
    if (left > 0) ShowMessageBox(nullptr, "解放漏れがあります", "DirectDraw", MB_ICONHAND);
}

void ReleaseDirect3D()
{
    if (lpDTCon) {
        // Surfaces are released only while a context exists. The draw state, the device and the
        // Direct3D object are released either way, the device before the object that made it.
        for (int i = 0; i < g_nSurfaceCount && g_lpSurfaceArray; ++i) DDReleaseSurface(&g_lpSurfaceArray[i]);
        DDReleaseSurface(&g_WorkSD);
        DDReleaseSurface(&g_VirBackBufferSD);
        DDReleaseSurface(&g_BackBufferSD);
    }
    DDReleaseDrawState();
    ReleaseCom(lpDevice);
    ReleaseCom(lpD3D);
    delete lpDTCon;
    lpDTCon = nullptr;
    // Surfaces the game did not release go with the device.
    g_RestoreList.clear();
}

}  // namespace

// Every context starts with one entry, the default stage state, in StageList.
DTCon::DTCon() { StageList.push_back(kDefaultStageState); }

void SD::CreateParts()
{
    // Which part is made depends on whether a Direct3D context exists at the time of the call. A
    // part already there is kept, so repeated calls do not replace it.
    if (lpDTCon) {
        if (!lpDT) lpDT = new DT();
        return;
    }
    if (!lpDDPart) lpDDPart = new DD_PART();
}

bool DDInit(int useD3D, HWND hwnd, int width, int height, int bpp, int vsync, int windowMode, int backBufferFlag,
            int frameRate, int refreshRequest, SD* surfaces, IMAGE_INFO* images, int imageCount)
{
    // The arguments go to globals first because the start-up routines read them from there; for
    // example, ChooseBackBufferFormat reads g_nDisplayBpp, and DDInitD3D reads g_bDDWindowed and
    // g_bVSync. Bytes per pixel are bpp / 8, so 16 gives 2 and 32 gives 4.
    g_bUseD3D = useD3D;
    g_hDDWnd = hwnd;
    g_nScreenWidth = width;
    g_nScreenHeight = height;
    g_nDisplayBpp = bpp;
    g_nBytePerPixel = bpp / 8;
    g_bVSync = vsync;
    g_bDDWindowed = windowMode;
    g_nBackBufferFlag = backBufferFlag;
    g_nRefreshRate = frameRate;
    g_bRefreshRequest = refreshRequest;
    g_lpSurfaceArray = surfaces;
    g_lpImageInfo = images;
    g_nSurfaceCount = imageCount;

    if (useD3D) {
        if (!DDInitD3D(hwnd, width, height, bpp, backBufferFlag)) {
            // A half-built device would make every later call think Direct3D runs.
            DDReleaseAll();
            return false;
        }
    } else if (windowMode == 0) {
        // The earlier set goes first, so the new context is not freed with it.
        if (g_bDDInitOnce) DDUnInit();
        lpDDCon = new DDCon();
        // Full screen uses a topmost popup window.
        SetWindowLongA(hwnd, GWL_EXSTYLE, WS_EX_TOPMOST);
        SetWindowLongA(hwnd, GWL_STYLE, WS_POPUP);
        if (!DDCheckInitResult(DDInitFullScreen(hwnd, width, height, bpp, backBufferFlag))) {
            DDReleaseAll();
            return false;
        }
    } else {
        // When switching to a window, the earlier display mode comes back first, and then
        // everything the earlier start-up made is released.
        if (lpDD) lpDD->RestoreDisplayMode();
        if (g_bDDInitOnce) DDReleaseAll();
        lpDDCon = new DDCon();
        if (!DDCheckInitResult(DDInitWindow(hwnd))) {
            DDReleaseAll();
            return false;
        }
    }
    // Set only on success; every failure path has already called DDReleaseAll.
    g_lpDDDialogHost = &g_DialogHost;
    g_bDDInitialized = 1;
    g_bDDInitOnce = 1;
    return true;
}

int DDInitD3D(HWND hwnd, int width, int height, int bpp, int backBufferFlag)
{
    // The driver must report DDI 9 or more. A failed COM start gives 0, so it stops here too.
    const int ddi = GetDriverDDIVersion();
    if (ddi < 9) {
        WriteReportEC("ビデオカードのドライバがDirectX9をサポートしていません！ %d", ddi);
        return 0;
    }
    lpD3D = Direct3DCreate9(D3D_SDK_VERSION);
    if (!lpD3D) {
        WriteReportEC("ビデオカードがDirectX9をサポートしていません！");
        return 0;
    }
    lpDTCon = new DTCon();
    D3DPRESENT_PARAMETERS& pp = lpDTCon->PresentParams;
    // Windowed, a zero back-buffer size lets Direct3D take the window's client size, and the
    // refresh rate must be 0; vertical sync also asks the display for 60 Hz. Full screen uses the
    // screen size at 60 Hz.
    if (g_bDDWindowed) {
        pp.BackBufferWidth = 0;
        pp.BackBufferHeight = 0;
        pp.FullScreen_RefreshRateInHz = 0;
        if (g_bVSync) RequestSixtyHertz();
    } else {
        pp.BackBufferWidth = (UINT)g_nScreenWidth;
        pp.BackBufferHeight = (UINT)g_nScreenHeight;
        pp.FullScreen_RefreshRateInHz = 60;
    }
    // DEFAULT waits for the vertical blank at Present. IMMEDIATE does not, and DDFlip then paces
    // frames itself.
    pp.PresentationInterval = g_bVSync ? D3DPRESENT_INTERVAL_DEFAULT : D3DPRESENT_INTERVAL_IMMEDIATE;

    lpDTCon->nAdapter = D3DADAPTER_DEFAULT;
    lpDTCon->DeviceType = D3DDEVTYPE_HAL;
    // A failed GetDeviceCaps is only reported, and start-up goes on with whatever the caps hold.
    if (FAILED(lpD3D->GetDeviceCaps(lpDTCon->nAdapter, lpDTCon->DeviceType, &lpDTCon->Caps))) ECSP("GetDeviceCaps Err");
    const D3DCAPS9& caps = lpDTCon->Caps;
    lpDTCon->bPow2 = (caps.TextureCaps & D3DPTEXTURECAPS_POW2) != 0;
    lpDTCon->bSquareOnly = (caps.TextureCaps & D3DPTEXTURECAPS_SQUAREONLY) != 0;
    lpDTCon->bDynamicTextures = (caps.Caps2 & D3DCAPS2_DYNAMICTEXTURES) != 0;

    if (!ChooseBackBufferFormat()) return 0;
    pp.BackBufferFormat = lpDTCon->BackBufferFormat;
    pp.BackBufferCount = 1;
    pp.MultiSampleType = D3DMULTISAMPLE_NONE;
    pp.MultiSampleQuality = 0;
    // Uses discard where the caps report D3DCAPS3_ALPHA_FULLSCREEN_FLIP_OR_DISCARD, and copy
    // elsewhere.
    pp.SwapEffect = (caps.Caps3 & D3DCAPS3_ALPHA_FULLSCREEN_FLIP_OR_DISCARD) ? D3DSWAPEFFECT_DISCARD : D3DSWAPEFFECT_COPY;
    pp.hDeviceWindow = nullptr;
    pp.Windowed = g_bDDWindowed ? TRUE : FALSE;
    pp.EnableAutoDepthStencil = FALSE;
    pp.AutoDepthStencilFormat = lpDTCon->BackBufferFormat;
    pp.Flags = D3DPRESENTFLAG_LOCKABLE_BACKBUFFER;

    if (!CreateDevice(hwnd)) return 0;
    // Default states, blend colour and blend state are set once the device exists and before any
    // SD is made.
    DDSetDefaultStates();
    DDResetBlendColor();
    DDResetBlendState();
    if (!CreateBackBufferSD()) return 0;

    // The virtual back buffer gets its parts and is switched off, which makes the real back buffer
    // the current render target. Only then are it and the work SD made as screen-size render
    // targets.
    g_VirBackBufferSD.CreateParts();
    DDSetVirtualBackBuffer(0);
    CreateScreenTarget(&g_VirBackBufferSD, "VirBackBuffer");
    CreateScreenTarget(&g_WorkSD, "WorkSD");
    // A return of 0 from any step above makes DDInit release the half-built state.
    if (!g_bDDWindowed) HideCursorCompletely();
    return 1;
}

int DDInitFullScreen(HWND hwnd, int width, int height, int bpp, int backBufferFlag)
{
    SetScreenSurfaceSizes(width, height);
    int code = CreateDirectDraw(hwnd, DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN | DDSCL_ALLOWREBOOT);
    if (code) return code;
    HRESULT hr = E_FAIL;
    // The configured rate is tried only when g_bRefreshRequest is set. Otherwise, or when that
    // rate is refused, the mode is set with the driver's default rate.
    if (g_bRefreshRequest) hr = lpDD->SetDisplayMode(width, height, bpp, g_nRefreshRate, 0);
    if (FAILED(hr)) hr = lpDD->SetDisplayMode(width, height, bpp, 0, 0);
    if (FAILED(hr)) return InitFailure("SetDisplayMode Err", DDINIT_SETDISPLAYMODE_ERR);

    DDSURFACEDESC2 desc = {};
    desc.dwSize = sizeof(desc);
    desc.dwFlags = DDSD_CAPS | DDSD_BACKBUFFERCOUNT;
    desc.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE | DDSCAPS_FLIP | DDSCAPS_COMPLEX;
    // A flag of 1 gives one back buffer, and any other value gives two.
    desc.dwBackBufferCount = backBufferFlag == 1 ? 1 : 2;
    if (FAILED(lpDD->CreateSurface(&desc, &g_PrimarySD.lpDDPart->lpSurface, nullptr))) {
        g_PrimarySD.lpDDPart->lpSurface = nullptr;
        return InitFailure("Primary CreateSurface Err", DDINIT_CREATESURFACE_ERR);
    }
    DDSCAPS2 caps = {};
    caps.dwCaps = DDSCAPS_BACKBUFFER;
    // The back buffer SD wraps the flip chain's attached back buffer rather than a surface of its
    // own.
    if (FAILED(g_PrimarySD.lpDDPart->lpSurface->GetAttachedSurface(&caps, &g_BackBufferSD.lpDDPart->lpSurface))) {
        g_BackBufferSD.lpDDPart->lpSurface = nullptr;
        return InitFailure("GetAttachedSurface Err", DDINIT_GETATTACHEDSURFACE_ERR);
    }
    if (!DDCreateSurface(&g_FadeSD, width, height, 0, 1, 0, 0, 0)) return DDINIT_CREATESURFACE_ERR;

    PALETTEENTRY entries[256];
    // Every entry is PC_RESERVED, with red and green equal to its index and blue 0, except entry
    // 0, whose blue is 255; entry 7, for example, is (7, 7, 0).
    for (int i = 0; i < 256; ++i) SetPaletteEntry(&entries[i], i, i, i == 0 ? 255 : 0, PC_RESERVED);
    code = SetUpPalette(entries, bpp);
    if (code) return code;
    HideCursorCompletely();
    return 0;
}

int DDInitWindow(HWND hwnd)
{
    // Moves the client rectangle to screen coordinates. A 640x480 client area with its origin at
    // (100, 50) gives g_rcClient (100, 50, 740, 530) and SDs of 640x480.
    RECT client = {};
    GetClientRect(hwnd, &client);
    POINT origin = {0, 0};
    ClientToScreen(hwnd, &origin);
    OffsetRect(&client, origin.x, origin.y);
    g_rcClient.Set(client.left, client.top, client.right, client.bottom);
    const int width = client.right - client.left, height = client.bottom - client.top;
    SetScreenSurfaceSizes(width, height);
    HDC dc = GetDC(hwnd);
    // The desktop's depth, not the bpp argument, decides below whether the palette is attached.
    g_nDesktopBpp = GetDeviceCaps(dc, BITSPIXEL);
    ReleaseDC(hwnd, dc);

    // Normal cooperation shares the desktop. The primary has no flip chain, so the back buffer and
    // the fade are separate surfaces of the client size.
    int code = CreateDirectDraw(hwnd, DDSCL_NORMAL);
    if (code) return code;
    DDSURFACEDESC2 desc = {};
    desc.dwSize = sizeof(desc);
    desc.dwFlags = DDSD_CAPS;
    desc.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE;
    if (FAILED(lpDD->CreateSurface(&desc, &g_PrimarySD.lpDDPart->lpSurface, nullptr))) {
        g_PrimarySD.lpDDPart->lpSurface = nullptr;
        return InitFailure("Primary CreateSurface Err", DDINIT_CREATESURFACE_ERR);
    }
    if (!DDCreateSurface(&g_BackBufferSD, width, height, 0, 0, 0, 0, 0)) return DDINIT_CREATESURFACE_ERR;
    if (!DDCreateSurface(&g_FadeSD, width, height, 0, 1, 0, 0, 0)) return DDINIT_CREATESURFACE_ERR;

    // The system's twenty colours keep their places at both ends.
    PALETTEENTRY entries[256];
    for (int i = 0; i < 256; ++i) {
        if (i >= 10 && i <= 245)
            SetPaletteEntry(&entries[i], i, i, 0, PC_RESERVED);
        else
            SetPaletteEntry(&entries[i], i, 0, 0, PC_EXPLICIT);
    }
    code = SetUpPalette(entries, g_nDesktopBpp);
    if (code) return code;

    // Creates the clipper that is then bound to the window and attached to the primary.
    if (FAILED(lpDD->CreateClipper(0, &lpClipper, nullptr))) {
        lpClipper = nullptr;
        return InitFailure("CreateClipper Err", DDINIT_CLIPPER_ERR);
    }
    if (FAILED(lpClipper->SetHWnd(0, hwnd))) return InitFailure("SetHWnd Err", DDINIT_SETHWND_ERR);
    if (FAILED(g_PrimarySD.lpDDPart->lpSurface->SetClipper(lpClipper)))
        return InitFailure("SetClipper Err", DDINIT_SETCLIPPER_ERR);
    ShowCursorAgain();
    return 0;
}

bool DDCheckInitResult(int code)
{
    // Each listed failure code is written to the report by name and answered false. 0 matches no
    // entry and answers true.
    static const struct {
        int code;
        const char* name;
    } kNames[] = {
        {DDINIT_CREATEEX_ERR, "CREATEEX_ERR"},
        {DDINIT_SETCOOPLEVEL_ERR, "SETCOOPLEVEL_ERR"},
        {DDINIT_SETDISPLAYMODE_ERR, "SETDISPLAYMODE_ERR"},
        {DDINIT_CREATESURFACE_ERR, "CREATESURFACE_ERR"},
        {DDINIT_GETATTACHEDSURFACE_ERR, "GETATTACHEDSURFACE_ERR"},
        {DDINIT_CREATEPALETTE_ERR, "CREATEPALETTE_ERR"},
        {DDINIT_SETPALETTE_ERR, "SETPALETTE_ERR"},
        {DDINIT_CLIPPER_ERR, "CLIPPER_ERR"},
        {DDINIT_SETHWND_ERR, "SETHWND_ERR"},
        {DDINIT_SETCLIPPER_ERR, "SETCLIPPER_ERR"},
    };
    for (const auto& entry : kNames) {
        if (entry.code == code) {
            ECWriteLine(entry.name);
            return false;
        }
    }
    return true;
}

void DDSetDefaultStates()
{
    // Turns off culling and the depth test, so quads draw in submission order whatever their
    // winding. Blending is source alpha over inverse source alpha, so a pixel of alpha 128 takes
    // about half its own colour and half the target's.
    lpDevice->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    lpDevice->SetRenderState(D3DRS_ZENABLE, FALSE);
    lpDevice->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
    lpDevice->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    lpDevice->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    lpDevice->SetRenderState(D3DRS_DIFFUSEMATERIALSOURCE, D3DMCS_COLOR1);
    lpDevice->SetRenderState(D3DRS_COLORVERTEX, TRUE);
    // Stages 0 and 1 wrap coordinates and use point filtering, with no blending of neighbouring
    // texels.
    for (DWORD stage = 0; stage < 2; ++stage) {
        lpDevice->SetSamplerState(stage, D3DSAMP_ADDRESSU, D3DTADDRESS_WRAP);
        lpDevice->SetSamplerState(stage, D3DSAMP_ADDRESSV, D3DTADDRESS_WRAP);
        lpDevice->SetSamplerState(stage, D3DSAMP_MINFILTER, D3DTEXF_POINT);
        lpDevice->SetSamplerState(stage, D3DSAMP_MAGFILTER, D3DTEXF_POINT);
    }
}

void DDReleaseAll()
{
    // Each part is freed only when present, so the call also serves after a start-up that stopped
    // halfway. DirectDraw goes before the Direct3D part.
    if (lpDD) ReleaseDirectDraw();
    delete lpDDCon;
    lpDDCon = nullptr;
    if (lpD3D || lpDTCon) ReleaseDirect3D();
    // The stored display mode comes back only when RequestSixtyHertz changed it.
    if (g_bDisplayFrequencyChanged) {
        ChangeDisplaySettingsA(nullptr, 0);
        g_bDisplayFrequencyChanged = 0;
    }
    g_lpDDDialogHost = nullptr;
    g_bDDInitialized = 0;
}

void DDUnInit() { DDReleaseAll(); }
