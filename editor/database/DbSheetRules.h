// The arithmetic of the database sheet and its pages, apart from the
// windows: the size check that keeps the scale of the page templates at
// which the sheet comes out at the size its pages need, the element a page
// shows when it becomes current, and the renumbering of a list's index
// fields. Pure.
#pragma once

#include "common/Containers.h"

// Measures w x h pixels of a sheet made with the page-template factors
// *factorX and *factorY against the design size designW x designH: *rateX
// and *rateY get the rates to it (1.0 for a side where either measured
// nothing). 1 when both rates lie in the accepted band, 0.98 to 1.04;
// otherwise 0, and the factors are corrected so that the next sheet comes
// out at the design size (a side that measured nothing keeps its factor).
int CheckSheetScale(int w, int h, int designW, int designH, double* factorX, double* factorY, double* rateX,
                    double* rateY);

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
