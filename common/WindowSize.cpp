/*
 * Turns a window's style bits, the system metrics and its bar heights into frame, client,
 * whole-window and drawing-area sizes, and places windows on the monitors' work areas.
 * SetSizeInfoWith records what a window declares, and CalcFrameMetricsWith rebuilds the frame and
 * drawing area from that record. SetDrawingSize and the track-size getters then add the frame and
 * the inner bars back onto a drawing size. The placement functions share Gap, which works in
 * 64-bit arithmetic so that positions read from a file cannot overflow.
 */
#include "common/WindowSize.h"

#include <algorithm>
#include <climits>

// Every later sum starts from here with +=, so a second calculation does not add its bars and
// frame onto the first one's.
void cWindowSize::ZeroFrameMetrics()
{
    m_nFrameW = m_nFrameH = 0;
    m_nFrameLeft = m_nFrameRight = m_nFrameTop = m_nFrameBottom = 0;
    m_nExtraW = m_nExtraH = 0;
    m_nOwnVScrollW = m_nToolBarH = m_nBottomBarsH = 0;
}

// These bars lie inside the client area and take room from drawing, not from the frame. For
// example, an own horizontal scroll bar of 17 and a status bar of 22 give m_nBottomBarsH 39.
void cWindowSize::AddInnerBars(const cSysMetrics& metrics, const cBarHeights& bars)
{
    if (m_nOwnScrollBars & OWN_HSCROLL) m_nBottomBarsH += metrics.cyHScroll;
    if (m_nOwnScrollBars & OWN_VSCROLL) m_nOwnVScrollW += metrics.cxVScroll;
    if (m_nStatusBar == 1) m_nBottomBarsH += bars.statusBar;
    if (m_bToolBar) m_nToolBarH += bars.toolBar;
}

void cWindowSize::SetSizeInfoWith(int kind, int clientW, int clientH, int minW, int minH, int maxW, int maxH,
                                  DWORD style, int menu, int toolBar, int statusBar, int reserved,
                                  int ownScrollBars, const cSysMetrics& metrics, const cBarHeights& bars)
{
    m_dwStyle = style;
    m_bMenu = menu;
    m_bToolBar = toolBar;
    m_nStatusBar = statusBar;
    m_nSizeReserved = reserved;
    m_nOwnScrollBars = ownScrollBars;
    ZeroFrameMetrics();
    AddInnerBars(metrics, bars);
    // The extras are known before any frame is, so the drawing-area arithmetic works for a dialog
    // whose frame sizes are still 0.
    m_nExtraW = m_nOwnVScrollW;
    m_nExtraH = m_nToolBarH + m_nBottomBarsH;
    m_rcClient.Set(0, 0, clientW, clientH);
    m_rcInitClient = m_rcClient;
    m_nAreaX = 0;
    // bars.toolBar is the measured height, which is 0 when there is no toolbar window.
    m_nAreaY = bars.toolBar;
    // Only the far edges are set: the limits are drawing-area sizes, onto which GetMinTrackSize
    // and GetMaxTrackSize add the frame and extras.
    m_rcMin.right = minW;
    m_rcMin.bottom = minH;
    m_rcMax.right = maxW;
    m_rcMax.bottom = maxH;
    if (kind == WNDKIND_PLAIN) CalcFrameMetricsWith(kind, metrics, bars, 0);
}

