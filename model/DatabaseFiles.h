// The shared pieces of loading and saving project files: the old-file test,
// the messages for a file that cannot be read or written, and the save of a
// list file that never leaves a short file behind.
#pragma once

#include "common/Serial.h"

// The file opens, is not newer than this program and was written by an
// older one. A missing file and a newer file are not old.
bool IsOldDataFile(const char* path);
// The message for a data file that cannot be read (missing or newer).
void ReportLoadFailure(const char* path);

// A list file or a single-record file; false after report(path) when it
// cannot be read. The game passes its own message.
typedef void (*LoadFailureFn)(const char* path);
template <class T>
bool LoadListFile(VECTOR_CLASS<T>* list, const char* path, LoadFailureFn report = ReportLoadFailure)
{
    if (VECTOR_CLASS<T>::LoadFile(list, path)) return true;
    report(path);
    return false;
}
bool LoadRecordFile(cSerial* record, const char* path, LoadFailureFn report = ReportLoadFailure);

#ifndef QV_GAME
// The message for a data file that could not be written; the old file is
// still in place.
void ReportSaveFailure(const char* path);

// A list file: version word, count, records. The target is replaced only
// when every byte was written; otherwise the author is told and 0 returned.
template <class T>
int SaveListFile(VECTOR_CLASS<T>* list, const char* path)
{
    if (SaveListToFile(*list, path)) return 1;
    ReportSaveFailure(path);
    return 0;
}

// A single-record file, with the same guarantee.
int SaveRecordFile(cSerial* record, const char* path);

// The upgrade: rewrites the list file only when an older release wrote it.
template <class T>
int UpgradeListFile(VECTOR_CLASS<T>* list, const char* path)
{
    if (!IsOldDataFile(path)) return 1;
    return SaveListFile(list, path);
}
#endif
