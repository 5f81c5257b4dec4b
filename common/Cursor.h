// A stack of cursor positions, one per menu level: entering a submenu
// pushes a record, leaving it pops one, so the cursor returns to where it was.
#pragma once

#include "common/Containers.h"

struct CURSOR_MEMORY {
    int nX = 0;       // column, or cell x
    int nY = 0;       // row, list, or cell y
    int nPixelX = 0;
    int nPixelY = 0;
};

// The rows of a scrolled list on the screen: the first one shown, which
// MoveList keeps, and how many show.
struct LIST_WINDOW {
    int nFirst = 0;
    int nVisible = 0;
};

class CURSOR_CLASS {
public:
    CURSOR_MEMORY* m_lpTop = nullptr;   // never null after construction
    CURSOR_MEMORY* m_lpPrev = nullptr;  // null while the stack holds one record
    VECTOR_CLASS<CURSOR_MEMORY> m_Memory;  // element 0 is the bottom

    CURSOR_CLASS();
    // The pointers name this object's own records, never the source's.
    CURSOR_CLASS(const CURSOR_CLASS& other);
    CURSOR_CLASS& operator=(const CURSOR_CLASS& other);

    void Clear();
    // copy 1: the new level starts where the one below is.
    void Push(int copy);
    // mode 0: the returned-to level is reset; 2: it takes the left level's
    // position; other: it keeps its own.
    void Pop(int mode);
    // The record n levels below the top (0 the top); null, after a trace
    // line, when the stack is not that deep.
    CURSOR_MEMORY* GetMemory(int n);

#ifdef QV_GAME
    // The game's menu moves (defined with the game's input). dir points to
    // the input's direction bits.
    void MoveGrid(const unsigned short* dir, int originX, int originY, int cellW, int cellH, int columns, int rows);
    // first: the list's first visible line, kept by the caller; marker: an
    // optional second record shown at its own line, or off screen.
    void MoveList(const unsigned short* dir, int vertical, int* first, int origin, int pitch, int fixed, int visible,
                  int count, int pageJump, CURSOR_MEMORY* marker);
    void PushPos(int column, int row);
    void ClearKeepPos();
#endif

private:
    // A growing vector may move its records.
    void UpdatePointers();
};
