// Test play: finding the game program (the configured path, or the first
// program of the working folder whose string resource 1 reads "GAME") and
// starting it with the show command that marks a test play. The game tells
// the frame by WM_COPYDATA when it has started and ended (VIEW_MAIN).
#pragma once

#include <windows.h>

#include "common/Serial.h"

class DLG_MAIN;

// When the running test play was started (the clock's milliseconds).
extern unsigned g_nTestPlayTime;
// The clock of the 3000 ms rule: timeGetTime, unless a test puts its own.
extern DWORD(WINAPI* g_lpfnTestPlayClock)();

// path: MAX_PATH bytes. 1 with the game's path in it, or 0 with it empty.
int FindGameProgram(char* path);
// 1 with the file name of the first program of the working folder whose
// string resource 1 is "GAME".
int SearchGameProgram(char* path);
// Appends the file names of the working folder's "*.exe" in the order the
// folder lists them; 0 (list unchanged) when there are none.
int ListExeFiles(VECTOR_CLASS<STRING_CLASS>* list);
// String resource id of the module as a new zero-terminated UTF-16 text the
// caller frees with delete[]; null when the module has no such string.
wchar_t* LoadStringResource(HMODULE module, unsigned id);

// DLG_MAIN::StartTestPlay. 1 when the game was started.
int StartTestPlayFrom(DLG_MAIN* main);
// The game started last, while the editor still holds it; null otherwise.
HANDLE TestPlayProcess();

// Fills the main dialog's test-play entries (editor/MainHooks.h).
void InstallTestPlayHooks();
