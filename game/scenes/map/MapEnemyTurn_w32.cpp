// The frames of the enemy action's steps and the clock that times them.
#include <windows.h>

#include "game/GameGlobals.h"
#include "game/ImageTable.h"
#include "game/gfx/DDLayer.h"
#include "game/scenes/map/MapScene.h"

unsigned MapClockNow() { return timeGetTime(); }

void cMapScene::DrawEnemyStepScreen(int view)
{
    DrawMapFrame();
    if (view == ENEMYVIEW_RANGES) DrawRangeOverlay(&m_MoveGrid, &m_AttackGrid);
    if (view == ENEMYVIEW_REACH) DrawRangeOverlay(nullptr, &m_ReachGrid);
    const CURSOR_MEMORY* cursor = g_Cursor.m_lpTop;
    if (cursor)
        DDBlt(&g_BackBufferSD, cursor->nPixelX, cursor->nPixelY, 32, 32, &g_Surfaces[IMG_ACCESSORY], 0, 32, 1);
}
