#include "game/gfx/GameHelpers.h"

#include "model/Random.h"

bool RandPercent(int p) { return p > 0 && p >= Rand() % 100 + 1; }
