// The first run: the project folder "data\" is created by copying the
// template project "default\".
#pragma once

#ifndef QV_GAME
#include "common/Win32Types.h"

// 1 when "data\" exists or was just created from "default\" (*pCreated 1
// only then), 0 otherwise; asks the author before copying.
int CreateDefaultData(HWND owner, int* pCreated);

// The folder operations it needs; the Windows side uses the shell.
int IsFolder(const char* path);
// Copies the folder source (with its subfolders) to the new folder dest.
int CopyFolder(const char* source, const char* dest);
int DeleteFolder(const char* path);
#endif
