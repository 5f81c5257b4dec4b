// The file handle type and the thin file wrappers every serialiser and the
// trace log go through. The Win32 side calls the system directly; the POSIX
// side lets the pure-logic code and its tests build natively.
#pragma once

#include <cstdint>
#include <string>

#ifdef _WIN64
typedef __int64 LONG_PTR;
#else
typedef long LONG_PTR;
#endif
typedef void* HANDLE;
typedef int BOOL;
typedef unsigned long DWORD;
#ifndef INVALID_HANDLE_VALUE
#define INVALID_HANDLE_VALUE ((HANDLE) (LONG_PTR)-1)
#endif

BOOL FileOpenRead(HANDLE* out, const char* path);
BOOL FileOpenWrite(HANDLE* out, const char* path);
BOOL FileCreate(HANDLE* out, const char* path);
BOOL FileRead(HANDLE file, void* buffer, int size);
BOOL FileRead(HANDLE* file, void* buffer, int size);
BOOL FileWrite(HANDLE file, const void* buffer, int size);
DWORD FileSeekBegin(HANDLE file);
DWORD FileSeekEnd(HANDLE file);
BOOL FileClose(HANDLE* file);

// Reads exactly size bytes; returns the number actually read (0 on error).
int FileReadCount(HANDLE file, void* buffer, int size);
// Writes exactly size bytes; returns the number actually written.
int FileWriteCount(HANDLE file, const void* buffer, int size);
// Bytes between the current position and the end of the file (0 on error).
int64_t FileBytesLeft(HANDLE file);
// Sends what the system still holds of the file to the disk; nonzero on success.
BOOL FileFlush(HANDLE file);

// Replaces target with source (both in the same folder), the change itself
// reaching the disk before the call returns; nonzero on success. While
// another program holds either file open, it tries again for about two
// seconds; a read-only target is refused at once.
BOOL FileReplace(const char* source, const char* target);
BOOL FileDelete(const char* path);
BOOL FileExists(const char* path);

// Data paths are written with backslashes as on Windows; the POSIX side maps
// them to slashes. The Win32 side returns the path unchanged.
std::string HostPath(const char* path);
