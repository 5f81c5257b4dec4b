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

private:
    // A growing vector may move its records.
    void UpdatePointers();
};
