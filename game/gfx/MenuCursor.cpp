/*
 * Moves the top entry of a cursor stack by one frame's direction bits and sets the pixel position
 * it is drawn at. MoveGrid moves over a grid of cells and wraps at the edges. MoveList moves along
 * one axis of a scrolling list, keeps the window start *first in range and can page; it can also
 * place a second marker entry. Both write into the entry m_lpTop points to. PushPos makes a new
 * top at a given cell, and ClearKeepPos empties the stack but carries the old top's contents over.
 */
#include "common/Cursor.h"
#include "game/gfx/Input.h"
#include "model/Clamp.h"

namespace {

// Off screen: a marker outside the visible lines is not drawn.
const int kHiddenPixel = -9999;

// Wraps by a single step only: -1 becomes count - 1, and any value at or past count becomes 0.
// With count 4: -1 gives 3, 4 gives 0 and 7 also gives 0.
void WrapInto(int* value, int count)
{
    if (*value < 0)
        *value = count - 1;
    else if (*value >= count)
        *value = 0;
}

}  // namespace

void CURSOR_CLASS::MoveGrid(const unsigned short* dir, int originX, int originY, int cellW, int cellH, int columns,
                            int rows)
{
    // An empty grid has no cell to wrap onto.
    if (columns <= 0 || rows <= 0) return;
    CURSOR_MEMORY& c = *m_lpTop;
    // Left wins over right and up over down when both bits are set; a diagonal moves both axes in
    // one call.
    if (*dir & DIR_LEFT)
        --c.nX;
    else if (*dir & DIR_RIGHT)
        ++c.nX;
    if (*dir & DIR_UP)
        --c.nY;
    else if (*dir & DIR_DOWN)
        ++c.nY;
    // With 3 columns, column 2 moving right becomes 3, wraps to 0, and the pixel x is originX.
    WrapInto(&c.nY, rows);
    WrapInto(&c.nX, columns);
    c.nPixelX = originX + cellW * c.nX;
    c.nPixelY = originY + cellH * c.nY;
}

void CURSOR_CLASS::MoveList(const unsigned short* dir, int vertical, int* first, int origin, int pitch, int fixed,
                            int visible, int count, int pageJump, CURSOR_MEMORY* marker)
{
    CURSOR_MEMORY& c = *m_lpTop;
    int& pos = vertical ? c.nY : c.nX;
    if (*dir & DIR_UP) {
        if (pos - *first <= 0) --*first;
        --pos;
    } else if (*dir & DIR_DOWN) {
        if (pos - *first >= visible - 1) ++*first;
        ++pos;
    }
    if (pageJump) {
        if (*dir & DIR_RIGHT) {
            // On the last page a right press goes to the last item instead of paging.
            if (*first == count - visible) {
                pos = count - 1;
            } else {
                *first += visible - 1;
                pos += visible - 1;
            }
        } else if (*dir & DIR_LEFT) {
            if (*first != 0) {
                *first -= visible - 1;
                pos -= visible - 1;
            } else {
                pos = 0;
            }
        }
    }
    // Lists clamp instead of wrapping. With count 10, visible 4, first 6 and pos 9, a down move
    // gives first 7 and pos 10, which clamp back to 6 and 9.
    Clamp(&pos, 0, count - 1);
    Clamp(first, 0, count - visible > 0 ? count - visible : 0);

    int& moving = vertical ? c.nPixelY : c.nPixelX;
    int& other = vertical ? c.nPixelX : c.nPixelY;
    moving = origin + pitch * (pos - *first);
    other = fixed;
    if (!marker) return;
    int markerPos = vertical ? marker->nY : marker->nX;
    int& markerMoving = vertical ? marker->nPixelY : marker->nPixelX;
    int& markerOther = vertical ? marker->nPixelX : marker->nPixelY;
    // The marker is drawn at its row inside the window, or at kHiddenPixel once it is scrolled
    // out.
    bool shown = markerPos >= *first && markerPos <= *first + visible - 1;
    markerMoving = shown ? origin + pitch * (markerPos - *first) : kHiddenPixel;
    markerOther = fixed;
}

void CURSOR_CLASS::PushPos(int column, int row)
{
    Push(0);
    m_lpTop->nX = column;
    m_lpTop->nY = row;
}

void CURSOR_CLASS::ClearKeepPos()
{
    // The top is copied by value before Clear and written into whatever entry m_lpTop names
    // afterwards.
    CURSOR_MEMORY top = *m_lpTop;
    Clear();
    *m_lpTop = top;
}
