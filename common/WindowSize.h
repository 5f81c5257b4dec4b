// A window object's own geometry: the client size it declares, its limits,
// the frame around it and the bars inside it, and from these the drawing
// area. Pure arithmetic: the system metrics and the measured bar heights
// come in as arguments, so the rules run without a window.
#pragma once

#include <vector>

#include "common/PlatformFile.h"  // DWORD
#include "common/Rect.h"

// Style bits the arithmetic reads (the Win32 values).
enum : DWORD {
    WSZ_BORDER = 0x00800000,
    WSZ_DLGFRAME = 0x00400000,
    WSZ_CAPTION = WSZ_BORDER | WSZ_DLGFRAME,
    WSZ_THICKFRAME = 0x00040000,
    WSZ_HSCROLL = 0x00100000,
    WSZ_VSCROLL = 0x00200000,
    WSZ_CHILD = 0x40000000,
    WSZ_POPUP = 0x80000000,
};

// What a window object is (WND_CLASS::m_nKind): frames and shortcuts differ.
enum {
    WNDKIND_PLAIN = 0,   // a top-level window of its own
    WNDKIND_DIALOG = 1,
    WNDKIND_PAGE = 2,    // a page of a property sheet
};

// Bits of m_nOwnScrollBars: scroll bars the dialog framework draws itself.
enum {
    OWN_HSCROLL = 1,
    OWN_VSCROLL = 2,
};

// The system metrics the frame depends on.
struct cSysMetrics {
    int cyCaption = 0;   // SM_CYCAPTION
    int cxFrame = 0;     // SM_CXFRAME
    int cyFrame = 0;     // SM_CYFRAME
    int cxDlgFrame = 0;  // SM_CXDLGFRAME
    int cyDlgFrame = 0;  // SM_CYDLGFRAME
    int cxVScroll = 0;   // SM_CXVSCROLL
    int cyHScroll = 0;   // SM_CYHSCROLL
    int cyMenu = 0;      // SM_CYMENU
};

// The room bars take, as measured from their windows (0 without one).
struct cBarHeights {
    int toolBar = 0;
    int statusBar = 0;
};

class cWindowSize {
public:
    int m_nAreaX = 0;  // the drawing area inside the client area
    int m_nAreaY = 0;
    int m_nAreaW = 0;
    int m_nAreaH = 0;
    cRect m_rcInitClient;  // client size declared before creation
    cRect m_rcClient;      // client size now, bars and own scroll bars included
    cRect m_rcMin;         // smallest drawing area
    cRect m_rcMax;         // largest drawing area
    cRect m_rcWindow;      // whole window
    DWORD m_dwStyle = 0;
    int m_bMenu = 0;
    int m_bToolBar = 0;
    int m_nStatusBar = 0;  // a status bar counts only when 1
    int m_nSizeReserved = 0;
    int m_nOwnScrollBars = 0;
    int m_nFrameW = 0;
    int m_nFrameH = 0;
    int m_nFrameLeft = 0;
    int m_nFrameRight = 0;   // includes a system vertical scroll bar
    int m_nFrameTop = 0;     // caption, top frame and menu bar
    int m_nFrameBottom = 0;  // includes a system horizontal scroll bar
    int m_nExtraW = 0;       // client width not available for drawing
    int m_nExtraH = 0;       // client height not available for drawing
    int m_nOwnVScrollW = 0;
    int m_nToolBarH = 0;
    int m_nBottomBarsH = 0;  // status bar and own horizontal scroll bar

    // The declaration every window constructor makes; a plain window gets
    // its frame at once, dialogs when they have a window.
    void SetSizeInfoWith(int kind, int clientW, int clientH, int minW, int minH, int maxW, int maxH, DWORD style,
                         int menu, int toolBar, int statusBar, int reserved, int ownScrollBars,
                         const cSysMetrics& metrics, const cBarHeights& bars);
    // Frame, window size and drawing area from style, client size and bars.
    // nonClientH is the measured window height less client height, read only
    // for a dialog's menu bar, which may wrap onto several lines.
    void CalcFrameMetricsWith(int kind, const cSysMetrics& metrics, const cBarHeights& bars, int nonClientH);
    // The client size for drawing size (w, h) and the window size around it.
    void SetDrawingSize(int w, int h, int* windowW, int* windowH);

    void GetMinTrackSize(int* w, int* h) const;
    void GetMaxTrackSize(int* w, int* h) const;
    int GetMaxWidth() const { return m_rcMax.right + m_nExtraW; }
    int GetMaxHeight() const { return m_rcMax.bottom + m_nExtraH; }
    int IsOverlapped() const { return (m_dwStyle & (WSZ_CHILD | WSZ_POPUP)) == 0; }

private:
    void ZeroFrameMetrics();
    void AddInnerBars(const cSysMetrics& metrics, const cBarHeights& bars);
};

// Keeps a window of size (w, h) inside the work area: one whose far edge
// passes the area's far edge is pulled back, and one before the area's left
// or top edge comes to that edge, so that a window larger than the area
// keeps its title bar and left border on it. A monitor's work area may lie
// at negative coordinates (left of or above the primary one).
void ClampToWorkArea(int* x, int* y, int w, int h, const cRect& workArea);

// Of the monitors' work areas (the primary one's first; at least one), the
// one a window of size (w, h) at (x, y) belongs on: the one that holds most
// of it, or, where none holds any of it, the nearest one (the first of those
// equally near), as the system picks a window's monitor.
const cRect& WorkAreaAt(int x, int y, int w, int h, const std::vector<cRect>& workAreas);
// Whether any of the work areas holds part of the window.
bool OnAWorkArea(int x, int y, int w, int h, const std::vector<cRect>& workAreas);
// Whether every part of the window lies on one work area or another.
bool WithinWorkAreas(int x, int y, int w, int h, const std::vector<cRect>& workAreas);
// A window left at (x, y) by its author comes back there when it lies within
// the monitors' work areas (on one, or across two side by side); else it is
// kept inside the work area of the monitor it belongs on (WorkAreaAt): the
// nearest one when its monitor is gone.
void PlaceInWorkAreas(int* x, int* y, int w, int h, const std::vector<cRect>& workAreas);

// A window left at (x, y) whose client area (clientW by clientH) lies in a
// frame frameW wider and frameH taller: its client made smaller where the
// whole window would not fit the work area of the monitor it belongs on
// (at least a pixel each way), then placed as PlaceInWorkAreas places it,
// kept on that same monitor.
void FitInWorkAreas(int* x, int* y, int* clientW, int* clientH, int frameW, int frameH,
                    const std::vector<cRect>& workAreas);

// Top-left corner for a window placed at an owner: the owner's corner, or,
// when centring, shifted so both client areas share their centre.
void PlaceAtOwner(int* x, int* y, int ownerLeft, int ownerTop, int ownerClientW, int ownerClientH, int clientW,
                  int clientH, int center);
