// Path operations on Shift-JIS paths of at most 259 characters, the
// editor's file dialogs, folder listing and showing a file in Explorer.
#pragma once

#include "common/Win32Types.h"
#include "common/Containers.h"
#include "common/Serial.h"

// An absolute path (260 bytes) becomes relative to the current folder; 0
// when the current folder cannot be read or no relative path exists.
int MakeRelativePath(char* path);
// A relative path becomes the full path; 0 only when the current folder
// cannot be read.
int MakeAbsolutePath(char* path);
// Keeps only the file name.
void StripPath(char* path);
// Keeps the folder with its last separator; no separator gives "".
void StripFileName(char* path);
// Copies source and replaces what follows its last dot by extension (null:
// the dot goes too); 0 when there is no dot.
int ChangeExtension(char* dest, const char* source, const char* extension);
int GetExtension(char* dest, const char* path);
// Case-sensitive.
int HasExtension(const char* path, const char* extension);
int RemoveExtension(char* path);
int MakeRelativePathStr(STRING_CLASS* path);
void StripPathStr(STRING_CLASS* path);
int RemoveExtensionStr(STRING_CLASS* path);

// Appends folder\name for every entry matching folder\*.extension; 0 when
// nothing matches or the folder does not exist.
int EnumFiles(VECTOR_CLASS<STRING_CLASS>* list, const char* folder, const char* extension);

int OpenFileDialog(HWND owner, char* file, int length, const char* folder, const char* title, const char* filter,
                   const char* defaultExtension, int multiSelect, VECTOR_CLASS<STRING_CLASS>* files);
int SaveFileDialog(HWND owner, char* file, const char* folder, const char* title, const char* filter,
                   const char* defaultExtension, int keepName);
// The result of ShellExecuteExA.
int ShowInExplorer(const char* path, HWND owner);

// The files an open dialog returned in buffer: a full path, or a folder
// followed by file names; each string zero-terminated, the list ended by an
// empty one, all within length bytes.
void CollectChosenFiles(const char* buffer, int length, VECTOR_CLASS<STRING_CLASS>* files);
// The parameters and working folder ShowInExplorer passes: the file's full
// path (a relative one taken from the current folder) and its folder.
void MakeExplorerArgs(const char* path, const char* currentFolder, STRING_CLASS* parameters, STRING_CLASS* folder);
