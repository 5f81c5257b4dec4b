/*
 * Draws each layer of the stage map in view pixels, placing the cell at column x, row y at ((x -
 * firstX) * 32, (y - firstY) * 32). Chips are looked up through the land list, enemies through
 * their enemy and its class, and events through their first page. The grid spans the size it is
 * given.
 */
#include "editor/MapView.h"

#include "common/DibSurface.h"
#include "editor/EditorImages.h"
#include "editor/GraphicDraw.h"
#include "editor/MapTools.h"
#include "model/Class.h"
#include "model/Enemy.h"
#include "model/Globals.h"
#include "model/Land.h"
#include "model/Stage.h"

void DrawStageChips(cDibSurface* surface, int w, int h, int firstX, int firstY)
{
    cDibSurface* chips = &g_ImageSurfaces[MAPCHIP_IMAGE];
    // One more row and column than fit whole: the partly visible ones.
    for (int i = 0; i <= h / MAP_CELL; ++i) {
        const int y = firstY + i;
        if (y < 0 || y >= g_Stage.m_nHeight) continue;
        // With w = 100 the columns j = 0 to 3 are drawn, and the surface cuts off the fourth where
        // it runs past the edge.
        for (int j = 0; j <= w / MAP_CELL; ++j) {
            const int x = firstX + j;
            if (x < 0 || x >= g_Stage.m_nWidth) continue;
            // Rows of the chip array are 2^m_nShift entries apart, whatever the stage's width.
            const int chip = g_Stage.m_MapChip.At(x + (y << g_Stage.m_nShift));
            const int g = g_LandList.At(chip).m_nGraphic;
            // Eight land graphics per sheet row: g = 19 reads (96, 64).
            surface->Blt(j * MAP_CELL, i * MAP_CELL, MAP_CELL, MAP_CELL, chips, (g % 8) * MAP_CELL,
                         (g / 8) * MAP_CELL, 0);
        }
    }
}

// Enemies off the view, and those taken off the map, fall outside the
// surface and are clipped.
void DrawStageEnemies(cDibSurface* surface, int w, int h, int firstX, int firstY)
{
    (void)w;
    (void)h;
    cDibSurface* charas = &g_ImageSurfaces[MAPCHARA_IMAGE];
    for (const cPutEnemy& enemy : g_Stage.m_PutEnemy) {
        // An entry whose enemy is 0 is left undrawn, and its class is never looked up.
        if (enemy.m_nEnemy == 0) continue;
        const int g = g_ClassList.At(g_EnemyList.At(enemy.m_nEnemy).m_nClass).m_nGraphic;
        // Takes the right-hand 32-pixel half of each 64-pixel column, twenty graphics down: g = 23
        // reads (96, 96).
        surface->Blt((enemy.m_nX - firstX) * MAP_CELL, (enemy.m_nY - firstY) * MAP_CELL, MAP_CELL, MAP_CELL, charas,
                     (g / 20) * 64 + 32, (g % 20) * 32, 0);
    }
}

void DrawStageEvents(cDibSurface* surface, int w, int h, int firstX, int firstY)
{
    (void)w;
    (void)h;
    surface->SetPen(PS_SOLID, 1, RGB(255, 255, 0));
    for (const cEvent& event : g_Stage.m_Event) {
        if (event.m_Pages.empty()) continue;
        // The half-size graphic sits in the cell's top-right quarter, starting 15 pixels in and 1
        // down.
        const int px = (event.m_nX - firstX) * MAP_CELL + 15;
        const int py = (event.m_nY - firstY) * MAP_CELL + 1;
        DrawEventGraphic(surface, px, py, event.m_Pages[0].m_nGraphic, 1);
        surface->FrameRect(px, py, 16, 16);
    }
    // The yellow pen set above outlines every mark and is released only once the loop is done.
    surface->DeletePen();
}

void DrawGroupPositions(cDibSurface* surface, int w, int h, int firstX, int firstY)
{
    (void)w;
    (void)h;
    const int group = g_Stage.m_nStartGroup;
    // A start group outside the stage's list of groups draws nothing.
    if (group < 0 || group >= g_Stage.m_GroupPos.Count()) return;
    cDibSurface* accessory = &g_ImageSurfaces[ACCESSORY_IMAGE];
    for (const cPoint& cell : g_Stage.m_GroupPos[group].m_Cells)
        surface->Blt((cell.x - firstX) * MAP_CELL, (cell.y - firstY) * MAP_CELL, MAP_CELL, MAP_CELL, accessory, 0,
                     64, 0);
}

void DrawMapGrid(cDibSurface* surface, int w, int h)
{
    surface->DrawGrid(0, 0, w, h, MAP_CELL, MAP_CELL, RGB(255, 255, 255));
}