void cWindowSize::CalcFrameMetricsWith(int kind, const cSysMetrics& metrics, const cBarHeights& bars,
                                       int nonClientH)
{
    // The window rect starts as the client rect, and the frame is added to its right and bottom
    // below.
    m_rcWindow = m_rcClient;
    ZeroFrameMetrics();
    if (m_dwStyle & WSZ_CAPTION) m_nFrameTop += metrics.cyCaption;
    // A thick frame takes precedence, so a dialog frame counts only without one.
    if (m_dwStyle & WSZ_THICKFRAME) {
        m_nFrameLeft += metrics.cxFrame;
        m_nFrameRight += metrics.cxFrame;
        m_nFrameTop += metrics.cyFrame;
        m_nFrameBottom += metrics.cyFrame;
    } else if (m_dwStyle & WSZ_DLGFRAME) {
        m_nFrameLeft += metrics.cxDlgFrame;
        m_nFrameRight += metrics.cxDlgFrame;
        m_nFrameTop += metrics.cyDlgFrame;
        m_nFrameBottom += metrics.cyDlgFrame;
    }
    // System scroll bars lie outside the client area and count as frame, unlike the own scroll
    // bars counted in AddInnerBars.
    if (m_dwStyle & WSZ_HSCROLL) m_nFrameBottom += metrics.cyHScroll;
    if (m_dwStyle & WSZ_VSCROLL) m_nFrameRight += metrics.cxVScroll;
    AddInnerBars(metrics, bars);
    if (m_bMenu) {
        if (kind == WNDKIND_PLAIN) {
            m_nFrameTop += metrics.cyMenu;
        } else {
            // A dialog's menu bar wraps with its width, so it is measured.
            int menuH = nonClientH - metrics.cyCaption;
            // For example, nonClientH 60, cyCaption 22 and a thick frame with cxFrame 4 give a
            // menu height of 60 - 22 - 8 = 30.
            if (m_dwStyle & WSZ_THICKFRAME)
                menuH -= 2 * metrics.cxFrame;
            else if (m_dwStyle & WSZ_DLGFRAME)
                menuH -= 2 * metrics.cxDlgFrame;
            m_nFrameTop += menuH;
        }
    }
    // For example, a 400x300 client with a thick frame of 4, a caption of 22 and a plain menu of
    // 20 gives a top of 46 and a bottom of 4, so the window is 408x350.
    m_nFrameW = m_nFrameLeft + m_nFrameRight;
    m_rcWindow.right += m_nFrameW;
    m_nFrameH = m_nFrameTop + m_nFrameBottom;
    m_rcWindow.bottom += m_nFrameH;
    m_nExtraW = m_nOwnVScrollW;
    m_nExtraH = m_nToolBarH + m_nBottomBarsH;
    // m_rcWindow holds a size at the origin, not a screen position.
    m_rcWindow.left = 0;
    m_rcWindow.top = 0;
    m_nAreaX = 0;
    m_nAreaY = bars.toolBar;
    // For example, a 400x300 client with a toolbar of 26 and a status bar of 22 leaves a drawing
    // area of 400x252 starting at y 26.
    m_nAreaW = m_rcClient.right - m_nExtraW;
    m_nAreaH = m_rcClient.bottom - m_nExtraH;
}

void cWindowSize::SetDrawingSize(int w, int h, int* windowW, int* windowH)
{
    // For example, w 320 and h 200, with extras 0 and 48 and a frame of 8 by 50, give a 320x248
    // client and a 328x298 window.
    m_rcClient.Set(0, 0, w + m_nExtraW, h + m_nExtraH);
    *windowW = w + m_nExtraW + m_nFrameW;
    *windowH = h + m_nExtraH + m_nFrameH;
}

void cWindowSize::GetMinTrackSize(int* w, int* h) const
{
    *w = m_rcMin.right + m_nFrameW + m_nExtraW;
    *h = m_rcMin.bottom + m_nFrameH + m_nExtraH;
}

void cWindowSize::GetMaxTrackSize(int* w, int* h) const
{
    *w = m_rcMax.right + m_nFrameW + m_nExtraW;
    *h = m_rcMax.bottom + m_nFrameH + m_nExtraH;
}

// The far edges are checked first and the near edges last, so the near edges win. With an area
// from 0 to 1920, x 1800 and w 400 give x 1520, while w 2500 gives -580 and then 0.
void ClampToWorkArea(int* x, int* y, int w, int h, const cRect& workArea)
{
    // A place read from a file may lie anywhere an int reaches.
    if ((long long)*x + w > workArea.right) *x = workArea.right - w;
    if ((long long)*y + h > workArea.bottom) *y = workArea.bottom - h;
    if (*x < workArea.left) *x = workArea.left;
    if (*y < workArea.top) *y = workArea.top;
}

namespace {

// How far the span [from, from + size) lies beyond [low, high); where they
// overlap, how much they share, as a negative number.
long long Gap(long long from, long long size, long long low, long long high)
{
    // For example, from 100, size 50 and area 0 to 120 give 100 - 120 = -20, an overlap of 20;
    // from 200 the result is 80, a gap of 80.
    return std::max(from, low) - std::min(from + size, high);
}

}  // namespace

