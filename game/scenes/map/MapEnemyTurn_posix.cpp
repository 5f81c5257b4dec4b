// The native build has no display and no multimedia timer: the enemy steps
// draw nothing and are timed by the steady clock.
#ifndef _WIN32
#include <chrono>

#include "game/scenes/map/MapScene.h"

unsigned MapClockNow()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return (unsigned)std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

void cMapScene::DrawEnemyStepScreen(int) {}
#endif
