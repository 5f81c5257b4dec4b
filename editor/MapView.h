// The layers of the stage map view, each drawn onto a surface that shows
// the map from column firstX, row firstY in cells of 32 pixels: the chips,
// the placed enemies, the event marks and the start group's positions; and
// the white grid, which the position-group map and the world-map editor
// draw with too. They read the open stage (g_Stage) and the editor's
// pictures (g_ImageSurfaces).
#pragma once

class cDibSurface;

void DrawStageChips(cDibSurface* surface, int w, int h, int firstX, int firstY);
void DrawStageEnemies(cDibSurface* surface, int w, int h, int firstX, int firstY);
void DrawStageEvents(cDibSurface* surface, int w, int h, int firstX, int firstY);
void DrawGroupPositions(cDibSurface* surface, int w, int h, int firstX, int firstY);
void DrawMapGrid(cDibSurface* surface, int w, int h);
