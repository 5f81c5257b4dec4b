// The display values that the message boxes read. The game's drawing layer
// owns them: it sets them when it opens its display and installs a dialog
// host for its devices. The editor never opens a DirectX display, so there
// they stay zero and every box is a plain system box.
#pragma once

#include "common/Win32Types.h"

// Nonzero once the drawing layer has opened its display.
extern int g_bDDInitialized;
// Nonzero while the display runs in a window; zero for exclusive full screen.
extern int g_bDDWindowed;
// The game window, owner of the boxes shown over a full-screen display.
extern HWND g_hDDWnd;

// What a box over an exclusive display needs of the drawing layer's devices.
// The Direct3D side answers for the device and its context record, the
// DirectDraw side for its DirectDraw object.
class cDDDialogHost {
public:
    virtual ~cDDDialogHost() {}
    // The Direct3D context record exists (null in DirectDraw mode).
    virtual bool HasD3DContext() = 0;
    // The Direct3D device exists.
    virtual bool HasD3DDevice() = 0;
    // The frame's BeginScene was issued and no EndScene followed yet.
    virtual bool IsSceneOpen() = 0;
    // Calls the device's EndScene and clears the scene-open flag.
    virtual void EndDeviceScene() = 0;
    // The device's SetDialogBoxMode; true when it succeeded.
    virtual bool SetDialogBoxMode(bool enable) = 0;
    // The DirectDraw object's FlipToGDISurface; true when it succeeded.
    virtual bool FlipToGDISurface() = 0;
};

// Null until the drawing layer installs its host.
extern cDDDialogHost* g_lpDDDialogHost;
