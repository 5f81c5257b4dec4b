// The game-loop thread and the frame's presentation.
#pragma once

#include "game/gfx/Thread.h"

unsigned THREAD_CALL GameLoop(void* arg);
// Reads the game's input record through the key table when it is in use.
void ReadInput();
// Presents the back buffer; a lost device is restored by the window thread.
void PresentFrame();
// The loading picture over the whole screen, presented at once.
void ShowLoadingScreen();
// While the game window is minimised a frame loop has nothing to draw: it
// sleeps until a message comes, or for a frame's time so that it still
// sees its quit flag.
void WaitWhileMinimised();
