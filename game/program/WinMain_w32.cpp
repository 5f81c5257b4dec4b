// The game program's entry: everything else lives in the game library, so
// tests link it without this file.
#include <windows.h>

#include "game/GameStart.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int nCmdShow) { return GameMain(instance, nCmdShow); }
