// The game program's life: the start-up that loads the project and opens
// display, fonts, music and sound, the game-loop thread, the window
// thread's message loop, and the shut-down.
#pragma once

#include "common/Win32Types.h"

struct HINSTANCE__;
typedef struct HINSTANCE__* HINSTANCE;

// The body of WinMain; the exit code.
int GameMain(HINSTANCE instance, int nCmdShow);
// A bad index in a guarded container posts WM_CLOSE to the game's window, so
// it closes through its own shut-down; the first step of GameMain.
void SetGameGuardReaction();

// false ends the program (after its message).
bool InitGame(int nCmdShow);
// Also after a failed InitGame: releases only what exists.
void UnInitGame();

// The test-play notices to the editor's window: start, and the end with 1
// after a normal run or 0 when start-up failed.
void NotifyEditorStart();
void NotifyEditorEnd(int value);

// The window class and title the notices and the restart look for.
extern const char GAME_WINDOW_CLASS[];
extern const char EDITOR_WINDOW_CLASS[];
extern const char EDITOR_WINDOW_TITLE[];
