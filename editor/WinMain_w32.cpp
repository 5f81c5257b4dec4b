// The editor program's entry; the command line and the show command are
// not used.
#include "editor/EditorApp.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) { return EditorMain(instance); }
