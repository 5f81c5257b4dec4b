// Data files: a 32-bit version word followed by one record or by a count and
// that many records.
#pragma once

#include "common/Serial.h"

// OpenDataFile, CreateDataFile and CloseDataFile are declared with the record
// base. A data-file handle stands for the file and a buffer of its bytes, so
// that reading or writing a member costs no system call of its own. A file
// made by CreateDataFile is written beside its target and takes the target's
// place only when CloseDataFile has every byte of it on the disk.

// The system calls a save makes. Tests put failing ones in place to see
// that the old file survives each failure.
struct DATA_FILE_CALLS {
    BOOL (*lpfnCreate)(HANDLE* out, const char* path);
    int (*lpfnWrite)(HANDLE file, const void* buffer, int size);
    BOOL (*lpfnFlush)(HANDLE file);
    BOOL (*lpfnClose)(HANDLE* file);
    BOOL (*lpfnReplace)(const char* source, const char* target);
};
extern DATA_FILE_CALLS g_DataFileCalls;
