#include "game/gfx/GameHelpers.h"

#include <cstdlib>

bool RandPercent(int p) { return p > 0 && p >= std::rand() % 100 + 1; }
