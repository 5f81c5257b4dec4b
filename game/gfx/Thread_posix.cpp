// The native build starts no thread: a thread object only holds its
// request list there.
#ifndef _WIN32
#include "game/gfx/Thread.h"

THREAD_CLASS::~THREAD_CLASS() {}
#endif
