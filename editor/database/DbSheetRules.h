// The arithmetic of the database sheet and its pages, apart from the
// windows: the size check that keeps the sheet near its design size, the
// element a page shows when it becomes current, and the renumbering of a
// list's index fields. Pure.
#pragma once

#include "common/Containers.h"

// The sheet's client size at a scale of 1.0, in pixels.
const int DB_SHEET_WIDTH = 971;
const int DB_SHEET_HEIGHT = 714;

// Measures a sheet of w x h client pixels made with the page-template
// factors *factorX and *factorY: *rateX and *rateY get the rates to the
// design size (1.0 for a side that measured nothing). 1 when both rates lie
// in the accepted band; otherwise 0, and the factors are corrected so that
// the next sheet comes out at the design size (a side that measured nothing
// keeps its factor).
int CheckSheetScale(int w, int h, double* factorX, double* factorY, double* rateX, double* rateY);

// The element of a page's working vector that goes into its edit buffer:
// the current row's, or the first shown one while no data row is current
// (curRow -1 or the trailing row). -1 when the list has no such element.
int RefreshElement(int curRow, int first, int count);

// Gives each record its position as its index.
template <class T> void RenumberRecords(VECTOR_CLASS<T>& records, int T::*index)
{
    int position = 0;
    for (T& record : records) record.*index = position++;
}