const cRect& WorkAreaAt(int x, int y, int w, int h, const std::vector<cRect>& workAreas)
{
    // Needs at least one area, because the first one is returned when no other is chosen.
    size_t best = 0;
    long long mostArea = 0;
    double nearest = -1;
    for (size_t i = 0; i < workAreas.size(); ++i) {
        const cRect& area = workAreas[i];
        const long long gapX = Gap(x, w, area.left, area.right);
        const long long gapY = Gap(y, h, area.top, area.bottom);
        // Two negative gaps multiply to the shared area. The strict > keeps the first of equal
        // overlaps.
        if (gapX < 0 && gapY < 0) {
            if (gapX * gapY > mostArea) {
                mostArea = gapX * gapY;
                best = i;
            }
            continue;
        }
        // Once any area holds part of the window, distance no longer matters.
        if (mostArea > 0) continue;
        // A negative gap is an overlap on that axis and counts as 0 distance. Squared distances
        // compare without a square root.
        const double dx = (double)std::max(gapX, 0LL), dy = (double)std::max(gapY, 0LL);
        const double distance = dx * dx + dy * dy;
        if (nearest < 0 || distance < nearest) {
            nearest = distance;
            best = i;
        }
    }
    return workAreas[best];
}

// Stops at the first area that shares some surface; a window that only touches an edge has gap 0
// and is not on it.
bool OnAWorkArea(int x, int y, int w, int h, const std::vector<cRect>& workAreas)
{
    for (const cRect& area : workAreas)
        if (Gap(x, w, area.left, area.right) < 0 && Gap(y, h, area.top, area.bottom) < 0) return true;
    return false;
}

bool WithinWorkAreas(int x, int y, int w, int h, const std::vector<cRect>& workAreas)
{
    // Work areas do not overlap: the window lies within them when the parts
    // they hold add up to the whole of it.
    long long held = 0;
    for (const cRect& area : workAreas) {
        const long long gapX = Gap(x, w, area.left, area.right);
        const long long gapY = Gap(y, h, area.top, area.bottom);
        if (gapX < 0 && gapY < 0) held += gapX * gapY;
    }
    // For example, areas from 0 to 1920 and 1920 to 3840, with a window at x 1800 and 400 wide,
    // hold 120 and 280 columns, and 400 in all covers the whole window.
    return w > 0 && h > 0 && held >= (long long)w * h;
}

namespace {

void KeepOn(int* x, int* y, int w, int h, const cRect& area, const std::vector<cRect>& workAreas)
{
    // A window left across two monitors side by side stays across them.
    if (WithinWorkAreas(*x, *y, w, h, workAreas)) return;
    ClampToWorkArea(x, y, w, h, area);
}

// At least 1, and at most the room the area leaves beside the frame.
int FitSpan(int client, int frame, int areaSpan) { return std::max(1, std::min(client, areaSpan - frame)); }

}  // namespace

void PlaceInWorkAreas(int* x, int* y, int w, int h, const std::vector<cRect>& workAreas)
{
    // The area is chosen from the position as it was, before the window is moved.
    KeepOn(x, y, w, h, WorkAreaAt(*x, *y, w, h, workAreas), workAreas);
}

void FitInWorkAreas(int* x, int* y, int* clientW, int* clientH, int frameW, int frameH,
                    const std::vector<cRect>& workAreas)
{
    // A size read from a file may be any int; the window's monitor is the
    // one that holds most of it as it was left.
    *clientW = std::max(1, std::min(*clientW, INT_MAX - frameW));
    *clientH = std::max(1, std::min(*clientH, INT_MAX - frameH));
    // The area is chosen from the window's size as it was left, and then the size is fitted to
    // that area. For example, a 1920-wide area with frameW 16 cuts a 3000 client to 1904.
    const cRect area = WorkAreaAt(*x, *y, *clientW + frameW, *clientH + frameH, workAreas);
    *clientW = FitSpan(*clientW, frameW, area.right - area.left);
    *clientH = FitSpan(*clientH, frameH, area.bottom - area.top);
    // Placed with the fitted size, and clamped onto the same area that was chosen from the
    // original size.
    KeepOn(x, y, *clientW + frameW, *clientH + frameH, area, workAreas);
}

void PlaceAtOwner(int* x, int* y, int ownerLeft, int ownerTop, int ownerClientW, int ownerClientH, int clientW,
                  int clientH, int center)
{
    *x = ownerLeft;
    *y = ownerTop;
    // For example, an owner at (100, 50) with an 800x600 client and a 400x300 client give (300,
    // 200) when centring.
    if (center) {
        *x += ownerClientW / 2 - clientW / 2;
        *y += ownerClientH / 2 - clientH / 2;
    }
}
