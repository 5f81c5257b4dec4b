#include "editor/MainHooks.h"

// Every entry null until its editor fills it.
cMainHooks g_MainHooks = {};
