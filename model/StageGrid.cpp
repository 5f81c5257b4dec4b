/*
 * Derives row shifts and lays out or checks chip grids whose rows are a power-of-two stride:
 * RelayGrid builds a grid of the new layout and fills it through CopyGridOverlap, and
 * IsGridAddressable checks stored measures against a cell count.
 */
#include "model/StageGrid.h"

#include <cstdint>

// Halving 20 gives 10, 5, 2, 1, 0, a count of five, so a width-20 stage gets rows of 32 cells; a
// negative n steps toward 0 the same way.
int CountHalvings(int n)
{
    int count = 0;
    while (n != 0) {
        n /= 2;
        ++count;
    }
    return count;
}

void CopyGridOverlap(VECTOR_CLASS<int>* chips, const VECTOR_CLASS<int>& old, int oldWidth, int oldHeight,
                     int oldStride, int newWidth, int newHeight, int newStride)
{
    const int rows = oldHeight < newHeight ? oldHeight : newHeight;
    const int columns = oldWidth < newWidth ? oldWidth : newWidth;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) chips->At(r * newStride + c) = old.At(r * oldStride + c);
}

void RelayGrid(VECTOR_CLASS<int>* chips, int oldWidth, int oldHeight, int oldStride, int width, int height,
               int shift)
{
    VECTOR_CLASS<int> relaid((1 << shift) * height);
    if (!chips->empty()) CopyGridOverlap(&relaid, *chips, oldWidth, oldHeight, oldStride, width, height, 1 << shift);
    chips->swap(relaid);
}

bool IsGridAddressable(int width, int height, int stride, int shift, int count)
{
    // Capping shift at 30 keeps 1 << shift inside an int, and the product is taken in 64 bits so
    // large measures cannot wrap.
    if (width < 0 || height < 0 || shift < 0 || shift > 30) return false;
    if (stride != (1 << shift) || stride < width) return false;
    return (int64_t)stride * height <= (int64_t)count;
}
