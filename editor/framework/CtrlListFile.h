// A record list written as a data file of its own: the version word, the
// count and the records. Pure.
#pragma once

#include "common/DataFile.h"

// 1 when every byte reached the file; 0 when it could not be created or a
// write failed (the file then keeps its old content).
template <class T> int SaveListToFile(VECTOR_CLASS<T>& records, const char* path)
{
    HANDLE file = INVALID_HANDLE_VALUE;
    if (!CreateDataFile(&file, path)) return 0;
    records.Write(file);
    return CloseDataFile(file) ? 1 : 0;
}
