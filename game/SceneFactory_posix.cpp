// The native build draws nothing: no scene is made unless a test puts its
// own maker in.
#ifndef _WIN32
#include "game/SceneManager.h"

SCENE_FACTORY g_SceneFactory[SCENE_COUNT] = {};
#endif
