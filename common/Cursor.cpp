/*
 * Keeps the cursor stack in a vector whose last element is the top, and caches pointers to the top
 * two records. Every call that resizes or replaces the vector then calls UpdatePointers, because a
 * resize may move the records. Clear leaves exactly one default record, so the top pointer always
 * has a record to name.
 */
#include "common/Cursor.h"

#include "common/Report.h"

CURSOR_CLASS::CURSOR_CLASS() { Clear(); }

CURSOR_CLASS::CURSOR_CLASS(const CURSOR_CLASS& other) : m_Memory(other.m_Memory) { UpdatePointers(); }

CURSOR_CLASS& CURSOR_CLASS::operator=(const CURSOR_CLASS& other)
{
    m_Memory = other.m_Memory;
    UpdatePointers();
    return *this;
}

void CURSOR_CLASS::UpdatePointers()
{
    int count = m_Memory.Count();
    m_lpTop = &m_Memory.At(count - 1);
    // With a single record there is no level below the top.
    m_lpPrev = count >= 2 ? &m_Memory.At(count - 2) : nullptr;
}

void CURSOR_CLASS::Clear()
{
    m_Memory.Resize(1);
    m_Memory.At(0) = CURSOR_MEMORY();
    UpdatePointers();
}

void CURSOR_CLASS::Push(int copy)
{
    m_Memory.Resize(m_Memory.Count() + 1);
    int count = m_Memory.Count();
    // With copy 1, the new top starts as a copy of the level it covers, so entering a submenu
    // keeps the cursor where it was.
    if (copy == 1 && count >= 2) m_Memory.At(count - 1) = m_Memory.At(count - 2);
    UpdatePointers();
}

void CURSOR_CLASS::Pop(int mode)
{
    int count = m_Memory.Count();
    if (count < 2) return;
    // The leaving record is copied out before the resize drops it, so mode 2 can still hand its
    // position down.
    CURSOR_MEMORY left = m_Memory.At(count - 1);
    m_Memory.Resize(count - 1);
    UpdatePointers();
    // UpdatePointers has already moved m_lpTop down to the level being returned to.
    if (mode == 0)
        *m_lpTop = CURSOR_MEMORY();
    else if (mode == 2)
        *m_lpTop = left;
}

CURSOR_MEMORY* CURSOR_CLASS::GetMemory(int n)
{
    const int count = m_Memory.Count();
    if (n < 0 || n >= count) {
        ECSP("CURSOR_CLASS::GetMemory Err %d", n);
        return nullptr;
    }
    // Counts down from the top. With three records, n 0 gives element 2 and n 2 gives element 0.
    return &m_Memory.At(count - n - 1);
}
